#pragma once

#include <vector>

#include "ui/widgets/colors/background_color_data.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/color_schemas.h"
#include "ui/widgets/colors/shared_color_receivers.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class BackgroundLabelColorReceiver;

/// One look of a calendar, named by its data's `ui.colorSchema`.
struct CalendarWidgetColorSchema final : UIColorSchema {
    BackgroundLabelColorData TopRibbonHeader;
    Color BodyText = Color::Black();
    /// By skin state.
    std::vector<Shared<SkinRewardColorData>> MegaReward;
    std::vector<Shared<SkinRewardColorData>> RegularReward;
    BackgroundLabelColorData CompletedOverlay;
    Color MenuButtonBackground{0.2f, 0.45f, 0.95f};
};

/// Colours the popup's ribbon, body text and completed overlay.
class CalendarWidgetColorReceiver final : public UIElementColorReceiver<CalendarWidgetColorSchema> {
private:
    DESCRIBED(CalendarWidgetColorReceiver);
    void OnApplySchema(const CalendarWidgetColorSchema& schema) override;

    Ref<BackgroundLabelColorReceiver> _backgroundLabelReceiver;
    Ref<TextLabel> _bodyText;
    Ref<BackgroundLabelColorReceiver> _completedOverlayReceiver;
};

}  // namespace Brantel::Vovezur
