#pragma once

#include <string>

#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel {
class Camera;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class BoardController;
class DailyEventNameWidget;
class HoverboardLoader;
class MenuCharacter;
class RenderImage;
class SimpleButton;
class UITimeUpdater;
struct RewardItemData;

/// The base of every daily event's panel: its name, its texts and its countdown, in the player's own time.
class DailyEventPanel : public Component {
public:
    virtual void SetData(std::string eventId);
    virtual void SetRenderElements(Ref<Camera> /*camera*/, Ref<Transform> /*modelsRoot*/) {}
    virtual void Cleanup() {}
    virtual void SetEventName();
    virtual void SetDescriptionBoxTexts();
    virtual std::string GetHeadlineText() const;
    virtual std::string GetDescriptionText() const;

    const Ref<UITimeUpdater>& TimeIndicator() const { return _timeIndicator; }
    const std::string& EventId() const { return _eventId; }

protected:
    void OnCreated() override;

private:
    DESCRIBED(DailyEventPanel);

    Ref<UITimeUpdater> _timeIndicator;
    Ref<DailyEventNameWidget> _eventName;
    Ref<BaseLocalized> _descriptionBoxTopText;
    Ref<BaseLocalized> _descriptionBoxBottomText;
    std::string _eventId;
};

/// The mystery boxes' bigger jackpots while the jackpot event swaps them in.
class BonusTuesdayPanel final : public DailyEventPanel {
public:
    void SetData(std::string eventId) override;
    void OpenStore();

private:
    DESCRIBED(BonusTuesdayPanel);

    void OnDestroyed() override;
    void ShowMegaJackpotDisplay();

    Ref<BaseLocalized> _mysteryJackpotText;
    Ref<BaseLocalized> _superMysteryJackpotText;
    Ref<SimpleButton> _buttonCheck;
};

/// The courier or board that the product event adds to the shop, on a turntable, with a way to its details. The models
/// stand under the models root and are drawn by the render image; a host that gives no render camera and models root
/// leaves the panel to make a rig of its own, far below the world.
class BonusWednesdayPanel final : public DailyEventPanel {
public:
    static constexpr auto CharacterCrewTextKey = "ui.dailyEvents.characterCrew";
    static constexpr auto BoardCollectionTextKey = "ui.dailyEvents.boardCollection";

    void SetData(std::string eventId) override;
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot) override;
    void Cleanup() override;
    std::string GetHeadlineText() const override;
    std::string GetDescriptionText() const override;
    void NavigateToProductSpecificScreen();
    /// The board standing on the turntable, or empty while none is.
    std::string ShownBoardId() const;
    const Ref<RenderImage>& EventRender() const { return _eventRender; }
    const Ref<MenuCharacter>& EventCharacter() const { return _eventCharacter; }
    const Ref<Transform>& BoardRoot() const { return _boardRoot; }

private:
    DESCRIBED(BonusWednesdayPanel);

    void OnCreated() override;
    bool TryGetEventProduct();
    void ShowEventProduct();
    void ShowProductDescriptionBox();
    void OnModelLoaded();
    void MakeRenderRig();
    void PlaceUnderModelsRoot(const Ref<Transform>& model);
    void RenderModels();
    void ShowEventBoard();
    void OnBoardLoaded();
    void ReleaseBoard();
    void OnDestroyed() override;

    Ref<SimpleButton> _brantelButton;
    Ref<RenderImage> _eventRender;
    Ref<MenuCharacter> _eventCharacter;
    Ref<Transform> _modelsRoot;
    /// Holds the board alone, on the courier's turntable.
    Ref<Transform> _boardRoot;
    /// Where the turntable and the board's holder stand while no product shows.
    Ref<Transform> _stage;
    Ref<SceneObject> _ownRig;
    RoutineHandle _delayedRender;
    Shared<HoverboardLoader> _boardLoader;
    Ref<BoardController> _board;
    Shared<RewardItemData> _eventProductItem;
    std::string _productName;
    std::string _productCollectionName;
    bool _loadRequestCancelled = false;
};

}  // namespace Brantel::Vovezur
