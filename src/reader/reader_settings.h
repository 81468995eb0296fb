#pragma once

#include "reader/reader_mode.h"
#include "toolkit/components/layout/layout_provider.h"

namespace oblanto {

/// The numbers that give the reader its feel. Motion is counted in frames: speeds are pixels per frame, and
/// factors apply once in each.
struct ReaderSettings {
    // The strip.
    static constexpr double friction = 0.75;
    /// The share of the way to the chosen page that one frame covers.
    static constexpr double easing = 0.7;
    /// Pages that fly past faster than this are not loaded.
    static constexpr double virtVelocityThreshold = 50;
    /// A release above this speed turns the page.
    static constexpr double swipeVelocity = 20;
    /// The share of a page, or of a spread, beyond which a slow drag turns it.
    static constexpr double zoomedPageTurnBoundary = 0.5;

    // The zoom.
    static constexpr double zoomFriction = 0.5;
    static constexpr double minZoom = 1;
    static constexpr double maxZoom = 6;
    static constexpr double doubleTapZoomPhone = 3;
    static constexpr double doubleTapZoomTablet = 2;
    /// Above this zoom, speed alone never turns the page.
    static constexpr double treatAsZoomedAbove = 1.1;
    /// A zoom has run out once a frame's factor is this close to 1.
    static constexpr double minScaleDiff = 0.001;
    /// A frame's pinch factor that is closer to 1 is taken for trembling fingers.
    static constexpr double minRecognizedScaleVelocity = 0.005;

    // The blank cells at the two ends.
    static constexpr int flyLeafIndex = -10;
    static constexpr int endPaperIndex = -20;
    static constexpr bool flyLeafIsReachable = false;
    static constexpr bool endPaperIsReachable = false;

    // How many cells are kept loaded on each side of the current ones.
    static constexpr int numSingleVirtItems = 1;
    static constexpr int numSpreadVirtItems = 2;

    // Frames until a current cell changes between its two pictures.
    static constexpr int changeToPreviewMode = 1;
    static constexpr int delayToReadingMode = 1;
    /// For a cell that has only just become current, and may be on its way past.
    static constexpr int longDelayToReadingMode = 15;

    static constexpr ReaderMode initialMode = ReaderMode::SPREAD;

    /// The margins of the cells, in turn from the flyleaf on: a gap follows every second one.
    LayoutProvider singleLayouts = LayoutProvider().addValue({}).addValue({.right = Units::mmToPx(2.5_mm)});
    LayoutProvider spreadLayouts = singleLayouts;
};

}  // namespace oblanto
