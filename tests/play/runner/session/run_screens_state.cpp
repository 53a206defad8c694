// What the run's screens show, and a way to compare numbers across a restart.

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/assets/app_folders.h"
#include "platform/scene/scene_object.h"
#include "runner/session/screens/end_run_sequence.h"
#include "runner/session/screens/end_run_slice.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Testing {
namespace {

using Json = nlohmann::json;

/// The score and coins that the end-of-run screen shows, as numbers, its tab and whether its courier is drawn; null
/// while it is not open.
const StateKey kEndRun("endRun", []() -> Json {
    const Ref<Vovezur::NavigationManager> navigation = Vovezur::NavigationManager::TryGetInstance();
    if (!navigation) return nullptr;
    const Ref<Vovezur::EndRunSlice> slice = navigation->GetSliceManager().TryGetActiveSliceAs<Vovezur::EndRunSlice>();
    if (!slice) return nullptr;
    const Vovezur::EndRunSequence& sequence = *slice->Sequence();
    const Ref<SceneObject> stage = slice->GetObject().FindDescendant("stage");
    return Json{{"score", sequence.DisplayedScore()},
                {"coins", sequence.DisplayedCoins()},
                {"counting", slice->IsShowingFeedback()},
                {"tab", slice->SelectedTab()},
                {"courier", stage && stage->IsActiveInHierarchy()}};
});

std::filesystem::path NotesFile() {
    return AppFolders::Persistent() / "driver_notes.json";
}

Json ReadNotes() {
    std::ifstream file(NotesFile());
    Json notes = file ? Json::parse(file, nullptr, false) : Json::object();
    return notes.is_object() ? notes : Json::object();
}

/// Keeps a number of the state in the data folder, where it outlasts a restart.
void Remember(Driver&, CommandArguments& arguments) {
    const std::string path = arguments.Word();
    const Json value = ReadState(path);
    if (!value.is_number()) throw ScriptFailure(fmt::format("{} is not a number", path));
    Json notes = ReadNotes();
    notes[path] = value;
    std::ofstream(NotesFile()) << notes.dump();
}

/// The state's number equals the sum of numbers remembered before, and of any written as they stand: `expect-sum
/// wallet.Keys wallet.Keys -1`.
void ExpectSum(Driver&, CommandArguments& arguments) {
    const std::string path = arguments.Word();
    const Json notes = ReadNotes();
    int64_t sum = 0;
    std::string terms;
    while (!arguments.IsEmpty()) {
        const std::string term = arguments.Word();
        int64_t number = 0;
        const auto [end, error] = std::from_chars(term.data(), term.data() + term.size(), number);
        if (error == std::errc() && end == term.data() + term.size()) {
            sum += number;
            terms += " " + term;
            continue;
        }
        if (!notes.contains(term)) throw ScriptFailure(fmt::format("nothing was remembered as {}", term));
        sum += notes.at(term).get<int64_t>();
        terms += fmt::format(" {}={}", term, notes.at(term).dump());
    }
    const Json actual = ReadState(path);
    if (!actual.is_number() || actual.get<int64_t>() != sum) {
        throw ScriptFailure(fmt::format("{} is {}, not the sum {} of{}", path, actual.dump(), sum, terms));
    }
}

const DriverCommand kRemember("remember KEY", &Remember);
const DriverCommand kExpectSum("expect-sum KEY REMEMBERED...", &ExpectSum);

}  // namespace
}  // namespace Brantel::Testing
