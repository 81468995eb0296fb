# How targets are made: each is a folder, and every C++ file in the folder belongs to it.

# Top to bottom: a layer may use only those before it.
set(OBLANTO_LAYERS platform foundation core toolkit reader screens oblantoapp)

set(OBLANTO_COMMON_HEADERS
    <algorithm> <any> <chrono> <deque> <functional> <map> <memory> <optional> <ranges> <unordered_map>
    <variant> <vector> <QByteArray> <QColor> <QDateTime> <QDir> <QFile> <QHash> <QImage> <QRectF> <QString>
    <QStringList> <QTransform> <QUrl>)

# Parsing Qt's and the standard library's headers is most of a file's compile time, so it is done once.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
add_library(oblanto_pch OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
target_link_libraries(oblanto_pch PRIVATE Qt6::Core Qt6::Gui)
target_precompile_headers(oblanto_pch PRIVATE ${OBLANTO_COMMON_HEADERS})

# oblanto_sources(<variable> <folder>): the folder's C++ files, less a program's main.cpp.
function(oblanto_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.h" "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# oblanto_library(<target> <folder>)
function(oblanto_library target folder)
    oblanto_sources(sources "${folder}")
    add_library(${target} STATIC ${sources} "${PROJECT_BINARY_DIR}/empty.cpp")
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui)
    target_precompile_headers(${target} REUSE_FROM oblanto_pch)
endfunction()

# oblanto_layer(<name>): the library oblanto_<name>, whose build fails if it includes what it must not.
function(oblanto_layer name)
    set(folder "${PROJECT_SOURCE_DIR}/src/${name}")
    oblanto_library(oblanto_${name} "${folder}")
    target_include_directories(oblanto_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")

    list(FIND OBLANTO_LAYERS ${name} position)
    if(position GREATER 0)
        math(EXPR previous "${position} - 1")
        list(GET OBLANTO_LAYERS ${previous} base)
        target_link_libraries(oblanto_${name} PUBLIC oblanto_${base})
    endif()

    math(EXPR count "${position} + 1")
    list(SUBLIST OBLANTO_LAYERS 0 ${count} allowed)
    list(JOIN allowed "|" allowed)
    oblanto_sources(sources "${folder}")
    set(check "${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake")
    add_custom_command(OUTPUT ${name}.checked
        COMMAND ${CMAKE_COMMAND} "-DFOLDER=${folder}" "-DALLOWED=${allowed}" -P "${check}"
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
        DEPENDS ${sources} "${check}"
        COMMENT "Checking the includes of ${name}"
        VERBATIM)
    target_sources(oblanto_${name} PRIVATE ${name}.checked)
endfunction()
