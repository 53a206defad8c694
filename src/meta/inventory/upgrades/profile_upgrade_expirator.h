#pragma once

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class ProfileModel;

/// Removes the current profile's expired modifiers once a second. Only the main menu runs one, so that no modifier
/// ends in the middle of a run.
class ProfileUpgradeExpirator {
public:
    ProfileUpgradeExpirator();
    /// Call once a frame.
    void Update();

private:
    Shared<ProfileModel> _profile;
    float _elapsedSeconds = 0;
};

}  // namespace Brantel::Vovezur
