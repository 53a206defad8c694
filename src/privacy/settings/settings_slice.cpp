/*
 * Fills the settings screen from the current profile's settings and carries each press or drag
 * back to them, to the audio mixer or to another view. OnPrepare draws the state and connects the
 * controls at each showing; PrepareHide disconnects them, Hide puts the world's resolution back,
 * and OnDestroyed reports settings that are still dirty and leaves the longer-lived events. Status
 * lines are set as functions rather than strings, so a later UpdateText shows the value of that
 * moment. Work that has to wait runs in a coroutine that a plain handler starts and does not
 * await.
 */
#include "privacy/settings/settings_slice.h"

#include "ads/utility/clipboard_extensions.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_life_cycle.h"
#include "app/services/app_native_store_manager.h"
#include "app/services/app_permissions.h"
#include "app/services/app_storage_space.h"
#include "backend/gamedata/general_data.h"
#include "core/audio/mixer_controller.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "identity/auth_manager.h"
#include "identity/social/auth_social_integration.h"
#include "identity/social/widgets/social_connection_widgets.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/shop/iap/restore_iap_purchases_flow.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/external_links.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene_object.h"
#include "presentation/audio/audio_manager.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/settings/settings_model.h"
#include "privacy/support/customer_support_manager.h"
#include "privacy/support/customer_support_user_info.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/simple_callback_state_info.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/widgets/buttons/brantel_button.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {
namespace {

/// Sliders run from 0 to this, volumes from 0 to 1.
constexpr float kSliderScale = 100;
// The limit is inclusive: a press of 2.9 seconds copies the simple info, one of exactly 3 seconds
// the full info.
constexpr float kFullInfoPressSeconds = 3;
/// Drawn at half size while the settings cover the world.
constexpr float kCoveredResolutionScale = 0.5f;

// Looks the settings up afresh on each call instead of keeping them, so a handler acts on the
// profile that is current when it runs. Null while there is no current profile, which callers have
// to test. The returned Shared keeps the model alive for as long as the caller holds it.
Shared<SettingsModel> Settings() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->Settings : nullptr;
}

// Asks for the permission on each call, since the player can change it outside the game while this
// screen stays open.
AppPermissionStatus PushPermission() {
    return AppCore::Instance().Permissions().GetPushNotificationsPermission();
}

std::string EnabledText(bool enabled) {
    return AppManagers::Localization().GetString(enabled ? SettingsSlice::EnabledKey : SettingsSlice::DisabledKey);
}

// The instance test comes first because CoreRunner() is reached through the managers; without them
// the answer is simply that no run is active.
bool IsInActiveRun() {
    return AppManagers::HasInstance() && AppManagers::CoreRunner().IsInActiveRun();
}

}  // namespace

// Nothing in this class assigns the widget refs, so a new widget needs its FIELD entry here as
// well as its member. The height used during a run is listed too, so it is described data and not
// a fixed constant. The METHOD entries are handlers that SubscribeButtons does not connect.
DESCRIBE(SettingsSlice) {
    FIELD(_selectedMusic);
    FIELD(_jukeboxButton);
    FIELD(_musicButton);
    FIELD(_soundEffectsButton);
    FIELD(_musicVolumeSlider);
    FIELD(_soundVolumeSlider);
    FIELD(_topRunFriendsButton);
    FIELD(_topRunFriendsStatusText);
    FIELD(_remindersToggle);
    FIELD(_remindersStatusText);
    FIELD(_remindersDivider);
    FIELD(_remindersScrollViewItem);
    FIELD(_currentLanguageText);
    FIELD(_changeLanguageButton);
    FIELD(_currentCountryText);
    FIELD(_topRunCountryButton);
    FIELD(_supportButton);
    FIELD(_myDataButton);
    FIELD(_withdrawConsentButton);
    FIELD(_improveAdExperienceButton);
    FIELD(_termOfUseButton);
    FIELD(_privacyPolicyButton);
    FIELD(_restoreIAPButton);
    FIELD(_restoreIAPPurchasesFlow);
    FIELD(_onlineSave);
    FIELD(_newDebugButton);
    FIELD(_scrollRect);
    FIELD(_settingsTransform);
    FIELD(_inRunHeight);
    FIELD(_spaceLabel);
    FIELD(_versionButton);
    METHOD(ToggleMusic);
    METHOD(ToggleSoundEffects);
    METHOD(ToggleTopRunFriends);
    METHOD(ToggleReminders);
    METHOD(CollectAndCopyUserData);
}

DESCRIBE(DisableSettingItemDuringRun) {}

// The test is made once, at creation. An object made outside a run is not hidden by this component
// if a run begins later.
void DisableSettingItemDuringRun::OnCreated() {
    if (IsInActiveRun()) GetObject().SetActive(false);
}

// Runs at each showing. The part up to the _isPrepared test redraws the state and may be repeated;
// the part after it must happen once for each screen object.
void SettingsSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    const Shared<SettingsModel> settings = Settings();
    // Without a profile nothing below happens: the resolution is untouched and _isPrepared stays
    // false, so a later showing with a profile still makes the lasting subscriptions.
    if (!settings) return;

    // Read before the next line overwrites it. In the other order the saved value would be the
    // halved scale, and Hide would restore that.
    _previousResolutionScale = Graphics::WorldResolutionScale();
    Graphics::SetWorldResolutionScale(kCoveredResolutionScale);
    if (IsInActiveRun()) {
        // Only the height is replaced; the width is read back and written unchanged.
        Vector2 size = _settingsTransform->SizeDelta();
        size.y = _inRunHeight;
        _settingsTransform->SetSizeDelta(size);
    }
    // SilentToggle puts the switches in place to match the model. The values are negated because
    // of the inverted switches: with SoundEnabled true the switch is set to false.
    _soundEffectsButton->SilentToggle(!settings->SoundEnabled);
    _musicButton->SilentToggle(!settings->MusicEnabled);
    _topRunFriendsButton->SilentToggle(!settings->TopRunFriendsVisible);
    // Reminders count as enabled only if the setting and the system permission agree. With
    // RemindersEnabled true but the permission Rejected, the switch is set to true, which reads as
    // off.
    _remindersToggle->SilentToggle(!settings->RemindersEnabled || PushPermission() != AppPermissionStatus::Granted);
    _newDebugButton->GetObject().SetActive(false);
    RefreshCloudSaveState();
    // Players who are not of safe age get no reminders row; its divider goes with it, so no stray
    // line is left in the list.
    if (!AppManagers::DataProtection().IsOfSafeAge()) {
        _remindersDivider->SetActive(false);
        _remindersScrollViewItem->SetActive(false);
    }
    _spaceLabel->SetText(AppCore::Instance().StorageSpace().GetFormattedAvailableSpace());
    // The culture is looked up inside the function and not captured, so evaluating the text again
    // gives the language in use by then.
    _currentLanguageText->SetText(
        [] { return LocalizationHelper::GetLanguage(AppManagers::Localization().CurrentCulture().Name()); });
    _currentCountryText->SetText(
        [] { return LocalizationHelper::GetCountryName(AppManagers::TopRun().CurrentCountry()); });

    // A stored volume of 0.35 becomes slider position 35. This is done before
    // SubscribeButtons(true): the slider handlers are not connected yet at a first showing and
    // were removed by the last PrepareHide, so placing the sliders does not mark the settings
    // dirty.
    _musicVolumeSlider->SetMaxMin(0, kSliderScale, settings->MusicVolume * kSliderScale);
    _soundVolumeSlider->SetMaxMin(0, kSliderScale, settings->SoundVolume * kSliderScale);
    SubscribeButtons(true);

    SetSelectedMusicText();
    _topRunFriendsStatusText->SetText([] {
        const Shared<SettingsModel> current = Settings();
        return EnabledText(current && current->TopRunFriendsVisible);
    });
    RefreshRemindersText();

    // The screen is prepared each time that it shows and destroyed once: subscribed again at each showing, every
    // handler below would run once more for each time that the settings had been opened.
    if (_isPrepared) return;
    // Set only once the settings are known to exist. The events below belong to objects that can
    // outlive this screen, so each subscription needs its counterpart in OnDestroyed.
    _isPrepared = true;
    settings->OnSelectedMusicChanged.Add(this, &SettingsSlice::SetSelectedMusicText);
    NavigationManager::Instance().OnNavigationDone.Add(this, &SettingsSlice::OnNavigationDone);
    AppCore::Instance().Permissions().OnPushNotificationsPermissionChanged.Add(
        this, &SettingsSlice::OnPushNotificationsPermissionChanged);
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle())
        lifeCycle->OnApplicationFocusEvent.Add(this, &SettingsSlice::OnFocusChanged);
}

// Safe to repeat in either direction: existing handlers of this screen are removed before any is
// added, so after three showings a press still runs its method once. Pass false to leave the
// controls without handlers.
void SettingsSlice::SubscribeButtons(bool subscribe) {
    // Removes first and adds only when subscribing, so the one list of buttons below serves both
    // connecting and disconnecting. A new SimpleButton needs a single bind line.
    const auto bind = [&](const Ref<SimpleButton>& button, void (SettingsSlice::*method)()) {
        button->OnClick.RemoveAll(this);
        if (subscribe) button->OnClick.Add(this, method);
    };
    _musicVolumeSlider->OnValueChanged.RemoveAll(this);
    _soundVolumeSlider->OnValueChanged.RemoveAll(this);
    if (subscribe) {
        _musicVolumeSlider->OnValueChanged.Add(this, &SettingsSlice::OnMusicVolumeChanged);
        _soundVolumeSlider->OnValueChanged.Add(this, &SettingsSlice::OnSoundVolumeChanged);
    }
    bind(_jukeboxButton, &SettingsSlice::OpenMusicPicker);
    bind(_changeLanguageButton, &SettingsSlice::OpenLanguagePicker);
    bind(_topRunCountryButton, &SettingsSlice::OpenTopRunCountryPicker);
    bind(_supportButton, &SettingsSlice::OpenSupport);
    bind(_myDataButton, &SettingsSlice::OpenMyData);
    bind(_withdrawConsentButton, &SettingsSlice::WithdrawConsent);
    bind(_improveAdExperienceButton, &SettingsSlice::OpenDataConsent);
    bind(_termOfUseButton, &SettingsSlice::OpenTermsOfUse);
    bind(_privacyPolicyButton, &SettingsSlice::OpenPrivacyPolicy);
    bind(_restoreIAPButton, &SettingsSlice::RestorePurchases);
}

// Disconnects the controls as hiding begins, so a press or drag during the hiding no longer
// reaches this screen. OnPrepare connects them again at the next showing.
void SettingsSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    SubscribeButtons(false);
}

void SettingsSlice::Hide() {
    ComposedPopupSlice::Hide();
    // Nothing else puts the world's resolution back once the settings are gone: left at half, the world behind the
    // menu and every later run would be drawn blurred until the game restarts.
    Graphics::SetWorldResolutionScale(_previousResolutionScale);
}

// Removes what OnPrepare added once. The managers are tested first because Settings() goes through
// them, and they may already be gone when the whole game shuts down.
void SettingsSlice::OnDestroyed() {
    if (!AppManagers::HasInstance()) return;
    if (const Shared<SettingsModel> settings = Settings()) {
        // The volume handlers only mark the settings dirty while a slider moves. This is where
        // those changes are announced, once for many slider steps.
        if (settings->Dirty()) settings->NotifyChanges();
        settings->OnSelectedMusicChanged.RemoveAll(this);
    }
    NavigationManager::Instance().OnNavigationDone.RemoveAll(this);
    AppCore::Instance().Permissions().OnPushNotificationsPermissionChanged.RemoveAll(this);
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle())
        lifeCycle->OnApplicationFocusEvent.RemoveAll(this);
}

// Cloud save is offered only if at least one sign-in provider is allowed; with an empty list the
// entry is hidden. Called at each showing and again after consent is withdrawn, so the entry
// follows the providers allowed at that time.
void SettingsSlice::RefreshCloudSaveState() {
    const bool online = !AppManagers::Auth().SocialIntegration().GetAllowedProviders().empty();
    _onlineSave->GetObject().SetActive(online);
    if (online) _onlineSave->ShowOnline();
}

// Uses the same two conditions as the switch in OnPrepare, so text and switch agree. The function
// captures nothing and fetches everything anew, which is why the toggles need only UpdateText.
void SettingsSlice::RefreshRemindersText() {
    _remindersStatusText->SetText([] {
        const Shared<SettingsModel> settings = Settings();
        return EnabledText(settings && settings->RemindersEnabled && PushPermission() == AppPermissionStatus::Granted);
    });
}

// Also the handler of OnSelectedMusicChanged, so a pick made in the music view shows here without
// reopening the settings.
void SettingsSlice::SetSelectedMusicText() {
    _selectedMusic->SetText([] {
        const Shared<SettingsModel> settings = Settings();
        // The default title remains if there is no profile, no selection, an empty selection, no
        // general data, or no name for the selected music. A name that is found is itself a text
        // key, translated below like the default one.
        std::string key = "ui.songTitles.default";
        if (settings && settings->SelectedMusic && !settings->SelectedMusic->empty()) {
            const Shared<GeneralData> general = GameDataManager::Instance().General();
            if (const auto name = general ? general->GetMusicName(*settings->SelectedMusic) : std::nullopt) key = *name;
        }
        return AppManagers::Localization().GetString(key);
    });
}

void SettingsSlice::ToggleMusic() {
    if (const Shared<SettingsModel> settings = Settings()) settings->SetMusicEnabled(!settings->MusicEnabled);
}

void SettingsSlice::ToggleSoundEffects() {
    if (const Shared<SettingsModel> settings = Settings()) settings->SetSoundEnabled(!settings->SoundEnabled);
}

// Unlike the sound and music toggles, this writes the field directly, so it has to announce the
// change itself. The text is updated last, because its function reads the value just written.
void SettingsSlice::ToggleTopRunFriends() {
    const Shared<SettingsModel> settings = Settings();
    if (!settings) return;
    settings->TopRunFriendsVisible = !settings->TopRunFriendsVisible;
    settings->NotifyChanges();
    _topRunFriendsStatusText->UpdateText();
}

// Turns the slider position back into a volume: 35 becomes 0.35. The mixer follows at once, so the
// player hears the change while dragging, while the settings are only marked dirty.
void SettingsSlice::OnMusicVolumeChanged(float value) {
    const Shared<SettingsModel> settings = Settings();
    if (!settings) return;
    settings->MusicVolume = value / kSliderScale;
    settings->MarkAsDirty();
    AudioManager::Instance()->MixerController().SetCustomVolume(VovezurMixerGroup::Music, settings->MusicVolume);
}

// One slider drives two mixer groups, Effects and UI. Both must get the same value, or interface
// sounds would stop following the slider.
void SettingsSlice::OnSoundVolumeChanged(float value) {
    const Shared<SettingsModel> settings = Settings();
    if (!settings) return;
    settings->SoundVolume = value / kSliderScale;
    settings->MarkAsDirty();
    MixerController& mixer = AudioManager::Instance()->MixerController();
    mixer.SetCustomVolume(VovezurMixerGroup::Effects, settings->SoundVolume);
    mixer.SetCustomVolume(VovezurMixerGroup::UI, settings->SoundVolume);
}

// Runs after each navigation, whichever view it led to. Scrolling and both sliders work only while
// this view is the one navigated to, so a drag in a view above does not move them. A missing
// context on either side counts as not on top.
void SettingsSlice::OnNavigationDone(Shared<NavigationContext> context) {
    const Shared<NavigationContext>& own = GetNavigationContext();
    const bool isOnTop = context && own && context->ViewConfigId() == own->ViewConfigId();
    _scrollRect->SetEnabled(isOnTop);
    _musicVolumeSlider->SetEnabled(isOnTop);
    _soundVolumeSlider->SetEnabled(isOnTop);
}

void SettingsSlice::ToggleReminders() {
    RunToggleReminders();
}

// Chooses by setting and permission together. Enabled and Granted turns reminders off; Rejected
// can only point the player to the system's settings; Granted but disabled turns them on; any
// other status asks for the permission. For example, RemindersEnabled true with Rejected takes the
// second branch, since the first needs both.
Task<> SettingsSlice::RunToggleReminders() {
    co_await Yield();
    // Fetched after the Yield, so a profile that went away in the meantime is noticed here.
    const Shared<SettingsModel> settings = Settings();
    if (!settings) co_return;
    AppPermissions& permissions = AppCore::Instance().Permissions();
    const AppPermissionStatus permission = permissions.GetPushNotificationsPermission();
    if (settings->RemindersEnabled && permission == AppPermissionStatus::Granted) {
        settings->SetRemindersEnabled(false);
    } else if (permission == AppPermissionStatus::Rejected) {
        permissions.SuggestUserOfNotificationsSettingsChange(
            "ui.pushnotifications.push_notifications_explanation_title01",
            "ui.pushnotifications.push_notifications_explanation_body01", "ui.common.continue");
        // The permission is still rejected at this point, so the switch goes back to the position
        // that reads as off, whatever the press did to it.
        _remindersToggle->SilentToggle(true);
    } else if (permission == AppPermissionStatus::Granted) {
        settings->SetRemindersEnabled(true);
        _remindersToggle->SilentToggle(false);
    } else {
        // This branch does not write the setting. A changed permission arrives through
        // OnPushNotificationsPermissionChanged, which stores it and moves the switch.
        co_await permissions.RequestPushNotificationsWithExplanationUI();
    }
    _remindersStatusText->UpdateText();
}

// The answer to the permission overrides the stored wish in both directions: granting turns
// reminders on, refusing turns them off. The field is written directly, so NotifyChanges has to
// follow.
void SettingsSlice::OnPushNotificationsPermissionChanged(bool granted) {
    const Shared<SettingsModel> settings = Settings();
    if (!settings) return;
    settings->RemindersEnabled = granted;
    settings->NotifyChanges();
    _remindersToggle->SilentToggle(!granted);
    _remindersStatusText->UpdateText();
}

// Catches a permission changed in the system's settings while the game was in the background. Only
// the display is refreshed; RemindersEnabled keeps its value. Losing focus, or a permission not
// yet decided, changes nothing.
void SettingsSlice::OnFocusChanged(bool focused) {
    const Shared<SettingsModel> settings = Settings();
    if (!focused || !settings || PushPermission() == AppPermissionStatus::NotDetermined) return;
    _remindersToggle->SilentToggle(PushPermission() != AppPermissionStatus::Granted || !settings->RemindersEnabled);
    _remindersStatusText->UpdateText();
}

void SettingsSlice::OpenMusicPicker() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiChangeMusicView);
}

void SettingsSlice::OpenLanguagePicker() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiChangeLanguageView);
}

void SettingsSlice::OpenTopRunCountryPicker() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiChangeTopRunCountryView);
}

void SettingsSlice::OpenSupport() {
    AppManagers::CustomerSupport().OpenForUser();
}

void SettingsSlice::RestorePurchases() {
    _restoreIAPPurchasesFlow->RestorePurchases();
}

void SettingsSlice::OpenMyData() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDataProtectionPopupView);
}

void SettingsSlice::OpenDataConsent() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDataConsentView,
                                                  MakeShared<SimpleCallbackStateInfo>());
}

void SettingsSlice::OpenTermsOfUse() {
    ShowLeaveAppDialog(LocalizationHelper::GetShortText("leaveAppTermsOfService"),
                       AppCore::Instance().NativeStoreManager().GetTermsAndConditionsUrl());
}

void SettingsSlice::OpenPrivacyPolicy() {
    ShowLeaveAppDialog(LocalizationHelper::GetShortText("leaveAppPrivacy"),
                       AppCore::Instance().NativeStoreManager().GetPrivacyPolicyUrl());
}

// Static, and the answer handler holds its own copy of the address, so the answer can arrive after
// the settings screen is gone.
void SettingsSlice::ShowLeaveAppDialog(std::string content, std::string url) {
    const LocalizationManager& texts = AppManagers::Localization();
    // Stay is the first choice and reports Positive, Leave the second and reports Negative. The
    // link therefore opens on Negative, the reverse of the consent question, where Positive
    // carries out the action.
    const Shared<UIDialogWindowStateInfo> question = UIDialogWindowStateInfo::AsChoice(
        LocalizationHelper::GetUILeavingTitle(), std::move(content), texts.GetString(UIDialogWindowHelper::StayKey),
        texts.GetString(UIDialogWindowHelper::LeaveKey), false, UIDialogWindowResult::Positive,
        [url = std::move(url)](UIDialogWindowResult result) {
            // The opener takes web addresses only, as one argument.
            if (result == UIDialogWindowResult::Negative) ExternalLinks::Open(url);
        });
    // Reading the policy is no mistake to warn of, unlike quitting a run.
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDialogWindowPopupView, question);
}

// The stopwatch starts when the question is queued, so that the time the player took to answer can
// be reported with the withdrawal.
void SettingsSlice::WithdrawConsent() {
    _withdrawTimer.Restart();
    const LocalizationManager& texts = AppManagers::Localization();
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsChoice(
            texts.GetString(WithdrawConsentTitleKey), texts.GetString(WithdrawConsentTextKey),
            texts.GetString(UIDialogWindowHelper::YesKey), texts.GetString(UIDialogWindowHelper::NoKey), true,
            UIDialogWindowResult::Negative, {this, &SettingsSlice::OnWithdrawConsentAnswer}));
}

// A Positive answer leaves the stopwatch running, because RunWithdrawal still has to read it.
// Every other result ends the measurement without touching the consent.
void SettingsSlice::OnWithdrawConsentAnswer(UIDialogWindowResult result) {
    if (result == UIDialogWindowResult::Positive) {
        RunWithdrawal();
    } else {
        _withdrawTimer.Stop();
    }
}

Task<> SettingsSlice::RunWithdrawal() {
    co_await Yield();
    // Read before consent is sent, so the reported time does not include the wait for SetConsent.
    const int64_t milliseconds = _withdrawTimer.ElapsedMilliseconds();
    _withdrawTimer.Stop();
    // Awaited before the steps below, so the profile flag, the event and the cloud save entry
    // follow only after SetConsent has finished.
    co_await AppManagers::DataProtection().SetConsent(false);
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current(); profile && profile->DataConsent)
        profile->DataConsent->SetHasSeenCustomARConsent(false);
    Consent::ConsentManager::PostConsentRespEvent(false, milliseconds);
    // Done last, so the list of allowed providers is read after the consent has changed.
    RefreshCloudSaveState();
}

void SettingsSlice::CollectAndCopyUserData() {
    RunCollectAndCopyUserData();
}

Task<> SettingsSlice::RunCollectAndCopyUserData() {
    const Hold busy = ThinkingOverlay::ShowWhileHeld();  // Released on every exit, so a failure cannot lock the screen.
    std::string text;
    // The press length is read before the first wait, so it belongs to the press that started this
    // copy.
    if (_versionButton->PressDuration() >= kFullInfoPressSeconds) {
        text = co_await CustomerSupportUserInfo::BuildFull();
        EventProvider::Ui_DropdownShown.DispatchEvent(std::string("Full Game Info Copied To Clipboard"));
    } else {
        text = co_await CustomerSupportUserInfo::BuildSimple();
        EventProvider::Ui_DropdownShown.DispatchEvent(std::string("Game Info Copied To Clipboard"));
    }
    Ads::ClipboardExtensions::CopyToClipboard(text);
}

// Queues a message with a single OK button and no answer handler; nothing in this class depends on
// how it is closed.
void SettingsSlice::ShowErrorDialog(const std::string& header, const std::string& content) {
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(header, content,
                                           AppManagers::Localization().GetString(UIDialogWindowHelper::OkKey), true,
                                           UIDialogWindowResult::Negative));
}

}  // namespace Brantel::Vovezur
