/*
 * Looks up the bonus of a single character or board and adds up the bonuses of a whole crew. Both
 * crews share the same search and the same sum, and differ only in the identifier type that reads
 * their ids.
 */
#include "meta/inventory/crew_bonus_data.h"

#include "meta/inventory/item_identifiers.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {

DESCRIBE(CrewBonusEntryData) {
    FIELD(CrewId, "crewId");
    FIELD(Bonus, "bonus");
}

DESCRIBE(CrewBonusData) {
    FIELD(CharacterCrew, "characterCrew");
    FIELD(BoardCrew, "boardCrew");
}

namespace {

using Crew = std::vector<Shared<CrewBonusEntryData>>;

// Both ids are parsed before they are compared, so an item alone matches an entry that spells out
// its default skin. The first match wins if a crew lists a skin twice.
template <class Identifier>
Shared<CrewBonusEntryData> FindEntry(const Crew& crew, std::string_view id) {
    const Identifier wanted = Identifier::FromID(id);
    for (const Shared<CrewBonusEntryData>& entry : crew) {
        if (Identifier::FromID(entry->CrewId) == wanted) return entry;
    }
    return nullptr;
}

// Summed wide and saturated on the way back: an int sum of large bonuses from the game data would wrap round to a
// negative multiplier.
int64_t Total(const Crew& crew) {
    int64_t total = 0;
    for (const Shared<CrewBonusEntryData>& entry : crew) {
        total += entry->Bonus;
    }
    return total;
}

}  // namespace

Shared<CrewBonusEntryData> CrewBonusData::BonusEntryForCharacter(std::string_view id) const {
    return FindEntry<CharacterOutfitIdentifier>(CharacterCrew, id);
}

Shared<CrewBonusEntryData> CrewBonusData::BonusEntryForBoard(std::string_view id) const {
    return FindEntry<BoardUpgradeIdentifier>(BoardCrew, id);
}

int CrewBonusData::CharacterCrewBonusTotal() const {
    return SaturatingCast<int>(Total(CharacterCrew));
}

int CrewBonusData::BoardCrewBonusTotal() const {
    return SaturatingCast<int>(Total(BoardCrew));
}

// Adds the two wide totals before clamping once. Crews of 2,000,000,000 and 500,000,000 give
// 2,147,483,647, where adding the two int totals would overflow.
int CrewBonusData::CrewBonusTotal() const {
    return SaturatingCast<int>(Total(CharacterCrew) + Total(BoardCrew));
}

}  // namespace Brantel::Vovezur
