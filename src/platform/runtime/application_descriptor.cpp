/*
 * Fills the descriptor from macros that the build must define.
 */
#include "platform/runtime/application_descriptor.h"

namespace oblanto {

ApplicationDescriptor applicationDescriptor() {
    return {.name = APP_NAME, .id = APP_ID, .version = APP_VERSION};
}

}  // namespace oblanto
