# Compiler, linker and cache settings, and the precompiled header.

set(VOVEZUR_GAME_OPTIMIZATION -O0 CACHE STRING "Optimisation of the game's modules and the tests")
set(VOVEZUR_HOT_OPTIMIZATION -O1 CACHE STRING "Optimisation of the platform and the libraries, where frames are spent")
set(VOVEZUR_SANITIZERS "" CACHE STRING "Value of -fsanitize=")
option(VOVEZUR_RELEASE "Leave out assertions, and let warnings pass" OFF)
option(VOVEZUR_FUZZ "Instrument for libFuzzer" OFF)
# The test lab, the previewer, the mock services, the debug settings and the debug content. They give free items or
# another backend, so only developer and test builds have them: release turns them off, and then the folders below
# src/tools are not built at all. The game reaches them only through registries that they fill from their own files.
option(VOVEZUR_DEBUG_TOOLS "Build the debug and test tools" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

# Scores and prices depend on exact 32-bit floats, so nothing may be fused.
add_compile_options(-ffp-contract=off -gline-tables-only -fno-omit-frame-pointer -fdebug-compilation-dir=.)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# Each segment on pages of its own: without it, mold may start the read-only-after-relocation range at a small
# thread-local block just below an unmapped page, and the loader refuses to start the program.
add_link_options(LINKER:--as-needed LINKER:-z,separate-loadable-segments)

if(VOVEZUR_RELEASE)
    add_compile_definitions(NDEBUG)
    # What players map: each function and data item in a section of its own, so that the linker leaves out those that
    # nothing reaches (files that only register a type stay, through their initialisers). Relative relocations are not
    # packed (`-z pack-relative-relocs`, `--pack-dyn-relocs=relr`): neither linker here gives the C library version
    # that marks them, and the loader then refuses to start the program.
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections)
    # The functions that a session runs first and together, in the order of their first calls (written by
    # scripts/code-order), then the rest as before. Left in the order of their files, the 6.6 MB of functions that the
    # boot, the menu and a run call lay on 12.6 of the program's 15.4 MB of code, and the system maps a program's pages
    # 64 KB at a time around each one first used: at the peak 15.0 MB of code was resident, and 6.5 MB now. Only where
    # each function lies changes, not what it does. lld takes an order of functions, which this mold does not; a
    # function that the list does not name, or a name that is gone, only lands among the rest.
    set(VOVEZUR_CODE_ORDER ${PROJECT_SOURCE_DIR}/cmake/code_order.txt)
    add_link_options(-fuse-ld=lld LINKER:--symbol-ordering-file=${VOVEZUR_CODE_ORDER}
        LINKER:--no-warn-symbol-ordering)
else()
    add_link_options(-fuse-ld=mold)
    # Position-independent everywhere, so that the tests can share one library of the game (see tests.cmake).
    add_compile_options(-Werror -fPIC)
endif()

if(VOVEZUR_SANITIZERS)
    add_compile_options(-fsanitize=${VOVEZUR_SANITIZERS} -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VOVEZUR_SANITIZERS})
endif()
if(VOVEZUR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# With paths made relative to the checkout, and no time stamp in the precompiled header, checkouts share their hits.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A path to the sources that is the same in every checkout, for the precompiled header and the tests' fixtures.
file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/source SYMBOLIC)

# Compiles `header` once with the given options. Targets take both through use_precompiled_header().
# This is done by hand, naming the header through /proc, because CMake writes the checkout's path into the result.
function(add_precompiled_header name header)
    set(output ${name}.pch)
    get_directory_property(options COMPILE_OPTIONS)
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND -D)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${options} ${definitions} ${ARGN} -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -x c++-header /proc/self/cwd/source/${header} -MD -MF ${name}.d -o ${output}
        DEPFILE ${name}.d
        COMMENT "Precompiling ${header} for ${name}")
    add_custom_target(${name} DEPENDS ${output})
    set_target_properties(${name} PROPERTIES OPTIONS "${ARGN}")
endfunction()

function(use_precompiled_header target name)
    get_target_property(options ${name} OPTIONS)
    get_target_property(sources ${target} SOURCES)
    target_compile_options(${target} PRIVATE ${options} "SHELL:-Xclang -include-pch -Xclang ${name}.pch")
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
    add_dependencies(${target} ${name})
endfunction()
