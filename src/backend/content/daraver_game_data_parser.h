#pragma once

#include "backend/daraver/gamedata_records.h"
#include "core/gamedata/vovezur_game_data.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur::DaraverGameDataParser {

/// Reads the objects of a set into their sections, all at once on the workers. It fails, as its first bad object does,
/// for an unknown name, an empty or unreadable text, or a section that the set lacks. The first call prepares the JSON
/// mapper for the sections' record types.
Task<Shared<VovezurGameData>> ParseRawData(Daraver::GamedataObjects objects);

}  // namespace Brantel::Vovezur::DaraverGameDataParser
