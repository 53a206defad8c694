// `watch-sight on|off` and `check-sight`: whether the track ever builds or takes away something where the camera can
// see it. Each frame, after the scripts and before drawing, it compares the drawable renderers of the track (those
// below a chunk) with those of the frame before. One that has come is fine only beyond the camera's far plane; one that
// has gone is fine only behind the camera. Both are fine where the runner is, which picks things up and sets them off;
// and what the runner set off may run its course anywhere, as a pad's sparks fly on ahead of a runner that waits on it.

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "platform/render/backend/render_world.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/behaviours/activators.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/effects/meshes/surface_effects.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

// A pickup goes when the runner reaches it, or when a magnet has drawn it in; a pad sparks when it is touched.
constexpr float kPickupReach = 40;
constexpr std::size_t kReportedFaults = 12;

struct Seen {
    ObjectHandle renderer;
    Bounds bounds;
    std::string name;
    /// It came where the runner was, and has been drawn ever since.
    bool setOff = false;
};

struct SightWatch {
    bool on = false;
    std::unordered_map<const Renderer*, Seen> last;
    std::vector<std::string> faults;
    long frames = 0;
    long came = 0;
    long went = 0;
    float nearestArrival = std::numeric_limits<float>::infinity();  // Ahead of the camera, to the nearest point.
    float latestDeparture =
        -std::numeric_limits<float>::infinity();  // Of those within the far plane, to the farthest point.
};

SightWatch watch;

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
        if (parent->GetComponent<Chunk>()) break;
    }
    return path;
}

// Things that blink, flick through their children or are switched by the player's own taps are meant to change in view.
bool ChangesByDesign(const SceneObject& object) {
    if (object.GetComponent<MeshFlickering>()) return true;
    for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) {
        if (parent->GetComponent<SequenceActivator>()) return true;
    }
    return false;
}

// What the runner sets off or picks up where it stands, such as a pad's sparks or a coin.
bool NearRunner(const Bounds& bounds, float runnerZ) {
    return bounds.min.z - kPickupReach < runnerZ && bounds.max.z + kPickupReach > runnerZ;
}

void Report(std::string fault) {
    if (watch.faults.size() < kReportedFaults) watch.faults.push_back(std::move(fault));
}

void LookAtTrack() {
    if (!watch.on) return;
    const Ref<Camera> camera = Camera::Main();
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (!camera || !motor) return;
    const float cameraZ = camera->GetTransform().Position().z;
    const float farPlane = camera->FarClip();
    const float runnerZ = motor->WorldPlacerPosition().z;
    ++watch.frames;

    std::unordered_map<const Renderer*, Seen> now;
    for (Renderer* renderer : RenderWorld::Get().renderers) {
        const SceneObject& object = renderer->GetObject();
        if (!object.IsActiveInHierarchy() || !object.GetComponentInParent<Chunk>() || ChangesByDesign(object)) continue;
        const std::optional<Bounds> bounds = renderer->WorldBounds();
        if (!bounds) continue;
        Seen seen{ObjectHandle(renderer), *bounds, {}};
        const auto before = watch.last.find(renderer);
        if (watch.frames > 1 && (before == watch.last.end() || before->second.renderer != seen.renderer)) {
            ++watch.came;
            seen.setOff = NearRunner(*bounds, runnerZ);
            const float ahead = bounds->min.z - cameraZ;
            if (!NearRunner(*bounds, runnerZ)) watch.nearestArrival = std::min(watch.nearestArrival, ahead);
            if (ahead < farPlane && bounds->max.z > cameraZ && !NearRunner(*bounds, runnerZ)) {
                Report(fmt::format("{} came {:.0f} ahead of the camera, inside the far plane at {:.0f}", PathOf(object),
                                   ahead, farPlane));
            }
        } else if (before != watch.last.end()) {
            seen.setOff = before->second.setOff;
        }
        seen.name = PathOf(object);
        now.emplace(renderer, std::move(seen));
    }
    for (const auto& [renderer, seen] : watch.last) {
        const auto after = now.find(renderer);
        if (after != now.end() && after->second.renderer == seen.renderer) continue;
        if (NearRunner(seen.bounds, runnerZ)) continue;
        // An effect that is still there and switched on has only run out: nothing of the track was taken away.
        const auto* still = dynamic_cast<const Renderer*>(seen.renderer.Get());
        if (seen.setOff && dynamic_cast<const ParticleSystem*>(still) && still->IsActiveAndEnabled()) continue;
        const float ahead = seen.bounds.max.z - cameraZ;
        if (seen.bounds.min.z - cameraZ >= farPlane) continue;  // Beyond sight, as when a chunk is randomized.
        ++watch.went;
        watch.latestDeparture = std::max(watch.latestDeparture, ahead);
        if (ahead > 0) {
            Report(fmt::format("{} went {:.0f} ahead of the camera, in frame {} [{}]", seen.name, ahead, watch.frames,
                               still ? PathOf(still->GetObject()) +
                                           (still->GetObject().IsActiveInHierarchy() ? " active" : " inactive")
                                     : "destroyed"));
        }
    }
    watch.last = std::move(now);
}

const FrameStep kLook(FramePhase::Layout, &LookAtTrack, -10);

void WatchSight(Driver& /*driver*/, CommandArguments& arguments) {
    watch = {};
    watch.on = arguments.Switch();
}

void CheckSight(Driver& /*driver*/, CommandArguments& /*arguments*/) {
    fmt::print(
        "sight: {} frames; {} track renderers came, the nearest {:.0f} ahead of the camera; {} went within its far "
        "plane, "
        "the farthest {:.0f} ahead\n",
        watch.frames, watch.came, watch.nearestArrival, watch.went, watch.latestDeparture);
    if (watch.frames == 0) throw ScriptFailure("nothing was watched: say watch-sight on, and play a run");
    if (watch.faults.empty()) return;
    std::string message = "the track changed in sight:";
    for (const std::string& fault : watch.faults)
        message += "\n  " + fault;
    throw ScriptFailure(message);
}

const DriverCommand kWatchSight("watch-sight on|off", &WatchSight);
const DriverCommand kCheckSight("check-sight", &CheckSight);

}  // namespace
}  // namespace Brantel::Testing
