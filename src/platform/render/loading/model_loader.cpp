/*
 * Loads catalog entries of the kind "model" from glTF files. `ModelReader` walks the node tree of
 * one scene, and on the way builds the meshes that nodes refer to and the materials that those
 * meshes need. Animations come after the walk, since their tracks address nodes by the paths it
 * recorded. Meshes, the file's own materials and clips collect in a list of parts and become
 * sub-assets once the model exists.
 */
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>

#include "platform/animation/animation_clip.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/catalog.h"
#include "platform/base/errors.h"
#include "platform/render/loading/gltf_file.h"
#include "platform/render/loading/gltf_mesh.h"
#include "platform/render/loading/material_loader.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/texture.h"

namespace Brantel {

namespace {

// Bounds the recursion of `AddNode`. Roots have depth 0, so a chain of 129 nodes still passes and
// one of 130 throws.
constexpr int kMaxDepth = 128;

// Overwrites the leading components that the file gives and keeps `rest` for the others. An absent
// scale is an empty list and so stays (1, 1, 1, 1).
Vector4 ToVector(const std::vector<double>& numbers, Vector4 rest) {
    for (int i = 0; i < 4 && std::cmp_less(i, numbers.size()); ++i) {
        rest[i] = static_cast<float>(numbers[i]);
    }
    return rest;
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    // A node may give its pose as one matrix instead of three parts. When it does, the parts are
    // not looked at.
    if (source.matrix.size() == 16) {
        Vector3 skew;
        Vector4 perspective;
        // The axes are converted before the matrix is taken apart, so that position, rotation and
        // scale agree with each other. Skew and perspective have no place in a node and are
        // dropped.
        const Matrix4 matrix = GltfAxes::ToMatrix(glm::make_mat4(source.matrix.data()));
        glm::decompose(matrix, node.scale, node.rotation, node.position, skew, perspective);
        return;
    }
    const Vector4 rotation = GltfAxes::ToRotation(ToVector(source.rotation, {0, 0, 0, 1}));
    node.position = GltfAxes::ToPoint(ToVector(source.translation, {}));
    // glTF stores w last, while the constructor takes it first.
    node.rotation = Quaternion(rotation.w, rotation.x, rotation.y, rotation.z);
    node.scale = ToVector(source.scale, Vector4(1));
}

ClipEvent ReadEvent(const ContentNode& node) {
    ClipEvent event{.Time = node.At("time").AsFloat(), .Function = node.At("function").AsText()};
    // The argument is optional, and its type picks the field. One that is neither number nor text
    // is ignored.
    const ContentNode* argument = node.Find("argument");
    if (argument && argument->IsNumber()) event.Number = argument->AsDouble();
    if (argument && argument->IsText()) event.Text = argument->AsText();
    return event;
}

/// Turns one glTF file into a model and its sub-assets.
class ModelReader {
public:
    explicit ModelReader(const CatalogEntry& entry) : _key(entry.Key), _file(entry.ReadBytes(), entry.Source) {}

    // Can run once per reader, as the nodes and parts are moved into the model.
    Shared<Asset> Read() {
        const tinygltf::Model& document = _file.Document();
        // A file without a default scene has -1 here, which falls back to the first scene.
        for (const int root : At(document.scenes, std::max(document.defaultScene, 0)).nodes) {
            AddNode(root, -1, "", 0);
        }
        for (const tinygltf::Animation& animation : document.animations) {
            _parts.emplace_back(animation.name, ReadClip(animation));
        }

        auto model = MakeShared<Model>(_key, std::move(_nodes));
        for (auto& [name, part] : _parts) {
            model->AddSubAsset(name, std::move(part));
        }
        return model;
    }

private:
    // Adds a node and then its children, depth first. A parent thus has a lower index in `_nodes`
    // than its children.
    void AddNode(int index, int parent, const std::string& parentPath, int depth) {
        const tinygltf::Node& source = At(_file.Document().nodes, index);
        ModelNode node{.name = _file.NodeName(index), .parent = parent};
        const std::string path = parent < 0 ? node.name : parentPath + "/" + node.name;
        // `emplace` fails for a node that was visited before, which catches both a cycle and a
        // node with two parents.
        if (depth > kMaxDepth || !_paths.emplace(index, path).second) {
            throw InvalidDataException("The nodes do not form a tree.");
        }
        ReadPose(source, node);
        if (source.mesh >= 0) node.mesh = MeshAt(source.mesh, source.skin);

        // Children get the index and not a reference, because adding them can move the elements of
        // `_nodes`.
        const auto self = static_cast<int>(_nodes.size());
        _nodes.push_back(std::move(node));
        for (const int child : source.children) {
            AddNode(child, self, path, depth + 1);
        }
    }

    Shared<Mesh> MeshAt(int index, int skin) {
        // Keyed by skin as well, since the bones are stored in the mesh and the same geometry
        // under another skin needs its own. The reference stays valid because a map does not move
        // its entries.
        Shared<Mesh>& mesh = _meshes[{index, skin}];
        if (mesh) return mesh;

        mesh = ReadGltfMesh(_file, index, skin);
        const tinygltf::Mesh& source = _file.Document().meshes[index];
        std::vector<Shared<Material>> materials;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // One material per primitive, repeats included, to match the order of the sub-meshes.
            materials.push_back(MaterialAt(primitive.material));
        }
        mesh->SetDefaultMaterials(std::move(materials));
        _parts.emplace_back(source.name, mesh);
        return mesh;
    }

    /// A material asset of the same name stands in for the file's own.
    Shared<Material> MaterialAt(int index) {
        Shared<Material>& material = _materials[index];
        if (material) return material;

        // A primitive without a material has the index -1, which gets glTF's default material and
        // its own place in the cache.
        const tinygltf::Material source = index < 0 ? tinygltf::Material() : At(_file.Document().materials, index);
        // Unnamed materials and those called "default" are looked up as "toy".
        const std::string name = source.name.empty() || source.name == "default" ? "toy" : source.name;
        const CatalogEntry* shared = Catalog::Find(name);
        // The kind is checked because another sort of asset may bear the name. A material found
        // this way is not added to the parts, so it does not become a sub-asset of the model.
        if (shared && shared->Kind == "material") return material = Assets::Load<Material>(name);

        material = MakeShared<Material>();
        ReadStandardMaterial(source, *material);
        // Extras go on top of the standard settings. If they name a shader or a base,
        // `ReadMaterial` replaces those settings first.
        ReadMaterial(_file.ReadExtras(source.extras_json_string), *material);
        _parts.emplace_back(name, material);
        return material;
    }

    void ReadStandardMaterial(const tinygltf::Material& source, Material& material) const {
        material.SetMainColor(Color::FromVector(ToVector(source.pbrMetallicRoughness.baseColorFactor, Vector4(1))));
        if (source.alphaMode == "BLEND") material.SetBlend(BlendMode::Alpha);
        if (source.alphaMode == "MASK") material.EnableKeyword("ALPHA_KILL_ENABLED");
        if (source.doubleSided) material.SetCull(CullMode::None);

        const int textureIndex = source.pbrMetallicRoughness.baseColorTexture.index;
        if (textureIndex < 0) return;
        const int image = At(_file.Document().textures, textureIndex).source;
        // The lambda below can run after this reader and its file are gone, so it needs bytes of
        // its own. They are decoded once before they are moved into it.
        std::string encoded(_file.ReadImage(image));
        auto texture = MakeShared<Texture>(Bitmap::Decode(encoded));
        texture->SetFilter(TextureFilter::Mipmapped);
        texture->SetWrap(TextureWrap::Repeat);
        // Nothing reads a model's pictures back, so once on the card they are kept only as the file has them.
        texture->KeepPixelsOnCard([encoded = std::move(encoded)] { return Bitmap::Decode(encoded); });
        material.SetMainTexture(std::move(texture));
    }

    Shared<AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
        auto clip = MakeShared<AnimationClip>();
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            AddTrack(*clip, channel, At(animation.samplers, channel.sampler));
        }

        const ContentNode extras = _file.ReadExtras(animation.extras_json_string);
        if (const ContentNode* loop = extras.Find("loop")) clip->SetLooping(loop->AsBool());
        if (const ContentNode* events = extras.Find("events")) {
            for (const ContentNode& event : events->Items()) {
                clip->AddEvent(ReadEvent(event));
            }
        }
        return clip;
    }

    // Adds the keys of one channel as a track for the path of its node. Channels for nodes outside
    // the loaded scene, and those for blend shape weights, are skipped.
    void AddTrack(AnimationClip& clip, const tinygltf::AnimationChannel& channel,
                  const tinygltf::AnimationSampler& sampler) const {
        const auto path = _paths.find(channel.target_node);
        if (path == _paths.end() || channel.target_path == "weights") return;
        const TransformChannel kind = channel.target_path == "translation" ? TransformChannel::Position
                                      : channel.target_path == "rotation"  ? TransformChannel::Rotation
                                                                           : TransformChannel::Scale;

        // A spline keeps a tangent on either side of each value. All tracks are played as straight lines.
        const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vector4> outputs = _file.ReadVectors(sampler.output);
        std::vector<float> times;
        std::vector<Vector4> values;
        for (const Vector4& time : _file.ReadVectors(sampler.input)) {
            // `times.size()` is the index of the current key. For key 2 a spline has its value at
            // 2 * 3 + 1 = 7, between the two tangents, and other tracks at 2 * 1 + 0 = 2.
            Vector4 value = At(outputs, times.size() * stride + stride / 2);
            if (kind == TransformChannel::Position) value = {GltfAxes::ToPoint(value), 0};
            if (kind == TransformChannel::Rotation) value = GltfAxes::ToRotation(value);
            times.push_back(time.x);
            values.push_back(value);
        }
        clip.AddTransformTrack(path->second, kind, times, values);
    }

    std::string _key;
    GltfFile _file;
    std::vector<ModelNode> _nodes;
    // Serves both as the record of visited nodes and as the way from a node's index to the path
    // its tracks use.
    std::map<int, std::string> _paths;
    std::map<std::pair<int, int>, Shared<Mesh>> _meshes;
    std::map<int, Shared<Material>> _materials;
    // Wait here until the model exists, as the meshes and materials turn up while its nodes are
    // still being read.
    std::vector<std::pair<std::string, Shared<Asset>>> _parts;
};

// Each load gets a fresh reader, so the caches of meshes and materials never reach across files.
const AssetLoader kModelLoader("model", [](const CatalogEntry& entry) { return ModelReader(entry).Read(); });

}  // namespace

}  // namespace Brantel
