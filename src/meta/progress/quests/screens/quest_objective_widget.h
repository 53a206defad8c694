#pragma once

#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class SceneObject;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ButtonBase;
class ImageLoader;
class QuestWidgetAnimator;
class RichTextLocalized;
class SimpleProgressBar;
class UIAnimatedCounting;
struct QuestObjectiveEntry;

/// One objective of the board: its icon, its text with the goal coloured in, a bar with "progress/goal", the season
/// points it gives, and a go button (to where it can be done) or, once reached, a claim button.
class QuestObjectiveWidget final : public Component {
public:
    static constexpr auto IconHelper_EventCoin = "$event_coin";
    static constexpr auto IconHelper_CityLogo = "$city_icon";

    Event<> OnClaimAnimationDone;

    void SetData(const Shared<QuestObjectiveEntry>& entry);
    void Disable();
    const Ref<QuestWidgetAnimator>& QuestAnimator() const { return _questAnimator; }
    const Shared<QuestObjectiveEntry>& Entry() const { return _entry; }
    void OnClaimClicked();
    void OnGoClicked();

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(QuestObjectiveWidget);

    void ApplyBackgroundState();

    Ref<ButtonBase> _claimButton;
    Ref<ButtonBase> _goButton;
    Ref<RichTextLocalized> _description;
    Ref<TextLabel> _progressText;
    Ref<TextLabel> _rewardAmountText;
    Color _questTargetColor = Color::Green();
    Ref<Image> _questIconImage;
    Ref<ImageLoader> _questIconLoader;
    Ref<SceneObject> _claimedCheckmark;
    Ref<SimpleProgressBar> _progressBar;
    Ref<Transform> _sneakerSpawn;
    Ref<SceneObject> _newIndicator;
    Ref<SceneObject> _default;
    Ref<SceneObject> _claimable;
    Ref<SceneObject> _completedOverlay;
    Ref<QuestWidgetAnimator> _questAnimator;

    Shared<QuestObjectiveEntry> _entry;
    TweenSequence _sequence;
};

}  // namespace Brantel::Vovezur
