#include "ui/widgets/layout/safe_area.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/device/device_info.h"
#include "platform/device/screen.h"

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
    RefreshArea();
}

void SafeAreaProvider::RefreshArea() {
    EngineSafeArea = ReportedSafeArea();
    const Rect area = provider && provider->_profiles ? provider->_profiles->GetSafeAreaForDevice() : EngineSafeArea;
    const bool isResized = AssignIfDifferent(CurrentScreen, Vector2(Screen::Size()));
    if (AssignIfDifferent(CurrentSafeArea, area) || isResized) OnSafeAreaChanged();
}

Rect SafeAreaProvider::GetCurrentArea() {
    RefreshArea();
    return CurrentSafeArea;
}

void SafeAreaAnchoring::OnCreated() {
    SafeAreaProvider::RefreshArea();
    SafeAreaProvider::OnSafeAreaChanged.Add(this, &SafeAreaAnchoring::UpdateAnchoring);
    UpdateAnchoring();
}

void SafeAreaAnchoring::UpdateAnchoring() {
    Vector2 min = SafeAreaProvider::CurrentSafeArea.Min() / SafeAreaProvider::CurrentScreen;
    Vector2 max = SafeAreaProvider::CurrentSafeArea.Max() / SafeAreaProvider::CurrentScreen;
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
