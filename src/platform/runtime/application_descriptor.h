#pragma once

#include <QString>

namespace oblanto {

/// Who the app is, as set when it was built.
struct ApplicationDescriptor {
    QString name;
    QString id;
    QString version;
};

[[nodiscard]] ApplicationDescriptor applicationDescriptor();

}  // namespace oblanto
