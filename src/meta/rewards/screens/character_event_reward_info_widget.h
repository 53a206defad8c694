#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Over a box that the weekend's courier hunt paid: which courier's name was spelled, and its place in the hunt.
class CharacterEventRewardInfoWidget final : public Component {
public:
    static constexpr auto CharacterHuntNameCompletedKey = "ui.rewardDetails.nameCompleted";

    /// The courier of that id, by its name; an empty id shows the fallback title in place of the name.
    void SetData(const std::string& characterId, int index);
    /// "#2 spelled!" in the index text, the index in its colour, and the name as it stands; an empty name shows the
    /// fallback title alone.
    void Populate(const std::string& name, int index);

private:
    DESCRIBED(CharacterEventRewardInfoWidget);

    Ref<SceneObject> _fallbackTitle;
    Ref<TextLabel> _formattedIndexText;
    std::string _indexFormat = "#{0}";
    Color _rewardIndexColor = Color::White();
    Ref<TextLabel> _nameText;
};

}  // namespace Brantel::Vovezur
