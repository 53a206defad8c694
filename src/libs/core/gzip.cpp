/*
 * Turns bytes into a gzip stream and back through zlib. Both directions set up a `z_stream`, tie
 * its release to the scope, and let one shared loop pull the output out in chunks until zlib
 * reports the end of the stream.
 */
#include "libs/core/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>

#include "platform/base/errors.h"
#include "platform/base/hold.h"

namespace Brantel::Gzip {
namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer in place of its own: 15
// + 16 = 31.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

/// Feeds all of `input` through `step`, which is `deflate` or `inflate`.
std::string Drain(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input,
                  std::size_t sizeLimit) {
    // The stream points into the caller's bytes without copying them, so `input` has to outlive
    // the loop. Its whole length is given at once and must fit in `uInt`.
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = CheckedCast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Input that is cut short ends here too: with nothing left to read, `inflate` makes no
        // progress and returns `Z_BUF_ERROR`, so the loop cannot spin.
        if (status != Z_OK && status != Z_STREAM_END) throw InvalidDataException("The compressed data is damaged.");
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so the output passes the limit by at most 16384 bytes before
        // this throws.
        if (output.size() > sizeLimit) throw InvalidDataException("The compressed data is too large.");
    }
    return output;
}

}  // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // Declared only after a successful init, and it also frees zlib's state when `Drain` throws.
    const ScopeExit end([&] { deflateEnd(&stream); });
    // `Z_FINISH` tells `deflate` that no more input follows; it returns `Z_OK` while output
    // remains, and the loop calls again.
    return Drain(stream, &deflate, Z_FINISH, bytes, std::string::npos);
}

std::string Decompress(std::string_view compressed, std::size_t sizeLimit) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });
    return Drain(stream, &inflate, Z_NO_FLUSH, compressed, sizeLimit);
}

}  // namespace Brantel::Gzip
