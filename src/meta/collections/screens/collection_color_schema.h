#pragma once

#include "platform/base/color.h"
#include "ui/widgets/colors/color_data.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class GradientImageEffect;

/// One look of the collection screens, chosen by id. Left out, the crew's background is magenta, so that a missing
/// schema shows.
struct CollectionColorSchema final : UIColorSchema {
    TimerColorData CrewTimerData;
    Color CrewHeaderText = Color::Black();
    Color CrewBackgroundBegin = Color{1.0f, 0.0f, 1.0f};
    Color CrewBackgroundEnd = Color{1.0f, 0.0f, 1.0f};
    Color CrewHeaderBackgroundBegin = Color::White();
    Color CrewHeaderBackgroundEnd = Color::White();
    Color ItemOwnedBgBegin = Color::White();
    Color ItemOwnedBgEnd = Color::White();
    Color ItemOwnedBgStroke = Color::White();
    Color CPDisplayStart = Color::White();
    Color CPDisplayEnd = Color::White();
    /// Applied by neither receiver.
    Color CPDisplayStroke = Color::White();
};

/// Paints the season crew: its timer, header text and the two gradients.
class CollectionCrewWidgetColorReceiver final : public UIElementColorReceiver<CollectionColorSchema> {
private:
    DESCRIBED(CollectionCrewWidgetColorReceiver);
    void OnApplySchema(const CollectionColorSchema& schema) override;

    Ref<ElementColorReceiver> _timerColorReceiver;
    Ref<TextLabel> _headerText;
    Ref<GradientImageEffect> _headerGradient;
    Ref<GradientImageEffect> _backgroundGradient;
};

/// Paints an item: its owned background, its stroke and the points display.
class CollectionItemWidgetColorReceiver final : public UIElementColorReceiver<CollectionColorSchema> {
private:
    DESCRIBED(CollectionItemWidgetColorReceiver);
    void OnApplySchema(const CollectionColorSchema& schema) override;

    Ref<GradientImageEffect> _backgroundGradient;
    Ref<Image> _backgroundStroke;
    Ref<GradientImageEffect> _displayGradient;
};

}  // namespace Brantel::Vovezur
