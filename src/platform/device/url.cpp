#include "platform/device/url.h"

#include <algorithm>
#include <cctype>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

/// Removes the first `mark` and all after it from `text`, and returns what followed the mark.
std::optional<std::string> CutTail(std::string_view& text, char mark) {
    const size_t position = text.find(mark);
    if (position == std::string_view::npos) return std::nullopt;
    std::string tail(text.substr(position + 1));
    text = text.substr(0, position);
    return tail;
}

bool IsScheme(std::string_view text) {
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, isAllowed);
}

Url SplitReference(std::string_view text) {
    Url url;
    url.fragment = CutTail(text, '#');
    url.query = CutTail(text, '?');
    if (const size_t colon = text.find(':'); colon != std::string_view::npos && IsScheme(text.substr(0, colon))) {
        url.scheme = Strings::ToLower(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        const size_t pathStart = std::min(text.find('/', 2), text.size());
        url.authority = text.substr(2, pathStart - 2);
        text.remove_prefix(pathStart);
    }
    url.path = text;
    return url;
}

std::string WithoutDotSegments(std::string_view path) {
    const std::vector<std::string> segments = Strings::Split(path, '/');
    const size_t rootCount = path.starts_with('/') ? 1 : 0;
    std::vector<std::string> kept;
    for (const std::string& segment : segments) {
        if (segment == ".." && kept.size() > rootCount) kept.pop_back();
        if (segment != "." && segment != "..") {
            kept.push_back(segment);
        } else if (&segment == &segments.back()) {
            kept.emplace_back();
        }
    }
    return Strings::Join(kept, "/");
}

}  // namespace

std::optional<Url> Url::TryParse(std::string_view text) {
    text = Strings::Trim(text);
    if (std::ranges::any_of(text, [](unsigned char c) { return std::iscntrl(c); })) return std::nullopt;
    Url url = SplitReference(text);
    if (url.scheme.empty()) return std::nullopt;
    return url;
}

Url Url::Parse(std::string_view text) {
    if (auto url = TryParse(text)) return *std::move(url);
    throw FormatException(fmt::format("\"{}\" is no absolute address", text));
}

std::string Url::Host() const {
    if (!authority) return {};
    const std::string_view host = std::string_view(*authority).substr(authority->rfind('@') + 1);
    return Strings::ToLower(host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':')));
}

std::vector<std::pair<std::string, std::string>> Url::QueryParameters() const {
    std::vector<std::pair<std::string, std::string>> parameters;
    for (std::string_view name : Strings::Split(query.value_or(""), '&', Strings::EmptyParts::Remove)) {
        const std::string value = CutTail(name, '=').value_or("");
        parameters.emplace_back(Strings::PercentDecode(name), Strings::PercentDecode(value));
    }
    return parameters;
}

Url Url::Resolve(std::string_view reference) const {
    Url target = SplitReference(reference);
    if (target.scheme.empty() && !target.authority) {
        target.authority = authority;
        if (target.path.empty()) {
            target.path = path;
            if (!target.query) target.query = query;
        } else if (!target.path.starts_with('/')) {
            target.path.insert(0, authority && path.empty() ? "/" : path.substr(0, path.rfind('/') + 1));
        }
    }
    if (target.scheme.empty()) target.scheme = scheme;
    target.path = WithoutDotSegments(target.path);
    return target;
}

std::string Url::ToString() const {
    std::string text = scheme.empty() ? "" : scheme + ':';
    if (authority) text += "//" + *authority;
    text += path;
    if (query) text += '?' + *query;
    if (fragment) text += '#' + *fragment;
    return text;
}

}  // namespace Brantel
