# Each folder of engine/ and game/ is one library whose sources are the .cpp
# files of that folder (subfolders included); a folder of headers only is an
# interface library. DEPS names exactly the modules the folder includes (the
# layer check holds it to that) and the packages it uses.
#
#   quorel_module(engine_runtime DEPS engine_platform nlohmann_json::nlohmann_json)
#   quorel_module(game_app DEPS ... EXCLUDE Main.cpp)
function(quorel_module name)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    set(checked ${sources})
    foreach(excluded ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
    endforeach()
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    if(compiled)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE ${sources})
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
    quorel_record_module(${name} "${CMAKE_CURRENT_SOURCE_DIR}" "${checked}" ${ARG_DEPS})
endfunction()

# One GoogleTest program per test folder, registered with CTest. With
# ONLINE, the tests of the suites whose names begin with "Online" (those that
# need the real game server) carry the CTest label "online".
#   quorel_test(test_engine_runtime DEPS engine_runtime test_support)
#   quorel_test(test_game_game_server ONLINE DEPS game_game_server test_support)
function(quorel_test name)
    cmake_parse_arguments(ARG "ONLINE" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        QUOREL_ASSETS_DIR="${QUOREL_SOURCE_ASSETS}"
        QUOREL_BUILD_DIR="${CMAKE_BINARY_DIR}")
    include(GoogleTest)
    if(ARG_ONLINE)
        gtest_discover_tests(${name} TEST_FILTER "-Online*.*"
            DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
        # One at a time: the server's matchmaker would pair the players of two
        # tests that search in the same arena.
        gtest_discover_tests(${name} TEST_FILTER "Online*.*"
            DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS online RESOURCE_LOCK game_server)
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt.
function(quorel_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
            add_subdirectory("${child}")
        endif()
    endforeach()
endfunction()
