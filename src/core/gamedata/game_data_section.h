#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/gamedata/vovezur_game_data.h"
#include "json/json_api.h"
#include "json/json_parser.h"

namespace Brantel::Vovezur {

/// Ties the sections of `VovezurGameData` to their record types, which that class knows only by name.
namespace GameDataSections {

struct Binding {
    const TypeInfo* type;
    std::shared_ptr<void> (*read)(std::string_view json, JsonContext* context);
    void (*registerReferences)(void* record);
};

struct Entry {
    std::string_view objectName;
    /// Null for a section that no feature has declared.
    const TypeInfo* type;
    void* record;
};

void Bind(std::type_index handleType, Binding binding);
std::vector<Entry> List(const VovezurGameData& data);

/// Leaves one section without its reader for as long as it lives, as in a build that lacks the section's feature.
class ReaderWithheld {
public:
    explicit ReaderWithheld(std::string_view objectName);
    ~ReaderWithheld();
    ReaderWithheld(const ReaderWithheld&) = delete;
    ReaderWithheld& operator=(const ReaderWithheld&) = delete;

private:
    std::type_index _handleType;
    std::optional<Binding> _binding;
};

}  // namespace GameDataSections

/// Makes the game read a section. Declare one beside the description of the section's record:
///
///     const GameDataSection<BoardDataCollection> kBoardsSection;
///
/// The record is read on a worker, so its after-load hooks may touch nothing else. A section that others refer to has a
/// public `RegisterReferences()`, which runs on the main thread.
template <class T>
class GameDataSection {
public:
    GameDataSection() { GameDataSections::Bind(typeid(Shared<T>), {&TypeOf<T>(), &Read, &RegisterReferences}); }

private:
    static std::shared_ptr<void> Read(std::string_view json, JsonContext* context) {
        // A damaged section is unreadable as a whole, not read with holes.
        const JsonParser::Strict strict;
        // A section whose lists hold records of several types reads itself: `static Shared<T> ReadSection(...)`.
        if constexpr (requires { T::ReadSection(json, context); }) {
            return T::ReadSection(json, context).Pointer();
        } else {
            return JsonApi::Deserialize<Shared<T>>(json, context).Pointer();
        }
    }

    static void RegisterReferences([[maybe_unused]] void* record) {
        if constexpr (requires(T& section) { section.RegisterReferences(); }) {
            static_cast<T*>(record)->RegisterReferences();
        }
    }
};

}  // namespace Brantel::Vovezur
