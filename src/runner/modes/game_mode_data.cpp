/*
 * Describes how game modes are read from JSON and gives typed access to the hurdle settings held
 * in one mutator template. `ReadSection` turns the section's text into a `GameModeDataCollection`
 * and has its templates checked for unregistered kinds, while `RegisterReferences` offers
 * templates and entries to typed keys. `ParseHurdleData` goes its own way: it reads the template's
 * loose JSON at each call and caches nothing.
 */
#include "runner/modes/game_mode_data.h"

#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/json_api.h"
#include "json/json_dom.h"
#include "json/validation/required_attribute.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "runner/powers/mutators/mutator_data.h"
#include "runner/powers/mutators/mutator_factory.h"

namespace Brantel::Vovezur {

namespace {

// The key looked up in `MutatorTemplates`; with no template under it, `ParseHurdleData` returns
// default values and logs nothing.
constexpr std::string_view kHurdleTemplateId = "mystery_hurdles_default_mutator";

}  // namespace

DESCRIBE_ENUM(GameModeIntroType, Default, PlantInvasion);
DESCRIBE_ENUM(GameModeDifficultyLevel, None, Start, Easy, Medium, Hard, Impossible);
DESCRIBE_ENUM(HurdleType, None, Easy, Medium, Hard, Malfunctioning);

DESCRIBE(GameModeUIData) {
    FIELD(ShowInRunCoins, "showInRunCoins");
    FIELD(EventScoreMultiplierColor, "eventScoreMultiplierColor");
}

DESCRIBE(GameModeEntry) {
    // Only `id` is marked required, so code that reads an entry must expect any other key to be
    // missing from the data.
    FIELD(Id, "id", kRequired);
    FIELD(IntroType, "introType", kEnumAsString);
    FIELD(PogoSpawnId, "pogoSpawnId");
    FIELD(RouteConfig, "routeConfig");
    FIELD(IntroductionSlice, "introductionSlice");
    FIELD(IntroductionTutorialID, "introductionTutorialId", kEnumAsString);
    FIELD(SpawnSets, "spawnSets");
    FIELD(Mutators, "mutators");
    FIELD(UIData, "uiData");
    FIELD(ReviveData, "reviveData");
    FIELD(TopRunEnabled, "topRunEnabled");
    FIELD(LeaderboardsEnabled, "leaderboardsEnabled");
    FIELD(DailyEventsEnabled, "dailyEventsEnabled");
    FIELD(AllowHeadstarts, "allowHeadstarts");
    FIELD(AllowScoreBoosters, "allowScoreBoosters");
    FIELD(AllowHoverboards, "allowHoverboards");
    FIELD(ScoreCountupTime, "scoreCountupTime");
    FIELD(HighScoreCategory, "highScoreCategory");
}

DESCRIBE(GameModeDataCollection) {
    FIELD(GameModeEntries, "gameModeEntries");
    FIELD(MutatorTemplates, "mutatorTemplates");
}

const GameDataSection<GameModeDataCollection> kGameModesSection;

Shared<GameModeDataCollection> GameModeDataCollection::ReadSection(std::string_view json, JsonContext* context) {
    auto data = JsonApi::Deserialize<Shared<GameModeDataCollection>>(json, context);
    // Each kind's class registers itself from its own file, so a registration lost in a change of the build would
    // turn every template of that kind into a stand-in without a word: a mode's time limit or lava floor would just
    // be gone. Said once here, where the data is read, and never for each mutator made.
    if (data) MutatorFactory::ReportUnregisteredKinds(data->MutatorTemplates);
    return data;
}

// The lambdas hold a bare `this` and call the getters on each use, so the collection must outlive
// its registrations.
void GameModeDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<MutatorTemplate>().Register([this] { return GetMutatorTemplates(); });
    TypedKeyReferences::CreateEntry<GameModeEntry>().Register([this] { return GetGameModeEntries(); });
}

// A null hurdle, or a name that matches no type, is logged as an error and comes back as None, so
// the caller gets a value either way.
HurdleType GameModeDataCollection::ParseHurdleType(const Shared<JsonDict>& hurdle) {
    const std::optional<HurdleType> type =
        hurdle ? ParseEnum<HurdleType>(hurdle->GetString(HurdleTypeKey)) : std::nullopt;
    if (!type) AppLegacyLoggers::Instance().Meta.Error("Failed to parse HurdleType");
    return type.value_or(HurdleType::None);
}

HurdleData GameModeDataCollection::ParseHurdleData(HurdleType type) const {
    HurdleData data;
    const Shared<MutatorTemplate> hurdleTemplate = MutatorTemplates.GetOrDefault(kHurdleTemplateId);
    if (!hurdleTemplate || !hurdleTemplate->MutatorSettings) return data;
    const Shared<JsonList> hurdles = hurdleTemplate->MutatorSettings->GetList("hurdles");
    for (const JsonValue& element : *hurdles) {
        const Shared<JsonDict> hurdle = element.AsDict();
        // An entry that fails to parse counts as None, so a query for None also takes in entries
        // with unknown names; the second test drops null ones before they are read. The loop does
        // not stop at a match: if two entries share a type, with 10 and then 20 points, the later
        // one wins and 20 is returned.
        if (ParseHurdleType(hurdle) != type || !hurdle) continue;
        data.Points = hurdle->GetInt(HurdlePointsKey);
        data.RevealDistanceMin = static_cast<float>(hurdle->GetInt(HurdleRevealDistanceMinKey));
        data.RevealDistanceMax = static_cast<float>(hurdle->GetInt(HurdleRevealDistanceMaxKey));
    }
    return data;
}

}  // namespace Brantel::Vovezur
