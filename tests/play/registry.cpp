/*
 * Keeps the tables behind the driver's commands, state keys, name lists and start hooks.
 * Constructors add the entries, and the static functions hand out the maps, gather names or run
 * the hooks. Entries are never removed, so a `DriverCommand`, held by address, must outlive every
 * lookup.
 */
#include "tests/play/registry.h"

#include <stdexcept>

namespace Brantel::Testing {
namespace {

/// Made on first use, since registration runs before `main` in no set order.
template <class Owner, class Entries>
Entries& EntriesOf() {
    // `Owner` keeps apart tables of one type: `OpenViews` and `PendingWork` both use
    // `std::vector<NameList>`.
    static Entries entries;
    return entries;
}

template <class Owner, class Value>
void AddNamed(const std::string& name, Value value) {
    // A repeated name leaves the first entry in place and throws, which ends the program if it
    // happens before `main`.
    if (!EntriesOf<Owner, std::map<std::string, Value>>().emplace(name, value).second) {
        throw std::logic_error(fmt::format("The driver has two entries named \"{}\"", name));
    }
}

template <class Owner>
std::vector<std::string> CollectNames() {
    std::vector<std::string> names;
    // Each list is called afresh, and repeated names stay.
    for (const NameList list : EntriesOf<Owner, std::vector<NameList>>()) {
        std::ranges::move(list(), std::back_inserter(names));
    }
    return names;
}

}  // namespace

DriverCommand::DriverCommand(std::string usage, Function run, Needs needs)
    : Usage(std::move(usage)), Run(run), Requirement(needs) {
    // "frames N" registers as "frames"; with no space, `find` gives `npos` and the whole usage is
    // the name.
    AddNamed<DriverCommand, const DriverCommand*>(Usage.substr(0, Usage.find(' ')), this);
}

const std::map<std::string, const DriverCommand*>& DriverCommand::All() {
    return EntriesOf<DriverCommand, std::map<std::string, const DriverCommand*>>();
}

StateKey::StateKey(std::string name, Function read) {
    AddNamed<StateKey>(name, read);
}

const std::map<std::string, StateKey::Function>& StateKey::All() {
    return EntriesOf<StateKey, std::map<std::string, Function>>();
}

OpenViews::OpenViews(NameList list) {
    EntriesOf<OpenViews, std::vector<NameList>>().push_back(list);
}

std::vector<std::string> OpenViews::Collect() {
    return CollectNames<OpenViews>();
}

PendingWork::PendingWork(NameList list) {
    EntriesOf<PendingWork, std::vector<NameList>>().push_back(list);
}

std::vector<std::string> PendingWork::Collect() {
    return CollectNames<PendingWork>();
}

GameStartHook::GameStartHook(Function run) {
    EntriesOf<GameStartHook, std::vector<Function>>().push_back(run);
}

void GameStartHook::RunAll() {
    for (const Function run : EntriesOf<GameStartHook, std::vector<Function>>()) {
        run();
    }
}

}  // namespace Brantel::Testing
