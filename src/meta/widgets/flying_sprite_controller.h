#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/rewards/reward_type.h"
#include "meta/shop/wallet/currency_type.h"
#include "meta/widgets/flying_currency_counter.h"
#include "meta/widgets/flying_sprite.h"
#include "ui/ui_manager.h"

namespace Brantel {
class Camera;
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class IFlyingSpriteListener;
class UIItemVisualsSystem;
struct RewardItemData;

/// Flies currency icons from where a reward was shown to the counter of that currency, which counts up as they
/// land. One lives on the overlay of the shared scene, as `UIManager::FlyingSprite()`. Rewards that no active
/// listener wants, that have no setup or no icon are let go without a word.
class FlyingSpriteController : public FlyingSpriteHost {
public:
    /// Before the first flight.
    void Initialize(std::vector<FlyingSpriteSetup> setups,
                    Ref<FlyingSpriteCurrencyCounterHolder> counterTemplate = nullptr);

    void RegisterListener(Ref<Component> listener);
    /// Drops the flights that no listener left wants.
    void UnregisterListener(Ref<Component> listener);

    /// Only currencies fly, and season tokens.
    void TriggerFlyingSprite(const RewardItemData& reward, Ref<Transform> start);
    void TriggerFlyingSprite(CurrencyType type, int amount, Ref<Transform> start);
    void TriggerFlyingSprite(CurrencyType type, int amount, Vector3 startWorldPosition);

    /// Raises a panel of plus-amounts a little above that point.
    void TriggerCurrencyCounter(const std::vector<FlyingRewardViewData>& rewards, Vector3 worldPosition);
    /// The first panel that is free, or a new one.
    Ref<FlyingSpriteCurrencyCounterHolder> GetFlyingCurrencyHolder();
    int CounterPanelCount() const { return static_cast<int>(_counterPanels.size()); }

    void SetCurrencyTextLock(const RewardItemData& reward, bool locked);
    void SetCurrencyTextLock(CurrencyType type, bool locked);

    /// The currency that a reward flies as, or `None`.
    CurrencyType FlyingCurrency(const RewardItemData& reward) const;
    bool HasListenerForSpriteIdentifier(CurrencyType type) const;
    /// The first registered listener that wants the type and is active.
    IFlyingSpriteListener* GetListener(CurrencyType type) const;
    const FlyingSpriteSetup* GetSetup(CurrencyType type) const;
    /// Where the listener's destination for the type lies in the world; none when it has none.
    static std::optional<Vector3> GetDestination(const IFlyingSpriteListener& listener, CurrencyType type);
    /// The world length of the screen's diagonal, as the camera sees the screen.
    static float GetScreenDiagonalSize(const Camera& camera);
    int OperationCount() const { return static_cast<int>(_operations.size()); }
    /// The layer that the flights cross the screen in, above every view.
    Ref<RectTransform> ContentRoot() const { return _contentRoot; }

private:
    DESCRIBED(FlyingSpriteController);

    static constexpr auto kPoolName = "FlyingCurrency";
    /// How far a panel rises above the point that it is given, in canvas units.
    static constexpr float kHolderOffsetY = 100;

    void OnStart() override;
    void OnUpdate() override;
    float ScreenDiagonal() const;
    IFlyingSpriteListener* ListenerOf(const Ref<Component>& component) const;

    void OnCounterPanelFinished(FlyingSpriteCurrencyCounterHolder& panel);

    Ref<RectTransform> _contentRoot;
    /// Measures the screen; without one, the content root's diagonal stands for it.
    Ref<Camera> _camera;
    /// Where new panels go; the content root when not set.
    Ref<RectTransform> _currencyCounterContentRoot;
    Ref<FlyingSpriteCurrencyCounterHolder> _counterTemplate;
    std::vector<Ref<FlyingSpriteCurrencyCounterHolder>> _counterPanels;
    std::vector<FlyingSpriteSetup> _setups;
    std::vector<Shared<FlyingSpriteOperation>> _operations;
    std::vector<Ref<Component>> _listeners;
    Ref<SpawnPool> _pool;
    Ref<UIItemVisualsSystem> _itemVisuals;
    /// The content root's world depth, taken once before the first frame (or the first flight); every flight keeps to
    /// it.
    std::optional<float> _contentZ;
};

}  // namespace Brantel::Vovezur
