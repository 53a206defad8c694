/*
 * Collects the sources and holds that features declare as static objects, and hands them to the
 * panel, sources in order of place and holds as one yes or no answer.
 */
#include "ui/notices/dropdown_source.h"

#include <algorithm>

namespace Brantel::Vovezur {

namespace {

// Both are filled while the program's statics are made, before anything reads them.
std::vector<DropdownSource::Declared>& Sources() {
    // Made at the first call, so a declaration in any .cpp can register whatever the order in
    // which the files' statics are made.
    static std::vector<DropdownSource::Declared> sources;
    return sources;
}

std::vector<DropdownHold::Check>& Holds() {
    static std::vector<DropdownHold::Check> holds;
    return holds;
}

}  // namespace

DropdownSource::DropdownSource(std::string_view name, int place, Subscriber subscribe) {
    Sources().push_back({name, place, subscribe});
}

std::vector<DropdownSource::Declared> DropdownSource::All() {
    std::vector<Declared> sorted = Sources();
    // Sorts a copy, leaving the registered list in declaration order; places 180, 120 come back as
    // 120, 180.
    std::ranges::stable_sort(sorted, {}, &Declared::Place);
    return sorted;
}

DropdownHold::DropdownHold(Check holds) {
    Holds().push_back(holds);
}

bool DropdownHold::AnyHolds() {
    // Stops at the first check that holds, so a check cannot count on being called. With none
    // declared, nothing is held.
    return std::ranges::any_of(Holds(), [](Check holds) { return holds(); });
}

}  // namespace Brantel::Vovezur
