#pragma once

#include <memory>
#include <vector>

namespace Brantel {

/// A note attached to a described type or field. Any layer may define its own kinds.
class Attribute {
public:
    Attribute() = default;
    Attribute(const Attribute&) = default;
    Attribute& operator=(const Attribute&) = default;
    virtual ~Attribute() = default;
};

/// Keeps a described field out of JSON and content files. It is still cloned and can still be animated.
class NonSerializedMarker final : public Attribute {};

/// Attributes in the order in which they were declared.
class AttributeList {
public:
    void Add(std::shared_ptr<const Attribute> attribute);

    /// The first attribute that is a T, or null.
    template <class T>
    const T* Find() const {
        for (const auto& attribute : _items) {
            if (const auto* match = dynamic_cast<const T*>(attribute.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    bool Has() const {
        return Find<T>() != nullptr;
    }

    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<std::shared_ptr<const Attribute>> _items;
};

}  // namespace Brantel
