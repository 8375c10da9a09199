# Renders data/sounds and data/music to sounds/NAME.wav in the build folder (docs/sound.md).

find_file(TOVAN_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(TOVAN_SOUNDS ${PROJECT_BINARY_DIR}/sounds)
file(MAKE_DIRECTORY ${TOVAN_SOUNDS})

block()
    set(tools ${PROJECT_SOURCE_DIR}/tools)

    file(GLOB recipe_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/sounds/*.toml)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe_files})  # they name the outputs
    foreach(recipes IN LISTS recipe_files)
        get_filename_component(theme ${recipes} NAME_WE)
        file(STRINGS ${recipes} effects REGEX "^\\[snd_[A-Za-z0-9_]+\\]$")
        list(TRANSFORM effects REPLACE "^\\[(.*)\\]$" "${TOVAN_SOUNDS}/\\1.wav")
        add_custom_command(
            OUTPUT ${effects}
            COMMAND ${tools}/render-effects ${recipes} ${TOVAN_SOUNDS}
            DEPENDS ${recipes} ${tools}/render-effects ${tools}/audio.sh
            COMMENT "Rendering the ${theme} effects"
            VERBATIM)
        list(APPEND rendered ${effects})
    endforeach()

    file(GLOB tunes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/music/*.abc)
    foreach(tune IN LISTS tunes)
        get_filename_component(name ${tune} NAME_WE)
        add_custom_command(
            OUTPUT ${TOVAN_SOUNDS}/${name}.wav
            COMMAND ${tools}/render-tune ${tune} ${TOVAN_SOUNDFONT} ${TOVAN_SOUNDS}/${name}.wav
            DEPENDS ${tune} ${tools}/render-tune ${tools}/audio.sh
            COMMENT "Rendering ${name}"
            VERBATIM)
        list(APPEND rendered ${TOVAN_SOUNDS}/${name}.wav)
    endforeach()

    add_custom_target(tovan_sounds ALL DEPENDS ${rendered})
endblock()
