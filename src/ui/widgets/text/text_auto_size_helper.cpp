/*
 * Keeps a label's font size steady while its text changes. Auto-sizing is on only long enough to
 * read the size that it picks, which is then fixed. Numbers are measured as a row of zeros of the
 * same length, and the count in `OnUpdate` sends each of its steps down that same path.
 */
#include "ui/widgets/text/text_auto_size_helper.h"

#include "core/text/string_builder_extensions.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/frame_time.h"

namespace Brantel::Vovezur {

DESCRIBE(TextAutoSizeHelper) {
    FIELD(_text);
}

void TextAutoSizeHelper::SetText(std::string_view text) {
    if (text == _text->Text()) return;
    _text->SetText(text);
    // The size is now fitted to this text, not to the zeros; kept, a fast-path number of the zeros' length would skip
    // its fitting and show at the size of whatever was set here.
    _previousPadText.clear();
    FitFontSize();
}

void TextAutoSizeHelper::SetVisible(bool visible) {
    _text->GetObject().SetActive(visible);
}

void TextAutoSizeHelper::SetRapidNumberText(std::string_view text) {
    // From "99" to "100" the length goes from 2 to 3, so "000" is fitted first; from "100" to
    // "101" only the text is set.
    if (const size_t length = Strings::CodePointCount(text); length != _previousPadText.size()) {
        _previousPadText.resize(length, '0');
        _text->SetText(_previousPadText);
        FitFontSize();
    }
    _text->SetText(text);
}

void TextAutoSizeHelper::SetIncreasingNumberText(int number, float seconds, int digits) {
    _lastTargetNumber = _shownNumber;
    _targetNumber = number;
    _totalUpdateTime = seconds;
    _updateTimeElapsed = 0;
    _paddingAmount = digits;
    _isUpdatingNumbers = true;
}

void TextAutoSizeHelper::OnUpdate() {
    if (!_isUpdatingNumbers) return;
    _updateTimeElapsed += FrameTime::Delta();
    _isUpdatingNumbers = _updateTimeElapsed < _totalUpdateTime;
    // The last step takes exactly 1, so the count lands on its target, and a total time of 0 is
    // not divided by.
    const double progress = _isUpdatingNumbers ? _updateTimeElapsed / _totalUpdateTime : 1;
    // Taken in double, as the difference of two ints far apart would overflow.
    const double distance = static_cast<double>(_targetNumber) - _lastTargetNumber;
    _shownNumber = Math::ToInt(_lastTargetNumber + Math::Round(progress * distance));
    SetRapidNumberText(StringBuilderExtensions::CleanAndConcat(_localBuilder, _shownNumber, _paddingAmount));
}

void TextAutoSizeHelper::FitFontSize() {
    _text->SetAutoSize(true);
    const float size = _text->FontSize();
    _text->SetAutoSize(false);
    _text->SetFontSize(size);
}

}  // namespace Brantel::Vovezur
