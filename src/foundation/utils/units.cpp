/*
 * Converts tagged lengths to pixels: hTransform and vTransform send percentages to a reference
 * object's width or height, millimetres to the screen density, and pass the rest through as
 * pixels. The default context lives in run-local state as a weak pointer, which a Units made
 * without a context copies. Lookups fall back to the current default once a Units' own context is
 * gone.
 */
#include "foundation/utils/units.h"

#include <cmath>
#include <cstdlib>

#include "foundation/utils/number_utils.h"
#include "platform/display/display_object.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

constexpr double kMmPerInch = 25.4;

struct Defaults {
    std::weak_ptr<const DisplayObject> context;
};

std::weak_ptr<const DisplayObject> weakOf(const DisplayObject* object) {
    return object ? sharedOf(object) : nullptr;
}

// The sign is tested first because a negative number has the tag bits set as well: -12 is
// 0xFFFFFFF4. Without that test it would count as a percentage.
bool isShare(Length value) {
    return !Units::isNegativeValue(value) && Units::isPctValue(value);
}

bool isMillimetres(Length value) {
    return !Units::isNegativeValue(value) && !isShare(value) && Units::isMmValue(value);
}

int fixedToPx(Length value) {
    return isMillimetres(value) ? Units::mmToPx(value) : value.raw();
}

int shareOf(double size, Length share) {
    // The payload is in hundredths of a percent, hence the factor 0.0001: 50_pct holds 5000, and
    // 5000 * 640 * 0.0001 gives 320 pixels.
    return NumberUtils::toInt32(share.payload() * size * 0.0001);
}

}  // namespace

QString Length::toString() const {
    if (isShare(*this)) {
        return QString::number(payload()) + " pct";
    }
    return isMillimetres(*this) ? QString::number(payload()) + " mm" : QString::number(raw_) + " px";
}

const DisplayObject* Units::defaultContext() {
    // The temporary shared pointer ends with this statement, so the result is valid only while
    // another owner keeps the object.
    return runLocal<Defaults>().context.lock().get();
}

void Units::setDefaultContext(const DisplayObject* context) {
    runLocal<Defaults>().context = weakOf(context);
}

const Units& Units::defaultUnits() {
    struct WithoutContext : Units {
        // The base constructor has just copied the default context. Clearing it makes each lookup
        // ask for the default of that moment, so a later setDefaultContext takes effect here too.
        WithoutContext() { setContext(nullptr); }
    };
    return runLocal<WithoutContext>();
}

Units::Units(const DisplayObject* context)
    : context_(context ? weakOf(context) : runLocal<Defaults>().context) {}

void Units::setContext(const DisplayObject* context) {
    context_ = weakOf(context);
}

int Units::hTransform(Length value) const {
    return isShare(value) ? hPctToPx(value) : fixedToPx(value);
}

int Units::vTransform(Length value) const {
    return isShare(value) ? vPctToPx(value) : fixedToPx(value);
}

int Units::hPctToPx(Length value, const DisplayObject* context) const {
    return shareOf(reference(context).width(), value);
}

int Units::vPctToPx(Length value, const DisplayObject* context) const {
    return shareOf(reference(context).height(), value);
}

int Units::mmToPx(Length value) {
    const double dpi = Runtime::current().device().screenDpi;
    // 2.5_mm holds 250; at 160 dpi that comes to about 15.7 and is cut to 15. Taking the payload
    // keeps the low 28 bits, so the result carries neither tag nor sign.
    return Length(NumberUtils::toInt32(dpi * (value.payload() / kMmPerInch) * 0.01)).payload();
}

bool Units::equals(double a, double b, int epsilon) {
    // Subtracting in 64 bits avoids overflow between far-apart integers. With an epsilon of 1, 2.1
    // and 2.9 are equal, but 2.9 and 3.0 are not.
    return std::abs(qint64{NumberUtils::toInt32(a)} - NumberUtils::toInt32(b)) < epsilon;
}

double Units::decimalRound(double value, int decimals) {
    const double factor = std::pow(10, decimals);
    return std::floor(value * factor + 0.5) / factor;
}

const DisplayObject& Units::reference(const DisplayObject* given) const {
    const DisplayObject* own = given ? given : context();
    const DisplayObject* object = own ? own : defaultContext();
    if (!object) {
        throw IllegalOperationError("A percentage needs a reference, and Units has no default context yet");
    }
    return *object;
}

}  // namespace oblanto
