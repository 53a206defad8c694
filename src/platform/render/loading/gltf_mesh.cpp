/*
 * Flattens a glTF mesh into one vertex list and one index list. `ReadGltfMesh` passes the
 * primitives in file order to a `MeshReader`, which appends vertices, bone influences, blend shape
 * offsets and triangles to its own lists, and `Finish` hands these to a new `Mesh`. The lists are
 * kept parallel, so entry i of the influences belongs to vertex i. `Finish` moves some of them
 * out, so it comes once, after the last primitive.
 */
#include "platform/render/loading/gltf_mesh.h"

#include <map>
#include <numeric>

#include "platform/base/errors.h"
#include "platform/render/loading/gltf_file.h"
#include "platform/render/mesh.h"

namespace Brantel {

namespace {

using Attributes = std::map<std::string, int>;

class MeshReader {
public:
    explicit MeshReader(const GltfFile& file) : _file(file) {}

    void AddPrimitive(const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw InvalidDataException("Only triangles can be drawn.");
        // Primitives often differ only in their indices.
        const auto [entry, isNew] = _firstVertices.try_emplace(primitive.attributes, _vertices.size());
        const std::size_t count = CountVertices(primitive);
        // The number stored for a new set of attributes is the vertex count before its vertices
        // are added. With 24 vertices in the first primitive, a second with other attributes
        // starts at 24, while a third that shares the first's attributes gets 0 again and adds
        // only triangles.
        if (isNew) {
            AddVertices(primitive.attributes, count);
            AddInfluences(primitive.attributes, count);
            // Has to follow `AddVertices`, because it works out where this primitive begins from
            // the grown vertex list.
            AddBlendShapes(primitive, count);
        }
        AddTriangles(primitive, entry->second, count);
    }

    Shared<Mesh> Finish(const tinygltf::Mesh& source, int skin) {
        auto mesh = MakeShared<Mesh>();
        mesh->SetGeometry(_vertices, _indices, _subMeshes);
        // Influences are gathered for unskinned meshes too, and are simply dropped here when
        // `skin` is negative.
        if (skin >= 0) mesh->SetSkin({ReadBones(At(_file.Document().skins, skin)), std::move(_influences)});

        const ContentNode extras = _file.ReadExtras(source.extras_json_string);
        const ContentNode* names = extras.Find("targetNames");
        for (std::size_t i = 0; i < _shapes.size(); ++i) {
            if (names && i < names->Items().size()) _shapes[i].name = names->Items()[i].AsText();
            // A shape that the last primitives lack is still too short, so it is filled up with
            // zero offsets to one per vertex.
            _shapes[i].positions.resize(_vertices.size());
            _shapes[i].normals.resize(_vertices.size());
            mesh->AddBlendShape(std::move(_shapes[i]));
        }
        return mesh;
    }

private:
    std::size_t CountVertices(const tinygltf::Primitive& primitive) const {
        const auto positions = primitive.attributes.find("POSITION");
        if (positions == primitive.attributes.end()) throw InvalidDataException("A mesh has no positions.");
        // The length of the positions is the measure that `Read` holds the other attributes to.
        return _file.ReadVectors(positions->second).size();
    }

    // Returns exactly `count` values or throws, so callers can index several attributes with the
    // same i. An attribute that is absent yields `rest` for each vertex.
    std::vector<Vector4> Read(const Attributes& attributes, const char* name, std::size_t count, Vector4 rest) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return std::vector(count, rest);
        std::vector<Vector4> values = _file.ReadVectors(found->second, rest);
        if (values.size() != count) throw InvalidDataException(fmt::format("{} does not fit the positions.", name));
        return values;
    }

    void AddVertices(const Attributes& attributes, std::size_t count) {
        const std::vector<Vector4> positions = Read(attributes, "POSITION", count, {});
        const std::vector<Vector4> normals = Read(attributes, "NORMAL", count, {0, 1, 0, 0});
        const std::vector<Vector4> uvs = Read(attributes, "TEXCOORD_0", count, {});
        const std::vector<Vector4> colors = Read(attributes, "COLOR_0", count, Vector4(1));
        for (std::size_t i = 0; i < count; ++i) {
            _vertices.push_back({GltfAxes::ToPoint(positions[i]),
                                 GltfAxes::ToPoint(normals[i]),
                                 {uvs[i].x, 1 - uvs[i].y},
                                 Color32(Color::FromVector(colors[i]))});
        }
    }

    void AddInfluences(const Attributes& attributes, std::size_t count) {
        const std::vector<Vector4> joints = Read(attributes, "JOINTS_0", count, {});
        // Without weights and joints a vertex hangs fully on bone 0, so a primitive that lacks
        // them still gets valid influences in a skinned mesh.
        const std::vector<Vector4> weights = Read(attributes, "WEIGHTS_0", count, {1, 0, 0, 0});
        for (std::size_t i = 0; i < count; ++i) {
            MeshSkin::Influence& influence = _influences.emplace_back(MeshSkin::Influence{.weights = weights[i]});
            for (int slot = 0; slot < 4; ++slot) {
                influence.bones[slot] = SaturatingCast<std::uint16_t>(joints[i][slot]);
            }
        }
    }

    void AddBlendShapes(const tinygltf::Primitive& primitive, std::size_t count) {
        // Primitives may have different numbers of targets. Taking the larger number keeps the
        // shapes that earlier primitives have filled.
        _shapes.resize(std::max(_shapes.size(), primitive.targets.size()));
        for (std::size_t i = 0; i < primitive.targets.size(); ++i) {
            const auto append = [&](std::vector<Vector3>& offsets, const char* name) {
                // Pads the shape with zeros for earlier primitives that did not have it. If 24
                // vertices came before and this primitive adds 8, the list is brought to 32 - 8 =
                // 24 entries, and the 8 offsets below then line up with their vertices.
                offsets.resize(_vertices.size() - count);
                for (const Vector4& offset : Read(primitive.targets[i], name, count, {})) {
                    offsets.push_back(GltfAxes::ToPoint(offset));
                }
            };
            append(_shapes[i].positions, "POSITION");
            append(_shapes[i].normals, "NORMAL");
        }
    }

    void AddTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex, std::size_t count) {
        // A primitive without indices uses its vertices in order, as if its indices were 0, 1, 2
        // and so on.
        std::vector<std::uint32_t> indices(count);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) indices = _file.ReadIndices(primitive.indices);

        const auto firstIndex = CheckedCast<std::uint32_t>(_indices.size());
        // Stops before an incomplete triangle: of 7 indices, the first 6 make two triangles and
        // the last is ignored.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Mirroring turns a triangle over, and this order turns it back.
            for (const std::size_t corner : {i, i + 2, i + 1}) {
                _indices.push_back(CheckedCast<std::uint32_t>(firstVertex + indices[corner]));
            }
        }
        // One sub-mesh is added per primitive, even for shared vertices. `ModelReader::MeshAt`
        // lists its materials in the same order and relies on this.
        _subMeshes.push_back({firstIndex, CheckedCast<std::uint32_t>(_indices.size()) - firstIndex});
    }

    // Keeps the order of the skin's joints, since the influences refer to bones by their place in
    // that list.
    std::vector<MeshSkin::Bone> ReadBones(const tinygltf::Skin& skin) const {
        std::vector<Matrix4> bindPoses(skin.joints.size(), Matrix4(1));
        if (skin.inverseBindMatrices >= 0) bindPoses = _file.ReadMatrices(skin.inverseBindMatrices);
        std::vector<MeshSkin::Bone> bones;
        for (const int joint : skin.joints) {
            // `bones.size()` is still the index of the current joint here, as the new bone is
            // built before it is appended.
            bones.push_back({_file.NodeName(joint), GltfAxes::ToMatrix(At(bindPoses, bones.size()))});
        }
        return bones;
    }

    // Held by reference, so the file has to outlive the reader.
    const GltfFile& _file;
    std::map<Attributes, std::size_t> _firstVertices;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    std::vector<MeshSkin::Influence> _influences;
    std::vector<BlendShape> _shapes;
};

}  // namespace

Shared<Mesh> ReadGltfMesh(const GltfFile& file, int mesh, int skin) {
    const tinygltf::Mesh& source = At(file.Document().meshes, mesh);
    MeshReader reader(file);
    for (const tinygltf::Primitive& primitive : source.primitives) {
        reader.AddPrimitive(primitive);
    }
    return reader.Finish(source, skin);
}

}  // namespace Brantel
