# Writes to OUTPUT when the game was built, and from which commit of SOURCE. Without git, or outside a
# repository, the commit is empty and the build number is 0.
function(ask_git answer fallback)
    execute_process(COMMAND git --git-dir=${SOURCE}/.git ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(output "${fallback}")
    endif()
    set(${answer} "${output}" PARENT_SCOPE)
endfunction()

ask_git(commit "" rev-parse --short HEAD)
ask_git(number 0 rev-list --count HEAD)
string(TIMESTAMP time "%Y-%m-%d %H:%M" UTC)
string(TIMESTAMP seconds "%s" UTC)

file(WRITE ${OUTPUT} "{
    \"git\": \"${commit}\",
    \"buildNumber\": ${number},
    \"timestamp\": \"${time}\",
    \"timestampUnix\": \"${seconds}\"
}
")
