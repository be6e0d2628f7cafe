# Every dependency is a Debian package; each becomes one imported target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(Boost 1.74 REQUIRED)
# TLS for the network module (Boost.Asio's SSL streams).
find_package(OpenSSL 3 REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
# Unicode letter classes and case mapping of code points.
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
# The benchmarks that play the game use the tests' rig, which links GoogleTest.
if(QUOREL_TESTS OR QUOREL_BENCH)
    find_package(GTest REQUIRED)
endif()
if(QUOREL_BENCH)
    find_package(benchmark REQUIRED)
endif()
