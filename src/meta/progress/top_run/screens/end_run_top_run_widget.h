#pragma once

#include "platform/scene/component.h"

namespace Brantel {
class SceneObject;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class RichTextLocalized;

/// The week's tournament at the end of a run: the player's rank in the group and the bracket it puts them in, the
/// search for a group while it goes on, or why there is none. A press opens the tournament.
class EndRunTopRunWidget final : public Component {
public:
    static constexpr auto RankKey = "ui.toprun.endRunRank";

    void Refresh();
    /// Content binds it.
    void OpenTopRun();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(EndRunTopRunWidget);

    Ref<SceneObject> _rankGroup;
    Ref<TextLabel> _rankText;
    Ref<RichTextLocalized> _detailText;
    Ref<SceneObject> _loadingGroup;
    Ref<SceneObject> _noGroup;
};

}  // namespace Brantel::Vovezur
