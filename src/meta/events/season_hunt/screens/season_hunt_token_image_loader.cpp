/*
 * Requests the running season's token preview as a sprite, and passes the default token's preview
 * along with it as the fallback.
 */
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"

#include <string>

#include "app/app_managers.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/assets/asset.h"
#include "platform/base/describe.h"
#include "platform/render/sprite.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonHuntTokenImageLoader) {}

namespace {

SeasonHuntManager& Seasons() {
    return AppManagers::SeasonHunt();
}

}  // namespace

// The token picture.

void SeasonHuntTokenImageLoader::LoadToken() {
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    // Without a season, or with one that has no data, no request is made here.
    if (!season || !season->Data) return;
    Request(season->TokenPreviewId(),
            Assets::Load<Sprite>(std::string(SeasonHunt::DefaultTokenId) + SeasonHunt::PreviewSuffix));
}

}  // namespace Brantel::Vovezur
