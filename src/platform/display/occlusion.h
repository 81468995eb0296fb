#pragma once

#include <QRect>
#include <QTransform>
#include <vector>

namespace oblanto {

class DisplayObject;

/// Finds what hides the objects painted before it, so that painting can start with it there: under a page
/// that fills the screen, neither the ground nor what lies on it needs painting.
class Occlusion {
public:
    /// An object that leaves nothing painted before it showing in `pixels`, in device pixels.
    struct Occluder {
        const DisplayObject* object;
        QRect pixels;
        /// Of painting.
        int order;
    };

    /// The few largest occluders in `area` of the device onto which `root` is painted through `matrix`,
    /// topmost first.
    [[nodiscard]] static std::vector<Occluder> find(const DisplayObject& root, const QTransform& matrix,
                                                    QRect area);

private:
    explicit Occlusion(QRect area) : area_(area) {}

    void visit(const DisplayObject& object, const QTransform& toDevice, QRect clip);
    /// Whether what `child` paints reaches the device unchanged but for its own transform and clips.
    [[nodiscard]] bool isPlain(const DisplayObject& child, const QTransform& parentToDevice) const;

    QRect area_;
    std::vector<Occluder> found_;
};

}  // namespace oblanto
