/*
 * Turns the scenery data into palettes and scenes that are looked up by name, and blends colours.
 * The layers of a scene keep their order in the XML, which is also the order of painting.
 */
#include "publisher/magazine/scenery.h"

#include <algorithm>
#include <cmath>

#include "publisher/files.h"
#include "publisher/xml_reading.h"

namespace oblanto::publisher {
namespace {

Palette paletteOf(const QDomElement& element) {
    const auto color = [&](const char* name) { return QColor::fromString(element.attribute(name)); };
    // Filled by position, so the order must be that of Palette's members. `night` is set if the
    // attribute is there, whatever its value.
    return {color("sky"),    color("horizon"), color("far"),  color("near"),
            color("accent"), color("light"),   color("glow"), element.hasAttribute("night")};
}

Layer layerOf(const QDomElement& element) {
    using enum Layer::Kind;
    const std::map<QString, Layer::Kind> kinds{{"sun", sun},     {"aurora", aurora}, {"peaks", peaks},
                                               {"hills", hills}, {"water", water},   {"prop", prop},
                                               {"row", row}};
    const auto number = [&](const char* name) { return element.attribute(name).toDouble(); };
    // An unknown tag makes at() throw, so a misspelt layer stops the loading. Absent numbers
    // become 0; only `y` tells absence from 0, because a prop without it stands on the hills.
    return {.kind = kinds.at(element.tagName()),
            .x = number("x"),
            .y = element.hasAttribute("y") ? std::optional(number("y")) : std::nullopt,
            .depth = number("depth"),
            .size = number("size"),
            .height = number("height"),
            .length = number("length"),
            .spacing = number("spacing"),
            .spread = number("spread"),
            .clear = number("clear"),
            .regular = element.hasAttribute("regular"),
            .props = element.attribute("props", element.attribute("name")).split(' ')};
}

}  // namespace

// Shares outside 0 to 1 are clamped, and alpha is not carried over: the result is opaque.
QColor mix(const QColor& from, const QColor& to, qreal share) {
    const auto blend = [&](float a, float b) {
        return std::lerp(a, b, static_cast<float>(std::clamp(share, 0.0, 1.0)));
    };
    return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()));
}

QColor Palette::onSky() const {
    constexpr int kPaleSky = 175;
    return qGray(sky.rgb()) > kPaleSky ? near : light;
}

Scenery Scenery::load() {
    const QDomElement root = readData("magazine/scenery.xml");
    Scenery scenery{.propsSvg = readFile(":/publisher/magazine/props.svg")};
    for (const QDomElement& palette : childrenOf(root, "palette")) {
        scenery.palettes[palette.attribute("name")] = paletteOf(palette);
    }
    for (const QDomElement& scene : childrenOf(root, "scene")) {
        // Layers are appended, so two scenes of one name run together, whereas a second palette of
        // one name replaces the first.
        std::ranges::transform(childrenOf(scene), std::back_inserter(scenery.scenes[scene.attribute("name")]),
                               layerOf);
    }
    return scenery;
}

}  // namespace oblanto::publisher
