#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace oblanto {

/// Fills `pixels`, in the painter's device pixels, with `color`, under the painter's clip, opacity and
/// composition, all on this thread.
///
/// The raster engine hands the lines of any fill of more than about a hundred of them to its pool's threads.
/// A fill does little for each pixel that it writes, so the memory is what it waits for, and more threads
/// fetch little more of it; waking them costs more than they save, and the lines end up in the caches of
/// other cores, from which whatever paints over them or turns them next has to fetch them again.
void fillOnThisThread(QPainter& painter, const QRect& pixels, const QColor& color);

}  // namespace oblanto
