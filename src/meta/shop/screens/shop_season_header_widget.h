#pragma once

#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class ImageLoader;

/// The shop page's picture of the season's featured city, hidden once the season hunt is over.
class ShopSeasonHeaderWidget final : public Component {
public:
    void Refresh();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(ShopSeasonHeaderWidget);

    Ref<ImageLoader> _seasonImageLoader;
    Ref<SceneObject> _cityImageRoot;
};

}  // namespace Brantel::Vovezur
