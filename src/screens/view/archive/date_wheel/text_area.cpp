/*
 * Stacks one text row per value, each placed by the height of the one before it plus the negative
 * PAD.
 */
#include "screens/view/archive/date_wheel/text_area.h"

#include "screens/view/archive/date_wheel/txt.h"

namespace oblanto {

TextArea::TextArea(const QStringList& values) {
    double y = 0;
    for (const QString& value : values) {
        const auto row = addChild(std::make_shared<Txt>(value));
        row->setY(y);
        // Three rows 20 high go to 0, 16 and 32, and period() is then 52 - 4 = 48.
        y += row->height() + PAD;
    }
}

}  // namespace oblanto
