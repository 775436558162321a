# How every target is compiled. Sources are found by folder.

# Without fused multiply-adds, one seed gives one run on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
include_directories(src)

set(POTLUCK_OPTIMISED "" CACHE STRING "Targets that are optimised even in a debug build")

# Only system headers are precompiled, so that no change of ours rebuilds everything.
set(POTLUCK_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <numeric> <optional> <ranges> <set>
    <span> <string> <string_view> <variant> <vector> <fmt/core.h>)

# potluck_library(name KIND FOLDERS ... [WITHOUT folder] [LINKS ...] [EXCEPTIONS]): all sources under the folders but main.cpp.
function(potluck_library name kind)
  cmake_parse_arguments(ARG "EXCEPTIONS" "WITHOUT" "FOLDERS;LINKS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_WITHOUT)
    list(FILTER sources EXCLUDE REGEX "/src/${ARG_WITHOUT}/")
  endif()
  if(NOT sources)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} ${kind} ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_precompile_headers(${name} PRIVATE ${POTLUCK_PRECOMPILED})
  if(NOT ARG_EXCEPTIONS)
    target_compile_options(${name} PRIVATE -fno-exceptions)
  endif()
  if(name IN_LIST POTLUCK_OPTIMISED)
    target_compile_options(${name} PRIVATE -O2)
  endif()
endfunction()

# potluck_program(name FOLDER links...): the folder's main.cpp.
function(potluck_program name folder)
  file(GLOB main CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/main.cpp)
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
