#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/date_time.h"
#include "platform/base/errors.h"

namespace Brantel {

class Culture;
class Guid;

/// One value to be formatted. It owns its text, so it can be stored. An absent value prints as nothing, a bool as
/// "True" or "False". Enums are not accepted: pass the name or the number.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::string text) : _text(std::move(text)) {}
    FormatArg(std::string_view text) : _text(text) {}
    FormatArg(const char* text) : _text(text ? text : "") {}
    FormatArg(char character) : _text(1, character) {}
    FormatArg(std::same_as<bool> auto value) : _text(value ? "True" : "False") {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value)
        : _kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned),
          _byteCount(sizeof(T)),
          _integer(static_cast<int64_t>(value)) {}
    FormatArg(float value) : _kind(Kind::Float), _real(value) {}
    FormatArg(double value) : _kind(Kind::Double), _real(value) {}
    FormatArg(DateTime value) : _kind(Kind::Date), _dateKind(value.Kind()), _integer(value.Ticks()) {}
    FormatArg(TimeSpan value) : _kind(Kind::Span), _integer(value.Ticks()) {}
    FormatArg(const Guid& value);
    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

    /// Applies a specifier, as `FormatValue` describes.
    std::string ToString(std::string_view specifier, const Culture& culture) const;

private:
    enum class Kind : uint8_t { Text, Signed, Unsigned, Float, Double, Date, Span, Identifier };

    Kind _kind = Kind::Text;
    uint8_t _byteCount = 0;
    DateTimeKind _dateKind = DateTimeKind::Unspecified;
    int64_t _integer = 0;
    double _real = 0;
    std::string _text;
};

/// Formats one value, in the invariant culture unless one is given.
///
/// A number takes D, F, N, P, E, X, G or R with an optional precision ("n0", "D4"), or a picture made of 0, #, ".", ","
/// and % with literal text around it ("0.00", "0.##", "#,##0"). Halves round away from zero. With no specifier a real
/// number prints the shortest text that reads back the same ("1.5", "1E+20"). Dates and spans take the patterns of
/// their `ToString`.
std::string FormatValue(const FormatArg& value, std::string_view specifier = {});
std::string FormatValue(const FormatArg& value, std::string_view specifier, const Culture& culture);

/// `Format` for a list of arguments that is made at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);
std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args);

/// Fills the holes "{index[,width][:specifier]}" of a format that comes from data, such as a translated text; "{{" and
/// "}}" are braces. Throws `FormatException`. For messages written in code, `fmt::format` is checked at compile time.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    return FormatList(culture, format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace Brantel
