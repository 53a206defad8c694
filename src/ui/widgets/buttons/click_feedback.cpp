#include "ui/widgets/buttons/click_feedback.h"

#include "core/events/event_provider.h"

namespace Brantel::Vovezur {

void ClickFeedback::PlaySound(EventId sound) {
    if (sound != EventId{}) EventProvider::TryDispatchEvent(sound);
}

void ClickFeedback::Track(UiClickButtonType kind) {
    if (kind != UiClickButtonType::None) EventProvider::Ui_TrackClicks.DispatchEvent(kind);
}

}  // namespace Brantel::Vovezur
