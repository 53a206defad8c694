// `monkey N`: a player who does things at random, but never quits.

#include <optional>
#include <string>
#include <vector>

#include "identity/social/widgets/sign_in_dialog.h"
#include "platform/base/random.h"
#include "platform/canvas/text/text_label.h"
#include "platform/canvas/ui_queries.h"
#include "platform/device/screen.h"
#include "platform/device/system_alerts.h"
#include "privacy/localization/localization_helper.h"
#include "tests/play/driver.h"
#include "tests/play/player.h"
#include "tests/play/registry.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/notices/thinking_overlay.h"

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
            if (input % kInputsBetweenChecks == 0 || input == inputs) RequireUsableScreen();
        }
    }

private:
    void Act() {
        if (SystemAlerts::Current()) return SystemAlerts::Answer(0);
        if (const Ref<SceneObject> stay = StayLabel()) return Tap(UiQueries::ScreenCenter(*stay));

        const int percent = _random.Range(0, 100);
        if (percent < 30) {
            TapAControl();
        } else if (percent < 45) {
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

    /// The harmless answer of the dialog that asks whether to quit, while that is up.
    static Ref<SceneObject> StayLabel() {
        const std::string stay = LocalizationHelper::GetCommonText("stay");
        for (const Ref<TextLabel>& label : UiQueries::VisibleLabels()) {
            if (!stay.empty() && label->Text() == stay) return &label->GetObject();
        }
        return nullptr;
    }

    void TapAControl() {
        const std::vector<Ref<SceneObject>> controls = UiQueries::Tappable();
        if (!controls.empty()) Tap(UiQueries::TapPoint(*controls[_random.Range(0, static_cast<int>(controls.size()))]));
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
            // The sign-in window stands over the game as a system's would, and the game is busy until it answers.
            if (!SignInDialog::IsAsking()) {
                if (InteractionBlocker::IsBlocking()) return "input is still blocked";
                if (ThinkingOverlay::IsShowing()) return "the busy overlay is still up";
            }
            if (UiQueries::Tappable().empty()) return "nothing can be tapped";
            return std::nullopt;
        });
    }

    Driver& _driver;
    Player _player;
    RandomSource _random;
};

const DriverCommand kMonkey("monkey INPUTS", [](Driver& driver, CommandArguments& arguments) {
    Monkey(driver).Play(arguments.Integer());
});

}  // namespace
}  // namespace Brantel::Testing
