#pragma once

#include <string>

#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/ui_component.h"
#include "platform/scene/callback_list.h"

namespace Brantel {

class Graphic;
class TextLabel;
struct Keystroke;

/// A field for one line of text. A tap gives it the keyboard; Enter, Escape or a press elsewhere takes that away.
/// The caret is a child of the label, and the label slides sideways to keep it in view, so put it under a mask. A field
/// for a password shows a dot in place of each character.
class TextInput final : public UiComponent, public ITapHandler {
public:
    const std::string& Text() const { return _text; }
    /// Drops control characters and what exceeds the limit, and raises `Changed` if the result differs.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);
    /// In UTF-16 units; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    /// Whether a press elsewhere takes the keyboard away; on at first. Off, only Enter, Escape or switching the field
    /// off does, so that a screen around it can be tapped while the player types.
    bool HidesOnPressElsewhere() const { return _hidesOnPressElsewhere; }
    void SetHidesOnPressElsewhere(bool hides) { _hidesOnPressElsewhere = hides; }

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerTap(const PointerEvent& event) override;

    // Each is raised with the text.
    CallbackList<std::string> Changed;
    CallbackList<std::string> Selected;
    CallbackList<std::string> Deselected;
    /// By Enter, before `Deselected`.
    CallbackList<std::string> Submitted;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Unfocus(); }

private:
    DESCRIBED(TextInput);

    void OnUpdate() override;
    void OnPressAnywhere(const PointerEvent& event);

    void Handle(const Keystroke& stroke);
    /// Puts `text` in place of bytes [begin, end), and the caret after it. Tells whether the text changed.
    bool Replace(size_t begin, size_t end, std::string_view text);
    void Edit(size_t begin, size_t end, std::string_view text);
    size_t PreviousStop() const;
    size_t NextStop() const;
    void MoveCaret(size_t offset);
    void Show();
    void ShowCaret();

    Ref<TextLabel> _label;
    /// Shown while the text is empty.
    Ref<SceneObject> _placeholder;
    Ref<Graphic> _caret;
    std::string _text;
    int _characterLimit = 0;
    bool _hidesText = false;
    bool _hidesOnPressElsewhere = true;

    size_t _caretOffset = 0;  ///< In bytes.
    double _caretMovedAt = 0;
    float _slide = 0;
};

}  // namespace Brantel
