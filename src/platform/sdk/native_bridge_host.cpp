/*
 * `Send` runs a command at once and queues its text in `answers`; the frame step `Deliver` later
 * passes each text on. The receiver is looked up at delivery, so one registered after the send
 * still hears the answer. The tables are file-level state without a lock, and the reset step
 * returns them to their start-up condition.
 */
#include "platform/sdk/native_bridge_host.h"

#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/preferences.h"
#include "platform/base/guid.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

struct Answer {
    std::string objectName;
    std::string json;
};

std::map<std::string, NativeBridgeHost::Receiver> receivers;
std::map<std::string, NativeBridgeHost::Command> commands;
std::vector<Answer> answers;
bool holding = false;

// The same identifier that the advertising-id stand-in keeps for this data folder.
std::string AdvertisingInfo(const std::string&) {
    std::string id = Preferences::GetString("AdvertisingIdentifier");
    if (id.empty()) {
        id = Guid::NewGuid().ToString();
        Preferences::SetString("AdvertisingIdentifier", id);
        Preferences::Save();
    }
    return nlohmann::json{{"Status", "Success"}, {"advertisingId", id}, {"trackingEnabled", true}}.dump();
}

void InstallBuiltIns() {
    // Clearing first makes a reset drop commands that were added or replaced through `SetCommand`.
    commands.clear();
    commands["advertisingInfo"] = &AdvertisingInfo;
}

void Deliver() {
    if (holding || answers.empty()) return;
    // A receiver may send again while it hears its answer; that one waits for the next frame.
    std::vector<Answer> due = std::exchange(answers, {});
    for (Answer& answer : due) {
        const auto found = receivers.find(answer.objectName);
        if (found == receivers.end()) continue;
        // Copied because a receiver may call `Listen` or `StopListening` for its own name, which
        // would destroy the stored function while it runs.
        const NativeBridgeHost::Receiver receiver = found->second;
        receiver(answer.json);
    }
}

const FrameStep kDeliver(FramePhase::FinishedWork, &Deliver);
const ResetStep kReset([] {
    receivers.clear();
    answers.clear();
    holding = false;
    InstallBuiltIns();
});
// Fills the table during static initialisation. It must stay below `commands`, since objects in
// one file are initialised in the order of their definition.
const bool kInstalled = (InstallBuiltIns(), true);

}  // namespace

void NativeBridgeHost::Listen(const std::string& objectName, Receiver receiver) {
    receivers[objectName] = std::move(receiver);
}

void NativeBridgeHost::StopListening(const std::string& objectName) {
    receivers.erase(objectName);
}

void NativeBridgeHost::SetCommand(const std::string& command, Command code) {
    commands[command] = std::move(code);
}

void NativeBridgeHost::Send(const std::string& objectName, const std::string& command, const std::string& payload) {
    const auto found = commands.find(command);
    // The command finishes before anything is queued, so one that throws leaves `answers`
    // unchanged.
    answers.push_back({objectName, found != commands.end() ? found->second(payload) : std::string()});
}

void NativeBridgeHost::SetHolding(bool hold) {
    holding = hold;
}

}  // namespace Brantel
