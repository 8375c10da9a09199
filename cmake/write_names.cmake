# Writes one header of names.cmake, and leaves it untouched when no name has changed.

cmake_minimum_required(VERSION 3.25)

set(constants "")
foreach(file IN LISTS FILES)
    if(TABLES)
        file(STRINGS ${file} names REGEX "^\\[${TABLES}[A-Za-z0-9_]+\\]")
        list(TRANSFORM names REPLACE "^\\[([A-Za-z0-9_]+)\\].*" "\\1")
    else()
        get_filename_component(names ${file} NAME_WE)
    endif()
    foreach(name IN LISTS names)
        string(APPEND constants "inline constexpr engine::${TYPE} ${name}{\"${name}\"};\n")
    endforeach()
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT "// Generated from data/.
#pragma once

#include \"platform/engine/names.h\"

namespace game {
@constants@}  // namespace game
")
