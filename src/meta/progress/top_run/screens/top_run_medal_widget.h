#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
}

namespace Brantel::Vovezur {

/// A medal of last week's bracket, which says what it is when tapped.
class TopRunMedalWidget final : public Component {
public:
    void SetMedalSprite(Shared<Sprite> sprite);
    void SetMedalClickedListener(std::function<void()> listener) { _onClicked = std::move(listener); }
    void RemoveMedalClickedListener() { _onClicked = nullptr; }
    /// Content binds it.
    void Click() {
        if (_onClicked) _onClicked();
    }

private:
    DESCRIBED(TopRunMedalWidget);

    Ref<Image> _medalImage;
    std::function<void()> _onClicked;
};

}  // namespace Brantel::Vovezur
