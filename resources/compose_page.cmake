# Composes a page resource from its source: each line "/* restates NNN.css */" in the page's own
# style block becomes the rules of that stylesheet (the sheet's font import already heads the
# block), and the document gets the CRLF line ends the page resources are stored with.
#   cmake -DSOURCE=<page> -DSTYLES=<folder of sheets> -DOUTPUT=<file> -P compose_page.cmake
file(READ "${SOURCE}" page)
string(REGEX MATCHALL "/\\* restates [0-9]+\\.css \\*/" markers "${page}")
foreach(marker IN LISTS markers)
    string(REGEX REPLACE "^/\\* restates ([0-9]+\\.css) \\*/$" "\\1" sheet "${marker}")
    file(READ "${STYLES}/${sheet}" rules)
    string(REGEX REPLACE "^@import [^\n]*\n\n?" "" rules "${rules}")
    string(REGEX REPLACE "\n$" "" rules "${rules}")
    string(REPLACE "${marker}" "${rules}" page "${page}")
endforeach()
string(REPLACE "\r\n" "\n" page "${page}")
string(REPLACE "\n" "\r\n" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
