#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ButtonBase;

/// Stands in for a feature that the player cannot use yet: it says what they must reach, leads to the missions that
/// get them there, and offers the bundle that sells the score multiplier while a promotion runs for it. A screen
/// derives its own panel and says what the feature asks for.
class FeatureNoAccessWidget : public Component {
public:
    static constexpr auto LockedKey = "ui.common.feature_locked";

    /// The screen hides the bundle again once the player owns a multiplier.
    void ShowBundleOption(bool show);

protected:
    /// What the player must reach: the text's first argument.
    virtual float GetAccessRequirement() const = 0;
    /// The feature's name: the second argument. Empty unless a subclass names it.
    virtual std::string GetLocalizedTitle() const { return {}; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(FeatureNoAccessWidget);

    void OnMissionsClicked();
    void OnBundleClicked();

    Ref<BaseLocalized> _textLocale;
    Ref<ButtonBase> _missionsButton;
    Ref<ButtonBase> _bundleButton;
    std::string _activeBundleId;
};

}  // namespace Brantel::Vovezur
