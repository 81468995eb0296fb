#include "core/service/login/log_in_result.h"

#include "foundation/utils/string_utils.h"
#include "platform/runtime/type_name.h"

namespace oblanto {

QString LogInResult::toString() const {
    return StringUtils::format("{ {0} status={1}, response={2} }", qualifiedClassName(typeid(*this)), status,
                               response);
}

}  // namespace oblanto
