#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Brantel::Bake {

inline constexpr int kNone = -1;

/// In the game's axes: x right, y up, z forward.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color{1};
    /// How much of the vertex follows the triangle's second bone.
    float blend = 0;
    /// The move at the full weight of the triangle's blend shape.
    glm::vec3 morph;
};

/// Its front is where its normals point; the order of the corners has no meaning until the mesh is written.
struct Triangle {
    std::array<Vertex, 3> corners;
    std::array<int, 2> bones{kNone, kNone};
    int shape = kNone;
    int material = 0;

    /// The unit normal of the flat face.
    glm::vec3 Facing() const;
    /// Perpendicular to the face, by the order of the corners, and twice as long as its area.
    glm::vec3 Cross() const;
};

using Triangles = std::vector<Triangle>;

/// A bone, or the holder of a mesh. At rest it is neither turned nor scaled.
struct Node {
    std::string name;
    /// Always an earlier node.
    int parent = kNone;
    /// At rest, in the model's space.
    glm::vec3 position;
    bool isBone = false;
};

struct Mesh {
    std::string name;
    int node = 0;
    /// In the model's space.
    Triangles triangles;
    std::vector<std::string> shapes;

    bool IsSkinned() const { return !triangles.empty() && triangles.front().bones[0] != kNone; }
};

enum class Channel { Offset, Rotation, Scale };

struct ClipEvent {
    float seconds = 0;
    std::string function;
    std::string argument;
};

/// What a track drives: a node, by its index, and one of its channels.
using TrackTarget = std::pair<int, Channel>;

struct Clip {
    std::string name;
    float seconds = 1;
    bool loop = false;
    /// Leaves alone what it does not pose, as a clip for an upper layer must.
    bool isPartial = false;
    /// Evenly spaced samples from start to end: offsets from rest, Euler degrees or scales.
    std::map<TrackTarget, std::vector<glm::vec3>> tracks;
    std::vector<ClipEvent> events;
};

struct Model {
    std::string name;
    std::vector<Node> nodes;
    std::vector<Mesh> meshes;
    std::vector<std::string> materials{"default"};
    std::vector<Clip> clips;

    /// Throws where there is none.
    int NodeIndex(const std::string& nodeName) const;
    glm::vec3 LocalPosition(int node) const;
    size_t TriangleCount() const;
};

glm::vec3 RestValue(Channel channel);

/// Turns about z, then x, then y, as the game does.
glm::quat FromEuler(glm::vec3 degrees);

glm::mat4 Compose(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale);

/// Exchanges the side in a name such as `Hand_L`.
std::string OtherSide(std::string name);

}  // namespace Brantel::Bake
