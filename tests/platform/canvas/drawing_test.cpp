/*
 * Checks what canvas graphics draw, at two levels. Some tests read the mesh of a graphic and
 * measure its area, extent or number of rebuilds; others render into an offscreen target and
 * compare captured pixels, draw calls, triangles or picture decodes. The target is 108 by 192 for
 * a canvas of 1080 by 1920, so a sampled pixel stands for ten canvas units, counted from the
 * bottom left. The usual course is to make the target, Show a canvas, capture a reference, change
 * something, Step, and capture again.
 */
#include <atomic>
#include <numbers>

#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/mesh_modifier.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/inline_renderers.h"
#include "platform/canvas/text/distance_field.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/font_face.h"
#include "platform/canvas/text/glyph_atlas.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_template.h"
#include "tests/platform/canvas/canvas_fixture.h"
#include "tests/support/offscreen_gl.h"

namespace Brantel {
namespace {

using CanvasDrawing = Testing::CanvasFixture;
using SlowCanvasDrawing = Testing::CanvasFixture;

// Leaves the mesh alone and counts how often it is asked to modify it, which is once per rebuild.
class CountingModifier : public MeshModifier {
public:
    void ModifyMesh(UiMesh& /*mesh*/) override { ++runs; }

    int runs = 0;
};

// Adds up half the length of the cross product for each triple of indices. Triangles that overlap
// count twice, so a right area together with a right extent also rules out doubled parts.
float AreaOf(const UiMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST_F(CanvasDrawing, ImagesCoverWhatTheirTypeSays) {
    // Extents are x, y, width and height within the 200 by 100 image. The radial case sweeps 0.375
    // of a turn clockwise from the top centre and ends at the bottom right corner: the right half,
    // 10000, less the triangle below the centre, 100 * 50 / 2 = 2500, leaves 7500. The last case,
    // filled to nothing, must give an empty mesh.
    const std::tuple<const char*, Rect, float> cases[] = {
        {R"("sprite": "ui_panel")", {0, 0, 200, 100}, 20000},
        {R"("sprite": "ui_circle", "preserveAspect": true)", {50, 0, 100, 100}, 10000},
        {R"("sprite": "ui_circle", "type": "tiled", "pixelScale": 0.25)", {0, 0, 200, 100}, 20000},
        {R"("type": "filled", "fillAmount": 0.25, "fillOrigin": "right")", {150, 0, 50, 100}, 5000},
        {R"("type": "filled", "fillAmount": 0.5, "fillMethod": "vertical")", {0, 0, 200, 50}, 10000},
        {R"("type": "filled", "fillAmount": 0.375, "fillMethod": "radial", "fillOrigin": "top")",
         {100, 0, 100, 100},
         7500},
        {R"("sprite": "ui_rounded", "type": "slicedFilled", "fillAmount": 0.1)", {0, 0, 20, 100}, 2000},
        {R"("type": "slicedFilled", "fillAmount": 0)", {}, 0},
    };
    for (const auto& [fields, extent, area] : cases) {
        SCOPED_TRACE(fields);
        // Spawns a new canvas for each case, and Get looks under the newest one, so the earlier
        // images do not interfere.
        Show(fmt::format(
            R"("image": {{"anchor": "bottomLeft", "size": [200, 100], "components": {{"Image": {{ {} }}}}}})", fields));
        const UiMesh& mesh = Get<Image>("image").Mesh();
        EXPECT_NEAR(AreaOf(mesh), area, 0.5f);
        EXPECT_LT(glm::distance(mesh.Extent().Min(), extent.Min()) + glm::distance(mesh.Extent().Max(), extent.Max()),
                  0.01f);
    }
}

TEST_F(CanvasDrawing, AnOvalPictureStaysInsideItsRoundFrame) {
    Show(R"("picture": {"anchor": "bottomLeft", "size": [200, 100], "components": {"RawImage": {"oval": true}}})");
    RawImage& picture = Get<RawImage>("picture");
    picture.SetTexture(Texture::White());
    // Shows the right half of the texture: the left edge of the picture takes u = 0.5 and the
    // right edge u = 1.
    picture.SetUvRect({0.5f, 0, 0.5f, 1});
    const UiMesh& mesh = picture.Mesh();
    // The ellipse has an area of about 15708. The mesh approaches it with straight sides and so
    // falls a little short; the tolerance comes to 200.
    EXPECT_NEAR(AreaOf(mesh), std::numbers::pi_v<float> * 100 * 50, 0.01f * 100 * 50 * 4);
    for (const FlatVertex& vertex : mesh.vertices) {
        // Inside the ellipse, and taking the texture at the same share of the part shown.
        const Vector2 share = Vector2(vertex.position) / Vector2{200, 100};
        EXPECT_LE(glm::length((share - 0.5f) * 2.0f), 1.0001f);
        EXPECT_NEAR(vertex.uv.x, 0.5f + share.x * 0.5f, 1e-4f);
        EXPECT_NEAR(vertex.uv.y, share.y, 1e-4f);
    }
    picture.SetOval(false);
    EXPECT_NEAR(AreaOf(picture.Mesh()), 200 * 100, 0.5f);
}

TEST_F(CanvasDrawing, MeshesAreRebuiltOnlyAfterAChange) {
    Show(R"("image": {"solid": "#ffffff", "size": 100})");
    Image& image = Get<Image>("image");
    const Ref<CountingModifier> modifier = Named("image").AddComponent<CountingModifier>();
    // Runs a frame, asks for the mesh in case it is built on demand, and sets the count back to
    // zero, so each call reports only the rebuilds since the one before.
    const auto rebuilds = [&] {
        Step();
        image.Mesh();
        return std::exchange(modifier->runs, 0);
    };
    EXPECT_EQ(rebuilds(), 1);
    // The colour is the one the image already has, and a move does not alter the shape, so neither
    // may cost a rebuild.
    image.SetColor(Color::White());
    image.GetRectTransform().SetAnchoredPosition({50, 50});
    EXPECT_EQ(rebuilds(), 0);
    image.GetRectTransform().SetSize({10, 10});
    EXPECT_EQ(rebuilds(), 1);
    // Two changes before the next frame still make one rebuild.
    modifier->SetEnabled(false);
    modifier->SetEnabled(true);
    EXPECT_EQ(rebuilds(), 1);
}

TEST_F(CanvasDrawing, PixelsShowOrderMasksAlphaEffectsAndText) {
    const Testing::OffscreenGl gl({108, 192});
    // Children are drawn in the order written, later ones over earlier ones. The red square of 900
    // is far larger than its masking window of 200, so red beyond pixel 20 would mean that the
    // mask failed.
    Show(R"("back": {"solid": "#0000ff"},
            "window": {"mask": true, "anchor": "bottomLeft", "size": 200, "children": {"big": {"solid": "#ff0000", "size": 900}}},
            "over": {"solid": "#00ff00", "anchor": "bottomLeft", "size": 100},
            "faded": {"alpha": 0.5, "anchor": "bottomRight", "size": 200, "children": {"white": {"solid": "#ffffff"}}},
            "grey": {"solid": "#00ff00", "effect": "ui_greyscale", "anchor": "topLeft", "size": 200},
            "wipe": {"solid": "#ff0000", "effect": "ui_wipe", "anchor": "topRight", "size": [800, 200]},
            "letter": {"font": "font_display", "literal": "<color=#ffff00>I</color>", "fontSize": 900})");
    // Set on this image's own material before the capture. The samples at 35, 180 and 100, 180
    // then fall on either side of the wipe: red where it is shown, the blue background where it is
    // not.
    Get<Image>("wipe").GetMaterial()->SetFloat("_MaskProgress", 0.6f);
    const Bitmap picture = Graphics::Capture();
    // 5, 5 lies on the green square, 15, 15 on the window beside it and 25, 15 past the window's
    // edge. At 100, 10 white at half opacity over blue gives 128, 128, 255.
    const std::tuple<int, int, Color32> samples[] = {
        {5, 5, {0, 255, 0}},          {15, 15, {255, 0, 0}},  {25, 15, {0, 0, 255}},   {100, 10, {128, 128, 255}},
        {10, 180, {150, 150, 150}},   {35, 180, {255, 0, 0}}, {100, 180, {0, 0, 255}}, {54, 96, {255, 255, 0}},
        {43, 96, {0x26, 0x21, 0x50}}, {30, 96, {0, 0, 255}},
    };
    for (const auto& [x, y, expected] : samples) {
        const Vector4 actual = picture.At(x, y).ToColor().ToVector();
        // The distance runs over four channels from 0 to 1, so 0.02 allows about five steps of 255
        // in one channel.
        EXPECT_LT(glm::distance(actual, expected.ToColor().ToVector()), 0.02f)
            << fmt::format("at {}, {}: {}", x, y, picture.At(x, y).ToColor().ToHtmlRgb());
    }
}

TEST_F(CanvasDrawing, CamerasDrawACanvasAsAnOverlayWould) {
    const Testing::OffscreenGl gl({108, 192});
    const Ref<Canvas> canvas = Show(R"("back": {"solid": "#0000ff"},
        "window": {"mask": true, "anchor": "bottomLeft", "size": 200, "children": {"big": {"solid": "#ff0000", "size": 900}}})");
    const Bitmap overlay = Graphics::Capture();
    const Ref<Camera> camera = Spawn<Camera>();
    // Where the camera stands must not matter, nor which projection it uses: the canvas has to
    // fill its view either way, pixel for pixel the same as the overlay.
    camera->GetTransform().SetPosition({0, -50, 0});
    for (const bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        canvas->SetCamera(camera);
        EXPECT_TRUE(Graphics::Capture().pixels == overlay.pixels) << "orthographic: " << orthographic;
    }
}

// A still overlay of many layers, such as a loading screen's backdrop, is drawn once into a picture and then shown
// as that picture, until something in it changes.
TEST_F(CanvasDrawing, AnOverlayThatKeepsItsPictureShowsWhatItWouldDrawAndRedrawsAfterAChange) {
    const Testing::OffscreenGl gl({108, 192});
    const Ref<Canvas> canvas = Show(R"("back": {"solid": "#0000ff"},
        "window": {"mask": true, "anchor": "bottomLeft", "size": 200, "children": {"big": {"solid": "#ff0000", "size": 900}}},
        "faded": {"alpha": 0.5, "anchor": "bottomRight", "size": 200, "children": {"white": {"solid": "#ffffff"}}},
        "over": {"solid": "#00ff00", "anchor": "topLeft", "size": 300},
        "letter": {"font": "font_display", "literal": "<color=#ffff00>I</color>", "fontSize": 900})");
    // Leaves the keeping switched off, so a caller that wants it must turn it on again afterwards.
    const auto drawnEachFrame = [&] {
        canvas->SetKeepsPicture(false);
        return Graphics::Capture();
    };
    const Bitmap drawn = drawnEachFrame();
    canvas->SetKeepsPicture(true);
    // The repeated 1 checks that the kept picture can be reused, and 2 that it follows a change of
    // the capture's size. Only a capture at 1 can be held against the reference, which was taken
    // at that size.
    for (const int supersize : {1, 1, 2}) {
        SCOPED_TRACE(supersize);
        const Bitmap kept = Graphics::Capture(supersize);
        EXPECT_TRUE(kept.pixels == Graphics::Capture(supersize).pixels);
        if (supersize == 1) EXPECT_TRUE(kept.pixels == drawn.pixels);
    }
    // The first frame may have to draw the picture again at the screen's size after the capture at
    // 2. The count then belongs to the second, which shows the finished picture in one draw.
    Graphics::RenderFrame();
    Graphics::RenderFrame();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);

    Get<Image>("over").SetColor(Color::Red());
    Step();
    const Bitmap changed = Graphics::Capture();
    EXPECT_FALSE(changed.pixels == drawn.pixels);
    // The full redraw comes last because it switches the keeping off; the capture before it must
    // already show the change.
    EXPECT_TRUE(changed.pixels == drawnEachFrame().pixels);
}

// A kept overlay needs its pictures only to draw itself again: they leave the card once drawn into its picture, are not
// decoded while that picture stands, and come back from their files for the next change.
TEST_F(CanvasDrawing, AnOverlayThatKeepsItsPictureLetsItsPicturesLeaveTheCardUntilItRedraws) {
    const Testing::OffscreenGl gl({108, 192});
    const Ref<Canvas> canvas = Show(R"("back": {"solid": "#0000ff"},
        "disc": {"size": 600, "components": {"Image": {"sprite": "ui_circle"}}},
        "ring": {"size": 300, "anchor": "topLeft", "components": {"Image": {"sprite": "ui_rounded"}}})");
    const auto drawnEachFrame = [&] {
        canvas->SetKeepsPicture(false);
        return Graphics::Capture();
    };
    // Plain pointers, as the sprites on the two images keep the textures alive.
    const Texture* pictures[] = {Get<Image>("disc").MainTexture(), Get<Image>("ring").MainTexture()};
    const Bitmap drawn = drawnEachFrame();
    canvas->SetKeepsPicture(true);
    EXPECT_TRUE(Graphics::Capture().pixels == drawn.pixels);
    Graphics::RenderFrame();
    for (const Texture* picture : pictures) {
        EXPECT_TRUE(picture->AwaitsPixels()) << "neither on the card nor decoded again";
    }
    // The textures are gone from the card by now, so equal pixels can come only from the kept
    // picture.
    EXPECT_TRUE(Graphics::Capture().pixels == drawn.pixels);

    // The change is to the background, not to the disc or the ring. The kept picture is redrawn as
    // a whole, though, so the textures of both have to come back for it.
    Get<Image>("back").SetColor(Color::Red());
    Step();
    const Bitmap changed = Graphics::Capture();
    EXPECT_FALSE(changed.pixels == drawn.pixels);
    EXPECT_TRUE(changed.pixels == drawnEachFrame().pixels);
}

// A graphic scaled to nothing draws no pixel. Once its pictures have left the card they are not decoded for it again,
// nor held in memory, until the graphic shows.
TEST_F(CanvasDrawing, PicturesOfAGraphicScaledToNothingWaitOffTheCardUntilItShows) {
    const Testing::OffscreenGl gl({108, 192});
    Show(R"("back": {"solid": "#0000ff"},
        "panel": {"anchor": "topRight", "size": 400, "children": {
            "left": {"anchor": "left", "size": [200, 400], "components": {"Image": {"type": "simple"}}},
            "right": {"anchor": "right", "size": [200, 400], "components": {"Image": {"type": "simple"}}}}})");
    // The pictures are made side by side on threads of their own, so the count must be atomic to count them all.
    std::atomic<int> decodes = 0;
    std::vector<Shared<Texture>> pictures;
    for (const char* name : {"left", "right"}) {
        // The function makes the pixels whenever the texture needs them, so the counter tells how
        // often they had to be produced.
        pictures.push_back(MakeShared<Texture>(glm::ivec2(16, 16), [&] {
            ++decodes;
            return Bitmap(16, 16, {40, 200, 40, 255});
        }));
        Get<Image>(name).SetSprite(MakeShared<Sprite>(pictures.back()));
    }
    const Bitmap shown = Graphics::Capture();
    ASSERT_EQ(decodes.load(), 2);

    // The parent is scaled, not the images, whose own scale stays at one. What counts is the scale
    // that reaches them through the hierarchy.
    Named("panel").GetTransform().SetLocalScale(Math::kZero);
    for (const Shared<Texture>& picture : pictures) {
        picture->DropFromCard();  // as ten seconds without a draw do
    }
    Step();
    Graphics::Capture();
    // Still the two from the first capture: a graphic without a visible pixel must not ask for its
    // texture.
    EXPECT_EQ(decodes.load(), 2);
    for (const Shared<Texture>& picture : pictures) {
        EXPECT_TRUE(picture->AwaitsPixels()) << "neither in memory nor on the card";
    }

    Named("panel").GetTransform().SetLocalScale(Math::kOne);
    Step();
    EXPECT_TRUE(Graphics::Capture().pixels == shown.pixels);
    // Two more, one for each picture, now that both are drawn again.
    EXPECT_EQ(decodes.load(), 4);
    for (const Shared<Texture>& picture : pictures) {
        EXPECT_FALSE(picture->HoldsPixels()) << "the card has them";
    }
}

// Beneath a screen that covers everything, a canvas whose camera is off gets its pictures on the card ahead, a few in
// each frame, and draws the same pixels once its camera comes on, decoding none of them again: not even for an image
// that fades in, whose opacity is read while its pixels are in memory.
TEST_F(CanvasDrawing, ACanvasWhoseCameraIsOffPutsItsPicturesOnTheCardAheadAndDrawsTheSame) {
    const Testing::OffscreenGl gl({108, 192});
    struct Picture {
        const char* name;
        Color32 color;
        int decodes = 0;
        Shared<Texture> texture;
    };
    // Runs the same scene with or without the work done ahead and returns its last capture, so
    // that the two runs can be compared pixel by pixel.
    const auto draw = [&](bool ahead) {
        const Ref<Canvas> canvas = Show(R"("back": {"solid": "#0000ff"},
            "opaque": {"anchor": "bottomLeft", "size": 500, "components": {"Image": {"type": "simple"}}},
            "glass": {"anchor": "topRight", "size": 400, "components": {"Image": {"type": "simple"}}},
            "fading": {"anchor": "topLeft", "size": 300, "components": {"Image": {"type": "simple"}}},
            "unseen": {"alpha": 0, "anchor": "bottomRight", "size": 200,
                       "children": {"behind": {"components": {"Image": {"type": "simple"}}}}})");
        std::vector<Picture> pictures = {{"opaque", {200, 40, 40, 255}},
                                         {"glass", {40, 200, 40, 128}},
                                         {"fading", {240, 240, 40, 255}},
                                         {"behind", {40, 40, 40, 255}}};
        for (Picture& picture : pictures) {
            // The function keeps a reference to its element of the vector, so the vector must not
            // grow or be reordered while a texture may still ask for pixels.
            picture.texture = MakeShared<Texture>(glm::ivec2(16, 16), [&picture] {
                ++picture.decodes;
                return Bitmap(16, 16, picture.color);
            });
            Get<Image>(picture.name).SetSprite(MakeShared<Sprite>(picture.texture));
        }
        Get<Image>("fading").SetAlpha(0.5f);
        const Ref<Camera> camera = Spawn<Camera>();
        // In the run ahead the camera stays off until the pictures have been made; in the other it
        // draws from the start.
        camera->SetEnabled(!ahead);
        canvas->SetCamera(camera);
        Step();
        if (ahead) {
            // No time at all still puts one on the card each time.
            for (int call = 1; call <= 3; ++call) {
                Canvas::MakePicturesAhead(std::chrono::microseconds(0));
                EXPECT_EQ(std::ranges::count_if(pictures, [](const Picture& p) { return !p.texture->AwaitsPixels(); }),
                          call);
            }
            // A second is ample for whatever is left, so the fourth picture still waits by choice:
            // its parent has an alpha of 0.
            Canvas::MakePicturesAhead(std::chrono::seconds(1));
            EXPECT_TRUE(pictures[3].texture->AwaitsPixels()) << "a picture that nothing shows waits";
            camera->SetEnabled(true);
        }
        // Draws once while the image is half faded in. The capture itself is replaced below, but
        // any second decoding that the fade might cause shows up in the counts.
        Bitmap seen = Graphics::Capture();
        Get<Image>("fading").SetAlpha(1);
        Step();
        seen = Graphics::Capture();
        // The fourth picture is left out because nothing ever shows it.
        for (const Picture& picture : std::span(pictures).first(3)) {
            EXPECT_EQ(picture.decodes, 1) << picture.name << ", ahead: " << ahead;
        }
        // Clears the scene and lets a frame pass, so that the second run does not draw over the
        // first.
        camera->GetObject().Destroy();
        canvas->GetObject().Destroy();
        Step();
        return seen;
    };
    const Bitmap drawn = draw(false);
    EXPECT_TRUE(draw(true).pixels == drawn.pixels);
}

// A model that a canvas draws among its pictures is cut by the masks around it, as they are: a courier on a card of a
// scrolled list stays inside the list.
TEST_F(CanvasDrawing, AModelOnACanvasIsCutByTheMaskAroundIt) {
    const Testing::OffscreenGl gl({108, 192});
    const Ref<Canvas> canvas = Show(R"("back": {"solid": "#0000ff"},
        "window": {"mask": true, "anchor": "bottomLeft", "size": 200, "children": {
            "stage": {"size": 0, "components": {"InlineRenderers": {}}}}})");
    const Ref<Camera> camera = Spawn<Camera>();
    camera->SetOrthographic(true);
    canvas->SetCamera(camera);
    const Ref<SceneObject> model = SceneObject::Create("model", &Named("stage"));
    const Ref<MeshRenderer> quad = model->AddComponent<MeshRenderer>();
    quad->SetSharedMesh(Mesh::Quad());
    auto red = MakeShared<Material>("unlit");
    red->SetMainColor(Color::Red());
    quad->SetSharedMaterial(red);
    // Scaled far past the 200 units of the window, so that the blue 300 units out shows the cut
    // and not the end of the quad.
    model->GetTransform().SetLocalScale(Vector3(900));
    // The quad was added after the stage had come up. Switching the stage off and on enables it
    // once more with the model already beneath it.
    Named("stage").SetActive(false);
    Named("stage").SetActive(true);
    Step();
    const Bitmap picture = Graphics::Capture();
    EXPECT_THAT(picture.At(10, 10).ToColor().ToHtmlRgb(), "FF0000") << "inside the mask";
    EXPECT_THAT(picture.At(30, 30).ToColor().ToHtmlRgb(), "0000FF") << "outside the mask";
}

// Fills the atlas until it has to start over, then checks that text entered before that still
// draws as it did. The fixture goes by a second name here, so that slow tests can be selected
// apart.
TEST_F(SlowCanvasDrawing, TextSurvivesAFullGlyphAtlas) {
    const Testing::OffscreenGl gl({108, 192});
    // The filler sits 900 units above the top edge, out of sight, so that its characters take up
    // the atlas but not the captures.
    Show(
        R"("kept": {"literal": "Rail", "fontSize": 300}, "filler": {"literal": "", "anchor": "top", "height": 50, "at": [0, 900]})");
    const Bitmap before = Graphics::Capture();
    const int generation = GlyphAtlas::Instance().Generation();
    // A new generation means that the earlier places of glyphs no longer hold. The character runs
    // on from one batch to the next, so each batch of 100 brings in new glyphs.
    for (char32_t next = U'一'; GlyphAtlas::Instance().Generation() == generation;) {
        std::u32string ideographs(100, 0);
        std::ranges::generate(ideographs, [&] { return next++; });
        Get<TextLabel>("filler").SetText(Strings::FromUtf32(ideographs));
        // Building the mesh enters the glyphs at once, without waiting for a frame.
        Get<TextLabel>("filler").Mesh();
    }
    const Bitmap after = Graphics::Capture();
    const auto alike = [](Color32 a, Color32 b) { return std::abs(a.r - b.r) < 8; };
    EXPECT_TRUE(std::ranges::equal(before.pixels, after.pixels, alike));
}

// Glyphs that a screen's texts ask for together have their fields built side by side. Each lands where its entry says,
// the same field as when it is entered alone, and a glyph that was in already stays where it was.
TEST_F(CanvasDrawing, GlyphsEnteredTogetherEachGetTheirOwnField) {
    const FontFace& face = Assets::Load<Typeface>("typeface_cjk")->Face();
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    constexpr std::uint32_t kFirst = 5000;
    constexpr std::uint32_t kEnd = 5040;
    // Enters the first glyph alone, before the batch, to have a place that Prepare must not move.
    const Rect known = atlas.Find(face, kFirst).uv;
    std::vector<GlyphAtlas::Request> requests;
    for (std::uint32_t index = kFirst; index < kEnd; ++index)
        requests.push_back({&face, index});
    // Asks for one glyph twice in the same batch, which must not upset the places of the others.
    requests.push_back({&face, kFirst + 7});
    const int generation = atlas.Generation();
    atlas.Prepare(requests);
    // Had the atlas started over, the place noted above would mean nothing, so the test stops
    // here.
    ASSERT_EQ(atlas.Generation(), generation);
    EXPECT_EQ(atlas.Find(face, kFirst).uv, known);

    const std::span<const std::uint8_t> texels = atlas.Picture()->Bytes();
    int drawn = 0;
    for (std::uint32_t index = kFirst + 1; index < kEnd; ++index) {
        const Rect uv = atlas.Find(face, index).uv;
        // The atlas rasterises at twice the field's resolution.
        const GlyphCoverage coverage = face.Rasterise(index, GlyphAtlas::kTexelsPerEm * 2);
        // A glyph without any pixels, such as a blank, has no field to compare.
        if (coverage.pixels.empty()) continue;
        const DistanceField alone = BuildDistanceField(coverage, 2, GlyphAtlas::kReachTexels);
        const auto at = [](float uvCoordinate) {
            // Texture coordinates are fractions of the atlas. Rounding matters, as 49.9999 cut
            // down to an integer would point one texel off.
            return static_cast<int>(std::lround(uvCoordinate * GlyphAtlas::kSize));
        };
        // The height is negative because v runs against the rows, so y + height is the first
        // stored row. With y at texel 80 and a height of -30, the field starts at row 50.
        const glm::ivec2 corner(at(uv.x), at(uv.y + uv.height));
        ASSERT_EQ(glm::ivec2(at(uv.width), at(-uv.height)), alone.size) << index;
        for (int row = 0; row < alone.size.y; ++row) {
            // The atlas holds one byte per texel, row after row, so each row of the field is a run
            // of its width at the atlas's stride.
            const auto placed =
                texels.subspan(static_cast<std::size_t>(corner.y + row) * GlyphAtlas::kSize + corner.x, alone.size.x);
            ASSERT_TRUE(std::ranges::equal(placed, std::span(alone.texels).subspan(row * alone.size.x, alone.size.x)))
                << "glyph " << index << ", row " << row;
        }
        ++drawn;
    }
    // 39 glyphs are looked at. Without this check, a face with mostly blank ones in that range
    // would pass with hardly anything compared.
    EXPECT_GT(drawn, 30);
}

TEST_F(CanvasDrawing, WhatAnOpaqueImageHidesIsLeftOutAndTheRestStays) {
    const Testing::OffscreenGl gl({108, 192});
    // Beneath a red square: a green one that it covers whole, and the blue screen, cut around it. Over it and beside
    // it, what is see-through or turned hides nothing: a glass, a faded yellow band, a tilted square, a framed panel
    // whose corners are round, a round picture.
    Show(R"("back": {"solid": "#0000ff"},
            "hidden": {"solid": "#00ff00", "anchor": "bottomLeft", "at": [100, 100], "size": 200},
            "cover": {"solid": "#ff0000", "anchor": "bottomLeft", "size": 600},
            "glass": {"solid": "#ffffff80", "anchor": "bottomLeft", "at": [500, 500], "size": 200},
            "faded": {"alpha": 0.5, "anchor": "top", "size": [1080, 300], "at": [0, -400],
                      "children": {"yellow": {"solid": "#ffff00"}}},
            "tilted": {"solid": "#00ff00", "anchor": "bottomRight", "at": [-200, 200], "size": 200, "pivot": [0.5, 0.5],
                       "rotation": [0, 0, 30]},
            "framed": {"image": "ui_panel", "anchor": "topLeft", "size": 400},
            "round": {"anchor": "topRight", "size": 300, "components": {"Image": {"sprite": "ui_circle"}}})");
    Graphics::RenderFrame();
    // The count with the hidden square switched on. If it stays the same with the square off, the
    // square added nothing to the frame.
    const int triangles = Graphics::Statistics().triangles;
    Named("hidden").SetActive(false);
    Step();
    Graphics::RenderFrame();
    EXPECT_EQ(Graphics::Statistics().triangles, triangles) << "the covered square is not drawn";
    Named("hidden").SetActive(true);
    Step();

    const Bitmap picture = Graphics::Capture();
    // 59, 30 and 61, 30 stand on either side of the cover's edge at 600 units, where the blue
    // screen was cut. The glass straddles that corner: half white over red at 55, 55 and over blue
    // at 65, 65. The points beside the tilted square, and the two top corners of the screen, must
    // still be blue: an image that is turned or round may not cut away what lies beneath its box.
    const std::tuple<int, int, Color32> samples[] = {
        {20, 20, {255, 0, 0}},     {59, 30, {255, 0, 0}},     {61, 30, {0, 0, 255}},      {100, 20, {0, 0, 255}},
        {55, 55, {255, 128, 128}}, {65, 65, {128, 128, 255}}, {10, 140, {128, 128, 128}}, {77, 29, {0, 255, 0}},
        {78, 42, {0, 0, 255}},     {69, 21, {0, 0, 255}},     {0, 191, {0, 0, 255}},      {107, 191, {0, 0, 255}},
    };
    for (const auto& [x, y, expected] : samples) {
        const Vector4 actual = picture.At(x, y).ToColor().ToVector();
        EXPECT_LT(glm::distance(actual, expected.ToColor().ToVector()), 0.02f)
            << fmt::format("at {}, {}: {}", x, y, picture.At(x, y).ToColor().ToHtmlRgb());
    }
}

TEST_F(CanvasDrawing, TheRowsOfAListShareTheirDraws) {
    const Testing::OffscreenGl gl({108, 192});
    Show(R"("list": "kit/list")");
    // Enough rows to run past the bottom of the view, each built from the same template.
    for (int row = 0; row < 50; ++row) {
        Assets::Load<SceneTemplate>("canvas_gallery_row")->Instantiate(Named("content"));
    }
    Step();
    Graphics::RenderFrame();
    // Drawn one by one, 50 rows would take at least 50 draws, so this holds only when graphics of
    // different rows are joined.
    EXPECT_LE(Graphics::Statistics().drawCalls, 5);
    const int triangles = Graphics::Statistics().triangles;
    // The last row, counted from zero, lies out of view. Hiding it must not change the triangles,
    // because it was not being drawn.
    Named("content").Child(49)->SetActive(false);
    Step();
    Graphics::RenderFrame();
    EXPECT_EQ(Graphics::Statistics().triangles, triangles) << "rows out of view are not drawn";
}

}  // namespace
}  // namespace Brantel
