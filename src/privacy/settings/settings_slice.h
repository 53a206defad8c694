/*
 * Declares the settings screen and a small component that takes single entries out of it during a
 * run. The screen's widgets come in through its description, and its handlers are either bound by
 * content or connected in SubscribeButtons. Public handlers stay plain void methods; where one has
 * to wait, it starts a private Task method of the same name with Run in front.
 */
#pragma once

#include "platform/base/clock.h"
#include "platform/base/task.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class RectTransform;
class ScrollView;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BrantelButton;
class BrantelSlider;
class CloudSaveFlow;
class NavigationContext;
class RestoreIAPPurchasesFlow;
class RichTextLocalized;
class SimpleButton;
class ToggleButton;
// Declared without its values, which is enough to pass it by value: a scoped enum has int as its
// underlying type unless told otherwise.
enum class UIDialogWindowResult;

/// The settings screen, "ui_settings_view". Its switches are inverted: a switch that is on shows its setting as off.
class SettingsSlice : public ComposedPopupSlice {
public:
    static constexpr auto EnabledKey = "ui.common.enabled";
    static constexpr auto DisabledKey = "ui.common.disabled";
    static constexpr auto WithdrawConsentTitleKey = "ui.myData.withdrawConsentTitle";
    static constexpr auto WithdrawConsentTextKey = "ui.myData.withdrawConsentText";

    /// Content binds these.
    void ToggleMusic();
    void ToggleSoundEffects();
    void ToggleTopRunFriends();
    void ToggleReminders();
    void CollectAndCopyUserData();
    void ShowErrorDialog(const std::string& header, const std::string& content);

    // Disconnects the buttons and sliders; the base class's part runs first.
    void PrepareHide() override;

private:
    DESCRIBED(SettingsSlice);

    void OnPrepare() override;
    void Hide() override;
    void OnDestroyed() override;

    // True connects, false disconnects. Repeating a call does not double a handler.
    void SubscribeButtons(bool subscribe);
    void RefreshCloudSaveState();
    void RefreshRemindersText();
    void SetSelectedMusicText();
    void OnMusicVolumeChanged(float value);
    void OnSoundVolumeChanged(float value);
    void OnNavigationDone(Shared<NavigationContext> context);
    void OnPushNotificationsPermissionChanged(bool granted);
    void OnFocusChanged(bool focused);

    void OpenMusicPicker();
    void OpenLanguagePicker();
    void OpenTopRunCountryPicker();
    void OpenSupport();
    void OpenMyData();
    void OpenDataConsent();
    void OpenTermsOfUse();
    void OpenPrivacyPolicy();
    void RestorePurchases();
    void WithdrawConsent();
    // Decides whether RunWithdrawal starts, and stops the stopwatch if it does not.
    void OnWithdrawConsentAnswer(UIDialogWindowResult result);
    Task<> RunWithdrawal();
    Task<> RunToggleReminders();
    Task<> RunCollectAndCopyUserData();
    // Opens the link only if the player chooses to leave the game.
    static void ShowLeaveAppDialog(std::string content, std::string url);

    Ref<RichTextLocalized> _selectedMusic;
    Ref<SimpleButton> _jukeboxButton;
    Ref<ToggleButton> _musicButton;
    Ref<ToggleButton> _soundEffectsButton;
    Ref<BrantelSlider> _musicVolumeSlider;
    Ref<BrantelSlider> _soundVolumeSlider;
    Ref<ToggleButton> _topRunFriendsButton;
    Ref<RichTextLocalized> _topRunFriendsStatusText;
    Ref<ToggleButton> _remindersToggle;
    Ref<RichTextLocalized> _remindersStatusText;
    Ref<SceneObject> _remindersDivider;
    Ref<SceneObject> _remindersScrollViewItem;
    Ref<RichTextLocalized> _currentLanguageText;
    Ref<SimpleButton> _changeLanguageButton;
    Ref<RichTextLocalized> _currentCountryText;
    Ref<SimpleButton> _topRunCountryButton;
    Ref<SimpleButton> _supportButton;
    Ref<SimpleButton> _myDataButton;
    Ref<SimpleButton> _withdrawConsentButton;
    Ref<SimpleButton> _improveAdExperienceButton;
    Ref<SimpleButton> _termOfUseButton;
    Ref<SimpleButton> _privacyPolicyButton;
    Ref<SimpleButton> _restoreIAPButton;
    Ref<RestoreIAPPurchasesFlow> _restoreIAPPurchasesFlow;
    Ref<CloudSaveFlow> _onlineSave;
    Ref<BrantelButton> _newDebugButton;  ///< A developer's entry, kept hidden in every build.
    Ref<ScrollView> _scrollRect;
    Ref<RectTransform> _settingsTransform;
    // Height of the settings panel during a run, in the units of its SizeDelta; the width is not
    // affected.
    float _inRunHeight = 1400;
    Ref<TextLabel> _spaceLabel;
    Ref<BrantelButton> _versionButton;

    // Runs from the opening of the consent question until its answer is handled.
    Stopwatch _withdrawTimer;
    // World scale found at the latest showing, and written back by Hide. The 1 holds until a
    // showing has stored a value.
    float _previousResolutionScale = 1;
    // Guards the subscriptions to events outside this screen. It is never reset, as they last
    // until OnDestroyed.
    bool _isPrepared = false;
};

/// Hides its object when the settings open during a run.
class DisableSettingItemDuringRun : public Component {
private:
    DESCRIBED(DisableSettingItemDuringRun);

    // Tests for a run once and deactivates the object; it never activates it.
    void OnCreated() override;
};

}  // namespace Brantel::Vovezur
