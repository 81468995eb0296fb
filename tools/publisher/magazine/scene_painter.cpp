/*
 * Paints one illustration into a frame, in world units where x 0 is the middle of the scene and y
 * grows downwards. paintScene maps the frame to that world and finds the part in sight; the class
 * then fills the sky and lays the layers over it in list order, later ones covering earlier ones.
 * Layers also hand things on: a sun leaves its x for the glitter of later water, and hills leave
 * their outline for later props and rows that have no y of their own.
 */
#include "publisher/magazine/scene_painter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>
#include <functional>
#include <numbers>

namespace oblanto::publisher {
namespace {

constexpr qreal kHorizon = 620;
constexpr qreal kForeground = 830;  ///< From here down the scene is dark enough to carry text.

QColor faded(QColor color, qreal opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QLinearGradient fall(qreal top, const QColor& from, qreal bottom, const QColor& to) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops({{0, from}, {1, to}});
    return gradient;
}

/// Chance that depends only on place, so that a landscape is the same in whatever frame it is seen.
struct Noise {
    quint32 seed;

    /// From 0 to 1. Each `aspect` of one place is independent of the others.
    qreal operator()(int place, int aspect = 0) const {
        quint32 bits = seed * 0x9e3779b1U + static_cast<quint32>(place) * 0x85ebca6bU + aspect * 0xc2b2ae35U;
        bits = (bits ^ bits >> 16) * 0x7feb352dU;
        bits = (bits ^ bits >> 15) * 0x846ca68bU;
        return (bits ^ bits >> 16) / 0x1p32;
    }

    [[nodiscard]] qreal between(qreal low, qreal high, int place, int aspect) const {
        return std::lerp(low, high, (*this)(place, aspect));
    }

    /// A smooth wave between 0 and 1, with about one crest per unit.
    [[nodiscard]] qreal wave(qreal x) const {
        // The amplitudes 0.36 and 0.14 add up to 0.5, so the sum stays within 0 and 1. The factor
        // 7 is a little over a full turn, so the seed can give either sine any phase.
        const qreal angle = 2 * std::numbers::pi * x;
        return 0.5 + 0.36 * std::sin(0.6 * angle + 7 * (*this)(0)) +
               0.14 * std::sin(1.3 * angle + 7 * (*this)(1));
    }
};

class ScenePainter {
public:
    ScenePainter(QPainter& painter, const Illustration& illustration, const QRectF& world)
        : painter_(painter), illustration_(illustration), palette_(illustration.palette), world_(world) {}

    void paint() {
        painter_.setPen(Qt::NoPen);
        sky();
        for (const Layer& layer : illustration_.scene) {
            ++noise_.seed;
            switch (layer.kind) {
                case Layer::Kind::sun: sun(layer); break;
                case Layer::Kind::aurora: aurora(layer); break;
                case Layer::Kind::peaks: peaks(layer); break;
                case Layer::Kind::hills: hills(layer); break;
                case Layer::Kind::water: water(layer); break;
                case Layer::Kind::prop: prop(layer); break;
                case Layer::Kind::row: row(layer); break;
            }
        }
    }

private:
    /// Calls `visit` with each multiple of `spacing` in sight or within `reach` of it, and with its number.
    void across(qreal spacing, qreal reach, const std::function<void(int, qreal)>& visit) const {
        // Places are counted from x 0 and not from the edge of the view, so an object keeps its
        // number, and with it its noise, in any frame. With a left edge of -250, no reach and a
        // spacing of 100, the first place is -3, at x -300.
        const int first = static_cast<int>(std::floor((world_.left() - reach) / spacing));
        const int last = static_cast<int>(std::ceil((world_.right() + reach) / spacing));
        for (int place = first; place <= last; ++place) {
            visit(place, place * spacing);
        }
    }

    void fill(const QPolygonF& outline, const QBrush& brush) {
        painter_.setBrush(brush);
        painter_.drawPolygon(outline);
    }

    void disc(QPointF centre, qreal radius, const QColor& color) {
        painter_.setBrush(color);
        painter_.drawEllipse(centre, radius, radius);
    }

    void sky() {
        painter_.fillRect(world_, fall(120, palette_.sky, kHorizon, palette_.horizon));
        if (palette_.night) {
            across(5, 0, [&](int place, qreal x) {
                // The fifth power keeps large stars rare: noise of 0.5 gives a radius of 0.55, and
                // only values near 1 come close to 2.1.
                disc({x, noise_(place) * kHorizon}, 0.5 + 1.6 * std::pow(noise_(place, 1), 5),
                     faded(palette_.light, noise_.between(0.3, 0.9, place, 2)));
            });
        }
    }

    void sun(const Layer& layer) {
        const QColor color = palette_.night ? palette_.light : mix(palette_.glow, palette_.light, 0.35);
        const qreal radius = layer.size * (palette_.night ? 0.65 : 1);
        for (const qreal halo : {1.7, 1.32}) {
            disc({layer.x, *layer.y}, radius * halo, faded(color, 0.14));
        }
        disc({layer.x, *layer.y}, radius, color);
        sunX_ = layer.x;
    }

    /// Curtains of thin rays that fade upwards.
    void aurora(const Layer& layer) {
        constexpr QColor kGreen{0x6d, 0xff, 0xb8};
        constexpr QColor kViolet{0x9a, 0x7b, 0xff};
        constexpr qreal kRay = 4;
        for (const int curtain : {0, 1}) {
            const Noise noise{noise_.seed * 2 + curtain};
            across(kRay, 0, [&](int place, qreal x) {
                // The second curtain hangs 90 higher than the first and is weaker. A ray reaches
                // 150 to 300 above its hem.
                const qreal hem = *layer.y + 90 - 90 * curtain - 170 * noise.wave(x / 520);
                const qreal top = hem - 150 - 110 * noise.wave(x / 90) - 40 * noise(place);
                const qreal strength = (0.75 - 0.3 * curtain) * (0.45 + 0.55 * noise.wave(x / 210 + 3));
                QLinearGradient ray = fall(top, faded(kViolet, 0), hem, faded(kGreen, 0));
                ray.setColorAt(0.55, faded(kGreen, strength * 0.4));
                ray.setColorAt(0.92, faded(kGreen, strength));
                painter_.fillRect(QRectF(x, top, kRay, hem - top), ray);
            });
        }
    }

    void peaks(const Layer& layer) {
        // The odd ones stand behind the even ones.
        for (const int parity : {1, 0}) {
            across(layer.length / 2, 2 * layer.length, [&](int place, qreal x) {
                // Without abs, -3 % 2 would be -1, and the odd peaks left of the middle would be
                // missing.
                if (std::abs(place) % 2 == parity) {
                    const qreal height =
                        layer.height * noise_.between(0.7, 1, place, 0) * (parity ? 0.72 : 1);
                    peak(layer, place,
                         {x + layer.length * noise_.between(-0.15, 0.15, place, 1), *layer.y - height});
                }
            });
        }
    }

    /// A mountain with a snow cap, lit from one side.
    void peak(const Layer& layer, int place, QPointF summit) {
        const qreal height = *layer.y - summit.y();
        const qreal slope = noise_.between(1.0, 1.3, place, 2);
        const auto at = [&](qreal sideways, qreal down) {
            return summit + QPointF(sideways * slope, down) * height;
        };
        const qreal bend = noise_.between(0.04, 0.12, place, 3);
        // Makes the flanks end at kForeground whatever the height: a summit at 400 with a height
        // of 200 gives (830 - 400) / 200 = 2.15, and 400 + 2.15 * 200 is 830 again.
        const qreal foot = (kForeground - summit.y()) / height;
        const QColor rock = palette_.ground(layer.depth);
        fill({summit, at(0.36, 0.36), at(0.48, 0.42), at(foot, foot), at(-foot, foot), at(-0.55, 0.5),
              at(-0.3, 0.3)},
             fall(summit.y(), palette_.ground(layer.depth + 0.1), *layer.y + 60,
                  mix(rock, palette_.horizon, 0.35)));
        // The outer points of the snow lie on the upper edges of the rock, so both share one
        // silhouette; the points between make the ragged lower edge.
        fill({summit, at(0.33, 0.33), at(0.2, 0.28), at(0.15, 0.4), at(0.04, 0.27), at(-0.08, 0.38),
              at(-0.15, 0.26), at(-0.3, 0.3)},
             mix(palette_.light, rock, 0.1 + layer.depth));
        // The shaded right flank is translucent and comes last, so it darkens rock and snow alike.
        // In a mirrored illustration it falls on the left.
        fill({summit, at(0.36, 0.36), at(0.48, 0.42), at(foot, foot), at(0.3, foot), at(-bend, 0.7),
              at(bend, 0.45), at(-bend / 2, 0.22)},
             fall(summit.y(), faded(palette_.near, 0.24), *layer.y + 60, faded(palette_.near, 0.04)));
    }

    void hills(const Layer& layer) {
        // Layer and noise are copied, because the seed moves on with the next layer while later
        // props must still find this very outline.
        ground_ = [layer, noise = noise_](qreal x) {
            return *layer.y - layer.height * noise.wave(x / layer.length);
        };
        QPolygonF outline{world_.bottomRight(), world_.bottomLeft()};
        across(6, 0, [&](int, qreal x) { outline << QPointF(x, ground_(x)); });
        fill(outline, palette_.ground(layer.depth));
    }

    /// Water darkens towards us, and glitters under the sun.
    void water(const Layer& layer) {
        const qreal shore = *layer.y;
        const QColor surface = mix(mix(palette_.horizon, palette_.sky, 0.45), palette_.near, layer.depth);
        painter_.fillRect(QRectF(QPointF(world_.left(), shore), world_.bottomRight()),
                          fall(shore, surface, kForeground, palette_.near));
        const auto ripple = [&](qreal x, qreal nearness, qreal length, const QColor& color) {
            painter_.setBrush(faded(color, color.alphaF() * (1 - nearness)));
            const qreal y = std::lerp(shore + 5, kForeground - 30, nearness);
            painter_.drawRoundedRect(QRectF(x - length / 2, y, length, 2 + 2 * nearness), 2, 2);
        };
        across(16, 50, [&](int place, qreal x) {
            ripple(x, noise_(place), noise_.between(20, 80, place, 1), faded(palette_.light, 0.3));
        });
        // There is glitter only if a sun was painted earlier. Aspects 2 and 3 keep it independent
        // of the ripples above, which use 0 and 1 with some of the same place numbers.
        for (int step = 0; sunX_ && step < 14; ++step) {
            ripple(*sunX_ + noise_.between(-22, 22, step, 2), step / 16.0, noise_.between(50, 170, step, 3),
                   faded(palette_.glow, 0.85));
        }
    }

    void prop(const Layer& layer) {
        QSvgRenderer props(tintedProps(layer.depth));
        place(props, layer.props.front(), {layer.x, footAt(layer, layer.x)}, layer.size);
    }

    void row(const Layer& layer) {
        QSvgRenderer props(tintedProps(layer.depth));
        const qreal disorder = layer.regular ? 0 : 1;
        across(layer.spacing, 150 * layer.size, [&](int index, qreal x) {
            // Neighbours stay in order: each moves by at most 0.4 of the spacing, so at a spacing
            // of 100 they are at least 20 apart. The foot is looked up after the move, so that the
            // prop stands on the ground at its new x.
            x += disorder * layer.spacing * noise_.between(-0.4, 0.4, index, 0);
            const qreal y = footAt(layer, x) + layer.spread * noise_.between(-1, 1, index, 1);
            const qsizetype count = layer.props.size();
            if (std::abs(x) >= layer.clear) {
                // The double remainder keeps the props in turn left of the middle too: with three
                // props, index -1 gives -1, then 2, the last one.
                place(props, layer.props[(index % count + count) % count], {x, y},
                      layer.size * (1 - disorder * 0.35 * noise_(index, 2)));
            }
        });
    }

    [[nodiscard]] qreal footAt(const Layer& layer, qreal x) const { return layer.y ? *layer.y : ground_(x); }

    // The origin of the SVG's coordinates lands on `foot`. Bounds from (-10, -40) with a size of
    // 20 by 40, at scale 2 on (100, 600), fill 80 to 120 across and 520 to 600 down.
    void place(QSvgRenderer& props, const QString& name, QPointF foot, qreal scale) {
        const QRectF bounds = props.boundsOnElement(name);
        props.render(&painter_, name, QRectF(foot + bounds.topLeft() * scale, bounds.size() * scale));
    }

    [[nodiscard]] QByteArray tintedProps(qreal depth) const {
        const QColor ground = palette_.ground(depth);
        const auto hazy = [&](const QColor& color) { return mix(color, ground, (1 - depth) * 0.3); };
        const std::pair<const char*, QColor> colors[] = {
            {"\"black\"", ground},
            {"\"gray\"", palette_.ground(depth - 0.18)},
            {"\"white\"", hazy(palette_.light)},
            {"\"silver\"", mix(palette_.light, mix(palette_.sky, ground, 0.3), 0.35)},
            {"\"red\"", hazy(palette_.accent)},
            {"\"maroon\"", mix(palette_.accent, palette_.near, 0.3)},
            {"\"gold\"", hazy(palette_.glow)}};
        QByteArray svg = illustration_.propsSvg;
        // Names are matched with their quotes and replaced by quoted hex codes, so no replacement
        // can be hit by a later one.
        for (const auto& [name, color] : colors) {
            svg.replace(name, QByteArray('"' + color.name().toLatin1() + '"'));
        }
        return svg;
    }

    QPainter& painter_;
    const Illustration& illustration_;
    const Palette& palette_;
    const QRectF world_;
    // Every layer adds 1, so that equal layers still differ: seed 3 gives the sky 300 and the
    // first layer 301. It reads illustration_, which must be declared before it.
    Noise noise_{illustration_.seed * 100};
    std::function<qreal(qreal)> ground_;
    std::optional<qreal> sunX_;
};

}  // namespace

void paintScene(QPainter& painter, const QRectF& frame, const Illustration& illustration, const View& view) {
    // The view's bottom must be greater than its top. A band from 170 to 830 in a frame 580 high
    // gives 580 / 660, a scale of about 0.88.
    const qreal scale = frame.height() / (view.bottom - view.top);
    QTransform toPage;
    toPage.translate(frame.left() + frame.width() * view.middle, frame.top() - view.top * scale);
    toPage.scale(illustration.mirrored ? -scale : scale, scale);

    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    // Worked out before the new transform is set, while the clip is still in page units. Of a
    // frame that is wider than the page, only the visible part gets painted.
    const QRectF world = toPage.inverted().mapRect(painter.clipBoundingRect().adjusted(-1, -1, 1, 1));
    painter.setTransform(toPage, true);
    ScenePainter(painter, illustration, world).paint();
    painter.restore();
}

}  // namespace oblanto::publisher
