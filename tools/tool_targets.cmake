# What the build-time tools share in their build: the compiler settings every tool target gets,
# and a way for a tool to bring in a library of tools/ whether it is built from the top level
# (where tools/CMakeLists.txt has added the library already) or on its own.
include_guard(DIRECTORY)

set(TOOLS_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

# C++20 without compiler extensions, and every warning of -Wall -Wextra.
function(apply_tool_settings target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall;-Wextra>)
endfunction()

# Adds the library tools/<name> unless this build has it already.
function(use_tool_library name)
  if(NOT TARGET ${name})
    add_subdirectory(${TOOLS_SOURCE_DIR}/${name} ${CMAKE_BINARY_DIR}/tool_libraries/${name})
  endif()
endfunction()
