#pragma once

#include "platform/base/task.h"

namespace Brantel {

enum class SystemPermission { Camera, Notifications, WriteStorage, ReadStorage };

enum class PermissionState { Undecided, Granted, Denied };

/// A desktop has no permissions of its own, so the player is asked in a system alert and the answer is kept.
namespace SystemPermissions {

PermissionState State(SystemPermission permission);
/// Keeps a decision, as the player's answer does.
void Decide(SystemPermission permission, PermissionState state);

/// Asks only if undecided. It always finishes, and never in the frame of the call.
Task<PermissionState> Request(SystemPermission permission);
/// Stands in for the system's settings page: offers again each permission that was denied.
Task<> OpenSettings();

}  // namespace SystemPermissions

}  // namespace Brantel
