// `monkey N`: a player who does things at random, but never quits. Now and then it leaves the game for a while and
// comes back, as a player does between sessions, so that what waits for the clock (offline earnings, new days, the ends
// of events and seasons) comes up too.

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/app_managers.h"
#include "identity/social/widgets/sign_in_dialog.h"
#include "meta/rewards/screens/reward_details_widget.h"
#include "meta/rewards/screens/reward_displays.h"
#include "meta/shop/iap/store_sheet.h"
#include "platform/base/random.h"
#include "platform/canvas/text/text_label.h"
#include "platform/canvas/ui_queries.h"
#include "platform/device/screen.h"
#include "platform/device/system_alerts.h"
#include "platform/sdk/ar_session.h"
#include "platform/sdk/store_service.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "tests/play/driver.h"
#include "tests/play/driver_bot_input.h"
#include "tests/play/player.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"
#include "tests/support/game/runner_bot.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/tooltips/tooltip_view.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _player(driver), _random(GlobalRandom().NextBits()) {}

    void Play(int inputs) {
        constexpr int kInputsBetweenChecks = 100;
        constexpr int kLongestPauseFrames = 14;
        for (int input = 1; input <= inputs; ++input) {
            Act();
            RunFramesNotingViews(_random.Range(0, kLongestPauseFrames));
            NoteWhatIsShown();
            if (input % kInputsBetweenChecks == 0 || input == inputs) RequireUsableScreen();
        }
        fmt::print("monkey reached {} places: {}\n", _reached.size(), fmt::join(_reached, " "));
        fmt::print("monkey spoke {} languages: {}\n", _languages.size(), fmt::join(_languages, " "));
        const std::vector<std::string> authored = ViewSample::AuthoredViews();
        fmt::print("monkey knows {} authored views: {}\n", authored.size(), fmt::join(authored, " "));
    }

private:
    void Act() {
        _lastTap.reset();
        if (const SystemAlert* alert = SystemAlerts::Current()) {
            // Either way: a player allows a permission as often as not, and sometimes denies it.
            return SystemAlerts::Answer(_random.Range(0, std::max(1, static_cast<int>(alert->buttons.size()))));
        }
        if (const Ref<SceneObject> stay = StayLabel()) return Tap(UiQueries::ScreenCenter(*stay));

        const std::optional<RunnerStates> state = CurrentRunnerState();
        if (!state || *state == RunnerStates::MainMenu) _hasChosenHowToRun = false;
        if (state == RunnerStates::Playing && !_hasChosenHowToRun) {
            _hasChosenHowToRun = true;
            constexpr int kSkilfulRunPercent = 20;
            if (_random.Range(0, 100) < kSkilfulRunPercent) return RunSkilfully();
        }
        const int percent = _random.Range(0, 100);
        if (state == RunnerStates::Playing || state == RunnerStates::DefaultPauseCountdown) return ActInARun(percent);
        constexpr int kTurnThePhonePercent = 10;
        if (ArSession::Instance().SubsystemsRunning() && _random.Range(0, 100) < kTurnThePhonePercent) {
            return TurnThePhone();
        }
        // A player comes for the runs: from the menu, one in a few inputs starts the next, so that what a count of runs
        // brings (the first-time popups, the offers after so many runs) comes up too.
        constexpr int kPlayPercent = 15;
        if (_random.Range(0, 100) < kPlayPercent) {
            if (const Ref<SceneObject> play = ControlNamed("playButton")) return Tap(UiQueries::TapPoint(*play));
        }
        if (percent < 45) {
            TapAControl();
        } else if (percent < 56) {
            Tap(AnyPoint());
        } else if (percent < 80) {
            Swipe();
        } else if (percent < 86) {
            Drag();
        } else if (percent < 88) {
            Watch();
        } else if (percent < 93) {
            _player.HitKey("space");
        } else if (percent < 98) {
            _player.HitKey("escape");
        } else if (_random.Range(0, 3) > 0) {
            _player.SetWindowFocused(false);
            _player.SetWindowFocused(true);
        } else {
            LeaveForAWhile();
        }
    }

    /// Puts the game away, lets minutes, hours or days go by, and comes back to it.
    void LeaveForAWhile() {
        constexpr std::array<double, 7> kAwaySeconds{5 * 60,    50 * 60,   3 * 3600, 9 * 3600,
                                                     26 * 3600, 2 * 86400, 4 * 86400};
        _player.SetWindowFocused(false);
        _player.SetWindowMinimized(true);
        _driver.GameClock().AdvanceSeconds(kAwaySeconds[_random.Range(0, static_cast<int>(kAwaySeconds.size()))]);
        // On a family account a parent looks at the purchases that wait, and mostly approves them.
        constexpr int kApprovePercent = 70;
        StoreService& store = StoreService::Instance();
        if (store.DeferredCount() > 0 && _random.Range(0, 100) < kApprovePercent) store.ApproveDeferred();
        _driver.RunFrames();
        _player.SetWindowMinimized(false);
        _player.SetWindowFocused(true);
    }

    /// A player in a run mostly runs, also while it counts down to go on after a pause. A monkey that pressed pause as
    /// often as any other control would spend its inputs in the pause menu, and its runs would never reach a crash, the
    /// revive offer, the end screen or the boxes won on the way.
    void ActInARun(int percent) {
        if (percent < 3) {
            TapAControl();
        } else if (percent < 4) {
            _player.HitKey("escape");
        } else if (percent < 15) {
            Tap(AnyPoint());
        } else if (percent < 99) {
            Swipe();
        } else {
            _player.SetWindowFocused(false);
            _player.SetWindowFocused(true);
        }
    }

    /// Random swipes crash within seconds, and what a run gives on its way (boxes, keys, a long count-up at the end)
    /// comes later. So some runs start with a stretch of the runner bot's play, by the same swipes and taps.
    void RunSkilfully() {
        constexpr int kShortestSeconds = 40;
        constexpr int kLongestSeconds = 70;
        DriverBotInput input(_driver);
        RunnerBot(input).Play(_random.Range(kShortestSeconds, kLongestSeconds));
    }

    static Ref<SceneObject> ControlNamed(std::string_view name) {
        for (const Ref<SceneObject>& control : UiQueries::Tappable()) {
            if (control->Name() == name) return control;
        }
        return nullptr;
    }

    /// The harmless answer of the dialog that asks whether to quit, while that is up.
    static Ref<SceneObject> StayLabel() {
        const std::string stay = LocalizationHelper::GetCommonText("stay");
        for (const Ref<TextLabel>& label : UiQueries::VisibleLabels()) {
            if (!stay.empty() && label->Text() == stay) return &label->GetObject();
        }
        return nullptr;
    }

    /// Mostly a control that it has not tapped yet on this view, so that its inputs spread over the game's screens
    /// instead of going round the few that a random tap falls on most. Once it has tried them all, it would rather take
    /// a control that led it before to a view where it has not tried everything yet.
    void TapAControl() {
        const std::vector<Ref<SceneObject>> controls = UiQueries::Tappable();
        if (controls.empty()) return;
        const std::string view = TopViewId();
        std::vector<const Ref<SceneObject>*> untried;
        std::vector<const Ref<SceneObject>*> leadingOn;
        for (const Ref<SceneObject>& control : controls) {
            const std::string key = view + "|" + control->Path();
            if (!_tapped.contains(key)) {
                untried.push_back(&control);
            } else if (LeadsToUnexplored(key, view)) {
                leadingOn.push_back(&control);
            }
        }
        _untriedLeft[view] = static_cast<int>(untried.size());
        constexpr int kNewControlPercent = 75;
        constexpr int kLeadingOnPercent = 60;
        const Ref<SceneObject>* chosen = &controls[_random.Range(0, static_cast<int>(controls.size()))];
        if (!untried.empty() && _random.Range(0, 100) < kNewControlPercent) {
            chosen = untried[_random.Range(0, static_cast<int>(untried.size()))];
        } else if (untried.empty() && !leadingOn.empty() && _random.Range(0, 100) < kLeadingOnPercent) {
            chosen = leadingOn[_random.Range(0, static_cast<int>(leadingOn.size()))];
        }
        const std::string key = view + "|" + (*chosen)->Path();
        if (_tapped.insert(key).second && _untriedLeft[view] > 0) --_untriedLeft[view];
        _lastTap = {key, view};
        Tap(UiQueries::TapPoint(**chosen));
    }

    bool LeadsToUnexplored(const std::string& key, const std::string& view) const {
        const auto led = _ledTo.find(key);
        if (led == _ledTo.end()) return false;
        return std::ranges::any_of(led->second, [&](const std::string& next) {
            const auto left = _untriedLeft.find(next);
            return next != view && (left == _untriedLeft.end() || left->second > 0);
        });
    }

    /// Remembers which view came up on top after the latest tap of a control, within bounds.
    void NoteWhereTheTapLed() {
        if (!_lastTap) return;
        const std::string view = TopViewId();
        if (view.empty() || view == _lastTap->second) return;
        constexpr size_t kMostControls = 4096;
        constexpr size_t kMostViewsAControlOpens = 6;
        const auto led = _ledTo.find(_lastTap->first);
        if (led == _ledTo.end() && _ledTo.size() >= kMostControls) return;
        std::set<std::string>& views = led == _ledTo.end() ? _ledTo[_lastTap->first] : led->second;
        if (views.size() < kMostViewsAControlOpens) views.insert(view);
        _lastTap.reset();
    }

    static std::string TopViewId() {
        const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
        if (!navigation || navigation->HistoryStack().empty()) return {};
        return navigation->HistoryStack().back().ViewConfigId;
    }

    void Tap(std::optional<Vector2> point) {
        if (!point) return;
        _player.Press(*point);
        _player.Release(*point);
    }

    void Swipe() {
        const Vector2 to = AnyPoint();
        _player.Stroke(AnyPoint(), to, 2);
        _player.Release(to);
    }

    /// A slow straight drag, as a player scrolls a list to what is further down or along, or moves a thing about.
    void Drag() {
        const Vector2 from = AnyPoint();
        const bool upOrDown = _random.Range(0, 3) > 0;
        const float length = (0.2f + 0.5f * _random.Value()) * (_random.Range(0, 2) == 0 ? 1.0f : -1.0f);
        const Vector2 to =
            glm::clamp(from + Vector2(Screen::Size()) * (upOrDown ? Vector2{0, length} : Vector2{length, 0}),
                       Vector2{0, 0}, Vector2(Screen::Size() - 1));
        _player.Stroke(from, to, _random.Range(8, 30));
        _player.Release(to);
    }

    /// Does nothing for a few seconds, as a player who reads a screen or waits to see what it does.
    void Watch() {
        constexpr int kShortestSeconds = 2;
        constexpr int kLongestSeconds = 12;
        RunFramesNotingViews(_random.Range(kShortestSeconds, kLongestSeconds) * Driver::kFramesPerSecond);
    }

    /// While the camera shows the room, points the phone back at the table in front of it, or away somewhere else.
    void TurnThePhone() {
        ArSession& session = ArSession::Instance();
        const ArSession::Device& device = session.Simulation();
        if (_random.Range(0, 2) == 0) {
            session.AimCamera(device.cameraRest, Vector3{device.cameraPitchDegrees, 0, 0});
        } else {
            const Vector3 angles{_random.Range(-40.0f, 20.0f), _random.Range(60.0f, 300.0f), 0.0f};
            session.AimCamera(device.cameraRest, angles);
        }
        RunFramesNotingViews(_random.Range(10, 90));
    }

    Vector2 AnyPoint() { return Vector2{_random.Value(), _random.Value()} * Vector2(Screen::Size() - 1); }

    void RequireUsableScreen() {
        _driver.WaitUntil([]() -> std::optional<std::string> {
            if (SystemAlerts::Current()) return std::nullopt;
            // The sign-in window and the store's sheet stand over the game as a system's would, and the game is busy
            // until they answer.
            if (!SignInDialog::IsAsking() && !StoreSheet::IsAsking()) {
                if (InteractionBlocker::IsBlocking()) return "input is still blocked";
                if (ThinkingOverlay::IsShowing()) return "the busy overlay is still up";
            }
            // A run is played by swipes, and its tutorial may wait for one with nothing to tap.
            if (UiQueries::Tappable().empty() && CurrentRunnerState() != RunnerStates::Playing) {
                return "nothing can be tapped";
            }
            return std::nullopt;
        });
    }

    /// Every view that is open on any frame counts as reached, also one that a popup covers or that is gone again
    /// before the next input.
    void RunFramesNotingViews(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _driver.RunFrames();
            NoteOpenViews();
        }
    }

    void NoteOpenViews() {
        const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
        if (!navigation) return;
        for (const auto& entry : navigation->HistoryStack()) {
            if (!_reached.contains(entry.ViewConfigId)) _reached.insert(entry.ViewConfigId);
        }
    }

    /// Where the monkey has been: the views, and the panels and bubbles that open inside a view, so that a script can
    /// tell which screens its inputs reach.
    void NoteWhatIsShown() {
        NoteOpenViews();
        NoteWhereTheTapLed();
        if (AppManagers::HasInstance()) _languages.insert(AppManagers::Localization().CurrentCulture().Name());
        for (const Ref<TextLabel>& label : UiQueries::VisibleLabels()) {
            const SceneObject& object = label->GetObject();
            if (object.GetComponentInParent<TooltipView>()) _reached.insert("(tooltip)");
            if (object.GetComponentInParent<RewardDetailsWidget>()) _reached.insert("(reward-details)");
            if (object.GetComponentInParent<LootboxRewardDisplay>()) _reached.insert("(box)");
        }
    }

    Driver& _driver;
    Player _player;
    RandomSource _random;
    bool _hasChosenHowToRun = false;
    std::set<std::string> _reached;
    std::set<std::string> _languages;
    std::set<std::string> _tapped;
    /// By "view|control": the views that tapping it brought up.
    std::map<std::string, std::set<std::string>> _ledTo;
    /// By view: how many of its controls were still untried when it was last on top.
    std::map<std::string, int> _untriedLeft;
    /// The latest tap's "view|control" and view.
    std::optional<std::pair<std::string, std::string>> _lastTap;
};

const DriverCommand kMonkey("monkey INPUTS", [](Driver& driver, CommandArguments& arguments) {
    Monkey(driver).Play(arguments.Integer());
});

}  // namespace
}  // namespace Brantel::Testing
