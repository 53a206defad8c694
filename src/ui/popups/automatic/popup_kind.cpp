/*
 * Keeps two tables that the features' static declarations fill: how each popup type opens, and
 * which reader its game-data entries need. In both, the first declaration of a type wins.
 */
#include "ui/popups/automatic/popup_kind.h"

#include <algorithm>
#include <utility>

#include "platform/base/type.h"

namespace Brantel::Vovezur {

namespace {

// Filled while the program's statics are made, before anything reads it.
std::vector<PopupKinds::Kind>& Registry() {
    // Made on the first call, so a declaration in another .cpp can register in whatever order the
    // files' statics are built.
    static std::vector<PopupKinds::Kind> kinds;
    return kinds;
}

std::vector<std::pair<PopupType, PopupEntryRecord::Reader>>& Records() {
    static std::vector<std::pair<PopupType, PopupEntryRecord::Reader>> records;
    return records;
}

}  // namespace

PopupType PopupKinds::Declare(std::string_view name) {
    return static_cast<PopupType>(TypeOf<PopupType>().DeclareMember(name));
}

void PopupKinds::Register(Kind kind) {
    // The repeat is dropped without a report, and its factories are never called.
    if (Has(kind.Type)) return;
    Registry().push_back(std::move(kind));
}

const std::vector<PopupKinds::Kind>& PopupKinds::All() {
    return Registry();
}

bool PopupKinds::Has(PopupType type) {
    return std::ranges::any_of(Registry(), [type](const Kind& kind) { return kind.Type == type; });
}

PopupEntryRecord::PopupEntryRecord(PopupType type, Reader read) {
    if (!Find(type)) Records().emplace_back(type, read);
}

PopupEntryRecord::Reader PopupEntryRecord::Find(PopupType type) {
    const auto found = std::ranges::find(Records(), type, &std::pair<PopupType, Reader>::first);
    return found == Records().end() ? nullptr : found->second;
}

}  // namespace Brantel::Vovezur
