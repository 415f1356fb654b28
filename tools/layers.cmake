# Fails, naming the file and the line, on an include or a QML import that src/layers does not allow, and on a folder
# that src/layers names for another although none of that one's files uses it.
#
#     cmake -DROOT=<checkout> -P tools/layers.cmake
#
# Includes are those of the form "folder/..."; a QML module Kindora.Name stands for the folder name in lower case.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/Layers.cmake)

if(NOT ROOT)
    message(FATAL_ERROR "Give the checkout as -DROOT=...")
endif()
kindora_read_layers(${ROOT}/src/layers folders)

set(problems "")
foreach(folder IN LISTS folders)
    set(allowed ${folder} ${KINDORA_LAYER_${folder}})
    set(unused ${KINDORA_LAYER_${folder}})
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/${folder}/*.h ${ROOT}/src/${folder}/*.cpp
        ${ROOT}/src/${folder}/*.qml)
    foreach(file IN LISTS files)
        # Only the lines that use another folder are read, and the whole file only to number a fault.
        file(STRINGS ${ROOT}/${file} uses REGEX "^[ \t]*(#[ \t]*include[ \t]*\"[a-z]+/|import[ \t]+Kindora\\.)")
        foreach(line IN LISTS uses)
            if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/")
                set(used ${CMAKE_MATCH_1})
            elseif(line MATCHES "^[ \t]*import[ \t]+Kindora\\.([A-Za-z]+)")
                string(TOLOWER ${CMAKE_MATCH_1} used)
            endif()
            list(REMOVE_ITEM unused ${used})
            if(used IN_LIST allowed)
                continue()
            endif()
            file(STRINGS ${ROOT}/${file} lines)
            list(FIND lines "${line}" number)
            math(EXPR number "${number} + 1")
            if(used IN_LIST folders)
                string(APPEND problems "${file}:${number}: ${folder} may not use ${used} (see src/layers)\n")
            else()
                string(APPEND problems "${file}:${number}: ${used} is no folder of src/layers\n")
            endif()
        endforeach()
    endforeach()
    foreach(used IN LISTS unused)
        string(APPEND problems "src/layers: ${folder} names ${used}, which none of its files uses\n")
    endforeach()
endforeach()

file(GLOB present LIST_DIRECTORIES true RELATIVE ${ROOT}/src ${ROOT}/src/*)
foreach(entry IN LISTS present)
    if(IS_DIRECTORY ${ROOT}/src/${entry} AND NOT entry IN_LIST folders)
        string(APPEND problems "src/${entry}: a folder that src/layers does not list\n")
    endif()
endforeach()

if(problems)
    message(NOTICE "${problems}")
    message(FATAL_ERROR "The layers are broken: see the lines above.")
endif()
