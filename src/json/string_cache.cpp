/*
 * Keeps texts in a tree whose branches are keyed by chunks of up to ten UTF-16 units, each packed
 * into one int64_t. Add and GetValue cut their text with the same StringCacheStringTokenBuilder
 * and so follow the same path, with the text held by the node of its last chunk.
 * StringCacheCharTokenBuilder packs keys the same way from single characters.
 */
#include "json/string_cache.h"

#include <utility>

#include "platform/base/text.h"

namespace Brantel {
namespace {

// Ten characters of six bits take 60 bits, which fits an int64_t; a change to either number must
// keep the product below 64.
constexpr int kChunkLength = 10;
constexpr int kBitsPerCharacter = 6;
constexpr char16_t kLastAscii = 127;
constexpr size_t kFirstChildCapacity = 10;

// Keeps the low six bits of the character: 'A' (65) adds 1 and 'B' adds 2, so "AB" packs to 1 * 64
// + 2 = 66.
int64_t ShiftIn(int64_t key, char16_t character) {
    return key << kBitsPerCharacter | (character & ((1 << kBitsPerCharacter) - 1));
}

}  // namespace

int64_t StringCacheStringTokenBuilder::GetKey() {
    int64_t key = 0;
    for (int count = 0; count < kChunkLength && !IsDone(); ++count) {
        key = ShiftIn(key, NextCodeUnit());
    }
    return key;
}

char16_t StringCacheStringTokenBuilder::NextCodeUnit() {
    // The second half of a pair goes out before more bytes are read, even if a new chunk begins
    // between the halves.
    if (_pendingLowSurrogate != 0) return std::exchange(_pendingLowSurrogate, 0);
    if (static_cast<unsigned char>(_data.front()) < 0x80) {
        const char16_t unit = static_cast<unsigned char>(_data.front());
        _data.remove_prefix(1);
        return unit;
    }
    size_t offset = 0;
    const char32_t character = Strings::NextCodePoint(_data, offset);
    _data.remove_prefix(offset);
    if (character < 0x10000) return static_cast<char16_t>(character);
    // For U+1F600 the offset is 0xF600: the low unit is 0xDE00, kept for the next call, and the
    // high unit 0xD83D is returned now.
    _pendingLowSurrogate = static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
    return static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
}

// True means a chunk has ended, either by its tenth character or by one outside 'A' to 127, which
// discards what was gathered.
bool StringCacheCharTokenBuilder::AddKey(char16_t character) {
    if (character < 'A' || character > kLastAscii) {
        *this = {};
        return true;
    }
    _key = ShiftIn(_key, character);
    return ++_position == kChunkLength;
}

int64_t StringCacheCharTokenBuilder::GetKey() {
    _position = 0;
    return std::exchange(_key, 0);
}

// A text of 23 units passes through three nodes, with chunks of 10, 10 and 3. Adding it again
// reuses them.
void StringCache::Add(std::string_view text) {
    StringCache* node = this;
    for (StringCacheStringTokenBuilder chunks(text); !chunks.IsDone();) {
        node = &node->GetOrCreate(chunks.GetKey());
    }
    node->_value = text;
}

const std::string* StringCache::GetValue(std::string_view text) const {
    const StringCache* node = this;
    // Ends at the first chunk without a child, and creates no nodes.
    for (StringCacheStringTokenBuilder chunks(text); node && !chunks.IsDone();) {
        node = node->Get(chunks.GetKey());
    }
    return node ? node->Value() : nullptr;
}

StringCache& StringCache::GetOrCreate(int64_t key) {
    if (_subNodes.empty()) _subNodes.reserve(kFirstChildCapacity);
    // A new key starts with a null pointer, filled below. Nodes live on the heap, so references to
    // them survive a rehash.
    std::unique_ptr<StringCache>& child = _subNodes[key];
    if (!child) child = std::make_unique<StringCache>();
    return *child;
}

const StringCache* StringCache::Get(int64_t key) const {
    const auto found = _subNodes.find(key);
    return found == _subNodes.end() ? nullptr : found->second.get();
}

}  // namespace Brantel
