/*
 * Applies one of an outfit's four looks to a character, and hangs objects on skeleton joints found
 * by name. The character and chaser variants of attaching differ in the root they look up; each
 * then hands its mappings to Attach, which walks the hierarchy below that root. Unset looks,
 * missing roots and empty mapping lists are skipped without an error.
 */
#include "presentation/character/character_outfit.h"

#include <fmt/core.h>

#include "meta/inventory/characters/character_data.h"
#include "platform/animation/animation_clip.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_eyes.h"
#include "presentation/character/character_graphics.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/chaser/chaser_graphics.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterOutfit) {
    FIELD(OutfitId);
    FIELD(Run);
    FIELD(Idle);
    FIELD(Menu);
    FIELD(Photo);
}

DESCRIBE(CharacterConfig) {
    FIELD(CharacterId);
    FIELD(Outfits);
}

// A look that is not set, or a mode matching no case, leaves config null, and the graphics keep
// what they already show.
void CharacterOutfit::ApplyToCharacter(ICharacterGraphics& graphics, OutfitVisualMode mode, bool usePoseAnimator,
                                       bool spawnProps) const {
    const OutfitBaseConfig* config = nullptr;
    switch (mode) {
        case OutfitVisualMode::Run:
            config = Run.Get();
            break;
        case OutfitVisualMode::Menu:
            config = Menu.Get();
            break;
        case OutfitVisualMode::Idle:
            config = Idle.Get();
            break;
        case OutfitVisualMode::Photo:
            config = Photo.Get();
            break;
    }
    if (config) config->ApplyToCharacter(graphics, usePoseAnimator, spawnProps);
}

// Walks depth first and compares each active object's name with every mapping. If two joints share
// a name, the instance ends up on the one visited last; several mappings may name the same joint.
void CharacterObjectAttaching::Attach(const std::vector<JointMapping>& mappings, Transform* rootBone) {
    if (mappings.empty() || !rootBone) return;
    // The lambda receives itself as an argument because it cannot refer to its own name while its
    // type is still being deduced.
    const auto visit = [&](auto& self, SceneObject& object) -> void {
        // An inactive object ends the search for its whole subtree, so joints beneath it are not
        // found either.
        if (!object.IsActiveSelf()) return;
        for (const JointMapping& mapping : mappings) {
            if (mapping.Instance && object.Name() == mapping.JointName) {
                mapping.Instance->SetParent(object, Keep::LocalPose);
            }
        }
        for (SceneObject* child : object.ChildSpan()) {
            self(self, *child);
        }
    };
    visit(visit, rootBone->GetObject());
}

void CharacterObjectAttaching::AttachCharacterGraphics(const std::vector<JointMapping>& mappings,
                                                       CharacterGraphics& graphics) {
    // The path must match the model's hierarchy exactly. If it does not, Attach gets null and
    // nothing is hung.
    const Ref<SceneObject> root = graphics.GetObject().Find("Root/Root_jnt");
    Attach(mappings, root ? &root->GetTransform() : nullptr);
}

void CharacterObjectAttaching::AttachPrimaryChaserGraphics(const std::vector<JointMapping>& mappings,
                                                           ChaserBehaviour& chaser) {
    if (const Ref<ChaserGraphics> graphics = chaser.Graphics()) Attach(mappings, graphics->PrimaryTransform().Get());
}

void CharacterObjectAttaching::AttachSecondaryChaserGraphics(const std::vector<JointMapping>& mappings,
                                                             ChaserBehaviour& chaser) {
    if (const Ref<ChaserGraphics> graphics = chaser.Graphics()) Attach(mappings, graphics->SecondaryTransform().Get());
}

}  // namespace Brantel::Vovezur
