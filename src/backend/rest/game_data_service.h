#pragma once

#include <vector>

#include "backend/rest/app_service_base.h"
#include "core/gamedata/game_data_reference_group.h"

namespace Brantel::Vovezur {

struct GamedataReferenceResponse : BaseResponse {
    /// Ordered by branch, and without the sets of experiments.
    std::vector<GameDataReferenceGroup> ReferenceCollection;
};

/// Lists the published game-data sets, for tools.
class GameDataService final : public AppServiceBase {
public:
    GameDataService() : AppServiceBase("game_data") {}

    Task<GamedataReferenceResponse> GetLatestGamedataReferences(CancellationToken token = {});
};

}  // namespace Brantel::Vovezur
