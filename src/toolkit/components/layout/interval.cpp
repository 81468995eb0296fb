/*
 * Leaves the conversion to the current screen's scaling, so an interval stores no pixels and works
 * them out anew at each call.
 */
#include "toolkit/components/layout/interval.h"

#include "platform/runtime/type_name.h"
#include "toolkit/components/layout/screen_size.h"

namespace oblanto {

int Interval::pixels() const {
    return ScreenSize::current().scaleFromInterval(*this);
}

QString Interval::toString() const {
    return QString("{ [%1] min=%2, max=%3 }")
        .arg(qualifiedClassName(typeid(Interval)), min.toString(), max.toString());
}

}  // namespace oblanto
