/*
 * Runs a config's modifiers over a context and tells listeners when an alternative config is
 * switched on or off, by hand or by a pair of bus events.
 */
#include "runner/character/camera/camera_config.h"

#include <utility>

#include "core/events/event_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "runner/character/camera/camera_modifiers.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraConfig) {
    FIELD(Priority);
    FIELD(Speed);
    FIELD(Offset);
    FIELD(OffsetBias);
    FIELD(FieldOfView);
    FIELD(ApplyInstantly);
    FIELD(Modifiers);
}

DESCRIBE(CameraConfigWrapper) {
    FIELD(_config);
}

void CameraConfig::ApplyModifiers(CameraContext& context) const {
    for (const Shared<CameraModifier>& modifier : Modifiers) {
        // Set before each call, because a modifier reads its offsets and field of view through
        // this pointer and may be listed by several configs.
        modifier->Config = this;
        modifier->Apply(context);
    }
}

void CameraConfigWrapper::SetActive(bool active) {
    // The new state is stored before the event goes out, so a listener that asks IsActive sees it;
    // setting the same state again raises nothing.
    if (std::exchange(_isActive, active) != active) StateChanged(_config);
}

void CameraConfigEventWrapper::Initialize() {
    CameraConfigWrapper::Initialize();
    EventProvider::TryAddListener(_onEventId, VovezurDelegate(this, &CameraConfigEventWrapper::SwitchOn));
    EventProvider::TryAddListener(_offEventId, VovezurDelegate(this, &CameraConfigEventWrapper::SwitchOff));
}

void CameraConfigEventWrapper::Uninitialize() {
    EventProvider::TryRemoveListener(_onEventId, VovezurDelegate(this, &CameraConfigEventWrapper::SwitchOn));
    EventProvider::TryRemoveListener(_offEventId, VovezurDelegate(this, &CameraConfigEventWrapper::SwitchOff));
}

}  // namespace Brantel::Vovezur
