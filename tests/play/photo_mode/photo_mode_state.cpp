#include <SDL.h>
#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_manager.h"
#include "core/systems/system_provider.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/photo_mode/image_input_handler.h"
#include "meta/photo_mode/photo_mode_backgrounds.h"
#include "meta/photo_mode/photo_mode_character.h"
#include "meta/photo_mode/photo_mode_character_interaction_slice.h"
#include "meta/photo_mode/photo_mode_scene_context.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "meta/photo_mode/photo_mode_state_machine.h"
#include "meta/photo_mode/photo_mode_strategy.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "meta/photo_mode/photo_mode_tutorial.h"
#include "platform/base/type.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/input/pointers.h"
#include "platform/device/screen.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/sdk/ar_session.h"
#include "presentation/menu/menu_character.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

nlohmann::json Vector(const Vector3& value) {
    return {value.x, value.y, value.z};
}

/// Photo mode: the state of its machine, the mode and its recording light, the posed courier (its outfit, whether both
/// copies have loaded, the pose asked for, where it stands and how big it is), the outfit kept, the background, the
/// tutorial and the AR session. Null outside photo mode; what the capture holds is `capture`.
const StateKey kPhotoMode("photo", []() -> nlohmann::json {
    const Ref<PhotoModeSceneContext> scene = AppManagers::Scenes().GetScene<PhotoModeSceneContext>();
    const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>();
    if (!scene || !system) return nullptr;
    nlohmann::json state;
    const Ref<PhotoModeStateMachine> machine = scene->StateMachine();
    state["state"] = machine ? EnumName(machine->CurrentState()) : std::string();
    state["ar"] = system->IsAR();
    state["shadows"] = system->ShadowsActive();
    state["animation"] = EnumName(system->CurrentRequestedAnimation());
    state["recording"] = system->IsRecording();
    if (const Ref<PhotoModeCharacterInteractionSlice> posing = World::FindFirst<PhotoModeCharacterInteractionSlice>()) {
        state["mode"] = posing->SelectedMode();
        // Whether the light that blinks while a video records is lit.
        const Ref<SceneObject> light = posing->GetObject().FindDescendant("recordLight");
        const Ref<Image> lamp = light ? light->GetComponent<Image>() : nullptr;
        state["recordLight"] = lamp && lamp->IsEnabled() && light->IsActiveInHierarchy();
    }
    const Ref<BasePhotomodeStrategy> strategy = system->CurrentStrategy();
    if (const Ref<PhotoModeCharacter> courier = strategy ? strategy->Character() : nullptr) {
        const Transform& where = courier->GetTransform();
        state["courier"] = {{"outfit", courier->Outfit().Character + "." + courier->Outfit().Outfit},
                            {"loaded", courier->IsLoaded()},
                            {"shown", courier->GetObject().IsActiveInHierarchy()},
                            {"clip", courier->PlayingClipIndex()},
                            {"position", Vector(where.Position())},
                            {"yaw", Math::ToEuler(where.Rotation()).y},
                            {"scale", where.LocalScale().x}};
    }
    if (const Shared<PlayerVisualInfo> kept = PhotoModePlayerInfo(); kept && kept->HasCharacter()) {
        state["kept"] = kept->Character().Character + "." + kept->Character().Outfit;
    }
    const Ref<IBaseTutorialSystem> tutorials = GetSystem<IBaseTutorialSystem>();
    const auto* tutorial = dynamic_cast<const PhotoModeTutorialSystem*>(tutorials.Get());
    state["tutorial"] = {
        {"step", tutorial ? EnumName(tutorial->CurrentTutorialStep()) : "None"},
        {"done", AppManagers::Profiles().Current()->Tutorial->IsTutorialSetCompleted(TutorialID::PhotoMode)}};
    PhotoModeBackgroundManager& backgrounds = system->BackgroundManager();
    state["background"] = backgrounds.GetAnalyticsKey();
    int offered = 0;
    for (const auto& item : backgrounds.BackgroundItems())
        offered += item->IsValid() ? 1 : 0;
    state["backgrounds"] = offered;
    // The backdrop picture that the fingers move and scale while it takes them.
    if (const Ref<ImageInputHandler> picture = World::FindFirst<ImageInputHandler>()) {
        const Transform& where = picture->GetTransform();
        state["picture"] = {{"enabled", picture->IsEnabled()},
                            {"x", where.LocalPosition().x},
                            {"y", where.LocalPosition().y},
                            {"scale", where.LocalScale().x}};
        const Ref<SceneObject> hit = Pointers::HitTest(glm::vec2(Screen::Width(), Screen::Height()) * 0.5f).Target;
        state["picture"]["hit"] = hit ? hit->Name() : "";
    }
    // The crew that some poses bring beside the courier: how many of them stand in view.
    if (const Ref<PhotoModeCrewProp> crew = World::FindFirst<PhotoModeCrewProp>(Inactive::Include)) {
        int standing = 0;
        for (const Ref<MenuCharacter>& member : crew->GetComponentsInChildren<MenuCharacter>())
            standing += member->GetObject().IsActiveInHierarchy() ? 1 : 0;
        state["crew"] = {{"shown", crew->GetObject().IsActiveInHierarchy()}, {"standing", standing}};
    }
    // The props of the set that are loaded by key: how many have come.
    int props = 0;
    for (const Ref<PhotoModePropSpawner>& spawner : World::FindAll<PhotoModePropSpawner>())
        props += spawner->Prop() && spawner->Prop()->IsActiveInHierarchy() ? 1 : 0;
    state["props"] = props;
    const ArSession& session = ArSession::Instance();
    state["session"] = {{"state", EnumName(session.State())},
                        {"running", session.SubsystemsRunning()},
                        {"planes", session.Planes().size()}};
    return state;
});

}  // namespace
}  // namespace Brantel::Testing

namespace Brantel::Testing {
namespace {

constexpr int kGestureFrames = 12;

void PushMouse(Uint32 type, Uint8 button, glm::vec2 position) {
    const glm::ivec2 point = glm::round(glm::vec2(position.x, static_cast<float>(Screen::Height()) - position.y));
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION) {
        event.motion = {.type = type, .x = point.x, .y = point.y};
    } else {
        event.button = {.type = type, .button = button, .x = point.x, .y = point.y};
    }
    if (SDL_PushEvent(&event) < 0) throw ScriptFailure(SDL_GetError());
}

glm::vec2 ScreenPoint(CommandArguments& arguments) {
    const float x = arguments.Number();
    const float y = arguments.Number();
    return {x * static_cast<float>(Screen::Width()), y * static_cast<float>(Screen::Height())};
}

/// One finger from a point of the screen (fractions of its width and height, from the bottom left) by pixels (y up),
/// held still for a moment and lifted: the way to move what is not a control, such as the posed courier.
void DragScreen(Driver& driver, CommandArguments& arguments) {
    const glm::vec2 from = ScreenPoint(arguments);
    const glm::vec2 to = from + glm::vec2(arguments.Number(), arguments.Number());
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, from);
    driver.RunFrames();
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
        PushMouse(SDL_MOUSEMOTION, 0, glm::mix(from, to, static_cast<float>(frame) / kGestureFrames));
        driver.RunFrames();
    }
    driver.RunFrames(6);
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, to);
    driver.RunFrames(2);
}

/// Two fingers, mirrored about the middle of the screen, from one offset of the first (pixels, y up) to another: a
/// spread or a squeeze, and a twist when the angle changes.
void Pinch(Driver& driver, CommandArguments& arguments) {
    const glm::vec2 middle = glm::vec2(Screen::Width(), Screen::Height()) * 0.5f;
    const glm::vec2 from = middle + glm::vec2(arguments.Number(), arguments.Number());
    const glm::vec2 to = middle + glm::vec2(arguments.Number(), arguments.Number());
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, from);
    driver.RunFrames();
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
        PushMouse(SDL_MOUSEMOTION, 0, glm::mix(from, to, static_cast<float>(frame) / kGestureFrames));
        driver.RunFrames();
    }
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, to);
    driver.RunFrames(2);
}

/// Points the simulated device's camera: its position and its Euler angles, in metres and degrees.
void AimArCamera(Driver& driver, CommandArguments& arguments) {
    const Vector3 position{arguments.Number(), arguments.Number(), arguments.Number()};
    const Vector3 angles{arguments.Number(), arguments.Number(), arguments.Number()};
    ArSession::Instance().AimCamera(position, angles);
    driver.RunFrames();
}

const DriverCommand kDragScreen("drag-screen FX FY DX DY", &DragScreen);
const DriverCommand kPinch("pinch FROMX FROMY TOX TOY", &Pinch);
const DriverCommand kAimArCamera("aim-ar-camera X Y Z PITCH YAW ROLL", &AimArCamera);

}  // namespace
}  // namespace Brantel::Testing

namespace Brantel::Testing {
namespace {

struct CourierPlace {
    Vector3 position{0};
    float yaw = 0;
    float scale = 0;
};

CourierPlace& Remembered() {
    static CourierPlace place;
    return place;
}

CourierPlace CurrentPlace() {
    const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>();
    const Ref<BasePhotomodeStrategy> strategy = system ? system->CurrentStrategy() : nullptr;
    const Ref<PhotoModeCharacter> courier = strategy ? strategy->Character() : nullptr;
    if (!courier) throw ScriptFailure("no courier is posed");
    const Transform& where = courier->GetTransform();
    return {where.Position(), Math::ToEuler(where.Rotation()).y, where.LocalScale().x};
}

/// Keeps where the posed courier stands, so that `expect-photo-courier` can tell what the fingers did to it.
void RememberCourier(Driver&, CommandArguments&) {
    Remembered() = CurrentPlace();
}

/// `moved`, `bigger` or `turned` since `remember-photo`.
void ExpectCourier(Driver&, CommandArguments& arguments) {
    const std::string change = arguments.Word();
    const CourierPlace before = Remembered();
    const CourierPlace now = CurrentPlace();
    bool changed = false;
    if (change == "moved") {
        changed = glm::distance(before.position, now.position) > 1e-4f * std::max(1.0f, now.scale * 100);
    } else if (change == "bigger") {
        changed = now.scale > before.scale * 1.01f;
    } else if (change == "turned") {
        changed = std::abs(now.yaw - before.yaw) > 0.5f;
    } else {
        throw ScriptFailure("expected moved, bigger or turned");
    }
    if (!changed) {
        throw ScriptFailure(
            fmt::format("the courier is not {}: it stood at ({}, {}, {}), turned {} and sized {}, and now at "
                        "({}, {}, {}), turned {} and sized {}",
                        change, before.position.x, before.position.y, before.position.z, before.yaw, before.scale,
                        now.position.x, now.position.y, now.position.z, now.yaw, now.scale));
    }
}

const DriverCommand kRememberCourier("remember-photo", &RememberCourier);
const DriverCommand kExpectCourier("expect-photo-courier moved|bigger|turned", &ExpectCourier);

}  // namespace
}  // namespace Brantel::Testing

namespace Brantel::Testing {
namespace {

// Photo mode's views live in its own scene, which a script reaches by its taps.
const ViewSample kPhotoModeViews[] = {
    {"ui_photo_mode_view", ViewSample::kOnlyInItsFlow},
    {"ui_photo_mode_character_interaction_view", ViewSample::kOnlyInItsFlow},
    {"ui_photo_mode_character_view", ViewSample::kOnlyInItsFlow},
    {"ui_photo_mode_background_view", ViewSample::kOnlyInItsFlow},
    {"ui_photo_mode_background_interaction_view", ViewSample::kOnlyInItsFlow},
    {"ui_photo_mode_scanning_view", ViewSample::kOnlyInItsFlow},
    {"ui_photo_mode_no_surface_view", ViewSample::kOnlyInItsFlow},
    {"ui_photo_mode_character_placement_view", ViewSample::kOnlyInItsFlow},
    {"ui_photo_mode_ar_warning_popup_view", ViewSample::kOnlyInItsFlow},
    {"ui_photo_mode_info_popup_view", ViewSample::kOnlyInItsFlow},
    {"ui_photo_mode_ar_unavailable_popup_view", ViewSample::kOnlyInItsFlow},
};

/// Saves a first visit to photo mode as earlier editions did, which counts as its tutorial done.
const DriverCommand kPhotoModeVisited("photo-mode-visited", [](Driver& driver, CommandArguments&) {
    AppManagers::Profiles().Current()->UISeen->AddFTUEPopup(PhotoModeSystem::PhotomodeFTUEKey);
    driver.RunFrames();
});

/// Makes the simulated device one that can run AR, or one that cannot.
const DriverCommand kArDevice("ar-device supported|unsupported", [](Driver& driver, CommandArguments& arguments) {
    ArSession::Device device = ArSession::Instance().Simulation();
    device.supported = arguments.Word() == "supported";
    ArSession::Instance().SetSimulation(device);
    driver.RunFrames();
});

}  // namespace
}  // namespace Brantel::Testing

namespace Brantel::Testing {
namespace {

/// Takes the game shortcut into photo mode, as a mail or a promotion does, with the courier and outfit that it names.
const DriverCommand kPhotoModeShortcut("photo-mode-shortcut CHARACTER.OUTFIT",
                                       [](Driver& driver, CommandArguments& arguments) {
                                           GameShortcut::Open(ShortcutLocation::PhotoMode, {.Data = arguments.Word()});
                                           driver.RunFrames();
                                       });

}  // namespace
}  // namespace Brantel::Testing
