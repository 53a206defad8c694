#pragma once

#include <string>

#include "ui/navigation/slice.h"

namespace Brantel {
class SceneObject;
}  // namespace Brantel

namespace Brantel::Vovezur {

class RichTextLocalized;

/// While the AR session looks for a surface: three instructions in turn, the first with a picture.
class PhotoModeScanningSlice final : public Slice {
public:
    static std::string GetScanningLocalisationKey(int index);
    int CurrentIndex() const { return _currentIndex; }

private:
    DESCRIBED(PhotoModeScanningSlice);

    void OnEnabled() override;
    void OnUpdate() override;
    void ShowText();

    float _displayDuration = 5;
    Ref<RichTextLocalized> _localization;
    Ref<SceneObject> _instructionImage;
    float _timer = 0;
    int _currentIndex = 0;
    int _textCount = 3;
    bool _complete = false;
};

}  // namespace Brantel::Vovezur
