#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"

namespace Brantel {

class Texture;

/// The name of a shader property, resolved once. Keep one in a constant where it is set every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);                                    // NOLINT(google-explicit-constructor)
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}  // NOLINT(google-explicit-constructor)

    int Index() const { return _index; }
    const std::string& Name() const;
    /// The vector "<name>_ST", which holds a texture's scale (xy) and offset (zw).
    PropertyId ScaleAndOffset() const;

    bool operator==(const PropertyId&) const = default;

private:
    int _index;
};

/// Values by property. A float is the x of a vector, and a colour is one too; what was never set reads as zero.
class PropertySet {
public:
    struct Entry {
        PropertyId id;
        Vector4 value;
        Shared<Texture> texture;
    };

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Shared<Texture> GetTexture(PropertyId id) const;

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, Vector4 value);
    void SetColor(PropertyId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetTexture(PropertyId id, Shared<Texture> texture);

    /// The value set here, else the default that stands behind it, else null.
    const Entry* Find(PropertyId id) const;
    /// Ignores the defaults.
    const Entry* FindOwn(PropertyId id) const;

protected:
    void SetDefaults(const PropertySet* defaults) { _defaults = defaults; }

private:
    Entry& FindOrAdd(PropertyId id);

    std::vector<Entry> _entries;
    const PropertySet* _defaults = nullptr;
};

}  // namespace Brantel
