#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/event.h"
#include "platform/canvas/ui_component.h"
#include "platform/device/screen.h"

namespace Brantel::Vovezur {

/// The safe rectangles, in pixels, of the devices whose model contains a text.
struct SafeAreaProfile {
    std::string Model;
    Rect PortraitSafeArea;
    /// For every other orientation.
    Rect PortraitUpsideDownSafeArea;
};

/// Corrects the safe area of devices that report a wrong one.
struct SafeAreaProfiles : ConfigAsset {
    /// That of the first profile that matches, or else the one that the screen reports.
    Rect GetSafeAreaForDevice() const;

    std::vector<SafeAreaProfile> Profiles;
};

/// Keeps track of the part of the screen that no notch or system bar hides. Rectangles are in pixels.
class SafeAreaProvider final : public Component {
public:
    /// Works without a provider too, only without profiles.
    static void RefreshArea();
    static Rect GetCurrentArea();

    static inline Vector2 CurrentScreen{0};
    static inline Rect CurrentSafeArea{0, 0, 1, 1};
    static inline Rect EngineSafeArea{0, 0, 1, 1};
    /// The last orientation seen.
    static inline ScreenOrientation CurrentOrientation = ScreenOrientation::Portrait;
    /// The safe area has changed.
    static inline Event<> OnSafeAreaChanged;

    /// Once: records the orientation and refreshes the area.
    void Initialize();
    /// Whether the screen's orientation differs from `CurrentOrientation`, which then takes it.
    static bool RefreshOrientation();

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    DESCRIBED(SafeAreaProvider);

    static constexpr float kOrientationCheckSeconds = 2;

    void OnUpdate() override;

    Shared<SafeAreaProfiles> _profiles;
    bool _initialized = false;
    float _orientationCheckDelay = kOrientationCheckSeconds;
};

enum class SafeAreaAnchoringType {
    None,
    Anchor,
    /// Both edges take the larger of the two insets.
    AnchorMirrored,
};

/// Anchors its rectangle, whose parent fills the screen, to the safe area. See `kit/safe_area`.
class SafeAreaAnchoring final : public UiComponent {
public:
    void UpdateAnchoring();

protected:
    void OnCreated() override;

private:
    DESCRIBED(SafeAreaAnchoring);

    SafeAreaAnchoringType _verticalAnchoring = SafeAreaAnchoringType::Anchor;
    SafeAreaAnchoringType _horizontalAnchoring = SafeAreaAnchoringType::Anchor;
    /// Keeps the bottom edge at the bottom of the screen.
    bool _dockToBottom = false;
    Ref<Canvas> _parentCanvas;
    Rect _lastSafeAreaRect;
};

}  // namespace Brantel::Vovezur
