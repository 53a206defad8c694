/*
 * Collects the tooltip kinds that features declare as statics, each with its template key, in one
 * list that the tooltip manager reads in SetMapping.
 */
#include "ui/tooltips/tooltip_kind.h"

#include <algorithm>
#include <utility>

#include "platform/base/type.h"

namespace Brantel::Vovezur {

namespace {

// Filled while the program's statics are made, before anything reads it.
std::vector<TooltipKind::Declaration>& Registry() {
    // Made at the first call, so it exists whichever source file's kinds are constructed first.
    static std::vector<TooltipKind::Declaration> kinds;
    return kinds;
}

}  // namespace

TooltipKind::TooltipKind(std::string_view name, std::string templateKey)
    : TooltipKind(static_cast<TooltipIdentifier>(TypeOf<TooltipIdentifier>().DeclareMember(name)),
                  std::move(templateKey)) {}

TooltipKind::TooltipKind(TooltipIdentifier identifier, std::string templateKey) : _identifier(identifier) {
    // A repeated identifier adds nothing to the list, yet this object still carries the
    // identifier.
    if (std::ranges::find(Registry(), identifier, &Declaration::Identifier) != Registry().end()) return;
    Registry().push_back({identifier, std::move(templateKey)});
}

const std::vector<TooltipKind::Declaration>& TooltipKind::All() {
    return Registry();
}

}  // namespace Brantel::Vovezur
