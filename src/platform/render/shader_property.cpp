/*
 * Turns property names into small integers through one process-wide table, and looks values up by
 * them. Equal names share an index, so comparing two ids is enough to compare their names. A set
 * searches its own entries first, then the defaults behind it, while writing touches its own
 * entries alone.
 */
#include "platform/render/shader_property.h"

#include <deque>
#include <map>
#include <optional>

namespace Brantel {

namespace {

struct PropertyNames {
    struct Entry {
        std::string name;
        std::optional<PropertyId> scaleAndOffset;
    };

    // A deque, because appending must not move entries: ScaleAndOffset holds a reference to one
    // while constructing an id that may append another, and Name returns references.
    std::deque<Entry> entries;
    std::map<std::string, int, std::less<>> indexes;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    PropertyNames& names = Names();
    auto found = names.indexes.find(name);
    if (found == names.indexes.end()) {
        // The index is the entry count before the append, so the third name gets 2 and is stored
        // at entries[2].
        found = names.indexes.emplace(name, static_cast<int>(names.entries.size())).first;
        names.entries.push_back({std::string(name)});
    }
    _index = found->second;
}

const std::string& PropertyId::Name() const {
    return Names().entries[_index].name;
}

PropertyId PropertyId::ScaleAndOffset() const {
    PropertyNames::Entry& entry = Names().entries[_index];
    if (!entry.scaleAndOffset) entry.scaleAndOffset.emplace(entry.name + "_ST");
    return *entry.scaleAndOffset;
}

int PropertySet::GetInt(PropertyId id) const {
    return Math::RoundToInt(GetFloat(id));
}

Vector4 PropertySet::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->value : Vector4(0);
}

Color PropertySet::GetColor(PropertyId id) const {
    return Color::FromVector(GetVector(id));
}

Shared<Texture> PropertySet::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture : nullptr;
}

void PropertySet::SetVector(PropertyId id, Vector4 value) {
    FindOrAdd(id).value = value;
}

void PropertySet::SetTexture(PropertyId id, Shared<Texture> texture) {
    FindOrAdd(id).texture = std::move(texture);
}

const PropertySet::Entry* PropertySet::Find(PropertyId id) const {
    const Entry* own = FindOwn(id);
    // Recurses, as the defaults may have defaults of their own. An own entry hides the whole
    // default entry, both vector and texture.
    return own || !_defaults ? own : _defaults->Find(id);
}

const PropertySet::Entry* PropertySet::FindOwn(PropertyId id) const {
    for (const Entry& entry : _entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

PropertySet::Entry& PropertySet::FindOrAdd(PropertyId id) {
    for (Entry& entry : _entries) {
        if (entry.id == id) return entry;
    }
    return _entries.emplace_back(Entry{id});
}

}  // namespace Brantel
