#pragma once

#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class RichTextClickLink;

/// What to do once the player has read the data-handling notice.
struct DataHandlingStateInfo final : StateInfo {
    Listener<> OnInformationSeen;
};

/// The data-handling notice as a view of its own, with the device's region.
class DataHandlingSlice : public Slice {
public:
    /// Content binds it to the notice's button: closes the view and runs what the state info asks.
    void HandleDataHandlingDismissed();

private:
    DESCRIBED(DataHandlingSlice);

    void OnPrepare() override;

    Ref<SceneObject> _dataHandlingPanel;
    Ref<TextLabel> _regionText;
    Listener<> _onInformationSeen;
};

/// Opens the web links of the notice's text.
class DataHandlingPanel : public Component {
private:
    DESCRIBED(DataHandlingPanel);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLinkClicked(std::string link, int index);

    Ref<RichTextClickLink> _clickLink;
};

}  // namespace Brantel::Vovezur
