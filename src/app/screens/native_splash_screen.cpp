#include "app/screens/native_splash_screen.h"

#include "ads/utility/clipboard_extensions.h"
#include "privacy/support/customer_support_user_info.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "libs/core/build_info/details.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/transitions/cover_shader.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kTipFadeSeconds = 0.25f;
constexpr int kFullPercent = 100;
/// Of a frame beneath the splash, which waits some 2 ms for the rasteriser's frame before it on a quiet machine.
constexpr std::chrono::microseconds kPicturesAheadBudget{1500};

}  // namespace

DESCRIBE(NativeSplashScreen) {
    FIELD(_progressBar);
    FIELD(_gameVersionLabel);
    FIELD(_progressLabel);
    FIELD(_loadingTipsLabel);
    FIELD(_gameVersionButton);
    FIELD(_loadingTipsAlphaGroup);
    FIELD(_transitionMaterial, RequiredInContent());
}

void NativeSplashScreen::OnCreated() {
    _current = this;
    _isShowing = true;
    _gameVersionLabel->SetText(fmt::format("{0}-{1}", AppCore::Version(), Build::Details::Instance()->BuildNumber()));
    OnTransitionProgress(MaxProgress);
    _loadingTipsLabel->SetText("");
    OnBootstrapProgress({});
    AppManagers::Localization().OnLocalizationLoaded.Add(this, &NativeSplashScreen::OnTryToShowTips);
    AppManagers::Localization().OnFontsLoaded.Add(this, &NativeSplashScreen::OnTryToShowTips);
    _gameVersionButton->OnClick.Add(this, &NativeSplashScreen::OnDebugGameVersionButton);
}

void NativeSplashScreen::OnDisabled() {
    Diagnostics::Info("[AppLifeCycle] - NativeSplashScreen (false)");
    if (std::exchange(_isShowing, false)) OnHidden.Invoke();
    AppManagers::Localization().OnLocalizationLoaded.RemoveAll(this);
    AppManagers::Localization().OnFontsLoaded.RemoveAll(this);
}

void NativeSplashScreen::OnLateUpdate() {
    // The menu's cameras stay off beneath the splash; its pictures go to the card in the frames' spare time, rather
    // than all in the menu's first frame.
    if (_isShowing) Canvas::MakePicturesAhead(kPicturesAheadBudget);
}

void NativeSplashScreen::OnBootstrapProgress(const BootstrapProgress& progress) {
    _progressBar->SetValue(progress.TotalProgress);
    _progressLabel->SetText(PercentText(progress.TotalProgress));
}

std::string NativeSplashScreen::PercentText(float totalProgress) {
    const int percent = SaturatingCast<int>(std::ceil(totalProgress * kFullPercent));
    return fmt::format("{}%", std::min(percent, kFullPercent));
}

void NativeSplashScreen::Hide(const Listener<>& callback) {
    _isShowing = false;
    // Some of what it drew with, as its kept backdrop and its logo's shine, nothing beneath it draws with: the menu's
    // first frame links the programs that it needs in the room that they leave.
    Graphics::ReleasePrograms();
    OnHidden.Invoke();
    _callback = callback;
    if (const Listener<> hidden = _callback) hidden();
    GetObject().SetActive(false);
    SetMaskProgress(*_transitionMaterial, MaxProgress);
}

void NativeSplashScreen::OnTransitionProgress(float value) {
    _progress = value;
    SetMaskProgress(*_transitionMaterial, value);
}

void NativeSplashScreen::OnTryToShowTips() {
    const LocalizationManager& localization = AppManagers::Localization();
    if (!localization.IsFullyLoaded()) return;
    const std::vector<std::string> tips = LocalizationHelper::GetLoadingTipsEntries();
    if (tips.empty()) return;

    const Shared<Font> font = localization.GetDefaultFont();
    _loadingTipsLabel->SetFont(font);
    _loadingTipsLabel->SetStyle(localization.GetDefaultMaterial(font));
    const int pick = GlobalRandom().Range(0, static_cast<int>(tips.size()));
    _loadingTipsLabel->SetText(LocalizationHelper::GetComposedLoadingTip(tips[pick]));
    _loadingTipsAlphaGroup->SetAlpha(0);
    Tweens::Fade(_loadingTipsAlphaGroup, 1, kTipFadeSeconds);
}

Task<> NativeSplashScreen::OnDebugGameVersionButton() {
    Ads::ClipboardExtensions::CopyToClipboard(co_await CustomerSupportUserInfo::BuildMinimalDebug());
}

}  // namespace Brantel::Vovezur
