/*
 * Edits one line of text from the frame's keystrokes and shows it through a label with a blinking
 * caret. Setters and keys alike go through `Replace`, which filters and cuts the input, places the
 * caret and redraws; `Edit` adds the `Changed` event. One reference shared by all fields says
 * which has the keyboard, so focusing a field first unfocuses the other. The caret is a byte
 * offset at the start of a code point, or at the end of the text, and becomes UTF-16 units where
 * the label's layout is asked.
 */
#include "platform/canvas/input/text_input.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/input/pointers.h"
#include "platform/canvas/text/text_block.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/input.h"
#include "platform/scene/frame_time.h"

namespace Brantel {
namespace {

// A whole cycle: the caret shows for the first half of it and is hidden for the second.
constexpr double kBlinkSeconds = 1;

Ref<TextInput> focused;

std::string WithoutControls(std::string_view text) {
    std::string kept;
    for (const char32_t codePoint : Strings::ToUtf32(text)) {
        // Line breaks and tabs go too, so a pasted "a\nb" becomes "ab" and the field keeps to one
        // line.
        if (codePoint >= U' ' && codePoint != U'\x7F') Strings::AppendCodePoint(kept, codePoint);
    }
    return kept;
}

}  // namespace

DESCRIBE(TextInput) {
    FIELD(_label);
    FIELD(_placeholder, OptionalReference());
    FIELD(_caret, OptionalReference());
    FIELD(_text);
    FIELD(_characterLimit);
    FIELD(_hidesText, "hidesText");
    FIELD(Changed, "changed");
    FIELD(Selected, "selected");
    FIELD(Deselected, "deselected");
    FIELD(Submitted, "submitted");
    METHOD(SetText);
    METHOD(Focus);
    METHOD(Unfocus);
}

void TextInput::SetText(std::string_view text) {
    Edit(0, _text.size(), text);
}

void TextInput::SetTextSilently(std::string_view text) {
    Replace(0, _text.size(), text);
}

// Setting the text to itself cuts it to the new limit, raises `Changed` if that shortened it, and
// leaves the caret at the end.
void TextInput::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    SetText(_text);
}

bool TextInput::IsFocused() const {
    return focused == this;
}

void TextInput::Focus() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    if (focused) focused->Unfocus();
    focused = this;
    Input::SetTextInputActive(true);
    Pointers::Pressed().Add(this, &TextInput::OnPressAnywhere);
    MoveCaret(_text.size());
    Selected(std::string(_text));
}

void TextInput::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so that a listener which unfocuses or disables this field returns
    // at the test above. It also makes `MoveCaret` hide the caret and slide the line back to its
    // start.
    focused = nullptr;
    Input::SetTextInputActive(false);
    Pointers::Pressed().RemoveAll(this);
    MoveCaret(0);
    Deselected(std::string(_text));
}

void TextInput::OnPointerTap(const PointerEvent& event) {
    // Taken before `Focus`, which puts the caret at the end and may slide the label, so that the
    // same screen point would then fall on another character.
    const std::optional<Vector2> point =
        _label->GetRectTransform().ScreenToLocal(event.Position, event.PressCamera.Get());
    Focus();
    if (point) MoveCaret(Strings::Utf16Prefix(_text, _label->Block().CharacterNear(*point)).size());
}

void TextInput::OnEnabled() {
    // The label must show the text character for character on one line: markup or wrapping would
    // part its positions from the offsets kept here.
    _label->SetRichText(false);
    _label->SetWrap(false);
    _label->SetAutoSize(false);
    Show();
}

void TextInput::OnUpdate() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Asked for each stroke, since Enter or Escape may end the focus midway; the strokes after
        // it are then dropped.
        if (IsFocused()) Handle(stroke);
    }
    if (IsFocused()) ShowCaret();
}

void TextInput::OnPressAnywhere(const PointerEvent& event) {
    if (_hidesOnPressElsewhere && (!event.Hit || !event.Hit->IsDescendantOf(this))) Unfocus();
}

void TextInput::Handle(const Keystroke& stroke) {
    switch (stroke.key) {
        case Key::None:
            return Edit(_caretOffset, _caretOffset, stroke.text);
        case Key::Backspace:
            // With the caret at 0 the range is empty, so nothing changes and `Changed` is not
            // raised.
            return Edit(PreviousStop(), _caretOffset, "");
        case Key::Delete:
            return Edit(_caretOffset, NextStop(), "");
        case Key::Left:
            return MoveCaret(PreviousStop());
        case Key::Right:
            return MoveCaret(NextStop());
        case Key::Home:
            return MoveCaret(0);
        case Key::End:
            return MoveCaret(_text.size());
        case Key::Enter:
            // `Unfocus` reads the text afresh, so a listener that clears the field here makes
            // `Deselected` carry the empty text.
            Submitted(std::string(_text));
            [[fallthrough]];
        case Key::Escape:
            return Unfocus();
        default:
            return;
    }
}

bool TextInput::Replace(size_t begin, size_t end, std::string_view text) {
    // Copies, as is `added`, since `text` may be a view of `_text` itself, as it is from
    // `SetCharacterLimit`.
    const std::string before = _text.substr(0, begin);
    const std::string after = _text.substr(end);
    std::string added = WithoutControls(text);
    if (_characterLimit > 0) {
        const auto limit = static_cast<size_t>(_characterLimit);
        // Only the new part is cut. With a limit of 10 and 8 units around it, 2 units of it stay;
        // the inner minimum keeps the unsigned difference from wrapping when the rest is already
        // over the limit.
        added.resize(Strings::Utf16Prefix(added, limit - std::min(limit, Strings::Utf16Length(before + after))).size());
    }
    const bool changed = AssignIfDifferent(_text, before + added + after);
    _caretOffset = begin + added.size();
    _caretMovedAt = FrameTime::UnscaledTime();
    Show();
    return changed;
}

void TextInput::Edit(size_t begin, size_t end, std::string_view text) {
    // Listeners get a copy, since one may set the text.
    if (Replace(begin, end, text)) Changed(std::string(_text));
}

size_t TextInput::PreviousStop() const {
    size_t stop = 0;
    // UTF-8 is walked from the front. For "aé" with the caret at byte 3, `next` goes 0, 1, 3 and
    // the stop is 1, the first byte of "é".
    for (size_t next = 0; next < _caretOffset; Strings::NextCodePoint(_text, next)) {
        stop = next;
    }
    return stop;
}

size_t TextInput::NextStop() const {
    size_t stop = _caretOffset;
    if (stop < _text.size()) Strings::NextCodePoint(_text, stop);
    return stop;
}

void TextInput::MoveCaret(size_t offset) {
    _caretOffset = offset;
    _caretMovedAt = FrameTime::UnscaledTime();
    ShowCaret();
}

void TextInput::Show() {
    if (_label) {
        // One dot for each UTF-16 unit, so that the caret and a tap find the same places as in the text itself.
        std::string dots;
        if (_hidesText) {
            for (size_t unit = 0; unit < Strings::Utf16Length(_text); ++unit)
                dots += "\u2022";
        }
        _label->SetText(_hidesText ? dots : _text);
    }
    if (_placeholder) _placeholder->SetActive(_text.empty());
    ShowCaret();
}

void TextInput::ShowCaret() {
    if (!_label) return;
    RectTransform& line = _label->GetRectTransform();
    const auto units = static_cast<int>(Strings::Utf16Length(std::string_view(_text).substr(0, _caretOffset)));
    const Rect caret = _label->Block().CaretAt(IsFocused() ? units : 0);
    const Rect room = line.LocalRect();
    // The least shift that brings the caret into the label's rectangle. With a room from 0 to 100
    // and the caret at 130 it is -30; if the caret then goes to 120, it is -20 and the line moves
    // by +10, the difference from the last slide.
    const float slide = Math::Clamp(0.0f, room.x - caret.x, room.Max().x - caret.x);
    line.SetAnchoredPosition(line.AnchoredPosition() + Vector2(slide - std::exchange(_slide, slide), 0));

    if (!_caret) return;
    // Counted from the last move or edit, so the caret is shown at once after either and stays
    // visible while the player types.
    const double blinks = (FrameTime::UnscaledTime() - _caretMovedAt) / kBlinkSeconds;
    _caret->SetAlpha(IsFocused() && blinks - std::floor(blinks) < 0.5 ? 1 : 0);
    RectTransform& mark = _caret->GetRectTransform();
    mark.SetSpan(kAxisX, caret.x - mark.Width() / 2, mark.Width());
    mark.SetSpan(kAxisY, caret.y, caret.height);
}

}  // namespace Brantel
