#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class SpawnPool;
}

namespace Brantel::Vovezur {

class AndroidBackHandler;
class DropdownPanel;
class FlyingSpriteController;
class InteractionBlocker;
class ITopBar;
class NavigationManager;
class OverlayCanvasContainer;
class UIColorSchemaProvider;

/// What flies reward icons to their counters, as the rewards' flying-sprite controller does. The interface's root
/// only holds it for the features that fly them.
class FlyingSpriteHost : public Component {};

/// The root of the interface, in the shared scene: the way to its services from anywhere.
class UIManager : public Component {
public:
    /// Null until the shared scene is active.
    static Ref<UIManager> Instance() { return _instance; }

    NavigationManager& GetNavigationManager() const { return *_navigationManager; }
    InteractionBlocker& GetInteractionBlocker() const { return *_interactionBlocker; }
    DropdownPanel& GetDropdownPanel() const { return *_dropdownPanel; }
    UIColorSchemaProvider& Schemas() const { return *_schemas; }
    OverlayCanvasContainer& OverlayContainer() const { return *_overlayContainer; }
    Ref<SpawnPool> TooltipSpawnPool() const { return _tooltipSpawnPool; }
    Ref<SceneObject> TooltipTopLayer() const { return _tooltipTopLayer; }
    /// Null until the shared scene's set-up has run.
    Ref<ITopBar> TopBar() const;
    /// Flies reward icons to their counters. A template, so that the interface needs no more of it than its name.
    template <class T = FlyingSpriteController>
    Ref<T> FlyingSprite() const {
        return _flyingSpriteController.template As<T>();
    }

protected:
    int ExecutionOrder() const override { return kExecutionOrder; }
    void OnCreated() override;

private:
    DESCRIBED(UIManager);

    /// Ahead of the components that look for it as they are created.
    static constexpr int kExecutionOrder = -100;

    void OnUpdate() override;

    static inline Ref<UIManager> _instance;

    Ref<NavigationManager> _navigationManager;
    Ref<InteractionBlocker> _interactionBlocker;
    Ref<DropdownPanel> _dropdownPanel;
    Ref<UIColorSchemaProvider> _schemas;
    Ref<SpawnPool> _tooltipSpawnPool;
    Ref<SceneObject> _tooltipTopLayer;
    Ref<OverlayCanvasContainer> _overlayContainer;
    Ref<FlyingSpriteHost> _flyingSpriteController;
    Shared<AndroidBackHandler> _backHandler;
};

}  // namespace Brantel::Vovezur
