#pragma once

#include <optional>
#include <string>

#include "meta/inventory/screens/item_action_buttons.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/date_time.h"
#include "platform/base/listener.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class PlayerVisualInfo;
class PurchaseButton;
class UITimeUpdater;
struct ChallengeRequirements;
struct ChallengeUIData;
struct PurchaseEventData;
enum class PurchaseButtonResult;

/// The count-down of an item's cooldown in a challenge, and the ways to skip it: paying the regular cost or watching
/// an ad. Every skip is paid through one of its purchase buttons, which take the price themselves.
class CooldownWidget final : public Component {
public:
    /// Run once a skip is paid, told `isAlternativeCost`: whether the ad paid it rather than the regular cost.
    using CooldownPurchaseDelegate = Listener<bool>;

    void ShowCooldownButton(std::optional<Currency> skipCost, std::optional<Currency> alternativeSkipCost,
                            DateTime endTime, Listener<> finishedCallback, CooldownPurchaseDelegate purchasedCallback);
    /// `cooldownTime` in seconds; while the cooldown runs, the count-down says what is left.
    void UpdateCooldownTime(bool isCooldownRunning, double cooldownTime);
    void ToggleCooldown(bool toggle);
    /// Pays the regular cost through its purchase button, as a press on that button would; nothing is skipped unless
    /// the button reports that it has taken the price.
    void PayForSkip();
    /// The manager's answer to a skip: the count-down's end on success, the sale of the missing currency when it
    /// lacked.
    void OnSkipCooldownResult(const PurchaseEventData& result);
    void Initialize() {}

protected:
    void OnDisabled() override;

private:
    DESCRIBED(CooldownWidget);

    void SetupSkipButton(PurchaseButton* button, const std::optional<Currency>& cost);
    void HandleAlternativeSkipButtonPressed(PurchaseButtonResult result);

    Ref<UITimeUpdater> _cooldownTimerUpdater;
    Ref<BaseLocalized> _cooldownText;
    Ref<PurchaseButton> _skipCooldownButton;
    Ref<PurchaseButton> _skipCooldownWithAdsButton;
    Ref<PriceDisplay> _cooldownPriceDisplay;

    Listener<> _finishedCallback;
    CooldownPurchaseDelegate _purchasedCallback;
};

/// What the two crew buttons add to the plain ones: "Play" for an owned item, "Try" for one the challenge lends,
/// "Cooldown" while the challenge rests it, and the hand-over of the chosen item to the crew selection.
class CrewButtonParts {
public:
    Listener<Shared<PlayerVisualInfo>> HandleTravel;
    std::string ChallengeID;
    /// The challenge's, as the crew selection was opened with them. Unset requirements are looked up by `ChallengeID`;
    /// without UI data no challenge icon is requested.
    void SetChallengeRequirements(Shared<ChallengeRequirements> requirements) {
        _challengeRequirements = std::move(requirements);
    }
    void SetChallengeUIData(Shared<ChallengeUIData> uiData) { _challengeUIData = std::move(uiData); }

protected:
    /// "Play" for an owned item, "Try" for one the challenge lends, else the plain state; a candidate that the
    /// challenge rests now becomes "Cooldown".
    std::string CrewState(bool ownedWithSkin, const std::string& plainState, const std::string& itemId,
                          bool character) const;
    static Shared<PlayerVisualInfo> CurrentVisualInfo();
    /// Those of the challenge `ChallengeID`, populated; null without one.
    Shared<ChallengeRequirements> Requirements() const;
    Shared<ChallengeUIData> UIData() const;
    /// Requests the challenge's icon into the loader, if both exist.
    void RequestChallengeIcon(ImageLoader* loader) const;
    /// Shows the item's skip prices and the end of its cooldown.
    void ShowCooldown(CooldownWidget& cooldown, const std::string& itemId, bool character, Listener<> refresh,
                      CooldownWidget::CooldownPurchaseDelegate skip) const;
    /// Ends the cooldown once the skip is paid, and refreshes the button through `refresh`.
    void SkipCooldown(const std::string& itemId, bool character, bool alternativeCost, const Listener<>& refresh) const;
    /// A refresh on success; the sale of the missing currency when the skip lacked it.
    static void OnSkipCooldownResult(const PurchaseEventData& result, const Listener<>& refresh);

private:
    Shared<ChallengeRequirements> _challengeRequirements;
    Shared<ChallengeUIData> _challengeUIData;
};

class CharacterCrewActionButtonWidget final : public CharacterActionButtonWidget, public CrewButtonParts {
protected:
    std::string GetButtonType() override;
    void InitializeCallbacks() override;
    void UpdateButton(std::string state) override;
    void OnCooldownButtonPressed() override;
    void OnPlayButtonPressed() override;

private:
    DESCRIBED(CharacterCrewActionButtonWidget);

    void ShowPlayButton();
    void ShowTryButton();
    void ShowCooldownButton();

    Ref<ImageLoader> _playChallengeIconLoader;
    Ref<ImageLoader> _tryChallengeIconLoader;
    Ref<CooldownWidget> _cooldown;
};

class BoardCrewActionButtonWidget final : public BoardActionButtonWidget, public CrewButtonParts {
protected:
    std::string GetButtonType() override;
    void OnCreated() override;
    void UpdateButton(std::string state) override;
    void OnCooldownButtonPressed() override;
    void OnPlayButtonPressed() override;

private:
    DESCRIBED(BoardCrewActionButtonWidget);

    void ShowPlayButton();
    void ShowTryButton();
    void ShowCooldownButton();

    Ref<ImageLoader> _playChallengeIconLoader;
    Ref<ImageLoader> _tryChallengeIconLoader;
    Ref<CooldownWidget> _cooldown;
};

}  // namespace Brantel::Vovezur
