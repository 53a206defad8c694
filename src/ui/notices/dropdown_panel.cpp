#include "ui/notices/dropdown_panel.h"

#include <optional>

#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ad_meter_dropdown.h"
#include "app/app_managers.h"
#include "backend/gamedata/game_data_manager.h"
#include "core/events/event_provider.h"
#include "identity/auth_manager.h"
#include "identity/social/auth_social_integration.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/screens/schemas/challenge_dropdown.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/events/hunts/screens/word_progress_dropdown_visuals.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/events/season_hunt/screens/season_hunt_dropdown_visuals.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/achievements/screens/achievement_screens.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/missions/screens/mission_dropdowns.h"
#include "meta/progress/quests/quest_manager.h"
#include "meta/progress/quests/screens/quest_dropdown_visuals.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/widgets/reward_text_widgets.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/scene/component.h"
#include "platform/sdk/local_notification_service.h"
#include "privacy/localization/localization_failed_dropdown.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/milestones/milestone.h"
#include "ui/notices/text_dropdowns.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {
namespace {

/// None for a provider that the social integration does not know.
std::optional<std::string> ProviderNotice(std::string_view key, const AuthProvider& provider) {
    const SocialProvider* social = AppManagers::Auth().SocialIntegration().GetSocialProvider(provider);
    if (social == nullptr) return std::nullopt;
    return Translate(key) + "\n" + social->PrettySocialProviderID();
}

}  // namespace

DESCRIBE(DropdownPanel) {
    FIELD(_dropdownRoot);
}

void DropdownPanel::InitializeWidgets(std::span<const Ref<BaseDropdown>> widgetTemplates) {
    for (const Ref<BaseDropdown>& widgetTemplate : widgetTemplates) {
        if (_dropdownInstances.contains(widgetTemplate->DropDownType())) {
            throw ArgumentException("A second widget for one kind of notice: " + widgetTemplate->ObjectName());
        }
        const Ref<BaseDropdown> widget = Instantiate(widgetTemplate, _dropdownRoot);
        widget->Configure({this, &DropdownPanel::HandleDropdownHidden});
        _dropdownInstances.emplace(widget->DropDownType(), widget);
    }
}

void DropdownPanel::QueueDropdown(Shared<DropdownData> data) {
    if (_areDropdownsAllowed && FindShowableWidget(*data)) _dropdownQueue.push_back(std::move(data));
}

void DropdownPanel::Show(const DropdownData& data) {
    const Ref<BaseDropdown> widget = FindShowableWidget(data);
    if (!widget) return;
    widget->InitializeWith(data);
    (widget->UsesSpecialSound() ? EventProvider::Audio_SpecialDropdown : EventProvider::Audio_NormalDropdown)
        .DispatchEvent();
    _activeDropdown = widget;
    widget->Show();
}

void DropdownPanel::HandleUserWarning(const UserWarning& warning) {
    const auto shown = _activeDropdown ? _activeDropdown->TryGetVisuals<UserWarningDropdownVisuals>() : nullptr;
    if (!shown || !shown->Equals(warning)) QueueDropdown(UserWarningDropdownData::From(warning));
}

void DropdownPanel::OnEnabled() {
    EventProvider::Ui_DropdownAllowed.AddListener(this, &DropdownPanel::OnDropdownAllowed);
}

void DropdownPanel::OnDisabled() {
    EventProvider::Ui_DropdownAllowed.RemoveListeners(this);
}

void DropdownPanel::OnUpdate() {
    if (_activeDropdown) _activeDropdown->FollowView();
    if (_dropdownQueue.empty() || _activeDropdown) return;
    if (const auto rewards = GetSystem<RewardViewSystem>(); rewards && rewards->IsDisplaying()) return;
    const Shared<DropdownData> data = _dropdownQueue.front();
    _dropdownQueue.pop_front();
    Show(*data);
}

void DropdownPanel::OnDropdownAllowed(bool allowed) {
    if (!std::exchange(_isInitialized, true)) SubscribeToSources();
    _areDropdownsAllowed = allowed;
}

void DropdownPanel::SubscribeToSources() {
    EventProvider::Ui_UserWarning.AddListener(this, &DropdownPanel::HandleUserWarning);
    // This machine has no tray of its own: a device notification that comes due while the game runs shows here.
    LocalNotificationService::OnNotificationReceived.Add(
        this, [this](const LocalNotificationRecord& record) { QueueText(record.Text); });
    EventProvider::Ui_AchievementComplete.AddListener(this, [this](const Shared<Achievement>& achievement) {
        QueueDropdown(AchievementDropdownData::From(achievement));
    });
    AppManagers::Missions().OnMissionCompleted.Add(
        this, [this](const MissionEntry& entry) { QueueDropdown(MissionDropdownData::From(entry)); });
    AppManagers::Missions().OnMissionSetCompleted.Add(
        this, [this](const MissionSetData& set) { QueueDropdown(MissionSetDropdownData::From(set)); });
    WordHuntManager& words = AppManagers::WordHunt();
    words.OnWordHuntProgress.Add(this, [this, &words] {
        QueueDropdown(WordHuntDropdownData::From(AppManagers::Profiles().Current()->WordHunt, &words.WordHuntInstance));
    });
    words.OnWordHuntCompleted.Add(this, [this, &words] {
        QueueDropdown(
            RewardDropdownData::From(words.WordHuntInstance.CurrentReward, Translate("ui.run.wordHuntCompleted")));
    });
    CharacterHuntManager& characters = AppManagers::CharacterHunt();
    characters.OnCharacterHuntProgress.Add(this, [this, &characters] {
        QueueDropdown(
            CharacterHuntDropdownData::From(characters.CharacterHuntInstance.CurrentWord,
                                            AppManagers::Profiles().Current()->CharacterHunt->CurrentLetterIndex));
    });
    characters.OnCharacterHuntCompleted.Add(this, [this, &characters] {
        const std::string name =
            Strings::ToUpper(LocalizationHelper::GetCharacterName(characters.LastCharacterCompleted));
        QueueDropdown(RewardDropdownData::From(characters.CharacterHuntInstance.CurrentReward,
                                               Strings::Replace(Translate("ui.run.charHuntCompleted"), "{0}", name)));
    });
    AppManagers::SeasonHunt().OnSeasonHuntRewardUnlocked.Add(
        this, [this](const Shared<SeasonHuntTier>& tier) { QueueDropdown(SeasonHuntDropdownData::From(tier)); });
    EventProvider::MilestoneCompleted.AddListener(this, [this](const Shared<Milestone>& milestone) {
        if (!milestone || milestone->ChallengeID.empty() || !milestone->DisplayData) return;
        const Shared<ChallengeDataCollection>& challenges = GameDataManager::Instance().Challenges();
        if (const Shared<ChallengeData> challenge =
                challenges ? challenges->GetById(milestone->ChallengeID) : nullptr) {
            QueueDropdown(ChallengeDropdownData::From(challenge, *milestone->DisplayData));
        }
    });
    AppManagers::Characters().OnCharacterAdded.Add(this, [this](const CharacterOutfitIdentifier& added, RewardOrigin) {
        if (!AppManagers::Characters().HasSource(added, ItemSource::FirstIAP)) return;
        QueueText(Translate("ui.boards.youUnlocked") + " " + LocalizationHelper::GetCharacterName(added.Character));
    });
    EventProvider::Ui_DropdownShown.AddListener(this, &DropdownPanel::QueueText);
    AppManagers::Localization().OnLocalizationFailed.Add(
        this, [this](const Culture& culture) { QueueDropdown(MakeShared<LocalizationFailedDropdownData>(culture)); });
    AppManagers::IAP().OnDeferredPurchaseArrived.Add(this,
                                                     [this] { QueueText(Translate("ui.deferrediap.claim_body")); });
    AppManagers::Auth().OnProviderConnected.Add(this, [this](const AuthProvider& provider) {
        if (const auto text = ProviderNotice(ConnectedToKey, provider)) QueueText(*text);
    });
    AppManagers::Auth().OnProviderDisconnected.Add(this, [this](const AuthProvider& provider) {
        if (const auto text = ProviderNotice(DisconnectedFromKey, provider)) QueueText(*text);
    });
    AppManagers::AdPlacements().OnAdMeterProgressUpdated.Add(this, [this](const std::string& meterId) {
        if (AppManagers::AdPlacements().GetCurrentMeterById(meterId) > 0 &&
            !ContainesQueuedData<AdMeterDropdownData>()) {
            QueueDropdown(AdMeterDropdownData::From(meterId));
        }
    });
    AppManagers::Quests().OnQuestCompleted.Add(
        this, [this](const Shared<QuestObjectiveEntry>& entry) { QueueDropdown(QuestDropdownData::From(entry)); });
}

void DropdownPanel::QueueText(std::string text) {
    QueueDropdown(GenericDropdownData::From(std::move(text)));
}

Ref<BaseDropdown> DropdownPanel::FindShowableWidget(const DropdownData& data) const {
    const auto found = _dropdownInstances.find(data.DropdownType());
    return found != _dropdownInstances.end() && found->second->ShouldShow() ? found->second : nullptr;
}

}  // namespace Brantel::Vovezur
