/*
 * Shows the scanning instructions one after another, each for the display duration, and then rests
 * on the last. With the defaults of 5 seconds and three texts, the text changes after about 5 and
 * 10 seconds of game time and the cycle ends at about 15.
 */
#include "meta/photo_mode/photo_mode_scanning_slice.h"

#include "core/localization/localized_texts.h"
#include "core/time/vovezur_time.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "meta/photo_mode/photo_mode_views.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

using PhotoModeViews::SetShown;

DESCRIBE(PhotoModeScanningSlice) {
    FIELD(_displayDuration);
    FIELD(_localization);
    FIELD(_instructionImage);
    FIELD(_textCount);
}

// ---- Scanning.
std::string PhotoModeScanningSlice::GetScanningLocalisationKey(int index) {
    switch (index) {
        case 0:
            return "ui.photoMode.scanning_onboarding_01";
        case 1:
            return "ui.photoMode.scanning_onboarding_02";
        // Every index but 0 and 1 gives the third text, so the key is never empty.
        default:
            return "ui.photoMode.scanning_onboarding_03";
    }
}

void PhotoModeScanningSlice::OnEnabled() {
    Slice::OnEnabled();
    _timer = 0;
    ShowText();
    _complete = false;
    SetShown(_instructionImage, true);
}

void PhotoModeScanningSlice::ShowText() {
    if (_localization) _localization->SetKey(GetScanningLocalisationKey(_currentIndex));
}

void PhotoModeScanningSlice::OnUpdate() {
    if (_complete) return;
    _timer += VovezurTime::deltaTime;
    if (_timer < _displayDuration) return;
    ++_currentIndex;
    if (_currentIndex < _textCount) {
        // The index is at least 1 after the increment, so this hides the picture.
        SetShown(_instructionImage, _currentIndex == 0);
        ShowText();
        _timer = 0;
        return;
    }
    // The last text stays; the cycle starts again from the first at the next showing.
    _complete = true;
    _currentIndex = 0;
}

}  // namespace Brantel::Vovezur
