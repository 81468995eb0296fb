#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

// What the illustrations are made from. data/magazine/scenery.xml explains the world that they are set in.

namespace oblanto::publisher {

[[nodiscard]] QColor mix(const QColor& from, const QColor& to, qreal share);

struct Palette {
    QColor sky;
    QColor horizon;
    QColor far;
    QColor near;
    QColor accent;
    QColor light;
    QColor glow;
    bool night = false;

    /// The colour of the ground, from depth 0 in the distance to 1 at our feet.
    [[nodiscard]] QColor ground(qreal depth) const { return mix(far, near, depth); }
    /// A colour for text on the top of the sky.
    [[nodiscard]] QColor onSky() const;
};

struct Layer {
    enum class Kind { sun, aurora, peaks, hills, water, prop, row };

    Kind kind;
    qreal x;
    std::optional<qreal> y;
    qreal depth;
    qreal size;     ///< The sun's radius, or a prop's scale.
    qreal height;   ///< Of the highest peak or hill.
    qreal length;   ///< From one peak or hill to the next.
    qreal spacing;  ///< Between the props of a row.
    qreal spread;   ///< How far they stray up and down.
    qreal clear;    ///< They keep this far from the middle.
    bool regular;   ///< They are all of one size and evenly spaced.
    QStringList props;
};

using Scene = std::vector<Layer>;

struct Scenery {
    std::map<QString, Palette> palettes;
    std::map<QString, Scene> scenes;
    QByteArray propsSvg;

    [[nodiscard]] static Scenery load();
};

/// A scene in one light. Equal seeds give equal landscapes.
struct Illustration {
    Scene scene;
    Palette palette;
    QByteArray propsSvg;
    quint32 seed = 0;
    bool mirrored = false;
};

}  // namespace oblanto::publisher
