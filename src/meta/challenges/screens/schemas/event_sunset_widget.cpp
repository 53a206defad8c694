#include "meta/challenges/screens/schemas/event_sunset_widget.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/thumbnails/thumbnail_layouts.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel::Vovezur {

DESCRIBE(EventSunsetWidget) {
    FIELD(_imageLoader, OptionalReference());
    FIELD(_tittleText, OptionalReference());
    FIELD(_colorReceiver, OptionalReference());
    FIELD(_thumbnails, OptionalReference());
}

void EventSunsetWidget::Initialize(const SunsetChallengeInfo& sunset) {
    // An empty id names no picture: its request would fail and blank the row's picture, where the row's own one stays.
    if (_imageLoader && !sunset.Image.empty()) _imageLoader->Request(sunset.Image);
    if (_colorReceiver) _colorReceiver->ApplySchema(sunset.ColorSchemaId);
    if (_tittleText) _tittleText->SetKey(sunset.HeaderId);
    if (_thumbnails) {
        // Like rewards show once, their amounts added.
        _thumbnails->Init(RewardsManager::MergeAllRewards(AppManagers::Rewards().GetAvailableRewards(sunset.Rewards)));
    }
}

}  // namespace Brantel::Vovezur
