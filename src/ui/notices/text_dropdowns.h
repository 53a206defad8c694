/*
 * Declares two kinds of notice, a plain text and a warning with a header and description, each as
 * a data class paired with the visuals that show it. The data's class is the key by which the
 * panel finds the widget, and the base template casts the data back to that class before calling
 * OnInitialize.
 */
#pragma once

#include <string>

#include "ui/notices/dropdown.h"
#include "ui/notices/user_warning.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

/// A notice of one text, already translated.
struct GenericDropdownData final : DropdownData {
    static Shared<GenericDropdownData> From(std::string text);

    std::string Text;
};

class GenericDropdownVisuals final : public DropdownDataVisuals<GenericDropdownData> {
private:
    DESCRIBED(GenericDropdownVisuals);

    void OnInitialize(const GenericDropdownData& data) override;

    Ref<TextLabel> _labelText;
};

// Being final, it always reports exactly this type, which is what UserWarningDropdownVisuals gives
// as its own kind.
struct UserWarningDropdownData final : DropdownData {
    static Shared<UserWarningDropdownData> From(UserWarning warning);

    UserWarning Info;
};

class UserWarningDropdownVisuals final : public DropdownDataVisuals<UserWarningDropdownData> {
public:
    /// Whether that is the warning that it last showed.
    bool Equals(const UserWarning& warning) const { return _info == warning; }

private:
    DESCRIBED(UserWarningDropdownVisuals);

    void OnInitialize(const UserWarningDropdownData& data) override;

    Ref<TextLabel> _headerText;
    Ref<TextLabel> _descriptionText;
    // Both texts are empty until the first warning is shown.
    UserWarning _info;
};

}  // namespace Brantel::Vovezur
