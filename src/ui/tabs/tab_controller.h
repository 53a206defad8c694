#pragma once

#include <map>
#include <vector>

#include "platform/scene/component.h"
#include "ui/widgets/buttons/radio_group.h"

namespace Brantel::Vovezur {

/// Switches an area of a view between panes, made from templates on demand, as the radio group on its object says.
class TabController : public Component, public IRadioGroupOwner {
public:
    /// Only the first call that finds the radio group counts.
    void Initialize();

protected:
    void OnCreated() override;

private:
    DESCRIBED(TabController);

    void HandleIndexChosen(int index);
    void RemoveCurrentDisplay();
    Ref<SceneObject> GetOrCreatePane(int index);

    bool _initializeOnAwake = false;
    bool _silentInitialize = false;
    int _silentInitializeIndex = 0;
    Ref<SceneObject> _displayRoot;
    bool _chacheNonCurrentDisplays = false;
    /// A null entry shows nothing.
    std::vector<Ref<SceneObject>> _tabDisplayPrefabs;

    bool _isInitialized = false;
    std::map<int, Ref<SceneObject>> _cache;
    Ref<SceneObject> _currentDisplay;
};

}  // namespace Brantel::Vovezur
