# How every target of the project is built.

# Nutrition arithmetic must round after each step, in the written order.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
add_link_options(-fuse-ld=mold -Wl,--as-needed)
# GCC takes a joined source for a header, and would object to its use of unnamed namespaces.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
if(KINDORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# These settings let checkouts in different folders share one cache, precompiled header and all.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# One precompiled header serves every target, so all of them see the same libraries and definitions.
add_library(kindora_settings INTERFACE)
target_compile_definitions(kindora_settings INTERFACE KINDORA_VERSION="${PROJECT_VERSION}")
target_include_directories(kindora_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kindora_settings INTERFACE Qt6::DBus Qt6::Network Qt6::Quick Qt6::Svg nlohmann_json::nlohmann_json)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "// Carries the precompiled header.\n")
add_library(kindora_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(kindora_precompiled PRIVATE kindora_settings)
target_precompile_headers(kindora_precompiled PRIVATE
    <algorithm> <cmath> <coroutine> <functional> <map> <memory> <optional> <variant> <vector>
    <QAbstractListModel> <QColor> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QElapsedTimer> <QHash> <QImage>
    <QLocale> <QObject> <QPointer> <QRegularExpression> <QSet> <QTimeZone> <QTimer> <QUrl> <QVariant> <QtQml/qqml.h>)

# Qt 6.4's moc cannot parse <concepts>, and has no need to.
set(CMAKE_AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS -D_COMPARE -D_GLIBCXX_COROUTINE -DINCLUDE_NLOHMANN_JSON_HPP_)

function(kindora_use_precompiled_header target)
    target_precompile_headers(${target} REUSE_FROM kindora_precompiled)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# Hands the target its sources. Those of one folder are compiled as one unit, since Qt's headers cost more than most of
# our files; so a name in an unnamed namespace is unique within its folder.
function(kindora_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    # With Ninja, moc runs again only when a file that it already knows has changed, and would miss a new header.
    string(MD5 listing "${ARGN}")
    if(NOT listing STREQUAL "${KINDORA_LISTING_${target}}")
        set(KINDORA_LISTING_${target} ${listing} CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    if(NOT KINDORA_JOIN_SOURCES)
        return()
    endif()
    list(FILTER ARGN INCLUDE REGEX "\\.cpp$")
    set_source_files_properties(${ARGN} PROPERTIES HEADER_FILE_ONLY ON)
    foreach(source IN LISTS ARGN)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(REGEX MATCH "^[a-z]+/((.*)/[^/]*)$" _ ${source})
        string(MAKE_C_IDENTIFIER ${CMAKE_MATCH_2} unit)
        string(APPEND text_${unit} "#include \"${CMAKE_MATCH_1}\"\n")
        list(APPEND units ${unit})
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        set(joined ${CMAKE_CURRENT_BINARY_DIR}/joined/${unit}.cpp)
        file(CONFIGURE OUTPUT ${joined} CONTENT "${text_${unit}}")
        set_source_files_properties(${joined} PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE ${joined})
    endforeach()
endfunction()

# kindora_library(NAME [QML_MODULE uri] [LINKS target...]): the library kindora_NAME, of all that is in the folder NAME.
# It links the libraries of the folders that src/layers lets it include, and the other targets given.
function(kindora_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_MODULE" "LINKS")
    set(target kindora_${name})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC)
    if(NOT sources)
        target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()
    kindora_sources(${target} ${sources})
    list(TRANSFORM KINDORA_LAYER_${name} PREPEND kindora_ OUTPUT_VARIABLE layers)
    target_link_libraries(${target} PUBLIC kindora_settings ${layers} ${arg_LINKS})
    add_dependencies(${target} kindora_layers)
    kindora_use_precompiled_header(${target})
    if(arg_QML_MODULE)
        kindora_qml_module(${target} ${arg_QML_MODULE} "${sources}")
    endif()
endfunction()

# The folder's QML files and QML_ELEMENT classes, as one module that any program linking the library has.
function(kindora_qml_module target uri sources)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(view IN LISTS views)
        # All of a module's files lie side by side at qrc:/qt/qml/<uri>/, whatever their subfolder.
        cmake_path(GET view FILENAME file_name)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${file_name})
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES sources)
    target_include_directories(${target} PRIVATE ${sources})

    if(NOT KINDORA_PRECOMPILE_QML)
        set(no_cachegen NO_CACHEGEN)
    endif()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml QML_FILES ${views}
        NO_PLUGIN NO_LINT NO_IMPORT_SCAN ${no_cachegen})

    # Nothing calls the registration by name, so the linker has to be told to keep it.
    string(REPLACE "." "_" symbol "qml_register_types_${uri}")
    string(LENGTH ${symbol} length)
    target_link_options(${target} INTERFACE "LINKER:-u,_Z${length}${symbol}v")
endfunction()

# kindora_program(NAME [source...] LINKS target...)
function(kindora_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    # -fPIC like the precompiled header, not the -fPIE that a program would get.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIC)
    kindora_use_precompiled_header(${name})
endfunction()
