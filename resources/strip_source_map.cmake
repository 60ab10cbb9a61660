# Copies a minified script without its trailing source-map comment: the program carries no map.
#   cmake -DSOURCE=<script> -DOUTPUT=<file> -P strip_source_map.cmake
file(READ "${SOURCE}" script)
string(REGEX REPLACE "//# sourceMappingURL=[^\n]*\n?$" "" script "${script}")
file(WRITE "${OUTPUT}" "${script}")
