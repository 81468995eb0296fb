# Fails when a file under FOLDER includes a layer outside ALLOWED ("a|b|c"), or, outside the platform
# layer, one of the libraries that only that layer may see.

set(platform_only "QQuick|QQml|QtQuick|QtQml|QNetwork|QtNetwork|QSsl|QTcp|QHost|QDBus|QtDBus|sqlite3|zlib|jpeglib|qt6keychain")

file(GLOB_RECURSE files "${FOLDER}/*.h" "${FOLDER}/*.cpp")
foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^ *# *include")
    foreach(line IN LISTS includes)
        if(line MATCHES "\"" AND (line MATCHES "\\.\\./" OR NOT line MATCHES "\"(${ALLOWED})/|\\.moc\""))
            message(SEND_ERROR "${file}: ${line}: this layer may include only ${ALLOWED}")
        elseif(line MATCHES "<(${platform_only})" AND NOT ALLOWED STREQUAL "platform")
            message(SEND_ERROR "${file}: ${line}: only the platform layer may use this library")
        endif()
    endforeach()
endforeach()
