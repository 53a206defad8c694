#pragma once

#include "core/systems/scene_systems.h"
#include "runner/character/character_info.h"

namespace Brantel::Vovezur {
class PlayerVisualInfo;
struct CharacterOutfitIdentifier;
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur {

/// Hands out the runner of the scene.
class MainCharacterSystem {
public:
    virtual ~MainCharacterSystem() = default;

    /// Null until the scene boots.
    virtual Ref<CharacterInfo> MainCharacter() const = 0;
    /// The character that the scene asks for, or else the player's selected one.
    virtual CharacterOutfitIdentifier GetCurrentCharacterIdentifier() const = 0;
};

/// The motor of the registered system's runner; null while there is none.
Ref<CharacterMotor> MainCharacterMotor();

class DefaultMainCharacterSystemData : public Component {
public:
    Ref<Vovezur::CharacterInfo> CharacterInfo;
};

/// Keeps the runner dressed as the scene or the player has chosen.
class DefaultMainCharacterSystem : public DataThemeSystem<DefaultMainCharacterSystemData, MainCharacterSystem>,
                                   public MainCharacterSystem {
public:
    Ref<CharacterInfo> MainCharacter() const override { return _data ? _data->CharacterInfo : nullptr; }
    CharacterOutfitIdentifier GetCurrentCharacterIdentifier() const override;
    /// Redresses the runner when the scene's or the player's character changes.
    void Setup() override;
    void Destroy() override;

private:
    void OnCharacterChanged(const CharacterOutfitIdentifier& character);

    Shared<PlayerVisualInfo> _visualInfo;
};

}  // namespace Brantel::Vovezur
