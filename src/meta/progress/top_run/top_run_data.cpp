/*
 * Describes the tournament's game data, with the limits that validation holds it to, and answers
 * lookups by country code and bracket id. Both lookups scan their list in order and compare
 * exactly, so case matters.
 */
#include "meta/progress/top_run/top_run_data.h"

#include <algorithm>

#include "core/gamedata/game_data_section.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunBracketData) {
    FIELD(Bracket, "bracket", kRequired);
    FIELD(Name, "name", kRequired);
    // Not required: a bracket without it sorts as 0, and the group's stable sort keeps equal ones
    // as listed.
    FIELD(SortingOrder, "sortingOrder");
    FIELD(Rewards, "rewards", kRequired);
}

DESCRIBE(TopRunRulesData) {
    FIELD(Brackets, "brackets", kRequired, ArrayMinItemsAttribute(2));
}

DESCRIBE(TopRunData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(UpdateFrequency, "updateFrequency", kRequired, MinimumValueAttribute(1));
    FIELD(Countries, "countries", kRequired, ArrayMinItemsAttribute(1));
    FIELD(Rules, "rules", kRequired);
}

const GameDataSection<TopRunData> kTopRunSection;

bool TopRunData::HasCountry(std::string_view country) const {
    return std::ranges::find(Countries, country) != Countries.end();
}

Shared<TopRunBracketData> TopRunData::FindBracket(std::string_view id) const {
    // Without rules no id can be known, so the answer is the same null.
    if (!Rules) return nullptr;
    for (const Shared<TopRunBracketData>& bracket : Rules->Brackets) {
        if (bracket && bracket->Bracket == id) return bracket;
    }
    return nullptr;
}

}  // namespace Brantel::Vovezur
