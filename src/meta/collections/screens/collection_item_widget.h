/*
 * Declares the widget that shows one collection item. Init supplies the collection id, the shared
 * item, its points and bonus and the colour schema, while Clear is also what runs on destruction.
 * HandleButtonClicked is public, so a press can be driven from outside the widget.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/collections/collection_model.h"
#include "meta/collections/screens/collection_visual_state.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ButtonBase;
class CollectionContentBackground;
class CollectionItemWidgetColorReceiver;
class IItemSkinIdentifier;
class RichTextLocalized;

/// One item of a collection: its picture, its points, and a press that claims it once owned, or else shows where it
/// comes from.
class CollectionItemWidget final : public Component {
public:
    static constexpr auto BonusFormat = "+{0}";

    // Both are defined out of line because _skinIdentifier is a unique_ptr to a type only
    // forward-declared here, and deleting it needs the full type.
    CollectionItemWidget();
    ~CollectionItemWidget() override;

    void Init(std::string collectionId, Shared<CollectionItemInstance> item, int points, int bonus,
              const std::string& colorSchemaId);
    void Clear();
    CollectionVisualState GetState() const;
    void HandleButtonClicked();
    // Returns a reference into the widget, so copy the handle if it must outlive the widget.
    const Shared<CollectionItemInstance>& Item() const { return _itemInstance; }

protected:
    // An owner may already have called Clear, so Clear has to tolerate a second run.
    void OnDestroyed() override { Clear(); }

private:
    DESCRIBED(CollectionItemWidget);

    void UpdateDisplay();
    void ClaimCollectionPoints();
    void HandleItemAdded(const IItemSkinIdentifier& identifier, bool isCharacter);

    Ref<CollectionContentBackground> _background;
    Ref<TextLabel> _collectionPoints;
    Ref<Transform> _cpSpwan;
    Ref<ButtonBase> _button;
    Ref<CollectionItemWidgetColorReceiver> _colorReceiver;
    Ref<RichTextLocalized> _multiplierBonusText;
    std::unique_ptr<IItemSkinIdentifier> _skinIdentifier;
    Shared<CollectionItemInstance> _itemInstance;
    std::string _collectionID;
    int _collectionPointsCount = 0;
    bool _subscribed = false;
};

}  // namespace Brantel::Vovezur
