#include "meta/widgets/multiplier_icon.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/shop/shop_manager.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/animation/ui_animation.h"

namespace Brantel::Vovezur {

DESCRIBE(MultiplierIcon) {
    FIELD(_secondaryMultiplierIcon, OptionalReference());
    FIELD(_animatedIcon, OptionalReference());
    FIELD(_uiAnimation, OptionalReference());
    FIELD(_animatedStarText, OptionalReference());
    FIELD(_particleSystem, OptionalReference());
    FIELD(_flyToAnimationRoot, OptionalReference());
}

void MultiplierIcon::OnEnabled() {
    Refresh();
    if (_flyToAnimationRoot) _flyToAnimationRoot->SetActive(false);
    AppManagers::Shop().PurchaseComplete.Add(this, [this](auto&&) { Refresh(); });
    AppManagers::Profiles().OnProfileMerged.Add(this, &MultiplierIcon::Refresh);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &MultiplierIcon::Refresh);
    AppManagers::Characters().OnSelectedCharacterChanged.Add(this, [this](auto&&) { Refresh(); });
    AppManagers::Boards().OnSelectedBoardChanged.Add(this, [this](auto&&) { Refresh(); });
}

void MultiplierIcon::OnDisabled() {
    if (!AppManagers::HasInstance()) return;
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    AppManagers::Characters().OnSelectedCharacterChanged.RemoveAll(this);
    AppManagers::Boards().OnSelectedBoardChanged.RemoveAll(this);
}

void MultiplierIcon::Refresh() {
    if (_secondaryMultiplierIcon)
        _secondaryMultiplierIcon->SetActive(AppManagers::ScoreMultiplier().HasAnyBonusMultiplier());
}

bool MultiplierIcon::IsFlying() const {
    return _flyToAnimationRoot && _flyToAnimationRoot->IsActiveSelf();
}

void MultiplierIcon::TriggerFlyToAnimation(int amount, ScoreMultiplierType type) {
    if (amount < 1) return;
    if (_animatedIcon) {
        if (const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>())
            _animatedIcon->SetSprite(visuals->GetScoreMultiplierIcon(type));
    }
    MoveFlightAboveViews();
    if (_flyToAnimationRoot) _flyToAnimationRoot->SetActive(true);
    StartRoutine(SetStarTextAtEndOfFrame(amount));
    // Without its animation the gain would never land, and whoever waits for it would wait for ever.
    if (!_uiAnimation) return HandleAnimationDone();
    _uiAnimation->Play({}, {this, &MultiplierIcon::HandleAnimationDone});
}

// In the bar's own canvas the gain flew below any popup over the menu, such as a new challenge's that the menu opens
// by itself: it crossed the screen and landed unseen while the bar already read the new multiplier. On the overlay,
// with the coins that fly to the counters, it stays in sight all the way to the icon.
void MultiplierIcon::MoveFlightAboveViews() {
    if (!_flyToAnimationRoot) return;
    const Ref<UIManager> ui = UIManager::Instance();
    const Ref<FlyingSpriteController> flights = ui ? ui->FlyingSprite() : nullptr;
    const Ref<RectTransform> layer = flights ? flights->ContentRoot() : nullptr;
    if (!layer) return;
    const Ref<Transform> parent = _flyToAnimationRoot->GetTransform().Parent();
    if (parent && &parent->GetObject() == &layer->GetObject()) return;
    _flyToAnimationRoot->SetParent(layer, Keep::LocalPose);
}

Routine MultiplierIcon::SetStarTextAtEndOfFrame(int amount) {
    co_await Wait::EndOfFrame();
    if (_animatedStarText) _animatedStarText->SetText(Format("+{0}", amount));
}

void MultiplierIcon::HandleAnimationDone() {
    if (_flyToAnimationRoot) _flyToAnimationRoot->SetActive(false);
    if (_particleSystem) _particleSystem->Restart();
    OnAnimationDone();
}

}  // namespace Brantel::Vovezur
