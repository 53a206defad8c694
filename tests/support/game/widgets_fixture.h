#pragma once

#include <ranges>
#include <string_view>

#include <fmt/format.h>

#include "platform/scene/scene_object.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Testing {

/// The booted game, with widgets of the content shown on a canvas of their own.
class WidgetsFixture : public EconomyFixture {
protected:
    /// A canvas with these children, laid out.
    SceneObject& Show(std::string_view children) {
        _root = SpawnJson(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": {{ {} }}}})", children));
        RunFrames(2);
        return *_root;
    }

    /// "a/b" is a "b" below an "a"; none when one of them is missing.
    Ref<SceneObject> Find(std::string_view path) const {
        Ref<SceneObject> object = _root;
        for (const auto part : std::views::split(path, '/')) {
            if (object) object = object->FindDescendant(std::string_view(part.begin(), part.end()));
        }
        return object;
    }
    SceneObject& Named(std::string_view path) const { return *Find(path); }
    bool Shown(std::string_view path) const {
        const Ref<SceneObject> object = Find(path);
        return object && object->IsActiveInHierarchy();
    }

    Ref<SceneObject> _root;
};

}  // namespace Brantel::Testing
