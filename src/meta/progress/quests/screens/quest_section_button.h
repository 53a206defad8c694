#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BreadcrumbNotificationNode;
class RichTextLocalized;
class ToggleButton;
struct QuestSectionInstanceData;

/// One tab of the board, labelled with its section's title.
class QuestSectionButton final : public Component {
public:
    using TabSelected = std::function<void(const Shared<QuestSectionInstanceData>&, int)>;

    void Setup(Shared<QuestSectionInstanceData> instance, int tabIndex, TabSelected callback);
    const Ref<ToggleButton>& Button() const { return _button; }
    const Shared<QuestSectionInstanceData>& Instance() const { return _instance; }

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(QuestSectionButton);

    Ref<RichTextLocalized> _buttonText;
    Ref<ToggleButton> _button;
    /// Lit while the section has something to claim.
    Ref<BreadcrumbNotificationNode> _notificationNode;
    Shared<QuestSectionInstanceData> _instance;
    TabSelected _clickCallback;
    int _tabIndex = 0;
};

}  // namespace Brantel::Vovezur
