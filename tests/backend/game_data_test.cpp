/*
 * Follows the game data from the raw text of its sections to the answers that features read from
 * it. The parser takes named objects, an assigner reads a section's text into a typed member or
 * refuses it, and key references resolve ids to objects. The schema tests look at the data from
 * the tools' side, where what one field may hold depends on another. Providers have to be
 * registered before a key is resolved.
 */
#include <set>

#include "backend/content/daraver_game_data_parser.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "backend/gamedata/general_data.h"
#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_exceptions.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/game_data_section.h"
#include "core/gamedata/vovezur_game_data.h"
#include "json/json_api.h"
#include "json/reflection/reflection_wrapper.h"
#include "json/validation/json_schema.h"
#include "json/validation/json_schema_generator.h"
#include "json/validation/json_schema_validator.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/type.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/test_game_data.h"
#include "tests/support/pump.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

// The smallest type that a key reference can resolve: it offers its id through JsonKey, by which a
// plain list can be searched.
struct Gadget {
    std::string JsonKey() const { return id; }

    std::string id;
};

TEST(GameDataSections, EachSectionIsValidatedByTheTools) {
    std::set<std::string> validated;
    for (const TypeInfo* type : ReflectionWrapper::GetTypesWithAttribute<ValidatableDataAttribute>())
        validated.insert(type->Name());
    // The names are written out by hand so that a section whose type loses the attribute fails
    // here by name. The check runs one way: a further validated type passes unnoticed.
    for (const char* section : {"GeneralData",
                                "HuntData",
                                "MissionsData",
                                "LootBoxDataCollection",
                                "LootTableDataCollection",
                                "CharacterDataCollection",
                                "BoardDataCollection",
                                "RunConfigurationData",
                                "ProductDataCollection",
                                "ShopData",
                                "SpawnData",
                                "CityDataCollection",
                                "AchievementDataCollection",
                                "TrophyDataCollection",
                                "LiveEventDataCollection",
                                "TopRunData",
                                "LeaderboardsData",
                                "SchedulerData",
                                "PromotionDataCollection",
                                "NotificationsData",
                                "RewardedPopupDataCollection",
                                "AdPlacementsDataCollection",
                                "ChallengeDataCollection",
                                "MailBoxData",
                                "PopupData",
                                "UserIngameCommunicationData",
                                "CalendarDataCollection",
                                "QuestDataCollection",
                                "CollectionData"})
        EXPECT_TRUE(validated.contains(section)) << section;
}

// A section that no feature reads yet is dropped, and the log says so.
TEST(GameDataSections, ASectionWithoutAReaderIsDroppedWithAWord) {
    const std::string name = "notifications";
    const GameDataSections::ReaderWithheld unread(name);
    VovezurGameData data;
    const auto sections = GameDataSections::List(data);
    // The section stays in the list with a null type, which tells it apart from a name that isn't
    // listed. The assert guards the dereference of the entry.
    const auto entry = std::ranges::find(sections, name, &GameDataSections::Entry::objectName);
    ASSERT_NE(entry, sections.end());
    EXPECT_EQ(entry->type, nullptr);

    const LogCapture log;
    data.GetAssigner(name)(R"({"anything": 1})");
    EXPECT_FALSE(data.Notifications);
    const std::vector<std::string> messages = log.Messages();
    EXPECT_EQ(std::ranges::count_if(messages,
                                    [&](const std::string& message) {
                                        return message.find("section " + name + " is dropped") != std::string::npos;
                                    }),
              1)
        << name;
}

// Elsewhere a broken inner object reads as a null member; a section with one would lose what it held, so it is
// refused whole and the packaged data loads in its place.
TEST(GameDataSections, ASectionWithABrokenInnerObjectIsUnreadable) {
    VovezurGameData data;
    // An empty inner object is sound, so this text loads and shows that the refusals below come
    // from the broken syntax.
    data.GetAssigner("general")(R"({"GlobalFallbackRewards":{},"AndroidUsesConsentForAR":true})");
    ASSERT_TRUE(data.General);
    EXPECT_TRUE(data.General->UsesConsentForAR());

    const ExpectError broken("Failed to parse Json");
    // The break stands before the good member in one text and after it in the other, so the
    // refusal doesn't depend on how much was read by then.
    for (const char* text : {R"({"GlobalFallbackRewards":{"coins" 1},"AndroidUsesConsentForAR":true})",
                             R"({"AndroidUsesConsentForAR":true,"GlobalFallbackRewards":[1,}]})"}) {
        EXPECT_THROW(data.GetAssigner("general")(text), GameDataParsingException) << text;
    }
}

// A section whose text is null would be stored absent and the set taken as loaded; it is refused instead.
TEST(GameDataSections, ANullSectionFailsTheLoadWithTheReadersMessage) {
    VovezurGameData data;
    try {
        data.GetAssigner("shop")("null");
        FAIL() << "a null section was taken";
    } catch (const GameDataParsingException& error) {
        EXPECT_STREQ(error.what(), "GameData Deserialization Issue shop with null data from reader");
    }
    EXPECT_FALSE(data.Shop);
}

TEST(KeyReferences, ResolveInProviderOrderUntilRegisteredAgain) {
    using Gadgets = KeyReference<Gadget>;
    const auto first = MakeShared<Gadget>("Lamp");
    const auto second = MakeShared<Gadget>("bell");
    const auto list = [=] { return std::vector{first}; };
    // The map answers "lamp" with the other gadget, so getting first for that id shows that the
    // list, registered before the map, was asked first.
    const auto map = [=] { return OrderedMap<std::string, Shared<Gadget>>{{"lamp", second}, {"bell", second}}; };
    const std::string key = NewReferenceKey();

    TypedKeyReferences::CreateEntry<Gadget>().Register(list);
    EXPECT_EQ(Gadgets::Get("bell"), nullptr);
    // GetList resolves the ids once and keeps the list under the key. An unknown id holds its
    // place as null, so this gives {first, null}. The push adds second to the kept list, and the
    // next call returns that list without regard to its own empty ids.
    Gadgets::GetList(key, {"LAMP", "bell"})->push_back(second);
    EXPECT_EQ(*Gadgets::GetList(key, {}), (Gadgets::List{first, nullptr, second}));

    // Creating the entry again replaces the providers and makes the kept list stale, so the same
    // key is resolved anew and the pushed element is gone.
    TypedKeyReferences::CreateEntry<Gadget>().Register(list).Register(map);
    EXPECT_EQ(Gadgets::Get("bell"), second);
    EXPECT_EQ(*Gadgets::GetList(key, {"lamp", "bell"}), (Gadgets::List{first, second}));
    // The dictionary can use the same reference key as the list, and its own keys are matched
    // whatever their case.
    EXPECT_EQ(Gadgets::GetDictionary(key, std::map<std::string, std::string>{{"Top", "bell"}}).At("top"), second);
}

TEST(GeneralData, AnswersForTogglesRegionsAndMusic) {
    EXPECT_EQ(GameDataManager::Instance().General(), nullptr);
    // The text "ignored" isn't JSON, yet the load goes through, so that section isn't parsed. The
    // toggle "barred" is enabled but needs "off" to be on. For "android" the general requirements
    // are an Or of nothing, which fails, so it is on only because the empty androidRequirements
    // take their place.
    const TestGameData data({{"ageGroups", "ignored"}, {"general", R"({
        "regionTiers": [["us"], ["dk", "SE"]],
        "availableMusic": [{"name": "keyless"}, {"key": "theme", "name": "Theme", "volume": 0.5}],
        "featureToggles": {
            "off": {"enabled": false},
            "plain": {"enabled": true},
            "barred": {"enabled": true, "requirements": {"data": [{"type": "FeatureOn", "value": "off"}]}},
            "android": {"enabled": true, "requirements": {"operator": "Or"}, "androidRequirements": {}}}})"}});

    // Ids are matched whatever their case, and a feature that isn't listed is on.
    for (const auto& [id, isOn] : std::map<std::string, bool>{
             {"OFF", false}, {"plain", true}, {"barred", false}, {"android", true}, {"unlisted", true}}) {
        EXPECT_EQ(FeaturesToggleManager::IsFeatureOn(id), isOn) << id;
    }
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    // Tiers count from 1. The code asked for is lowered before the search and the listed ones
    // aren't, so DK finds "dk" in the second tier, while SE doesn't match the listed "SE" and
    // gives -1.
    EXPECT_EQ(general->GetRegionTier("DK"), 2);
    EXPECT_EQ(general->GetRegionTier("SE"), -1);
    EXPECT_EQ(general->GetMusicName("THEME"), "Theme");
    EXPECT_FALSE(general->HasMusicEntry(""));
    EXPECT_EQ(general->GetMusicVolume("other"), 0.7f);
}

TEST(DaraverGameDataParser, AnAbsentOrEmptyObjectFailsTheParseAndTheLowerIndexIsReported) {
    const DaraverGameDataParser parser;
    const auto object = [](std::string name, std::optional<std::string> bytes) {
        Daraver::GamedataObject result;
        result.Identifier.Name = std::move(name);
        result.Bytes = std::move(bytes);
        return result;
    };
    const auto failure = [&](Daraver::GamedataObjects objects) {
        try {
            Await(parser.ParseRawData(std::move(objects)));
        } catch (const GameDataParsingException& error) {
            return std::string(error.what());
        }
        return std::string("parsed");
    };
    // Both shop and general fail here, and shop is reported because its index, 1, is lower than 2.
    EXPECT_EQ(failure({object("ageGroups", "{}"), object("shop", std::nullopt), object("general", "")}),
              "GameData Deserialization Issue shop with null Stream");
    // These three bytes are the UTF-8 byte order mark alone. It leaves no text to read, which is
    // reported differently from an object that has no bytes at all.
    EXPECT_EQ(failure({object("ageGroups", "{}"), object("general", "\xEF\xBB\xBF"), object("shop", std::nullopt)}),
              "GameData Deserialization Issue general with null data from reader");
}

TEST(GameDataValidators, TheSchemaTiesARewardsIdAndAProductsPriceAndItemsToTheirType) {
    const auto holds = [](const TypeInfo& type, std::string_view json) {
        return JsonSchemaValidator::Validate(*JsonSchemaGenerator::Generate(type), JsonApi::DeserializeDom(json))
            .empty();
    };
    // Left open after the comma: a case adds the type, the cost and the items and closes the
    // object.
    const std::string product = R"({"id":"p","canOnlyBeBoughtOnce":false,)";
    // A Character sold for IAP must be NonConsumable, but with a cost in Coins the iapType doesn't
    // matter. Two items pass in a Bundle and not in a LootBox, and a Character product can't hold
    // a Hoverboard. For a reward of type Currency the id has to be a known currency, so Gems fails
    // and Coins passes.
    const struct {
        const TypeInfo& type;
        std::string json;
        bool valid;
    } cases[] = {
        {TypeOf<RewardItemData>(), R"({"type":"Currency","id":"Gems","amount":1})", false},
        {TypeOf<RewardItemData>(), R"({"type":"Currency","id":"Coins","amount":1})", true},
        {TypeOf<ProductData>(),
         product + R"("productType":"Character","cost":{"currencyType":"IAP","iapId":"s","iapType":"Consumable"},)"
                   R"("items":[{"type":"Character","id":"c"}]})",
         false},
        {TypeOf<ProductData>(),
         product + R"("productType":"Character","cost":{"currencyType":"IAP","iapId":"s","iapType":"NonConsumable"},)"
                   R"("items":[{"type":"Character","id":"c"}]})",
         true},
        {TypeOf<ProductData>(),
         product + R"("productType":"Character","cost":{"currencyType":"Coins","iapType":"Consumable"},)"
                   R"("items":[{"type":"Character","id":"c"}]})",
         true},
        {TypeOf<ProductData>(),
         product + R"("productType":"LootBox","cost":{"currencyType":"Coins"},)"
                   R"("items":[{"type":"LootBox","id":"a"},{"type":"LootBox","id":"b"}]})",
         false},
        {TypeOf<ProductData>(),
         product + R"("productType":"Bundle","cost":{"currencyType":"Coins"},)"
                   R"("items":[{"type":"LootBox","id":"a"},{"type":"Character","id":"b"}]})",
         true},
        {TypeOf<ProductData>(),
         product +
             R"("productType":"Character","cost":{"currencyType":"Coins"},"items":[{"type":"Hoverboard","id":"b"}]})",
         false},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(holds(entry.type, entry.json), entry.valid) << entry.json;
    }
}

}  // namespace
}  // namespace Brantel::Testing
