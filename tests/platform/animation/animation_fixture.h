#pragma once

#include <string>
#include <utility>

#include "platform/animation/animator_behaviour.h"
#include "platform/assets/asset.h"
#include "platform/base/color.h"
#include "platform/scene/transform.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {

/// What `Puppet` and `StateSpy` have been told since it was last taken.
inline std::string animationLog;

/// A component for clips to write to and to call.
class Puppet : public Component {
public:
    void Say(const std::string& text) { animationLog += text; }
    void Count(int number) { animationLog += std::to_string(number); }
    void Read(const Shared<TextAsset>& asset) { animationLog += asset->Text(); }
    void NoteChange() { ++changes; }

    Color tint = Color::White();
    int changes = 0;
};

/// Logs "*label" when its machine is entered, "+label" and "-label" for its state.
class StateSpy : public AnimatorBehaviour {
public:
    void OnMachineEnter(Animator&, int) override { animationLog += logsMachine ? "*" + label : ""; }
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { animationLog += "+" + label; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { animationLog += "-" + label; }

    std::string label;
    bool logsMachine = false;
};

class AnimationFixture : public SceneFixture {
protected:
    AnimationFixture() { animationLog.clear(); }

    /// A puppet with a child "arm" and one more component, given as a member of "components".
    void SpawnPuppet(const std::string& component) {
        puppet = SpawnJson(R"({"children": {"arm": {}}, "components": {"Puppet": {}, )" + component + "}}");
    }
    /// Runs quarters of a second, which add up exactly, and returns what was logged.
    std::string RunQuarters(int count) {
        RunFrames(count, 0.25);
        return std::exchange(animationLog, {});
    }
    Vector3 Arm() const { return puppet->Find("arm")->GetTransform().LocalPosition(); }

    Ref<SceneObject> puppet;
};

}  // namespace Brantel::Testing
