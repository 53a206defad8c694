#pragma once

#include "platform/base/clock.h"
#include "platform/scene/component.h"

namespace Brantel::Consent {

/// A consent screen's part that reports to analytics when its question was shown and what was answered, with the
/// time the player took: the question while it is enabled, the answer as it is disabled.
class UIConsentHelper : public Component {
protected:
    /// Each kind of question posts its own events; this base has none.
    virtual void TriggerDataReqEvent();
    virtual void TriggerDataRespEvent();

    void OnEnabled() override;
    void OnDisabled() override;

    Stopwatch _timeWaitForUser;

private:
    DESCRIBED(UIConsentHelper);
};

/// The age gate's: the age that its controls set goes to the consent manager at once.
class UIConsentAgeHelper final : public UIConsentHelper {
public:
    void SetAge(int age);

private:
    DESCRIBED(UIConsentAgeHelper);

    void TriggerDataReqEvent() override;
    void TriggerDataRespEvent() override;

    int _age = 0;
};

/// The consent question's: the answer that its controls set goes to the consent manager at once.
class UIConsentGDPRHelper final : public UIConsentHelper {
public:
    bool GDPRConsent() const { return _gdprConsent; }
    /// Passes on the manager's `NotAllowedException` for a consent that the player may not give; the answer is kept.
    void SetGDPRConsent(bool consent);

private:
    DESCRIBED(UIConsentGDPRHelper);

    void TriggerDataReqEvent() override;
    void TriggerDataRespEvent() override;

    bool _gdprConsent = false;
};

}  // namespace Brantel::Consent
