# The programs that run on this machine: the desktop game, the simulator, the server and the import tool.

find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(QRencode REQUIRED IMPORTED_TARGET libqrencode)

target_link_libraries(engine PUBLIC fmt::fmt)

foreach(font quicksand/Quicksand-Bold.ttf dejavu/DejaVuSans-Bold.ttf)
  file(COPY /usr/share/fonts/truetype/${font} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
endforeach()

potluck_library(native_host STATIC FOLDERS hosts/native LINKS engine PkgConfig::QRencode)
potluck_library(sdl_host STATIC FOLDERS hosts/sdl LINKS native_host PkgConfig::SDL)
potluck_library(server STATIC FOLDERS server WITHOUT server/web LINKS online SQLite::SQLite3 PkgConfig::Sodium)
potluck_library(web_server STATIC FOLDERS server/web LINKS server Threads::Threads EXCEPTIONS)
potluck_library(sockets STATIC FOLDERS hosts/sockets LINKS engine OpenSSL::SSL Threads::Threads EXCEPTIONS)
potluck_library(simulator STATIC FOLDERS hosts/sim LINKS server sdl_host)
potluck_library(desktop STATIC FOLDERS hosts/desktop LINKS web_server sockets sdl_host simulator)
potluck_library(import_tool STATIC FOLDERS tools/import LINKS native_host)

potluck_program(potluck hosts/desktop whole_game desktop)
potluck_program(potluck-sim hosts/sim whole_game simulator)
potluck_program(potluck-server hosts/server web_server native_host)
potluck_program(potluck-import tools/import whole_game import_tool)
