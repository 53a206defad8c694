#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "presentation/character/outfit_configs.h"
#include "runner/track/effects/theme/theme_effect_attach_to_player.h"

namespace Brantel::Vovezur {

class CharacterGraphics;
class ChaserBehaviour;
class ICharacterGraphics;

/// The four looks of one outfit.
struct CharacterOutfit {
    std::string OutfitId;
    Shared<OutfitBaseConfig> Run;
    Shared<OutfitIdleConfig> Idle;
    Shared<OutfitMenuConfig> Menu;
    Shared<OutfitPhotoConfig> Photo;

    void ApplyToCharacter(ICharacterGraphics& graphics, OutfitVisualMode mode, bool usePoseAnimator,
                          bool spawnProps) const;
};

/// A character and its outfits, for the tools that look characters up.
class CharacterConfig : public ConfigAsset {
public:
    std::string CharacterId;
    std::vector<CharacterOutfit> Outfits;
};

/// Hangs theme objects on a character's or a chaser's joints.
class CharacterObjectAttaching {
public:
    static void Attach(const std::vector<JointMapping>& mappings, Transform* rootBone);
    static void AttachCharacterGraphics(const std::vector<JointMapping>& mappings, CharacterGraphics& graphics);
    static void AttachPrimaryChaserGraphics(const std::vector<JointMapping>& mappings, ChaserBehaviour& chaser);
    static void AttachSecondaryChaserGraphics(const std::vector<JointMapping>& mappings, ChaserBehaviour& chaser);
};

}  // namespace Brantel::Vovezur
