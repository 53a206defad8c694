#pragma once

#include "platform/base/ref.h"

namespace Brantel::Vovezur {

class CharacterMotor;

/// The motor of the scene's runner; null in a scene without one.
Ref<CharacterMotor> FindMainMotor();

}  // namespace Brantel::Vovezur
