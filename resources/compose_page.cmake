# Composes a page resource from its source: each line "/* includes <file> */" becomes the
# content of that file of this folder (a stylesheet's font import left out, since it already
# heads the page's style block), and the document gets the CRLF line ends the page resources are
# stored with. The pages' own style blocks restate the sheets they load this way, and both pages
# take their one key filter from one file.
#   cmake -DSOURCE=<page> -DRESOURCES=<this folder> -DOUTPUT=<file> -P compose_page.cmake
file(READ "${SOURCE}" page)
string(REGEX MATCHALL "/\\* includes [^ ]+ \\*/" markers "${page}")
foreach(marker IN LISTS markers)
    string(REGEX REPLACE "^/\\* includes ([^ ]+) \\*/$" "\\1" included "${marker}")
    file(READ "${RESOURCES}/${included}" content)
    string(REGEX REPLACE "^@import [^\n]*\n\n?" "" content "${content}")
    string(REGEX REPLACE "\n$" "" content "${content}")
    string(REPLACE "${marker}" "${content}" page "${page}")
endforeach()
string(REPLACE "\r\n" "\n" page "${page}")
string(REPLACE "\n" "\r\n" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
