#include "backend/content/daraver_game_data_parser.h"

#include <mutex>

#include "core/gamedata/game_data_exceptions.h"
#include "core/gamedata/game_data_section.h"
#include "json/json_reflection_parser.h"
#include "libs/core/storage/convert.h"
#include "platform/base/text.h"
#include "platform/base/workers.h"

namespace Brantel::Vovezur {
namespace {

/// Registers the key names of every section's records with the parser's common strings, once, so that the first set
/// read shares them. The class tables built on the way serve only the calling thread.
void PrepareReflection() {
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        std::vector<const TypeInfo*> types;
        for (const GameDataSections::Entry& section : GameDataSections::List(VovezurGameData())) {
            if (section.type) types.push_back(section.type);
        }
        JsonReflectionParser::PrepareReflectionForSerialization(types);
    });
}

}  // namespace

DaraverGameDataParser::DaraverGameDataParser() {
    PrepareReflection();
}

void DaraverGameDataParser::ReadAndDeserializeDataSetEntry(const Daraver::GamedataObject& object,
                                                           const VovezurGameData::Assigner& assigner) {
    // Run as a job on a worker, so the failure comes after the caller's loop, as a yield would have it.
    if (!object.Bytes) {
        throw GameDataParsingException("GameData Deserialization Issue " + object.Identifier.Name +
                                       " with null Stream");
    }
    const std::string text = Convert::ToString(*object.Bytes);
    if (text.empty()) {
        throw GameDataParsingException("GameData Deserialization Issue " + object.Identifier.Name +
                                       " with null data from reader");
    }
    assigner(text);
}

Task<Shared<VovezurGameData>> DaraverGameDataParser::ParseRawData(Daraver::GamedataObjects objects) const {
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

    // A set that lacks a section the game reads would be taken as loaded, and every reader of that section would
    // then fail on the missing record; refused, it gives way to the packaged set as an unreadable one does.
    if (const std::vector<std::string> missing = data->MissingSections(); !missing.empty()) {
        throw MissingGameDataEntryException("The game data lacks " + Strings::Join(missing, ", "));
    }
    co_return data;
}

}  // namespace Brantel::Vovezur
