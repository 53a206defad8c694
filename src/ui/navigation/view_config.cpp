/*
 * Lists the enums and fields of a view's config for the description system, and looks up the name
 * of its slice.
 */
#include "ui/navigation/view_config.h"

#include "core/audio/audio_clip_info.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/transitions/transition.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ViewOcclusion, None, Popup, FullScreen);
DESCRIBE_ENUM(BackHandling, None, FirePauseEvent, QuitApplication, FireAndroidBackEvent, NavigationGoBack);
// Flags, so values combine: `ShowSettings` with `ShowEventCoins` is 1 + 4 = 5. A new element needs
// the next free power of two.
DESCRIBE_FLAGS(TopBarElementsVisibility, None, ShowSettings, ShowCurrencies, ShowEventCoins, ShowMultiplier);

DESCRIBE(ViewConfig) {
    FIELD(_occlusion);
    FIELD(_blockInteractionDuringTransition);
    FIELD(_showTransitionConfig);
    FIELD(_showTransitionSound);
    FIELD(_hideTransitionConfig);
    FIELD(_defaultContexts);
    FIELD(_interstitialDependent);
    FIELD(_backHandling);
    FIELD(_topBarVisible);
    FIELD(_topBarElements);
    FIELD(_slice);
}

// Passes on the name held by the slice template. Without a slice the result is an empty string, so
// callers need no null check of their own.
std::string ViewConfig::SliceName() const {
    return _slice ? _slice->SliceName() : std::string();
}

}  // namespace Brantel::Vovezur
