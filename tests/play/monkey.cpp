// `monkey N`: a player who does things at random, but never quits.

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
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "tests/play/driver.h"
#include "tests/play/driver_bot_input.h"
#include "tests/play/player.h"
#include "tests/play/registry.h"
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
            _driver.RunFrames(_random.Range(0, kLongestPauseFrames));
            NoteWhatIsShown();
            if (input % kInputsBetweenChecks == 0 || input == inputs) RequireUsableScreen();
        }
        fmt::print("monkey reached {} places: {}\n", _reached.size(), fmt::join(_reached, " "));
        fmt::print("monkey spoke {} languages: {}\n", _languages.size(), fmt::join(_languages, " "));
    }

private:
    void Act() {
        if (SystemAlerts::Current()) return SystemAlerts::Answer(0);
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
        if (percent < 45) {
            TapAControl();
        } else if (percent < 58) {
            Tap(AnyPoint());
        } else if (percent < 88) {
            Swipe();
        } else if (percent < 93) {
            _player.HitKey("space");
        } else if (percent < 98) {
            _player.HitKey("escape");
        } else {
            _player.SetWindowFocused(false);
            _player.SetWindowFocused(true);
        }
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

    /// The harmless answer of the dialog that asks whether to quit, while that is up.
    static Ref<SceneObject> StayLabel() {
        const std::string stay = LocalizationHelper::GetCommonText("stay");
        for (const Ref<TextLabel>& label : UiQueries::VisibleLabels()) {
            if (!stay.empty() && label->Text() == stay) return &label->GetObject();
        }
        return nullptr;
    }

    /// Mostly a control that it has not tapped yet on this view, so that its inputs spread over the game's screens
    /// instead of going round the few that a random tap falls on most.
    void TapAControl() {
        const std::vector<Ref<SceneObject>> controls = UiQueries::Tappable();
        if (controls.empty()) return;
        const std::string view = TopViewId();
        std::vector<const Ref<SceneObject>*> untried;
        for (const Ref<SceneObject>& control : controls) {
            if (!_tapped.contains(view + "|" + control->Path())) untried.push_back(&control);
        }
        constexpr int kNewControlPercent = 75;
        const Ref<SceneObject>& chosen = !untried.empty() && _random.Range(0, 100) < kNewControlPercent
                                             ? *untried[_random.Range(0, static_cast<int>(untried.size()))]
                                             : controls[_random.Range(0, static_cast<int>(controls.size()))];
        _tapped.insert(view + "|" + chosen->Path());
        Tap(UiQueries::TapPoint(*chosen));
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
            if (UiQueries::Tappable().empty()) return "nothing can be tapped";
            return std::nullopt;
        });
    }

    /// Where the monkey has been: the views on top, and the panels and bubbles that open inside a view, so that a
    /// script can tell which screens its inputs reach.
    void NoteWhatIsShown() {
        if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
            const auto& history = navigation->HistoryStack();
            if (!history.empty()) _reached.insert(history.back().ViewConfigId);
        }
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
};

const DriverCommand kMonkey("monkey INPUTS", [](Driver& driver, CommandArguments& arguments) {
    Monkey(driver).Play(arguments.Integer());
});

}  // namespace
}  // namespace Brantel::Testing
