# Turns the names in data/ into constants, so that a misspelt one does not compile:
#   names/sprites/<path>.h  per sprite file, so that a new sprite rebuilds only its own family
#   names/sounds.h, names/music.h, names/rooms.h

set(TOVAN_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(data ${PROJECT_SOURCE_DIR}/data)
set(writer ${CMAKE_CURRENT_LIST_DIR}/write_names.cmake)

# The constants are the `tables` of the files whose names match the pattern, or else the files' own names.
function(names_header header type tables)
    set(output ${TOVAN_GENERATED}/names/${header}.h)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DTYPE=${type} -DTABLES=${tables} "-DFILES=${ARGN}" -P ${writer}
        DEPENDS ${ARGN} ${writer}
        COMMENT "Naming ${header}"
        VERBATIM)
    set(headers ${headers} ${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${data} ${data}/sprites/*.toml)
foreach(sheet IN LISTS sheets)
    string(REGEX REPLACE "\\.toml$" "" header ${sheet})
    names_header(${header} sprite_id "spr_" ${data}/${sheet})
endforeach()

file(GLOB effects CONFIGURE_DEPENDS ${data}/sounds/*.toml)
names_header(sounds sound_id "snd_" ${effects})

file(GLOB tunes CONFIGURE_DEPENDS ${data}/music/*.abc)
names_header(music sound_id "" ${tunes})

file(GLOB_RECURSE rooms CONFIGURE_DEPENDS ${data}/rooms/*.toml)
list(FILTER rooms EXCLUDE REGEX "/rooms/(legend|order)\\.toml$")
names_header(rooms room_id "" ${rooms})

add_custom_target(tovan_names DEPENDS ${headers})
