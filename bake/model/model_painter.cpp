/*
 * Renders a model to a picture in software. Posed carries the triangles from rest to a moment of a
 * clip, Paint turns and scales them into pixels, and Rasterize fills them against a depth buffer.
 * The framing comes from the resting model, so the frames of a clip share one scale. Blend shapes
 * are left at weight 0.
 */
#include "bake/model/model_painter.h"

#include <algorithm>
#include <limits>

#include "bake/interpolation.h"
#include "bake/model/primitives.h"
#include "bake/model/solids.h"
#include "bake/palette.h"

namespace Brantel::Bake {
namespace {

constexpr float kRestMargin = 1.05f;
constexpr float kPoseMargin = 1.3f;
constexpr glm::vec3 kSunlight{0.38f, 0.35f, 0.26f};
constexpr glm::vec3 kAmbient{0.72f, 0.72f, 0.8f};
constexpr glm::u8vec4 kFloorColor{60, 70, 110, 255};

/// `normal` is in the view's space.
glm::vec4 Lit(glm::vec4 color, glm::vec3 normal) {
    // The light is fixed to the view, not the model: it comes from the left, above and in front.
    const float sun = std::max(0.0f, glm::dot(normal, glm::normalize(glm::vec3(-0.4f, 0.6f, -0.7f))));
    // Brightens faces seen nearly edge-on. The min keeps a normal slightly longer than 1 from
    // giving pow a negative base.
    const float rim = 0.12f * glm::pow(1 - std::min(1.0f, std::abs(normal.z)), 3.0f);
    return {glm::vec3(color) * (kAmbient + kSunlight * sun) + rim, 1};
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Fills a triangle given in pixels, with y up.
void Rasterize(const Triangle& triangle, Image& image, std::vector<float>& depths) {
    const auto& [a, b, c] = triangle.corners;
    const float area = triangle.Cross().z;
    // The view runs along +z, so a positive z faces away. The area keeps the sign of the winding,
    // and dividing by it makes the weights positive inside either way round.
    if (area == 0 || triangle.Facing().z > 0) return;
    const int last = image.Width() - 1;
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a.position, glm::min(b.position, c.position))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a.position, glm::max(b.position, c.position))), last);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const glm::vec3 p(glm::vec2(x, y) + 0.5f, 0);
            const glm::vec3 weights =
                glm::vec3(Cross(b.position - p, c.position - p), Cross(c.position - p, a.position - p),
                          Cross(a.position - p, b.position - p)) /
                area;
            const float depth = glm::dot(weights, {a.position.z, b.position.z, c.position.z});
            float& nearest = depths[y * image.Width() + x];
            if (weights.x < 0 || weights.y < 0 || weights.z < 0 || depth > nearest) continue;
            nearest = depth;
            const glm::vec3 normal = glm::normalize(glm::mat3(a.normal, b.normal, c.normal) * weights);
            image.At(x, last - y) = ToBytes(Lit(glm::mat3x4(a.color, b.color, c.color) * weights, normal));
        }
    }
}

/// For each node, what carries its points from rest to the pose.
std::vector<glm::mat4> PoseMatrices(const Model& model, const Clip& clip, float progress) {
    std::vector<glm::mat4> matrices;
    for (int i = 0; i < std::ssize(model.nodes); ++i) {
        const auto value = [&](Channel channel) {
            const auto track = clip.tracks.find({i, channel});
            return track == clip.tracks.end() ? RestValue(channel) : SampleEvenly(track->second, progress);
        };
        const Node& node = model.nodes[i];
        const glm::mat4 pose =
            Compose(node.position + value(Channel::Offset), value(Channel::Rotation), value(Channel::Scale));
        // Moves the node's rest position to the origin, poses there and moves back, so the pose
        // turns about the node's own joint; at rest the result is the identity. Parents come
        // earlier in the list, so their matrices are ready.
        matrices.push_back((node.parent == kNone ? glm::mat4(1) : matrices[node.parent]) *
                           glm::translate(pose, -node.position));
    }
    return matrices;
}

}  // namespace

ModelPainter::ModelPainter(const Model& model) : _model(model) {
    std::tie(_low, _high) = Bounds(Posed(nullptr, 0));
}

Image ModelPainter::Paint(ViewAngle angle, int size, const Clip* clip, float progress) const {
    const int pixels = 2 * size;
    const glm::mat4 turn = glm::mat4_cast(glm::inverse(FromEuler({angle.pitch, angle.yaw, 0})));
    Triangles resting = Posed(nullptr, 0);
    Transform(resting, turn);
    const auto [low, high] = Bounds(resting);
    const float extent = std::max({high.x - low.x, high.y - low.y, 1e-3f}) * (clip ? kPoseMargin : kRestMargin);
    const float scale = static_cast<float>(pixels) / extent;
    // Puts the centre of the resting box at the centre of the picture: at a size of 128, a resting
    // model 2 units tall and narrower than that gets 2.1 units over 256 pixels, about 122 pixels
    // to a unit.
    const glm::mat4 view = Compose(glm::vec3(size, size, 0) - (low + high) * scale / 2.0f, {}, glm::vec3(scale)) * turn;

    Image image(pixels, pixels);
    // `view[3].y` is the height at which the model's origin lands. The line is two pixels thick
    // because the picture is halved, and goes in first so that the model covers it.
    if (const int floor = pixels - static_cast<int>(view[3].y); clip)
        image.Draw(Image(pixels, 2, kFloorColor), {0, floor});
    std::vector<float> depths(static_cast<size_t>(pixels) * pixels, std::numeric_limits<float>::max());
    Triangles triangles = Posed(clip, progress);
    Transform(triangles, view);
    for (const Triangle& triangle : triangles)
        Rasterize(triangle, image, depths);
    return image.Halved();
}

Triangles ModelPainter::Posed(const Clip* clip, float progress) const {
    const std::vector<glm::mat4> matrices = PoseMatrices(_model, clip ? *clip : Clip{}, progress);
    Triangles posed;
    for (const Mesh& mesh : _model.meshes) {
        for (Triangle triangle : mesh.triangles) {
            const auto [first, second] = mesh.IsSkinned() ? triangle.bones : std::array{mesh.node, mesh.node};
            for (Vertex& vertex : triangle.corners) {
                const glm::mat4 matrix = matrices[first] * (1 - vertex.blend) + matrices[second] * vertex.blend;
                vertex.position = matrix * glm::vec4(vertex.position, 1);
                vertex.normal = glm::mat3(matrix) * vertex.normal;
            }
            // A clip may scale a node to 0; a collapsed triangle has no normal for Facing to find.
            if (triangle.Cross() != glm::vec3(0)) posed.push_back(triangle);
        }
    }
    return posed;
}

}  // namespace Brantel::Bake
