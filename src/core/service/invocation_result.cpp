#include "core/service/invocation_result.h"

#include "foundation/utils/printed_enum.h"
#include "foundation/utils/string_utils.h"
#include "platform/runtime/type_name.h"

namespace oblanto {

QString nameOf(InvocationStatus status) {
    switch (status) {
        case InvocationStatus::NOT_SET: return "not set";
        case InvocationStatus::SUCCESS: return "success";
        case InvocationStatus::ERROR: return "error";
        case InvocationStatus::TIMEOUT: return "timeout";
    }
    return {};
}

QString toString(InvocationStatus status) {
    return printedEnum(status, static_cast<int>(status));
}

QString ServiceInvocationResult::toString() const {
    return StringUtils::format("{ {0} status={1} }", qualifiedClassName(typeid(*this)), status);
}

}  // namespace oblanto
