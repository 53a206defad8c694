#pragma once

#include <deque>
#include <string>
#include <vector>

#include "meta/events/live/screens/daily_event_panel.h"
#include "meta/inventory/item_identifiers.h"
#include "platform/base/object.h"

namespace Brantel {
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AdsButtonWidget;
class AddedMultiplierWidget;
class CharacterActionButtonWidget;
class NotEnoughCurrencySystem;
class PriceDisplay;
class WordHuntStateWidget;
struct TemporaryMultiplierData;

/// The weekend's courier hunt: the couriers of the hunt in a row (the one before, the hunted one, the next and the one
/// after), the letters of the hunted one's name, a button to run with it, and a skip to the next for keys or an ad.
///
/// Each shown courier stands on a stage whose animator takes the courier's place in the row from its integer
/// "Position" (-2 gone by, -1 before, 0 hunted, 1 next, 2 after) and hears a trigger named after it when the courier
/// has loaded. Only the hunted courier moves; the others hold still.
class WordWeekendPanel final : public DailyEventPanel {
public:
    static constexpr auto SkipAdPlacement = "SkipCharacter";

    enum class HuntCharacterPosition { Past = -2, Previous = -1, Active = 0, Next = 1, Future = 2 };

    /// One courier shown in the row.
    class HuntCharacterInfo final : public Object {
    public:
        HuntCharacterInfo(std::string characterId, Ref<MenuCharacter> character, Ref<Animator> renderImage,
                          CharacterOutfitIdentifier asset);

        HuntCharacterPosition Position() const { return _position; }
        void SetPosition(HuntCharacterPosition position);
        void Load();
        void CancelLoading();

        const std::string CharacterId;
        const Ref<MenuCharacter> Character;
        const Ref<Animator> RenderImage;
        const CharacterOutfitIdentifier AssetId;

    private:
        void SetAnimationState();
        void OnLoaded();

        HuntCharacterPosition _position = HuntCharacterPosition::Past;
        bool _loadingCancelled = false;
    };

    void SetData(std::string eventId) override;
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot) override;
    void Cleanup() override;

    /// The shown courier at that place, or null.
    Shared<HuntCharacterInfo> InfoAt(HuntCharacterPosition position) const;
    const std::vector<Shared<HuntCharacterInfo>>& Infos() const { return _infos; }
    void SkipCharacterHuntKeys();

private:
    DESCRIBED(WordWeekendPanel);

    void OnDestroyed() override;
    void ShowCharacterHuntDisplay();
    void PrepareHuntCharacter(const std::string& characterId, HuntCharacterPosition position);
    void PrepareFutureCharacter();
    void RefreshCharacterHuntElements();
    void PrepareCharacterHuntSkip();
    void UpdateHuntButton();
    void InitializeAdsButton();
    void DismissAdsButton();
    void UpdateSkipButtons();
    static bool HasCourierToSkip();
    void SkipCharacterHunt();
    void OnAdWatched();
    void OnAdFailed();
    void OnAdRequestFailed();

    Ref<SceneObject> _characterHuntDisplayRoot;
    Ref<WordHuntStateWidget> _characterHuntWordDisplay;
    Ref<SceneObject> _skipGroup;
    Ref<SceneObject> _skipWithKeysGroup;
    Ref<SimpleButton> _skipWithKeysButton;
    Ref<PriceDisplay> _skipPriceDisplay;
    Ref<SceneObject> _skipWithAdsGroup;
    Ref<AdsButtonWidget> _adsButton;
    /// The stages of the row, one for each courier that can be shown at once.
    std::vector<Ref<Animator>> _characterRenderImages;
    Ref<SceneObject> _completedPreviousCheckmark;
    std::vector<Ref<MenuCharacter>> _menuCharacters;
    Ref<CharacterActionButtonWidget> _characterActionButton;

    std::deque<Ref<Animator>> _freeRenderImages;
    std::deque<Ref<MenuCharacter>> _freeMenuCharacters;
    std::vector<Shared<HuntCharacterInfo>> _infos;
    Ref<Transform> _modelsRoot;
    bool _isAdAvailable = true;
    bool _adsSubscribed = false;
};

/// The courier day: the courier whose runs score more today, its total score multiplier, and a way to its page.
class CharacterThursdayPanel final : public DailyEventPanel {
public:
    void SetData(std::string eventId) override;
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot) override;
    void Cleanup() override;
    std::string GetDescriptionText() const override;

    /// Opens the couriers' screen on that courier, in place of the screen that asks.
    static void NavigateToCharacterView(const std::string& characterId);
    void NavigateToMultiplierCharacterScreen();
    /// Null without one.
    const TemporaryMultiplierData* EventMultiplier() const;

private:
    DESCRIBED(CharacterThursdayPanel);

    void OnCreated() override;
    void TryGetEventMultiplier();
    void ShowMultiplierCharacter();
    void OnCharacterLoaded();

    Ref<SimpleButton> _brantelButton;
    Ref<AddedMultiplierWidget> _scoreMultiplierWidget;
    Ref<SceneObject> _eventRenderImage;
    Ref<MenuCharacter> _eventCharacter;
    Ref<Transform> _modelsRoot;
    std::string _multiplierCharacterId;
    int _multiplierValue = 0;
    bool _hasMultiplier = false;
    bool _loadRequestCancelled = false;
};

}  // namespace Brantel::Vovezur
