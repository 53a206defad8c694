#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/described.h"

namespace Brantel::Vovezur {

class AudioClipInfo;
class DefaultNavigationContextBase;
class Slice;
class TransitionConfig;

/// How much of what lies below a view hides.
enum class ViewOcclusion {
    None,
    /// Stands on the dimmed background while it is the top view.
    Popup,
    /// Nothing below is drawn, and the world's camera is switched off.
    FullScreen,
};

/// What the back key does while a view is on top.
enum class BackHandling {
    None,
    FirePauseEvent,
    QuitApplication,
    /// Asks `Slice::TryCustomBackButtonHandling`, and goes back if the slice declines.
    FireAndroidBackEvent,
    NavigationGoBack,
};

enum class TopBarElementsVisibility {
    None = 0,
    ShowSettings = 1,
    ShowCurrencies = 2,
    ShowEventCoins = 4,
    ShowMultiplier = 8
};

/// Describes one view. Its content key, and so its name, is the view id.
class ViewConfig : public ConfigAsset {
public:
    ViewOcclusion Occlusion() const { return _occlusion; }
    void SetOcclusion(ViewOcclusion occlusion) { _occlusion = occlusion; }
    bool BlockInteractionDuringTransition() const { return _blockInteractionDuringTransition; }
    /// Null means instant.
    const Shared<AudioClipInfo>& ShowTransitionSound() const { return _showTransitionSound; }
    const Shared<TransitionConfig>& ShowTransitionConfig() const { return _showTransitionConfig; }
    const Shared<TransitionConfig>& HideTransitionConfig() const { return _hideTransitionConfig; }
    const std::vector<Shared<DefaultNavigationContextBase>>& DefaultContexts() const { return _defaultContexts; }
    bool InterstitialDependent() const { return _interstitialDependent; }
    BackHandling GetBackHandling() const { return _backHandling; }
    bool TopBarVisible() const { return _topBarVisible; }
    TopBarElementsVisibility TopBarElements() const { return _topBarElements; }
    /// The template. A view without one cannot be opened.
    Ref<Slice> GetSlice() const { return _slice; }
    std::string SliceName() const;

private:
    DESCRIBED(ViewConfig);

    ViewOcclusion _occlusion = ViewOcclusion::None;
    bool _blockInteractionDuringTransition = true;
    Shared<TransitionConfig> _showTransitionConfig;
    Shared<AudioClipInfo> _showTransitionSound;
    Shared<TransitionConfig> _hideTransitionConfig;
    std::vector<Shared<DefaultNavigationContextBase>> _defaultContexts;
    bool _interstitialDependent = false;
    BackHandling _backHandling = BackHandling::NavigationGoBack;
    bool _topBarVisible = false;
    TopBarElementsVisibility _topBarElements = TopBarElementsVisibility::None;
    Ref<Slice> _slice;
};

}  // namespace Brantel::Vovezur
