#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/color.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"

namespace Brantel {

class Material;
struct GpuMesh;

struct MeshVertex {
    Vector3 position;
    Vector3 normal{0, 1, 0};
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
};

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// How a mesh hangs on a skeleton. Bones are known by name, so the mesh fits any model that has them.
struct MeshSkin {
    struct Bone {
        std::string name;
        /// From the mesh to the bone, in the pose that the mesh was made in.
        Matrix4 bindPose{1};
    };
    struct Influence {
        std::array<std::uint16_t, 4> bones{};
        Vector4 weights;
    };

    std::vector<Bone> bones;
    /// One for each vertex.
    std::vector<Influence> influences;
};

/// Offsets of every vertex at full weight. `normals` may be empty.
struct BlendShape {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
};

/// Triangles, clockwise when seen from the front. Changes reach the graphics card when the mesh is next drawn.
class Mesh : public Asset {
public:
    Mesh();
    ~Mesh() override;

    /// A unit square in the xy plane that faces -z, and a unit cube. Both are centred and shared.
    static const Shared<Mesh>& Quad();
    static const Shared<Mesh>& Cube();

    /// An independent copy, which counts as made at run time.
    Shared<Mesh> Clone() const;

    /// Replaces the shape, drops skin and blend shapes, and recalculates the bounds. Without `subMeshes` there is one.
    /// Throws if an index or a sub-mesh is out of range.
    void SetGeometry(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                     std::span<const SubMesh> subMeshes = {});
    /// Makes room for a shape of up to this size, so that one set later, however often, allocates nothing.
    void Reserve(std::size_t vertexCount, std::size_t indexCount);
    std::span<const MeshVertex> Vertices() const { return _vertices; }
    /// For changing vertices in place. The bounds stay until RecalculateBounds().
    std::span<MeshVertex> EditVertices();
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const SubMesh> SubMeshes() const { return _subMeshes; }
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }

    /// What its model gave each sub-mesh. A renderer in content that names no materials takes these.
    const std::vector<Shared<Material>>& DefaultMaterials() const { return _defaultMaterials; }
    void SetDefaultMaterials(std::vector<Shared<Material>> materials) { _defaultMaterials = std::move(materials); }

    /// What culling goes by. Widen it for a shader that moves vertices far.
    const Bounds& LocalBounds() const { return _bounds; }
    void SetLocalBounds(const Bounds& bounds) { _bounds = bounds; }
    void RecalculateBounds();

    const MeshSkin& Skin() const { return _skin; }
    /// Throws unless it fits the vertices.
    void SetSkin(MeshSkin skin);

    std::span<const BlendShape> BlendShapes() const { return _blendShapes; }
    int BlendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
    /// -1 for an unknown name.
    int BlendShapeIndex(std::string_view name) const;
    /// Throws unless it fits the vertices.
    void AddBlendShape(BlendShape shape);

    /// Binds the copy on the graphics card, brought up to date. For the backend.
    GpuMesh& Upload() const;

private:
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    std::vector<Shared<Material>> _defaultMaterials;
    Bounds _bounds;
    MeshSkin _skin;
    std::vector<BlendShape> _blendShapes;
    mutable bool _verticesChanged = true;
    mutable bool _indicesChanged = true;
    std::unique_ptr<GpuMesh> _gpu;
};

}  // namespace Brantel
