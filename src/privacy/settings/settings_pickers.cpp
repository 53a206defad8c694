/*
 * Lets the player choose a language or a piece of music from buttons copied from a hidden
 * template. Each slice keeps the buttons it has made and at later showings only moves the check
 * mark. A language is confirmed in a popup, stored and then loaded; a piece of music is loaded
 * first and stored only once that has succeeded. Both show the thinking overlay while they load.
 */
#include "privacy/settings/settings_pickers.h"

#include "app/app_managers.h"
#include "backend/gamedata/general_data.h"
#include "core/assets/image_loaders.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "platform/assets/content_attributes.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/culture.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/app_language.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localization_settings.h"
#include "privacy/settings/settings_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/notices/user_warning.h"

namespace Brantel::Vovezur {
namespace {

// Null while no profile is current, so callers test the result before use.
Shared<SettingsModel> Settings() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->Settings : nullptr;
}

template <class Widget>
Ref<Widget> MakeEntry(const Ref<Widget>& prototype, const Ref<SceneObject>& root) {
    const Ref<Widget> entry = Instantiate(prototype, root);
    // The template is switched off before it is copied, so the copy is switched on here.
    entry->GetObject().SetActive(true);
    return entry;
}

}  // namespace

DESCRIBE(SettingsButtonWidget) {
    FIELD(_buttonText);
    FIELD(_checkBox);
    METHOD(HandleOnClicked);
}

DESCRIBE(LanguageSettingsButtonWidget) {
    FIELD(_languageImageLoader);
    FIELD(_languageLabel);
}

DESCRIBE(ChangeLanguageSlice) {
    FIELD(_currentLanguageLabel);
    FIELD(_buttonTemplate);
    FIELD(_settingsButtonRoot);
}

DESCRIBE(ChangeLanguagePopupSlice) {
    FIELD(_languageImageLoader);
}

DESCRIBE(ChangeMusicSlice) {
    FIELD(_buttonTemplate);
    FIELD(_settingsButtonRoot);
}

void SettingsButtonWidget::InitializeButton(const std::string& buttonText, std::string buttonData) {
    _buttonText->SetText(buttonText);
    Data = std::move(buttonData);
}

void SettingsButtonWidget::SetSelected(bool selected) {
    _checkBox->GetObject().SetActive(selected);
}

void LanguageSettingsButtonWidget::InitializeButton(const Culture& culture) {
    // Set first, because both the image name and the label are made from it. With "pt-BR" the
    // image asked for is "lang_pt-br_lc".
    Data = culture.Name();
    _languageImageLoader->Request(fmt::format("lang_{0}_lc", Strings::ToLower(Data)));
    // The function holds its own copy of the name, so it depends neither on the button nor on a
    // later change of its Data.
    _languageLabel->SetText([data = Data] { return LocalizationHelper::GetLanguage(data); });
}

void ChangeLanguageSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _currentLanguage = LocalizationPrefs::Language().Name();
    _currentLanguageLabel->SetText(LocalizationHelper::GetLanguage(_currentLanguage));
    _buttonTemplate->GetObject().SetActive(false);
    // The view is prepared at each showing and keeps its entries: made again, the list would hold every language once
    // more for each time that it had been opened.
    if (!_buttons.empty()) return RefreshEntries();
    for (const std::string_view name : AppLanguage::AvailableLanguages) {
        const std::optional<Culture> culture = AppLanguage::GetCultureInfo(name);
        // A listed name without a culture gets no button.
        if (!culture) continue;
        const Ref<LanguageSettingsButtonWidget> entry = MakeEntry(_buttonTemplate, _settingsButtonRoot);
        entry->GetObject().SetName(fmt::format("language_{0}", name));
        entry->InitializeButton(*culture);
        entry->OnClicked.Add(this, &ChangeLanguageSlice::OnLanguagePicked);
        // Only the current language is put in lower case, so the names in AvailableLanguages must
        // already be in lower case to match.
        entry->SetSelected(Strings::ToLower(_currentLanguage) == name);
        _buttons.push_back(entry);
    }
}

bool ChangeLanguageSlice::TryCustomBackButtonHandling() {
    // Back does nothing while the overlay is up or the confirmation is awaited, yet the result is
    // true all the same.
    if (!ThinkingOverlay::IsShowing() && !_waitingForConfirmation) NavigationManager::Instance().GoBack();
    return true;
}

void ChangeLanguageSlice::OnLanguagePicked(std::string language) {
    if (language == _currentLanguage) return;
    // Kept in a member because the confirmation comes later and brings only a result, not the
    // language.
    _wantedLanguage = std::move(language);
    _waitingForConfirmation = true;
    const LocalizationManager& texts = AppManagers::Localization();
    auto info = MakeShared<ChangeLanguagePopupStateInfo>();
    info->DialogWindowType = UIDialogWindowType::Choice;
    info->ShowCornerCloseButton = true;
    // Closing by the corner counts as cancelling, which leaves the language as it was.
    info->CornerCloseButtonResult = UIDialogWindowResult::Negative;
    info->HeaderText = texts.GetString(ChangeHeaderKey);
    info->ContentText = texts.GetString(ChangeContentKey);
    info->PositiveButtonText = texts.GetString(UIDialogWindowHelper::OkKey);
    info->NegativeButtonText = texts.GetString(UIDialogWindowHelper::CancelKey);
    info->OnResultCallback = {this, &ChangeLanguageSlice::OnConfirmation};
    info->language = _wantedLanguage;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiChangeLanguagePopupView, info);
}

void ChangeLanguageSlice::OnConfirmation(UIDialogWindowResult result) {
    _waitingForConfirmation = false;
    // Only Negative cancels; every other result starts the change. The task is not awaited, so
    // this handler returns while the language is still loading.
    if (result != UIDialogWindowResult::Negative) ChangeLanguage();
}

Task<> ChangeLanguageSlice::ChangeLanguage() {
    const Culture wanted = Culture::Get(_wantedLanguage);
    // Load does not store the choice, so it is stored here. It is kept even if English is
    // installed in its place, and the next start tries the wanted language again.
    LocalizationPrefs::SetLanguage(wanted);
    {
        // The braces bound the hold: it lasts across the wait and ends before the labels are
        // updated.
        const Hold busy = ThinkingOverlay::ShowWhileHeld();
        co_await AppManagers::Localization().Load(wanted);
    }
    // Read back instead of taking the wanted name, since Load may have ended with English: if "fr"
    // cannot be loaded, the mark goes to "en".
    _currentLanguage = AppManagers::Localization().CurrentCulture().Name();
    _currentLanguageLabel->SetText(LocalizationHelper::GetLanguage(_currentLanguage));
    RefreshEntries();
}

void ChangeLanguageSlice::RefreshEntries() {
    for (const Ref<LanguageSettingsButtonWidget>& entry : _buttons) {
        entry->SetSelected(Strings::EqualsIgnoreCase(entry->Data, _currentLanguage));
    }
}

void ChangeLanguagePopupSlice::OnPrepare() {
    // Without the state info no image is requested, but the dialog is still prepared below.
    if (const Shared<ChangeLanguagePopupStateInfo> info = FindStateInfo<ChangeLanguagePopupStateInfo>()) {
        _languageImageLoader->Request(fmt::format("lang_{0}_cm", info->language));
    }
    UIDialogWindow::OnPrepare();
}

void ChangeMusicSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    const Shared<SettingsModel> settings = Settings();
    // A missing profile and an absent choice both read as the empty key, which stands for the
    // default music.
    _currentMusic = settings ? settings->SelectedMusic.value_or("") : "";
    _buttonTemplate->GetObject().SetActive(false);
    // Kept from one showing to the next, as the languages are: made again, every track would be listed once more.
    if (_buttons.empty()) {
        const Shared<GeneralData> general = GameDataManager::Instance().General();
        // Without game data the loop runs over an empty list. No buttons are made then, so the
        // next showing tries again.
        for (const MusicEntry& music : general ? general->AvailableMusic : std::vector<MusicEntry>{}) {
            if (!music.Active) continue;
            const Ref<SettingsButtonWidget> entry = MakeEntry(_buttonTemplate, _settingsButtonRoot);
            // The default music has an empty key, so its object needs a name of its own.
            entry->GetObject().SetName(music.Key.empty() ? "music_default" : music.Key);
            entry->InitializeButton(AppManagers::Localization().GetString(music.Name), music.Key);
            entry->OnClicked.Add(this, &ChangeMusicSlice::OnMusicPicked);
            _buttons.push_back(entry);
        }
    }
    RefreshMarks();
}

bool ChangeMusicSlice::TryCustomBackButtonHandling() {
    if (!ThinkingOverlay::IsShowing()) NavigationManager::Instance().GoBack();
    return true;
}

void ChangeMusicSlice::OnMusicPicked(std::string music) {
    // `_currentMusic` already holds a pick that is still loading, so clicking that track again
    // does not restart it.
    if (music == _currentMusic) return;
    _currentMusic = std::move(music);
    // One hold for every pick: the overlay counts its showings, and a second one while the first track loads would be
    // matched by one hiding only, which would leave the overlay up over the screen for good.
    if (!_busy) _busy = ThinkingOverlay::ShowWhileHeld();
    // The loader and its handlers are set up once, at the first pick: added at each pick, the
    // handlers would run several times for one result.
    if (!_musicLoader) {
        _musicLoader.emplace(this);
        _musicLoader->OnRequestSuccess.Add(this, [this](const Shared<AudioClip>&) { OnMusicLoaded(); });
        _musicLoader->OnRequestError.Add(this, &ChangeMusicSlice::OnMusicFailed);
    }
    // OnMusicLoaded is not told which track has loaded and stores whatever `_currentMusic` holds,
    // so the earlier request has to go before the next one starts.
    _musicLoader->ClearRequest();
    if (_currentMusic.empty()) {
        // The default music has no clip to request, so its success is reported from here, at the
        // end of the frame.
        ReportDefaultLoaded();
    } else {
        _musicLoader->Request(_currentMusic);
    }
}

Task<> ChangeMusicSlice::ReportDefaultLoaded() {
    co_await EndOfFrame();
    // A track picked within the frame has replaced the default: taking this report for it would select a track whose
    // music has not loaded.
    if (_currentMusic.empty()) OnMusicLoaded();
}

void ChangeMusicSlice::OnMusicLoaded() {
    _busy = {};
    // This is the only place where a pick reaches the settings. The default is stored as an empty
    // key, which counts the same as an absent one.
    if (const Shared<SettingsModel> settings = Settings()) settings->SetSelectedMusic(_currentMusic);
    RefreshMarks();
}

void ChangeMusicSlice::OnMusicFailed() {
    _busy = {};
    const Shared<SettingsModel> settings = Settings();
    // Goes back to the stored choice. Otherwise the failed track would count as current, and
    // OnMusicPicked would ignore a second try. The marks need no refresh, as they move only after
    // a success.
    _currentMusic = settings ? settings->SelectedMusic.value_or("") : "";
    const LocalizationManager& texts = AppManagers::Localization();
    EventProvider::Ui_UserWarning.DispatchEvent(
        UserWarning{texts.GetString("ui.dropdown.connectionError"), texts.GetString("ui.dropdown.checkSettings")});
}

void ChangeMusicSlice::RefreshMarks() {
    for (const Ref<SettingsButtonWidget>& entry : _buttons)
        entry->SetSelected(entry->Data == _currentMusic);
}

// Destroyed during a load, the slice drops its request and gives up its hold on the overlay. The
// loader exists only after a first pick, hence the test.
void ChangeMusicSlice::OnDestroyed() {
    if (_musicLoader) _musicLoader->ClearRequest();
    _busy = {};
}

}  // namespace Brantel::Vovezur
