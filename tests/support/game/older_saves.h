#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "json/json_dom.h"

namespace Brantel::Testing {

/// Writes the two formats of older saves that the game imports, so that tests and scripts have files of both to start
/// from: the single-file profile of earlier builds, and the earlier edition's binary save.
namespace OlderSaves {

/// The earlier edition's document for a tree: integers that fit 32 bits as such, other integers as 64-bit, reals,
/// texts, flags, null, objects and lists (whose keys are their indexes).
std::string BsonDocument(const JsonDict& tree);
/// One element, for documents that the tree cannot describe: a kind byte, a key and the value's bytes.
std::string BsonElement(uint8_t kind, std::string_view key, std::string_view value);
/// A document around elements.
std::string BsonWrap(std::string_view elements);
/// A save file: the header with a 20-byte hash of the document, then the document.
std::string OstrikFile(std::string_view document);

/// A played single-file profile: coins, keys, couriers, boards, a high score, missions and settings.
JsonDict LegacyProfile();
/// A played save of the earlier edition, with ids that today's game data knows and some that it does not.
JsonDict OstrikSave();

/// The bytes cut to `keep`.
std::string CutShort(std::string_view bytes, size_t keep);
/// The bytes from `from` on replaced by noise of the same length, the same for the same seed.
std::string FillWithNoise(std::string_view bytes, size_t from, uint32_t seed);

}  // namespace OlderSaves
}  // namespace Brantel::Testing
