/*
 * Reads and writes files made of a plain head followed by counter-mode data. `ReadStream` and
 * `WriteStream` settle the head and the data length, then hand the underlying stream to a
 * `Buffer`, which transforms bytes as they pass. The keystream must stay in step with the data
 * offset, which is why seeking is refused and appending first skips the existing length. `Encrypt`
 * and `Decrypt` handle the same layout in memory.
 */
#include "libs/core/crypt/encrypted_ctr_stream.h"

#include <algorithm>
#include <array>

#include "libs/core/crypt/aes.h"
#include "libs/core/crypt/digests.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

constexpr std::size_t kHeadSize = EncryptedCTRStream::kHeadSize;

CounterModeCryptoTransform TransformFor(std::string_view head) {
    // The head holds the counter first and the key second, the reverse of the constructor's
    // arguments. Only the first 32 bytes are read, so callers may pass a whole file.
    return {head.substr(Crypt::kAesBlockSize, Crypt::kAesBlockSize), head.substr(0, Crypt::kAesBlockSize)};
}

std::string ReadHead(std::streambuf& file) {
    // If the file is too short, the rest of the head stays zero. No data follows in that case, so
    // nothing is decrypted with it.
    std::string head(kHeadSize, '\0');
    file.sgetn(head.data(), kHeadSize);
    return head;
}

void WriteAll(std::streambuf& file, std::string_view bytes) {
    if (file.sputn(bytes.data(), std::ssize(bytes)) != std::ssize(bytes)) {
        throw IOException("The encrypted file could not be written.");
    }
}

/// The bytes from the read position to the end.
std::int64_t Remaining(std::streambuf& file) {
    // Measures by seeking to the end and then restores the read position, so the underlying stream
    // must be seekable.
    const std::streampos here = file.pubseekoff(0, std::ios::cur, std::ios::in);
    const std::streampos end = file.pubseekoff(0, std::ios::end, std::ios::in);
    file.pubseekpos(here, std::ios::in);
    return end - here;
}

}  // namespace

class EncryptedCTRStream::Buffer final : public std::streambuf {
public:
    Buffer(std::unique_ptr<std::istream> stream, std::string_view head, std::ios::openmode mode, std::int64_t length)
        : _stream(std::move(stream)), _transform(TransformFor(head)), _writes(mode == std::ios::out), _length(length) {
        if (!_writes) return;
        // New bytes continue after the existing data. Appending to 100 bytes must start at
        // keystream offset 100, or a reader, which decrypts from offset 0 in one run, would get
        // garbage.
        _transformed = length;
        _transform.Seek(length);
    }

    // A reader's length is fixed from the start; a writer's grows with `_transformed`.
    std::int64_t Length() const { return std::max(_length, _transformed); }
    // Bytes decrypted but not yet taken do not count: after a chunk of 4096 with 100 consumed, the
    // position is 100. A writer has no get area, so nothing is subtracted.
    std::int64_t Position() const { return _transformed - (egptr() - gptr()); }

private:
    int_type underflow() override {
        if (_writes) throw NotSupportedException("The stream only writes.");
        const std::streamsize count = _stream->rdbuf()->sgetn(_chunk.data(), std::ssize(_chunk));
        _transform.TransformBlock(std::span(_chunk).first(count));
        _transformed += count;
        setg(_chunk.data(), _chunk.data(), _chunk.data() + count);
        // `to_int_type` keeps a data byte of 0xFF distinct from the end of the file.
        return count > 0 ? traits_type::to_int_type(_chunk[0]) : traits_type::eof();
    }

    std::streamsize xsputn(const char* data, std::streamsize count) override {
        if (!_writes) throw NotSupportedException("The stream only reads.");
        // The caller's bytes are const and the transform works in place, so it needs a copy.
        std::string bytes(data, count);
        _transform.TransformBlock(bytes);
        WriteAll(*_stream->rdbuf(), bytes);
        _transformed += count;
        return count;
    }

    // No put area is ever set, so single characters arrive here and are written one at a time. An
    // eof argument writes nothing and still reports success.
    int_type overflow(int_type character) override {
        const char byte = traits_type::to_char_type(character);
        if (character != traits_type::eof()) xsputn(&byte, 1);
        return traits_type::not_eof(character);
    }

    int sync() override { return _stream->rdbuf()->pubsync(); }

    // `tellg` and `tellp` also end up here and throw; `Position` gives the offset instead.
    pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override {
        throw NotSupportedException("An encrypted stream cannot seek.");
    }
    pos_type seekpos(pos_type, std::ios::openmode mode) override { return seekoff(0, std::ios::beg, mode); }

    // Held as an `istream` for both directions; writing goes through its `rdbuf`, which needs no
    // `ostream`.
    std::unique_ptr<std::istream> _stream;
    CounterModeCryptoTransform _transform;
    bool _writes;
    std::int64_t _length;
    std::int64_t _transformed = 0;
    std::array<char, 4096> _chunk{};
};

EncryptedCTRStream::EncryptedCTRStream(std::unique_ptr<Buffer> buffer)
    : std::iostream(buffer.get()), _buffer(std::move(buffer)) {
    // The standard stream functions catch what the buffer throws and set badbit. This mask makes
    // them rethrow it, so failures reach the caller.
    exceptions(std::ios::badbit);
}

EncryptedCTRStream::~EncryptedCTRStream() = default;

std::unique_ptr<EncryptedCTRStream> EncryptedCTRStream::ReadStream(std::unique_ptr<std::istream> stream) {
    const std::string head = ReadHead(*stream->rdbuf());
    // Measured after the head was read, so it counts data only, and before `stream` is moved away.
    const std::int64_t length = Remaining(*stream->rdbuf());
    auto buffer = std::make_unique<Buffer>(std::move(stream), head, std::ios::in, length);
    return std::unique_ptr<EncryptedCTRStream>(new EncryptedCTRStream(std::move(buffer)));
}

std::unique_ptr<EncryptedCTRStream> EncryptedCTRStream::WriteStream(std::unique_ptr<std::iostream> stream) {
    std::streambuf& file = *stream->rdbuf();
    // Negative means there is no complete head yet, so a new one is written. A file of exactly 32
    // bytes gives 0: its head is kept and data is appended.
    const std::int64_t length = Remaining(file) - kHeadSize;
    const std::string head = length < 0 ? Crypt::RandomBytes(kHeadSize) : ReadHead(file);
    if (length < 0) {
        WriteAll(file, head);
    } else {
        // Reading the head left the position just behind it; without this seek, new data would
        // overwrite the old.
        file.pubseekoff(0, std::ios::end, std::ios::out);
    }
    auto buffer = std::make_unique<Buffer>(std::move(stream), head, std::ios::out, std::max<std::int64_t>(length, 0));
    return std::unique_ptr<EncryptedCTRStream>(new EncryptedCTRStream(std::move(buffer)));
}

std::string EncryptedCTRStream::Encrypt(std::string_view data) {
    // Each call draws a fresh counter and key, so equal data gives different files.
    std::string file = Crypt::RandomBytes(kHeadSize).append(data);
    TransformFor(file).TransformBlock(std::span(file).subspan(kHeadSize));
    return file;
}

std::string EncryptedCTRStream::Decrypt(std::string_view file) {
    // Returning early also keeps `TransformFor` from taking a key or counter out of an incomplete
    // head.
    if (std::ssize(file) <= kHeadSize) return {};
    std::string data(file.substr(kHeadSize));
    TransformFor(file).TransformBlock(data);
    return data;
}

std::int64_t EncryptedCTRStream::Length() const {
    return _buffer->Length();
}

std::int64_t EncryptedCTRStream::Position() const {
    return _buffer->Position();
}

}  // namespace Brantel
