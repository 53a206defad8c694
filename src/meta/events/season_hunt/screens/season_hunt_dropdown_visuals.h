/*
 * Pairs the data of an unlocked tier's notice with the visuals that draw it, the data type being
 * the template argument that ties them together.
 */
#pragma once

#include "meta/events/season_hunt/season_hunt.h"
#include "ui/notices/dropdown.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class SeasonHuntTokenImageLoader;

/// The notice of a tier that was just unlocked.
struct SeasonHuntDropdownData final : DropdownData {
    static Shared<SeasonHuntDropdownData> From(Shared<SeasonHuntTier> tier);

    // May be null; the visuals then use the wording of a tier that does not repeat.
    Shared<SeasonHuntTier> Tier;
};

class SeasonHuntDropdownVisuals final : public DropdownDataVisuals<SeasonHuntDropdownData> {
public:
    bool UsesSpecialSound() const override { return true; }

private:
    DESCRIBED(SeasonHuntDropdownVisuals);

    void OnInitialize(const SeasonHuntDropdownData& data) override;

    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    Ref<BaseLocalized> _messageText;
};

}  // namespace Brantel::Vovezur
