/*
 * Keeps a mesh's triangles in memory and brings the copy on the graphics card up to date on
 * request. SetGeometry checks and stores a whole new shape; skin and blend shapes are checked
 * against its vertex count, so they have to be set after it. Changes to vertices or indices raise
 * flags, and Upload sends what is flagged and clears them.
 */
#include "platform/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/render/backend/gpu_resources.h"

namespace Brantel {

DESCRIBE(Mesh) {}

namespace {

/// A unit square for each of the normals, `distance` along it from the origin.
Shared<Mesh> MakeSquares(std::string name, std::initializer_list<Vector3> normals, float distance) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vector3& normal : normals) {
        // The cross product with a parallel vector would be zero, so squares that face up or down
        // take forward as their up. A normal of (0, 0, -1) gives a right of (1, 0, 0).
        const Vector3 up = normal.y == 0 ? Math::kUp : Math::kForward;
        const Vector3 right = glm::cross(normal, up);
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            // The indices go in before the square's own vertices, so size() is still the number of
            // its first corner: the second square gets 4, 5, 6, 4, 6, 7.
            indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
        }
        for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            vertices.push_back({normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv});
        }
    }
    auto mesh = MakeShared<Mesh>();
    mesh->SetName(std::move(name));
    mesh->SetGeometry(vertices, indices);
    return mesh;
}

void DescribeVertexLayout() {
    EnableVertexInput(kPositionInput, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    EnableVertexInput(kNormalInput, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    EnableVertexInput(kUvInput, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    EnableColorInput(kColorInput, sizeof(MeshVertex), offsetof(MeshVertex, color));
    for (unsigned row = 0; row < kModelRows; ++row) {
        glVertexAttribDivisor(kModelInput + row, 1);
    }
}

}  // namespace

Mesh::Mesh() : _gpu(std::make_unique<GpuMesh>()) {}

Mesh::~Mesh() = default;

const Shared<Mesh>& Mesh::Quad() {
    static const Shared<Mesh> quad = MakeSquares("Quad", {Math::kBack}, 0);
    return quad;
}

const Shared<Mesh>& Mesh::Cube() {
    using namespace Math;
    static const Shared<Mesh> cube = MakeSquares("Cube", {kBack, kForward, kLeft, kRight, kUp, kDown}, 0.5f);
    return cube;
}

Shared<Mesh> Mesh::Clone() const {
    auto copy = MakeShared<Mesh>();
    copy->SetName(Name());
    // This comes first because SetGeometry clears the skin and blend shapes and recalculates the
    // bounds; bounds widened by hand would otherwise be lost.
    copy->SetGeometry(_vertices, _indices, _subMeshes);
    copy->_defaultMaterials = _defaultMaterials;
    copy->_bounds = _bounds;
    copy->_skin = _skin;
    copy->_blendShapes = _blendShapes;
    return copy;
}

void Mesh::SetGeometry(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                       std::span<const SubMesh> subMeshes) {
    // Both checks run before anything is stored, so a throw leaves the mesh as it was. An empty
    // list has no maximum, hence the first test.
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
        throw ArgumentException("A triangle names a vertex that the mesh does not have.");
    }
    for (const SubMesh& subMesh : subMeshes) {
        if (std::size_t{subMesh.firstIndex} + subMesh.indexCount > indices.size()) {
            throw ArgumentException("A sub-mesh reaches past the mesh's indices.");
        }
    }

    _vertices.assign(vertices.begin(), vertices.end());
    _indices.assign(indices.begin(), indices.end());
    _subMeshes.assign(subMeshes.begin(), subMeshes.end());
    if (_subMeshes.empty()) _subMeshes.push_back({0, static_cast<std::uint32_t>(indices.size())});
    _skin = {};
    _blendShapes.clear();
    _verticesChanged = _indicesChanged = true;
    RecalculateBounds();
}

void Mesh::Reserve(std::size_t vertexCount, std::size_t indexCount) {
    _vertices.reserve(vertexCount);
    _indices.reserve(indexCount);
    _subMeshes.reserve(1);
}

std::span<MeshVertex> Mesh::EditVertices() {
    // The call raises the flag, not the writing, so ask for a new span for each round of changes:
    // writes through one kept past the next Upload() go unnoticed.
    _verticesChanged = true;
    return _vertices;
}

void Mesh::RecalculateBounds() {
    _bounds = _vertices.empty() ? Bounds{} : Bounds{_vertices[0].position, _vertices[0].position};
    for (const MeshVertex& vertex : _vertices) {
        _bounds.Encapsulate(vertex.position);
    }
}

void Mesh::SetSkin(MeshSkin skin) {
    const auto namesKnownBones = [&](const MeshSkin::Influence& influence) {
        // All four slots count, even at a weight of zero. Unused ones stay at bone 0, so a skin
        // with influences needs at least one bone.
        return std::ranges::max(influence.bones) < skin.bones.size();
    };
    if (skin.influences.size() != _vertices.size() || !std::ranges::all_of(skin.influences, namesKnownBones)) {
        throw ArgumentException("The skin does not fit the mesh.");
    }
    _skin = std::move(skin);
}

int Mesh::BlendShapeIndex(std::string_view name) const {
    const auto found = std::ranges::find(_blendShapes, name, &BlendShape::name);
    return found == _blendShapes.end() ? -1 : static_cast<int>(found - _blendShapes.begin());
}

void Mesh::AddBlendShape(BlendShape shape) {
    const bool normalsFit = shape.normals.empty() || shape.normals.size() == _vertices.size();
    if (shape.positions.size() != _vertices.size() || !normalsFit) {
        throw ArgumentException(fmt::format("The blend shape '{}' does not fit the mesh.", shape.name));
    }
    _blendShapes.push_back(std::move(shape));
}

GpuMesh& Mesh::Upload() const {
    const bool isNew = !_gpu->vertexArray;
    // A mesh that is sent again is being changed, so its buffers move to the hint for frequent
    // rewriting.
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(_gpu->vertexArray.Name());
    if (isNew || _verticesChanged) {
        glBindBuffer(GL_ARRAY_BUFFER, _gpu->vertices.Name());
        glBufferData(GL_ARRAY_BUFFER, std::span(_vertices).size_bytes(), _vertices.data(), usage);
        // The layout refers to the buffer bound at this moment, so it has to follow the bind
        // above.
        if (isNew) DescribeVertexLayout();
    }
    if (isNew || _indicesChanged) {
        // This binding is stored in the vertex array bound above, so it need not be repeated while
        // the indices are unchanged.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _gpu->indices.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), usage);
    }
    _verticesChanged = _indicesChanged = false;
    return *_gpu;
}

}  // namespace Brantel
