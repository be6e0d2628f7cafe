# The layer check (tools/layer_check) runs in every build and as a test: it
# fails on an include of a module missing from the includer's DEPS, a DEPS
# entry nothing includes, a cycle of DEPS, an include from engine/ into game/,
# and an include against the game's layer order (set in game/CMakeLists.txt).

# Called by quorel_module: the module's name, folder, files and DEPS.
# Only engine/ and game/ are checked.
function(quorel_record_module name folder files)
    file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${folder}")
    if(NOT relative MATCHES "^(engine|game)/")
        return()
    endif()
    set(modules ${ARGN})
    list(FILTER modules INCLUDE REGEX "^(engine|game)_")
    string(JOIN " " line module ${name} ${relative} ${modules})
    set_property(GLOBAL APPEND PROPERTY QUOREL_MODULE_LINES "${line}")
    set_property(GLOBAL APPEND PROPERTY QUOREL_MODULE_FILES ${files})
endfunction()

# The game's layers by folder, lowest first; folders in one quoted entry are siblings:
#   quorel_game_layers(game/core game/persistence "game/word_game game/meta" game/app)
function(quorel_game_layers)
    set_property(GLOBAL PROPERTY QUOREL_GAME_LAYERS "${ARGN}")
endfunction()

# After every module is added: writes the manifest and runs the check.
function(quorel_check_layers)
    get_property(module_lines GLOBAL PROPERTY QUOREL_MODULE_LINES)
    get_property(files GLOBAL PROPERTY QUOREL_MODULE_FILES)
    get_property(layers GLOBAL PROPERTY QUOREL_GAME_LAYERS)
    set(text "source ${CMAKE_SOURCE_DIR}\n")
    foreach(layer ${layers})
        string(APPEND text "layer ${layer}\n")
    endforeach()
    foreach(line ${module_lines})
        string(APPEND text "${line}\n")
    endforeach()
    set(manifest "${CMAKE_BINARY_DIR}/layer_check/modules.txt")
    file(CONFIGURE OUTPUT "${manifest}" CONTENT "${text}" @ONLY)

    set(stamp "${CMAKE_BINARY_DIR}/layer_check/passed")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND layer_check "${manifest}"
        COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
        DEPENDS layer_check "${manifest}" ${files}
        COMMENT "Checking includes against DEPS and the layer order"
        VERBATIM)
    add_custom_target(check_layers ALL DEPENDS "${stamp}")
    if(QUOREL_TESTS)
        add_test(NAME LayerCheck COMMAND layer_check "${manifest}")
    endif()
endfunction()
