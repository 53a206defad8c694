#pragma once

#include <optional>

#include "backend/content/daraver_game_data_parser.h"
#include "backend/daraver/gamedata_records.h"
#include "core/gamedata/vovezur_game_data.h"
#include "libs/core/logging/log.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

class DaraverServiceHandler;

/// Updates, loads and holds the game data. When the stored set cannot be read or parsed it wipes the stores and loads
/// the packaged one, so no published set can keep the game from starting. A failure of another kind is reported and
/// fails the load.
class DaraverGameDataHandler final : public Object {
public:
    DaraverGameDataHandler(Log logger, Shared<DaraverServiceHandler> service)
        : _logger(logger), _service(std::move(service)) {}

    const Shared<VovezurGameData>& GetLoadedGameData() const { return _vovezurGameData; }
    bool HasData() const { return _vovezurGameData != nullptr; }

    /// Fetches the newest set and pins it for the next load. Never fails.
    Task<> UpdateGameDataFiles(CancellationToken token);
    /// A failure leaves the data as it was.
    Task<> LoadGameData(CancellationToken token);

private:
    /// The stored set, or else the packaged one; nothing after a failure of an unexpected kind, which is reported.
    Task<std::optional<Daraver::GamedataObjects>> GetGameDataObjects(CancellationToken token);
    /// Reports a failure and gives null.
    Task<Shared<VovezurGameData>> TryParse(Daraver::GamedataObjects objects);
    Task<> ResetToPackagedSet(CancellationToken token);

    Log _logger;
    Shared<DaraverServiceHandler> _service;
    DaraverGameDataParser _parser;
    Shared<VovezurGameData> _vovezurGameData;
};

}  // namespace Brantel::Vovezur
