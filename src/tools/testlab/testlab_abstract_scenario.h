#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/scenes/scene.h"
#include "platform/base/cancellation.h"
#include "platform/base/object.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {
class AnalyticsDataEvent;
class NavigationContext;
class Slice;
struct CityEntry;
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur::Testlab {

using EnvironmentVariables = std::map<std::string, std::string>;

/// A check of a scenario that the game did not pass; its message says what was expected and what was found.
class ScenarioCheckFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The base of every test-lab scenario, and the steps with which a scenario plays the game as a player would: boot
/// into the main menu, play a run through its end screens, wait for screens, travel to a city, watch a revive ad.
///
/// Every step runs on the main thread and resumes on a later frame. Unlike a player, each one also looks at the
/// game's own state and throws `ScenarioCheckFailure` when that is not what the step has led to, so that a scenario
/// that passes has shown something. The scenarios play what their names say rather than only waiting a moment: a body
/// that only waited would report a build that cannot boot, run, revive by an ad, record or share as passing, a
/// failure reported as success. Each step watches the run's token: the bodies play through these steps, and a step
/// that polled on after the runner had cancelled the run, for an exception or the application's quitting, would never
/// return, so the results would never be written.
class TestLabAbstractScenario : public Object {
public:
    /// Completes when the scenario is over; throws when it failed.
    virtual Task<> Execute(EnvironmentVariables variables, CancellationToken token) = 0;
    virtual std::string Key() const = 0;

    /// The names that the game's slices go by (`Slice::SliceName`); a slice is found by a name that holds one.
    static constexpr std::string_view kMainMenuSlice = "slice_MainMenu";
    static constexpr std::string_view kNewHighScoreSlice = "slice_NewHighScore";
    static constexpr std::string_view kEndRunSlice = "slice_EndRun";
    static constexpr std::string_view kRunReviveSlice = "slice_RunRevive";
    /// The cities that a scenario travels to, the first that is not the featured one.
    static constexpr std::string_view kDestinationCities[] = {"bali", "berlin", "sanfrancisco", "peru"};
    /// The player's age that the steps answer the age question with.
    static constexpr int kAdultAge = 30;
    /// What every scenario that only looks ends with: the game stays up for a moment.
    static constexpr int kLingerMilliseconds = 2000;

protected:
    /// Boots the game from the test lab's own scene, as a player of age 30 who gives consent and has played before,
    /// and returns in the main menu.
    Task<> WaitForBootstrapAndMainMenu(CancellationToken token);
    /// Plays one run from the main menu for `duration` milliseconds, safe from crashes, then lets it end and takes it
    /// through the new best score and the end screen back to the menu. No revive is offered.
    Task<> WaitForRunCompleted(std::string identifier, bool disable3DRendering, int duration, CancellationToken token);

    Task<> LoadBuiltInScene(Scene scene, CancellationToken token);
    /// Loads the content scene beside the others, through the game's scene manager.
    static Task<> LoadAddressableScene(Scene scene);
    Task<> SceneReady(Scene scene, CancellationToken token);
    Task<> ProfileReady(CancellationToken token);
    /// Waits until a slice whose name holds the text is active, and returns it.
    Task<Ref<Slice>> SliceShown(std::string sliceName, CancellationToken token);
    Task<> EndRunFeedbackDone(CancellationToken token);
    Task<> ViewConfigShown(std::string viewConfigId, CancellationToken token);
    Task<> SetConsentData();
    Task<> StartRun(CancellationToken token);
    Task<> HighscoreTapToContinue(CancellationToken token);
    Task<> QuitEndRun(CancellationToken token);
    Task<> TravelToCity(Shared<CityEntry> city, CancellationToken token);
    /// Loads the first city of `kDestinationCities` that is not the featured one; if the game has none of them, the
    /// first city of its own that is not. Gives the city.
    Task<Shared<CityEntry>> SelectDestinationCity(CancellationToken token);
    Task<> ForceClickWatchReviveAd(CancellationToken token);
    /// Waits until the run is over and the game shows the menu again, with the track's and the pools' work done.
    Task<> WaitForMenuSettled(CancellationToken token);
    /// Keeps the runner from crashing, or lets the next obstacle end the run again.
    static void SetRunnerSafe(bool safe);
    void SampleAnalyticsEvents();
    void SampleTravelToCity();
    /// Deletes the folders under the persistent data folder; files directly in it stay.
    static void ClearStorage();

    /// Throws `ScenarioCheckFailure` with the message unless the condition holds.
    static void Require(bool condition, std::string_view message);
    /// Polls each frame until the condition holds.
    template <class Condition>
    Task<> WaitUntil(Condition condition, CancellationToken token) {
        while (!condition()) {
            token.ThrowIfCancellationRequested();
            co_await Yield();
        }
    }

    int CitiesTravelled() const { return _citiesTravelled; }

private:
    void OnAnalyticsEvent(AnalyticsDataEvent* event);
    void OnTravelToCityStart(Shared<CityEntry> city);
    void OnTravelToCityEnd(Shared<CityEntry> city);
    void OnNavigationDone(Shared<NavigationContext> context);
    /// The active slice whose name holds the text, as `T`; throws if there is none, or it is of another class.
    template <class T>
    static Ref<T> ActiveSlice(std::string_view sliceName);

    std::optional<TaskCompletionSource<bool>> _navigationCompletionSource;
    std::string _navigationCompletionParameter;
    int _citiesTravelled = 0;
};

}  // namespace Brantel::Vovezur::Testlab
