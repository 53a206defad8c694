#pragma once

#include "platform/base/task.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

/// Shows its root only for the consent and age that it names.
class DataConsentSensitiveUIElement : public Component {
public:
    enum class VisibilityType { Default = 0, OnlyOnReduced = 1, OnlyOnFull = 2, OnlyOnReducedAboveLegalAge = 3 };

private:
    DESCRIBED(DataConsentSensitiveUIElement);

    void OnCreated() override;
    void OnDestroyed() override;
    void Apply(bool = false);

    Ref<SceneObject> _visibleRoot;
    VisibilityType _visibility = VisibilityType::Default;
};

/// On what leads to the data protection features: hidden where the game data does not offer them, and during a run.
class DataProtectionUIVisibility : public Component {
private:
    DESCRIBED(DataProtectionUIVisibility);

    void OnCreated() override;
};

}  // namespace Brantel::Vovezur
