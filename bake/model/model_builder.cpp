/*
 * Walks the command tree of a recipe and gathers a Model from it. Each command works on its own
 * copy of a Context, which collects transforms, names and colours on the way down, so that what a
 * block sets reaches its children and not its siblings. Nodes, meshes and materials go straight
 * into the shared model as commands are met, so a bone or parent must be declared before the
 * shapes and meshes that name it. Shapes come from MakePrimitive and are painted, morphed, placed,
 * skinned and sliced in that order.
 */
#include "bake/model/model_builder.h"

#include <algorithm>
#include <ranges>

#include "bake/bake_error.h"
#include "bake/model/clip_builder.h"
#include "bake/model/primitives.h"
#include "bake/model/solids.h"
#include "bake/recipe/recipe.h"
#include "bake/text.h"

namespace Brantel::Bake {
namespace {

/// The longest run along z that the world's bend still shows as a curve.
constexpr float kDefaultSliceSpacing = 45;
// The cosine of about 8 degrees, so faces that lean further from a side than that are kept.
constexpr float kSquarelyFacing = 0.99f;

constexpr std::pair<std::string_view, glm::vec3> kSides[] = {
    {"left", {-1, 0, 0}}, {"right", {1, 0, 0}}, {"bottom", {0, -1, 0}},
    {"top", {0, 1, 0}},   {"near", {0, 0, -1}}, {"far", {0, 0, 1}},
};

/// What a command inherits from those around it.
struct Context {
    glm::mat4 transform{1};
    /// The transform with the blend shape applied.
    glm::mat4 morphed{1};
    std::string shape;
    std::string mesh = "mesh";
    std::string material = "default";
    std::string bone;
    std::string blendBone;
    float softness = 0.5f;
    bool swapsSides = false;
    int parentNode = kNone;
    glm::vec4 color{1};
    std::vector<std::pair<glm::vec4, glm::vec4>> recolors;
    std::vector<glm::vec3> omittedSides;
    /// The signs of the enclosing scales: a block that is scaled by -1 omits the faces that its original does.
    glm::vec3 flips{1};
    float sliceSpacing = kDefaultSliceSpacing;

    std::string Sided(const std::string& name) const { return swapsSides ? OtherSide(name) : name; }

    glm::vec4 Recolored(glm::vec4 original) const {
        // Pairs added last are tried first, so the innermost block recolours before those around
        // it, and they can chain: red to blue inside and blue to green outside turns red into
        // green. Comparing bytes forgives differences too small for an 8-bit colour.
        for (const auto& [from, to] : recolors | std::views::reverse) {
            if (ToBytes(original) == ToBytes(from)) original = to;
        }
        return original;
    }

    void Apply(const glm::mat4& matrix) {
        // Multiplying on the right makes the new matrix act first, inside the enclosing ones. Both
        // matrices take the same step, so that outside a morph they stay equal.
        transform *= matrix;
        morphed *= matrix;
    }
};

int IndexOf(std::vector<std::string>& names, const std::string& name) {
    if (!std::ranges::count(names, name)) names.push_back(name);
    return static_cast<int>(std::ranges::find(names, name) - names.begin());
}

glm::vec3 SideDirection(const std::string& name) {
    const auto side = std::ranges::find_if(kSides, [&](const auto& it) { return it.first == name; });
    if (side == std::end(kSides)) throw BakeError("omit takes left, right, bottom, top, near and far");
    return side->second;
}

Context Inherit(const Command& command, Context context) {
    const glm::vec3 scale = command.Vector3("scale", glm::vec3(1));
    context.Apply(Compose(command.Vector3("at", {}), command.Vector3("rot", {}), scale));
    // Must come before `omit` is read, so that the command's own scale counts: with a scale of -1
    // 1 1, `omit=left` drops the faces that end up on the right.
    context.flips *= glm::sign(scale);
    context.material = command.Word("material", context.material);
    context.bone = command.Word("bone", context.bone);
    context.blendBone = command.Word("blend", context.blendBone);
    context.softness = command.Positive("soft", context.softness);
    context.sliceSpacing = command.Positive("slice", context.sliceSpacing);
    if (const Argument* color = command.Option("color")) context.color = color->Color();
    for (const std::string& side : Split(command.Word("omit"), ","))
        context.omittedSides.push_back(SideDirection(side) * context.flips);
    if (const Argument* recolor = command.Option("recolor")) {
        const std::vector<float>& n = recolor->Numbers();
        if (n.size() % 8 != 0) recolor->Fail("needs pairs of colours");
        for (size_t i = 0; i < n.size(); i += 8) {
            context.recolors.push_back(
                {{n[i], n[i + 1], n[i + 2], n[i + 3]}, {n[i + 4], n[i + 5], n[i + 6], n[i + 7]}});
        }
    }
    return context;
}

/// The context itself, and its images across the axes that `mirror=` lists.
std::vector<Context> Mirrored(const Command& command, const Context& context) {
    std::vector<Context> contexts{context};
    for (const char axis : command.Word("mirror")) {
        if (axis < 'x' || axis > 'z') throw BakeError("mirror takes axes, such as x or xz");
        glm::vec3 scale(1);
        scale[axis - 'x'] = -1;
        // Loops over a copy, since the list grows meanwhile. Each axis doubles it, so `xz` gives
        // four contexts. The mirror acts outside the command's own placement, so a shape at 3 0 0
        // with `mirror=x` also appears at -3 0 0.
        for (Context image : std::vector(contexts)) {
            image.Apply(glm::scale(glm::mat4(1), scale));
            // Only a flip across x exchanges left and right, and a second one restores the names.
            image.swapsSides ^= axis == 'x';
            contexts.push_back(image);
        }
    }
    return contexts;
}

/// Colours a shape, fading to `fade=` at its own top.
void Paint(Triangles& triangles, const Command& command, const Context& context) {
    // The shape has already taken its own arguments, so the next one, if there is one, is the
    // colour.
    const Argument* own = command.Next();
    const Argument* fade = command.Option("fade");
    const glm::vec4 bottom = context.Recolored(own ? own->Color() : context.color);
    const glm::vec4 top = fade ? context.Recolored(fade->Color()) : bottom;
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle.corners)
            vertex.color = glm::mix(bottom, top, vertex.uv.y);
    }
}

void AddMorph(Triangles& triangles, const Context& context) {
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle.corners) {
            // The positions must still be in the shape's own space here; both matrices place them,
            // and the difference is the move. Outside a morph it is zero.
            vertex.morph = (context.morphed - context.transform) * glm::vec4(vertex.position, 1);
        }
    }
}

class ModelBuilder {
public:
    explicit ModelBuilder(SourceReader& reader) : _reader(reader) {}

    Model Build(const Command& root) {
        _model.name = root.Next("a name").value.Text();
        RunChildren(root, Inherit(root, {}));
        for (const Command* clip : _clips) {
            Blaming(clip->where, [&] { AddClip(*clip); });
        }
        for (const Mesh& mesh : _model.meshes) {
            if (mesh.triangles.empty()) throw BakeError(fmt::format("the mesh {} is empty", mesh.name));
        }
        root.CheckAllUsed();
        return std::move(_model);
    }

private:
    void RunChildren(const Command& parent, const Context& context) {
        for (const Command& command : parent.children) {
            Blaming(command.where, [&] {
                if (command.name == "clip") return _clips.push_back(&command);
                for (const Context& image : Mirrored(command, context)) {
                    // The whole subtree runs once for each image, so positional arguments have to
                    // be read again from the start.
                    command.Rewind();
                    Run(command, Inherit(command, image));
                }
            });
        }
    }

    void Run(const Command& command, Context context) {
        if (command.name == "bone") {
            // Bones are all placed in the model's space, so a bone's own place is not handed on.
            const glm::vec3 position = context.transform[3];
            // With a bone at 0 2 0 in a block at the origin, unturned and unscaled, the joint lies
            // at y = 2, and a shape inside it at 0 3 0 lands at y = 3, not 5.
            context.Apply(glm::translate(glm::mat4(1), -command.Vector3("at", {})));
            context.parentNode =
                AddNode({context.Sided(command.Next("a name").value.Text()), context.parentNode, position, true});
        } else if (command.name == "mesh") {
            context.mesh = context.Sided(command.Next("a name").value.Text());
            const Argument* parent = command.Option("parent");
            // A mesh hangs from the node in `parent=` or from none, not from an enclosing bone. If
            // the mesh exists already, its parent and pivot stay as they were.
            MeshOf(context, parent ? _model.NodeIndex(context.Sided(parent->value.Text())) : kNone,
                   context.transform[3]);
        } else if (command.name == "morph") {
            context.shape = command.Next("a name").value.Text();
            // Starts from the plain transform, so a morph inside another replaces its move instead
            // of adding to it.
            context.morphed = context.transform * Compose(command.Vector3("move", {}), command.Vector3("turn", {}),
                                                          command.Vector3("stretch", glm::vec3(1)));
        } else if (command.name != kGroup) {
            AddPrimitive(command, context);
        }
        RunChildren(command, context);
    }

    void AddPrimitive(const Command& command, const Context& context) {
        Triangles triangles = MakePrimitive(command, _reader);
        Paint(triangles, command, context);
        AddMorph(triangles, context);
        Transform(triangles, context.transform);
        for (const glm::vec3& side : context.omittedSides) {
            // Faces are compared after placement, so a side means a direction of the model even
            // within a turned block.
            std::erase_if(triangles, [&](const Triangle& it) { return glm::dot(it.Facing(), side) > kSquarelyFacing; });
        }
        if (!context.bone.empty()) Skin(triangles, context);

        Mesh& mesh = MeshOf(context, kNone, {});
        // IsSkinned judges a mesh by its first triangle, so a mixed mesh would be read wrongly; an
        // empty mesh accepts either kind.
        if (!mesh.triangles.empty() && mesh.IsSkinned() == context.bone.empty()) {
            throw BakeError(fmt::format("either all shapes of the mesh {} have a bone, or none", mesh.name));
        }
        const auto [low, high] = Bounds(triangles);
        if (high.z - low.z > context.sliceSpacing) triangles = Slice(triangles, context.sliceSpacing);
        for (Triangle& triangle : triangles) {
            triangle.material = IndexOf(_model.materials, context.material);
            if (!context.shape.empty()) triangle.shape = IndexOf(mesh.shapes, context.shape);
            mesh.triangles.push_back(triangle);
        }
    }

    /// With a second bone, the shape changes hands about that bone's joint, across the line between the two.
    void Skin(Triangles& triangles, const Context& context) const {
        const int first = BoneIndex(context.Sided(context.bone));
        // Without a second bone both indices agree, the line has no length and the blend stays 0.
        const int second = context.blendBone.empty() ? first : BoneIndex(context.Sided(context.blendBone));
        const glm::vec3 joint = _model.nodes[second].position;
        const glm::vec3 line = joint - _model.nodes[first].position;
        for (Triangle& triangle : triangles) {
            triangle.bones = {first, second};
            if (line == glm::vec3(0)) continue;
            for (Vertex& vertex : triangle.corners) {
                const float beyond = glm::dot(vertex.position - joint, glm::normalize(line));
                // `beyond` is the signed distance past the joint, in the model's units. With a
                // softness of 0.5, a vertex half a unit before the joint stays with the first
                // bone, one at the joint is shared equally, and one half a unit past it follows
                // the second.
                vertex.blend = glm::smoothstep(-context.softness, context.softness, beyond);
            }
        }
    }

    int BoneIndex(const std::string& name) const {
        const int index = _model.NodeIndex(name);
        if (!_model.nodes[index].isBone) throw BakeError(fmt::format("{} is no bone", name));
        return index;
    }

    // Finds the context's mesh or creates it together with its node. The reference holds until the
    // next mesh is added, which may move them all.
    Mesh& MeshOf(const Context& context, int parent, glm::vec3 pivot) {
        const auto found = std::ranges::find(_model.meshes, context.mesh, &Mesh::name);
        if (found != _model.meshes.end()) return *found;
        return _model.meshes.emplace_back(Mesh{context.mesh, AddNode({context.mesh, parent, pivot})});
    }

    int AddNode(Node node) {
        if (std::ranges::count(_model.nodes, node.name, &Node::name)) {
            throw BakeError(fmt::format("a bone or mesh is already called {}", node.name));
        }
        _model.nodes.push_back(std::move(node));
        return static_cast<int>(_model.nodes.size()) - 1;
    }

    void AddClip(const Command& command) {
        Clip clip = BuildClip(command, _model);
        if (std::ranges::count(_model.clips, clip.name, &Clip::name)) {
            throw BakeError(fmt::format("a clip is already called {}", clip.name));
        }
        _model.clips.push_back(std::move(clip));
    }

    SourceReader& _reader;
    Model _model;
    /// Built last, so that they can pose whatever the recipe declares.
    std::vector<const Command*> _clips;
};

}  // namespace

std::vector<Model> BuildModels(const SourceFile& file, SourceReader& reader) {
    std::vector<Model> models;
    for (const Command& root : LoadRecipe(file, "model", reader)) {
        models.push_back(Blaming(root.where, [&] { return ModelBuilder(reader).Build(root); }));
    }
    return models;
}

}  // namespace Brantel::Bake
