#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brantel {

/// An address split as RFC 3986 does. The components keep their percent-escapes.
struct Url {
    /// Lower case, without the colon; empty in a relative reference.
    std::string scheme;
    /// "user@host:port"; absent where there is no "//", as in "mailto:".
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    /// Nothing unless the text has a scheme and is free of control characters.
    static std::optional<Url> TryParse(std::string_view text);
    /// As `TryParse`, but throws `FormatException`.
    static Url Parse(std::string_view text);

    /// Lower case, without user and port.
    std::string Host() const;
    /// The decoded names and values, in order.
    std::vector<std::pair<std::string, std::string>> QueryParameters() const;
    /// Where `reference` leads from here: a relative path replaces the last segment, a rooted one the whole path.
    Url Resolve(std::string_view reference) const;
    std::string ToString() const;

    bool operator==(const Url&) const = default;
};

}  // namespace Brantel
