/*
 * Bakes SVG sources to pictures and checks single pixels of the decoded results. The first test
 * puts variants, outlines, borders and gradients on one sheet, with positions chosen so that a
 * pixel on either side of an edge can be told apart. The second feeds in faulty drawings, which
 * must be refused with a message.
 */
#include "bake/sprite/image.h"
#include "tests/bake/bake_fixture.h"

namespace Brantel::Bake {
namespace {

using SpriteTest = BakeFixture;

TEST_F(SpriteTest, ASheetGivesSpritesWithVariantsBordersAndOutlines) {
    // The id "red" and the palette colour "red" do not get in each other's way: one is reached by
    // href and the other by fill.
    Write("look/shapes.defs.svg", R"(<svg><rect id="red" x="12" y="12" width="8" height="8"/></svg>)");
    Write("a/all.sheet.svg", R"svg(<svg size="32">
        <symbol id="dot{1}" each="red: blue:_b" outline="4" drop="2"><use href="#red" fill="#{}"/></symbol>
        <!-- <symbol id="unused"></symbol> -->
        <symbol id="bar" size="16 64" border="4 6"><rect y="-99" width="8" height="999" fill="#red"/>
          <rect x="14" width="2" height="64" fill="down(#red,#blue)"/></symbol></svg>)svg");
    Bake();
    // The two dots and the bar; a symbol inside a comment does not count.
    EXPECT_EQ(Catalog().size(), 3u);
    // Two border numbers are repeated for the opposite sides.
    EXPECT_EQ(Catalog()["bar"]["border"], nlohmann::json({4, 6, 4, 6}));
    EXPECT_EQ(Image::Decode(Asset("dot")).At(16, 16), glm::u8vec4(255, 0, 0, 255));

    const Image dot = Image::Decode(Asset("dot_b"));
    EXPECT_EQ(dot.At(16, 16), glm::u8vec4(0, 0, 255, 255));
    // The square covers rows 12 to 19. An outline of 4 in the palette's ink starts at row 8, so
    // row 7 is clear, and the drop of 2 reaches below the outline's last row, 23, to row 25.
    EXPECT_EQ(dot.At(16, 8), glm::u8vec4(0x20, 0x20, 0x40, 255));
    EXPECT_EQ(dot.At(16, 7).a, 0);
    EXPECT_EQ(dot.At(16, 25).a, 255);
    // The bar's rectangle runs from -99 to 900, far beyond its own symbol on both ends.
    EXPECT_EQ(dot.At(2, 31).a, 0) << "the next symbol must not spill over";

    const Image bar = Image::Decode(Asset("bar"));
    // The red part ends at column 7, so this pixel is clear but keeps red, which prevents a dark
    // fringe when the picture is smoothed.
    EXPECT_EQ(bar.At(8, 30), glm::u8vec4(255, 0, 0, 0)) << "clear pixels take their neighbours' colour";
    EXPECT_GT(bar.At(15, 0).r, 240);
    EXPECT_GT(bar.At(15, 63).b, 240);
}

TEST_F(SpriteTest, RefusesWhatWouldBeDrawnWrongly) {
    ExpectRefused("a/x.svg", R"(<svg size="8"><path fill="#rde"/></svg>)", "a/x.svg: unknown colour #rde");
    ExpectRefused("a/x.svg", R"(<svg size="8"><use href="#star"/></svg>)", "no element has the id star");
    // Borders of 5 on both sides need 10 of the 8 pixels.
    ExpectRefused("a/x.svg", R"(<svg size="8" border="5"></svg>)", "the border is too wide");
    ExpectRefused("a/x.svg", R"(<svg></svg>)", "x needs a size");
    ExpectRefused("a/x.svg", R"(<svg size="8"><g></svg>)", "a/x.svg: ");
}

}  // namespace
}  // namespace Brantel::Bake
