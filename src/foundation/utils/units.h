#pragma once

#include <QString>
#include <memory>

namespace oblanto {

class DisplayObject;

/// A length of a layout, in pixels (`12`), millimetres (`2.5_mm`) or percent of a reference (`100_pct`).
///
/// It is one 32-bit integer: the top bits are the tag and the low 28 the payload, in hundredths of the tagged
/// unit. A negative or untagged value is a number of pixels. `Units` turns a length into pixels.
class Length {
public:
    static constexpr quint32 SIGN = 0x80000000;
    static constexpr quint32 MM = 0x40000000;
    static constexpr quint32 PCT = 0x20000000;
    static constexpr quint32 MASK = 0x0FFFFFFF;

    constexpr Length() = default;
    constexpr Length(int pixels) : raw_(pixels) {}

    [[nodiscard]] static constexpr Length hundredthsOfMm(int payload) { return tagged(payload, MM); }
    [[nodiscard]] static constexpr Length hundredthsOfPct(int payload) { return tagged(payload, PCT); }

    /// The whole encoding; for a length in pixels, their number.
    [[nodiscard]] constexpr int raw() const { return raw_; }
    [[nodiscard]] constexpr int payload() const { return static_cast<int>(raw_ & MASK); }

    /// In hundredths, as stored: `2_mm` prints "200 mm".
    [[nodiscard]] QString toString() const;

    /// Compares the encodings: `2_mm` doesn't equal the pixels that it comes to.
    friend constexpr bool operator==(Length, Length) = default;

private:
    static constexpr Length tagged(int payload, quint32 tag) {
        return static_cast<int>((payload & MASK) | tag);
    }

    int raw_ = 0;
};

consteval Length operator""_mm(long double millimetres) {
    return Length::hundredthsOfMm(qRound(static_cast<double>(millimetres * 100)));
}
consteval Length operator""_mm(unsigned long long millimetres) {
    return Length::hundredthsOfMm(static_cast<int>(millimetres * 100));
}
consteval Length operator""_pct(long double percent) {
    return Length::hundredthsOfPct(qRound(static_cast<double>(percent * 100)));
}
consteval Length operator""_pct(unsigned long long percent) {
    return Length::hundredthsOfPct(static_cast<int>(percent * 100));
}

/// Turns lengths into whole device pixels, cutting fractions: millimetres by the screen's density,
/// percentages by the size that their reference has at that moment.
///
/// The reference is the one given to the call, else this object's `context`, else `defaultContext`. Neither
/// is kept alive from here. A percentage without any reference throws an IllegalOperationError.
class Units {
public:
    static constexpr quint32 SIGN = Length::SIGN;
    static constexpr quint32 MM = Length::MM;
    static constexpr quint32 PCT = Length::PCT;
    static constexpr quint32 MASK = Length::MASK;

    /// The root view makes it the stage.
    [[nodiscard]] static const DisplayObject* defaultContext();
    static void setDefaultContext(const DisplayObject* context);

    /// Has no context of its own.
    [[nodiscard]] static const Units& defaultUnits();

    /// Without a context, it takes the default context of this moment.
    explicit Units(const DisplayObject* context = nullptr);

    [[nodiscard]] const DisplayObject* context() const { return context_.lock().get(); }
    void setContext(const DisplayObject* context);

    [[nodiscard]] int hTransform(Length value) const;
    [[nodiscard]] int vTransform(Length value) const;

    /// These three read the payload as their own unit, whatever the tag says.
    [[nodiscard]] int hPctToPx(Length value, const DisplayObject* context = nullptr) const;
    [[nodiscard]] int vPctToPx(Length value, const DisplayObject* context = nullptr) const;
    [[nodiscard]] static int mmToPx(Length value);

    [[nodiscard]] static constexpr bool isNegativeValue(Length value) { return (value.raw() & SIGN) != 0; }
    [[nodiscard]] static constexpr bool isPctValue(Length value) { return (value.raw() & PCT) != 0; }
    [[nodiscard]] static constexpr bool isMmValue(Length value) { return (value.raw() & MM) != 0; }

    /// Whether two sizes, their fractions cut, differ by less than `epsilon`.
    [[nodiscard]] static bool equals(double a, double b, int epsilon = 1);

    /// The smallest integer has no positive counterpart, and stays as it is.
    [[nodiscard]] static constexpr int abs(int value) {
        return value < 0 ? static_cast<int>(0U - static_cast<quint32>(value)) : value;
    }

    /// A half goes toward positive infinity.
    [[nodiscard]] static double decimalRound(double value, int decimals = 2);

    [[nodiscard]] static QString toString(Length value) { return value.toString(); }

private:
    [[nodiscard]] const DisplayObject& reference(const DisplayObject* given) const;

    std::weak_ptr<const DisplayObject> context_;
};

}  // namespace oblanto
