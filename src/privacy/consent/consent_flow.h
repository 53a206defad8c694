#pragma once

#include "app/scenes/scene_context.h"
#include "platform/base/clock.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class AudioClipInfo;
class BrantelSlider;
class SimpleButton;

/// One screen of the consent flow. It starts switched off; the flow switches it on for its turn, and it switches
/// itself off once answered.
class ConsentFlowHandler : public Component {
public:
    Task<> GetConfirmation(CancellationToken token);

protected:
    /// Finishes when the player has answered; by default, once the screen calls `Answered`.
    virtual Task<> OnGetConfirmation(CancellationToken token);
    /// Finishes at the next `Answered`; an answer given before the wait began is forgotten.
    Task<> WaitForAnswer();
    void Answered() { _answer.TrySetResult(true); }

private:
    DESCRIBED(ConsentFlowHandler);

    TaskCompletionSource<bool> _answer;
};

/// Picks an age from 0 to 65, where the top reads "65+".
class AgeSelectionSlider : public Component {
public:
    static constexpr int MaxAge = 65;
    static constexpr auto PlusText = "+";

    /// 0 until the player moves the slider.
    int Age() const { return _age; }
    void SetAge(int age) { _age = age; }

private:
    DESCRIBED(AgeSelectionSlider);

    void OnCreated() override;
    void OnDestroyed() override;
    void UpdateSelection(float number);

    Ref<BrantelSlider> _slider;
    Ref<TextLabel> _ageText;
    Ref<SimpleButton> _confirmButton;
    int _age = 0;
};

class AgeGateHandler : public ConsentFlowHandler {
private:
    DESCRIBED(AgeGateHandler);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnOkClicked();
    Task<> HandleAgeConfirmed();

    Ref<AgeSelectionSlider> _ageSlider;
    Ref<SimpleButton> _okButton;
    Stopwatch _elapsedTime;
    bool _isStoring = false;
};

/// Tells the player how their data is handled. Nothing is stored.
class DataHandlingHandler : public ConsentFlowHandler {
private:
    DESCRIBED(DataHandlingHandler);

    void OnCreated() override;
    void OnDestroyed() override;

    Ref<SimpleButton> _okButton;
};

class DataConsentHandler : public ConsentFlowHandler {
public:
    /// Also answers for a screen that has its own buttons.
    Task<> HandleConsentChosen(bool consentGiven);

private:
    DESCRIBED(DataConsentHandler);

    void OnCreated() override;
    void OnDestroyed() override;
    void AcceptConsent() { HandleConsentChosen(true); }
    void DeclineConsent() { HandleConsentChosen(false); }

    Ref<SimpleButton> _okButton;
    Ref<SimpleButton> _declineButton;
    Stopwatch _elapsedTime;
    bool _isStoring = false;
};

/// Asks the system's tracking prompt, where there is one, and takes its answer as the consent.
class AttHandler : public ConsentFlowHandler {
public:
    static constexpr auto ATTPlayerPref = "ATTShownPrompt";

private:
    DESCRIBED(AttHandler);

    void OnCreated() override;
    void OnDestroyed() override;
    Task<> OnGetConfirmation(CancellationToken token) override;

    Ref<SimpleButton> _continueButton;
    Stopwatch _elapsedTime;
};

/// Shows the consent flow's screens in turn.
class ConsentFlowScreen : public Component {
public:
    Task<> TryToShowAgeGate(CancellationToken token);
    Task<> TryToShowDataHandling(CancellationToken token);
    Task<> TryToShowDataConsent(CancellationToken token);
    /// The screen that is waiting for the player: "age", "handling", "consent", or empty.
    std::string AskedScreen() const;

private:
    DESCRIBED(ConsentFlowScreen);

    void OnCreated() override;
    static Task<> Show(Ref<ConsentFlowHandler> handler, CancellationToken token);

    Ref<AgeGateHandler> _ageHandler;
    Ref<DataHandlingHandler> _dataHandler;
    Ref<AttHandler> _attHandler;
    Ref<DataConsentHandler> _consentHandler;
    Shared<AudioClipInfo> _silenceSound;
};

/// The root of the consent-flow scene, which is open only while the boot asks for age or consent.
class ConsentFlowSceneContext final : public SceneContext {
public:
    Task<> TryToShowAgeGate(CancellationToken token);
    Task<> TryToShowDataHandling(CancellationToken token);
    Task<> TryToShowDataConsent(CancellationToken token);
    std::string AskedScreen() const;

private:
    DESCRIBED(ConsentFlowSceneContext);

    Ref<ConsentFlowScreen> _consentScreen;
};

}  // namespace Brantel::Vovezur
