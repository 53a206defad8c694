#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct CrewBonusEntryData {
    /// "item.skin", or the item alone for its default skin.
    std::string CrewId;
    /// What owning it adds to the score multiplier.
    int Bonus = 0;
};

/// The characters and boards that raise the score multiplier during a season.
struct CrewBonusData {
    /// These two give null for a skin without a bonus.
    Shared<CrewBonusEntryData> BonusEntryForCharacter(std::string_view id) const;
    Shared<CrewBonusEntryData> BonusEntryForBoard(std::string_view id) const;

    int CharacterCrewBonusTotal() const;
    int BoardCrewBonusTotal() const;
    int CrewBonusTotal() const;

    std::vector<Shared<CrewBonusEntryData>> CharacterCrew;
    std::vector<Shared<CrewBonusEntryData>> BoardCrew;
};

}  // namespace Brantel::Vovezur
