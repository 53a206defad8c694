#pragma once

#include <string>
#include <vector>

#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/ui_component.h"
#include "platform/scene/callback_list.h"

namespace Brantel {

class TextLabel;

/// A choice of one text among several. Its caption shows the chosen one; a tap on it opens the list, where a tap on
/// an entry chooses that entry and closes the list again. Each entry of the open list is a copy of the row template,
/// whose label (on the row or below it) takes the entry's text.
class Dropdown final : public UiComponent, public ITapHandler {
public:
    const std::vector<std::string>& Options() const { return _options; }
    /// Keeps the chosen position where it still exists, else the first; raises nothing.
    void SetOptions(std::vector<std::string> options);
    /// The chosen position; 0 for an empty list.
    int Value() const { return _value; }
    /// Clamped to the list; raises `ValueChanged` when the position changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// The text at the chosen position, or empty.
    std::string SelectedText() const;

    bool IsOpen() const { return _isOpen; }
    void Open();
    void Close();

    void OnPointerTap(const PointerEvent& event) override;

    /// Raised with the new position.
    CallbackList<int> ValueChanged;

protected:
    void OnCreated() override;
    void OnDisabled() override { Close(); }

private:
    DESCRIBED(Dropdown);

    void ShowCaption();
    void Choose(int value);

    Ref<TextLabel> _captionText;
    /// Shown while open; holds the rows.
    Ref<SceneObject> _list;
    Ref<SceneObject> _rowTemplate;
    std::vector<std::string> _options;
    int _value = 0;
    bool _isOpen = false;
};

}  // namespace Brantel
