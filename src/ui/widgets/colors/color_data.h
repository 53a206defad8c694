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

struct ThumbnailColorData : ColorData {
    Color BaseColor;
    Color GradientTop;
    Color GradientBottom;
    Color Glow;
    LabelFontData TextFontData;
};

struct ThumbnailItemColorData : ColorData {
    Color BaseColor{0.24f, 0.68f, 1};
    Color Shadow{0, 0, 0, 0.2f};
    Color Glow{1, 1, 1, 0.5f};
    LabelFontData TextFontData;
    Color OverlayColor{1, 1, 1, 0.5f};
};

struct RewardLayoutColorData : ColorData {
    Color BaseColor;
    LabelFontData LabelFontColor;
};

struct RewardContainerColorData : ColorData {
    LabelFontData RewardNameFontColor;
};

struct MilestoneColorData : ColorData {
    Color BgColor;
    Color BgGradientTop;
    Color BgGradientBottom;
};

struct StripedBackgroundColorData : ColorData {
    Color Outline;
    Color ShadowBottom;
    Color ShadowLeft;
    Color ShadowRight;
    Color HighlightTop = Color::White();
    Color BackgroundShadow = Color::Black();
    Color GradientTop;
    Color GradientBottom;
    Color Stripes = Color::White();
    Color Glow = Color::White();
};

struct DiscountBadgeColorData : ColorData {
    Color Background;
    Color DiscountText = Color::White();
};

struct BackgroundLabelColorData : ColorData {
    Color BackgroundColor;
    LabelFontData TextColor;
};

struct SkinRewardColorData : StateColorData {
    StripedBackgroundColorData BackgroundColorData;
    Vovezur::BackgroundLabelColorData BackgroundLabelColorData;
    LabelFontData TextColorData;
    Color OverlayColor;
};

}  // namespace Brantel::Vovezur
