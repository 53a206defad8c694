#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel {
class Transform;
}

namespace Brantel::Vovezur {

class RichTextLocalized;
class TopRunBracketInfoButtonController;
class TopRunScoreWidget;
struct TopRunGroup;

/// One bracket of the list: its name and info button, and the rows of its players below.
class TopRunBracketWidget final : public Component {
public:
    void SetData(const std::string& bracketId, const TopRunGroup& group, Ref<SceneObject> tooltipContainer);
    const Ref<TopRunScoreWidget>& RowTemplate() const { return _rowTemplate; }
    const Ref<Transform>& PlayerScoreRoot() const { return _playerScoreRoot; }

private:
    DESCRIBED(TopRunBracketWidget);

    Ref<RichTextLocalized> _nameText;
    Ref<TopRunScoreWidget> _rowTemplate;
    Ref<Transform> _playerScoreRoot;
    Ref<TopRunBracketInfoButtonController> _infoButton;
    std::string _nameKey;
};

}  // namespace Brantel::Vovezur
