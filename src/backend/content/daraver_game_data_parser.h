#pragma once

#include "backend/daraver/gamedata_records.h"
#include "core/gamedata/vovezur_game_data.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// Reads the objects of a set into their sections, all at once on the workers. A parse fails, as its first bad object
/// does, for an unknown name, an absent or empty text, an unreadable one, or a section that the set lacks.
class DaraverGameDataParser {
public:
    /// Prepares the JSON mapper for the sections' record types, so that the first parse does not pay for it.
    DaraverGameDataParser();

    Task<Shared<VovezurGameData>> ParseRawData(Daraver::GamedataObjects objects) const;
    /// Blocks; the parse runs it on a worker.
    static void ReadAndDeserializeDataSetEntry(const Daraver::GamedataObject& object,
                                               const VovezurGameData::Assigner& assigner);
};

}  // namespace Brantel::Vovezur
