#pragma once

#include "platform/base/color.h"
#include "platform/base/shared.h"

namespace Brantel {

class TextStyle;

}  // namespace Brantel

namespace Brantel::Vovezur {

// A colour with no alpha, which is what one without a default starts as, hides the graphic that it is applied to.

/// The base of the records that colour one kind of widget.
struct ColorData {
    virtual ~ColorData() = default;
};

enum class SkinState { None, Current, Past, Locked, Owned, InProgress, Collect };

/// Colours for one state of a reward or skin.
struct StateColorData : ColorData {
    SkinState State = SkinState::None;
    bool UseAsDefault = false;
};

struct LabelFontData {
    Color TextColor = Color::White();
    /// Null leaves the label's style as it is.
    Shared<TextStyle> FontMaterial;
};

struct TimerColorData : ColorData {
    Color Background;
    Color TimeColor;
    Color EndsInTimeColor;
    Color ClockColor;
};

}  // namespace Brantel::Vovezur
