/*
 * Looks a value up by column name; where names repeat, the first column wins.
 */
#include "platform/storage/sql_result.h"

namespace oblanto {

SqlValue SqlRow::operator[](QByteArrayView column) const {
    const qsizetype index = columns_.indexOf(column);
    return index < 0 ? SqlValue() : values_[static_cast<std::size_t>(index)];
}

}  // namespace oblanto
