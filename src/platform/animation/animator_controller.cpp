/*
 * Reads controllers from content and resolves which clip plays at each index of a graph. A plain
 * controller owns a graph read from the node, while an override controller shares the graph of its
 * base and adds a list of replacements parallel to the graph's clips. Lookups go through the
 * virtual `ClipAt`, so overrides can be stacked and each level falls back to the one below.
 */
#include "platform/animation/animator_controller.h"

#include <utility>

#include "platform/animation/animator_graph.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/content_reader.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

Shared<AnimatorController> ReadOverrides(const ContentNode& node) {
    node.AllowOnly({"name", "base", "clips"});
    const auto controller = MakeShared<AnimatorOverrideController>(AnimatorController::FromContent(node.At("base")));
    // Keys are matched against the clip names in the graph, even where the base has itself
    // replaced those clips.
    for (const ContentNode& clip : node.At("clips").Members()) {
        if (!controller->SetOverride(clip.Key(), AnimationClip::FromContent(clip, clip.Key()))) {
            clip.Fail("the base controller has no clip of this name");
        }
    }
    return controller;
}

Shared<AnimatorController> ReadController(const ContentNode& node) {
    const Shared<AnimatorController> controller =
        node.Find("base") != nullptr
            ? ReadOverrides(node)
            : MakeShared<AnimatorController>(std::make_shared<AnimatorGraph>(AnimatorGraph::Read(node)));
    if (const ContentNode* name = node.Find("name")) controller->SetName(name->AsText());
    return controller;
}

bool ReadInPlace(const ContentNode& node, void* value, ContentReader& /*reader*/) {
    // A node that is not a map leaves the value untouched and gives false.
    if (node.IsMap()) *static_cast<Shared<AnimatorController>*>(value) = ReadController(node);
    return node.IsMap();
}

const AssetLoader kLoader("animator",
                          [](const CatalogEntry& entry) -> Shared<Asset> { return ReadController(entry.ReadJson()); });
const ContentForm kInPlace(TypeOf<Shared<AnimatorController>>(), &ReadInPlace);

}  // namespace

Shared<AnimatorController> AnimatorController::FromContent(const ContentNode& node) {
    return node.IsMap() ? ReadController(node) : ContentReader().Read<Shared<AnimatorController>>(node);
}

std::vector<Shared<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Shared<AnimationClip>> clips;
    for (std::size_t i = 0; i < _graph->clips.size(); ++i)
        clips.push_back(ClipAt(i));
    return clips;
}

const Shared<AnimationClip>& AnimatorController::ClipAt(std::size_t index) const {
    return At(_graph->clips, index);
}

// The graph is taken from `base` before the pointer is moved, because the base class is
// initialised first. Each replacement starts as null, which means not replaced.
AnimatorOverrideController::AnimatorOverrideController(Shared<AnimatorController> base)
    : AnimatorController(base->Graph()), _base(std::move(base)), _replacements(Graph()->clips.size()) {}

bool AnimatorOverrideController::SetOverride(std::string_view originalName, Shared<AnimationClip> replacement) {
    bool found = false;
    for (std::size_t i = 0; i < _replacements.size(); ++i) {
        if (!Strings::EqualsIgnoreCase(Graph()->clips[i]->Name(), originalName)) continue;
        // Copied and not moved, since several clips may bear the same name and the loop goes on to
        // the rest.
        _replacements[i] = replacement;
        found = true;
    }
    return found;
}

std::vector<ClipOverride> AnimatorOverrideController::Overrides() const {
    std::vector<ClipOverride> pairs;
    for (std::size_t i = 0; i < _replacements.size(); ++i) {
        const Shared<AnimationClip>& original = Graph()->clips[i];
        // Compares what really plays, so a replacement made further down the chain is listed too,
        // and a clip replaced by itself counts as not replaced.
        pairs.push_back({original, ClipAt(i) != original ? ClipAt(i) : nullptr});
    }
    return pairs;
}

const Shared<AnimationClip>& AnimatorOverrideController::ClipAt(std::size_t index) const {
    // If the base replaces clip 1 with Jog and this controller replaces clip 0 with Sit, index 0
    // gives Sit and index 1 gives Jog.
    return At(_replacements, index) ? _replacements[index] : _base->ClipAt(index);
}

DESCRIBE(AnimatorController) {}

DESCRIBE(AnimatorOverrideController) {}

}  // namespace Brantel
