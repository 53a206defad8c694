#include "ui/tooltips/tooltip_kind.h"

#include <algorithm>
#include <utility>

namespace Brantel::Vovezur {

namespace {

// Filled while the program's statics are made, before anything reads it.
std::vector<TooltipKind::Declaration>& Registry() {
    static std::vector<TooltipKind::Declaration> kinds;
    return kinds;
}

}  // namespace

TooltipKind::TooltipKind(TooltipIdentifier identifier, std::string templateKey) {
    if (std::ranges::find(Registry(), identifier, &Declaration::Identifier) != Registry().end()) return;
    Registry().push_back({identifier, std::move(templateKey)});
}

const std::vector<TooltipKind::Declaration>& TooltipKind::All() {
    return Registry();
}

}  // namespace Brantel::Vovezur
