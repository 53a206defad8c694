#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "messaging/notifications/badge_rule.h"
#include "platform/base/type.h"
#include "tests/play/registry.h"
#include "ui/notices/dropdown_source.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/tooltips/tooltip_manager.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// What the features declare beside their screens, as the running game holds it: `kinds.popups.RateUs` is true for a
/// popup type that opens, `kinds.tooltips.ScoreMultiplier` for a tooltip kind with a view to make, and
/// `kinds.noticeSources.Quests` is the place of a source that the notice panel subscribes to, and
/// `kinds.badgeRules.Quests` the place of a badge rule in the gather pass (0 for one that only its events run).
const StateKey kDeclaredKinds("kinds", []() -> nlohmann::json {
    nlohmann::json popups = nlohmann::json::object();
    for (const PopupKinds::Kind& kind : PopupKinds::All())
        popups[EnumName(kind.Type)] = true;
    nlohmann::json tooltips = nlohmann::json::object();
    if (AppManagers::HasInstance()) {
        for (const EnumMember& member : TypeOf<TooltipIdentifier>().Members()) {
            const auto identifier = static_cast<TooltipIdentifier>(member.value);
            if (AppManagers::Tooltips().HasTemplate(identifier)) tooltips[std::string(member.name)] = true;
        }
    }
    nlohmann::json noticeSources = nlohmann::json::object();
    for (const DropdownSource::Declared& source : DropdownSource::All())
        noticeSources[std::string(source.Name)] = source.Place;
    nlohmann::json badgeRules = nlohmann::json::object();
    for (const BadgeRule::Declared& rule : BadgeRule::All())
        badgeRules[std::string(rule.Name)] = rule.Place;
    return {{"popups", popups}, {"tooltips", tooltips}, {"noticeSources", noticeSources}, {"badgeRules", badgeRules}};
});

}  // namespace
}  // namespace Brantel::Testing
