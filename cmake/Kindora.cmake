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
    # With Ninja, moc runs again only when a file that it already knows has changed, and would miss a new header or a
    # new option; the word before the sources stands for the options.
    string(MD5 listing "json;${ARGN}")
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
        kindora_qml_module(${target} ${arg_QML_MODULE} "${sources}" "${layers};${arg_LINKS}")
    elseif(sources)
        # The modules above learn this library's classes from it, and so see that a screen is a QObject.
        qt_extract_metatypes(${target})
    endif()
endfunction()

# The folder's QML files and QML_ELEMENT classes, as one module that any program linking the library has.
function(kindora_qml_module target uri sources links)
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
    # The modules below this one, so that qmllint can resolve the types that this one's C++ classes name.
    set(dependencies QtQuick)
    foreach(linked IN LISTS links)
        if(TARGET ${linked})
            get_target_property(linked_uri ${linked} KINDORA_QML_URI)
            if(linked_uri)
                list(APPEND dependencies ${linked_uri})
            endif()
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode KINDORA_QML_URI ${uri})
    list(TRANSFORM views PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_target_properties(${target} PROPERTIES KINDORA_QML_FILES "${views}")
    set_property(GLOBAL APPEND PROPERTY KINDORA_QML_MODULES ${target})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml QML_FILES ${views}
        DEPENDENCIES ${dependencies} NO_PLUGIN NO_LINT NO_IMPORT_SCAN ${no_cachegen})

    # Nothing calls the registration by name, so the linker has to be told to keep it.
    string(REPLACE "." "_" symbol "qml_register_types_${uri}")
    string(LENGTH ${symbol} length)
    target_link_options(${target} INTERFACE "LINKER:-u,_Z${length}${symbol}v")
endfunction()

# With KINDORA_LINT_QML, the build runs qmllint over each module's files whenever a QML file or a module's types have
# changed, and any warning fails it with the file and line. A file whose components reach its ids has
# "pragma ComponentBehavior: Bound", which is how qmllint follows them. Three warnings are turned off in place, where
# Qt 6.4's qmllint is wrong about us:
# - "type" on a call of Qt.callLater or Qt.inputMethod, which its type information gives as a property and a QObject.
# - "deferred-property-id" on a contentItem: our controls are built on QtQuick.Templates, which have no content of
#   their own whose creation could be deferred, and the ids tie the control's properties to its parts.
# - "unqualified" inside the components of a Loader and a ListView's header and footer. Qt 6.4 makes those in a
#   context of their own and refuses a bound component there ("Cannot instantiate bound component outside its
#   creation context"), so such a file stays unbound, and qmllint cannot see that its ids reach into them.
# Then tools/control-api.pl fails on a binding of what our controls inherit from the templates and never drive, such as
# `checked:` or `onToggled:` on our Switch, which qmllint takes for a working binding.
# Call it once every module exists.
function(kindora_lint_qml)
    if(NOT KINDORA_LINT_QML)
        return()
    endif()
    if(NOT TARGET Qt6::qmllint)
        message(FATAL_ERROR "KINDORA_LINT_QML needs qmllint, of qt6-declarative-dev-tools")
    endif()
    find_package(Perl REQUIRED)
    # A module reads the ones below it from their copies in the build: their files, type information and qmldir.
    get_property(modules GLOBAL PROPERTY KINDORA_QML_MODULES)
    set(everything "")
    foreach(module IN LISTS modules)
        get_target_property(output ${module} QT_QML_MODULE_OUTPUT_DIRECTORY)
        get_target_property(files ${module} KINDORA_QML_FILES)
        foreach(file IN LISTS files)
            cmake_path(GET file FILENAME name)
            list(APPEND everything ${output}/${name})
        endforeach()
        list(APPEND everything ${output}/qmldir ${output}/${module}.qmltypes)
    endforeach()
    set(stamps "")
    foreach(module IN LISTS modules)
        get_target_property(uri ${module} KINDORA_QML_URI)
        get_target_property(files ${module} KINDORA_QML_FILES)
        if(NOT files)
            continue()
        endif()
        set(stamp ${PROJECT_BINARY_DIR}/qmllint/${module}.stamp)
        add_custom_command(OUTPUT ${stamp}
            COMMAND Qt6::qmllint -I ${QT_QML_OUTPUT_DIRECTORY} ${files}
            COMMAND ${PERL_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/control-api.pl ${PROJECT_SOURCE_DIR}/src/ui/controls ${files}
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPENDS Qt6::qmllint ${files} ${everything} ${PROJECT_SOURCE_DIR}/tools/control-api.pl
            COMMENT "Linting the QML of ${uri}" VERBATIM)
        list(APPEND stamps ${stamp})
    endforeach()
    add_custom_target(kindora_qmllint ALL DEPENDS ${stamps})
    foreach(module IN LISTS modules)
        # A module of C++ types alone has no QML files to copy.
        if(TARGET ${module}_tooling)
            add_dependencies(kindora_qmllint ${module}_tooling)
        endif()
        add_dependencies(kindora_qmllint ${module}_qmltyperegistration)
    endforeach()
endfunction()

# kindora_program(NAME [source...] LINKS target...)
function(kindora_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    # The views' making is mostly small allocations, some tenth of an opening with the C library's allocator. Linked
    # ahead of the C library, this one takes the place of malloc and free for every library of the process.
    if(KINDORA_QUICK_ALLOCATOR)
        target_link_libraries(${name} PRIVATE mimalloc)
    endif()
    # -fPIC like the precompiled header, not the -fPIE that a program would get.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIC)
    kindora_use_precompiled_header(${name})
endfunction()
