/*
 * Holds the tables that translate the earlier edition's ids into today's, and gathers them into
 * one shared, constant `OstrikDataMappings`. Plain id pairs lie in constant arrays that `ToMap`
 * copies into maps, while tables with an enumeration on one side are filled directly in `Build`.
 * `Get` runs `Build` on its first call and hands out the same object afterwards. Some tables are
 * steps of a chain: an award id gives an achievement, the achievement gives a statistic, and the
 * statistic is a position in the save's `StatValues`.
 */
#include "profile/legacy/ostrik_data_mappings.h"

#include <utility>

#include "meta/shop/wallet/currency_type.h"

namespace Brantel::Vovezur::Migration {
namespace {

using Row = std::pair<std::string_view, std::string_view>;

// The earlier id is on the left, today's on the right. The first 19 rows map an id to itself and
// are still needed, because an id without a row is skipped by the conversion instead of being
// kept. An id is to be translated once: "dirven" becomes "tavrin", and "tavrin" has no row of its
// own. `PurchaseBonusCharacter` names one of the keys here, so the two must stay equal.
constexpr Row kCharacters[] = {
    {"puvis", "puvis"},
    {"pulen", "pulen"},
    {"boni", "boni"},
    {"vuveri", "vuveri"},
    {"drular", "drular"},
    {"drani", "drani"},
    {"brisken", "brisken"},
    {"bulti", "bulti"},
    {"ravar", "ravar"},
    {"famar", "famar"},
    {"bolden", "bolden"},
    {"zombietavrin", "zombietavrin"},
    {"bano", "bano"},
    {"soldis", "soldis"},
    {"zalux", "zalux"},
    {"branar", "branar"},
    {"durvar", "durvar"},
    {"drerar", "drerar"},
    {"noldux", "noldux"},
    {"dirven", "tavrin"},
    {"jildet", "pindo"},
    {"hunen", "benux"},
    {"jari", "panden"},
    {"zoldet", "kili"},
    {"fervi", "ralet"},
    {"tourCharacter01", "hovis"},
    {"tourCharacter02", "filden"},
    {"tourCharacter03", "driltar"},
    {"tourCharacter04", "londen"},
    {"tourCharacter05", "drundux"},
    {"tourCharacter06", "jonux"},
    {"tourCharacter07", "larux"},
    {"tourCharacter08", "tulda"},
    {"tourCharacter09", "zarar"},
    {"tourCharacter10", "tiski"},
    {"tourCharacter11", "vona"},
    {"tourCharacter12", "volen"},
    {"tourCharacter13", "kulen"},
    {"tourCharacter14", "pelet"},
    {"tourCharacter15", "zaret"},
    {"tourCharacter16", "gindo"},
    {"tourCharacter17", "savo"},
    {"tourCharacter18", "lomet"},
    {"tourCharacter19", "sirvi"},
    {"tourCharacter20", "daskar"},
    {"tourCharacter21", "nendi"},
    {"tourCharacter22", "kemo"},
    {"tourCharacter23", "bivet"},
    {"tourCharacter24", "mara"},
    {"tourCharacter25", "kuvet"},
    {"tourCharacter26", "gorvar"},
    {"tourCharacter27", "tiltis"},
    {"tourCharacter28", "gelis"},
    {"tourCharacter29", "varet"},
    {"tourCharacter30", "livis"},
    {"tourCharacter31", "kimo"},
    {"tourCharacter32", "kuvi"},
    {"tourCharacter33", "purva"},
    {"tourCharacter34", "neskar"},
    {"tourCharacter35", "bendar"},
    {"tourCharacter36", "dultux"},
    {"tourCharacter37", "braldux"},
    {"tourCharacter38", "duma"},
    {"tourCharacter39", "duvux"},
    {"tourCharacter40", "fulto"},
    {"firstPurchaseBonusCharacter01", "zidiraz"},
    {"tourCharacter41", "tesko"},
    {"tourCharacter42", "vunis"},
    {"tourCharacter43", "hevis"},
    {"tourCharacter44", "davet"},
    {"jenis", "feska"},
    {"tourCharacter45", "zaski"},
    {"tourCharacter46", "devet"},
    {"tourCharacter47", "janis"},
    {"tourCharacter48", "serven"},
    {"tourCharacter49", "koris"},
    {"tourCharacter50", "dirvar"},
    {"tourCharacter51", "tindux"},
    {"tourCharacter52", "noltis"},
    {"tourCharacter53", "falux"},
    {"tourCharacter54", "fildux"},
    {"sendet", "jasko"},
    {"tourCharacter55", "druvis"},
    {"tourCharacter56", "kesken"},
    {"tourCharacter57", "bultux"},
};

// Built like the characters' table: the 13 boards up to "denis" keep their ids and the rest are
// renamed, among them "normal", which is now "default". Removing a row that looks redundant would
// drop that board from a converted profile.
constexpr Row kBoards[] = {
    {"raltux", "raltux"},       {"jaltar", "jaltar"},      {"fono", "fono"},
    {"bolten", "bolten"},       {"hoskar", "hoskar"},      {"jondis", "jondis"},
    {"kolar", "kolar"},         {"gaskar", "gaskar"},      {"brolux", "brolux"},
    {"rinux", "rinux"},         {"foldo", "foldo"},        {"jorva", "jorva"},
    {"denis", "denis"},         {"normal", "default"},     {"braska", "noskis"},
    {"miro", "halar"},          {"zolo", "denden"},        {"felo", "garva"},
    {"drosko", "ziva"},         {"givux", "drondet"},      {"jinda", "daldux"},
    {"vuldet", "hilis"},        {"bundi", "kunen"},        {"finen", "savis"},
    {"velux", "giltux"},        {"lulda", "drorven"},      {"tourBoard01", "zuva"},
    {"tourBoard02", "buska"},   {"tourBoard03", "kosket"}, {"tourBoard04", "huret"},
    {"tourBoard05", "diren"},   {"brelten", "pisken"},     {"nunar", "vumis"},
    {"tourBoard06", "sorvis"},  {"tourBoard07", "bolet"},  {"tourBoard08", "vandar"},
    {"tourBoard09", "valto"},   {"tourBoard10", "zorva"},  {"tourBoard11", "drimi"},
    {"tourBoard12", "hondux"},  {"tourBoard13", "drilto"}, {"tourBoard14", "kenen"},
    {"tourBoard15", "druris"},  {"tourBoard16", "doska"},  {"tourBoard17", "pesko"},
    {"tourBoard18", "balar"},   {"tourBoard19", "hosken"}, {"tourBoard20", "kunux"},
    {"tourBoard21", "dildis"},  {"tourBoard22", "berar"},  {"tourBoard23", "nomar"},
    {"tourBoard24", "jora"},    {"tourBoard25", "porvet"}, {"tourBoard26", "desket"},
    {"tourBoard27", "survar"},  {"tourBoard28", "jini"},   {"tourBoard29", "saldis"},
    {"tourBoard30", "lorar"},   {"tourBoard31", "rilen"},  {"tourBoard32", "denen"},
    {"tourBoard33", "ponux"},   {"tourBoard34", "gino"},   {"tourBoard35", "norven"},
    {"tourBoard36", "tolti"},   {"tourBoard37", "bamis"},  {"tourBoard38", "tolto"},
    {"tourBoard39", "joltar"},  {"tourBoard40", "solis"},  {"tourBoard41", "gurvux"},
    {"tourBoard42", "samux"},   {"tourBoard43", "buldux"}, {"tourBoard44", "kavo"},
    {"tourBoard45", "gerva"},   {"tourBoard46", "dimi"},   {"tourBoard47", "firvis"},
    {"tourBoard48", "velden"},  {"tourBoard49", "londis"}, {"tourBoard50", "pivis"},
    {"tourBoard51", "holtet"},  {"tourBoard52", "soltis"}, {"starterPackBoard01", "dolux"},
    {"tourBoard53", "barva"},   {"tourBoard54", "jelen"},  {"tourBoard55", "varvis"},
    {"tourBoard56", "saldar"},  {"tourBoard57", "giltis"}, {"tourBoard58", "gilda"},
    {"tourBoard59", "brosket"}, {"tourBoard60", "pilden"}, {"tourBoard61", "brandet"},
    {"tourBoard62", "drunet"},  {"tourBoard63", "lasko"},  {"tourBoard64", "roli"},
    {"tourBoard65", "dravet"},  {"tourBoard66", "vuna"},   {"tourBoard67", "bruno"},
    {"tourBoard68", "dilis"},   {"tourBoard69", "giro"},   {"tourBoard70", "rervet"},
    {"tourBoard71", "gelda"},   {"tourBoard72", "brelto"}, {"tourBoard73", "zurvux"},
    {"tourBoard74", "rorux"},   {"tourBoard75", "zondar"},
};

// Theme ids are looked up whole, and nothing here takes them apart, so the board name inside an id
// is no guide to a row in `kBoards`. The numbering is part of the key: "zivaTheme1" and
// "zivaTheme02" stand side by side, and padding the first would stop it from matching. Several
// themes share one upgrade, "trail" for example, so the table can't be read backwards without
// knowing the board.
constexpr Row kBoardThemes[] = {
    {"breraTheme01", "teleport"},
    {"breraTheme02", "jumper"},
    {"fonoTheme01", "trail"},
    {"fonoTheme02", "doubleJump"},
    {"drorvenTheme01", "speed"},
    {"drorvenTheme02", "glider"},
    {"miroTheme01", "lowrider"},
    {"miroTheme02", "glider"},
    {"boltenTheme1", "highSpeed"},
    {"boltenTheme2", "superJump"},
    {"braskaTheme1", "doubleJump"},
    {"braskaTheme2", "jumper"},
    {"feloTheme1", "trail"},
    {"feloTheme2", "glider"},
    {"zivaTheme1", "doubleJump"},
    {"zivaTheme02", "highSpeed"},
    {"bundiTheme01", "teleport"},
    {"bundiTheme02", "highSpeed"},
    {"dalduxTheme01", "doubleJump"},
    {"dalduxTheme02", "lowrider"},
    {"tourBoard03Theme01", "trail"},
    {"tourBoard03Theme02", "superJump"},
    {"honuxTheme01", "trail"},
    {"honuxTheme02", "highSpeed"},
    {"tourBoard29Theme01", "glider"},
    {"tourBoard21Theme01", "teleport"},
    {"tourBoard23Theme01", "trail"},
    {"tourBoard15Theme01", "trail"},
    {"tourBoard11Theme01", "trail"},
    {"tourBoard47Theme01", "glider"},
    {"tourBoard47Theme02", "highSpeed"},
    {"starterPackBoard01Theme01", "trail"},
    {"starterPackBoard01Theme02", "jumper"},
    {"tourBoard52Theme01", "highSpeed"},
    {"tourBoard52Theme02", "teleport"},
    {"tourBoard55Theme01", "glider"},
    {"tourBoard56Theme01", "glider"},
    {"tourBoard56Theme02", "jumper"},
    {"tourBoard57Theme01", "trail"},
    {"tourBoard57Theme02", "highSpeed"},
    {"tourBoard65Theme01", "trail"},
    {"tourBoard65Theme02", "highSpeed"},
    {"tourBoard66Theme01", "trail"},
    {"tourBoard66Theme02", "jumper"},
    {"tourBoard71Theme01", "highSpeed"},
    {"tourBoard71Theme02", "superJump"},
    {"tourBoard72Theme01", "highSpeed"},
    {"tourBoard72Theme02", "glider"},
};

/// One board kept a theme of another board's name, which became another upgrade on it.
constexpr Row kFonoThemes[] = {{"breraTheme02", "doubleJump"}};

// Award ids of the save on the left, today's achievement ids on the right. The right side is used
// again as the key of `StatMapping`, so renaming an achievement here means renaming it there as
// well. Unusual spellings on the left belong to the keys and must stay, since keys are compared
// exactly.
constexpr Row kAchievements[] = {
    {"COLLECT_OLD_TROPHY_ITEMS_MB", "TrophySet1"},
    {"COLLECT_OLD_TROPHY_ITEMS_SMB", "TrophySet2"},
    {"COLLECT_X_COINS_FROM_FRIENDS", "CoinsFromFriends"},
    {"OWN_X_CHARACTERS", "OwnCharacters"},
    {"COMPLETE_X_MISSIONS", "CompleteMissions"},
    {"COMPLETE_DAILY_CHALLANGES_INROW", "CompleteDailyInRow"},
    {"OWN_X_BOARDS", "OwnBoards"},
    {"TOPRUN_RANK5_OR_BETTER", "TopRunMedal"},
    {"PICKUP_POWERUPS", "PickupPowerups"},
    {"OWN_CHARACTER_OUTFITS", "OwnOutfits"},
    {"SCORE_POINTS_SINGLE_RUN_NO_COINS", "ScoreNoCoinsSingleRun"},
    {"COMPLETE_MISSIONS_SINGLE_RUN", "MissionsSingleRun"},
    {"TOPRUN_RANK_1", "TopRunRank1"},
    {"HAVE_SUPERSNICKERS_ACTIVE_X_MIN_IN_A_ROW", "SneakersActive"},
    {"COLLECT_COINS_SINGLE_RUN", "PickupCoinsSingleRun"},
    {"PICK_X_KEYS_INGAME", "PickupKeys"},
    {"OPEN_X_MYSTERY_BOXES", "OpenMysteryBoxes"},
    {"SCORE_POINTS_SINGLE_RUN_NO_JUMP_OR_ROLL", "ScoreNoDodgeSingleRun"},
    {"COMPLETE_X_WORD_WEEKEND_CHALLENGES", "WordWeekendsComplete"},
    {"WIN_X_JACKPOTS", "Jackpots"},
    {"COMPLETE_X_WORD_WEEKEND_CHALLENGES_IN_ONE_WEEKEND", "WordWeekendsCompleteSingleEvent"},
    {"OPEN_X_SUPER_MYSTERY_BOXES", "OpenSuperMysteryBoxes"},
    {"TOPRUN_RANK_0", "TopRunRank0"},
    {"SCORE_POINTS_SINGLE_LANE", "ScoreSingleLane"},
    {"WATCH_VIDEO_FOR_KEYS", "WatchAdForKeys"},
};

// The row count `N` is deduced from the array, so a table can grow without a size to update.
template <size_t N>
OrderedMap<std::string, std::string> ToMap(const Row (&rows)[N]) {
    OrderedMap<std::string, std::string> map;
    for (const auto& [from, to] : rows) {
        // The map owns its strings, and a `string_view` does not turn into a `std::string` by
        // itself, hence the explicit copies.
        map.Set(std::string(from), std::string(to));
    }
    return map;
}

// Fills every table of a fresh object. The steps don't read each other's results, so their order
// is free.
OstrikDataMappings Build() {
    OstrikDataMappings mappings;
    mappings.CharacterIDMapping = ToMap(kCharacters);
    mappings.BoardIDMapping = ToMap(kBoards);
    mappings.BoardThemeMapping = ToMap(kBoardThemes);
    // On the board "fono", "breraTheme02" gives "doubleJump", whereas `kBoardThemes` gives
    // "jumper" for it. The other themes of that board, such as "fonoTheme01", are absent here and
    // are found in the general table. "fonoTheme02" leads to "doubleJump" too, so two themes of
    // this board can meet in one upgrade.
    mappings.BoardThemeSpecialMappings.Set("fono", ToMap(kFonoThemes));
    // The keys are the earlier edition's character ids: "dirven" is listed, not its present name
    // "tavrin", so a token has to be looked up before the id is translated. `std::pair` is spelled
    // out because the loop can't deduce a type from bare nested braces; it also turns the literals
    // of different lengths into one pointer type, which the list requires.
    for (const auto& [character, token] :
         {std::pair{"dirven", CurrencyType::SprayCan}, std::pair{"puvis", CurrencyType::Hat},
          std::pair{"pulen", CurrencyType::Boombox}, std::pair{"boni", CurrencyType::Guitar},
          std::pair{"vuveri", CurrencyType::UFO}}) {
        mappings.CharacterTokenMapping.Set(character, token);
    }
    // In ascending order. As the numbers begin at 1, mission 7 is at position 6 of a list counted
    // from 0.
    mappings.MissionsNotMigrated = {7,   25,  30,  48,  54,  57,  68,  75,  79,  84,  88,  91,  100,
                                    101, 103, 118, 137, 139, 145, 152, 157, 162, 168, 175, 197, 200};
    mappings.AchievementIdMapping = ToMap(kAchievements);
    // The keys are today's achievement ids, so `AchievementIdMapping` comes first:
    // "OPEN_X_MYSTERY_BOXES" gives "OpenMysteryBoxes", which gives `MysteryBoxesOpened`, element
    // 29 of `StatValues`. Of the 25 achievements 12 have a row; the others, such as "OwnBoards",
    // have no statistic here.
    for (const auto& [achievement, stat] :
         {std::pair{"CoinsFromFriends", Stat::CoinsFriends}, std::pair{"CompleteMissions", Stat::MissionCompleted},
          std::pair{"WordWeekendsComplete", Stat::WordWeekendChallengesCompleted},
          std::pair{"OpenMysteryBoxes", Stat::MysteryBoxesOpened},
          std::pair{"OpenSuperMysteryBoxes", Stat::SuperMysteryBoxesOpened},
          std::pair{"PickupPowerups", Stat::PickupPowerup}, std::pair{"PickupKeys", Stat::KeysCollected},
          std::pair{"TopRunMedal", Stat::TopRunRank5orBetter}, std::pair{"TopRunRank0", Stat::TopRunRank0},
          std::pair{"TopRunRank1", Stat::TopRunRank1}, std::pair{"WatchAdForKeys", Stat::VideoAdsWatchedForKeys},
          std::pair{"Jackpots", Stat::JackpotsWon}}) {
        mappings.StatMapping.Set(achievement, stat);
    }
    // Covers the statistics with the values 1 to 8. Names on the two sides often differ, as with
    // `Goldbar` and "trophy.diamond_red", so a trophy's id can't be derived from the constant's
    // name.
    for (const auto& [stat, trophy] :
         {std::pair{Stat::GoldChainClock, "trophy.microphone"}, std::pair{Stat::Headphones, "trophy.headphones"},
          std::pair{Stat::TapeBlack, "trophy.tapeblack"}, std::pair{Stat::LpBlack, "trophy.lpblack"},
          std::pair{Stat::GoldChainDollar, "trophy.diamond_green"}, std::pair{Stat::GoldSkull, "trophy.diamond_yellow"},
          std::pair{Stat::Goldbar, "trophy.diamond_red"}, std::pair{Stat::Diamond, "trophy.diamond_purple"}}) {
        mappings.TrophyMapping.Set(stat, trophy);
    }
    // Each of the four box types has a row. The type is also the position in the save's
    // `MysteryBoxesOpened`, so element 1 counts boxes of the id "super_mystery_box".
    for (const auto& [box, id] :
         {std::pair{MysteryBoxType::Normal, "mystery_box"}, std::pair{MysteryBoxType::Super, "super_mystery_box"},
          std::pair{MysteryBoxType::Mini, "mini_mystery_box"}, std::pair{MysteryBoxType::Token, "token_box"}}) {
        mappings.MysteryBoxMapping.Set(box, id);
    }
    // The order carries the meaning: `BundleTier3` has the value 3 and takes element 2,
    // "hollin_value_pack_03". `BundleTier::None` is 0 and has no element, so it must be ruled out
    // before 1 is subtracted.
    mappings.ValuePacks = {"hollin_value_pack_01", "hollin_value_pack_02", "hollin_value_pack_03",
                           "hollin_value_pack_04", "hollin_value_pack_05"};
    return mappings;
}

}  // namespace

// A local static is initialised once, even when several threads make the first call together, and
// if `Build` throws, the next call tries again. The reference stays valid until static objects are
// destroyed at program exit, so callers need no copy.
const OstrikDataMappings& OstrikDataMappings::Get() {
    static const OstrikDataMappings mappings = Build();
    return mappings;
}

}  // namespace Brantel::Vovezur::Migration
