/*
 * Turns the bytes of an older save, a BSON document behind a short header, into a JSON tree.
 * `DeserializeFile` steps over the header and hands the rest to the parser, where `DocumentReader`
 * descends into nested documents by recursion. All levels share one `Reader` whose position only
 * moves forward, so values must be read in the order in which they are stored. A bad size, text or
 * kind throws, so no partial tree is returned. A base64 and gzip response is unpacked first and
 * then takes the same path.
 */
#include "profile/legacy/ostrik_bson_parser.h"

#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstring>
#include <type_traits>

#include "core/time/vovezur_time.h"
#include "libs/core/crypt/base64.h"
#include "libs/core/gzip.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/guid.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur::Migration {
namespace {

constexpr int kGuidSubtype = 4;
constexpr int kObjectIdBytes = 12;
constexpr int kMaximumDecimalScale = 28;
/// Beyond both ends of the game's dates, and small enough that its ticks cannot overflow.
constexpr int64_t kDateLimitMilliseconds = 400'000'000'000'000;

// The element kinds of the BSON format. Kinds that are refused are listed too, so that the error
// can tell them from a byte that is no kind at all.
enum Kind : uint8_t {
    kDouble = 0x01,
    kString = 0x02,
    kDocument = 0x03,
    kArray = 0x04,
    kBinary = 0x05,
    kUndefined = 0x06,
    kObjectId = 0x07,
    kBoolean = 0x08,
    kDateTime = 0x09,
    kNull = 0x0A,
    kRegex = 0x0B,
    kDbPointer = 0x0C,
    kJavaScript = 0x0D,
    kSymbol = 0x0E,
    kJavaScriptWithScope = 0x0F,
    kInt32 = 0x10,
    kTimestamp = 0x11,
    kInt64 = 0x12,
    kDecimal128 = 0x13,
    kMaxKey = 0x7F,
    kMinKey = 0xFF,
};

// As it never returns, a branch of a function that gives a value can end with this call, as in the
// switch of `ReadElement`.
[[noreturn]] void Fail(const std::string& message) {
    throw InvalidDataException(message);
}

/// Reads little-endian values from the front of the bytes, and counts its position. Each read names the end that it
/// must not pass: that of the innermost document being read.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    size_t Position() const { return _position; }
    size_t Size() const { return _bytes.size(); }

    // `end` must not lie before the position, or the unsigned difference would wrap. Comparing
    // with what is left, rather than adding `count` to the position, keeps a huge count from
    // overflowing. The result is a view into the input, not a copy.
    std::string_view Take(size_t count, size_t end) {
        if (count > end - _position) Fail(Format("The save ends inside a value at 0x{0:X}", _position));
        const std::string_view taken = _bytes.substr(_position, count);
        _position += count;
        return taken;
    }
    uint8_t Byte(size_t end) { return static_cast<uint8_t>(Take(1, end)[0]); }
    template <std::integral T>
    T Number(size_t end) {
        const std::string_view bytes = Take(sizeof(T), end);
        std::make_unsigned_t<T> value = 0;
        // Goes from the last byte to the first, as the lowest is stored first: 2C 01 00 00 gives
        // 0x012C, or 300. The value is built unsigned, and the cast at the end brings back the
        // sign.
        for (size_t index = sizeof(T); index-- > 0;) {
            value = static_cast<std::make_unsigned_t<T>>(value << 8) | static_cast<uint8_t>(bytes[index]);
        }
        return static_cast<T>(value);
    }
    double Double(size_t end) { return std::bit_cast<double>(Number<uint64_t>(end)); }
    /// The bytes up to a 0 byte, which is passed over.
    std::string_view ReadNullTerminatedString(size_t end) {
        // The bytes are cut only at `end`, not at the position, so the index found still counts
        // from the start of the input.
        const size_t terminator = _bytes.substr(0, end).find('\0', _position);
        if (terminator == std::string_view::npos) Fail(Format("A key runs past its document at 0x{0:X}", _position));
        const std::string_view text = _bytes.substr(_position, terminator - _position);
        _position = terminator + 1;
        return text;
    }

private:
    std::string_view _bytes;
    size_t _position = 0;
};

// Copies the text, so the tree does not depend on the input buffer. `position` serves the error
// message alone.
std::string Utf8(std::string_view text, size_t position) {
    if (!Strings::IsValidUtf8(text)) Fail(Format("A text that is not UTF-8 at 0x{0:X}", position));
    return std::string(text);
}

/// Milliseconds from the Unix epoch, as the text in which the earlier edition's mapper read its dates.
std::string ReadDatetime(int64_t milliseconds) {
    // This clamp has to come before the multiplication into ticks. The second one, on the finished
    // date, narrows it to the game's range, so an absurd date becomes the nearest bound instead of
    // failing the import.
    milliseconds = std::clamp(milliseconds, -kDateLimitMilliseconds, kDateLimitMilliseconds);
    const int64_t ticks = DateTime::UnixEpoch().Ticks() + milliseconds * TimeSpan::kTicksPerMillisecond;
    const DateTime date =
        std::clamp(DateTime::FromTicks(ticks, DateTimeKind::Utc), VovezurTime::MinValueUTC, VovezurTime::MaxValueUTC);
    std::string text = Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}", date.Year(), date.Month(), date.Day(),
                              date.Hour(), date.Minute(), date.Second());
    // Seven digits, as a second has ten million ticks. A quarter of a second is 2500000, which is
    // trimmed to .25, and a whole second gets no fraction at all.
    std::string fraction = Format("{0:D7}", date.Ticks() % TimeSpan::kTicksPerSecond);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text + "Z";
}

// The sixteen bytes are a 96-bit integer in three words, lowest first, and then a word of flags
// with the scale in bits 16 to 23 and the sign in the top bit. This is not the IEEE layout that
// standard BSON gives this kind. The number is built as text, so no digit is lost to a double.
JsonValue ReadDecimal(Reader& reader, size_t end) {
    const auto low = reader.Number<uint32_t>(end);
    const auto middle = reader.Number<uint32_t>(end);
    const auto high = reader.Number<uint32_t>(end);
    const auto flags = reader.Number<uint32_t>(end);
    const int scale = static_cast<int>((flags >> 16) & 0xFF);
    if (scale > kMaximumDecimalScale) Fail(Format("A decimal with the scale {0} at 0x{1:X}", scale, reader.Position()));
    unsigned __int128 value =
        (static_cast<unsigned __int128>(high) << 64) | (static_cast<unsigned __int128>(middle) << 32) | low;
    std::string digits;
    // Runs at least once, so that zero gives the digit 0 and not an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    // Leaves at least one digit before the point. With the scale 2, the digit 5 is padded to 005
    // and becomes 0.05, while 12345 needs no padding and becomes 123.45.
    if (digits.size() <= static_cast<size_t>(scale))
        digits.insert(0, static_cast<size_t>(scale) + 1 - digits.size(), '0');
    if (scale > 0) digits.insert(digits.size() - static_cast<size_t>(scale), ".");
    if ((flags & 0x8000'0000u) != 0) digits.insert(0, "-");
    return JsonValue::FromDecimal(std::move(digits));
}

class DocumentReader {
public:
    explicit DocumentReader(std::string_view bytes) : _reader(bytes) {}

    // The root counts as depth 1. Its own size decides where reading stops, so bytes after it are
    // not looked at.
    Shared<JsonDict> ReadRoot() {
        JsonValue root = ReadDocument(/*isArray=*/false, _reader.Size(), 1);
        return root.AsDict();
    }

private:
    /// A document that starts here and ends no later than `end`.
    JsonValue ReadDocument(bool isArray, size_t end, int depth) {
        // Tested before anything is read, so the depth of the recursion is bounded whatever the
        // input holds.
        if (depth > OstrikBsonParser::MaximumDepth) {
            Fail(Format("Documents nest deeper than {0} at 0x{1:X}", OstrikBsonParser::MaximumDepth,
                        _reader.Position()));
        }
        const size_t start = _reader.Position();
        const int32_t size = _reader.Number<int32_t>(end);
        // The size counts itself and the terminator, so 5 is the empty document.
        if (size < 5 || static_cast<size_t>(size) > end - start) {
            Fail(Format("A document of {0} bytes at 0x{1:X}, where {2} are left", size, start, end - start));
        }
        const size_t documentEnd = start + static_cast<size_t>(size);
        // The last byte is kept for the terminator, and nested documents get this same limit as
        // their `end`. A document of 12 bytes that starts at 4 ends at 16, and its elements at 15.
        const size_t elementsEnd = documentEnd - 1;

        JsonDict dict;
        JsonList list;
        // Each element takes at least its kind and the 0 byte of its key, so the loop moves
        // forward, and as no read passes `elementsEnd`, it stops exactly there.
        while (_reader.Position() < elementsEnd) {
            const uint8_t kind = _reader.Byte(elementsEnd);
            const std::string key = Utf8(_reader.ReadNullTerminatedString(elementsEnd), _reader.Position());
            JsonValue value = ReadElement(kind, key, elementsEnd, depth);
            // The keys of an array are read only to get past them. The stored order decides the
            // index, and a repeated key is no error here.
            if (isArray) {
                list.Add(std::move(value));
            } else {
                if (dict.ContainsKey(key)) Fail(Format("The key {0} occurs twice at 0x{1:X}", key, _reader.Position()));
                dict.Add(key, std::move(value));
            }
        }
        _reader.Byte(documentEnd);  // The terminator, which the earlier edition never checked either.
        if (isArray) return JsonValue(std::move(list));
        return JsonValue(std::move(dict));
    }

    // Reads the value that follows a kind and key, and leaves the position at the next element.
    // `key` is used only in messages. `depth` is that of the document around the element, so a
    // nested one gets one more.
    JsonValue ReadElement(uint8_t kind, const std::string& key, size_t end, int depth) {
        switch (kind) {
            case kDouble: {
                const size_t position = _reader.Position();
                const double number = _reader.Double(end);
                // JSON text has no NaN or infinity, so a tree with one could never be saved again.
                if (!std::isfinite(number))
                    Fail(Format("A number that is not finite, key={0} pos=0x{1:X}", key, position));
                return number;
            }
            case kString:
                return ReadString(end);
            case kDocument:
                return ReadDocument(/*isArray=*/false, end, depth + 1);
            case kArray:
                return ReadDocument(/*isArray=*/true, end, depth + 1);
            case kBinary:
                return ReadBinary(end);
            case kObjectId:
                return JsonValue::FromBytes(std::string(_reader.Take(kObjectIdBytes, end)));
            case kBoolean:
                // Any byte other than 1 is read as false.
                return _reader.Byte(end) == 1;
            case kDateTime:
                return ReadDatetime(_reader.Number<int64_t>(end));
            case kNull:
                return nullptr;
            case kInt32:
                return _reader.Number<int32_t>(end);
            case kTimestamp:
                return _reader.Number<uint64_t>(end);
            case kInt64:
                return _reader.Number<int64_t>(end);
            case kDecimal128:
                return ReadDecimal(_reader, end);
            case kUndefined:
            case kDbPointer:
            case kSymbol:
                Fail(
                    Format("Deprecated element kind, key={0} kind=0x{1:X} pos=0x{2:X}", key, kind, _reader.Position()));
            case kRegex:
            case kJavaScript:
            case kJavaScriptWithScope:
            case kMaxKey:
            case kMinKey:
                Fail(Format("Unsupported element key={0} kind=0x{1:X} pos=0x{2:X}", key, kind, _reader.Position()));
            default:
                Fail(Format("Unknown element key={0} kind=0x{1:X} pos=0x{2:X}", key, kind, _reader.Position()));
        }
    }

    /// A document whose keys are not read: its values, in order.
    JsonValue ReadArray(size_t end, int depth) { return ReadDocument(/*isArray=*/true, end, depth); }

    /// Its length counts the terminator.
    JsonValue ReadString(size_t end) {
        const size_t start = _reader.Position();
        const int32_t length = _reader.Number<int32_t>(end);
        // The length covers the terminator, so 1 is the empty text, and this one test makes room
        // for both reads below. The text "hi" has the length 3: two bytes are taken and the third
        // is passed over.
        if (length < 1 || static_cast<size_t>(length) > end - _reader.Position()) {
            Fail(Format("A text of {0} bytes at 0x{1:X}, where {2} are left", length, start, end - _reader.Position()));
        }
        std::string text = Utf8(_reader.Take(static_cast<size_t>(length) - 1, end), start);
        _reader.Byte(end);
        return text;
    }

    JsonValue ReadBinary(size_t end) {
        const size_t start = _reader.Position();
        const int32_t length = _reader.Number<int32_t>(end);
        const uint8_t subtype = _reader.Byte(end);
        if (length < 0 || static_cast<size_t>(length) > end - _reader.Position()) {
            Fail(Format("Binary data of {0} bytes at 0x{1:X}, where {2} are left", length, start,
                        end - _reader.Position()));
        }
        const std::string_view bytes = _reader.Take(static_cast<size_t>(length), end);
        // Other subtypes, and a subtype 4 of another length, stay plain bytes. The size test also
        // keeps the copy below within `bytes`.
        if (subtype == kGuidSubtype && bytes.size() == Guid::Bytes().size()) {
            Guid::Bytes guid;
            std::memcpy(guid.data(), bytes.data(), guid.size());
            return Guid::FromMixedEndianBytes(guid);
        }
        return JsonValue::FromBytes(std::string(bytes));
    }

    Reader _reader;
};

}  // namespace

Shared<JsonDict> OstrikBsonParser::Parse(std::string_view bytes) {
    return DocumentReader(bytes).ReadRoot();
}

std::optional<std::string> OstrikBsonApi::ReadHash(std::string_view file, size_t& documentStart) {
    Reader reader(file);
    if (reader.Size() < sizeof(int32_t)) Fail("The save is too short for its header");
    // The first number tells two layouts apart. If it equals `HASH_SIZE`, the hash and one more
    // number stand before the document. With any other value there is no hash, and the document
    // starts right after that number, at byte 4.
    if (reader.Number<int32_t>(reader.Size()) != HASH_SIZE) {
        documentStart = sizeof(int32_t);
        return std::nullopt;
    }
    if (reader.Size() < HeaderBytes) Fail("The save is too short for its header");
    std::string hash = FormatHash(reader.Take(HASH_SIZE, reader.Size()));
    reader.Number<int32_t>(reader.Size());  // Written by the earlier edition, and never read by it.
    documentStart = reader.Position();
    return hash;
}

std::string OstrikBsonApi::FormatHash(std::string_view bytes) {
    return Strings::ToHex(bytes);
}

Shared<JsonDict> OstrikBsonApi::DeserializeFile(std::string_view file) {
    size_t documentStart = 0;
    // Called for `documentStart`, which is set on both ways of returning. A header that is too
    // short throws, so the offset cannot lie past the end of the file.
    ReadHash(file, documentStart);
    return OstrikBsonParser::Parse(file.substr(documentStart));
}

Shared<JsonDict> OstrikBsonApi::DeserializeBase64GZippedResponse(std::string_view base64) {
    // The unpacked bytes last only until this statement ends, which is enough, as the tree holds
    // its own copies of texts and binary data.
    return DeserializeFile(Gzip::Decompress(Base64::Decode(base64), GzippedSizeLimit));
}

}  // namespace Brantel::Vovezur::Migration
