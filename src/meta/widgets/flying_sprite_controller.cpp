/*
 * Sends currency icons from a reward's position to an on-screen counter and raises panels of
 * plus-amounts. The trigger overloads narrow a reward down to a currency, an amount and a world
 * position; the last of them looks up a listener, a setup and a prefab and builds an operation
 * from them. The listener hears of the operation before it is initialized, and OnUpdate then
 * drives it until no icon is left. Listeners, running operations and counter panels are lists held
 * here, and a listener that unregisters can end operations early.
 */
#include "meta/widgets/flying_sprite_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/pooling/pool_manager.h"
#include "core/pooling/spawn_pool.h"
#include "core/pooling/spawn_pools_dict.h"
#include "core/systems/system_provider.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/visuals/currency_visuals.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/widgets/flying_sprite_listener.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"

namespace Brantel::Vovezur {

namespace {

/// A flight across the whole screen's diagonal takes this long.
constexpr float kDiagonalFlightSeconds = 2;

/// The currency rewards that fly, by id; no other id does.
constexpr std::array<std::pair<std::string_view, CurrencyType>, 13> kFlyingCurrencies{{
    {"Coins", CurrencyType::Coins},
    {"Keys", CurrencyType::Keys},
    {"Hoverboards", CurrencyType::Hoverboards},
    {"HeadStarts", CurrencyType::HeadStarts},
    {"ScoreBoosters", CurrencyType::ScoreBoosters},
    {"EventCoins", CurrencyType::EventCoins},
    {"SprayCan", CurrencyType::SprayCan},
    {"Boombox", CurrencyType::Boombox},
    {"Hat", CurrencyType::Hat},
    {"Guitar", CurrencyType::Guitar},
    {"UFO", CurrencyType::UFO},
    {"Tickets", CurrencyType::Tickets},
    {"CollectionPoints", CurrencyType::CollectionPoints},
}};

}  // namespace

DESCRIBE(FlyingSpriteController) {
    FIELD(_contentRoot);
    FIELD(_camera, OptionalReference());
    FIELD(_currencyCounterContentRoot, OptionalReference());
}

// The pool may not be found yet at this point; OnStart looks it up again if so. Pointers handed
// out by GetSetup point into the list replaced here, so they must not be kept across this call.
void FlyingSpriteController::Initialize(std::vector<FlyingSpriteSetup> setups,
                                        Ref<FlyingSpriteCurrencyCounterHolder> counterTemplate) {
    _setups = std::move(setups);
    _counterTemplate = std::move(counterTemplate);
    _pool = PoolManager::Pools().Find(kPoolName);
}

void FlyingSpriteController::OnStart() {
    if (!_pool) _pool = PoolManager::Pools().Find(kPoolName);
    if (!_itemVisuals) _itemVisuals = GetSystem<UIItemVisualsSystem>();
    if (_contentRoot && !_contentZ) _contentZ = _contentRoot->Position().z;
}

// A listener is kept once: one that registers again, as on each enabling, would otherwise stay on the list after it
// unregisters, and flights would go on to a counter that has gone.
void FlyingSpriteController::RegisterListener(Ref<Component> listener) {
    // A component that does not implement the listener interface is ignored without a report.
    if (ListenerOf(listener) && std::ranges::find(_listeners, listener) == _listeners.end()) {
        _listeners.push_back(std::move(listener));
    }
}

// The listener leaves the list first, so that the check below sees only those that remain. Flights
// of a currency that one of them still wants carry on.
void FlyingSpriteController::UnregisterListener(Ref<Component> listener) {
    std::erase(_listeners, listener);
    // Walking backwards keeps the indices still to be visited valid when an entry is erased.
    for (auto i = std::ssize(_operations) - 1; i >= 0; --i) {
        const Shared<FlyingSpriteOperation> operation = _operations[i];
        if (HasListenerForSpriteIdentifier(operation->RewardItem)) continue;
        // This gives back the icons without completing, so listeners get no completion event for a
        // dropped flight.
        operation->OnCleanOperation();
        _operations.erase(_operations.begin() + i);
    }
}

// The interface is no base of Component, so this is a cast across to a sibling base that needs the
// run-time type. Null comes back for an empty reference and for a component of another kind.
IFlyingSpriteListener* FlyingSpriteController::ListenerOf(const Ref<Component>& component) const {
    return component ? dynamic_cast<IFlyingSpriteListener*>(&*component) : nullptr;
}

// A season token needs both its type and its exact id. Currency ids are compared with case, so
// "Coins" flies and "coins" gives None, which the callers treat as nothing to do.
CurrencyType FlyingSpriteController::FlyingCurrency(const RewardItemData& reward) const {
    if (reward.Type == RewardType::SeasonHuntToken) {
        return reward.ID == "SeasonHuntToken" ? CurrencyType::SeasonTokens : CurrencyType::None;
    }
    if (reward.Type != RewardType::Currency) return CurrencyType::None;
    const auto* found = std::ranges::find(kFlyingCurrencies, std::string_view(reward.ID),
                                          &std::pair<std::string_view, CurrencyType>::first);
    return found == kFlyingCurrencies.end() ? CurrencyType::None : found->second;
}

// Unlike GetListener, this also counts listeners whose object is inactive. A flight under way
// therefore survives while its screen is merely hidden, although no new one could start towards
// it.
bool FlyingSpriteController::HasListenerForSpriteIdentifier(CurrencyType type) const {
    return std::ranges::any_of(_listeners, [&](const Ref<Component>& component) {
        const IFlyingSpriteListener* listener = ListenerOf(component);
        return listener && listener->InterestedInFlyingSpriteIdentifier(type);
    });
}

IFlyingSpriteListener* FlyingSpriteController::GetListener(CurrencyType type) const {
    for (const Ref<Component>& component : _listeners) {
        IFlyingSpriteListener* listener = ListenerOf(component);
        if (listener && listener->InterestedInFlyingSpriteIdentifier(type) &&
            listener->ListenerObject().IsActiveInHierarchy()) {
            return listener;
        }
    }
    return nullptr;
}

// The first setup of a type wins if several share it.
const FlyingSpriteSetup* FlyingSpriteController::GetSetup(CurrencyType type) const {
    const auto found = std::ranges::find(_setups, type, &FlyingSpriteSetup::Type);
    return found == _setups.end() ? nullptr : &*found;
}

// The result is in world units, the same as the flight distances that TriggerFlyingSprite divides
// by it.
float FlyingSpriteController::GetScreenDiagonalSize(const Camera& camera) {
    const Vector3 bottomLeft = camera.ScreenToWorldPoint({0, 0, 0});
    const Vector3 topRight =
        camera.ScreenToWorldPoint({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0});
    return glm::length(topRight - bottomLeft);
}

// Measured at each flight, not once at the start: a window resized since would have its flights timed for its old
// shape.
float FlyingSpriteController::ScreenDiagonal() const {
    float diagonal = 0;
    if (_camera) {
        diagonal = GetScreenDiagonalSize(*_camera);
    } else if (_contentRoot) {
        // Corners 0 and 2 lie opposite each other, so their distance is the diagonal.
        const auto corners = _contentRoot->WorldCorners();
        diagonal = glm::length(corners[2] - corners[0]);
    }
    // A screen of no size would make every flight endless.
    return std::max(1e-3f, diagonal);
}

std::optional<Vector3> FlyingSpriteController::GetDestination(const IFlyingSpriteListener& listener,
                                                              CurrencyType type) {
    const Ref<Transform> destination = listener.GetDestination(type);
    if (!destination) return std::nullopt;
    return destination->Position();
}

void FlyingSpriteController::TriggerFlyingSprite(const RewardItemData& reward, Ref<Transform> start) {
    if (const CurrencyType type = FlyingCurrency(reward); type != CurrencyType::None) {
        TriggerFlyingSprite(type, reward.Value, std::move(start));
    }
}

// The position is read once, here; a start that moves or disappears afterwards does not affect the
// flight.
void FlyingSpriteController::TriggerFlyingSprite(CurrencyType type, int amount, Ref<Transform> start) {
    if (start) TriggerFlyingSprite(type, amount, start->Position());
}

// Everything that can be missing is checked before the operation is created, so an early return
// leaves no half-built flight in the list and no listener waiting for one.
void FlyingSpriteController::TriggerFlyingSprite(CurrencyType type, int amount, Vector3 startWorldPosition) {
    IFlyingSpriteListener* listener = GetListener(type);
    const FlyingSpriteSetup* setup = GetSetup(type);
    if (!listener || !setup || !_contentRoot) return;
    Ref<FlyingSprite> prefab = setup->FlyingSprite;
    if (!prefab) {
        // A setup without its own sprite flies the currency's, which a season may load by its name.
        if (!_itemVisuals) _itemVisuals = GetSystem<UIItemVisualsSystem>();
        const Shared<BaseCurrencyVisuals> visuals = _itemVisuals ? _itemVisuals->GetCurrencyVisuals(type) : nullptr;
        if (visuals) prefab = visuals->GetFlyingCurrencyPrefab();
    }
    if (!prefab) return;
    // A listener may want a currency that it has no counter for on this screen; following its missing destination
    // would throw in the middle of the reward view.
    const std::optional<Vector3> target = GetDestination(*listener, type);
    if (!target) return;

    // Normally OnStart has taken the depth already; this covers a flight triggered before it.
    if (!_contentZ) _contentZ = _contentRoot->Position().z;
    const float contentZ = *_contentZ;
    auto operation = MakeShared<FlyingSpriteOperation>();
    // The amount and the number of icons together decide what a landing is worth: 25 units on 10
    // icons make 2 per icon, with 5 left over for the completion.
    operation->NumSpawns = setup->SpritesForAmount(amount);
    operation->Prefab = prefab;
    operation->RewardItem = type;
    operation->CurrencyAmount = amount;
    // Start and target get the same depth, so the flight stays in the content root's plane and its
    // length below is measured within that plane.
    operation->OutsetWorldPosition = {startWorldPosition.x, startWorldPosition.y, contentZ};
    operation->TargetWorldPosition = {target->x, target->y, contentZ};
    // Speed is constant rather than duration: a flight over half the diagonal takes 2 * 0.5 = 1
    // second, one over a quarter of it 0.5 seconds.
    operation->FlightTime = kDiagonalFlightSeconds *
                            glm::length(operation->TargetWorldPosition - operation->OutsetWorldPosition) /
                            ScreenDiagonal();
    operation->RootTransform = _contentRoot;

    _operations.push_back(operation);
    // The listener subscribes to the operation's events in this call, so it must come before
    // Initialize, which starts the spawning; otherwise early events could pass unheard.
    listener->HandleOperationAdded(*operation);
    operation->Initialize(_pool);
}

// Panels stay in the list once created and are offered again when no longer in use. Null is
// returned if none is free and there is no template to make one from.
Ref<FlyingSpriteCurrencyCounterHolder> FlyingSpriteController::GetFlyingCurrencyHolder() {
    for (const Ref<FlyingSpriteCurrencyCounterHolder>& panel : _counterPanels) {
        if (panel && !panel->InUse()) return panel;
    }
    if (!_counterTemplate) return nullptr;
    const Ref<RectTransform> root = _currencyCounterContentRoot ? _currencyCounterContentRoot : _contentRoot;
    const Ref<FlyingSpriteCurrencyCounterHolder> panel = Instantiate(_counterTemplate, root);
    panel->SetInUse(true);
    _counterPanels.push_back(panel);
    return panel;
}

void FlyingSpriteController::TriggerCurrencyCounter(const std::vector<FlyingRewardViewData>& rewards,
                                                    Vector3 worldPosition) {
    const Ref<FlyingSpriteCurrencyCounterHolder> panel = GetFlyingCurrencyHolder();
    if (!panel) return;
    panel->GetObject().SetActive(true);
    Transform& transform = panel->GetTransform();
    // The world position has to be set before the local one is read back, since the offset is
    // added in the parent's units. A panel that lands at local y 250 ends up at 350, with its
    // local depth flattened to 0.
    transform.SetPosition(worldPosition);
    transform.SetRotation(Quaternion{1, 0, 0, 0});
    const Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition({local.x, local.y + kHolderOffsetY, 0});
    // A reused panel may still carry the subscription of an earlier showing; removing it first
    // keeps the handler from being called twice. Setup comes last, when the handler is in place.
    panel->OnAnimationFinished.RemoveAll(this);
    panel->OnAnimationFinished.Add(this, &FlyingSpriteController::OnCounterPanelFinished);
    panel->Setup(rewards);
}

// The panel is only hidden, not destroyed, so that GetFlyingCurrencyHolder can hand it out again.
void FlyingSpriteController::OnCounterPanelFinished(FlyingSpriteCurrencyCounterHolder& panel) {
    panel.OnAnimationFinished.RemoveAll(this);
    panel.GetObject().SetActive(false);
}

void FlyingSpriteController::SetCurrencyTextLock(const RewardItemData& reward, bool locked) {
    if (const CurrencyType type = FlyingCurrency(reward); type != CurrencyType::None) SetCurrencyTextLock(type, locked);
}

// Only the listener that a flight would pick at this moment is locked or unlocked. If another one
// becomes the first active listener between the two calls, the unlock goes to that one.
void FlyingSpriteController::SetCurrencyTextLock(CurrencyType type, bool locked) {
    if (IFlyingSpriteListener* listener = GetListener(type)) listener->LockListenerCounter(type, locked);
}

void FlyingSpriteController::OnUpdate() {
    if (_operations.empty()) return;
    // A landing may start or drop flights, so walk a copy.
    const std::vector<Shared<FlyingSpriteOperation>> operations = _operations;
    for (auto i = std::ssize(operations) - 1; i >= 0; --i) {
        // The copy shares ownership, so an operation stays alive through its own update even if a
        // handler removes it from the member list.
        const Shared<FlyingSpriteOperation>& operation = operations[i];
        operation->UpdateOperation();
        // Erased by value, as indices into the copy may no longer match the member list.
        if (!operation->IsActive()) std::erase(_operations, operation);
    }
}

}  // namespace Brantel::Vovezur
