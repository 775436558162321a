# The game as WebAssembly.

# /usr/include must stay off this target's include path, so the one library that it needs is linked into the build tree.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/include)
file(CREATE_LINK /usr/include/fmt ${CMAKE_BINARY_DIR}/include/fmt SYMBOLIC)
target_include_directories(engine SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/include)
