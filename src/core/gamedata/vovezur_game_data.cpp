/*
 * Fills a `VovezurGameData` from named JSON sections and reports on what is in it. A fixed table
 * ties each object name to a field, and a second table, filled by `Bind`, ties the field's handle
 * type to the functions that can read it. `GetAssigner` joins the two into a function that takes a
 * section's text, reads it and stores the record. Once the sections are in place,
 * `RegisterReferences` lets those that others refer to register in a fixed order, while
 * `MissingSections` and `HasNullData` tell what is absent.
 */
#include "core/gamedata/vovezur_game_data.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "core/gamedata/game_data_exceptions.h"
#include "core/gamedata/game_data_section.h"
#include "libs/core/logging/log.h"

namespace Brantel::Vovezur {
namespace {

/// Accepted in a set, and never read.
constexpr std::string_view kRetiredObjectName = "ageGroups";

/// In the order in which they register their records.
constexpr std::array<std::string_view, 11> kReferencedSections = {
    "lootboxes",  "loottables", "characters",   "products", "shop",       "scheduler",
    "challenges", "gamemodes",  "adPlacements", "quests",   "collections"};

struct Section {
    std::string_view objectName;
    std::type_index handleType;
    std::shared_ptr<void> (*get)(const VovezurGameData&);
    void (*set)(VovezurGameData&, const std::shared_ptr<void>&);
};

// The field is a template argument, so the lambdas capture nothing and become plain function
// pointers. For `Hunts` the handle type is `Shared<HuntData>`, the same key under which
// `GameDataSection<HuntData>` binds its reader.
template <auto Field>
Section SectionAt(std::string_view objectName) {
    using Handle = std::remove_cvref_t<decltype(std::declval<VovezurGameData>().*Field)>;
    return {objectName, typeid(Handle),
            [](const VovezurGameData& data) -> std::shared_ptr<void> { return (data.*Field).Pointer(); },
            [](VovezurGameData& data, const std::shared_ptr<void>& record) {
                // Unchecked cast: the record must come from the reader bound to this field's
                // handle type.
                data.*Field = std::static_pointer_cast<typename Handle::element_type>(record);
            }};
}

// The names are the keys of the data set and can differ from the field, as "spawnChances" does for
// `SpawnData`. The table's order is also that of `List` and `MissingSections`.
const std::vector<Section>& Sections() {
    static const std::vector<Section> sections = {
        SectionAt<&VovezurGameData::General>("general"),
        SectionAt<&VovezurGameData::Hunts>("hunts"),
        SectionAt<&VovezurGameData::Missions>("missions"),
        SectionAt<&VovezurGameData::LootBoxes>("lootboxes"),
        SectionAt<&VovezurGameData::LootTables>("loottables"),
        SectionAt<&VovezurGameData::Characters>("characters"),
        SectionAt<&VovezurGameData::Boards>("boards"),
        SectionAt<&VovezurGameData::RunConfiguration>("runConfiguration"),
        SectionAt<&VovezurGameData::Products>("products"),
        SectionAt<&VovezurGameData::Shop>("shop"),
        SectionAt<&VovezurGameData::SpawnData>("spawnChances"),
        SectionAt<&VovezurGameData::Cities>("cities"),
        SectionAt<&VovezurGameData::Achievements>("achievements"),
        SectionAt<&VovezurGameData::TrophySets>("trophies"),
        SectionAt<&VovezurGameData::LiveEvents>("liveEvents"),
        SectionAt<&VovezurGameData::TopRun>("topRun"),
        SectionAt<&VovezurGameData::Leaderboards>("leaderboards"),
        SectionAt<&VovezurGameData::Scheduler>("scheduler"),
        SectionAt<&VovezurGameData::Promotions>("promotions"),
        SectionAt<&VovezurGameData::Notifications>("notifications"),
        SectionAt<&VovezurGameData::RewardedPopups>("rewardedPopups"),
        SectionAt<&VovezurGameData::AdPlacements>("adPlacements"),
        SectionAt<&VovezurGameData::Challenges>("challenges"),
        SectionAt<&VovezurGameData::MailBox>("mailbox"),
        SectionAt<&VovezurGameData::Popups>("popups"),
        SectionAt<&VovezurGameData::IngameCommunication>("userIngameCommunication"),
        SectionAt<&VovezurGameData::Calendars>("calendars"),
        SectionAt<&VovezurGameData::GameModes>("gamemodes"),
        SectionAt<&VovezurGameData::Quests>("quests"),
        SectionAt<&VovezurGameData::Collections>("collections"),
    };
    return sections;
}

const Section& SectionNamed(std::string_view objectName) {
    const auto section = std::ranges::find(Sections(), objectName, &Section::objectName);
    if (section == Sections().end()) throw MissingGameDataAssignerException(std::string(objectName));
    return *section;
}

// Made on first use, since `GameDataSection` objects in other files bind while statics are being
// set up, in no fixed order between files.
std::unordered_map<std::type_index, GameDataSections::Binding>& Bindings() {
    static std::unordered_map<std::type_index, GameDataSections::Binding> bindings;
    return bindings;
}

// The pointer stays good while other sections bind, but not once `ReaderWithheld` erases this
// entry.
const GameDataSections::Binding* BindingOf(const Section& section) {
    const auto binding = Bindings().find(section.handleType);
    return binding == Bindings().end() ? nullptr : &binding->second;
}

/// Tells of a section whose text is dropped because the game has no reader for it yet: once for each set read, as each
/// object of a set is read once. Any thread.
void WarnDropped(std::string_view objectName) {
    static const Log logger(LogChannels::Engine("GameData", LogLevel::Warning));
    logger.WarningFormat("GameData section {0} is dropped: nothing in this build reads it yet", objectName);
}

}  // namespace

void GameDataSections::Bind(std::type_index handleType, Binding binding) {
    // The first binding of a type wins; `emplace` ignores a second.
    Bindings().emplace(handleType, binding);
}

GameDataSections::ReaderWithheld::ReaderWithheld(std::string_view objectName)
    : _handleType(SectionNamed(objectName).handleType) {
    if (const auto found = Bindings().find(_handleType); found != Bindings().end()) {
        // Copied before the erase, for the destructor to put back. If no reader was bound,
        // `_binding` stays empty and nothing is restored.
        _binding = found->second;
        Bindings().erase(found);
    }
}

GameDataSections::ReaderWithheld::~ReaderWithheld() {
    if (_binding) Bind(_handleType, *_binding);
}

std::vector<GameDataSections::Entry> GameDataSections::List(const VovezurGameData& data) {
    std::vector<Entry> entries;
    for (const Section& section : Sections()) {
        const Binding* binding = BindingOf(section);
        entries.push_back({section.objectName, binding ? binding->type : nullptr, section.get(data).get()});
    }
    return entries;
}

// Returns one of three functions: one that does nothing for the retired name, one that only warns
// for a section without a reader, and one that reads and stores. An unknown name throws here,
// before any text is read. The last function keeps `this` and `context` as bare pointers, so both
// must outlive its calls.
VovezurGameData::Assigner VovezurGameData::GetAssigner(std::string_view objectName, JsonContext* context) {
    const auto ignore = [](std::string_view) {};
    if (objectName == kRetiredObjectName) return ignore;
    const Section& section = SectionNamed(objectName);
    const GameDataSections::Binding* binding = BindingOf(section);
    if (binding == nullptr) return [name = section.objectName](std::string_view) { WarnDropped(name); };

    return [this, &section, binding, context](std::string_view json) {
        const std::shared_ptr<void> record = binding->read(json, context);
        // A section that the set names but whose text is null would be stored absent, and the set taken as loaded:
        // the game would then run on without that section, and every reader of it would fail on the missing record.
        // Refusing it sends the load to the packaged set, as for any unreadable section.
        if (!record) {
            throw GameDataParsingException(
                fmt::format("GameData Deserialization Issue {} with null data from reader", section.objectName));
        }
        // Reached only after a full read, so an exception above leaves the field as it was.
        section.set(*this, record);
    };
}

void VovezurGameData::RegisterReferences() {
    // The registered functions point into their section, which must outlive them even if this data does not.
    static std::map<std::string_view, std::shared_ptr<void>> registered;
    for (const std::string_view objectName : kReferencedSections) {
        const Section& section = SectionNamed(objectName);
        const GameDataSections::Binding* binding = BindingOf(section);
        std::shared_ptr<void> record = section.get(*this);
        if (binding == nullptr || !record) continue;
        binding->registerReferences(record.get());
        // Replaces the record of an earlier call only after the new one has registered, so the old
        // functions keep their section until then.
        registered[objectName] = std::move(record);
    }
}

bool VovezurGameData::HasNullData() const {
    // Also true where a listed section has no reader in this build. `Quests` and `Collections` are
    // not counted, though they register references as well.
    return !LootBoxes || !LootTables || !Characters || !Products || !Shop || !Scheduler || !Challenges || !GameModes ||
           !AdPlacements;
}

std::vector<std::string> VovezurGameData::MissingSections() const {
    std::vector<std::string> missing;
    for (const GameDataSections::Entry& entry : GameDataSections::List(*this)) {
        // A section without a reader is expected to be empty, so it is not reported.
        if (entry.type != nullptr && entry.record == nullptr) missing.emplace_back(entry.objectName);
    }
    return missing;
}

}  // namespace Brantel::Vovezur
