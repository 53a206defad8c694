#pragma once

#include <string>

#include "platform/base/object.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ChallengeInstanceData;
struct Milestone;

enum class RunHintCondition { None, NotOnHoverboard };

/// A reminder that a challenge shows in its runs, again and again, until the player does what it asks.
struct RunHint {
    const std::string& JsonKey() const { return Id; }

    std::string Id;
    RunHintCondition Condition = RunHintCondition::None;
    /// Which visual of the hint view shows it.
    std::string VisualId;
    /// Hidden for so long before each showing, in seconds.
    float VisualTimeBeforeShow = 0;
    /// Shown for so long each time, in seconds.
    float VisualShowTime = 0;
};

/// Shows its hint for a while, hides it for a while, and so on, for as long as it is active. Updated in each frame of
/// play; the hint view hears it through `Ui_ShowHint` and `Ui_HideHints`.
class BaseRunHint : public Object {
public:
    explicit BaseRunHint(Shared<RunHint> hint);

    void Update();
    void ShowHint();
    void HideHint();
    /// Stops it for good, and leaves a visual that is showing to its view.
    virtual void Destroy() { _active = false; }

    const Shared<RunHint> Hint;
    /// The challenge of the scene's challenge information, when it carries one.
    const Shared<ChallengeInstanceData> ActiveChallenge;
    bool IsShowing() const { return _showing; }

protected:
    bool _active = true;

private:
    float _timer = 0;
    bool _showing = false;
};

/// Nags the player to ride a board: it hides while one is ridden, and stops once the challenge's highest goal is met.
class HoverboardRunHint final : public BaseRunHint {
public:
    explicit HoverboardRunHint(Shared<RunHint> hint);
    ~HoverboardRunHint() override;

    void Destroy() override;
    /// Stopped for good: its challenge was complete when it was made, or its highest goal has been reached since.
    bool IsHintDisabled() const { return _isHintDisabled; }

private:
    void OnHoverboardStateChanged(bool active);
    void OnMilestoneCompleted(const Shared<Milestone>& milestone);

    bool _isHintDisabled = false;
};

}  // namespace Brantel::Vovezur
