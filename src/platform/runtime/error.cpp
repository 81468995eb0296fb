/*
 * Puts the name of the thrown class, found through its dynamic type, before the message.
 */
#include "platform/runtime/error.h"

#include "platform/runtime/type_name.h"

namespace oblanto {

QString Error::toString() const {
    return className(typeid(*this)) + ": " + message();
}

}  // namespace oblanto
