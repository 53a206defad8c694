#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class LayoutElement;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class EventCoinsStoreButton;
class UITimeUpdater;
struct ChallengeUiCategory;

/// A header of the world tour's list: its label and sub-label.
class WorldTourCategoryWidget : public Component {
public:
    virtual void Initialize(const Shared<ChallengeUiCategory>& category, bool isEmpty);

protected:
    Ref<TextLabel> _labelText;
    Ref<TextLabel> _subLabelText;
    Shared<ChallengeUiCategory> _category;

private:
    DESCRIBED(WorldTourCategoryWidget);
};

/// The season's header: the featured city, the time left in the season, and the event-coins store.
class WorldTourHeaderWidget final : public WorldTourCategoryWidget {
public:
    void Initialize(const Shared<ChallengeUiCategory>& category, bool isEmpty) override;
    void OpenInfo();
    void OpenEventCoinsStore();

private:
    DESCRIBED(WorldTourHeaderWidget);

    Ref<TextLabel> _cityNameText;
    Ref<UITimeUpdater> _seasonTimer;
    Ref<EventCoinsStoreButton> _eventCoinsStoreButton;
    Ref<SceneObject> _seasonTimerContainer;
    Ref<LayoutElement> _layoutElement;
    float _seasonTimerHeight = 0;
};

/// A section's header, or its text when it has no challenge.
class WorldTourSectionWidget final : public WorldTourCategoryWidget {
public:
    void Initialize(const Shared<ChallengeUiCategory>& category, bool isEmpty) override;

private:
    DESCRIBED(WorldTourSectionWidget);

    Ref<SceneObject> _emptySectionContainer;
    Ref<TextLabel> _emptySectionText;
    Ref<LayoutElement> _layoutElement;
    float _emptySectionAddedHeight = 0;
};

/// Shown once the season has ended: a newer build brings the next.
class WorldTourNoSeasonSectionWidget final : public Component {
public:
    void Initialize() {}
    void Clear() {}
    void OpenStore();

private:
    DESCRIBED(WorldTourNoSeasonSectionWidget);
};

}  // namespace Brantel::Vovezur
