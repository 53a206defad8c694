/*
 * Turns the content of an animator into a flat graph in which nodes, clips, parameters and
 * behaviours refer to each other by index. Parameters are read first, then each layer's tree of
 * machines and states, and the transitions last, so every name can be resolved to an index as soon
 * as it is met. Unknown names and misplaced keys are reported at the content node where they
 * stand. The finished graph also offers the searches by name and by ancestry that the reader and
 * its users need.
 */
#include "platform/animation/animator_graph.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/assets/content_reader.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

using Graph = AnimatorGraph;
using Comparison = Graph::Comparison;

/// Two-letter signs come first, so that "<=" is not taken for "<".
constexpr std::pair<std::string_view, Comparison> kSigns[] = {
    {"==", Comparison::Equal},          {"!=", Comparison::NotEqual}, {"<=", Comparison::LessOrEqual},
    {">=", Comparison::GreaterOrEqual}, {"<", Comparison::Less},      {">", Comparison::Greater},
};

float FloatOr(const ContentNode& map, std::string_view key, float fallback) {
    const ContentNode* member = map.Find(key);
    return member != nullptr ? member->AsFloat() : fallback;
}

std::span<const ContentNode> ListOf(const ContentNode& map, std::string_view key) {
    const ContentNode* member = map.Find(key);
    return member != nullptr ? member->OneOrMany() : std::span<const ContentNode>();
}

std::span<const ContentNode> MembersOf(const ContentNode& map, std::string_view key) {
    const ContentNode* member = map.Find(key);
    return member != nullptr ? member->Members() : std::span<const ContentNode>();
}

/// Reads the format that docs/content.md shows: first all states, then the transitions between them.
class GraphReader {
public:
    Graph Read(const ContentNode& file) {
        // Parameters come first because states turn the names in `speedParameter` and
        // `clipParameter` into indices while they are read.
        for (const ContentNode& parameter : MembersOf(file, "parameters"))
            ReadParameter(parameter);
        if (const ContentNode* layers = file.Find("layers")) {
            file.AllowOnly({"name", "parameters", "layers"});
            for (const ContentNode& layer : layers->Members()) {
                layer.AllowOnly({"weight", "states", "default", "entry", "any", "behaviours"});
                ReadLayer(layer, layer.Key());
            }
        } else {
            file.AllowOnly({"name", "parameters", "states", "default", "entry", "any", "behaviours"});
            // Without "layers" the file itself is the one layer, so its states stand at the top
            // level and "weight" is not among the keys allowed.
            ReadLayer(file, "Base");
        }
        // Only now do all nodes exist, so a transition may lead to a state that is written further
        // down or in another machine of the layer. No nodes are added from here on, so references
        // to them stay valid.
        for (int node = 0; node < std::ssize(_graph.nodes); ++node)
            ReadTransitions(node);
        // The graph is moved out, so a reader serves for one file.
        return std::move(_graph);
    }

private:
    /// `"Jump": "trigger"`, or with a default `"Speed": ["float", 1]`.
    void ReadParameter(const ContentNode& node) {
        const std::span<const ContentNode> parts = node.OneOrMany();
        if (parts.empty() || parts.size() > 2) node.Fail("expected a type, or [type, default]");
        AnimatorParameter parameter{node.Key(), node.Key(), ContentReader().Read<AnimatorParameterType>(parts[0])};
        // Defaults are stored as numbers whatever the type: true becomes 1, and `["float", 0.5]`
        // gives 0.5.
        if (parts.size() == 2) parameter.DefaultValue = parts[1].IsBool() ? parts[1].AsBool() : parts[1].AsFloat();
        _graph.parameters.push_back(std::move(parameter));
    }

    void ReadLayer(const ContentNode& node, const std::string& name) {
        // A layer is itself a machine without a parent, which is where climbing through parents
        // ends.
        const int root = AddNode(node, name, Graph::kNone);
        ReadMachine(root);
        // The first layer gets 1 even if the file says otherwise. Later ones are held within 0 to
        // 1, so 1.5 becomes 1.
        const float weight = _graph.layers.empty() ? 1.0f : Math::Clamp01(FloatOr(node, "weight", 1.0f));
        _graph.layers.push_back({name, root, weight});
    }

    int AddNode(const ContentNode& source, const std::string& name, int parent) {
        // This reference holds only as long as nothing below adds another node, which could move
        // the list. Callers therefore get an index back.
        Graph::Node& node = _graph.nodes.emplace_back();
        node.name = name;
        node.id = name;
        node.parent = parent;
        for (const ContentNode& behaviour : MembersOf(source, "behaviours"))
            node.behaviours.push_back(ReadBehaviour(behaviour));
        // Grows in step with the nodes, so that one index serves both lists. The transitions pass
        // finds its content this way.
        _sources.push_back(&source);
        return static_cast<int>(_graph.nodes.size()) - 1;
    }

    void ReadMachine(int machine) {
        const ContentNode& source = *_sources[machine];
        const ContentNode& states = source.At("states");
        if (states.Members().empty()) states.Fail("a machine needs a state");
        for (const ContentNode& state : states.Members()) {
            const int child = AddNode(state, state.Key(), machine);
            // The machine is looked up by index each time, because adding the child may have moved
            // the nodes.
            _graph.nodes[machine].children.push_back(child);
            // The key "states" is what makes a child a machine; without it the child is read as a
            // state.
            if (state.Find("states") != nullptr) {
                state.AllowOnly({"states", "default", "entry", "any", "behaviours"});
                ReadMachine(child);
            } else {
                ReadState(state, _graph.nodes[child]);
            }
        }
        const ContentNode* named = source.Find("default");
        // Done after the loop, since the name may mean any state below this machine. Otherwise the
        // first child is taken, which exists because an empty machine was refused above, and which
        // may itself be a machine.
        _graph.nodes[machine].defaultState =
            named != nullptr ? Inside(machine, *named) : _graph.nodes[machine].children[0];
    }

    void ReadState(const ContentNode& source, Graph::Node& state) {
        source.AllowOnly({"clip", "clipParameter", "speed", "speedParameter", "behaviours", "transitions"});
        // There may be no clip, one, or a list. A clip written out in place is named after its
        // state.
        for (const ContentNode& clip : ListOf(source, "clip")) {
            state.clips.push_back(AddClip(AnimationClip::FromContent(clip, state.name)));
        }
        state.speed = FloatOr(source, "speed", 1.0f);
        if (const ContentNode* name = source.Find("speedParameter"))
            state.speedParameter = Parameter(name->AsText(), *name);
        if (const ContentNode* name = source.Find("clipParameter"))
            state.clipParameter = Parameter(name->AsText(), *name);
        if (state.clips.size() > 1 && state.clipParameter == Graph::kNone)
            source.Fail("several clips need a clipParameter");
    }

    int AddClip(Shared<AnimationClip> clip) {
        if (!clip) throw ContentException("A state of an animator has a null clip.");
        // A clip that several states use is stored once and they share its index, so one override
        // replaces it in all of them. If it is not found, the index equals the old size, which is
        // where the clip is then added.
        const auto index = std::ranges::find(_graph.clips, clip) - _graph.clips.begin();
        if (index == std::ssize(_graph.clips)) _graph.clips.push_back(std::move(clip));
        return static_cast<int>(index);
    }

    /// The key is the class, followed by "#" and any label where a state has two of one class.
    int ReadBehaviour(const ContentNode& node) {
        // "Spin#2" names the class "Spin". Without a "#" the search gives npos and the whole key
        // is taken.
        const TypeInfo* type = FindType(std::string_view(node.Key()).substr(0, node.Key().find('#')));
        if (type == nullptr || !type->IsA(TypeOf<AnimatorBehaviour>()) || !type->CanCreate())
            node.Fail("unknown behaviour");
        const TypedValue behaviour = type->Create();
        ContentReader().Read(node, behaviour.Pointer());
        _graph.behaviours.emplace_back(behaviour.As<AnimatorBehaviour>());
        return static_cast<int>(_graph.behaviours.size()) - 1;
    }

    void ReadTransitions(int index) {
        Graph::Node& node = _graph.nodes[index];
        // A machine's list is under "any" and a state's under "transitions"; both lead to nodes
        // that are looked for outwards from here.
        for (const ContentNode& source : ListOf(*_sources[index], node.IsMachine() ? "any" : "transitions")) {
            Graph::Transition transition = ReadTransition(source);
            transition.target = Nearest(index, source.At("to"));
            // Sees to it that each of these transitions has a condition or an exit time. With
            // neither given, a state without clips gets 0, and a state with clips or a machine
            // gets 1.
            if (transition.conditions.empty() && !transition.exitTime)
                transition.exitTime = node.clips.empty() && !node.IsMachine() ? 0.0f : 1.0f;
            node.transitions.push_back(std::move(transition));
        }
        for (const ContentNode& source : ListOf(*_sources[index], "entry")) {
            // Stricter than the check in `ReadTransition`, since an entry takes no exit time, fade
            // or offset. Its target must lie inside the machine; the search does not widen.
            source.AllowOnly({"to", "when"});
            node.entries.push_back(ReadTransition(source));
            node.entries.back().target = Inside(index, source.At("to"));
        }
    }

    Graph::Transition ReadTransition(const ContentNode& source) const {
        source.AllowOnly({"to", "when", "exitTime", "fade", "offset"});
        Graph::Transition transition;
        for (const ContentNode& text : ListOf(source, "when")) {
            const Graph::Condition& condition = transition.conditions.emplace_back(ReadCondition(text));
            // One trigger among the conditions is enough to set this. The index can be used
            // directly, as an unknown name has already failed.
            transition.usesTrigger |= _graph.parameters[condition.parameter].Type == AnimatorParameterType::Trigger;
        }
        if (const ContentNode* exitTime = source.Find("exitTime")) transition.exitTime = exitTime->AsFloat();
        transition.fadeSeconds = FloatOr(source, "fade", 0.0f);
        transition.offset = FloatOr(source, "offset", 0.0f);
        return transition;
    }

    /// "Jump", "!Grounded" or "Speed > 0.5".
    Graph::Condition ReadCondition(const ContentNode& node) const {
        const std::string_view text = node.AsText();
        for (const auto& [sign, comparison] : kSigns) {
            const std::size_t place = text.find(sign);
            if (place == text.npos) continue;
            // Trimmed because `from_chars` does not skip leading spaces. For "Speed >= 0.5" the
            // sign ">=" is found at 6, leaving "0.5" as the number and "Speed" as the name.
            const std::string number(Strings::Trim(text.substr(place + sign.size())));
            const char* end = number.data() + number.size();
            float value = 0.0f;
            const auto [stop, error] = std::from_chars(number.data(), end, value);
            // The number must fill the whole rest: "0.5x" stops early and an empty rest gives an
            // error, so both fail.
            if (stop != end || error != std::errc()) node.Fail("expected a number after the sign");
            return {Parameter(Strings::Trim(text.substr(0, place)), node), comparison, value};
        }
        // Reached only when no sign was found. "!Grounded" becomes Grounded == 0, and a bare
        // "Jump" becomes Jump != 0, which suits bools and triggers as they are kept as 0 or 1.
        if (text.starts_with('!')) return {Parameter(text.substr(1), node), Comparison::Equal, 0.0};
        return {Parameter(text, node), Comparison::NotEqual, 0.0};
    }

    int Parameter(std::string_view name, const ContentNode& place) const {
        const int index = _graph.FindParameter(name);
        if (index == Graph::kNone) place.Fail("unknown parameter '" + std::string(name) + "'");
        return index;
    }

    int Inside(int machine, const ContentNode& name) const {
        const int found = _graph.FindNode(machine, name.AsText());
        if (found == Graph::kNone) name.Fail("unknown state '" + name.AsText() + "'");
        return found;
    }

    /// Looks in the machine around `from` first, then in ever wider ones.
    int Nearest(int from, const ContentNode& name) const {
        // A state has no children, so its own search finds nothing and the climb goes on to its
        // machine. For a state Run in Move in Base, "Idle" is looked for in Move and then in Base.
        // The climb stops at the layer's root, so a transition cannot leave its layer, and a name
        // not found there fails in `Inside`.
        while (_graph.FindNode(from, name.AsText()) == Graph::kNone && _graph.nodes[from].parent != Graph::kNone) {
            from = _graph.nodes[from].parent;
        }
        return Inside(from, name);
    }

    Graph _graph;
    /// Where each node was written.
    std::vector<const ContentNode*> _sources;
};

}  // namespace

AnimatorGraph AnimatorGraph::Read(const ContentNode& file) {
    return GraphReader().Read(file);
}

int AnimatorGraph::FindParameter(AnimatorId id) const {
    const auto found = std::ranges::find(parameters, id, &AnimatorParameter::Id);
    return found != parameters.end() ? static_cast<int>(found - parameters.begin()) : kNone;
}

int AnimatorGraph::FindNode(int machine, AnimatorId id) const {
    // Direct children are all tried before any deeper node. If Base holds a machine Move with a
    // state Idle, and after it an Idle of its own, the search from Base gives its own. The machine
    // that is searched is itself never a result.
    for (const int child : nodes[machine].children) {
        if (nodes[child].id == id) return child;
    }
    for (const int child : nodes[machine].children) {
        if (const int found = FindNode(child, id); found != kNone) return found;
    }
    return kNone;
}

bool AnimatorGraph::IsWithin(int node, int machine) const {
    // A node counts as within itself. Climbing past the root gives `kNone`, and so false.
    while (node != kNone && node != machine)
        node = nodes[node].parent;
    return node != kNone;
}

DESCRIBE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);

DESCRIBE(AnimatorBehaviour) {}

}  // namespace Brantel
