#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// On a slice, marks each of its canvases as well, for tools that inspect a running view.
class SceneSliceInspector final : public Component {
    void OnCreated() override;
};

/// Belongs to authoring tools only, and complains if it is found in the game.
class TemplateConnectionBreaker final : public Component {
    void OnStart() override;
};

struct UIWidgetCategorySettings {
    std::string Name;
    int Order = 0;
    /// 0 if instances keep their connection to the template, 1 if they are unpacked from it.
    int InstantiationMode = 0;
};

/// Where authoring tools find the library of widgets.
struct UISettings {
    /// The first category of exactly that name, or null.
    const UIWidgetCategorySettings* GetSettings(std::string_view categoryName) const;

    std::string ButtonTemplatePath = "kit/button";
    std::string ToggleTemplatePath = "kit/toggle";
    std::string ProgressBarTemplatePath = "kit/bar";
    std::string SliceTemplatePath = "kit/slice";
    std::string LibraryRootDirectory = "content/kit";
    std::string LibraryItemPrefixes = "slice_,widget_";
    std::string SliceSearchQuery = "slice_";
    std::vector<UIWidgetCategorySettings> Categories;
};

}  // namespace Brantel::Vovezur
