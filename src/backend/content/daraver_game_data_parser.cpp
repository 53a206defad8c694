#include "backend/content/daraver_game_data_parser.h"

#include "backend/gamedata/game_data_exceptions.h"
#include "libs/core/storage/convert.h"
#include "platform/base/text.h"
#include "platform/base/workers.h"

namespace Brantel::Vovezur::DaraverGameDataParser {
namespace {

void ReadAndDeserializeDataSetEntry(const Daraver::GamedataObject& object, const VovezurGameData::Assigner& assigner) {
    const std::string text = Convert::ToString(object.Bytes);
    if (text.empty()) {
        throw GameDataParsingException("GameData Deserialization Issue " + object.Identifier.Name +
                                       " with null data from reader");
    }
    assigner(text);
}

}  // namespace

// The reflection tables are not prepared ahead here: the JSON mapper caches them per thread, and the sections are
// mapped on the workers, so tables built on the calling thread would only add work to the boot's main thread.
Task<Shared<VovezurGameData>> ParseRawData(Daraver::GamedataObjects objects) {
    const auto data = MakeShared<VovezurGameData>();
    std::vector<Task<>> entries;
    for (Daraver::GamedataObject& object : objects) {
        const VovezurGameData::Assigner assigner = data->GetAssigner(object.Identifier.Name);
        // The job holds `data`, into which its assigner writes.
        entries.push_back(Workers::Run(
            [data, assigner, object = std::move(object)] { ReadAndDeserializeDataSetEntry(object, assigner); }));
        entries.back().IgnoreFailure();
    }
    co_await WhenAll(entries);

    if (const std::vector<std::string> missing = data->MissingSections(); !missing.empty()) {
        throw MissingGameDataEntryException("The game data lacks " + Strings::Join(missing, ", "));
    }
    co_return data;
}

}  // namespace Brantel::Vovezur::DaraverGameDataParser
