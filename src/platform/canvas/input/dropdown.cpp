/*
 * Keeps a chosen position within a list of texts and shows it in a caption. Opening rebuilds the
 * rows from the template, and a tap on a row comes back through `Choose`, which closes the list
 * and sets the value.
 */
#include "platform/canvas/input/dropdown.h"

#include <algorithm>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/click_handler.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"

namespace Brantel {

DESCRIBE(Dropdown) {
    FIELD(_captionText, OptionalReference());
    FIELD(_list, OptionalReference());
    FIELD(_rowTemplate, OptionalReference());
    FIELD(_options);
    FIELD(_value);
    FIELD(ValueChanged, "valueChanged");
}

void Dropdown::OnCreated() {
    UiComponent::OnCreated();
    if (_rowTemplate) _rowTemplate->SetActive(false);
    if (_list) _list->SetActive(false);
    ShowCaption();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // A position past the new end moves to the last entry: 5 with three options left becomes 2.
    _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    if (_isOpen) Open();  // The open list shows the new entries.
    ShowCaption();
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The inner `max` keeps the upper bound at 0 for an empty list, since `clamp` needs bounds in
    // order.
    _value = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) ValueChanged(_value);
}

std::string Dropdown::SelectedText() const {
    // With no options the position 0 fails this test, which gives the empty text.
    return _value < static_cast<int>(_options.size()) ? _options[static_cast<size_t>(_value)] : std::string();
}

void Dropdown::ShowCaption() {
    if (_captionText) _captionText->SetText(SelectedText());
}

void Dropdown::Open() {
    _isOpen = true;
    if (!_list || !_rowTemplate) return;
    for (const Ref<SceneObject>& row : _list->Children()) {
        // The template may itself lie in the list, and must outlive the rows copied from it.
        if (row == _rowTemplate) continue;
        row->SetActive(false);  // Gone at the end of the frame; out of sight at once.
        row->Destroy();
    }
    for (size_t index = 0; index < _options.size(); ++index) {
        const Ref<SceneObject> row = Instantiate(*_rowTemplate, CopyPlacement{.Parent = _list});
        row->SetActive(true);
        if (const Ref<TextLabel> label = row->GetComponentInChildren<TextLabel>()) label->SetText(_options[index]);
        const Ref<ClickHandler> click = row->GetOrAddComponent<ClickHandler>();
        // The index is captured by copy, because the tap comes long after the loop has ended.
        click->OnClick.Add(this, [this, index] { Choose(static_cast<int>(index)); });
    }
    _list->SetActive(true);
}

void Dropdown::Close() {
    _isOpen = false;
    if (_list) _list->SetActive(false);
}

void Dropdown::Choose(int value) {
    // Closing comes first, so listeners to the new value find the list closed, and one that opens
    // it again is not undone.
    Close();
    SetValue(value);
}

void Dropdown::OnPointerTap(const PointerEvent& /*event*/) {
    _isOpen ? Close() : Open();
}

}  // namespace Brantel
