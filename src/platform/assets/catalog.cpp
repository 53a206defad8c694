#include "platform/assets/catalog.h"

#include <algorithm>

#include "platform/assets/files.h"
#include "platform/assets/packaged_files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

constexpr std::string_view kCatalogFile = "catalog.json";

/// The members that every entry has, which the entry holds on its own.
bool IsCommonMember(const ContentNode& member) {
    return member.Key() == "kind" || member.Key() == "file" || member.Key() == "source";
}

/// The entry's members that are special to its kind, where the entry was written. The packaged catalog is kept for
/// the whole run, and most of its thousands of entries have no other members: those keep none.
ContentNode SpecialMembers(const ContentNode& details) {
    ContentNode special = details.MakeMap();
    for (const ContentNode& member : details.Members()) {
        if (!IsCommonMember(member)) special.Set(member.Key(), member);
    }
    return special;
}

Catalog::Entries ReadPackagedCatalog() {
    const PackagedFiles package;
    if (!package.Exists(kCatalogFile)) {
        Diagnostics::Warning("There is no content: " + package.PathOf(kCatalogFile).string() + " is missing.");
        return {};
    }
    Catalog::Entries entries;
    const ContentNode catalog = ContentNode::Parse(package.Read(kCatalogFile), kCatalogFile);
    for (const ContentNode& details : catalog.At("assets").Members()) {
        CatalogEntry entry = CatalogEntry::FromJson(details);
        entry.File = package.PathOf(details.At("file").AsText()).string();
        entry.Details = SpecialMembers(details);
        std::string key = entry.Key;
        entries.emplace(std::move(key), std::move(entry));
    }
    return entries;
}

std::optional<Catalog::Entries>& Stored() {
    static std::optional<Catalog::Entries> entries;
    return entries;
}

Catalog::Entries& Loaded() {
    if (!Stored()) Stored() = ReadPackagedCatalog();
    return *Stored();
}

}  // namespace

CatalogEntry CatalogEntry::FromJson(const ContentNode& details) {
    CatalogEntry entry;
    entry.Key = Strings::ToLower(details.Key());
    entry.Kind = details.At("kind").AsText();
    const ContentNode* source = details.Find("source");
    entry.Source = source ? source->AsText() : entry.Key;
    // A set holds many assets, so its name alone would not say which is meant.
    if (entry.Source.ends_with(".set.json")) entry.Source += " (" + entry.Key + ")";
    entry.Details = details;
    return entry;
}

std::string CatalogEntry::ReadBytes() const {
    return Bytes ? *Bytes : Files::Read(File);
}

ContentNode CatalogEntry::ReadJson() const {
    // An entry of a set is parsed where it lies, without a copy.
    return Bytes ? ContentNode::Parse(*Bytes, Source) : ContentNode::Parse(Files::Read(File), Source);
}

const Catalog::Entries& Catalog::All() {
    return Loaded();
}

const CatalogEntry* Catalog::Find(std::string_view key) {
    // Keys are kept in lower case, as content nearly always names them: such a key is looked up as it is.
    const bool lower = std::ranges::none_of(
        key, [](char c) { return (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80; });
    const auto found = lower ? Loaded().find(key) : Loaded().find(Strings::ToLower(key));
    return found == Loaded().end() ? nullptr : &found->second;
}

void Catalog::Add(CatalogEntry entry) {
    entry.Key = Strings::ToLower(entry.Key);
    const std::string key = entry.Key;
    Loaded().insert_or_assign(key, std::move(entry));
}

void Catalog::AddInline(std::string_view key, std::string_view kind, std::string bytes) {
    CatalogEntry entry;
    entry.Key = entry.Source = key;
    entry.Kind = kind;
    entry.Bytes = std::move(bytes);
    entry.Details = ContentNode().MakeMap();
    Add(std::move(entry));
}

void Catalog::Remove(std::string_view key) {
    Loaded().erase(Strings::ToLower(key));
}

void Catalog::Reset() {
    Stored().reset();
}

}  // namespace Brantel
