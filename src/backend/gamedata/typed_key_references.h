#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backend/gamedata/key_reference.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

/// A record that knows its own id.
template <class T>
concept IJsonKey = requires(const T& record) {
    { record.JsonKey() } -> std::convertible_to<std::string_view>;
};

/// One source of records by id. It asks its section for them once, when first needed.
template <class T>
class ITypedKeyProvider {
public:
    virtual ~ITypedKeyProvider() = default;
    /// Null if the id is not there.
    virtual const Shared<T>* Get(std::string_view id) = 0;
};

/// Uses a map as it is, with its own rule for keys.
template <class T, class Map>
class TypedKeyDictionaryProvider : public ITypedKeyProvider<T> {
public:
    explicit TypedKeyDictionaryProvider(std::function<Map()> dicFunc) : _dicFunc(std::move(dicFunc)) {}

    const Shared<T>* Get(std::string_view id) override {
        if (!_cache) _cache = CreateCache();
        return _cache->Find(id);
    }

private:
    Map CreateCache() const { return _dicFunc(); }

    std::function<Map()> _dicFunc;
    std::optional<Map> _cache;
};

/// Indexes a list by its records' keys, ignoring case; the last of equal keys wins.
template <IJsonKey T>
class TypedKeyListProvider final : public TypedKeyDictionaryProvider<T, CaseBlindMap<Shared<T>>> {
public:
    explicit TypedKeyListProvider(std::function<std::vector<Shared<T>>()> listFunc)
        : TypedKeyListProvider::TypedKeyDictionaryProvider([listFunc] { return Index(listFunc()); }) {}

private:
    static CaseBlindMap<Shared<T>> Index(const std::vector<Shared<T>>& records) {
        CaseBlindMap<Shared<T>> index;
        for (const Shared<T>& record : records) {
            index.Set(record->JsonKey(), record);
        }
        return index;
    }
};

class ITypeEntry {
public:
    virtual ~ITypeEntry() = default;
    virtual const TypeInfo& RecordType() const = 0;
    virtual std::shared_ptr<void> GetFrom(std::string_view id) = 0;
};

/// Takes the sources of one record type; each call returns the registrator, so that calls chain.
template <class T>
class ITypedKeyRegistrator {
public:
    virtual ~ITypedKeyRegistrator() = default;

    /// `source` returns a vector of `Shared<T>`, or an `OrderedMap` or `CaseBlindMap` of them.
    template <class Source>
    ITypedKeyRegistrator& Register(Source source) {
        using Records = std::remove_cvref_t<decltype(source())>;
        if constexpr (requires { typename Records::mapped_type; }) {
            AddProvider(std::make_unique<TypedKeyDictionaryProvider<T, Records>>(std::move(source)));
        } else {
            AddProvider(std::make_unique<TypedKeyListProvider<T>>(std::move(source)));
        }
        return *this;
    }

protected:
    virtual void AddProvider(std::unique_ptr<ITypedKeyProvider<T>> provider) = 0;
};

/// The providers of one record type, asked in the order registered.
template <class T>
class TypeEntry final : public ITypeEntry, public ITypedKeyRegistrator<T> {
public:
    const TypeInfo& RecordType() const override { return TypeOf<T>(); }

    std::shared_ptr<void> GetFrom(std::string_view id) override {
        for (const auto& provider : _providers) {
            if (const Shared<T>* record = provider->Get(id)) return record->Pointer();
        }
        return nullptr;
    }

protected:
    void AddProvider(std::unique_ptr<ITypedKeyProvider<T>> provider) override {
        _providers.push_back(std::move(provider));
    }

private:
    std::vector<std::unique_ptr<ITypedKeyProvider<T>>> _providers;
};

namespace TypedKeyReferences {

ITypeEntry& Store(const std::type_info& handleType, std::unique_ptr<ITypeEntry> entry);
/// Null if no section has registered records of that type.
ITypeEntry* EntryOf(const TypeInfo& recordType);

/// Replaces what was registered for `T`, and forgets the references resolved so far. In a section:
///
///     void RegisterReferences() { TypedKeyReferences::CreateEntry<ProductData>().Register([this] { return Products;
///     }); }
template <class T>
ITypedKeyRegistrator<T>& CreateEntry() {
    KeyReference<T>::ClearReferences();
    return static_cast<TypeEntry<T>&>(Store(typeid(Shared<T>), std::make_unique<TypeEntry<T>>()));
}

}  // namespace TypedKeyReferences
}  // namespace Brantel::Vovezur
