/*
 * Declares a component with no public methods of its own: it is filled from content and does its
 * work when it starts.
 */
#pragma once

#include <vector>
#include "meta/widgets/flying_sprite.h"
#include "platform/scene/component.h"
#include "ui/tooltips/tooltip_manager.h"

namespace Brantel::Vovezur {

// Forward declarations are enough for what is held through a handle; the structs kept by value in
// the vectors need their full headers.
class BaseDropdown;
class FlyingSpriteCurrencyCounterHolder;
class TopMenuBar;
class UIColorSchemaCollection;

/// Hands the interface what the features have authored for it.
class SharedSceneSetup : public Component {
private:
    DESCRIBED(SharedSceneSetup);

    void OnStart() override;

    std::vector<Ref<BaseDropdown>> _dropdownsWidgets;
    std::vector<TooltipMapping> _tooltipMapping;
    std::vector<FlyingSpriteSetup> _flyingSpritesSetups;
    Shared<UIColorSchemaCollection> _uiSchemas;
    Ref<FlyingSpriteCurrencyCounterHolder> _counterHolder;
    Ref<TopMenuBar> _topBarTemplate;
};

}  // namespace Brantel::Vovezur
