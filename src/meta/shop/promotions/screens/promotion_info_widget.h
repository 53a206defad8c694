#pragma once

#include <string_view>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class UIElementSpawner;

class BaseLocalized;

/// One row of the info panel: an item of a bundle, named, with its amount or picture, marked when the player owns it.
class PromotionInfoItem final : public Component {
public:
    void SetData(const RewardItemData& item);
    void SetOwned(bool owned);

private:
    DESCRIBED(PromotionInfoItem);

    void SetCharacterName(std::string_view id);
    void CheckOwnedCharacter(std::string_view id);
    void CheckOwnedBoard(std::string_view id);
    void SetText(std::string text);

    Color _ownedTextColor{0, 0, 0, 0};
    Color _ownedBackgroundColor{0, 0, 0, 0};
    Ref<BaseLocalized> _text;
    Ref<TextLabel> _textLabel;
    Ref<Image> _icon;
    Ref<SceneObject> _ownedIndicator;
    Ref<Image> _background;
};

/// The panel that lists a bundle's items with what the player owns of them, opened from the bundle's info button.
class PromotionInfoWidget final : public Component {
public:
    /// Shows the panel at the reference; the rows are built again only for another list.
    void SetData(const RewardList& items, Ref<Transform> reference);
    void Close();

private:
    DESCRIBED(PromotionInfoWidget);

    void ApplyPromotionData(const RewardList& items);
    void Cleanup();

    Ref<PromotionInfoItem> _rowTemplate;
    /// Makes the rows under the list's root and takes them back.
    Ref<UIElementSpawner> _spawner;
    Ref<Transform> _positionRoot;
    Ref<SceneObject> _canvasRoot;
    std::vector<Ref<PromotionInfoItem>> _rows;
    RewardList _shown;
};

}  // namespace Brantel::Vovezur
