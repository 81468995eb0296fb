/*
 * Loads the SQL texts from the app's embedded resources, once, on first use.
 */
#include "core/repository/sql.h"

#include "platform/storage/file_system.h"

namespace oblanto {

const SQL& SQL::texts() {
    static const SQL catalogue;
    return catalogue;
}

QString SQL::load(const QString& name) {
    return QString::fromUtf8(readFile(":/assets/sql/" + name + ".sql"));
}

}  // namespace oblanto
