/*
 * Passes bytes between a caller and one borrowed stream and runs SHA-1 over them on the way. The
 * constructor sets exactly one of the two stream pointers, and the stream methods branch on which
 * it is. Finishing the digest ends the hashing, so all the bytes must have passed before a hash is
 * asked for.
 */
#include "backend/daraver/sha1_hasher.h"

#include <istream>
#include <ostream>

#include "platform/base/text.h"

namespace Brantel::Daraver {

bool SHA1Hasher::CanSeek() const {
    return _input ? _input->tellg() != std::streampos(-1) : _output->tellp() != std::streampos(-1);
}

std::streamoff SHA1Hasher::Length() const {
    if (!CanSeek()) return -1;
    if (_input) {
        // The position is put back after measuring: a 100-byte stream standing at 40 gives 100 and
        // stands at 40 again.
        const std::streampos here = _input->tellg();
        _input->seekg(0, std::ios_base::end);
        const std::streampos end = _input->tellg();
        _input->seekg(here);
        return end;
    }
    const std::streampos here = _output->tellp();
    _output->seekp(0, std::ios_base::end);
    const std::streampos end = _output->tellp();
    _output->seekp(here);
    return end;
}

std::streamoff SHA1Hasher::Position() const {
    return _input ? _input->tellg() : _output->tellp();
}

void SHA1Hasher::SetPosition(std::streamoff position) {
    Seek(position, std::ios_base::beg);
}

void SHA1Hasher::Seek(std::streamoff offset, std::ios_base::seekdir from) {
    if (_input) {
        _input->clear();  // A read that reached the end would otherwise keep every later one from starting.
        _input->seekg(offset, from);
    } else {
        _output->seekp(offset, from);
    }
}

void SHA1Hasher::Flush() {
    if (_output) _output->flush();
}

size_t SHA1Hasher::Read(char* buffer, size_t count) {
    if (!_input) return 0;
    _input->read(buffer, static_cast<std::streamsize>(count));
    // The last block is often short, so the count comes from the stream: with 10 bytes left and 64
    // asked for, 10 are hashed and returned.
    const auto read = static_cast<size_t>(_input->gcount());
    _algo.Update({buffer, read});
    return read;
}

void SHA1Hasher::Write(const char* buffer, size_t count) {
    if (!_output) return;
    _output->write(buffer, static_cast<std::streamsize>(count));
    _algo.Update({buffer, count});
}

std::string SHA1Hasher::GetHash(std::string_view extra) {
    if (!extra.empty()) _algo.Update(extra);
    return _algo.Finish();
}

std::string SHA1Hasher::GetStringHash() {
    return Strings::ToHex(GetHash());
}

const std::string& SHA1Hasher::Hash() {
    // Kept because GetStringHash finishes the digest, which cannot be done twice.
    if (!_hash) _hash = GetStringHash();
    return *_hash;
}

}  // namespace Brantel::Daraver
