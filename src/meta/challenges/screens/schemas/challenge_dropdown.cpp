/*
 * Turns a completed challenge milestone into a dropdown notice and fills that notice's widgets.
 * The listener registered at the bottom looks up the milestone's challenge and queues a
 * ChallengeDropdownData on the panel; OnInitialize later reads the text, icon and colours from
 * that data alone.
 */
#include "meta/challenges/screens/schemas/challenge_dropdown.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/challenges/screens/schemas/milestone_color_receiver.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_manager.h"
#include "runner/session/milestones/milestone.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeDropdownVisuals) {
    // The text is the one part not marked optional, and OnInitialize uses it without a check, so
    // it has to be set.
    FIELD(_infoText);
    FIELD(_iconLoader, OptionalReference());
    FIELD(_milestoneColorReceiver, OptionalReference());
}

void ChallengeDropdownVisuals::OnInitialize(const ChallengeDropdownData& data) {
    const std::string& key = data.DisplayData.DropdownTextKey;
    // The default challenge, or none at all, shows the translated text by itself. Otherwise the
    // text behind the key is a format string that receives the challenge's title.
    if (!data.Challenge || data.Challenge->Default) {
        _infoText->SetText(Translate(key));
    } else {
        _infoText->SetText(
            AppManagers::Localization().FormatString(key, ChallengeUIHelper::GetChallengeTitle(*data.Challenge)));
    }
    if (_iconLoader) _iconLoader->Request(data.DisplayData.ImageId);
    // An empty SchemaId is fine here: the receiver then paints its default colours.
    if (_milestoneColorReceiver) _milestoneColorReceiver->ApplyChallengeSchema(data.DisplayData.SchemaId);
}

namespace {

const DropdownSource kChallengeNotices("Challenges", 100, [](DropdownPanel& panel) {
    // The listener holds the panel by reference, so the panel must still exist whenever the event
    // fires.
    EventProvider::MilestoneCompleted.AddListener(&panel, [&panel](const Shared<Milestone>& milestone) {
        // A milestone without display data has nothing for the notice to show; the visuals would follow a null.
        if (!milestone || milestone->ChallengeID.empty() || !milestone->DisplayData) return;
        const Shared<ChallengeDataCollection>& challenges = GameDataManager::Instance().Challenges();
        // With no challenge collection, or an id it does not know, the milestone passes without a
        // notice.
        if (const Shared<ChallengeData> challenge =
                challenges ? challenges->GetById(milestone->ChallengeID) : nullptr) {
            // From takes the display data by value, so the queued notice has its own copy and does
            // not depend on the milestone afterwards.
            panel.QueueDropdown(ChallengeDropdownData::From(challenge, *milestone->DisplayData));
        }
    });
});

}  // namespace

}  // namespace Brantel::Vovezur
