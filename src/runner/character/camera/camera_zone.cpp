/*
 * Each zone turns its block of cells into a trigger box, and a detector that enters the box lists
 * the zone until it leaves or the zone is disabled. The limits on the camera are worked out from
 * that list whenever they are asked for. On entry the zone also gets a link back to its detector,
 * through which it can take itself off the list.
 */
#include "runner/character/camera/camera_zone.h"

#include <algorithm>

#include "core/physics/layers.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraZone) {
    FIELD(_size);
    FIELD(_topOffsetY);
    FIELD(_stopsCamera);
}

DESCRIBE(CameraZoneDetector) {}

void CameraZone::OnCreated() {
    GetObject().SetLayer(Layers::CharacterTrigger.Value());
    const Bounds block = WorldConstants::GetBlockLocalBounds(_size);
    const auto box = GetObject().GetOrAddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetCenter(block.Center());
    box->SetSize(block.Size());
}

void CameraZone::OnDisabled() {
    // A disabled zone does not rely on an exit event to end its limits. If the detector had
    // already left, the erase finds nothing to remove.
    if (Detector) Detector->RemoveZone(*this);
    Detector = nullptr;
}

float CameraZone::GetMaxHeight() const {
    return GetTransform().Position().y + WorldConstants::WorldFromCellPosition(_size).y - _topOffsetY;
}

float CameraZoneDetector::GetMaxCameraHeight() const {
    // Overlapping zones combine by their lowest cap: 6 and 4 give 4.
    float height = Math::kInfinity;
    for (const Ref<CameraZone>& zone : _activeZones) {
        height = std::min(height, zone->GetMaxHeight());
    }
    return height;
}

bool CameraZoneDetector::StopsCamera() const {
    return std::ranges::any_of(_activeZones, [](const Ref<CameraZone>& zone) { return zone->StopsCamera(); });
}

void CameraZoneDetector::RemoveZone(const CameraZone& zone) {
    std::erase(_activeZones, &zone);
}

void CameraZoneDetector::OnTriggerEntered(Collider& other) {
    const auto zone = other.GetComponent<CameraZone>();
    if (!zone) return;
    zone->Detector = this;
    _activeZones.push_back(zone);
}

void CameraZoneDetector::OnTriggerExited(Collider& other) {
    if (const auto zone = other.GetComponent<CameraZone>()) RemoveZone(*zone);
}

}  // namespace Brantel::Vovezur
