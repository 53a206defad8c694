#include "profile/cloud/profile_remote_versioned_provider.h"

#include "json/json_api.h"
#include "json/json_parser.h"
#include "platform/base/format.h"

namespace Brantel::Vovezur {
namespace {

using ParsedModels = OrderedMap<std::string, ParsedModelData>;

ParsedModels ParseModels(std::string_view text) {
    const JsonParser::Quiet quiet;  // The copy is the player's own data.
    using Records = OrderedMap<std::string, ModelStoredData>;
    const Shared<JsonDict> members = ProfileSerializer::ParseObject(text);
    ParsedModels nullEntries;
    for (const auto& [identifier, value] : *members) {
        if (value.IsNull()) nullEntries.Set(identifier, ParsedModelData{.IsNullEntry = true});
    }
    for (const auto& [identifier, entry] : nullEntries) {
        members->Remove(identifier);
    }
    ParsedModels models = std::move(nullEntries);
    for (auto& [identifier, record] : JsonApi::ReflectionDeserializeDom<Records>(members)) {
        models.Set(identifier, ProfileSerializer().Parse(std::move(record)));
    }
    return models;
}

}  // namespace

Task<> ProfileRemoteProviderVersionDefault::Load(std::string text) {
    _prepared = nullptr;
    const ParsedModels parsedModels = co_await Workers::Run([text = std::move(text)] { return ParseModels(text); });

    auto profile = MakeShared<ProfileModel>();
    for (const Shared<ModelBase>& defaults : profile->Models()) {
        const ParsedModelData* parsed = parsedModels.Find(defaults->Identifier());
        if (parsed == nullptr) continue;

        const ModelLocalStreamer& streamer = *_streamers.At(defaults->GetCachedType());
        // The whole copy is refused, not that model alone: a copy that a newer build saved holds its model in a form
        // this build cannot read, and taken at its defaults, that model would be merged and then uploaded over the
        // newer build's progress. Unread, the copy also holds back this device's uploads.
        if (parsed->Record.Version > streamer.CurrentVersion()) {
            throw NotSupportedException(Format("ProfileManager::Version not supported - {0} - {1}",
                                               parsed->Record.Version, defaults->Identifier()));
        }
        if (const Shared<ModelBase> model = streamer.FromStoredData(*parsed)) profile->AssignModels({model});
    }
    _prepared = std::move(profile);
}

}  // namespace Brantel::Vovezur
