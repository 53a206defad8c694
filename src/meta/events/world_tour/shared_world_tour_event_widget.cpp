/*
 * Fills a world tour event widget from one challenge. Initialize stores the challenge before it
 * calls UpdateIcon and UpdateTitle, because both read it from _instance. The picture and the timer
 * may be absent from a layout; the title label is required.
 */
#include "meta/events/world_tour/shared_world_tour_event_widget.h"

#include "core/assets/image_loaders.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(SharedWorldTourEventWidget) {
    FIELD(_challengeImageLoader, OptionalReference());
    FIELD(_titleText);
    FIELD(_timer, OptionalReference());
}

DESCRIBE(UpcomingWorldTourEventWidget) {}

// Event widgets.

std::string SharedWorldTourEventWidget::GetLocalizedTitle() const {
    // Without a challenge the title is empty, so UpdateTitle clears the label instead of leaving
    // old text.
    return _instance ? ChallengeUIHelper::GetChallengeTitle(*_instance) : std::string();
}

void SharedWorldTourEventWidget::UpdateIcon() {
    if (_challengeImageLoader && _instance)
        _challengeImageLoader->Request(ChallengeUIHelper::GetEventWidgetIconId(*_instance));
}

void SharedWorldTourEventWidget::UpdateTitle() {
    _titleText->SetText(GetLocalizedTitle());
}

void UpcomingWorldTourEventWidget::Initialize(Shared<ChallengeInstanceData> instance) {
    _instance = std::move(instance);
    UpdateIcon();
    UpdateTitle();
    // Given the start date, as this widget is for a challenge still to come.
    if (_timer && _instance) _timer->Init(_instance->StartDate);
}

}  // namespace Brantel::Vovezur
