/*
 * Checks model recipes at two stages: as built geometry, bones and clips, and as the finished
 * binary glTF read back with tinygltf. `Build` and `Shape` stop at the first stage, where volumes
 * and bounds are compared with values from geometry. The last test bakes fully and looks at what
 * the change to right-handed coordinates does to positions, winding and rotations.
 */
#include <cstring>

#include <tiny_gltf.h>

#include "bake/model/model_builder.h"
#include "bake/model/primitives.h"
#include "tests/bake/bake_fixture.h"

namespace Brantel::Bake {
namespace {

constexpr float kPi = glm::pi<float>();

// For computed vectors, where rounding rules out an exact comparison.
MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

/// Right only for a closed surface whose normals all point outwards.
float Volume(const Triangles& triangles) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. Triangles
    // that face the origin count as negative, so for a closed surface the part outside the solid
    // cancels out.
    float volume = 0;
    for (const Triangle& it : triangles) {
        volume += glm::dot(it.corners[0].position, it.Facing()) * glm::length(it.Cross()) / 6;
    }
    return volume;
}

template <typename T>
std::vector<T> Read(const tinygltf::Model& file, int accessor) {
    // Takes the values to be packed without gaps and to begin where their buffer view begins. The
    // length check notices a view with padding or with other data in it.
    std::vector<T> values(file.accessors[accessor].count);
    const tinygltf::BufferView& view = file.bufferViews[file.accessors[accessor].bufferView];
    EXPECT_EQ(view.byteLength, values.size() * sizeof(T));
    std::memcpy(static_cast<void*>(values.data()), &file.buffers[0].data[view.byteOffset], view.byteLength);
    return values;
}

class ModelTest : public BakeFixture {
protected:
    // Goes around `BakeContent`, so a mistake in the recipe throws here and is not collected in a
    // report. Only the first model of the recipe is returned.
    Model Build(std::string_view recipe) const {
        Write("a/x.model", recipe);
        const SourceTree tree(_options.source);
        SourceReader reader(tree);
        return BuildModels(SourceFile::Classify("a/x.model"), reader).at(0);
    }

    Triangles Shape(std::string_view recipe) const { return Build(recipe).meshes.at(0).triangles; }
};

TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndHaveTheirSize) {
    // The volumes follow from the sizes. A box of 2 rounded by 1 is a unit sphere, 4π/3; the
    // capsule is a cylinder of length 2 plus a unit sphere, 2π + 4π/3 = 10π/3; the torus has radii
    // 2 and 1, so 2π²·2·1² = 4π². The extruded L has the area 12, less 1 for the hole, times the
    // depth 2, which is 22.
    const std::tuple<const char*, float, glm::vec3> cases[] = {
        {"box 2,3,4", 24, {2, 3, 4}},
        {"box 2 round=1 segments=12", 4 * kPi / 3, {2, 2, 2}},
        {"box 2 taper=0,1", 4, {2, 2, 2}},
        {"sphere 2,4,6 sides=64 rings=32", 8 * kPi, {2, 4, 6}},
        {"capsule 2,2,4 axis=z sides=64", 10 * kPi / 3, {2, 2, 4}},
        {"cylinder 5,2,4 axis=x sides=64", 10 * kPi, {5, 2, 4}},
        {"cylinder 4,1,4 hole=.5 sides=64", 3 * kPi, {4, 1, 4}},
        {"cone 2,3,2 sides=64", kPi, {2, 3, 2}},
        {"torus 6,2,6 sides=64 rings=32", 4 * kPi * kPi, {6, 2, 6}},
        {"wedge 2,3,4", 12, {2, 3, 4}},
        {"extrude (0,0 0,4 2,4 2,2 4,2 4,0) hole=(1,1 1.5,1 1.5,3 1,3) depth=2", 22, {4, 4, 2}},
        {"tube (0,0,0 0,0,10) radius=1 sides=64", 10.4f * kPi, {2, 2, 11.2f}},
        {"box 1,1,200", 200, {1, 1, 200}},
    };
    for (const auto& [recipe, volume, size] : cases) {
        // Off centre and mirrored, where a missing or reversed face changes the volume.
        const Triangles triangles = Shape(fmt::format("{} at=7,5,3 scale=-1,1,1", recipe));
        const auto [low, high] = Bounds(triangles);
        // Flat sides cut a little off round shapes, hence a tolerance of 1.5 percent of the
        // volume.
        EXPECT_NEAR(Volume(triangles), volume, volume * 0.015f) << recipe;
        EXPECT_LT(glm::distance(high - low, size), 0.03f) << recipe;
    }
}

TEST_F(ModelTest, LettersKeepTheirHoles) {
    Write("a/a.typefaces.json", R"({"typeface_display": "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"})");
    for (const std::string letter : {"B", "O", "8"}) {
        const std::string text = "text \"" + letter + "\" height=10 depth=1";
        const float volume = Volume(Shape(text));
        // Guards the comparisons below, which would also hold for a letter without any triangles.
        EXPECT_GT(volume, 20);
        // Moving a shape along z leaves this sum unchanged only if its front and back faces
        // balance.
        EXPECT_NEAR(Volume(Shape(text + " at=0,0,50")), volume, 0.01f) << letter;
        // The side walls have no z in their normals and give two thirds of the sum at any depth;
        // the two omitted faces give the rest. Walls of a hole that faced the wrong way would
        // spoil this share.
        EXPECT_NEAR(Volume(Shape(text + " at=0,0,50 omit=near,far")), volume * 2 / 3, 0.01f) << letter;
    }
}

TEST_F(ModelTest, OnlyLongShapesAreCutForTheBend) {
    // An uncut bevelled box has 6 faces and 12 edges of two triangles each and 8 corners of one:
    // 12 + 24 + 8 = 44.
    EXPECT_EQ(Shape("box 10 bevel=1").size(), 44u);
    for (const Triangle& triangle : Shape("box 4,4,180 rot=5,0,0 at=0,0,20")) {
        const auto [low, high] = Bounds({triangle});
        // The box is tilted and moved, so the pieces are measured along z as finally placed. The
        // extra 0.01 is for rounding.
        EXPECT_LE(high.z - low.z, 45.01f);
    }
}

TEST_F(ModelTest, MirroringSwapsSidesOfBonesSkinAndPoses) {
    // The mirrored arm brings its child along, and names ending in _R give ones ending in _L.
    // Arm_R has two keys in the clip, but its mirror image has just the first.
    const Model model = Build(R"(
        bone Root { bone Arm_R at=1,5,0 mirror=x { bone Hand_R at=3,5,0 } }
        box 4,1,1 #red at=3,5,0 bone=Arm_R blend=Hand_R mirror=x recolor=#red,#blue
        clip a loop { key .25 { Arm_R 10,20,30 at=1,2,3 mirror=x }; key .75 { Arm_R 0 } })");
    const int hand = model.NodeIndex("Hand_L");
    const int arm = model.NodeIndex("Arm_L");
    // The hand stands at 3 and not at 1 + 3, so `at` counts from the model's origin and not from
    // the parent.
    EXPECT_THAT(model.nodes[hand].position, IsAt(glm::vec3(-3, 5, 0)));
    EXPECT_EQ(model.nodes[hand].parent, arm);

    // The mirrored copy comes after the original, so the last triangle belongs to it.
    const Triangle& left = model.meshes[0].triangles.back();
    EXPECT_THAT(left.bones, testing::ElementsAre(arm, hand));
    for (const Vertex& vertex : left.corners) {
        // The box reaches from -5 to -1 on this side. Its outer end follows the second bone, the
        // hand, fully, and its inner end not at all.
        EXPECT_EQ(vertex.blend, vertex.position.x < -3 ? 1 : 0);
        EXPECT_EQ(vertex.color, glm::vec4(0, 0, 1, 1));
    }

    const auto& tracks = model.clips[0].tracks;
    // Mirroring in x keeps the turn about x and reverses those about y and z, while for an offset
    // it is x that changes sign. With a single key the pose holds from the start.
    EXPECT_THAT(tracks.at({arm, Channel::Rotation})[0], IsAt(glm::vec3(10, -20, -30)));
    EXPECT_THAT(tracks.at({arm, Channel::Offset})[0], IsAt(glm::vec3(-1, 2, 3)));
    const std::vector<glm::vec3>& looped = tracks.at({model.NodeIndex("Arm_R"), Channel::Rotation});
    // The loop's start lies midway between the key at .75, with no turn, and the one at .25 of the
    // next round, so half of 10,20,30 is due.
    EXPECT_THAT(looped.front(), IsAt(glm::vec3(5, 10, 15)));
    EXPECT_THAT(looped.back(), IsAt(looped.front()));
}

TEST_F(ModelTest, WritesRightHandedGltf) {
    Write("a/x.model", R"(
        bone Root { bone Tip at=2,0,0 }
        mesh body { morph grow at=2,0,0 stretch=3 { box 2 #red bone=Tip } }
        mesh lid at=0,4,0 parent=Tip { box 2 }
        clip turn seconds=2 loop { key 0 { Tip 0,90,0 }; event .25 step }
        clip lift { key 0 { lid at=0,1,0 } }
        clip overlay partial { key 0 { lid scale=2 } })");
    Bake();
    const std::string bytes = Asset("x");
    tinygltf::Model file;
    std::string error;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(
        &file, &error, &error, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        << error;

    // Nodes come as Root, Tip, body, lid. Changing hands negates x, so Tip goes from 2 to -2. The
    // lid stays at x = 0 in the model and therefore stands at +2 below its parent Tip.
    EXPECT_THAT(file.nodes[1].translation, testing::ElementsAre(-2, 0, 0));
    EXPECT_THAT(file.nodes[3].translation, testing::ElementsAre(2, 4, 0));
    // Undoes the place of Tip: the last column moves by +2 what the bone has at -2.
    EXPECT_EQ(Read<glm::mat4>(file, file.skins[0].inverseBindMatrices)[1][3], glm::vec4(2, 0, 0, 1));
    // The lid's points are relative to its own node, so a box of 2 ends at 1 on each axis.
    EXPECT_THAT(file.accessors[file.meshes[1].primitives[0].attributes["POSITION"]].maxValues, testing::Each(1));

    tinygltf::Primitive& body = file.meshes[0].primitives[0];
    const auto positions = Read<glm::vec3>(file, body.attributes["POSITION"]);
    const auto indices = Read<uint32_t>(file, body.indices);
    const glm::vec3 center(-2, 0, 0);
    // Each of the 6 faces needs 4 points of its own, as normals differ between faces at a shared
    // corner.
    EXPECT_EQ(positions.size(), 24u);
    for (size_t i = 0; i < indices.size(); i += 3) {
        const glm::vec3 a = positions[indices[i]];
        // Negating x alone would turn the triangles inside out. glTF takes counter-clockwise as
        // the front, so each cross product must point away from the centre.
        EXPECT_GT(glm::dot(glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a), a - center), 0);
    }
    // Morph targets hold differences: stretching by 3 about the centre moves a point by 3 - 1 = 2
    // times its distance from it.
    EXPECT_THAT(Read<glm::vec3>(file, body.targets[0]["POSITION"])[0], IsAt((positions[0] - center) * 2.0f));
    EXPECT_EQ(Read<glm::u8vec4>(file, body.attributes["JOINTS_0"])[0].x, 1);

    const tinygltf::Animation& turn = file.animations[0];
    // The turn of 90 degrees about y changes its sign with the hand, giving -sin 45° for y and cos
    // 45° for w.
    EXPECT_THAT(Read<glm::vec4>(file, turn.samplers[0].output)[0], IsAt(glm::vec4(0, -1, 0, 1) * std::sqrt(0.5f)));
    // Events are placed by their share of the clip, so .25 of 2 seconds is 0.5.
    EXPECT_EQ(turn.extras.Get("events").Get(0).Get("time").GetNumberAsDouble(), 0.5);
    // The three are Tip's rotation, which this clip moves itself, and the lid's translation and
    // scale, which the other two clips move. The partial clip below keeps to its own one.
    EXPECT_EQ(turn.channels.size(), 3u) << "a whole clip rests what other clips move";
    EXPECT_EQ(file.animations[2].channels.size(), 1u);
}

}  // namespace
}  // namespace Brantel::Bake
