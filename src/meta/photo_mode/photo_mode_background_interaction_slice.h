#pragma once

#include "ui/navigation/slice.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

class IPhotomodeSystem;
class SimpleButton;

/// How the background views are opened: whether to put the previous background back first, and what to run when
/// the player leaves them.
struct PhotoModeBackgroundUpdatedStateInfo final : StateInfo {
    PhotoModeBackgroundUpdatedStateInfo(Listener<> exit, bool reselect)
        : ReselectItem(reselect), ExitCallback(std::move(exit)) {}

    bool ReselectItem = false;
    Listener<> ExitCallback;
};

/// While open, the fingers move, scale and turn the gallery picture; it can be accepted, picked again, or given up.
class PhotoModeBackgroundInteractionSlice final : public Slice {
public:
    void Show() override;

private:
    DESCRIBED(PhotoModeBackgroundInteractionSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    bool TryCustomBackButtonHandling() override;
    void OnAccept();
    void OnQuit();
    void OnReselectImage();
    void OnLoaded(bool loaded);

    Ref<SimpleButton> _acceptButton;
    Ref<SimpleButton> _backButton;
    Ref<SimpleButton> _reselectButton;
    Ref<IPhotomodeSystem> _photomodeSystem;
    Shared<PhotoModeBackgroundUpdatedStateInfo> _info;
};

}  // namespace Brantel::Vovezur
