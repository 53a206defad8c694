#include "ui/widgets/layout/safe_area.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/canvas.h"
#include "platform/device/device_info.h"
#include "platform/device/screen.h"
#include "platform/scene/frame_time.h"

namespace Brantel::Vovezur {
namespace {

Ref<SafeAreaProvider> provider;

Rect ReportedSafeArea() {
    const ScreenArea area = Screen::SafeArea();
    return Rect::FromMinMax(area.min, area.max);
}

}  // namespace

DESCRIBE_ENUM(SafeAreaAnchoringType, None, Anchor, AnchorMirrored);

DESCRIBE(SafeAreaProfile) {
    FIELD(Model);
    FIELD(PortraitSafeArea);
    FIELD(PortraitUpsideDownSafeArea);
}

DESCRIBE(SafeAreaProfiles) {
    FIELD(Profiles);
}

DESCRIBE(SafeAreaProvider) {
    FIELD(_profiles);
}

DESCRIBE(SafeAreaAnchoring) {
    FIELD(_verticalAnchoring);
    FIELD(_horizontalAnchoring);
    FIELD(_dockToBottom);
}

Rect SafeAreaProfiles::GetSafeAreaForDevice() const {
    const bool isPortrait = Screen::Orientation() == ScreenOrientation::Portrait;
    const std::string& model = DeviceInfo::Facts().model;
    for (const SafeAreaProfile& profile : Profiles) {
        if (model.empty() || !Strings::Contains(model, profile.Model)) continue;
        return isPortrait ? profile.PortraitSafeArea : profile.PortraitUpsideDownSafeArea;
    }
    return ReportedSafeArea();
}

void SafeAreaProvider::OnCreated() {
    provider = this;
    Initialize();
}

void SafeAreaProvider::OnStart() {
    RefreshOrientation();
    RefreshArea();
}

void SafeAreaProvider::Initialize() {
    if (std::exchange(_initialized, true)) return;
    RefreshOrientation();
    RefreshArea();
}

bool SafeAreaProvider::RefreshOrientation() {
    return AssignIfDifferent(CurrentOrientation, Screen::Orientation());
}

void SafeAreaProvider::OnUpdate() {
    // The provider's object need not be a rectangle of the interface, so the interface's size is the screen's.
    if (Vector2(Screen::Size()) != CurrentScreen) RefreshArea();
    _orientationCheckDelay -= FrameTime::UnscaledDelta();
    if (_orientationCheckDelay > 0) return;
    _orientationCheckDelay = kOrientationCheckSeconds;
    if (RefreshOrientation()) RefreshArea();
}

void SafeAreaProvider::RefreshArea() {
    CurrentScreen = Vector2(Screen::Size());
    EngineSafeArea = ReportedSafeArea();
    const Rect area = provider && provider->_profiles ? provider->_profiles->GetSafeAreaForDevice() : EngineSafeArea;
    if (AssignIfDifferent(CurrentSafeArea, area)) OnSafeAreaChanged();
}

Rect SafeAreaProvider::GetCurrentArea() {
    // Refreshed rather than only initialised: asked before any provider exists, as the boot's own screens are, it
    // would answer the 1 x 1 placeholder and anchor everything into a corner.
    RefreshArea();
    return CurrentSafeArea;
}

void SafeAreaAnchoring::OnCreated() {
    _parentCanvas = GetCanvas();
    // For the same reason as GetCurrentArea: an anchoring made before the provider would read the placeholder.
    SafeAreaProvider::RefreshArea();
    SafeAreaProvider::OnSafeAreaChanged.Add(this, &SafeAreaAnchoring::UpdateAnchoring);
    UpdateAnchoring();
}

void SafeAreaAnchoring::UpdateAnchoring() {
    _lastSafeAreaRect = SafeAreaProvider::CurrentSafeArea;
    // The canvas's pixels over its camera's viewport, which here always covers the camera's whole target.
    const Vector2 pixels = _parentCanvas ? _parentCanvas->PixelRect().Size() : SafeAreaProvider::CurrentScreen;
    Vector2 min = _lastSafeAreaRect.Min() / pixels;
    Vector2 max = _lastSafeAreaRect.Max() / pixels;
    if (_dockToBottom) min.y = 0;
    for (const RectAxis axis : {kAxisX, kAxisY}) {
        const SafeAreaAnchoringType type = axis == kAxisX ? _horizontalAnchoring : _verticalAnchoring;
        if (type == SafeAreaAnchoringType::Anchor) continue;
        min[axis] = type == SafeAreaAnchoringType::None ? 0 : std::max(min[axis], 1 - max[axis]);
        max[axis] = 1 - min[axis];
    }
    GetRectTransform().SetAnchors(min, max);
}

}  // namespace Brantel::Vovezur
