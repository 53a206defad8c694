// `monkey N [MEMORY]`: a player who does things at random, but never quits. Now and then it leaves the game for a while
// and comes back, as a player does between sessions, so that what waits for the clock (offline earnings, new days, the
// ends of events and seasons) comes up too. With a memory file it remembers, from one start of the game to the next,
// which controls it has tried and where they led, as a player knows the way about a game that they played yesterday.

#include <array>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/app_managers.h"
#include "identity/social/widgets/sign_in_dialog.h"
#include "meta/rewards/screens/lootbox_reward_display.h"
#include "meta/rewards/screens/reward_details_widget.h"
#include "meta/shop/iap/store_sheet.h"
#include "platform/base/random.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/input/scroll_view.h"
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
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/widgets/buttons/clickable.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class Monkey {
public:
    Monkey(Driver& driver, std::filesystem::path memory)
        : _driver(driver), _player(driver), _memory(std::move(memory)), _random(GlobalRandom().NextBits()) {
        Recall();
    }

    void Play(int inputs) {
        constexpr int kInputsBetweenChecks = 100;
        constexpr int kLongestPauseFrames = 14;
        for (int input = 1; input <= inputs; ++input) {
            if (_tracing)
                fmt::print("monkey input {} on {} at frame {}{}\n", input, TopViewId(), _frames, OpenViewsTrace());
            Act();
            RunFramesNotingViews(_random.Range(0, kLongestPauseFrames));
            NoteWhatIsShown();
            if (input % kInputsBetweenChecks == 0 || input == inputs) RequireUsableScreen();
        }
        fmt::print("monkey reached {} places: {}\n", _reached.size(), fmt::join(_reached, " "));
        fmt::print("monkey spoke {} languages: {}\n", _languages.size(), fmt::join(_languages, " "));
        const std::vector<std::string> authored = ViewSample::AuthoredViews();
        fmt::print("monkey knows {} authored views: {}\n", authored.size(), fmt::join(authored, " "));
        Remember();
    }

private:
    void Act() {
        _lastTap.reset();
        if (const SystemAlert* alert = SystemAlerts::Current()) return AnswerTheAlert(*alert);
        if (const Ref<SceneObject> stay = StayLabel()) return Tap(UiQueries::ScreenCenter(*stay));
        // Shown the price of a purchase for money, a player mostly thinks better of it.
        constexpr int kPayPercent = 25;
        if (StoreSheet::IsAsking()) {
            const char* answer = _random.Range(0, 100) < kPayPercent ? "confirmButton" : "cancelButton";
            for (const Ref<SceneObject>& control : UiQueries::Tappable()) {
                if (control->Name() == answer && control->Path().find("StoreSheet") != std::string::npos) {
                    return Tap(UiQueries::TapPoint(*control));
                }
            }
        }

        const std::optional<RunnerStates> state = CurrentRunnerState();
        if (!state || *state == RunnerStates::MainMenu) _hasChosenHowToRun = false;
        if (state == RunnerStates::Playing && !_hasChosenHowToRun) {
            _hasChosenHowToRun = true;
            constexpr int kSkilfulRunPercent = 20;
            if (_random.Range(0, 100) < kSkilfulRunPercent) return RunSkilfully();
        }
        const int percent = _random.Range(0, 100);
        if (state == RunnerStates::Playing || state == RunnerStates::DefaultPauseCountdown) return ActInARun(percent);
        // A screen seen for the first time is read, or watched to see what it does, before anything is tapped.
        const std::string view = TopViewId();
        constexpr int kWatchANewViewPercent = 60;
        if (std::exchange(_firstSight, {}) == view && !view.empty() && _random.Range(0, 100) < kWatchANewViewPercent) {
            return Watch();
        }
        // While the camera shows the room, a player moves the phone about, or holds it still while it looks for the
        // table.
        constexpr int kTurnThePhonePercent = 10;
        constexpr int kHoldStillPercent = 15;
        if (ArSession::Instance().SubsystemsRunning()) {
            const int aim = _random.Range(0, 100);
            if (aim < kTurnThePhonePercent) return TurnThePhone();
            if (aim < kTurnThePhonePercent + kHoldStillPercent) return Watch();
        }
        const std::vector<Ref<SceneObject>> controls = UiQueries::Tappable();
        const bool untried = std::ranges::any_of(ControlKeys(view, controls),
                                                 [&](const std::string& key) { return !_tapped.contains(key); });
        // A player comes for the runs: from the menu, one in a few inputs starts the next, so that what a count of runs
        // brings (the first-time popups, the offers after so many runs) comes up too. A screen with something new on
        // it, such as a run's end that offers what the last ones did not, is looked at first.
        const int playPercent = untried ? 4 : 15;
        if (_random.Range(0, 100) < playPercent) {
            if (const Ref<SceneObject> play = Named(controls, "playButton")) return Tap(UiQueries::TapPoint(*play));
        }
        // Paused, a player mostly goes back to the run.
        constexpr int kResumePercent = 50;
        if (state == RunnerStates::DefaultPause && _random.Range(0, 100) < kResumePercent) {
            if (const Ref<SceneObject> resume = Named(controls, "resumeButton")) {
                return Tap(UiQueries::TapPoint(*resume));
            }
        }
        // On a screen with controls that it has not tried yet, it mostly tries them, and seldom leaves; once it has
        // tried them all, it scrolls for more, or goes where it has not finished looking.
        const int controlsUpTo = untried ? 55 : 35;
        const int scrollsUpTo = controlsUpTo + (untried ? 8 : 22);
        const int escapesFrom = untried ? 97 : 93;
        if (percent < controlsUpTo) {
            TapAControl();
        } else if (percent < scrollsUpTo) {
            if (!ScrollAList()) TapAControl();
        } else if (percent < scrollsUpTo + 8) {
            Tap(AnyPoint());
        } else if (percent < scrollsUpTo + 18) {
            Swipe();
        } else if (percent < scrollsUpTo + 22) {
            Drag();
        } else if (percent < escapesFrom - 4) {
            Watch();
        } else if (percent < escapesFrom) {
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
        constexpr int kShortestSeconds = 50;
        constexpr int kLongestSeconds = 100;
        DriverBotInput input(_driver);
        RunnerBot(input).Play(_random.Range(kShortestSeconds, kLongestSeconds));
    }

    /// Either way: a player allows a permission as often as not, and sometimes denies it. One who opened a chooser,
    /// such as the gallery's, mostly chooses something.
    void AnswerTheAlert(const SystemAlert& alert) {
        const int buttons = std::max(1, static_cast<int>(alert.buttons.size()));
        constexpr int kChoosePercent = 75;
        if (buttons > 1 && alert.buttons.front() == "Cancel" && _random.Range(0, 100) < kChoosePercent) {
            return SystemAlerts::Answer(_random.Range(1, buttons));
        }
        SystemAlerts::Answer(_random.Range(0, buttons));
    }

    static Ref<SceneObject> Named(const std::vector<Ref<SceneObject>>& controls, std::string_view name) {
        for (const Ref<SceneObject>& control : controls) {
            if (control->Name() == name) return control;
        }
        return nullptr;
    }

    /// The ways off a screen, which a player takes once they have seen what else it offers.
    static bool LeavesTheView(const SceneObject& control) {
        static const std::set<std::string, std::less<>> kWaysOut{
            "adCloseButton", "backButton",  "cancelButton",   "closeArea", "closeButton", "declineButton",
            "homeButton",    "laterButton", "negativeButton", "outside",   "quitButton",  "tapToClose"};
        return kWaysOut.contains(control.Name());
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
    /// a control that leads, by the ways it remembers, towards a view where it has not tried everything yet.
    void TapAControl() {
        // The game takes one click in a short while, however many controls are pressed; a player's taps come further
        // apart than that, and one that would be lost does not count as tried.
        const int64_t sinceClick = Clickable::FramesSinceClick();
        if (sinceClick < Clickable::kClickFrameDelay) {
            RunFramesNotingViews(static_cast<int>(Clickable::kClickFrameDelay - sinceClick));
        }
        if (SystemAlerts::Current()) return;
        const std::vector<Ref<SceneObject>> controls = UiQueries::Tappable();
        const std::string view = TopViewId();
        if (controls.empty()) return;
        const std::vector<std::string> keys = ControlKeys(view, controls);
        std::vector<int> untried;
        std::vector<int> untriedStaying;
        for (int index = 0; index < static_cast<int>(controls.size()); ++index) {
            if (_tapped.contains(keys[index])) continue;
            untried.push_back(index);
            if (!LeavesTheView(*controls[index])) untriedStaying.push_back(index);
        }
        constexpr int kNewControlPercent = 80;
        constexpr int kStayingFirstPercent = 85;
        constexpr int kTowardsUnexploredPercent = 65;
        int chosen = _random.Range(0, static_cast<int>(controls.size()));
        if (!untried.empty() && _random.Range(0, 100) < kNewControlPercent) {
            const std::vector<int>& pool =
                !untriedStaying.empty() && _random.Range(0, 100) < kStayingFirstPercent ? untriedStaying : untried;
            chosen = pool[_random.Range(0, static_cast<int>(pool.size()))];
        } else if (untried.empty() && _random.Range(0, 100) < kTowardsUnexploredPercent) {
            if (const std::optional<int> towards = TowardsUnexplored(keys, view)) chosen = *towards;
        }
        _tapped.insert(keys[chosen]);
        _lastTap = {keys[chosen], view};
        const bool asksForAVideo = AsksForAVideo(*controls[chosen]);
        Tap(UiQueries::TapPoint(*controls[chosen]));
        // Having asked for a video, a player mostly waits for it to start, or to hear that there is none.
        constexpr int kWaitForTheVideoPercent = 70;
        if (asksForAVideo && _random.Range(0, 100) < kWaitForTheVideoPercent) {
            RunFramesNotingViews(_random.Range(6, 10) * Driver::kFramesPerSecond);
        }
    }

    static bool AsksForAVideo(const SceneObject& control) {
        static const std::set<std::string, std::less<>> kVideoButtons{"adsButton", "watchAdButton", "watchAdsButton"};
        return kVideoButtons.contains(control.Name());
    }

    /// The first step of a shortest way, by the controls that it remembers and the views they led to, from this view to
    /// one that still has untried controls or that it has never looked at. Of several first steps as short, any.
    std::optional<int> TowardsUnexplored(const std::vector<std::string>& keys, const std::string& view) {
        constexpr int kFarthest = 6;
        std::vector<int> firstSteps;
        std::map<std::string, int> distance{{view, 0}};
        // Each view on the way carries the first steps that reach it.
        std::map<std::string, std::set<int>> ways;
        std::deque<std::string> next;
        for (int index = 0; index < static_cast<int>(keys.size()); ++index) {
            const auto led = _ledTo.find(keys[index]);
            if (led == _ledTo.end()) continue;
            for (const std::string& to : led->second) {
                if (to == view) continue;
                if (IsUnexplored(to)) firstSteps.push_back(index);
                if (distance.emplace(to, 1).second) next.push_back(to);
                if (distance[to] == 1) ways[to].insert(index);
            }
        }
        while (firstSteps.empty() && !next.empty()) {
            const std::string at = next.front();
            next.pop_front();
            if (distance[at] >= kFarthest) continue;
            const std::string prefix = at + "|";
            for (auto led = _ledTo.lower_bound(prefix); led != _ledTo.end() && led->first.starts_with(prefix); ++led) {
                for (const std::string& to : led->second) {
                    const auto [known, isNew] = distance.emplace(to, distance[at] + 1);
                    if (known->second != distance[at] + 1) continue;
                    ways[to].insert(ways[at].begin(), ways[at].end());
                    if (!isNew) continue;
                    if (IsUnexplored(to)) {
                        for (const int index : ways[to])
                            firstSteps.push_back(index);
                    }
                    next.push_back(to);
                }
            }
        }
        if (firstSteps.empty()) return std::nullopt;
        return firstSteps[_random.Range(0, static_cast<int>(firstSteps.size()))];
    }

    /// How the monkey remembers each control: "view|path", and for the second and further of a few controls with one
    /// path, such as the copies of a list's template, their place among them, so that each is worth a try.
    static std::vector<std::string> ControlKeys(const std::string& view,
                                                const std::vector<Ref<SceneObject>>& controls) {
        constexpr int kDistinctNamesakes = 8;
        std::vector<std::string> keys;
        std::map<std::string, int> seen;
        for (const Ref<SceneObject>& control : controls) {
            std::string key = view + "|" + control->Path();
            const int earlier = seen[key]++;
            if (earlier > 0 && earlier < kDistinctNamesakes) key += "#" + std::to_string(earlier);
            keys.push_back(std::move(key));
        }
        return keys;
    }

    bool IsUnexplored(const std::string& view) const {
        const auto left = _untriedLeft.find(view);
        return left == _untriedLeft.end() || left->second > 0;
    }

    /// Counts the untried controls of the view on top, as it stands now.
    void NoteUntriedControls() {
        const std::string view = TopViewId();
        if (view.empty()) return;
        int untried = 0;
        for (const std::string& key : ControlKeys(view, UiQueries::Tappable())) {
            if (!_tapped.contains(key)) ++untried;
        }
        if (_untriedLeft.insert_or_assign(view, untried).second) _firstSight = view;
    }

    /// A run's end screen shows what that run brought, such as a doubler that the last one had lit: a player looks at
    /// each afresh, as at a screen new to them, so its controls count as untried again when the next run ends.
    void ForgetTheLastRunsEnd() {
        const bool atAnEnd = CurrentRunnerState() == RunnerStates::EndRun;
        if (atAnEnd && !_atARunsEnd) {
            const std::string prefix = std::string(ViewConfigIds::UiEndRunView) + "|";
            std::erase_if(_tapped, [&](const std::string& key) { return key.starts_with(prefix); });
            _firstSight = ViewConfigIds::UiEndRunView;
        }
        _atARunsEnd = atAnEnd;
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

    /// The open views, the top one last, for the trace.
    static std::string OpenViewsTrace() {
        const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
        if (!navigation) return {};
        std::string views;
        for (const auto& entry : navigation->HistoryStack())
            views += " " + entry.ViewConfigId;
        return " [" + views + " ]";
    }

    static std::string TopViewId() {
        const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
        if (!navigation || navigation->HistoryStack().empty()) return {};
        return navigation->HistoryStack().back().ViewConfigId;
    }

    void Tap(std::optional<Vector2> point) {
        if (!point) return;
        if (_tracing) fmt::print("monkey taps {} {}: {}\n", point->x, point->y, _lastTap ? _lastTap->first : "");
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

    /// Scrolls a list that shows on screen along its way, as a player looks for what is further down or along: mostly
    /// on towards the end that it has not come to yet, by a drag or a flick. False when no list is in reach.
    bool ScrollAList() {
        std::vector<std::pair<Ref<ScrollView>, Rect>> lists;
        for (Canvas* canvas : Canvas::All()) {
            if (!canvas->IsOnScreen()) continue;
            for (const Ref<ScrollView>& list : canvas->GetComponentsInChildren<ScrollView>()) {
                if (!list->IsEnabled() || (!list->Scrolls(kAxisX) && !list->Scrolls(kAxisY))) continue;
                SceneObject& object = list->GetObject();
                const std::optional<Rect> visible = UiQueries::VisibleRect(object);
                if (visible && !UiQueries::CoveredBy(object)) lists.emplace_back(list, *visible);
            }
        }
        if (lists.empty()) return false;
        const auto& [list, rect] = lists[_random.Range(0, static_cast<int>(lists.size()))];
        const RectAxis axis = list->Scrolls(kAxisY) ? kAxisY : kAxisX;
        // The content's position runs from 0 at the bottom or left to 1 at the top or right. A finger that moves up or
        // to the left brings on what is below or to the right.
        const float position = list->NormalizedPosition()[axis];
        const bool atTheStart = axis == kAxisY ? position > 0.98f : position < 0.02f;
        const bool atTheEnd = axis == kAxisY ? position < 0.02f : position > 0.98f;
        constexpr int kOnwardsPercent = 75;
        bool onwards = _random.Range(0, 100) < kOnwardsPercent;
        if (atTheStart) onwards = true;
        if (atTheEnd) onwards = false;
        const float share = 0.3f + 0.4f * _random.Value();
        Vector2 from = rect.Min() + rect.Size() * Vector2{0.3f + 0.4f * _random.Value(), 0.3f + 0.4f * _random.Value()};
        Vector2 to = from;
        // On screen, y grows upwards.
        const float along = rect.Size()[axis] * share * (onwards ? 1.0f : -1.0f);
        if (axis == kAxisY) {
            from.y = rect.Center().y - along / 2;
            to.y = rect.Center().y + along / 2;
        } else {
            from.x = rect.Center().x + along / 2;
            to.x = rect.Center().x - along / 2;
        }
        _player.Stroke(from, to, _random.Range(0, 2) == 0 ? _random.Range(3, 6) : _random.Range(10, 20));
        _player.Release(to);
        return true;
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
            ++_frames;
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
        ForgetTheLastRunsEnd();
        NoteUntriedControls();
        if (AppManagers::HasInstance()) _languages.insert(AppManagers::Localization().CurrentCulture().Name());
        for (const Ref<TextLabel>& label : UiQueries::VisibleLabels()) {
            const SceneObject& object = label->GetObject();
            if (object.GetComponentInParent<TooltipView>()) _reached.insert("(tooltip)");
            if (object.GetComponentInParent<RewardDetailsWidget>()) _reached.insert("(reward-details)");
            if (object.GetComponentInParent<LootboxRewardDisplay>()) _reached.insert("(box)");
        }
    }

    /// Reads what an earlier session of the same player left in the memory file, if there is one.
    void Recall() {
        if (_memory.empty()) return;
        std::ifstream file(_memory);
        std::string line;
        while (std::getline(file, line)) {
            const size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            const std::string kind = line.substr(0, tab);
            const std::string rest = line.substr(tab + 1);
            const size_t second = rest.find('\t');
            if (kind == "random") {
                _random = RandomSource(std::stoull(rest) ^ _random.NextBits());
            } else if (kind == "tapped") {
                _tapped.insert(rest);
            } else if (kind == "led" && second != std::string::npos) {
                _ledTo[rest.substr(0, second)].insert(rest.substr(second + 1));
            } else if (kind == "untried" && second != std::string::npos) {
                _untriedLeft[rest.substr(0, second)] = std::stoi(rest.substr(second + 1));
            }
        }
    }

    void Remember() const {
        if (_memory.empty()) return;
        RandomSource next = _random;
        std::ofstream file(_memory, std::ios::trunc);
        file << "random\t" << ((static_cast<uint64_t>(next.NextBits()) << 32) | next.NextBits()) << '\n';
        for (const std::string& key : _tapped)
            file << "tapped\t" << key << '\n';
        for (const auto& [key, views] : _ledTo) {
            for (const std::string& view : views)
                file << "led\t" << key << '\t' << view << '\n';
        }
        for (const auto& [view, untried] : _untriedLeft)
            file << "untried\t" << view << '\t' << untried << '\n';
        if (!file) throw ScriptFailure(fmt::format("could not write the monkey's memory to {}", _memory.string()));
    }

    Driver& _driver;
    Player _player;
    std::filesystem::path _memory;
    /// With MONKEY_TRACE set, it prints each input's views and each tap, so that a failing seed can be followed.
    bool _tracing = std::getenv("MONKEY_TRACE") != nullptr;
    /// Run by the monkey in this session.
    int _frames = 0;
    RandomSource _random;
    bool _hasChosenHowToRun = false;
    /// Whether the runner was at a run's end when the monkey last looked.
    bool _atARunsEnd = false;
    /// A view that came up on top for the first time for this player, until the next input.
    std::string _firstSight;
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

const DriverCommand kMonkey("monkey INPUTS [MEMORY]", [](Driver& driver, CommandArguments& arguments) {
    const int inputs = arguments.Integer();
    Monkey(driver, arguments.IsEmpty() ? std::filesystem::path() : std::filesystem::path(arguments.Text()))
        .Play(inputs);
});

}  // namespace
}  // namespace Brantel::Testing
