#pragma once

#include <functional>
#include <string>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class ButtonBase;
class ImageLoader;

/// A window over the overview with a headline, a line below it, a picture and a close button.
class FloatingPanel final : public Component {
public:
    void Init(std::string headline, std::string subHeadline, std::string imageId, std::function<void()> onClose);
    void UpdateDisplay(const std::string& headline, const std::string& subHeadline, const std::string& imageId);
    void UpdateHeadline(const std::string& text);
    void UpdateSubHeadline(const std::string& text);
    void HandleCloseSelf();

private:
    DESCRIBED(FloatingPanel);

    Ref<TextLabel> _headline;
    Ref<TextLabel> _subHeadline;
    Ref<ButtonBase> _closeButton;
    Ref<ImageLoader> _imageLoader;
    std::function<void()> _onClose;
};

}  // namespace Brantel::Vovezur
