/*
 * Builds the data of the two text notices and writes it into the labels of their widgets. The From
 * functions wrap a text or a warning in shared data that the panel can queue, and OnInitialize
 * later copies it to the screen.
 */
#include "ui/notices/text_dropdowns.h"

#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Vovezur {

DESCRIBE(GenericDropdownVisuals) {
    FIELD(_labelText);
}

DESCRIBE(UserWarningDropdownVisuals) {
    FIELD(_headerText);
    FIELD(_descriptionText);
}

Shared<GenericDropdownData> GenericDropdownData::From(std::string text) {
    const auto data = MakeShared<GenericDropdownData>();
    data->Text = std::move(text);
    return data;
}

void GenericDropdownVisuals::OnInitialize(const GenericDropdownData& data) {
    _labelText->SetText(data.Text);
}

Shared<UserWarningDropdownData> UserWarningDropdownData::From(UserWarning warning) {
    const auto data = MakeShared<UserWarningDropdownData>();
    data->Info = std::move(warning);
    return data;
}

void UserWarningDropdownVisuals::OnInitialize(const UserWarningDropdownData& data) {
    // Kept after the labels are filled, because the panel asks Equals about it when another
    // warning arrives.
    _info = data.Info;
    _headerText->SetText(_info.Header);
    _descriptionText->SetText(_info.Description);
}

}  // namespace Brantel::Vovezur
