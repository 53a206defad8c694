#pragma once

#include "platform/base/color.h"

namespace Brantel {

class TextBlock;
class TextStyle;
struct UiMesh;

/// Adds a set text as quads of the glyph atlas: all shadows, then all outlines, then all faces, so that no outline
/// covers a neighbouring letter. `style` may be null. Only the first `visibleCharacters` UTF-16 units are shown.
void BuildTextMesh(const TextBlock& block, const TextStyle* style, Color color, int visibleCharacters, UiMesh& mesh);

}  // namespace Brantel
