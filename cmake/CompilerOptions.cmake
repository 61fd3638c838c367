add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(TOVIMARNET_WERROR)
    add_compile_options(-Werror)
endif()

if(TOVIMARNET_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})

    add_library(keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/KeepLibrariesLoaded.cpp)
    link_libraries(keep_libraries_loaded)
endif()
