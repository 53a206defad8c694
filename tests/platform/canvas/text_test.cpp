#include "platform/assets/catalog.h"
#include "platform/assets/content_node.h"
#include "platform/base/hold.h"
#include "platform/canvas/canvas_shorthands.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/rich_text.h"
#include "platform/canvas/text/text_block.h"
#include "platform/canvas/text/text_label.h"
#include "platform/canvas/ui_queries.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace Brantel {
namespace {

using CanvasText = Testing::CanvasFixture;

TEST(RichTextTags, AreTakenOutAndTheRestStays) {
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b\\nc", "a\nb\nc"},
        {"1 < 2 <color=#FF0000>é</color> > 0", "1 < 2 é > 0"},
        {"<color=#nonsense>a</color></link>", "<color=#nonsense>a"},
        {"<other>a\\b<", "<other>a\\b<"},
        {"bad \xFF byte", "bad \uFFFD byte"},
        {"", ""},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(RichText::Parse(markup).ToUtf8(), shown);
    }
}

TEST(RichTextTags, ParsedIntoAnEarlierTextLeaveNothingOfIt) {
    RichText reused;
    for (const char* markup :
         {"<link=\"a\"><color=#FF0000>long red text</color></link>", "b", "<color=#00FF00>c</color>", "", "plain"}) {
        RichText::Parse(markup, reused);
        const RichText fresh = RichText::Parse(markup);
        EXPECT_EQ(reused.units, fresh.units) << markup;
        EXPECT_EQ(reused.links, fresh.links) << markup;
        ASSERT_EQ(reused.styles.size(), fresh.styles.size()) << markup;
        for (size_t unit = 0; unit < fresh.styles.size(); ++unit) {
            EXPECT_EQ(reused.styles[unit].color, fresh.styles[unit].color) << markup;
            EXPECT_EQ(reused.styles[unit].link, fresh.styles[unit].link) << markup;
        }
    }
    RichText::Plain("<b>", reused);
    EXPECT_EQ(reused.ToUtf8(), "<b>");
    EXPECT_TRUE(reused.links.empty());
}

TEST(RichTextTags, Nest) {
    const RichText text =
        RichText::Parse("<color=#FF0000>a<link=\"x?y=1\"><color=#00FF0080>b</color>c</link></color>d");
    EXPECT_EQ(text.styles[1].color, Color32(0, 255, 0, 128));
    EXPECT_EQ(text.styles[2].color, Color32(255, 0, 0));
    EXPECT_FALSE(text.styles[3].color);
    EXPECT_EQ(text.links.at(text.styles[2].link), "x?y=1");
    EXPECT_EQ(text.styles[3].link, RichText::kNoLink);
}

TEST_F(CanvasText, LinesBreakWhereAReaderExpects) {
    Show(R"("words": {"literal": "", "size": [230, 2000], "fontSize": 50, "TextLabel.autoSize": false})");
    TextLabel& label = Get<TextLabel>("words");
    const std::tuple<const char*, int, bool> cases[] = {
        {"engine engine engine", 3, false}, {"engine              ", 1, false}, {"a<br><br>b", 3, false},
        {"列車列車列車列車列", 3, false},   {"engine\u00A0engine", 2, true},
    };
    for (const auto& [text, lines, overflows] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.LineCount(), lines) << text;
        EXPECT_EQ(label.Overflows(), overflows) << text;
    }
}

/// The label's text as it is set, with a "/" where a line ends.
std::string LinesOf(TextLabel& label) {
    RichText lines;
    float baseline = 0;
    for (const TextBlock::PlacedGlyph& placed : label.Block().Glyphs()) {
        if (!lines.units.empty() && placed.origin.y != baseline) lines.units += u'/';
        baseline = placed.origin.y;
        lines.units += label.Block().Parsed().units.at(placed.glyph->character);
    }
    return lines.ToUtf8();
}

// Katakana, at a little under one em a character here, keep together as a word; a run that is wider than the line alone
// is split, and no line starts with a long-vowel mark, a small kana or a closing mark.
TEST_F(CanvasText, KatakanaRunsKeepTogetherAndJapaneseLinesStartProperly) {
    Show(R"("words": {"literal": "", "size": [400, 2000], "fontSize": 50, "TextLabel.autoSize": false})");
    TextLabel& label = Get<TextLabel>("words");
    const auto linesOf = [&label] { return LinesOf(label); };
    const struct {
        float width;
        const char* text;
        const char* lines;
        bool overflows;
    } cases[] = {
        {450, "スーパーミステリーボックス", "スーパーミステリー/ボックス", false},
        {450, "トークンボックス", "トークンボックス", false},
        {450, "毎日トークンボックス", "毎日/トークンボックス", false},
        {350, "トークンボックス", "トークンボック/ス", false},
        {250, "トークンボックス", "トークン/ボックス", false},
        {300, "スーパーミステリーボックス", "スーパーミス/テリーボック/ス", false},
        {400, "スーパーミステリーボックス", "スーパーミステ/リーボックス", false},
        {500, "毎日スーパーミステリーボックスを開ける", "毎日/スーパーミステリー/ボックスを開ける", false},
        {250, "ミステリーmysteriousness", "ミステリー/mysteriou/sness", true},
        {400, "ボックスを開けて、新しい配達員に", "ボックスを開け/て、新しい配達/員に", false},
    };
    for (const auto& [width, text, lines, overflows] : cases) {
        Get<RectTransform>("words").SetSize(kAxisX, width);
        Step();
        label.SetText(text);
        EXPECT_EQ(linesOf(), lines) << width << " " << text;
        EXPECT_EQ(label.Overflows(), overflows) << width << " " << text;
    }
}

// Under Japanese phrase rules a line breaks only between phrases, whatever the width: never inside "倍率" or "みんな",
// nor before the last kana of "取って", as the root rules allow between any two characters.
TEST_F(CanvasText, JapanesePhraseRulesKeepWordsWhole) {
    Show(R"("words": {"literal": "", "size": [400, 2000], "fontSize": 50, "TextLabel.autoSize": false})");
    TextLabel& label = Get<TextLabel>("words");
    const auto linesOf = [&label] { return LinesOf(label); };
    const ScopeExit rootRules([] { Fonts::SetLineBreakLocale(""); });
    Fonts::SetLineBreakLocale("ja@lw=phrase");
    const char* texts[] = {"3つ全部クリアで倍率アップ", "車庫のみんなが最初の配達のためにコインとカギを用意しました。",
                           "持っている衣装とボードを受け取ってメーターをためよう。"};
    const char* cuts[] = {"倍/率", "み/んな", "みん/な", "取/って", "取っ/て"};
    for (float width = 150; width <= 600; width += 25) {
        Get<RectTransform>("words").SetSize(kAxisX, width);
        Step();
        for (const char* text : texts) {
            label.SetText(text);
            const std::string lines = linesOf();
            for (const char* cut : cuts) {
                EXPECT_EQ(lines.find(cut), std::string::npos) << width << " " << lines;
            }
        }
    }
    // The root rules, which every other language keeps, come back with an empty locale.
    Fonts::SetLineBreakLocale("");
    Get<RectTransform>("words").SetSize(kAxisX, 250);
    Step();
    label.SetText("3つ全部クリアで倍率アップ");
    EXPECT_NE(linesOf().find("倍/率"), std::string::npos) << linesOf();
}

// A label that may shrink to half its size keeps a run of katakana whole while it can. A run that is too wide for
// the line even then is split, at the largest size that holds its pieces.
TEST_F(CanvasText, AKatakanaRunShrinksBeforeItSplits) {
    Show(R"("name": {"literal": "", "size": [400, 300], "fontSize": 50})");
    TextLabel& label = Get<TextLabel>("name");
    const struct {
        float width;
        int lines;
        bool shrinks;
    } cases[] = {{700, 1, false}, {400, 1, true}, {200, 4, false}};
    for (const auto& [width, lines, shrinks] : cases) {
        Get<RectTransform>("name").SetSize(kAxisX, width);
        Step();
        label.SetText("スーパーミステリーボックス");
        Step();
        EXPECT_EQ(label.LineCount(), lines) << width;
        EXPECT_EQ(label.Block().FontSize() < 50, shrinks) << width;
        EXPECT_FALSE(label.Overflows()) << width;
    }
}

TEST_F(CanvasText, AWrappedTextKeptToItsMostLinesShrinksInstead) {
    Show(R"("capped": {"literal": "one two three", "anchor": "top", "size": [240, 900], "fontSize": 80, "maxLines": 2},
            "free": {"literal": "one two three", "anchor": "bottom", "size": [240, 900], "fontSize": 80})");
    TextLabel& capped = Get<TextLabel>("capped");
    TextLabel& free = Get<TextLabel>("free");
    EXPECT_EQ(free.LineCount(), 3);
    EXPECT_EQ(free.FontSize(), 80);
    EXPECT_EQ(capped.LineCount(), 2);
    EXPECT_LT(capped.FontSize(), 80);
    EXPECT_FALSE(capped.Overflows());
    // Measured for a layout, it is as tall as it is set.
    EXPECT_NEAR(capped.PreferredSize(kAxisY), 2 * 1.2f * capped.FontSize(), 1);
}

// Words are added one by one until the last one spills onto a line of its own; it then takes company along from the
// line above. A text with no space, Japanese say, does the same with its characters.
TEST_F(CanvasText, NoWordIsLeftAloneOnTheLastLine) {
    Show(R"("words": {"literal": "", "size": [420, 2000], "fontSize": 50, "TextLabel.autoSize": false})");
    TextLabel& label = Get<TextLabel>("words");
    const auto lineOf = [&label](size_t glyph) { return label.Block().Glyphs().at(glyph).origin.y; };
    const struct {
        const char* word;
        const char* between;
        size_t companion;
    } cases[] = {{"ab", " ", 4}, {"列", "", 1}};
    for (const auto& [word, between, companion] : cases) {
        std::string text = word;
        while (label.SetText(text), label.LineCount() < 2) {
            text += std::string(between) + word;
        }
        const size_t last = label.Block().Glyphs().size() - 1;
        EXPECT_EQ(label.LineCount(), 2) << text;
        EXPECT_EQ(lineOf(last - companion), lineOf(last)) << text;
        EXPECT_NE(lineOf(0), lineOf(last)) << text;
        EXPECT_FALSE(label.Overflows()) << text;
    }
}

TEST_F(CanvasText, AutoSizeShrinksToFitAndCanBeFrozenWhileInactive) {
    Show(R"("score": {"literal": "1", "size": [200, 80], "fontSize": 60, "active": false})");
    TextLabel& label = Get<TextLabel>("score");
    const auto fit = [&](const char* text) {
        label.SetText(text);
        label.SetAutoSize(true);
        const float chosen = label.FontSize();
        label.SetAutoSize(false);
        label.SetFontSize(chosen);
        return chosen;
    };
    EXPECT_EQ(fit("0"), 60);
    EXPECT_LT(fit("00000000"), 50);
    EXPECT_NEAR(label.PreferredSize(kAxisX), 200, 2);
    EXPECT_THAT(UiQueries::TextFaults(Named("score")), testing::IsEmpty());
    EXPECT_EQ(fit("00"), 60);
    EXPECT_EQ(fit("0000000000000000000000000000000000000000"), 30);
    EXPECT_THAT(UiQueries::TextFaults(Named("score")), testing::ElementsAre(testing::HasSubstr("does not fit")));
}

TEST_F(CanvasText, LinksAreFoundUnderThePointer) {
    Show(R"("words": {"literal": "<link=a>first</link><br>plain<br><link=b>second</link>", "fontSize": 50})");
    TextLabel& label = Get<TextLabel>("words");
    EXPECT_FALSE(label.LinkAt({540, 960}, nullptr));
    EXPECT_FALSE(label.LinkAt({900, 900}, nullptr));
    const std::optional<TextLink> link = label.LinkAt({540, 900}, nullptr);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Id, "b");
    EXPECT_EQ(link->Index, 1);
}

TEST_F(CanvasText, FallbacksAndBlanksReachTextsOnScreen) {
    const auto bare = MakeShared<Font>(Assets::Load<Typeface>("typeface_body"));
    const auto fallback = MakeShared<Font>(Assets::Load<Typeface>("typeface_cjk"));
    Fonts::SetDefault(bare);
    Show(R"("words": {"literal": "駅_", "fontSize": 100, "fit": "both"})");
    EXPECT_TRUE(Get<TextLabel>("words").HasMissingCharacters());

    Fonts::AddFallback(fallback);
    Fonts::AddFallback(fallback);
    Fonts::RemoveFallback(fallback);
    bare->SetBlankCharacter(U'_', 0.5f);
    Step();
    EXPECT_FALSE(Get<TextLabel>("words").HasMissingCharacters());
    EXPECT_NEAR(Get<RectTransform>("words").Width(), 150, 0.1f);
}

// The display font of a language takes its characters before the fallbacks that every text shares, and gives them
// back when the language goes.
TEST_F(CanvasText, ALanguageFallbackComesFirstForItsFontAlone) {
    const auto display = MakeShared<Font>(Assets::Load<Typeface>("typeface_body"));
    const auto shared = MakeShared<Font>(Assets::Load<Typeface>("typeface_cjk"));
    const auto rounded = MakeShared<Font>(Assets::Load<Typeface>("typeface_display_ja"));
    Fonts::AddFallback(shared);
    EXPECT_EQ(&display->FaceFor(U'駅'), &shared->Face());
    const int version = Fonts::Version();
    display->AddLanguageFallback(rounded);
    EXPECT_GT(Fonts::Version(), version);
    EXPECT_EQ(&display->FaceFor(U'駅'), &rounded->Face());
    EXPECT_EQ(&display->FaceFor(U'a'), &display->Face());
    display->RemoveLanguageFallback(rounded);
    EXPECT_EQ(&display->FaceFor(U'駅'), &shared->Face());
    Fonts::RemoveFallback(shared);
}

TEST_F(CanvasText, ADamagedFontIsAFailedLoad) {
    Catalog::AddInline("broken", "typeface", "not a font");
    EXPECT_THROW(Assets::Load<Typeface>("broken"), ContentException);
}

TEST_F(CanvasText, TextKeysGoToTheExpanderWithTheLabel) {
    const TextKeyExpander expander([](const ContentNode& key, ObjectRecipe& label) {
        if (!key.IsNull()) label.SetField("TextLabel", "text", key.MakeText("looked up " + key.AsText()));
    });
    // A kit label rather than a whole popup: the popup's parts carry the interface's own components, which a build of
    // the platform's tests alone does not know.
    Show(R"("title": {"extends": "kit/title", "text": "ui.pause"}, "number": {"literal": "12"})");
    EXPECT_THAT(UiQueries::VisibleTexts(), testing::ElementsAre("looked up ui.pause", "12"));
}

}  // namespace
}  // namespace Brantel
