/*
 * Tests the recipe language in three layers: single expressions, the expansion of definitions,
 * loops and conditions into plain commands, and the messages for mistakes. The expansion is
 * compared as a flat line of text, with made-up command names, since loading does not need to know
 * what a command draws. The mistakes go through a whole bake, so that file and line are checked in
 * the final report.
 */
#include "bake/recipe/recipe.h"

#include "tests/bake/bake_fixture.h"

namespace Brantel::Bake {
namespace {

using RecipeTest = BakeFixture;

/// The leaves of a recipe as "name first-argument", in order.
std::string Leaves(const Command& command) {
    // A group without children adds nothing, where any other childless command counts as a leaf.
    if (command.children.empty() && command.name != kGroup) return command.name + command.Next("").value.Text() + ' ';
    std::string text;
    for (const Command& child : command.children)
        text += Leaves(child);
    return text;
}

TEST(ExpressionTest, WorksOnNumbersListsColoursAndWords) {
    // Numbers are kept as lists, and a single number pairs with every item of a longer list.
    const Variables variables{{"size", {{2, 4}}}, {"side", {.word = "left"}}};
    // In "size*2 -1" the space before the minus starts a new item, giving 4, 8, -1. A remainder is
    // not negative here, so -1%4 is 3. `pick` counts from 0 and wraps: 3 among two choices is the
    // second. `mix` treats the alpha 1 and .5 like the other channels, which makes .75.
    const std::pair<const char*, Value> cases[] = {
        {"1+2*-3,.5", {{-5, 0.5f}}},
        {"(size*2 -1, 7%4)", {{4, 8, -1, 3}}},
        {"size-(1,2)", {{1, 2}}},
        {"-1%4", {{3}}},
        {"pick(3,size,(7,8))", {{7, 8}}},
        {"max(size,3)", {{3, 4}}},
        {"mix(#000,#ff0000/50,.5)", {{0.5f, 0, 0, 0.75f}}},
        {"side==left", {{1}}},
        {"\"{side}_{item(size,1)+1}\"", {.word = "left_5"}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Evaluate(text, variables, {}), value) << text;
}

TEST_F(RecipeTest, ExpandsDefinitionsLoopsAndConditions) {
    Write("a/shared.parts", "default tone=1\ndefine pair a=5 b=a+1 { n a; contents; n b*tone }");
    // The first pair has a=2, so b=3 and the last n is 3*10, while its block still sees a=0. The
    // second keeps a=5 and multiplies 3 by the group's tone of 100. That tone ends with the group,
    // so the last n is 10 again.
    Write("a/x.model", R"(
        let tone=10 a=0
        include shared  // The caller's tone holds, and a block sees the caller's a.
        pair 2 { c a }
        group { let tone=100; pair b=3 }
        repeat 3 { if i==1 { t i } else { e i } }
        each word up \
                  down { w word }
        n tone)");
    const SourceTree tree(_options.source);
    SourceReader reader(tree);
    const std::vector<Command> assets = LoadRecipe(SourceFile::Classify("a/x.model"), "model", reader);
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_EQ(Leaves(assets[0]), "n2 c0 n30 n5 n300 e0 t1 e2 wup wdown n10 ");
}

TEST_F(RecipeTest, SlipsAreReportedWithFileAndLine) {
    // Each text has a single mistake, and the cases run from unknown names and bad values through
    // unclosed brackets to rules on the finished model.
    const std::pair<const char*, const char*> cases[] = {
        {"bx 1", "unknown command bx"},
        {"box 1 bevle=2", "bevle=2 has no meaning here"},
        {"box 1 at=1,2", "at=1,2 needs 1 or 3 numbers"},
        {"box width", "width is neither a number nor a variable"},
        {"box 1 #rde", "unknown colour #rde"},
        {"box 1/0", "the result is no number"},
        {"box 1,0,1", "1,0,1 must be above 0"},
        {"box (1,2", "quotes or parentheses do not match"},
        {"group { box 1", "{ is never closed"},
        {"box 1 bone=Tail", "no bone or mesh is called Tail"},
        {"bone A; box 1 bone=A; box 1", "either all shapes"},
        {"box 1; clip a { key 2 { mesh 0 } }", "a key's time"},
        {"define a { a }; a", "a definition or an include uses itself"},
        {"include nothing", "0 .parts or .voices files are called nothing"},
        {"model a { box 1 }; box 1", "box lies outside any model"},
    };
    for (const auto& [text, problem] : cases) {
        ExpectRefused("a/x.model", std::string("// A comment.\n") + text, std::string("a/x.model:2: ") + problem);
    }
}

}  // namespace
}  // namespace Brantel::Bake
