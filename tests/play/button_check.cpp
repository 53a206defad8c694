// `check-buttons`: taps every control of every authored view, each in a freshly opened view, and fails on one whose
// tap changes nothing that a player could see or that the game keeps.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "identity/social/widgets/sign_in_dialog.h"
#include "meta/shop/iap/store_sheet.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/ui_queries.h"
#include "platform/device/system_alerts.h"
#include "platform/scene/world.h"
#include "tests/play/driver.h"
#include "tests/play/interface_commands.h"
#include "tests/play/player.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/buttons/clickable.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Json = nlohmann::json;

/// Long enough for a popup to open or close, a toggle to turn and a request to the local backend to come back.
constexpr int kFramesAfterTap = 75;

/// Parts of `state` that move by themselves or with any tap, such as the click's sound.
const std::set<std::string> kRestlessState{"frame", "clock", "sounds", "analytics"};

void CollectLooks(SceneObject& object, Json& looks) {
    if (!object.IsActiveSelf()) return;
    std::string look = object.Path();
    if (const Ref<Image> image = object.GetComponent<Image>()) {
        look += fmt::format(" image {}", static_cast<const void*>(image->ShownSprite().Get()));
    }
    if (const Ref<ToggleButton> toggle = object.GetComponent<ToggleButton>()) {
        look += fmt::format(" toggle {}", toggle->ToggleState());
    }
    if (const Ref<BrantelSlider> slider = object.GetComponent<BrantelSlider>()) {
        look += fmt::format(" slider {}", slider->Value());
    }
    looks.push_back(look);
    for (const Ref<SceneObject>& child : object.Children()) {
        CollectLooks(*child, looks);
    }
}

/// What a tap may change: the views, the texts, what is shown in the view, and what the driver's state reports.
Json Fingerprint(const Ref<Slice>& slice) {
    Json state = Json::object();
    for (const auto& [name, read] : StateKey::All()) {
        if (!kRestlessState.contains(name)) state[name] = read();
    }
    Json looks = Json::array();
    if (slice) CollectLooks(slice->GetObject(), looks);
    return {{"state", state}, {"texts", UiQueries::VisibleTexts()}, {"looks", looks}};
}

/// Where the game is: its scene, and the run's state in the runner's scene.
Json Place() {
    const Ref<SceneContext> current = AppManagers::HasInstance() ? AppManagers::Scenes().Current() : nullptr;
    return {current ? SceneName(current->SceneEnumType()) : "", StateKey::All().at("runnerState")()};
}

/// A control, and where the view's lists must be scrolled to bring it into reach (1 is the top).
struct Control {
    std::string path;
    float scroll = 1;
};

void ScrollLists(Driver& driver, const Slice& slice, float position) {
    constexpr int kFramesToScroll = 5;
    for (const Ref<ScrollView>& list : slice.GetObject().GetComponentsInChildren<ScrollView>()) {
        list->StopMovement();
        list->SetVerticalPosition(position);
    }
    driver.RunFrames(kFramesToScroll);
}

/// The controls of the slice that a finger can reach, from the top of its lists to their end.
std::vector<Control> ControlsOf(Driver& driver, const Slice& slice) {
    std::vector<Control> controls;
    const std::string root = slice.GetObject().Path();
    for (const float scroll : {1.0f, 0.5f, 0.0f}) {
        ScrollLists(driver, slice, scroll);
        for (const Ref<SceneObject>& object : UiQueries::Tappable()) {
            const Ref<Clickable> control = object->GetComponent<Clickable>();
            const Ref<ButtonBase> button = control.As<ButtonBase>();
            if (!control || (button && button->IsDisabled()) || !object->Path().starts_with(root + "/")) continue;
            const auto isKnown = [&](const Control& known) { return known.path == object->Path(); };
            if (std::ranges::none_of(controls, isKnown)) controls.push_back({object->Path(), scroll});
        }
    }
    return controls;
}

Ref<SceneObject> FindByPath(const std::string& path) {
    for (const Ref<Clickable>& control : World::FindAll<Clickable>(Inactive::Skip)) {
        if (control->GetObject().Path() == path) return &control->GetObject();
    }
    return nullptr;
}

/// A view that opens again may take a few frames more to bring its controls back into reach.
std::optional<Vector2> AwaitTapPoint(Driver& driver, const std::string& path) {
    constexpr int kFramesToReach = 60;
    for (int frame = 0; frame < kFramesToReach; driver.RunFrames(), ++frame) {
        const Ref<SceneObject> control = FindByPath(path);
        if (const std::optional<Vector2> point = control ? UiQueries::TapPoint(*control) : std::nullopt) return point;
    }
    return std::nullopt;
}

/// Puts away what a tap may have left over the game, and goes back to the place of the check, so that the next view
/// opens on a quiet screen.
void Settle(Driver& driver, const Json& place) {
    while (SystemAlerts::Current()) {
        SystemAlerts::Answer(0);
        driver.RunFrames();
    }
    for (const Ref<SignInDialog>& dialog : World::FindAll<SignInDialog>(Inactive::Skip)) {
        if (SignInDialog::IsAsking()) dialog->Decline();
    }
    StoreSheet::CancelOpen();
    if (Place() != place) {
        const Scene scene = *ParseEnum<Scene>(place[0].get<std::string>());
        if (scene == Scene::MainRunner) {
            SceneLoadingDefault::Load();
        } else {
            SceneLoading::Instance().LoadScene(scene, nullptr, SceneData::NoData());
        }
    }
    driver.WaitUntil([&]() -> std::optional<std::string> {
        if (Place() != place || SceneLoading::Instance().Loading()) return "the game is still going back";
        if (InteractionBlocker::IsBlocking() || ThinkingOverlay::IsShowing()) return "the screen is still busy";
        return std::nullopt;
    });
}

/// The first opening of a view can bring up a popup of the game's own over it, such as a new season's, which hides the
/// view's controls until a player closes it by its close button. Says whether it closed any.
bool CloseOwnPopups(Driver& driver, const std::string& viewId) {
    constexpr int kFramesToShow = 60;
    constexpr int kClosingFrames = 30;
    bool closed = false;
    for (int frame = 0; frame < kFramesToShow; ++frame) {
        const std::vector<std::string> views = OpenViews::Collect();
        if (!views.empty() && views.front() == viewId) break;
        if (!views.empty() && IsPopupView(views.front())) {
            TapObject(driver, "closeButton");
            driver.RunFrames(kClosingFrames);
            closed = true;
        } else {
            driver.RunFrames();
        }
    }
    return closed;
}

/// Gives a fault for each control of the view whose tap has no effect.
std::vector<std::string> DeadControlsOf(Driver& driver, const std::string& viewId, const std::set<std::string>& exempt,
                                        int& tapped) {
    const Json place = Place();
    Ref<Slice> slice = ViewSample::OpenAlone(driver, viewId);
    // Once its popups are closed, the view opens as it does every time after the first.
    if (slice && CloseOwnPopups(driver, viewId)) slice = ViewSample::OpenAlone(driver, viewId);
    if (!slice) return {viewId + " did not stay open; see tests/play/view_sample.h"};

    std::vector<std::string> faults;
    for (const auto& [path, scroll] : ControlsOf(driver, *slice)) {
        if (exempt.contains(path.substr(path.rfind('/') + 1))) continue;
        slice = ViewSample::OpenAlone(driver, viewId);
        if (slice) ScrollLists(driver, *slice, scroll);
        const std::optional<Vector2> point = AwaitTapPoint(driver, path);
        if (!slice || !point) {
            const Ref<SceneObject> control = FindByPath(path);
            const Ref<SceneObject> cover = control ? UiQueries::CoveredBy(*control) : nullptr;
            faults.push_back(path + " cannot be reached when " + viewId + " opens again" +
                             (cover ? ", as " + cover->Path() + " covers it" : ""));
            continue;
        }
        const Json before = Fingerprint(slice);
        ++tapped;
        Player player(driver);
        player.Press(*point);
        player.Release(*point);
        driver.RunFrames(kFramesAfterTap);
        if (Fingerprint(slice) == before && Place() == place) faults.push_back(path + " does nothing");
        Settle(driver, place);
    }
    return faults;
}

/// With no ids, every authored view that can open over the menu, or those of the share that `view-share` chose. A
/// control named with a minus before it is left alone, such as the entry of a picker that stands for the current
/// choice.
const DriverCommand kCheckButtons("check-buttons [ID...] [-NAME...]", [](Driver& driver, CommandArguments& arguments) {
    std::vector<std::string> ids;
    std::set<std::string> exempt;
    while (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        if (word.starts_with('-')) {
            exempt.insert(word.substr(1));
        } else {
            ids.push_back(word);
        }
    }
    if (ids.empty()) {
        for (const std::string& id : ViewSample::AuthoredViews()) {
            if (ViewSample::OpensOverTheMenu(id)) ids.push_back(id);
        }
        ids = ViewSample::InShare(std::move(ids));
    }
    std::vector<std::string> faults;
    int tapped = 0;
    for (const std::string& id : ids) {
        const std::vector<std::string> found = DeadControlsOf(driver, id, exempt, tapped);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    NavigationManager::Instance().ClearAll();
    fmt::print("tapped {} controls in {} views\n", tapped, ids.size());
    if (!faults.empty()) throw ScriptFailure("controls with no effect:\n  " + Strings::Join(faults, "\n  "));
});

}  // namespace
}  // namespace Brantel::Testing
