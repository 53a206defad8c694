#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/sdk/store_service.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class BaseLocalized;

/// The store stand-in's own purchase sheet, which stands over the whole game as a system's would: the product, its
/// price in the player's number format, and a confirm and a cancel button. It answers the store while the shared scene
/// lives; the back key and the close button cancel.
class StoreSheet : public Component {
public:
    /// Content binds these two.
    void Confirm() { Answer(true); }
    void Cancel() { Answer(false); }

    /// Whether the sheet waits for the player; the purchase that asked for it holds the game busy meanwhile.
    static bool IsAsking() { return _instance && _instance->_answer.has_value(); }
    /// Answers the sheet that waits, if any, as the player would.
    static void AnswerOpen(bool confirmed) {
        if (_instance) _instance->Answer(confirmed);
    }
    static void CancelOpen() { AnswerOpen(false); }

private:
    DESCRIBED(StoreSheet);

    void OnCreated() override;
    void OnDestroyed() override;
    static Task<bool> AskPlayer(StoreSheetRequest request);
    void Open(const StoreSheetRequest& request);
    void Answer(bool confirmed);

    static inline Ref<StoreSheet> _instance;

    Ref<SceneObject> _window;
    Ref<BaseLocalized> _productName;
    Ref<TextLabel> _priceText;
    std::optional<TaskCompletionSource<bool>> _answer;
};

}  // namespace Brantel::Vovezur
