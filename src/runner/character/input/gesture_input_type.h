/*
 * Names the gestures; None stands for no gesture at all.
 */
#pragma once

namespace Brantel::Vovezur {

enum class GestureInputType { None, Up, Down, Left, Right, SingleTap, DelayedSingleTap, DoubleTap };

}  // namespace Brantel::Vovezur
