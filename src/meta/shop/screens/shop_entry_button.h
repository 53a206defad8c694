#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Opens the shop from a button of another screen: content binds "ShopEntryButton.OpenStore" or ".OpenOffers".
class ShopEntryButton final : public Component {
public:
    void OpenStore();
    void OpenOffers();

private:
    DESCRIBED(ShopEntryButton);
};

}  // namespace Brantel::Vovezur
