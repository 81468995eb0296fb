#include "core/service/login/log_in_parser.h"

#include "foundation/logging/logger.h"
#include "platform/xml/xml_element.h"

namespace oblanto {

std::optional<LogInResult> LogInParser::parse(const QByteArray& data) const {
    try {
        const XmlElement root = XmlElement::parseIfMarkup(data);
        return LogInResult(InvocationStatus::SUCCESS, root.attribute("status"), root.attribute("devicekey"));
    } catch (const XmlError&) {
        Logger::log(this, "Failed to parse", Logger::levels.warning);
        return std::nullopt;
    }
}

}  // namespace oblanto
