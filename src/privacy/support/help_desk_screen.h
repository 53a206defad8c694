#pragma once

#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

/// What the help desk's pages were opened with.
struct HelpDeskScreenStateInfo final : StateInfo {
    std::string UserId;
    std::string Language;
    bool IsFullPrivacy = false;
};

/// The help-desk stand-in's own pages, "ui_help_desk_popup_view": its answers to common questions, and who is asking.
class HelpDeskScreenSlice : public ComposedPopupSliceOf<HelpDeskScreenStateInfo> {
private:
    DESCRIBED(HelpDeskScreenSlice);

    void OnPrepare(HelpDeskScreenStateInfo& stateInfo) override;
    void Hide() override;

    Ref<TextLabel> _userText;
    Ref<SceneObject> _privacyNotice;
};

/// Lets the help-desk stand-in show its pages through the game's window while the shared scene lives.
class HelpDeskScreenInstaller : public Component {
private:
    DESCRIBED(HelpDeskScreenInstaller);

    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace Brantel::Vovezur
