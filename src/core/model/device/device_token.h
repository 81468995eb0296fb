#pragma once

#include <QString>

namespace oblanto {

/// The device's registration with the back end. There is one, shared by everyone who sends the device key.
struct DeviceToken {
    /// The back end has accepted this device during the present run.
    bool authorized = false;
    /// What analytics knows this installation by.
    QString anonymousUuid;
    /// A credential: it belongs in no log line and no file.
    QString deviceKey;
    QString password;
    QString userName;
};

}  // namespace oblanto
