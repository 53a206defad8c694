/*
 * Builds a glTF document and its binary buffer side by side, then packs both into one file. Nodes
 * are written first, as the skin and the meshes refer to them by index, and the skin precedes the
 * meshes because packing a vertex looks up joint numbers. Numeric data passes through
 * `AddAccessor`, which appends it to the buffer and returns the index by which the JSON refers to
 * it. Whatever has a direction or place is mirrored on the way.
 */
#include "bake/model/gltf_writer.h"

#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/interpolation.h"
#include "bake/json.h"
#include "bake/palette.h"

namespace Brantel::Bake {
namespace {

// glTF's codes for component types, which are those of OpenGL.
constexpr int kUnsignedByte = 5121;
constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;
constexpr uint32_t kFormatVersion = 2;
constexpr size_t kAlignment = 4;
// Indexed by the value of a `Channel`, so the order must follow that enum.
constexpr const char* kChannelPaths[] = {"translation", "rotation", "scale"};

glm::vec3 RightHanded(glm::vec3 v) {
    return {-v.x, v.y, v.z};
}

Json ToJson(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

/// A vertex as it is stored; equal ones are shared.
struct PackedVertex {
    // `Surface` compares vertices by their bytes, so the fields must leave no padding between
    // them, whose content would be arbitrary.
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::u8vec4 color;
    glm::u8vec4 joints;
    glm::vec4 weights;
    glm::vec3 morph;
    // Which of the mesh's shapes `morph` belongs to. Being part of the compared bytes, it keeps
    // otherwise equal vertices of two shapes apart.
    int shape = kNone;
};

// The triangles of one mesh that share a material, as vertices and indices into them.
struct Surface {
    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::unordered_map<std::string, uint32_t> known;

    void Add(const PackedVertex& vertex) {
        std::string bytes;
        AppendBytes(bytes, vertex);
        // The offered index is kept only if the vertex is new; otherwise `entry` is the earlier
        // one. Corners A, B, A thus store two vertices and the indices 0, 1, 0.
        const auto [entry, isNew] = known.emplace(std::move(bytes), vertices.size());
        if (isNew) vertices.push_back(vertex);
        indices.push_back(entry->second);
    }

    // Gathers one field of all vertices, as each attribute is stored as an array of its own.
    template <typename T>
    std::vector<T> Column(T PackedVertex::* member) const {
        std::vector<T> column;
        for (const PackedVertex& vertex : vertices)
            column.push_back(vertex.*member);
        return column;
    }
};

void AppendChunk(std::string& file, std::string_view type, std::string data, char padding) {
    if (data.empty()) return;
    // The outer remainder keeps full data as it is: 5 bytes gain 3, but 8 gain none. The length
    // written next includes the padding, and JSON is padded with spaces so that it stays valid.
    data.append((kAlignment - data.size() % kAlignment) % kAlignment, padding);
    AppendBytes(file, static_cast<uint32_t>(data.size()));
    file.append(type).append(data);
}

class GltfWriter {
public:
    explicit GltfWriter(const Model& model) : _model(model) {}

    std::string Write() {
        _document = {{"asset", {{"version", "2.0"}}}, {"scene", 0}, {"scenes", {{{"name", _model.name}}}}};
        WriteNodes();
        WriteSkin();
        for (const std::string& material : _model.materials)
            _document["materials"].push_back({{"name", material}});
        for (const Mesh& mesh : _model.meshes)
            WriteMesh(mesh);
        for (const Clip& clip : _model.clips)
            WriteClip(clip);
        // Comes after all the writing, when the size is final. Without data there is no buffer
        // entry, just as `AppendChunk` then leaves out the binary chunk.
        if (!_buffer.empty()) _document["buffers"].push_back({{"byteLength", _buffer.size()}});

        std::string chunks;
        AppendChunk(chunks, "JSON", _document.dump(), ' ');
        // The length is given because the type ends in a zero byte, at which a plain literal would
        // be cut off.
        AppendChunk(chunks, {"BIN\0", 4}, _buffer, '\0');
        std::string file = "glTF";
        AppendBytes(file, kFormatVersion);
        // The total counts this field too: 8 bytes so far, 4 for the length itself, then the
        // chunks.
        AppendBytes(file, static_cast<uint32_t>(file.size() + sizeof(uint32_t) + chunks.size()));
        return file + chunks;
    }

private:
    void WriteNodes() {
        for (int i = 0; i < std::ssize(_model.nodes); ++i) {
            const Node& node = _model.nodes[i];
            // Nodes keep their index from the model. A parent must come before its children there,
            // as its entry has to exist when a child's index is added to it; nodes without a
            // parent become roots of the scene.
            _document["nodes"].push_back(
                {{"name", node.name}, {"translation", ToJson(RightHanded(_model.LocalPosition(i)))}});
            (node.parent == kNone ? _document["scenes"][0]["nodes"] : _document["nodes"][node.parent]["children"])
                .push_back(i);
        }
    }

    void WriteSkin() {
        std::vector<int> joints;
        std::vector<glm::mat4> inverseBinds;
        for (int i = 0; i < std::ssize(_model.nodes); ++i) {
            if (!_model.nodes[i].isBone) continue;
            // Joints are numbered among the bones alone: if nodes 0 and 2 are bones, node 2 is
            // joint 1.
            _jointOfNode[i] = static_cast<int>(joints.size());
            joints.push_back(i);
            // Nodes are written without a resting rotation or scale, so undoing a bone's resting
            // pose takes only a move by its negated position.
            inverseBinds.push_back(glm::translate(glm::mat4(1), -RightHanded(_model.nodes[i].position)));
        }
        if (joints.empty()) return;
        const size_t matrices = AddAccessor(inverseBinds, "MAT4");
        _document["skins"].push_back({{"joints", joints}, {"inverseBindMatrices", matrices}});
    }

    void WriteMesh(const Mesh& mesh) {
        // Each material becomes a primitive of its own, in the order of the material indices.
        std::map<int, Surface> surfaces;
        for (const Triangle& triangle : mesh.triangles) {
            // Negating x turns the winding round.
            const bool isInOrder = glm::dot(triangle.Cross(), triangle.Facing()) < 0;
            // Swapping the last two corners turns a triangle round. One whose cross product agrees
            // with its facing is swapped, to make up for the mirroring; one that runs the other
            // way is already right afterwards.
            for (const int corner : {0, isInOrder ? 1 : 2, isInOrder ? 2 : 1}) {
                surfaces[triangle.material].Add(Pack(mesh, triangle, triangle.corners[corner]));
            }
        }
        Json entry = {{"name", mesh.name}};
        for (const auto& [material, surface] : surfaces)
            entry["primitives"].push_back(Primitive(mesh, surface, material));
        // Names the morph targets, in the order in which `Primitive` adds them.
        if (!mesh.shapes.empty()) entry["extras"]["targetNames"] = mesh.shapes;

        _document["meshes"].push_back(entry);
        // A node refers to a single mesh, so two meshes must not share one.
        _document["nodes"][mesh.node]["mesh"] = _document["meshes"].size() - 1;
        if (mesh.IsSkinned()) _document["nodes"][mesh.node]["skin"] = 0;
    }

    PackedVertex Pack(const Mesh& mesh, const Triangle& triangle, const Vertex& vertex) const {
        // A rigid mesh is moved by its node, so its vertices are relative to that. Skinned
        // vertices stay in model space, where the inverse bind matrices expect them.
        const glm::vec3 origin = mesh.IsSkinned() ? glm::vec3(0) : _model.nodes[mesh.node].position;
        // glTF counts v from the top of the image, so 0.25 becomes 0.75.
        PackedVertex packed{.position = RightHanded(vertex.position - origin),
                            .normal = RightHanded(vertex.normal),
                            .uv = {vertex.uv.x, 1 - vertex.uv.y},
                            .color = ToBytes(vertex.color),
                            .morph = RightHanded(vertex.morph),
                            .shape = triangle.shape};
        if (mesh.IsSkinned()) {
            // The second bone is looked up only when it has a weight, as `at` throws for a node
            // that is no bone. Joint 0 stands in, with weight 0.
            const int second = vertex.blend > 0 ? _jointOfNode.at(triangle.bones[1]) : 0;
            packed.joints = {_jointOfNode.at(triangle.bones[0]), second, 0, 0};
            // The two weights add up to 1: a blend of 0.25 gives 0.75 and 0.25.
            packed.weights = {1 - vertex.blend, vertex.blend, 0, 0};
        }
        return packed;
    }

    Json Primitive(const Mesh& mesh, const Surface& surface, int material) {
        Json attributes;
        attributes["POSITION"] = AddPositions(surface.Column(&PackedVertex::position));
        attributes["NORMAL"] = AddAccessor(surface.Column(&PackedVertex::normal), "VEC3");
        attributes["TEXCOORD_0"] = AddAccessor(surface.Column(&PackedVertex::uv), "VEC2");
        attributes["COLOR_0"] = AddAccessor(surface.Column(&PackedVertex::color), "VEC4", kUnsignedByte);
        // Makes readers map the bytes 0 to 255 onto 0 to 1. It must directly follow the adding of
        // the colors, whose accessor is the last at this point.
        _document["accessors"].back()["normalized"] = true;
        if (mesh.IsSkinned()) {
            attributes["JOINTS_0"] = AddAccessor(surface.Column(&PackedVertex::joints), "VEC4", kUnsignedByte);
            attributes["WEIGHTS_0"] = AddAccessor(surface.Column(&PackedVertex::weights), "VEC4");
        }
        Json primitive = {{"attributes", attributes}, {"material", material}};
        primitive["indices"] = AddAccessor(surface.indices, "SCALAR", kUnsignedInt);
        for (int shape = 0; shape < std::ssize(mesh.shapes); ++shape) {
            // A target needs a move for every vertex, so those that belong to other shapes get
            // zero.
            std::vector<glm::vec3> moves;
            for (const PackedVertex& it : surface.vertices)
                moves.push_back(it.shape == shape ? it.morph : glm::vec3(0));
            primitive["targets"].push_back({{"POSITION", AddPositions(moves)}});
        }
        return primitive;
    }

    /// The clip's tracks, and resting ones for whatever only its fellow clips move, which would otherwise stay posed.
    auto CompleteTracks(const Clip& clip) const {
        auto tracks = clip.tracks;
        // A partial clip leaves alone what it does not pose.
        if (clip.isPartial) return tracks;
        for (const Clip& other : _model.clips) {
            // `try_emplace` keeps the clip's own tracks and fills only the gaps, with two equal
            // samples each.
            for (const auto& [target, samples] : other.tracks)
                tracks.try_emplace(target, 2, RestValue(target.second));
        }
        return tracks;
    }

    void WriteClip(const Clip& clip) {
        Json animation = {{"name", clip.name}, {"extras", {{"loop", clip.loop}, {"events", Json::array()}}}};
        for (const ClipEvent& event : clip.events) {
            animation["extras"]["events"].push_back(
                {{"time", event.seconds}, {"function", event.function}, {"argument", event.argument}});
        }
        // Tracks with equally many samples share one list of times. Constant tracks have two
        // samples, so a clip rarely needs more than two lists.
        std::map<size_t, size_t> timesByCount;
        for (const auto& [target, samples] : CompleteTracks(clip)) {
            if (!timesByCount.contains(samples.size())) timesByCount[samples.size()] = AddTimes(clip, samples.size());
            animation["samplers"].push_back(
                {{"input", timesByCount[samples.size()]}, {"output", AddSamples(target, samples)}});
            // Refers to the sampler that was added just before.
            animation["channels"].push_back(
                {{"sampler", animation["samplers"].size() - 1},
                 {"target", {{"node", target.first}, {"path", kChannelPaths[static_cast<int>(target.second)]}}}});
        }
        _document["animations"].push_back(animation);
    }

    // Spreads the times evenly from 0 to the clip's end: three samples over 2 seconds fall on 0, 1
    // and 2. The count must be at least 2, as one less is the divisor.
    size_t AddTimes(const Clip& clip, size_t count) {
        std::vector<float> times;
        for (size_t i = 0; i < count; ++i)
            times.push_back(clip.seconds * Fraction(i, count - 1));
        const size_t index = AddAccessor(times, "SCALAR");
        // glTF demands bounds for the times of an animation.
        _document["accessors"][index].update({{"min", {0.0f}}, {"max", {clip.seconds}}});
        return index;
    }

    size_t AddSamples(TrackTarget target, std::vector<glm::vec3> samples) {
        if (target.second == Channel::Offset) {
            // Offsets are relative to the resting place, but an animated translation replaces that
            // of the node, so the resting place is added before mirroring.
            for (glm::vec3& sample : samples)
                sample = RightHanded(_model.LocalPosition(target.first) + sample);
        }
        if (target.second != Channel::Rotation) return AddAccessor(samples, "VEC3");
        std::vector<glm::vec4> rotations;
        for (const glm::vec3& sample : samples) {
            const glm::quat rotation = FromEuler(sample);
            // Mirroring in x keeps a turn about x and reverses those about y and z. glTF stores w
            // last.
            rotations.emplace_back(rotation.x, -rotation.y, -rotation.z, rotation.w);
        }
        return AddAccessor(rotations, "VEC4");
    }

    size_t AddPositions(const std::vector<glm::vec3>& positions) {
        // Needs at least one position, which holds because a surface exists only once a vertex is
        // added to it. glTF demands these bounds for positions.
        glm::vec3 low = positions.front();
        glm::vec3 high = low;
        for (const glm::vec3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        const size_t index = AddAccessor(positions, "VEC3");
        _document["accessors"][index].update({{"min", ToJson(low)}, {"max", ToJson(high)}});
        return index;
    }

    template <typename T>
    size_t AddAccessor(const std::vector<T>& values, const char* type, int componentType = kFloat) {
        // Whole multiples of 4 bytes keep the start of each following view aligned.
        static_assert(sizeof(T) % kAlignment == 0);
        // Every accessor gets a buffer view of its own, so the two lists grow together and one
        // index serves for both.
        const size_t index = _document["accessors"].size();
        const size_t length = values.size() * sizeof(T);
        _document["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", _buffer.size()}, {"byteLength", length}});
        _document["accessors"].push_back(
            {{"bufferView", index}, {"componentType", componentType}, {"count", values.size()}, {"type", type}});
        _buffer.append(reinterpret_cast<const char*>(values.data()), length);
        return index;
    }

    const Model& _model;
    Json _document;
    std::string _buffer;
    // Filled by `WriteSkin`, for bones only, and read when skinned vertices are packed.
    std::map<int, int> _jointOfNode;
};

}  // namespace

std::string WriteGltf(const Model& model) {
    return GltfWriter(model).Write();
}

}  // namespace Brantel::Bake
