#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ElementColorReceiver;
class ImageLoader;
class ScrollableThumbnailsWidget;
struct SunsetChallengeInfo;

/// One row of the missed rewards: the ended challenge's picture, title and colours, and its rewards merged by id.
class EventSunsetWidget final : public Component {
public:
    void Initialize(const SunsetChallengeInfo& sunset);

private:
    DESCRIBED(EventSunsetWidget);

    Ref<ImageLoader> _imageLoader;
    Ref<BaseLocalized> _tittleText;
    Ref<ElementColorReceiver> _colorReceiver;
    Ref<ScrollableThumbnailsWidget> _thumbnails;
};

}  // namespace Brantel::Vovezur
