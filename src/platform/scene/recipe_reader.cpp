/*
 * Reads JSON files into recipes, laying each file over those it extends. `Read` opens a file and
 * `Apply` takes an object's keys in a fixed order; children, overrides and exposed keys lead back
 * into the same methods for the object they address, and `Include` leads back into `Read` for
 * another file. `_chain` serves to find cycles, and finished bases are shared by all readers.
 * Faults are reported key by key, so that the rest still applies, but a cycle unwinds to the
 * outermost file.
 */
#include "platform/scene/recipe_reader.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>

#include "platform/assets/content_reader.h"
#include "platform/base/hold.h"
#include "platform/base/text.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

/// These are applied first and in this order, wherever they are written. "overrides" comes last of all.
constexpr std::array<std::string_view, 5> kStructureKeys = {"extends", "include", "exposes", "components", "children"};
// Kept as written in `_properties`. "before" is listed so that it is not refused as unknown;
// `ApplyChild` reads it from the child's node.
constexpr std::array<std::string_view, 6> kPropertyKeys = {"name", "active", "layer", "tag", "abstract", "before"};

template <size_t Size>
bool IsAmong(const std::array<std::string_view, Size>& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

/// A fault that no file of the chain can get past. It is no `ContentException`, so that nothing on the way logs it.
class CycleException : public Exception {
public:
    using Exception::Exception;
};

/// The templates that others extend, read once.
std::map<std::string, ObjectRecipe>& Bases() {
    static std::map<std::string, ObjectRecipe> bases;
    return bases;
}

const ResetStep kForgetBases([] { Bases().clear(); });

}  // namespace

ObjectRecipe RecipeReader::Read(const CatalogEntry& entry) {
    _chain.push_back(entry.Key);
    const ScopeExit leave([this] { _chain.pop_back(); });
    ObjectRecipe object;
    // "ui/Button" gives "Button". Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0,
    // which keeps the whole key.
    object._name = entry.Key.substr(entry.Key.rfind('/') + 1);
    try {
        Apply(entry.ReadJson(), object);
    } catch (const CycleException& cycle) {
        // `_chain` still holds this file here, so a size of 1 means the outermost one. Only there
        // does the cycle become a `ContentException`; any sooner, a `ReportFaults` on the way
        // would log it and go on.
        if (_chain.size() > 1) throw;
        throw ContentException(cycle.Message());
    }
    return object;
}

void RecipeReader::Apply(const ContentNode& node, ObjectRecipe& object) {
    for (const std::string_view key : kStructureKeys) {
        if (const ContentNode* value = node.Find(key)) ReportFaults([&] { ApplyStandardKey(key, *value, object); });
    }
    for (const ContentNode& member : node.Members()) {
        if (IsAmong(kStructureKeys, member.Key()) || member.Key() == "overrides") continue;
        ReportFaults([&] { ApplyKey(member.Key(), member, object); });
    }
    if (const ContentNode* overrides = node.Find("overrides")) {
        ReportFaults([&] { ApplyStandardKey("overrides", *overrides, object); });
    }
    object._properties.Merge(node.MakeMap());
}

void RecipeReader::ApplyKey(std::string_view key, const ContentNode& value, ObjectRecipe& object) {
    const ContentNode* targets = object._exposed.Find(key);
    // An exposed key hides a property or shorthand of the same name. The targets are copied, as
    // one of them may be "extends", which replaces the object that holds them.
    targets ? ApplyExposed(ContentNode(*targets), value, object) : ApplyStandardKey(key, value, object);
}

void RecipeReader::ApplyExposed(const ContentNode& targets, const ContentNode& value, ObjectRecipe& object) {
    for (const ContentNode& target : targets.OneOrMany()) {
        const std::string_view text = target.AsText();
        if (const size_t colon = text.find(':'); colon == std::string_view::npos) {
            // Passes over the exposed keys, so that a key exposed under its own name does not lead
            // back here for ever.
            ApplyStandardKey(text, value, object);
        } else {
            // With "panel/label:text" the path is "panel/label" and the key is "text", which may
            // in turn be one that the descendant exposes.
            ApplyKey(text.substr(colon + 1), value, object.ChildToOverride(target, text.substr(0, colon)));
        }
    }
}

void RecipeReader::ApplyStandardKey(std::string_view key, const ContentNode& value, ObjectRecipe& object) {
    const auto forEach = [](std::span<const ContentNode> nodes, const auto& apply) {
        for (const ContentNode& node : nodes) {
            ReportFaults([&] { apply(node); });
        }
    };
    if (key == "extends") {
        // What an inherited child was is replaced, not added to.
        ObjectRecipe fresh;
        fresh._name = object._name;
        object = std::move(fresh);
    }
    if (key == "extends" || key == "include") {
        forEach(value.OneOrMany(), [&](const ContentNode& base) { Include(base, object); });
    } else if (key == "exposes") {
        forEach(value.Members(), [&](const ContentNode& targets) { object._exposed.Set(targets.Key(), targets); });
    } else if (key == "components") {
        forEach(value.Members(), [&](const ContentNode& component) { ApplyComponent(component, object); });
    } else if (key == "children") {
        forEach(value.Members(), [&](const ContentNode& child) { ApplyChild(child, object); });
    } else if (key == "overrides") {
        forEach(value.Members(),
                [&](const ContentNode& node) { Apply(node, object.ChildToOverride(node, node.Key())); });
    } else if (IsAmong(kPropertyKeys, key)) {
        object._properties.Set(key, value);
    } else if (const TemplateShorthand::Expand* expand = TemplateShorthand::Find(key)) {
        (*expand)(value, object);
    } else if (const size_t dot = key.rfind('.'); dot != std::string_view::npos) {
        // Splits at the last dot, so "A.B.c" sets the field "c" of the class "A.B".
        object.SetNearestField(key.substr(0, dot), key.substr(dot + 1), value);
    } else {
        value.Fail(fmt::format("unknown key \"{}\"", key));
    }
}

void RecipeReader::ApplyComponent(const ContentNode& node, ObjectRecipe& object) {
    const std::string_view key = node.Key();
    const std::string_view className = key.substr(0, key.find('#'));
    // The label keeps its "#": "Image#2" gives the class "Image" and the label "#2", while "Image"
    // gives an empty label.
    const std::string_view label = key.substr(className.size());
    const TypeInfo& type = ObjectRecipe::ComponentClass(className, node);
    if (!node.IsNull()) return object.MergeComponent(type, label, node);

    // A related class matches too, so a null under a base class also removes a subclass with that
    // label.
    const ObjectRecipe::ComponentRecipe* inherited = object.FindComponent(type, label);
    if (!inherited) node.Fail("there is no such component to remove");
    object._components.erase(object._components.begin() + (inherited - object._components.data()));
}

void RecipeReader::ApplyChild(const ContentNode& node, ObjectRecipe& parent) {
    if (Strings::Contains(node.Key(), "/")) node.Fail("a child's name has no \"/\"; a path goes under \"overrides\"");
    std::vector<ObjectRecipe>& children = parent._children;
    auto child = std::ranges::find(children, node.Key(), &ObjectRecipe::_name);
    if (node.IsNull()) {
        if (child == children.end()) node.Fail("there is no such child to remove");
        children.erase(child);
        return;
    }
    if (child == children.end()) {
        child = children.emplace(children.end());
        child->_name = node.Key();
    }
    // Text is short for a node with just "extends". Either way only the child's own subtree
    // changes, so `child` still points into `children` below.
    node.IsText() ? ApplyStandardKey("extends", node, *child) : Apply(node, *child);

    if (const ContentNode* before = node.IsMap() ? node.Find("before") : nullptr) {
        const auto sibling = std::ranges::find(children, before->AsText(), &ObjectRecipe::_name);
        if (sibling == children.end()) before->Fail(fmt::format("there is no sibling \"{}\"", before->AsText()));
        // The other children keep their order. In A, B, C, putting C before A rotates all three to
        // C, A, B; putting A before C rotates only A and B, which gives B, A, C.
        sibling <= child ? std::rotate(sibling, child, child + 1) : std::rotate(child, child + 1, sibling);
    }
}

void RecipeReader::Include(const ContentNode& key, ObjectRecipe& object) {
    const CatalogEntry* entry = Catalog::Find(key.AsText());
    if (!entry || (entry->Kind != "template" && entry->Kind != "scene")) {
        key.Fail(fmt::format("there is no template \"{}\"", key.AsText()));
    }
    if (std::ranges::find(_chain, entry->Key) != _chain.end()) {
        throw CycleException(
            fmt::format("{}: a cycle: {} -> {}", key.Location(), Strings::Join(_chain, " -> "), entry->Key));
    }
    // A base is stored only once it has been read to the end, so a file that throws is tried again
    // the next time. Its name and whether it is abstract are its own affair and are not passed on.
    if (!Bases().contains(entry->Key)) {
        ObjectRecipe base = Read(*entry);
        base._properties.Remove("name");
        base._properties.Remove("abstract");
        Bases().emplace(entry->Key, std::move(base));
    }
    object.Merge(Bases().at(entry->Key));
    object._properties.Merge(key.MakeMap());
}

}  // namespace Brantel
