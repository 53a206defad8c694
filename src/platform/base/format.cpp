#include "platform/base/format.h"

#include <climits>
#include <cmath>

#include "platform/base/culture.h"
#include "platform/base/decimal_number.h"
#include "platform/base/guid.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

constexpr int kMaxWidth = 1000;

std::optional<std::string> TryHex(int64_t value, int byteCount, std::string_view specifier) {
    if (!Strings::StartsWithIgnoreCase(specifier, "x") || specifier.size() > 3) return std::nullopt;
    const auto width = specifier.size() == 1 ? 1 : Strings::ParseUInt64(specifier.substr(1));
    if (!width) return std::nullopt;
    const uint64_t mask = UINT64_MAX >> ((sizeof(uint64_t) - byteCount) * CHAR_BIT);
    const std::string digits = Strings::PadLeft(fmt::format("{:x}", static_cast<uint64_t>(value) & mask), *width, '0');
    return specifier.front() == 'X' ? Strings::ToUpper(digits) : digits;
}

std::string RealText(auto value, std::string_view specifier, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return DecimalNumber(value).Format(specifier, culture.Numbers());
}

/// `hole` is "index[,width][:specifier]".
std::string FillHole(std::string_view hole, std::span<const FormatArg> args, const Culture& culture) {
    const size_t colon = hole.find(':');
    const std::string_view specifier = colon == std::string_view::npos ? "" : hole.substr(colon + 1);
    const std::string_view place = hole.substr(0, colon);
    const size_t comma = place.find(',');
    const auto index = Strings::ParseUInt64(place.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : Strings::ParseInt(place.substr(comma + 1));
    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) {
        throw FormatException(fmt::format("\"{{{}}}\" is no valid place for an argument", hole));
    }
    if (*index >= args.size()) {
        throw FormatException(fmt::format("The format asks for argument {}, but {} were given", *index, args.size()));
    }
    const std::string text = args[*index].ToString(specifier, culture);
    return *width < 0 ? Strings::PadRight(text, -*width) : Strings::PadLeft(text, *width);
}

}  // namespace

FormatArg::FormatArg(const Guid& value) : _kind(Kind::Identifier), _text(value.ToString()) {}

std::string FormatArg::ToString(std::string_view specifier, const Culture& culture) const {
    switch (_kind) {
        case Kind::Text:
            break;
        case Kind::Signed:
        case Kind::Unsigned: {
            if (auto hex = TryHex(_integer, _byteCount, specifier)) return *std::move(hex);
            auto number =
                _kind == Kind::Signed ? DecimalNumber(_integer) : DecimalNumber(static_cast<uint64_t>(_integer));
            return std::move(number).Format(specifier, culture.Numbers());
        }
        case Kind::Float:
            return RealText(static_cast<float>(_real), specifier, culture);
        case Kind::Double:
            return RealText(_real, specifier, culture);
        case Kind::Date:
            return DateTime::FromTicks(_integer, _dateKind).ToString(specifier, culture);
        case Kind::Span:
            return TimeSpan::FromTicks(_integer).ToString(specifier);
        case Kind::Identifier:
            return Guid::TryParse(_text)->ToString(specifier);
    }
    return _text;
}

std::string FormatValue(const FormatArg& value, std::string_view specifier) {
    return value.ToString(specifier, Culture::Invariant());
}

std::string FormatValue(const FormatArg& value, std::string_view specifier, const Culture& culture) {
    return value.ToString(specifier, culture);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    return FormatList(Culture::Invariant(), format, args);
}

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            result += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            result += format[at++];
        } else {
            const size_t close = c == '{' ? format.find('}', at) : std::string_view::npos;
            if (close == std::string_view::npos)
                throw FormatException(fmt::format("Unmatched brace in \"{}\"", format));
            result += FillHole(format.substr(at + 1, close - at - 1), args, culture);
            at = close;
        }
    }
    return result;
}

}  // namespace Brantel
