/*
 * Wires the account, the backend and the HTTPS server together, and fills in the app's
 * configuration from a template.
 */
#include "publisher/publisher.h"

#include "publisher/files.h"

namespace oblanto::publisher {

// The server's handler calls the backend, so the backend is declared, and thus built, before the
// server and destroyed after it.
Publisher::Publisher(const Settings& settings)
    : account_(settings.account),
      backend_(settings.stateDirectory.isEmpty() ? QString() : settings.stateDirectory + "/devices.json",
               account_),
      server_([this](const Request& request) { return backend_.answer(request); }, settings.port,
              settings.stateDirectory.isEmpty() ? Certificate::make()
                                                : Certificate::keptIn(settings.stateDirectory)) {}

QByteArray Publisher::configuration(const AppOptions& options) const {
    const auto flag = [](bool on) { return QString(on ? "true" : "false"); };
    // One call fills all the places, so a percent sign in a value is not taken for another place.
    return QString::fromUtf8(readFile(":/publisher/config.xml"))
        .arg(server_.url(), flag(options.news), flag(options.openNewsInWebBrowser),
             options.analyticsPropertyId.toHtmlEscaped(), flag(options.isAppPropertyType))
        .toUtf8();
}

}  // namespace oblanto::publisher
