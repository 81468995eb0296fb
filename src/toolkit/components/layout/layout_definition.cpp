/*
 * Places a child in a space, one axis at a time: a lone left or top margin is the position itself,
 * otherwise the room left over decides. Margins are converted at each call, so a result holds only
 * for the units and sizes of that moment.
 */
#include "toolkit/components/layout/layout_definition.h"

#include <algorithm>

#include "foundation/utils/string_utils.h"
#include "toolkit/components/layout/limit.h"

namespace oblanto {

double LayoutDefinition::xOf(double childWidth, double spaceWidth) const {
    if (leftAlign()) {
        return leftValue();
    }
    const double room = spaceWidth - childWidth;
    // In a space of 100, a child of 30 with only a right margin of 10 starts at 60, and a centred
    // one at 35. A child of 120 would come to -30 or -10 and is held at 0.
    return std::max<double>(rightAlign() ? room - rightValue() : halved(room), 0);
}

double LayoutDefinition::yOf(double childHeight, double spaceHeight) const {
    if (topAlign()) {
        return topValue();
    }
    const double room = spaceHeight - childHeight;
    return std::max<double>(bottomAlign() ? room - bottomValue() : halved(room), 0);
}

void LayoutDefinition::normalize() {
    for (Length* side : {&left, &top, &right, &bottom}) {
        // This can change the alignment: with left -5 and right 10 a child fills, but once left is
        // unset it is aligned to the right.
        if (Units::isNegativeValue(*side)) {
            *side = DEFAULT;
        }
    }
}

bool LayoutDefinition::equals(const LayoutDefinition& other) const {
    // The units are left out, so equal sides can still come to different pixels.
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
}

QString LayoutDefinition::toString() const {
    return StringUtils::format(
        "{ left={0}, top={1}, right={2}, bottom={3}, leftValue={4}, topValue={5}, rightValue={6}, "
        "bottomValue={7}, leftAlign={8}, rightAlign={9}, centerHorizontal={10}, fillHorizontal={11}, "
        "topAlign={12}, bottomAlign={13}, centerVertical={14}, fillVertical={15} }",
        left, top, right, bottom, Length(leftValue()), Length(topValue()), Length(rightValue()),
        Length(bottomValue()), leftAlign(), rightAlign(), centerHorizontal(), fillHorizontal(), topAlign(),
        bottomAlign(), centerVertical(), fillVertical());
}

}  // namespace oblanto
