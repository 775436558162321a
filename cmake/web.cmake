# The game as WebAssembly, and the site that serves it: build/web/site/, which the server's static files come from.

# /usr/include must stay off this target's include path, so the one library that it needs is linked into the build tree.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/include)
file(CREATE_LINK /usr/include/fmt ${CMAKE_BINARY_DIR}/include/fmt SYMBOLIC)
target_include_directories(engine SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/include)

# The simulator's eyes and player, for the browser tests that drive the page as a person.
set(sim ${PROJECT_SOURCE_DIR}/src/hosts/sim)
potluck_library(web_host STATIC FOLDERS hosts/web LINKS engine)
target_sources(web_host PRIVATE ${sim}/finger.cpp ${sim}/sight.cpp ${sim}/cook.cpp ${sim}/cook_plan.cpp)
potluck_program(potluck-web hosts/web whole_game web_host)
target_compile_options(potluck-web PRIVATE -fno-exceptions)
set_target_properties(potluck-web PROPERTIES SUFFIX .wasm)
# Function names make a browser's profile readable, and the download larger.
option(POTLUCK_WEB_NAMES "Keep the program's function names, for profiling" OFF)
set(strip $<IF:$<BOOL:${POTLUCK_WEB_NAMES}>,--strip-debug,--strip-all>)
target_link_options(potluck-web PRIVATE -mexec-model=reactor -Wl,-z,stack-size=2097152 -Wl,${strip})

set(page ${PROJECT_SOURCE_DIR}/src/hosts/web/page)
file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Assets/*)
file(GLOB page_files CONFIGURE_DEPENDS ${page}/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/site/index.html
  COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:potluck-web> -D PAGE=${page} -D ASSETS=${PROJECT_SOURCE_DIR}/Assets
          -D SITE=${CMAKE_BINARY_DIR}/site -D WORK=${CMAKE_BINARY_DIR}/site-parts -P ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake
  DEPENDS potluck-web ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake ${page_files} ${assets}
  COMMENT "Packing the site")
add_custom_target(site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/index.html)
