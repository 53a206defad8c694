#pragma once

#include <string>

#include "bake/source_tree.h"

namespace Brantel::Bake {

/// Makes an Ogg Theora clip from a drawing that moves. The root `<svg>` gives `size`, `frames` and `fps`; a `<g>` moves
/// with any of these, each a start and an end value that the clip goes through in a straight line:
///
///     move="x0 y0 x1 y1"  turn="degrees0 degrees1"  grow="scale0 scale1"  fade="opacity0 opacity1"
///     during="from to"    seconds of the clip in which it moves (the whole clip without it); before and after, it
///                         holds its first and last values
///     repeat="n"          goes through its values n times in that span
///     swing="yes"         each time there and back again
///
/// The group's own `transform`, if any, applies inside the motion.
std::string BuildVideo(const SourceFile& file, SourceReader& reader);

}  // namespace Brantel::Bake
