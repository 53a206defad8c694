#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Brantel::Gzip {

constexpr std::size_t kDefaultSizeLimit = std::size_t{256} << 20;

std::string Compress(std::string_view bytes);
/// Throws `InvalidDataException` for damaged or cut data, and for a result larger than `sizeLimit`.
std::string Decompress(std::string_view compressed, std::size_t sizeLimit = kDefaultSizeLimit);

}  // namespace Brantel::Gzip
