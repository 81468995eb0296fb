#pragma once

#include <QString>

namespace oblanto {

/// How far a cell has come with its pictures. One whose load has failed stays in the loading state.
enum class PageState {
    preload = 0,
    loadingPreview = 1,
    previewLoaded = 2,
    loadingReading = 4,
    readingLoaded = 8,
    disposed = 16,
};

[[nodiscard]] QString nameOf(PageState state);
[[nodiscard]] QString toString(PageState state);

}  // namespace oblanto
