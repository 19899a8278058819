// Bringing back a stored window rectangle that no screen shows any more (a monitor
// unplugged, a smaller screen).
#pragma once

#include <vector>

#include "collect/window_placement.h"

namespace pixmora {

// `rect` unchanged when it overlaps at least one of `screens`; otherwise moved, size kept,
// into the nearest screen (the first of equally near ones), its top-left corner kept on that
// screen when the rectangle is larger than it. With no screens, unchanged.
PlacementRect BringOntoScreens(const PlacementRect& rect,
                               const std::vector<PlacementRect>& screens);

// `rect` no larger than the screen it overlaps most (the first of equally covered ones): on
// each axis where it is longer than that screen it takes the screen's span, so that the
// whole window, frame included, can be seen; an axis that fits is left as it is. With no
// screen overlapped, unchanged.
PlacementRect FitOnScreens(const PlacementRect& rect, const std::vector<PlacementRect>& screens);

}  // namespace pixmora
