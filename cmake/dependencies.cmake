# Third-party libraries, all from packages.txt. Every program is offered all of them; the linker keeps those it needs.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SYSTEM REQUIRED
    cpp-httplib egl fmt freetype2 glesv2 harfbuzz icu-i18n icu-uc libcurl ogg openssl sdl2 sqlite3 stb theoradec
    theoraenc vorbis vorbisenc zlib)

include_directories(SYSTEM ${SYSTEM_INCLUDE_DIRS})
add_compile_options(${SYSTEM_CFLAGS_OTHER})
add_compile_definitions(GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)
link_libraries(${SYSTEM_LIBRARIES} tinygltf Threads::Threads)
