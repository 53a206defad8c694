#pragma once

#include <typeinfo>

namespace Brantel::Vovezur {

namespace ProvidedDetail {
/// Throws `InvalidOperationException`, naming the type.
[[noreturn]] void ThrowNotProvided(const std::type_info& type);
}  // namespace ProvidedDetail

/// The one instance of `T` that a layer calls while a layer above it owns and makes it, as the interface's kit calls
/// the game's managers and clocks. The owner names itself once, at namespace scope in a .cpp of its own:
///
///     const Provided<TooltipManager>::Source kTooltips([]() -> TooltipManager& { return AppManagers::Tooltips(); },
///                                                      &AppManagers::HasInstance);
///
/// and the caller asks `Provided<TooltipManager>::Current()`. The functions run at each call, so the owner may make
/// the instance on first use, replace it or take it down.
template <class T>
class Provided {
public:
    using CurrentFunction = T& (*)();
    using ExistsFunction = bool (*)();

    class Source {
    public:
        /// `exists` says whether `current` has its instance without making one; with none, it always has.
        explicit Source(CurrentFunction current, ExistsFunction exists = nullptr) {
            _current = current;
            _exists = exists;
        }
    };

    /// Throws while no source is declared.
    static T& Current() {
        if (_current == nullptr) ProvidedDetail::ThrowNotProvided(typeid(T));
        return _current();
    }
    /// Whether the instance exists, as it does not while the game is taken down.
    static bool Exists() { return _current != nullptr && (_exists == nullptr || _exists()); }

private:
    // Set while the program's statics are made, before anything asks.
    static inline CurrentFunction _current = nullptr;
    static inline ExistsFunction _exists = nullptr;
};

}  // namespace Brantel::Vovezur
