#include "ui/popups/automatic/popup_kind.h"

#include <algorithm>

namespace Brantel::Vovezur {

namespace {

// Filled while the program's statics are made, before anything reads it.
std::vector<PopupKinds::Kind>& Registry() {
    static std::vector<PopupKinds::Kind> kinds;
    return kinds;
}

}  // namespace

void PopupKinds::Register(Kind kind) {
    if (Has(kind.Type)) return;
    Registry().push_back(std::move(kind));
}

const std::vector<PopupKinds::Kind>& PopupKinds::All() {
    return Registry();
}

bool PopupKinds::Has(PopupType type) {
    return std::ranges::any_of(Registry(), [type](const Kind& kind) { return kind.Type == type; });
}

}  // namespace Brantel::Vovezur
