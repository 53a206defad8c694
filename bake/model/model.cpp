/*
 * Works out face normals and rest positions from model data, and fixes the one order in which
 * moves, turns and scales combine, which placing, posing and viewing share.
 */
#include "bake/model/model.h"

#include <algorithm>

#include "bake/bake_error.h"

namespace Brantel::Bake {

glm::vec3 Triangle::Cross() const {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

glm::vec3 Triangle::Facing() const {
    const glm::vec3 normal = glm::normalize(Cross());
    // The corners may run either way round, so the sign comes from the summed vertex normals,
    // which must be set by then.
    return glm::dot(normal, corners[0].normal + corners[1].normal + corners[2].normal) < 0 ? -normal : normal;
}

int Model::NodeIndex(const std::string& nodeName) const {
    const auto found = std::ranges::find(nodes, nodeName, &Node::name);
    if (found == nodes.end()) throw BakeError(fmt::format("no bone or mesh is called {}", nodeName));
    return static_cast<int>(found - nodes.begin());
}

glm::vec3 Model::LocalPosition(int node) const {
    const int parent = nodes[node].parent;
    // Plain subtraction is enough because nodes are neither turned nor scaled at rest.
    return nodes[node].position - (parent == kNone ? glm::vec3(0) : nodes[parent].position);
}

size_t Model::TriangleCount() const {
    size_t count = 0;
    for (const Mesh& mesh : meshes)
        count += mesh.triangles.size();
    return count;
}

glm::vec3 RestValue(Channel channel) {
    return glm::vec3(channel == Channel::Scale ? 1 : 0);
}

glm::quat FromEuler(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

glm::mat4 Compose(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
    // A point is scaled first, then turned, then moved.
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(FromEuler(eulerDegrees)), scale);
}

std::string OtherSide(std::string name) {
    // `Hand_L` becomes `Hand_R`; a name without either ending comes back unchanged.
    if (name.ends_with("_L") || name.ends_with("_R")) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

}  // namespace Brantel::Bake
