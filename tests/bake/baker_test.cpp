/*
 * Bakes small content folders and reads the results back, either through the catalog by key or
 * straight from the output folder. Tests with several bakes change sources or outputs in between,
 * so a later run starts from what the earlier one left on disk. `Bake` stands where success is
 * expected, while a direct call of `BakeContent` or `ExpectRefused` looks at the errors. Asset
 * lookups need a bake that has written the catalog first.
 */
#include "tests/bake/bake_fixture.h"

namespace Brantel::Bake {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;
using BakerTest = BakeFixture;

TEST_F(BakerTest, NamesDecideKeysKindsAndPlaces) {
    // A palette name is replaced where it is the whole value, so "#red/50" becomes ff0000 with
    // half alpha, 80. It stays as written amid plain words, and "#ABC" is no palette name. The
    // comment inside the JSON must be accepted too.
    Write("pause/views/UI_Pause.template.json", R"({"tint": "#red/50", /* why */ "label": "Be #red", "hex": "#ABC"})");
    Write("kit/popup.template.json", "{}");
    // Each member of a set becomes an asset of its own. Keys are put in lower case, so "Jetpack"
    // is found as "jetpack".
    Write("powers/all.asset.set.json", R"({"magnet": {"seconds": 10}, "Jetpack": {}})");
    Write("shop/settings/brantel.shop.json", R"({"Open": true})");
    Write("settings/row.template.json", "{}");
    Write("privacy/settings/ui_settings_view.asset.json", R"({"slice": "x"})");
    Write("privacy/settings/brantel.privacy.json", R"({"Shown": true})");
    Write("mail/packaged/promo/embedded/a.bin", "bytes");
    Write("testing/probe.scene.json", "{}");
    Bake();

    EXPECT_EQ(json::parse(Asset("ui_pause")), json({{"tint", "#ff000080"}, {"label", "Be #red"}, {"hex", "#ABC"}}));
    // The key keeps the folder here, while the template directly under `settings` is called plain
    // "row".
    EXPECT_EQ(Catalog()["kit/popup"]["kind"], "template");
    EXPECT_EQ(Catalog()["row"]["kind"], "template");
    EXPECT_EQ(Catalog()["jetpack"]["kind"], "asset");
    EXPECT_EQ(json::parse(Asset("magnet"))["seconds"], 10);
    // Settings from different feature folders meet in one `settings` folder of the output and are
    // read there by path, not through the catalog.
    EXPECT_EQ(BakedJson("settings/brantel.shop.json")["Open"], true);
    EXPECT_EQ(Catalog()["ui_settings_view"]["kind"], "asset");
    EXPECT_EQ(BakedJson("settings/brantel.privacy.json")["Shown"], true);
    // The path below `packaged` is kept as it stands, and the feature's own folder in front of it
    // is dropped.
    EXPECT_EQ(Baked("promo/embedded/a.bin"), "bytes");
    EXPECT_EQ(Catalog()["probe"]["test"], true);

    // The same output folder is baked again, so the entry of the test scene has to leave a catalog
    // that already held it.
    _options.shipping = true;
    Bake();
    EXPECT_FALSE(Catalog().contains("probe"));
}

TEST_F(BakerTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    Write("a/wheel.parts", "define wheel { box 1 }");
    Write("a/cart.model", "include wheel\nwheel");
    Write("a/crate.model", "box 2");
    Write("a/beep.sound", "sine");
    // Four sources give three results, because a parts file makes nothing by itself.
    EXPECT_EQ(Bake().size(), 3u);
    EXPECT_THAT(Bake(), IsEmpty());

    // Writing the same text again must not count as a change. The cart's own text is untouched as
    // well, but it includes the wheel and so has to follow it.
    Write("a/crate.model", "box 2");
    Write("a/wheel.parts", "define wheel { sphere 1 }");
    EXPECT_THAT(Bake(), ElementsAre("a/cart.model"));

    // A new palette file makes both models stale, even though neither names a colour. The sound
    // does not depend on it.
    Write("look/more.palette.json", R"({"rust": "#red-20"})");
    EXPECT_THAT(Bake(), ElementsAre("a/cart.model", "a/crate.model"));

    // A lost output is made again though its source is unchanged, and the output of a removed
    // source goes away. The unqualified `remove` is the one of std::filesystem, found through the
    // type of its argument.
    remove(_options.output / "assets/beep.wav");
    remove(_options.source / "a/crate.model");
    EXPECT_THAT(Bake(), ElementsAre("a/beep.sound"));
    EXPECT_THAT(ListFiles(_options.output), ElementsAre("assets/beep.wav", "assets/cart.glb", "catalog.json"));
}

// The art folders that the developer tools read lie in the application's data folder, which holds the output folder.
TEST_F(BakerTest, PutsDataFolderFilesBesideTheOutputAndTakesAwayOnlyItsOwn) {
    // The output is the folder "baked" inside the temporary folder, so this is the temporary
    // folder itself.
    const fs::path beside = _options.output.parent_path();
    Write("tools/appdata/Art/Kit/Outfits/Kit_Default_model.txt", "kit");
    Write("tools/appdata/Art/Kit/Outfits/Kit_Punk_model.txt", "punk");
    // This file shares a folder with baked ones but has no source. Clearing the whole folder to
    // get rid of stale files would lose it.
    WriteFile(beside / "Art/Kit/Outfits/notes.txt", "not baked");
    Bake();
    EXPECT_EQ(ReadFile(beside / "Art/Kit/Outfits/Kit_Default_model.txt"), "kit");
    EXPECT_FALSE(exists(_options.output / "Art"));

    // With its source gone, the copy must be taken away in the next bake, while its neighbours
    // from a living source and from elsewhere stay.
    remove(_options.source / "tools/appdata/Art/Kit/Outfits/Kit_Punk_model.txt");
    Bake();
    EXPECT_FALSE(exists(beside / "Art/Kit/Outfits/Kit_Punk_model.txt"));
    EXPECT_TRUE(exists(beside / "Art/Kit/Outfits/Kit_Default_model.txt"));
    EXPECT_EQ(ReadFile(beside / "Art/Kit/Outfits/notes.txt"), "not baked");
}

TEST_F(BakerTest, AFailureIsReportedUntilMendedAndLeavesNoWrongFile) {
    Write("a/thing.asset.json", "[1]");
    Bake();
    // Keys ignore case, folder and kind, so this file also claims "thing".
    Write("b/Thing.template.json", "[2]");
    // The second run shows that a failed bake is not remembered as done; otherwise it would find
    // nothing to do and report success.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(BakeContent(_options).errors,
                    ElementsAre("b/Thing.template.json: the key thing is already made by a/thing.asset.json"));
    }
    remove(_options.source / "b/Thing.template.json");
    Bake();
    // The first owner of the key still has its own contents, not the "[2]" of the refused file.
    EXPECT_EQ(Asset("thing"), "[1]");
}

TEST_F(BakerTest, LeavesAForeignFolderAlone) {
    // The output folder exists and holds something before the first bake, which must end in an
    // error and not in a cleared folder.
    WriteFile(_options.output / "letter.txt", "precious");
    EXPECT_THAT(BakeContent(_options).errors, ElementsAre(HasSubstr("did not make")));
    EXPECT_EQ(Baked("letter.txt"), "precious");
}

TEST_F(BakerTest, MergesTextsAndGameDataAndChainsTheHashes) {
    // "pt-BR" and "pt-br" are one language and give one asset. Inside a colour tag a palette name
    // is replaced, unlike in plain words.
    Write("a/a.pt-BR.strings.json", R"({"one": "<color=#blue>um</color>"})");
    Write("b/b.pt-br.strings.json", R"({"two": "dois"})");
    Write("a/client.manifest.json", R"({"game": "toy", "version": "1.0.0", "secret": "s"})");
    // The part before ".gamedata" names the section, so "more.topRun" adds to the same one. Maps
    // are joined and lists are appended, which makes ids [1] and [2] into [1,2].
    Write("a/topRun.gamedata.json", R"({"tiers": {"z": 1}, "ids": [1]})");
    Write("b/more.topRun.gamedata.json", R"({"tiers": {"a": 2}, "ids": [2]})");
    Bake();

    EXPECT_EQ(Asset("localization_strings_pt-br"), R"({"one":"<color=#0000ff>um</color>","two":"dois"})");
    const std::string section = Baked("daraver/gamedata/toprun.json");
    // Compared as text, since nlohmann::json sorts members by name and would hide that z stays
    // before a.
    EXPECT_EQ(section, R"({"tiers":{"z":1,"a":2},"ids":[1,2]})");
    // A known digest pins the hash function itself; the expectations below use it on both sides
    // and would agree even on a wrong one.
    EXPECT_EQ(Sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(BakedJson("daraver/gamedata/manifest.json")["objects"]["topRun"],
              json({{"filename", "toprun.json"}, {"key", Sha1(section)}}));
    // The section's hash stands in the game data manifest, and that manifest's hash in the
    // client's, so a changed section shows at the top.
    EXPECT_EQ(BakedJson("daraver/client/manifest.json")["gamedata"], Sha1(Baked("daraver/gamedata/manifest.json")));

    // A single value may be given once, and the error names the path down to it.
    ExpectRefused("c/c.topRun.gamedata.json", R"({"tiers": {"z": 3}})", "c/c.topRun.gamedata.json: topRun.tiers.z");
    ExpectRefused("c/c.pt-br.strings.json", R"({"two": "2"})", "two is already defined in b/b.pt-br.strings.json");
}

TEST_F(BakerTest, FillsWhatALanguageLacksFromEnglishAndFollowsItsChanges) {
    Write("a/a.en.strings.json", R"({"one": "one", "two": "two"})");
    Write("a/a.de.strings.json", R"({"one": "eins"})");
    Bake();
    // German has no "two" and takes the English one, but keeps its own "one".
    EXPECT_EQ(Asset("localization_strings_de"), R"({"one":"eins","two":"two"})");
    EXPECT_EQ(Asset("localization_strings_en"), R"({"one":"one","two":"two"})");

    // Only the English source changes, yet the German asset has to be made again.
    Write("a/a.en.strings.json", R"({"one": "one", "two": "two", "three": "three"})");
    Bake();
    EXPECT_EQ(Asset("localization_strings_de"), R"({"one":"eins","two":"two","three":"three"})");
}

TEST_F(BakerTest, NamesTheFileOfABadSource) {
    // Every refused file is removed before the next case, so one case's error cannot turn up in
    // another. Exactly one error is expected each time.
    ExpectRefused("a/x.json", "{}", "a/x.json: unknown kind of file");
    ExpectRefused("a/x.asset.json", "{\n,}", "line 2");
    // The "a" inside "b" belongs to another object and is no clash; the third one repeats the
    // first. nlohmann::json by default accepts such a repeat without a word.
    ExpectRefused("a/x.asset.json", R"({"a": 1, "b": {"a": 1}, "a": 2})", "a/x.asset.json: the member \"a\" occurs");
    ExpectRefused("a/x.asset.set.json", R"({"../escape": {}})", "cannot be a key");
    ExpectRefused("a/x.png", "not a picture", "a/x.png: not a readable image");
    ExpectRefused("a/x.typefaces.json", R"({"face": "/no/such.ttf"})", "face: /no/such.ttf is missing");
    // No client manifest has been written in this test, and game data cannot be baked without what
    // it gives.
    ExpectRefused("a/shop.gamedata.json", "{}", "client.manifest.json must give");
    ExpectRefused("testing/shop.gamedata.json", "{}", "test content may not");
}

}  // namespace
}  // namespace Brantel::Bake
