# Joins the drawings of the single frames into one SVG sheet.
#
#   cmake -DDESCRIPTION=atlas.json -DFRAMES=folder -DSHEET=out.svg -P ComposeSheet.cmake
#
# The frame NAME.png is drawn by FRAMES/NAME.svg, whose width and height must be the frame's. It
# becomes a nested <svg>, which clips it to its rectangle.
cmake_minimum_required(VERSION 3.21)

function(place_frame frame result)
    string(JSON filename GET "${frame}" filename)
    cmake_path(GET filename STEM name)
    foreach(field x y w h)
        string(JSON ${field} GET "${frame}" frame ${field})
    endforeach()

    file(READ ${FRAMES}/${name}.svg drawing)
    if(NOT drawing MATCHES "^<svg [^>]*width=\"${w}\" height=\"${h}\"")
        message(FATAL_ERROR "${name}.svg must begin with <svg ... width=\"${w}\" height=\"${h}\"")
    endif()

    # Each drawing chooses its ids freely, so on the sheet they carry its name.
    string(REGEX REPLACE "( id=\"|href=\"#|url\\(#)" "\\1${name}." drawing "${drawing}")
    set(${result} "<g transform=\"translate(${x} ${y})\">\n${drawing}</g>\n" PARENT_SCOPE)
endfunction()

file(READ ${DESCRIPTION} description)
string(JSON width GET "${description}" meta size w)
string(JSON height GET "${description}" meta size h)
string(JSON count LENGTH "${description}" frames)
math(EXPR last "${count} - 1")

set(sheet "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${width}\" height=\"${height}\">\n")
foreach(index RANGE ${last})
    string(JSON frame GET "${description}" frames ${index})
    place_frame("${frame}" placed)
    string(APPEND sheet "${placed}")
endforeach()
file(WRITE ${SHEET} "${sheet}</svg>\n")
