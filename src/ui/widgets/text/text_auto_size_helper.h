#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// For a label that changes often, such as a running score: it fits the font size only when the length changes, so that
/// the text does not jitter, and it can count to a number.
class TextAutoSizeHelper final : public Component {
public:
    void SetText(std::string_view text);
    void SetVisible(bool visible);
    /// For a text that may change in every frame.
    void SetRapidNumberText(std::string_view text);
    /// Counts from the number that it last counted to, in game time, showing at least that many digits.
    void SetIncreasingNumberText(int number, float seconds, int digits);

private:
    DESCRIBED(TextAutoSizeHelper);

    void OnUpdate() override;
    void FitFontSize();

    Ref<TextLabel> _text;
    /// Zeros, as many as the text that the size was last fitted to has characters.
    std::string _previousPadText;
    std::string _localBuilder;
    int _lastTargetNumber = 0;
    int _targetNumber = 0;
    int _shownNumber = 0;
    int _paddingAmount = 0;
    bool _isUpdatingNumbers = false;
    float _totalUpdateTime = 0;
    float _updateTimeElapsed = 0;
};

}  // namespace Brantel::Vovezur
