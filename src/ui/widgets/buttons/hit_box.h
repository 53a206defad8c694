#pragma once

#include "platform/canvas/graphics/graphic.h"

namespace Brantel::Vovezur {

/// An invisible graphic that only catches pointers, such as to make a small button easier to hit.
class HitBox final : public HitArea {};

}  // namespace Brantel::Vovezur
