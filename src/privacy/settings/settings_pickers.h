#pragma once

#include <vector>

#include "core/assets/asset_loaders.h"
#include "ui/dialogs/ui_dialog_window.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class AudioClip;
class Culture;
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;
class RichTextLocalized;

/// One entry of a picker: a label, a check mark, and the value that a press reports.
class SettingsButtonWidget : public UIRecycleScrollingElement {
public:
    void InitializeButton(const std::string& buttonText, std::string buttonData);
    void SetSelected(bool selected);
    /// Content binds it to the entry's button.
    void HandleOnClicked() { OnClicked(Data); }

    Event<std::string> OnClicked;
    std::string Data;

protected:
    Ref<TextLabel> _buttonText;
    Ref<Image> _checkBox;

private:
    DESCRIBED(SettingsButtonWidget);
};

/// The entry of one language: its badge, and its name in the current language.
class LanguageSettingsButtonWidget : public SettingsButtonWidget {
public:
    virtual void InitializeButton(const Culture& culture);

private:
    DESCRIBED(LanguageSettingsButtonWidget);

    Ref<ImageLoader> _languageImageLoader;
    Ref<RichTextLocalized> _languageLabel;
};

/// "ui_change_language_view": the offered languages; a pick is confirmed before the game changes language.
class ChangeLanguageSlice : public ComposedPopupSlice {
public:
    static constexpr auto ChangeHeaderKey = "ui.settings.change";
    static constexpr auto ChangeContentKey = "ui.shortTexts.confirmLanguage";

    bool TryCustomBackButtonHandling() override;

private:
    DESCRIBED(ChangeLanguageSlice);

    void OnPrepare() override;
    void OnLanguagePicked(std::string language);
    void OnConfirmation(UIDialogWindowResult result);
    Task<> ChangeLanguage();
    void RefreshEntries();

    Ref<TextLabel> _currentLanguageLabel;
    Ref<LanguageSettingsButtonWidget> _buttonTemplate;
    Ref<SceneObject> _settingsButtonRoot;
    std::vector<Ref<LanguageSettingsButtonWidget>> _buttons;
    std::string _currentLanguage;
    std::string _wantedLanguage;
    bool _waitingForConfirmation = false;
};

struct ChangeLanguagePopupStateInfo final : UIDialogWindowStateInfo {
    std::string language;
};

/// The question before a change of language, with the new language's badge.
class ChangeLanguagePopupSlice : public UIDialogWindow {
protected:
    void OnPrepare() override;
    Shared<UIDialogWindowStateInfo> FindDialogStateInfo() const override {
        return FindStateInfo<ChangeLanguagePopupStateInfo>();
    }

private:
    DESCRIBED(ChangeLanguagePopupSlice);

    Ref<ImageLoader> _languageImageLoader;
};

/// "ui_change_music_view": the menu music of the game data. A pick counts once its music has loaded.
class ChangeMusicSlice : public ComposedPopupSlice {
public:
    bool TryCustomBackButtonHandling() override;

private:
    DESCRIBED(ChangeMusicSlice);

    void OnPrepare() override;
    void OnDestroyed() override;
    void OnMusicPicked(std::string music);
    Task<> ReportDefaultLoaded();
    void OnMusicLoaded();
    void OnMusicFailed();
    void RefreshMarks();

    Ref<SettingsButtonWidget> _buttonTemplate;
    Ref<SceneObject> _settingsButtonRoot;
    std::vector<Ref<SettingsButtonWidget>> _buttons;
    std::string _currentMusic;
    std::optional<AbstractAssetLoader<AudioClip>> _musicLoader;
    Hold _busy;
};

}  // namespace Brantel::Vovezur
