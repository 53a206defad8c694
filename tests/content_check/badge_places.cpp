// The badges' gather pass runs the features' rules by their places, and two rules in one place would run in the order
// in which the program happened to make their files' statics, which a change of the build can turn round; a rule that
// sums up others (the Me screen's) would then count before or after what it sums.

#include <vector>

#include <fmt/core.h>

#include "messaging/notifications/badge_rule.h"
#include "platform/base/diagnostics.h"
#include "tests/content_check/content_rule.h"

namespace Brantel::Testing {
namespace {

void CheckBadgePlaces(const LoadedContent&) {
    std::vector<Vovezur::BadgeRule::Declared> gathered;
    for (const Vovezur::BadgeRule::Declared& rule : Vovezur::BadgeRule::All()) {
        if (rule.Gathered) gathered.push_back(rule);
    }
    for (size_t index = 1; index < gathered.size(); ++index) {
        if (gathered[index].Place != gathered[index - 1].Place) continue;
        Diagnostics::Error(fmt::format("badge rules {} and {} share the place {}", gathered[index - 1].Name,
                                       gathered[index].Name, gathered[index].Place));
    }
}

const ContentRule kBadgePlacesRule("badge places", &CheckBadgePlaces);

}  // namespace
}  // namespace Brantel::Testing
