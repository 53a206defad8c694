#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "platform/base/format.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

/// The texts of the player's language, as the interface and its labels look them up. The owner of the language
/// derives from it and names itself once, at namespace scope, as the current lookup:
///
///     const TextLookup::Source kTexts([]() -> TextLookup& { return Languages(); }, &LanguagesExist);
///
/// A missing key reads as the empty text.
class TextLookup : public Object {
public:
    using CurrentFunction = TextLookup& (*)();
    using ExistsFunction = bool (*)();

    class Source {
    public:
        /// `current` may make the lookup on first use; `exists` says whether it has been made.
        Source(CurrentFunction current, ExistsFunction exists);
    };

    /// Throws while no source has been declared.
    static TextLookup& Current();
    /// Whether the lookup exists, as it does not while the game is taken down.
    static bool Exists();

    virtual std::string GetString(std::string_view key) const = 0;
    /// Fills the text's "{0}", "{1}"... Pass numbers through `FormatNumber` first. A text that does not fit the
    /// arguments is logged, and gives that message.
    template <class... Args>
    std::string FormatString(std::string_view key, const Args&... args) const {
        return FormatStringList(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
    virtual std::string FormatStringList(std::string_view key, std::span<const FormatArg> args) const = 0;
    /// Whole, with the language's group separators.
    virtual std::string FormatNumber(const FormatArg& number) const = 0;

    /// After each language that is installed.
    Event<> OnLocalizationLoaded;
};

}  // namespace Brantel::Vovezur
