#pragma once

#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "ui/navigation/slice.h"

namespace Brantel {
class SceneObject;
}

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;

/// The information page of a challenge: its city or default top image, the note on paid access and the coin part.
class ChallengeInfoSlice final : public Slice {
protected:
    void OnPrepare() override;

private:
    DESCRIBED(ChallengeInfoSlice);

    Ref<BaseLocalized> _headerText;
    Ref<SceneObject> _defaultTopImageRoot;
    Ref<SceneObject> _cityTopImageRoot;
    Ref<ImageLoader> _imageLoader;
    Ref<SceneObject> _currencyAccessRoot;
    Ref<BaseLocalized> _currencyAccessText;
    Ref<SceneObject> _coinChallengeRoot;
};

}  // namespace Brantel::Vovezur
