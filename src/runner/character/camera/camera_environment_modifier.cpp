/*
 * Keeps a list of environments without duplicates and lets them shape the context in the order
 * they were registered, until one reports that it did.
 */
#include "runner/character/camera/camera_environment_modifier.h"

#include <algorithm>

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraEnvironmentModifier) {}

void CameraEnvironmentModifier::Register(Ref<ICameraEnvironment> environment) {
    if (std::ranges::find(_environments, environment) == _environments.end()) _environments.push_back(environment);
}

void CameraEnvironmentModifier::Unregister(Ref<ICameraEnvironment> environment) {
    std::erase(_environments, environment);
}

bool CameraEnvironmentModifier::Apply(CameraContext& context) {
    // Empty references are skipped, and environments after the first true answer are not called.
    return std::ranges::any_of(_environments, [&](const auto& each) { return each && each->Apply(context); });
}

}  // namespace Brantel::Vovezur
