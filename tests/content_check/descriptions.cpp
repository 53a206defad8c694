// Content and cloning work through descriptors, so a gap in one would lose data without a word.

#include "platform/base/diagnostics.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "tests/content_check/content_rule.h"

namespace Brantel::Testing {
namespace {

void CheckDescriptions(const LoadedContent&) {
    for (const std::string& gap : FindUndescribedTypes()) {
        Diagnostics::Error(gap);
    }
}

/// The copies are inert too, so no hook runs.
void CheckTemplatesCanBeCopied(const LoadedContent& content) {
    const Ref<SceneObject> holder = World::CreateTemplate("copies");
    for (const LoadedContent::LoadedAsset& asset : content.AllAssets) {
        if (const Shared<SceneTemplate> original = asset.Value.As<SceneTemplate>()) original->Instantiate(holder);
    }
}

const ContentRule kDescriptions("descriptions", &CheckDescriptions);
const ContentRule kCopies("template copies", &CheckTemplatesCanBeCopied);

}  // namespace
}  // namespace Brantel::Testing
