# Tests, the driver and its scripts, fuzzers and benchmarks. Whatever is labelled "slow" runs only with ./check --full.

include(GoogleTest)
set(slow_timeout_seconds 3600)
# Rough seconds that a test takes under the sanitizers, by its kind. With no times of its own, as in a fresh checkout,
# ctest starts the tests in the order in which they were added, which left the whole games, added last, to run on a few
# cores at the end; it starts those with the highest cost first, and the short tests fill in around them.
set(game_run_cost 60)
set(script_cost 30)
set(program_cost 15)

find_sources(test_main tests/support/test_main.cpp)
find_sources(support tests/support/*.cpp)
find_sources(game_support tests/support/game/*.cpp)
list(REMOVE_ITEM support tests/support/test_main.cpp)
add_objects(test_main pch_test ${test_main})
add_objects(test_support pch_test ${support})
add_objects(game_test_support pch_test ${game_support})
set(test_libraries test_support GTest::gmock GTest::gtest)
# Outside release, the test programs, the driver and the benchmarks share one library of the game's modules, instead
# of each carrying a copy of all of it: a sanitizer build would otherwise take many gigabytes, and every link long.
# A shared library keeps every object, as the object libraries do. Release links the objects into each program, so
# that what the benchmarks measure is what players run.
if(VOVEZUR_RELEASE)
    set(game_library ${game_MODULES})
else()
    add_library(game_shared SHARED)
    target_link_libraries(game_shared PUBLIC ${game_MODULES})
    # The library calls its own functions directly. Otherwise each call to an inline function went to the copy in the
    # program, compiled with the tests' optimisation, in place of the library's own (the JSON reader at -O0 under a
    # sanitizer), and every start looked up through the program hundreds of thousands of symbols.
    target_link_options(game_shared PRIVATE LINKER:-Bsymbolic-functions)
    set(game_library game_shared)
endif()
set(game_test_libraries ${game_library} game_test_support ${test_libraries})

# One program for each module, made of the folder of tests/ that mirrors it. Every test gets a process of its own.
function(add_module_tests)
    cmake_parse_arguments(arg "" "" "FOLDERS;MODULES" ${ARGN})
    foreach(folder ${arg_FOLDERS})
        module_name(name ${folder})
        string(REGEX REPLACE "^src/" "" path ${folder})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${path}/*.cpp)
        if(NOT VOVEZUR_DEBUG_TOOLS)
            list(FILTER sources EXCLUDE REGEX "/tests/tools/")
        endif()
        if(NOT sources)
            continue()
        endif()
        add_program(test_${name} pch_test CONTENT SOURCES ${sources} MODULES ${arg_MODULES} test_main GTest::gtest_main)
        set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)
        gtest_discover_tests(test_${name} ${discovery} TEST_FILTER -Slow* PROPERTIES LABELS test_${name})
        gtest_discover_tests(test_${name} ${discovery} TEST_FILTER Slow*
            PROPERTIES LABELS slow TIMEOUT ${slow_timeout_seconds} COST ${script_cost})
    endforeach()
endfunction()

add_module_tests(FOLDERS ${platform_folders} MODULES ${platform_MODULES} ${test_libraries})
add_module_tests(FOLDERS ${library_folders} MODULES ${libraries_MODULES} ${test_libraries})
add_module_tests(FOLDERS ${core_folders} MODULES ${foundation_MODULES} ${test_libraries})
add_module_tests(FOLDERS ${game_folders} MODULES ${game_test_libraries})
add_module_tests(FOLDERS bake MODULES module_bake ${platform_MODULES} ${test_libraries})

# Makes a program of each file in `folder`, and lists them in `result`.
function(add_programs result folder prefix pch)
    find_sources(sources ${folder}/*.cpp)
    set(programs "")
    foreach(source ${sources})
        cmake_path(GET source STEM name)
        add_program(${prefix}${name} ${pch} SOURCES ${source} ${ARGN})
        list(APPEND programs ${prefix}${name})
    endforeach()
    set(${result} ${programs} PARENT_SCOPE)
endfunction()

add_programs(programs tests/programs "" pch_test CONTENT MODULES ${game_test_libraries})
add_programs(benchmarks bench bench_ pch_game CONTENT MODULES ${game_test_libraries} benchmark::benchmark)

if(TARGET content_check)
    find_sources(rules tests/content_check/*.cpp)
    add_objects(content_rules pch_test ${rules})
    target_link_libraries(content_check PRIVATE content_rules)
    add_test(NAME content_check COMMAND content_check)
    set_tests_properties(content_check PROPERTIES COST ${program_cost})
endif()

# The platform, the libraries, the JSON layer and the foundation include nothing of the game, nor the interface's kit
# anything but those.
add_test(NAME layers COMMAND bash ${PROJECT_SOURCE_DIR}/tests/layers.sh ${PROJECT_SOURCE_DIR})
# Each meta, messaging and ads feature has its tests and its content under the same name as its source folder.
add_test(NAME feature_folders COMMAND bash ${PROJECT_SOURCE_DIR}/tests/feature_folders.sh ${PROJECT_SOURCE_DIR})
# A header holds one slice, or one small family of widgets.
add_test(NAME header_classes COMMAND bash ${PROJECT_SOURCE_DIR}/tests/header_classes.sh ${PROJECT_SOURCE_DIR})

if(VOVEZUR_FUZZ)
    add_programs(fuzzers tests/fuzz fuzz_ pch_game MODULES ${libraries_MODULES})
    foreach(fuzzer ${fuzzers})
        target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
    endforeach()
    add_custom_target(fuzzers DEPENDS ${fuzzers})
endif()

# The driver's own files sit in tests/play/, and each feature's commands, state keys and view samples in the folder of
# that feature's scripts; tests/play/lib/ holds only the scripts that others include.
file(GLOB_RECURSE driver CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/play/*.cpp)
set(driver_in_lib ${driver})
list(FILTER driver_in_lib INCLUDE REGEX "^tests/play/lib/")
if(driver_in_lib)
    message(FATAL_ERROR "tests/play/lib/ holds included scripts only, not ${driver_in_lib}")
endif()
add_program(drive pch_test CONTENT SOURCES ${driver} MODULES ${game_test_libraries})
# The shell scripts run the game and the backend from the build folder too. Building the driver builds them, so that
# no script finds one missing, or older than the code that it tests.
add_dependencies(drive vovezur server)
# The game starts the sign-in services' side as the server program beside it, and so do the tests of that.
add_dependencies(test_app server)

# Release has none of the debug tools; this build has them if it was configured so.
if(VOVEZUR_DEBUG_TOOLS)
    set(debug_tools on)
else()
    set(debug_tools off)
endif()
add_test(NAME debug_switches
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/tools/debug_switches.sh ${PROJECT_SOURCE_DIR} $<TARGET_FILE:vovezur>
        ${debug_tools})

# The test lab: each scenario in a game of its own with no window, as a test lab launches it. The five-minute runs are
# slow.
if(VOVEZUR_DEBUG_TOOLS)
    set(testlab_scenarios BootstrapAndClose BootstrapContinuationAndClose RunOnce5Sec RunOnce30Sec RunOnce5Min
        TryAllCharacters TryAllBoards TravelToCity WatchAds RunOnce5MinNoRendering CrossPromoVideo
        TriggerShareScreenshot Record30Sec BenchmarkChunks InitializeAds)
    set(number 0)
    foreach(key ${testlab_scenarios})
        math(EXPR number "${number} + 1")
        add_test(NAME testlab.${key}
            COMMAND bash ${PROJECT_SOURCE_DIR}/tests/tools/testlab.sh $<TARGET_FILE:vovezur> ${number} ${key})
        if(key MATCHES 5Min)
            set_tests_properties(testlab.${key} PROPERTIES LABELS "slow;testlab" TIMEOUT ${slow_timeout_seconds})
        else()
            set_tests_properties(testlab.${key} PROPERTIES LABELS testlab TIMEOUT 900)
        endif()
        set_tests_properties(testlab.${key} PROPERTIES COST ${game_run_cost})
    endforeach()
    # The animation previewer captures every courier's clips with no window.
    add_test(NAME previewer COMMAND bash ${PROJECT_SOURCE_DIR}/tests/tools/previewer.sh $<TARGET_FILE:vovezur>)
    set_tests_properties(previewer PROPERTIES TIMEOUT 600 COST ${program_cost})
    # The test scenes and the readers of the debug settings, played by the driver.
    add_test(NAME debug_scenes
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/tools/debug_scenes.sh ${PROJECT_SOURCE_DIR} $<TARGET_FILE:drive>)
    set_tests_properties(debug_scenes PROPERTIES TIMEOUT 600 COST ${program_cost})
endif()

# Scripts for the driver, and shell tests, which run whole programs and find them in the working folder. They sit in
# the folder of their feature; a `slow/` folder holds the slow ones, and `lib/` the scripts that others include. A test
# is named after its file alone, so that it keeps its name when it moves.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/play/*.drive tests/play/*.sh)
list(FILTER scripts EXCLUDE REGEX "/lib/")
set(script_names "")
foreach(script ${scripts})
    cmake_path(GET script STEM name)
    if(name IN_LIST script_names)
        message(FATAL_ERROR "${script}: another play script is named ${name} too")
    endif()
    list(APPEND script_names ${name})
    if(script MATCHES "\\.sh$")
        add_test(NAME play.${name} COMMAND bash ${PROJECT_SOURCE_DIR}/${script})
    else()
        add_test(NAME play.${name} COMMAND drive ${PROJECT_SOURCE_DIR}/${script})
    endif()
    if(script MATCHES /slow/)
        set_tests_properties(play.${name} PROPERTIES LABELS slow TIMEOUT ${slow_timeout_seconds})
    else()
        set_tests_properties(play.${name} PROPERTIES LABELS play)
    endif()
    set_tests_properties(play.${name} PROPERTIES COST ${script_cost})
endforeach()
