/*
 * The states of a save; `None` lies below zero, so `Idle` is 0.
 */
#pragma once

namespace Brantel::Vovezur {

enum class SaveStatus { None = -1, Idle, Saving, Failed, Completed, Retry, Cancelled };

}  // namespace Brantel::Vovezur
