// Commands and state for the keyboard, the window and the rest of the device.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/files.h"
#include "platform/device/app_status.h"
#include "platform/device/clipboard.h"
#include "platform/device/device_info.h"
#include "platform/device/external_links.h"
#include "platform/device/input.h"
#include "platform/device/network.h"
#include "platform/device/system_alerts.h"
#include "platform/scene/frame_time.h"
#include "tests/play/driver.h"
#include "tests/play/player.h"
#include "ui/widgets/layout/safe_area.h"

namespace Brantel::Testing {
namespace {

using Json = nlohmann::json;

// The stroke starts at the centre and is a fifth of the screen's height long, sideways too, so its
// length is the same in all four directions. On a screen of 1080 by 1920, `up` goes from (540,
// 960) to (540, 1344), as y grows upwards.
void Swipe(Driver& driver, CommandArguments& arguments) {
    constexpr float kScreenHeights = 0.2f;
    constexpr int kFrames = 2;
    static const std::map<std::string, glm::vec2> kDirections{
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    const auto direction = kDirections.find(arguments.Word());
    if (direction == kDirections.end()) throw ScriptFailure("the direction is up, down, left or right");

    const glm::vec2 from = glm::vec2(Screen::Size()) / 2.0f;
    const glm::vec2 to = from + direction->second * (kScreenHeights * static_cast<float>(Screen::Height()));
    Player player(driver);
    player.Stroke(from, to, kFrames);
    player.Release(to);
}

void HitKey(Driver& driver, CommandArguments& arguments) {
    Player(driver).HitKey(arguments.Text());
}

void Type(Driver& driver, CommandArguments& arguments) {
    // Tested before any key is sent, so that the script stops with a reason instead of typing to
    // no field.
    if (!Input::IsTextInputActive()) throw ScriptFailure("no text field has the keyboard");
    Player(driver).Type(arguments.Text());
}

void Focus(Driver& driver, CommandArguments& arguments) {
    Player(driver).SetWindowFocused(arguments.Switch());
}

void Minimize(Driver& driver, CommandArguments& arguments) {
    Player(driver).SetWindowMinimized(arguments.Switch());
}

void AnswerAlert(Driver& driver, CommandArguments& arguments) {
    // The callback returns what is still missing, or nullopt once an alert is there, so a script
    // may give its answer before the alert has come up.
    driver.WaitUntil([] { return SystemAlerts::Current() ? std::nullopt : std::optional("no alert is shown"); });
    const std::vector<std::string>& buttons = SystemAlerts::Current()->buttons;
    const auto button = std::ranges::find(buttons, arguments.Text());
    if (button == buttons.end()) throw ScriptFailure("the alert has the buttons " + Json(buttons).dump());
    // The answer is the button's position, not its label: with the buttons "Cancel" and "Retry",
    // `answer-alert Retry` sends 1. If two buttons share a label, the first is taken.
    SystemAlerts::Answer(static_cast<int>(button - buttons.begin()));
    driver.RunFrames();
}

void SetNetwork(Driver&, CommandArguments& arguments) {
    // The switch says whether the network is on, the call whether it is off, hence the negation:
    // `network on` passes false.
    Network::SetOffline(!arguments.Switch());
}

void SetFreeSpace(Driver&, CommandArguments& arguments) {
    DeviceInfo::SimulateFreeMegabytes(arguments.Integer());
}

void SetDisk(Driver&, CommandArguments& arguments) {
    const std::string state = arguments.Word();
    // Any other word, "Full" included, throws before the simulated disk is touched, so a typing
    // slip is not taken for `free`.
    if (state != "full" && state != "free") throw ScriptFailure("the disk is full or free");
    Files::SimulateFullDisk(state == "full");
}

void SetLocale(Driver&, CommandArguments& arguments) {
    // The facts are set as a whole, so they are read first and only the locale is replaced; the
    // others keep their values.
    DeviceFacts facts = DeviceInfo::Facts();
    facts.locale = arguments.Word();
    DeviceInfo::SetFacts(std::move(facts));
}

void SetInsets(Driver&, CommandArguments& arguments) {
    // Inside braces the four reads run from left to right, which C++ does not promise for the
    // arguments of a plain call. That ties them to the command's order: left, bottom, right, top.
    Screen::SetInsets({arguments.Integer(), arguments.Integer(), arguments.Integer(), arguments.Integer()});
    // A device's insets change with its size or orientation, which the game watches; these change alone.
    Vovezur::SafeAreaProvider::RefreshArea();
}

void ReceiveLink(Driver&, CommandArguments& arguments) {
    ExternalLinks::Receive(arguments.Text());
}

Json DeviceState() {
    const SystemAlert* alert = SystemAlerts::Current();
    return {{"focused", AppStatus::IsFocused()},
            {"paused", AppStatus::IsPaused()},
            {"quitting", AppStatus::IsQuitRequested()},
            {"online", !Network::IsOffline()},
            {"clipboard", Clipboard::Read()},
            {"openedUrl", ExternalLinks::LastOpened()},
            {"alert", alert ? Json(alert->title) : Json()}};
}

// Gives one entry while an alert is up and an empty list otherwise. The entry quotes the alert's
// message, whereas `device.alert` holds its title.
std::vector<std::string> UnansweredAlerts() {
    if (!SystemAlerts::Current()) return {};
    return {fmt::format("the system alert \"{}\"", SystemAlerts::Current()->message)};
}

const DriverCommand kSwipe("swipe up|down|left|right", &Swipe);
const DriverCommand kKey("key NAME", &HitKey);
const DriverCommand kType("type TEXT", &Type);
const DriverCommand kFocus("focus on|off", &Focus);
const DriverCommand kMinimize("minimize on|off", &Minimize);
const DriverCommand kAnswerAlert("answer-alert BUTTON", &AnswerAlert);
// The handlers from here to `link` do not use the driver: they change the device's state and run
// no frames themselves.
const DriverCommand kNetwork("network on|off", &SetNetwork, Needs::Nothing);
const DriverCommand kFreeSpace("free-space MEGABYTES", &SetFreeSpace, Needs::Nothing);
const DriverCommand kDisk("disk full|free", &SetDisk, Needs::Nothing);
const DriverCommand kLocale("locale NAME", &SetLocale, Needs::Nothing);
const DriverCommand kInsets("insets LEFT BOTTOM RIGHT TOP", &SetInsets, Needs::Nothing);
const DriverCommand kLink("link URL", &ReceiveLink, Needs::Nothing);

const StateKey kFrame("frame", []() -> Json { return FrameTime::FrameCount(); });
const StateKey kClock("clock", []() -> Json { return Clock::UtcNow().ToString("s"); });
const StateKey kDevice("device", &DeviceState);
const PendingWork kAlerts(&UnansweredAlerts);

}  // namespace
}  // namespace Brantel::Testing
