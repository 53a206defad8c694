/*
 * Keeps the table that leads from a handle type to the entry resolving its ids, and hands out
 * distinct cache keys.
 */
#include "backend/gamedata/typed_key_references.h"

#include <atomic>
#include <typeindex>
#include <unordered_map>

namespace Brantel::Vovezur {
namespace {

// A static local is built at first use, so registration works even during static initialisation.
std::unordered_map<std::type_index, std::unique_ptr<ITypeEntry>>& Entries() {
    static std::unordered_map<std::type_index, std::unique_ptr<ITypeEntry>> entries;
    return entries;
}

}  // namespace

std::string NewReferenceKey() {
    static std::atomic<uint64_t> count = 0;
    return std::to_string(++count);
}

std::shared_ptr<void> TypedKeyReferences::Find(const std::type_info& handleType, std::string_view id) {
    const auto entry = Entries().find(handleType);
    return entry == Entries().end() ? nullptr : entry->second->GetFrom(id);
}

ITypeEntry& TypedKeyReferences::Store(const std::type_info& handleType, std::unique_ptr<ITypeEntry> entry) {
    // Replacing an entry destroys the old one, so references from an earlier Store for that type
    // must no longer be used.
    return *(Entries()[handleType] = std::move(entry));
}

ITypeEntry* TypedKeyReferences::EntryOf(const TypeInfo& recordType) {
    // The table is keyed by handle type, so finding a record type means walking it.
    for (const auto& [handleType, entry] : Entries()) {
        if (&entry->RecordType() == &recordType) return entry.get();
    }
    return nullptr;
}

}  // namespace Brantel::Vovezur
