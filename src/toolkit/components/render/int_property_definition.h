#pragma once

namespace oblanto {

/// One pending integer, and whether it has changed since it was last applied.
class IntPropertyDefinition {
public:
    [[nodiscard]] int value() const { return value_; }
    void setValue(int value) {
        if (value != value_) {
            invalidate();
        }
        value_ = value;
    }

    [[nodiscard]] bool invalidated() const { return invalidated_; }
    void invalidate() { invalidated_ = true; }
    void validate() { invalidated_ = false; }

private:
    int value_ = 0;
    bool invalidated_ = false;
};

}  // namespace oblanto
