/*
 * Loads models, sprites and materials from bytes made in the test and checks what the game gets
 * from them. Content is registered in the catalog under a key with AddInline and then loaded by
 * that key; a part of a model is named after a # sign. The model is one small glTF text that
 * PackModel turns into a binary file and DamagedModel alters first. The sprite and material tests
 * cover lifetime, digests, opacity, the colour of transparent pixels, and copies.
 */
#include <gtest/gtest.h>

#include "platform/animation/animation_clip.h"
#include "platform/assets/catalog.h"
#include "platform/render/model.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using RenderAssets = SceneFixture;

/// One triangle that hangs on the bone "arm", with a blend shape that doubles it and a clip that moves the bone.
constexpr std::string_view kTriangleModel = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "body", "mesh": 0, "skin": 0}, {"name": "hips", "children": [2]}, {"name": "arm"}],
    "skins": [{"joints": [2]}],
    "meshes": [{"name": "body", "extras": {"targetNames": ["big"]},
                "primitives": [{"attributes": {"POSITION": 0}, "targets": [{"POSITION": 0}]}]}],
    "animations": [{"name": "wave", "extras": {"loop": true, "events": [{"time": 0.5, "function": "Step"}]},
                    "samplers": [{"input": 1, "output": 0}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 48}], "buffers": [{"byteLength": 48}]})";

// Builds a binary glTF: a header of 12 bytes, then the JSON chunk and the binary chunk, each led
// by its length and type. The numbers are nine floats of positions and three times, 48 bytes in
// all. The JSON depends on this layout: its second accessor starts at byte 36, after the
// positions.
std::string PackModel(std::string json) {
    const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, /* times */ 0, 1, 2};
    // Copies the first four bytes of the value in memory, which is the little-endian word of the
    // format on a little-endian machine.
    const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Chunks must be multiples of four bytes long, and JSON may be padded with spaces: 1001 bytes
    // would become 1004.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The length is given for BIN because its type ends in a zero byte, which a plain literal
    // would lose.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

// Replaces the first match only, so a repeated piece such as the byte length is changed in the
// buffer view and not in the buffer. The piece must occur in the model; if it does not, replace
// throws.
std::string DamagedModel(std::string_view from, std::string_view to) {
    std::string json(kTriangleModel);
    return PackModel(json.replace(json.find(from), from.size(), to));
}

/// A PNG whose compressed pixels lost a bit: the last byte of its data before the data chunk's checksum and the end
/// chunk, which a loader that only reads the header would not see.
std::string FlippedByteInPixels(std::string png) {
    // The data chunk ends in a checksum of 4 bytes, and the end chunk is 12: length, type and
    // checksum without data. One byte further back is the last of the data, as long as the encoder
    // writes nothing between the two chunks.
    constexpr std::size_t kChecksumAndEndChunk = 4 + 12;
    png[png.size() - kChecksumAndEndChunk - 1] ^= 1;
    return png;
}

TEST_F(RenderAssets, AModelComesInTheGamesAxesWithItsBonesShapesAndClips) {
    Catalog::AddInline("figure", "model", PackModel(std::string(kTriangleModel)));
    const Ref<SceneObject> figure = SpawnJson(R"({"model": "figure"})");
    const Ref<SkinnedMeshRenderer> body = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_EQ(body->SharedMesh(), Assets::Load<Mesh>("figure#body"));

    // Prepares the geometry anew on every call, so later changes to bones and weights show. It
    // goes through the index list, so the order of the corners is tested too.
    const auto corner = [&](int index) {
        const Mesh& drawn = *body->PrepareGeometry({}).mesh;
        return drawn.Vertices()[drawn.Indices()[index]].position;
    };
    // Loading mirrors x, so 1,0,0 becomes -1,0,0. Mirroring alone would turn the triangle's face
    // away; the corners are therefore reordered, and the file's second corner is now the third.
    EXPECT_EQ(corner(2), Vector3(-1, 0, 0));
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z, 0) << "it must still face +z";

    figure->GetTransform().SetPosition({0, 0, 50000});
    figure->Find("hips")->GetTransform().SetLocalPosition({0, 30, 0});
    // Weights are percentages. The shape's offsets equal the positions, so half of it takes x from
    // -1 to -1.5. The height of 30 comes from the hips, the parent of the only joint.
    body->SetBlendShapeWeight(body->SharedMesh()->BlendShapeIndex("big"), 50);
    EXPECT_EQ(corner(2), Vector3(-1.5f, 30, 0));
    // The corners above leave out the figure's own place at z 50000, but the bounds include it.
    EXPECT_TRUE(body->WorldBounds()->Contains({0, 30, 50000}));
    // The hips move the joint without being one, so they are not counted.
    EXPECT_EQ(
        Assets::Load<Model>("figure")->Instantiate()->GetComponentInChildren<SkinnedMeshRenderer>()->Bones().size(),
        1u);

    const Shared<AnimationClip> clip = Assets::Load<AnimationClip>("figure#wave");
    EXPECT_TRUE(clip->IsLooping());
    EXPECT_EQ(clip->Events().size(), 1u);
    EXPECT_EQ(clip->Tracks().at(0).Path, "hips/arm");
    // The clip's values are the same nine floats as the positions. The key at time 1 is 1,0,0, and
    // its x is mirrored like the mesh.
    EXPECT_FLOAT_EQ(clip->Tracks().at(0).Sample(1).x, -1);
}

TEST_F(RenderAssets, DamagedFilesFailToLoad) {
    // Each entry breaks one thing. For the models in turn: nothing after the magic word, a file
    // cut short, more vertices than the buffer holds, a view longer than its buffer, a node that
    // is its own child, a joint that is no node, and joint indices read from the times. The
    // sprites are a cut file and damaged pixels; the materials name an unknown shader, a missing
    // texture and a keyword with a line break in it.
    const std::pair<const char*, std::string> cases[] = {
        {"model", "glTF"},
        {"model", PackModel(std::string(kTriangleModel)).substr(0, 300)},
        {"model", DamagedModel(R"("count": 3)", R"("count": 4000000000)")},
        {"model", DamagedModel(R"("byteLength": 48)", R"("byteLength": 4800)")},
        {"model", DamagedModel(R"("children": [2])", R"("children": [1])")},
        {"model", DamagedModel(R"("joints": [2])", R"("joints": [9])")},
        {"model", DamagedModel(R"("POSITION": 0})", R"("POSITION": 0, "JOINTS_0": 1})")},
        {"sprite", Bitmap(4, 4).EncodePng().substr(0, 40)},
        {"sprite", FlippedByteInPixels(Bitmap(4, 4).EncodePng())},
        {"material", R"({"shader": "velvet"})"},
        {"material", R"({"properties": {"_MainTex": "missing"}})"},
        {"material", R"({"keywords": ["A\n#error"]})"},
    };
    for (int index = 0; const auto& [kind, bytes] : cases) {
        // A key of its own keeps the cases apart, and its number tells which one failed.
        const std::string key = fmt::format("damaged{}", index++);
        Catalog::AddInline(key, kind, bytes);
        EXPECT_THROW(Assets::Load<Asset>(key), ContentException) << key;
    }
}

TEST_F(RenderAssets, ASpriteIsFreedOnceNothingHoldsItOrItsTexture) {
    Catalog::AddInline("dot", "sprite", Bitmap(2, 1).EncodePng());
    Catalog::AddInline("lamp", "material", R"({"shader": "unlit", "properties": {"_MainTex": "dot"}})");
    // The Shared returned by Load is gone after this line and the Ref does not keep the sprite
    // alive, so it can show when the sprite is freed.
    const Ref<Asset> dot = Assets::Load<Sprite>("dot").Get();
    Shared<Sprite> shown = Assets::Load<Sprite>("dot");
    Shared<Material> lamp = Assets::Load<Material>("lamp");

    Assets::UnloadUnused();
    EXPECT_TRUE(dot) << "held";
    // From here only the material is left, and it refers to the sprite's texture, not to the
    // sprite. The sprite must stay all the same.
    shown = nullptr;
    Assets::UnloadUnused();
    EXPECT_TRUE(dot) << "a material draws with its texture";
    lamp = nullptr;
    Assets::UnloadUnused();
    EXPECT_FALSE(dot);
    EXPECT_EQ(Assets::Load<Sprite>("dot")->Size(), Vector2(2, 1)) << "and it loads again when asked for";
}

// What a kept picture drawn from a sprite is known by from one run to the next.
TEST_F(RenderAssets, ASpritesTextureCarriesADigestOfItsFileUntilItsPixelsChange) {
    const Bitmap picture(3, 2, Color32(10, 20, 30, 255));
    Bitmap other = picture;
    // Index 4 in a picture 3 wide is x 1, y 1; its blue differs by one.
    other.pixels[4] = Color32(10, 20, 31, 255);
    Catalog::AddInline("first", "sprite", picture.EncodePng());
    Catalog::AddInline("same bytes", "sprite", picture.EncodePng());
    Catalog::AddInline("one pixel else", "sprite", other.EncodePng());
    const auto digest = [](std::string_view key) { return Assets::Load<Sprite>(key)->SourceTexture()->SourceDigest(); };
    // Zero means that there is no digest, so a real one must differ from it.
    EXPECT_NE(digest("first"), 0u);
    EXPECT_EQ(digest("first"), digest("same bytes"));
    EXPECT_NE(digest("first"), digest("one pixel else"));

    // This changes the loaded texture itself, so it comes after the comparisons.
    const Shared<Sprite> changed = Assets::Load<Sprite>("first");
    changed->SourceTexture()->SetPixel(0, 0, Color32(0, 0, 0, 255));
    EXPECT_EQ(changed->SourceTexture()->SourceDigest(), 0u);
}

TEST_F(RenderAssets, ASpriteIsOpaqueInsideWhenEveryPixelThatItsMiddleSamplesIs) {
    // 12 x 10 with a border of 4 all round: the middle and the ring of 2 that smoothing reaches are x 2 to 9, y 2 to 7.
    struct Case {
        // A negative x means that no pixel is cleared.
        glm::ivec2 clear;
        std::uint8_t alpha;
        // The part of the texture that the sprite shows, or the whole of it when empty.
        std::optional<Rect> pixels;
        bool opaque;
    };
    // An alpha of 254 already counts as see-through. In the sprites cut to a height of 6, the same
    // counting gives rows 4 - 2 = 2 to 6 - 4 + 2 - 1 = 3, although the two borders overlap. So a
    // clear pixel at 5,3 matters and one at 5,4 does not, and 11,9 is outside the cut altogether.
    const Case cases[] = {
        {{-1, -1}, 0, std::nullopt, true},     {{2, 2}, 0, std::nullopt, false},
        {{9, 7}, 0, std::nullopt, false},      {{9, 2}, 254, std::nullopt, false},
        {{2, 7}, 0, std::nullopt, false},      {{10, 7}, 0, std::nullopt, true},
        {{9, 8}, 0, std::nullopt, true},       {{1, 1}, 0, std::nullopt, true},
        {{11, 9}, 0, Rect{0, 0, 12, 6}, true}, {{5, 4}, 0, Rect{0, 0, 12, 6}, true},
        {{5, 3}, 0, Rect{0, 0, 12, 6}, false},
    };
    for (const Case& test : cases) {
        Bitmap bitmap(12, 10, Color32(200, 100, 50, 255));
        if (test.clear.x >= 0) bitmap.pixels[test.clear.y * 12 + test.clear.x].a = test.alpha;
        const auto texture = MakeShared<Texture>(bitmap);
        const Sprite sprite = test.pixels ? Sprite(texture, *test.pixels, Vector4(4)) : Sprite(texture, Vector4(4));
        EXPECT_EQ(sprite.IsOpaqueInside(), test.opaque)
            << "see-through at " << test.clear.x << ", " << test.clear.y << " of a sprite of "
            << sprite.PixelRect().width << " x " << sprite.PixelRect().height;
    }
}

TEST_F(RenderAssets, ASpritesTransparentPixelsTakeTheColourOfTheNearestVisibleOne) {
    // Red at the left of the second row, blue at the right of the last: a pixel nearer red, counted in steps along
    // rows and columns, is red, one nearer blue is blue, and every one stays transparent.
    Bitmap picture(7, 5);
    picture.At(0, 1) = Color32(255, 0, 0, 255);
    // Half transparent still counts as visible, so this pixel spreads its colour and keeps its
    // alpha.
    picture.At(6, 4) = Color32(0, 0, 255, 128);
    Catalog::AddInline("two dots", "sprite", picture.EncodePng());
    const Shared<Texture> texture = Assets::Load<Sprite>("two dots")->SourceTexture();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // At 3,2 red is 3 + 1 = 4 steps away and blue 3 + 2 = 5, so that pixel must be red
            // with alpha 0.
            const int toRed = x + std::abs(y - 1);
            const int toBlue = 6 - x + std::abs(y - 4);
            if (toRed == toBlue) continue;
            const Color32 pixel = texture->Pixel(x, y);
            // The two painted pixels keep their alpha; the others gain a colour but stay at 0.
            const std::uint8_t alpha = toRed == 0 ? 255 : toBlue == 0 ? 128 : 0;
            EXPECT_EQ(pixel, toRed < toBlue ? Color32(255, 0, 0, alpha) : Color32(0, 0, 255, alpha)) << x << ", " << y;
        }
    }
}

TEST_F(RenderAssets, MaterialsExtendEachOtherAndOwnCopiesLeaveThemAlone) {
    Bitmap picture(2, 1);
    // The second pixel is left transparent, for the check of the spread colour below.
    picture.At(0, 0) = {255, 0, 0};
    Catalog::AddInline("dot", "sprite", picture.EncodePng());
    Catalog::AddInline("base", "material",
                       R"({"shader": "unlit", "blend": "Additive", "properties": {"_MainTex": "dot"}})");
    // Sets a colour and nothing else; shader, blend and texture have to come from the base.
    Catalog::AddInline("lamp", "material", R"({"extends": "base", "properties": {"_Color": "#00ff00"}})");
    const Ref<Renderer> renderer = SpawnJson(R"({"materials": "lamp"})")->GetComponent<Renderer>();

    const Shared<Material> lamp = Assets::Load<Material>("lamp");
    EXPECT_EQ(renderer->SharedMaterial(), lamp);
    // Follows from the additive blend, which the lamp has only by way of its base.
    EXPECT_EQ(lamp->Queue(), RenderQueue::kTransparent);
    EXPECT_EQ(lamp->MainTexture(), Assets::Load<Sprite>("dot")->SourceTexture());
    EXPECT_EQ(lamp->MainTexture()->Pixel(1, 0), Color32(255, 0, 0, 0)) << "colour bleeds into transparent pixels";

    // The first call makes a copy for this renderer and later calls return that same copy.
    // Painting it red must leave the loaded lamp green, since other renderers may share it.
    const Shared<Material> own = renderer->OwnMaterial();
    own->SetMainColor(Color::Red());
    EXPECT_EQ(renderer->OwnMaterial(), own);
    EXPECT_FALSE(own->IsFromContent());
    EXPECT_EQ(lamp->MainColor(), Color::Green());
}

}  // namespace
}  // namespace Brantel::Testing
