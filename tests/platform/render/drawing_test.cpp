/*
 * Draws small scenes in an offscreen GL context and checks the pixels, the draw counts and where a
 * texture's pixels are held: in memory, on the card or in neither. A test places quads before the
 * fixture's camera, or lays a Sheet over the screen, then captures a picture and looks at single
 * pixels with Shows. RenderFrame draws to the window instead, which ReadWindow reads back. Several
 * tests destroy the context and make another, to see that resources come back. The tests lean on
 * state shared by the whole program, such as the catalog, shader globals and atmosphere.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "platform/assets/catalog.h"
#include "platform/render/atmosphere.h"
#include "platform/render/backend/draw_context.h"
#include "platform/render/camera.h"
#include "platform/render/command_list.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painter.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"
#include "tests/support/expect_log.h"
#include "tests/support/offscreen_gl.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

// Side of the window in pixels. The expected pixel positions, such as 16 and 48, are a quarter and
// three quarters of it and must change with it.
constexpr int kSide = 64;
constexpr int kMiddle = kSide / 2;

MATCHER_P(Shows, expected, "") {
    *result_listener << "which is #" << arg.ToColor().ToHtmlRgba();
    return glm::distance(arg.ToColor().ToVector(), expected.ToVector()) < 0.03f;
}

/// Paints the whole screen with one colour and texture, but for a clip.
class Sheet final : public PaintLayer {
public:
    Sheet(Color color, int order) : _color(color), _order(order) { SetPainted(true); }

    // Paints when there is no camera, so it lies over the finished screen and is no part of a
    // camera's own picture.
    bool IsPaintedBy(const Camera* camera) const override { return camera == nullptr; }
    int PaintOrder() const override { return _order; }
    void Paint(Painter& painter) override {
        // The texture coordinates run from 0 to 1 whatever the side is, so a smaller side shrinks
        // the texture rather than cutting it.
        const auto corner = [&](float x, float y) { return FlatVertex{Vector3(x, y, 0) * side, _color, {x, y}}; };
        const std::array vertices{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
        painter.Draw({.vertices = vertices, .indices = indices, .texture = texture.Get(), .clip = clip});
    }

    Shared<Texture> texture;
    std::optional<Rect> clip;
    /// In pixels, from the bottom-left corner.
    float side = kSide;

private:
    Color32 _color;
    int _order;
};

/// A camera at the origin that sees as far sideways as ahead.
class Drawing : public SceneFixture {
protected:
    // At 90 degrees the view reaches as far sideways as the distance ahead. A point at (5, 5, 10)
    // is thus halfway to the right and top edges, at pixel 32 + 0.5 * 32 = 48.
    Drawing() { _camera->SetFieldOfView(90); }

    static Shared<Material> Unlit(Color color) {
        auto material = MakeShared<Material>("unlit");
        material->SetMainColor(color);
        // Opaque colours keep the material's own blend mode, so alpha below 1 is what makes a quad
        // see-through.
        if (color.a < 1) material->SetBlend(BlendMode::Alpha);
        return material;
    }

    // Quads given the same material can be drawn in one batch; pass a fresh one where a test must
    // change a quad alone.
    static Ref<MeshRenderer> AddQuad(Vector3 position, float size, Shared<Material> material) {
        const Ref<MeshRenderer> quad = Spawn<MeshRenderer>();
        quad->SetSharedMesh(Mesh::Quad());
        quad->SetSharedMaterial(std::move(material));
        quad->GetTransform().SetLocalPose(position, Math::kNoRotation, Vector3(size));
        return quad;
    }

    // Draws a new picture at each call, so changes made just before it show, and statistics read
    // after it are those of this capture.
    static Color32 Middle() { return Graphics::Capture().At(kMiddle, kMiddle); }

    // Declared before the camera, so the context exists when the camera is spawned and goes after
    // the camera's reference. It is optional so that a test can drop the context and make another.
    std::optional<OffscreenGl> _gl{std::in_place, glm::ivec2(kSide)};
    Ref<Camera> _camera = Spawn<Camera>();
};

TEST_F(Drawing, RightIsRightUpIsUpAndOnlyFrontsShowEvenWhenMirrored) {
    const Shared<Material> red = Unlit(Color::Red());
    AddQuad({5, 5, 10}, 4, red);
    // The negative scale reverses the order in which the corners appear, yet the front must still
    // count as the front.
    AddQuad({-5, 5, 10}, 4, red)->GetTransform().SetLocalScale({-4, 4, 4});
    // Half a turn shows the camera the quad's back, which must leave the background at (48, 16).
    AddQuad({5, -5, 10}, 4, red)->GetTransform().SetLocalEulerAngles({0, 180, 0});

    // The picture also goes through the encoder and decoder, so a row order on which those two
    // disagreed would show here.
    const Bitmap picture = Bitmap::Decode(Graphics::Capture().EncodePng());
    EXPECT_THAT(picture.At(48, 48), Shows(Color::Red()));
    EXPECT_THAT(picture.At(16, 48), Shows(Color::Red()));
    EXPECT_THAT(picture.At(48, 16), Shows(Color::Black()));
    EXPECT_TRUE(Math::Approximately(_camera->WorldToScreenPoint({5, 5, 10}), {48, 48, 10}));
}

TEST_F(Drawing, TheWindowShowsTheSamePictureWithAndWithoutSmoothing) {
    AddQuad({5, 5, 10}, 4, Unlit(Color::Red()));
    for (const bool smooth : {true, false}) {
        // Smoothing changes how the frame gets to the window, so the window itself is read, not a
        // capture.
        Graphics::SetEdgeSmoothing(smooth);
        Graphics::RenderFrame();
        EXPECT_THAT(OffscreenGl::ReadWindow().At(48, 48), Shows(Color::Red()));
        EXPECT_THAT(OffscreenGl::ReadWindow().At(48, 16), Shows(Color::Black()));
    }
}

TEST_F(Drawing, BatchesEqualRenderersAndCullsTheUnseen) {
    const Shared<Material> red = Unlit(Color::Red());
    for (int i = 0; i < 20; ++i) {
        // Same mesh and same material at 20 depths: one batch.
        AddQuad({0, 0, 10 + i}, 1, red);
    }
    const Ref<MeshRenderer> seen = AddQuad({0, 0, 5}, 1, Unlit(Color::Green()));
    const Ref<MeshRenderer> behind = AddQuad({0, 0, -5}, 1, red);
    // At distance 2 it is nearer than its range of 3 to 100 allows. If drawn, it would cover the
    // green quad in the middle.
    AddQuad({0, 0, 2}, 1, red)->SetDistanceRange(3, 100);
    // Layer 3 is outside the culling mask set below, which holds layer 0 alone.
    AddQuad({0, 0, 2}, 1, red)->GetObject().SetLayer(3);
    _camera->SetCullingMask(LayerMask::Of(0));

    EXPECT_THAT(Middle(), Shows(Color::Green()));
    // One call for the 20 red quads and one for the green. The triangles are 21 quads of two, 42,
    // so none of the three culled quads was drawn.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
    EXPECT_EQ(Graphics::Statistics().triangles, 42);
    EXPECT_TRUE(behind->IsVisible()) << "no frame has been shown";

    // The capture above did not count as showing a frame; after a real one the quad behind the
    // camera is reported as unseen.
    RunFrames();
    Graphics::RenderFrame();
    EXPECT_TRUE(seen->IsVisible());
    EXPECT_FALSE(behind->IsVisible());
}

TEST_F(Drawing, BendAndDisplacementBringThingsIntoViewFarDownTheTrack) {
    constexpr float kFar = 50000;
    _camera->GetTransform().SetPosition({0, 0, kFar});
    // It lies 200 to the side but 100 ahead, twice as far out as the edge of the view.
    AddQuad({200, 0, kFar + 100}, 20, Unlit(Color::Red()));
    EXPECT_THAT(Middle(), Shows(Color::Black()));
    // The middle pixel looks along x = 0, so the bend must carry the quad about 200 units
    // sideways. Culling has to reckon with that, or the quad would be dropped by its unbent place.
    Shader::Globals().SetFloat("_BendX", -0.08f);
    EXPECT_THAT(Middle(), Shows(Color::Red()));

    const Ref<MeshRenderer> behind = AddQuad({0, 0, kFar - 50}, 4, Unlit(Color::Green()));
    // From 50 behind the camera, a displacement of 55 puts it 5 ahead, in front of the red quad.
    behind->OwnMaterial()->SetFloat("_Displacement", 55);
    EXPECT_THAT(Middle(), Shows(Color::Green()));
}

TEST_F(Drawing, FogThickensWithDistanceButNotInOrthographicViews) {
    Atmosphere::Current() = {.fog = true, .fogColor = Color::Blue(), .fogStart = 50, .fogEnd = 150};
    AddQuad({0, 0, 100}, 10, Unlit(Color::Red()));
    // At distance 100 the fog is (100 - 50) / (150 - 50), a half, so red and blue mix evenly.
    EXPECT_THAT(Middle(), Shows(Color(0.5f, 0, 0.5f)));
    _camera->SetOrthographic(true);
    EXPECT_THAT(Middle(), Shows(Color::Red()));
}

TEST_F(Drawing, BlendsBackToFrontUnlessOrderedOtherwise) {
    AddQuad({0, 0, 5}, 5, Unlit(Color::Red().WithAlpha(0.5f)));
    const Ref<MeshRenderer> far = AddQuad({0, 0, 9}, 5, Unlit(Color::Green().WithAlpha(0.5f)));
    // Green goes first over black and gives (0, 0.5, 0); half of red over that gives (0.5, 0.25,
    // 0).
    EXPECT_THAT(Middle(), Shows(Color(0.5f, 0.25f, 0)));
    far->SetSortingOrder(1);
    // The higher order draws the far quad last: red gives (0.5, 0, 0), then green makes it (0.25,
    // 0.5, 0). The nearer quad must not hide it by depth.
    EXPECT_THAT(Middle(), Shows(Color(0.25f, 0.5f, 0)));
}

TEST_F(Drawing, CamerasDrawByDepthAndOverlaysByOrderWithinTheirClip) {
    AddQuad({0, 0, 5}, 2, Unlit(Color::Red()));
    const Ref<Camera> below = Spawn<Camera>();
    below->SetDepth(-1);
    below->SetBackgroundColor(Color::Blue());
    // With an empty mask this camera gives nothing but its blue background.
    below->SetCullingMask({});
    // Clearing depth alone keeps the blue that the lower camera has drawn.
    _camera->SetClearing(ClearMode::Depth);
    Sheet top(Color::Green(), 2);
    top.clip = Rect{0, 0, 8, 8};
    Sheet under(Color::White(), 1);
    under.clip = Rect{0, 0, 16, 8};

    for (const float worldScale : {1.0f, 0.5f}) {
        Graphics::SetWorldResolutionScale(worldScale);
        // At scale 2 the picture has 128 pixels a side and the clips double: the top one ends at
        // 16 and the lower one at 32 by 16. Pixels 15 and 16 therefore stand on either side of
        // each edge, and the world's resolution must not move them.
        const Bitmap picture = Graphics::Capture(2);
        EXPECT_THAT(picture.At(kSide, kSide), Shows(Color::Red()));
        EXPECT_THAT(picture.At(15, 15), Shows(Color::Green()));
        EXPECT_THAT(picture.At(16, 15), Shows(Color::White()));
        EXPECT_THAT(picture.At(15, 16), Shows(Color::Blue()));
    }
}

TEST_F(Drawing, AFlatBatchWithoutAPictureDrawsAsWithTheWhiteOneThroughTheSameProgram) {
    AddQuad({0, 0, 5}, 2, Unlit(Color::Red()));
    Sheet sheet(Color(0.2f, 0.6f, 1, 0.5f), 1);
    sheet.texture = Texture::White();
    const Bitmap withWhite = Graphics::Capture();
    // Counted after the white texture was drawn, so any program made for the sheet without a
    // texture would raise it.
    const std::size_t programs = DrawContext::Current()->ProgramCount();

    sheet.texture = nullptr;
    const Bitmap without = Graphics::Capture();
    EXPECT_EQ(DrawContext::Current()->ProgramCount(), programs) << "no program of its own";
    EXPECT_EQ(without.pixels, withWhite.pixels) << "the same pixels, over the world as over the background";
    // Half of (0.2, 0.6, 1) over half of red: 0.1 + 0.5, 0.3 and 0.5.
    EXPECT_THAT(without.At(kMiddle, kMiddle), Shows(Color(0.6f, 0.3f, 0.5f)));
}

TEST_F(Drawing, ACommandListFillsItsTextureEvenIfNoFrameWasDrawn) {
    const Ref<MeshRenderer> quad = AddQuad({0, 0, 5}, 5, Unlit(Color::Red().WithAlpha(0.5f)));
    const auto texture = MakeShared<RenderTexture>(16, 16, 8);
    const auto list = MakeShared<CommandList>();
    list->SetTarget(texture);
    list->ClearTarget(Color::Clear());
    list->DrawRenderer(quad, quad->SharedMaterial());
    // A null renderer must be passed over without harm to the rest of the list.
    list->DrawRenderer(nullptr, quad->SharedMaterial());
    _camera->AddCommandList(list);
    // The list is added and removed with no frame between, so the readings below cannot owe their
    // result to a drawn frame.
    _camera->RemoveCommandList(list);

    EXPECT_THAT(texture->ReadPixels().At(8, 8), Shows(Color::Red().WithAlpha(0.5f)));
    EXPECT_THAT(texture->ReadPixels().At(0, 0), Shows(Color::Clear()));

    // With the quad gone, the red in the middle can come from the texture alone.
    quad->SetEnabled(false);
    _camera->SetBackgroundColor(Color::Blue());
    Sheet sheet(Color::White(), 0);
    sheet.texture = texture;
    // Half red over blue is (0.5, 0, 0.5); applying alpha a second time would leave 0.25 of red.
    EXPECT_THAT(Middle(), Shows(Color(0.5f, 0, 0.5f))) << "alpha must count only once";
}

TEST_F(Drawing, ChangesReachThePictureAndOutliveTheContext) {
    const auto texture = MakeShared<Texture>(1, 2);
    texture->SetFilter(TextureFilter::Nearest);
    texture->Fill(Color32(Color::Red()));
    // A quad of size 10 at distance 5 just fills the view, so the upper texel covers height 48 and
    // the lower one height 16.
    AddQuad({0, 0, 5}, 10, Unlit(Color::White()))->SharedMaterial()->SetMainTexture(texture);
    EXPECT_THAT(Graphics::Capture().At(kMiddle, 48), Shows(Color::Red()));

    // The texture is already on the card by now, so the change has to be sent after it.
    texture->SetPixel(0, 1, Color32(Color::Green()));
    for (int context = 0; context < 2; ++context) {
        EXPECT_THAT(Graphics::Capture().At(kMiddle, 48), Shows(Color::Green()));
        EXPECT_THAT(Graphics::Capture().At(kMiddle, 16), Shows(Color::Red()));
        _gl.reset();
        // Drawing without a context must do nothing harmful. The second round then shows that a
        // new context gets the texture, with its changed pixel, again.
        Graphics::RenderFrame();
        _camera->Render();
        _gl.emplace(glm::ivec2(kSide));
    }
}

TEST_F(Drawing, ALoadedPictureIsDecodedWhenDrawnThenLeavesItsPixelsToTheCardAndReadsThemAgainWhenAsked) {
    Bitmap picture(1, 2, Color32(Color::Red()));
    // Row 1 is the upper one, as the bottom row comes first.
    picture.At(0, 1) = Color32(Color::Green());
    Catalog::AddInline("patch", "sprite", picture.EncodePng());
    const Shared<Sprite> sprite = Assets::Load<Sprite>("patch");
    const Shared<Texture> texture = sprite->SourceTexture();
    EXPECT_EQ(texture->Size(), glm::ivec2(1, 2));
    ASSERT_FALSE(texture->HoldsPixels()) << "only measured until they are needed";
    AddQuad({0, 0, 5}, 10, Unlit(Color::White()))->SharedMaterial()->SetMainTexture(texture);

    for (int context = 0; context < 2; ++context) {
        EXPECT_THAT(Graphics::Capture().At(kMiddle, 48), Shows(Color::Green()));
        EXPECT_THAT(Graphics::Capture().At(kMiddle, 16), Shows(Color::Red()));
        EXPECT_FALSE(texture->HoldsPixels()) << "the card has them";
        // A new context has none of the old one's textures, so the pixels come again from the file.
        _gl.reset();
        Graphics::RenderFrame();
        _camera->Render();
        _gl.emplace(glm::ivec2(kSide));
    }
    EXPECT_EQ(texture->Pixel(0, 1), Color32(Color::Green())) << "read from the file again";

    // From here the texture differs from its file, so memory must keep the pixels: reading the
    // file again would lose the blue.
    texture->SetPixel(0, 0, Color32(Color::Blue()));
    EXPECT_THAT(Graphics::Capture().At(kMiddle, 16), Shows(Color::Blue()));
    EXPECT_TRUE(texture->HoldsPixels()) << "a changed picture has nothing else to come from";
    _gl.reset();
    _gl.emplace(glm::ivec2(kSide));
    EXPECT_THAT(Graphics::Capture().At(kMiddle, 16), Shows(Color::Blue()));
}

TEST_F(Drawing, APictureThatCanBeReadAgainLeavesTheCardAndComesBackWhenDrawn) {
    Bitmap picture(1, 2, Color32(Color::Red()));
    picture.At(0, 1) = Color32(Color::Green());
    Catalog::AddInline("dropped", "sprite", picture.EncodePng());
    const Shared<Texture> texture = Assets::Load<Sprite>("dropped")->SourceTexture();
    AddQuad({0, 0, 5}, 10, Unlit(Color::White()))->SharedMaterial()->SetMainTexture(texture);
    const Bitmap before = Graphics::Capture();
    ASSERT_FALSE(texture->AwaitsPixels()) << "on the card";

    // Answers true when the texture let go, which it may do because its file can supply the pixels
    // again.
    EXPECT_TRUE(texture->DropFromCard());
    EXPECT_TRUE(texture->AwaitsPixels()) << "neither on the card nor in memory";
    EXPECT_TRUE(Graphics::Capture().pixels == before.pixels) << "read from the file again";
    EXPECT_FALSE(texture->AwaitsPixels());

    // A picture made in memory, or changed there, has nothing to come back from: it stays.
    const auto made = MakeShared<Texture>(Bitmap(1, 1, Color32(Color::Blue())));
    // This change ties the loaded texture to memory, so it must come before the loop that expects
    // both to refuse.
    texture->SetPixel(0, 0, Color32(Color::Blue()));
    for (const Shared<Texture>& kept : {made, texture}) {
        EXPECT_FALSE(kept->DropFromCard());
        EXPECT_TRUE(kept->HoldsPixels());
    }
    EXPECT_THAT(Graphics::Capture().At(kMiddle, 16), Shows(Color::Blue()));
}

// The window's frames let go of the pictures that they have not drawn for a while, when they can be read again.
TEST_F(Drawing, APictureThatNoShownFrameDrawsLeavesTheCardUntilItIsDrawnAgain) {
    const auto loaded = [](std::string_view name, Color color) {
        Catalog::AddInline(std::string(name), "sprite", Bitmap(1, 1, Color32(color)).EncodePng());
        return Assets::Load<Sprite>(name)->SourceTexture();
    };
    const Shared<Texture> hidden = loaded("hidden", Color::Red());
    const Shared<Texture> shown = loaded("shown", Color::Green());
    const auto made = MakeShared<Texture>(Bitmap(1, 1, Color32(Color::Blue())));
    const Ref<MeshRenderer> front = AddQuad({0, 0, 5}, 10, Unlit(Color::White()));
    front->SharedMaterial()->SetMainTexture(hidden);
    // Size 12 at distance 6 fills the view as well: it is hidden by the front quad at first and
    // shows once that is disabled.
    const Ref<MeshRenderer> back = AddQuad({0, 0, 6}, 12, Unlit(Color::White()));
    back->SharedMaterial()->SetMainTexture(shown);
    const Ref<MeshRenderer> aside = AddQuad({-3, 0, 4}, 1, Unlit(Color::White()));
    aside->SharedMaterial()->SetMainTexture(made);
    Graphics::RenderFrame();
    ASSERT_FALSE(hidden->AwaitsPixels());

    front->SetEnabled(false);
    aside->SetEnabled(false);
    // Runs one frame fewer than the limit, so the hidden texture is still just within it.
    for (std::uint32_t frame = 0; frame + 1 < Texture::kUnusedFrames; ++frame)
        Graphics::RenderFrame();
    EXPECT_FALSE(hidden->AwaitsPixels()) << "not yet";
    // The pictures are looked over once a second.
    for (std::uint32_t frame = 0; frame < 60; ++frame)
        Graphics::RenderFrame();
    EXPECT_TRUE(hidden->AwaitsPixels()) << "left the card";
    EXPECT_FALSE(shown->AwaitsPixels()) << "drawn in every frame";
    EXPECT_TRUE(made->HoldsPixels()) << "has nothing to come back from";
    EXPECT_THAT(Middle(), Shows(Color::Green()));

    // The same renderer and material are used again: drawing alone must bring the pixels back,
    // with no call to load them.
    front->SetEnabled(true);
    EXPECT_THAT(Middle(), Shows(Color::Red())) << "read from the file again";
    EXPECT_FALSE(hidden->AwaitsPixels());
}

// An atlas's rows fill from the bottom: until they are written, the rows above cost no memory and show as
// transparent black, on the card too.
TEST_F(Drawing, ATextureThatHoldsItsWrittenRowsOnlyReadsAndDrawsAsAWholeOne) {
    const auto whole = MakeShared<Texture>(2, 256);
    const auto rows = MakeShared<Texture>(2, 256);
    rows->HoldWrittenRowsOnly();
    EXPECT_TRUE(rows->Bytes().empty());
    const auto paint = [&](const Shared<Texture>& texture) {
        texture->SetPixels(0, 0, 1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
        texture->SetPixel(1, 100, Color32(Color::Green()));
    };
    paint(whole);
    paint(rows);
    // The highest row written is 100, so rows 0 to 100 are held: 101 rows of 2 texels of 4 bytes,
    // 808 bytes.
    EXPECT_EQ(rows->Bytes().size(), std::size_t{2 * 101 * 4});
    // Two written texels, the first row above them and the very top row.
    for (const glm::ivec2& texel : {glm::ivec2(0, 0), glm::ivec2(1, 100), glm::ivec2(0, 101), glm::ivec2(1, 255)}) {
        EXPECT_EQ(rows->Pixel(texel.x, texel.y), whole->Pixel(texel.x, texel.y)) << texel.x << ", " << texel.y;
    }
    // Rows not held read as transparent, but the full height is still the limit.
    EXPECT_THROW(rows->Pixel(0, 256), IndexOutOfRangeException);

    const Ref<MeshRenderer> quad = AddQuad({0, 0, 5}, 10, Unlit(Color::White()));
    const auto shown = [&](const Shared<Texture>& texture) {
        quad->SharedMaterial()->SetMainTexture(texture);
        return Graphics::Capture();
    };
    EXPECT_TRUE(shown(rows).pixels == shown(whole).pixels);
    // Rows written after the first upload reach the card as well.
    for (const Shared<Texture>& texture : {whole, rows}) {
        // Row 200 lies above the rows held so far, so the store must grow after the texture has
        // been uploaded.
        texture->SetPixel(0, 200, Color32(Color::Blue()));
    }
    EXPECT_TRUE(shown(rows).pixels == shown(whole).pixels);

    // Held so on the card too, it has a power of two of rows there, above those written; the rest only when they are.
    const auto atlas = MakeShared<Texture>(2, 1024, PixelFormat::R8, Texture::WrittenRowsOnly{.onCardToo = true});
    EXPECT_TRUE(atlas->Bytes().empty());
    // This texture saves rows in memory only; on the card it has its full height.
    EXPECT_EQ(rows->RowsOnCard(), 256);
    for (const auto& [written, onCard] :
         {std::pair(0, 256), std::pair(254, 256), std::pair(255, 512), std::pair(1000, 1024)}) {
        atlas->SetPixel(0, written, Color32(255, 0, 0));
        // At least one unwritten row stays above. Row 254 makes 255 rows, which fit in 256; row
        // 255 makes 256, so the next power, 512, is needed; row 1000 makes 1001, which fit in
        // 1024.
        EXPECT_EQ(atlas->RowsOnCard(), onCard) << "up to row " << written;
    }
}

TEST_F(Drawing, PicturesAwaitingTheirPixelsAreMadeTogetherAsEachAloneWouldBe) {
    Bitmap pair(2, 1, Color32(Color::Red()));
    pair.At(1, 0) = Color32(Color::Green());
    Catalog::AddInline("pair", "sprite", pair.EncodePng());
    Catalog::AddInline("dot", "sprite", Bitmap(1, 1, Color32(Color::Blue())).EncodePng());
    const Shared<Texture> left = Assets::Load<Sprite>("pair")->SourceTexture();
    const Shared<Texture> right = Assets::Load<Sprite>("dot")->SourceTexture();
    const auto made = MakeShared<Texture>(Bitmap(1, 1));
    EXPECT_TRUE(left->AwaitsPixels());
    EXPECT_FALSE(made->AwaitsPixels()) << "its pixels are in memory";

    // One texture comes twice and one has its pixels already, and the call must cope with both.
    const Texture* const textures[] = {left.Get(), right.Get(), left.Get(), made.Get()};
    Texture::MakePixelsTogether(textures);
    ASSERT_TRUE(left->HoldsPixels());
    ASSERT_TRUE(right->HoldsPixels());
    EXPECT_EQ(left->Pixel(1, 0), Color32(Color::Green()));
    EXPECT_EQ(right->Pixel(0, 0), Color32(Color::Blue()));

    AddQuad({0, 0, 5}, 10, Unlit(Color::White()))->SharedMaterial()->SetMainTexture(left);
    const Bitmap shown = Graphics::Capture();
    // The two texels share the width, so pixels 16 and 48 are the centres of the red and green
    // halves.
    EXPECT_THAT(shown.At(16, kMiddle), Shows(Color::Red()));
    EXPECT_THAT(shown.At(48, kMiddle), Shows(Color::Green()));
    EXPECT_FALSE(left->HoldsPixels()) << "the card has them";
    EXPECT_FALSE(left->AwaitsPixels());
}

// A picture from a file that is drawn smaller than its first level gives the card only the levels that the draw
// samples, which are the same pixels as those of the whole chain; drawn larger, it brings the first level back.
TEST_F(Drawing, APictureDrawnSmallLeavesItsFirstLevelOffTheCardAndShowsTheSame) {
    constexpr int kPicture = 2 * kSide;
    Bitmap noise(kPicture, kPicture);
    for (int y = 0; y < kPicture; ++y) {
        for (int x = 0; x < kPicture; ++x) {
            // Neighbouring texels differ strongly, so sampling a wrong level would change the
            // captured pixels.
            noise.At(x, y) = Color32((x * 37 + y * 11) % 256, (x * 5 + y * 73) % 256, (x * y) % 256);
        }
    }
    Catalog::AddInline("noise", "sprite", noise.EncodePng());
    const Shared<Texture> lazy = Assets::Load<Sprite>("noise")->SourceTexture();
    const auto whole = MakeShared<Texture>(noise);
    // Matches the filter of the loaded picture, so that any difference between the two can come
    // from the levels alone.
    whole->SetFilter(TextureFilter::Mipmapped);
    ASSERT_TRUE(lazy->CanLeaveOffLevels());
    ASSERT_FALSE(whole->CanLeaveOffLevels()) << "its pixels have nothing to come again from";

    Sheet sheet(Color::White(), 0);
    const auto shown = [&](const Shared<Texture>& texture, float side) {
        sheet.texture = texture;
        sheet.side = side;
        return Graphics::Capture();
    };
    // Two texels a pixel: the second level, by the flat shader's bias.
    const Bitmap small = shown(whole, kSide);
    EXPECT_TRUE(shown(lazy, kSide).pixels == small.pixels);
    EXPECT_EQ(lazy->LevelsLeftOff(), 1);
    EXPECT_EQ(whole->LevelsLeftOff(), 0);

    // One and a third texels a pixel samples the first level.
    const Bitmap large = shown(whole, 1.5f * kSide);
    EXPECT_TRUE(shown(lazy, 1.5f * kSide).pixels == large.pixels);
    EXPECT_EQ(lazy->LevelsLeftOff(), 0);
    EXPECT_TRUE(shown(lazy, kSide).pixels == small.pixels) << "it keeps the level that came back";
    EXPECT_EQ(lazy->LevelsLeftOff(), 0);

    // A material of a shader that samples otherwise keeps every level.
    sheet.texture = nullptr;
    // Dropped so that the next draw has to decide afresh which levels to upload. The quad is then
    // only about 6 pixels wide, yet its shader must get the whole chain.
    EXPECT_TRUE(lazy->DropFromCard());
    AddQuad({0, 0, 5}, 1, Unlit(Color::White()))->SharedMaterial()->SetMainTexture(lazy);
    Graphics::Capture();
    EXPECT_EQ(lazy->LevelsLeftOff(), 0);
}

TEST_F(Drawing, ProgramsLetGoAreLinkedAgainAndDrawTheSame) {
    AddQuad({0, 0, 5}, 2, Unlit(Color::Red()));
    // The sheet over one corner brings in the overlay's shader beside that of the world, so
    // programs of both kinds are let go and linked again.
    Sheet corner(Color::Green().WithAlpha(0.5f), 0);
    corner.side = kMiddle;
    const Bitmap before = Graphics::Capture();

    Graphics::ReleasePrograms();
    EXPECT_EQ(Graphics::Capture().pixels, before.pixels);
    // Again at once, and with none linked since.
    Graphics::ReleasePrograms();
    Graphics::ReleasePrograms();
    Graphics::RenderFrame();
    EXPECT_EQ(Graphics::Capture().pixels, before.pixels);

    _gl.reset();
    Graphics::ReleasePrograms();  // Without a context there is nothing to let go.
}

TEST_F(Drawing, FramesOfManyDrawsAndOfFewShowEachItsOwnPictureInTurn) {
    // More draws than are made beside the frame before, and fewer, in either order.
    std::deque<Sheet> under;
    for (int order = 0; order < DrawContext::kDrawsRunAhead; ++order) {
        // A deque builds each sheet in place and does not move it as more are added. The sides run
        // from 57 to 64, so every sheet covers the pixel at (1, 1).
        under.emplace_back(Color::Black(), order).side = static_cast<float>(kSide - order % 8);
    }
    const int many = DrawContext::kDrawsRunAhead;
    const struct {
        int under;
        Color top;
    } frames[] = {
        {many, Color::Red()}, {many, Color::Green()}, {1, Color::Blue()}, {many, Color::White()}, {0, Color::Red()}};
    for (const auto& frame : frames) {
        for (int index = 0; index < many; ++index) {
            // Sheets switched off stay alive, so the number of draws changes from frame to frame
            // without building them again.
            under[index].SetPainted(index < frame.under);
        }
        // The sheets below have orders up to many - 1, so this one is painted last and its colour
        // shows, unless a frame got the data of another.
        Sheet top(frame.top, many);
        Graphics::RenderFrame();
        EXPECT_EQ(Graphics::Statistics().drawCalls, frame.under + 1);
        EXPECT_THAT(OffscreenGl::ReadWindow().At(1, 1), Shows(frame.top)) << frame.under + 1 << " draws";
    }
}

TEST_F(Drawing, EveryBuiltInVariantCompilesAndABrokenShaderIsReportedOnce) {
    for (const char* shader : {"toy", "unlit", "sky", "skyline", "depth", "flat"}) {
        const auto material = MakeShared<Material>(shader);
        for (const char* keyword : {"DISPLACEMENT_ENABLED", "FRAME_BLEND_ENABLED", "INDENT_ENABLED", "GROW_ENABLED",
                                    "ALTERNATE_COLORS_ENABLED", "ALPHA_KILL_ENABLED", "COLOR_MODE_GRADIENT"}) {
            // The keywords add up, so each shader is drawn with all of them enabled together.
            material->EnableKeyword(keyword);
        }
        material->SetMainTexture(Texture::White());
        material->SetBlend(BlendMode::Multiply);
        AddQuad({0, 0, 5}, 1, material);
    }
    Graphics::Capture();

    // Made before the broken shader is first drawn, so that it is there to count the error.
    const ExpectError error("The shader 'broken' does not compile");
    AddQuad({0, 0, 5}, 1, MakeShared<Material>(Shader::Register({.name = "broken", .vertex = "nonsense"})));
    Graphics::Capture();
    // The second capture meets the same broken shader and must not report it again.
    Graphics::Capture();
    EXPECT_EQ(error.Count(), 1);
}

}  // namespace
}  // namespace Brantel::Testing
