#pragma once

#include <QString>

namespace oblanto {

/// Who asks to be logged in, and where to go afterwards.
struct User {
    QString userName;
    QString password;
    /// Empty for the start screen.
    QString returnPath;

    [[nodiscard]] static User createEmpty(const QString& returnPath = {}) {
        return {.returnPath = returnPath};
    }

    [[nodiscard]] bool hasCredentials() const { return !userName.isEmpty() && !password.isEmpty(); }
};

}  // namespace oblanto
