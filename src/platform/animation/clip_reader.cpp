// Reads clips that are written by hand; docs/content.md shows the format.

#include <algorithm>
#include <utility>

#include "platform/animation/animated_property.h"
#include "platform/animation/animation_clip.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/content_reader.h"
#include "platform/base/color.h"

namespace Brantel {
namespace {

enum class Blending { Smooth, Linear, Step };

// `place` is only the node that a wrong name is reported at. The name itself may be a value, as in
// "blend", or a key, as in a track's `{ "linear": keys }`.
Blending ReadBlending(std::string_view name, const ContentNode& place) {
    if (name == "smooth") return Blending::Smooth;
    if (name == "linear") return Blending::Linear;
    if (name != "step") place.Fail("expected \"smooth\", \"linear\" or \"step\"");
    return Blending::Step;
}

// The keys come in with time and value only. Smooth and linear curves are left to the factories of
// `KeyframeCurve`; a stepped one has its tangents set here.
KeyframeCurve MakeCurve(std::vector<CurveKey> keys, Blending blending) {
    if (blending == Blending::Smooth) return KeyframeCurve::Smooth(std::move(keys));
    if (blending == Blending::Linear) return KeyframeCurve::Polyline(std::move(keys));
    // Stepping is stored in the keys themselves, as an infinite out tangent, because the plain
    // constructor takes them as they are.
    for (CurveKey& key : keys)
        key.outTangent = Math::kInfinity;
    return KeyframeCurve(std::move(keys));
}

// Returns the lanes of one key, x first. Rotations are tested before all else: they are written as
// Euler angles but stored as the four lanes of a quaternion, so a single number is not spread over
// them.
Vector4 ReadValue(const ContentNode& node, const AnimatedProperty& property) {
    if (property.IsRotation()) {
        const Quaternion rotation = Math::FromEuler(ContentReader().Read<Vector3>(node));
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    // A single bool or number fills all four lanes: 2 gives (2, 2, 2, 2), which sets a scale
    // evenly. `ReadTrack` copies only the lanes that the property has, so the surplus does no
    // harm.
    if (node.IsBool()) return Vector4(node.AsBool() ? 1.0f : 0.0f);
    if (node.IsNumber()) return Vector4(node.AsFloat());
    if (node.IsText() && property.LaneCount() == 4) return ContentReader().Read<Color>(node).ToVector();
    // Lanes that the property does not have stay 0. The copy runs on from x through the vector, so
    // a lane count may not exceed 4.
    Vector4 value(0.0f);
    std::ranges::copy(node.AsFloats(property.LaneCount()), &value.x);
    return value;
}

/// `"path:property": keys`, or `"path:property": { "linear": keys }`.
ClipTrack ReadTrack(const ContentNode& node, Blending blending) {
    const std::string& target = node.Key();
    const std::size_t colon = target.find(':');
    // The first colon splits the key: "arm/hand:position.y" gives the path "arm/hand" and the
    // property "position.y". Without a colon the path is empty, meaning the animated object
    // itself, and `npos + 1` wraps to 0, so that the whole key is the property.
    ClipTrack track{colon == target.npos ? "" : target.substr(0, colon), target.substr(colon + 1), {}};
    const std::optional<AnimatedProperty> property = AnimatedProperty::Parse(track.Property);
    if (!property) node.Fail("'" + track.Property + "' is no property that can be animated");

    // A map with exactly one member names its own blending, which replaces the clip's for this
    // track alone; the keys are then that member's value.
    const bool namesBlending = node.IsMap() && node.Members().size() == 1;
    const ContentNode& list = namesBlending ? node.Members().front() : node;
    if (namesBlending) blending = ReadBlending(list.Key(), list);
    // Comes after the named blending has been read, so that a misspelt name is still reported on a
    // discrete property, although its value is then overridden.
    if (property->IsDiscrete()) blending = Blending::Step;
    if (list.Items().empty()) list.Fail("a track needs a key");

    // One list of keys per lane, since every lane becomes a curve of its own. Lanes beyond the
    // property's count keep an empty list.
    std::array<std::vector<CurveKey>, 4> keys;
    Vector4 previous(0.0f);
    for (const ContentNode& key : list.Items()) {
        if (key.Items().size() != 2) key.Fail("expected [time, value]");
        const Vector4 value = ReadValue(key.Items()[1], *property);
        // A quaternion and its negative are the same rotation, but the lanes are blended
        // separately and would take the long way round between opposite signs. After (0, 0, 0, 1),
        // a key of (0, 0, 0.1, -0.99) has a negative dot product and is stored as (0, 0, -0.1,
        // 0.99). The first key is compared with zero and so keeps its sign.
        previous = property->IsRotation() && glm::dot(previous, value) < 0.0f ? -value : value;
        for (int lane = 0; lane < property->LaneCount(); ++lane) {
            keys[lane].push_back({key.Items()[0].AsFloat(), previous[lane]});
        }
    }
    for (std::size_t lane = 0; lane < keys.size(); ++lane)
        track.Lanes[lane] = MakeCurve(std::move(keys[lane]), blending);
    return track;
}

// Time and function are fetched with `At`, the optional parts with `Find`. Asset and argument do
// not exclude each other, so one event can carry both.
ClipEvent ReadEvent(const ContentNode& node) {
    node.AllowOnly({"time", "function", "argument", "asset"});
    ClipEvent event{node.At("time").AsFloat(), node.At("function").AsText()};
    if (const ContentNode* asset = node.Find("asset")) event.Payload = ContentReader().Read<Shared<Asset>>(*asset);
    if (const ContentNode* argument = node.Find("argument")) {
        if (argument->IsText()) {
            event.Text = argument->AsText();
        } else {
            // A bool travels as a number, true as 1 and false as 0. Only a text argument goes to
            // `Text`.
            event.Number = argument->IsBool() ? argument->AsBool() : argument->AsDouble();
        }
    }
    return event;
}

// A "name" in the content wins over the one passed in. Settings that the content leaves out are
// not touched, so the defaults of `AnimationClip` stand.
Shared<AnimationClip> ReadClip(const ContentNode& node, std::string name) {
    node.AllowOnly({"name", "loop", "length", "frameRate", "simple", "blend", "tracks", "events"});
    const auto clip = MakeShared<AnimationClip>();
    const ContentNode* ownName = node.Find("name");
    clip->SetName(ownName != nullptr ? ownName->AsText() : std::move(name));
    const ContentNode* blend = node.Find("blend");
    // Read before the tracks, because it is handed to each of them as the blending to fall back
    // on.
    const Blending blending = blend != nullptr ? ReadBlending(blend->AsText(), *blend) : Blending::Smooth;

    if (const ContentNode* tracks = node.Find("tracks")) {
        for (const ContentNode& track : tracks->Members())
            clip->AddTrack(ReadTrack(track, blending));
    }
    if (const ContentNode* events = node.Find("events")) {
        for (const ContentNode& event : events->Items())
            clip->AddEvent(ReadEvent(event));
    }
    if (const ContentNode* loop = node.Find("loop")) clip->SetLooping(loop->AsBool());
    if (const ContentNode* simple = node.Find("simple")) clip->SetSimple(simple->AsBool());
    if (const ContentNode* rate = node.Find("frameRate")) clip->SetFrameRate(rate->AsFloat());
    if (const ContentNode* length = node.Find("length")) {
        // Zero is accepted; only lengths below it are refused.
        if (length->AsFloat() < 0.0f) length->Fail("a length cannot be negative");
        clip->SetLength(length->AsFloat());
    }
    return clip;
}

const AssetLoader kLoader("clip", [](const CatalogEntry& entry) -> Shared<Asset> {
    return ReadClip(entry.ReadJson(), entry.Key);
});

// Lets a clip be written out where a reference to one is expected, named after the key it stands
// under. For other nodes it returns false and leaves `value` untouched.
const ContentForm kInPlace(TypeOf<Shared<AnimationClip>>(), [](const ContentNode& node, void* value, ContentReader&) {
    if (node.IsMap()) *static_cast<Shared<AnimationClip>*>(value) = ReadClip(node, node.Key());
    return node.IsMap();
});

}  // namespace

// A map is read directly, so that `name` can serve as the fallback; the general reader would use
// the node's key instead. For other nodes `name` is not used.
Shared<AnimationClip> AnimationClip::FromContent(const ContentNode& node, std::string name) {
    return node.IsMap() ? ReadClip(node, std::move(name)) : ContentReader().Read<Shared<AnimationClip>>(node);
}

}  // namespace Brantel
