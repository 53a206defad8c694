#pragma once

#include "app/scenes/scene_systems.h"
#include "runner/character/character_info.h"

namespace Brantel::Vovezur {

/// Hands out the runner of the scene.
class MainCharacterSystem {
public:
    virtual ~MainCharacterSystem() = default;

    /// Null until the scene boots.
    virtual Ref<CharacterInfo> MainCharacter() const = 0;
    // TODO(CharactersManager): GetCurrentCharacterIdentifier(): PlayerVisualInfo's character, or else the selected one.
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
    // TODO(CharacterGraphicsController): Setup listens to PlayerVisualInfo.OnCharacterChanged and to
    // CharactersManager.OnSelectedCharacterChanged, and reloads the character with the scene's or the selected board.
};

}  // namespace Brantel::Vovezur
