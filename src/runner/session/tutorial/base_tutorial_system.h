#pragma once

#include <optional>
#include <string>

#include "core/systems/scene_systems.h"
#include "platform/base/ordered_map.h"
#include "runner/session/tutorial/tutorial_set.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {

/// Runs one tutorial set at a time from its scene's data, and saves what is done of it. `TInterface` is the system's
/// interface, an `IBaseTutorialSystem`; `TData` a `BaseTutorialSystemData`.
template <class TData, class TInterface>
class BaseTutorialSystem : public DataThemeSystem<TData, TInterface>, public TInterface {
public:
    void Setup() override;
    void Destroy() override;

    Event<TutorialSet>& OnTutorialCompleted() override { return _onTutorialCompleted; }
    void SetActiveTutorialSet(TutorialSet set) override;
    void ClearCurrentTutorialSet() override;
    bool IsTutorialActive() const override { return static_cast<bool>(_currentSet); }
    bool IsTutorialActive(TutorialID id) const override { return _currentSet && _currentSet->ID == id; }
    std::optional<std::string> GetCurrentTutorialUI() const override;
    std::optional<std::string> GetCurrentTutorialSectionID() const override;
    void ForceCompleteCurrentTutorial() override;
    void SetCurrentTutorialStep(TutorialSteps step) override;
    /// The running step; `None` between steps or without a set.
    TutorialSteps CurrentTutorialStep() const;

protected:
    /// Before the new set starts.
    virtual void OnActiveSetChanged(const TutorialSetData& /*data*/) {}
    virtual void OnCleared() {}
    /// After a merged profile has ended the current set.
    virtual void HandleProfileMerged() {}

    const Shared<BaseTutorialSet>& CurrentSet() const { return _currentSet; }

private:
    void OnSetCompleted();
    void OnProfileMerged();

    Event<TutorialSet> _onTutorialCompleted;
    Shared<BaseTutorialSet> _currentSet;
    /// The last set to end, kept until the next one: it ends from inside its own step's completion, which must be able
    /// to return.
    Shared<BaseTutorialSet> _retiredSet;
    OrderedMap<TutorialSet, TutorialSetData> _sets;
};

}  // namespace Brantel::Vovezur
