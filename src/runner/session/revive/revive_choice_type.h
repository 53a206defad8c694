#pragma once

namespace Brantel::Vovezur {

/// How the player answered a revive offer.
enum class ReviveChoiceType { None = 0, Key = 1, Ad = 2, Ad_With_Bonus = 3 };

}  // namespace Brantel::Vovezur
