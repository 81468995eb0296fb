/*
 * Trims and parses an address, and asks the environment to launch it only once its scheme and form
 * have passed.
 */
#include "platform/input/url_opener.h"

#include <QUrl>

#include "platform/runtime/runtime.h"

namespace oblanto {

bool openUrl(const QString& address) {
    const QUrl url(address.trimmed());
    const bool web = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    const bool mail = url.scheme() == "mailto";
    return url.isValid() && (web || mail) && Runtime::current().environment().launchUrl(url);
}

}  // namespace oblanto
