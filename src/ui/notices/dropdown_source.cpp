#include "ui/notices/dropdown_source.h"

#include <algorithm>
#include <utility>

namespace Brantel::Vovezur {

namespace {

// Both are filled while the program's statics are made, before anything reads them.
std::vector<std::pair<int, DropdownSource::Subscriber>>& Sources() {
    static std::vector<std::pair<int, DropdownSource::Subscriber>> sources;
    return sources;
}

std::vector<DropdownHold::Check>& Holds() {
    static std::vector<DropdownHold::Check> holds;
    return holds;
}

}  // namespace

DropdownSource::DropdownSource(int place, Subscriber subscribe) {
    Sources().emplace_back(place, subscribe);
}

std::vector<DropdownSource::Subscriber> DropdownSource::All() {
    std::vector<std::pair<int, Subscriber>> sorted = Sources();
    std::ranges::stable_sort(sorted, {}, &std::pair<int, Subscriber>::first);
    std::vector<Subscriber> subscribers;
    for (const auto& [place, subscribe] : sorted)
        subscribers.push_back(subscribe);
    return subscribers;
}

DropdownHold::DropdownHold(Check holds) {
    Holds().push_back(holds);
}

bool DropdownHold::AnyHolds() {
    return std::ranges::any_of(Holds(), [](Check holds) { return holds(); });
}

}  // namespace Brantel::Vovezur
