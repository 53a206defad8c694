#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;

/// Shows the application's version on its label, when it has one.
class GameVersionLabel final : public Component {
private:
    DESCRIBED(GameVersionLabel);

    void OnStart() override;

    Ref<TextLabel> _versionText;
};

/// A line across a list with a caption in its middle.
class TextDividerWidget final : public Component {
public:
    /// Shows the text as it is.
    void SetText(std::string_view value);

private:
    DESCRIBED(TextDividerWidget);

    Ref<BaseLocalized> _tittleText;
};

}  // namespace Brantel::Vovezur
