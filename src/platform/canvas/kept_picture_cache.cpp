/*
 * Carries drawn canvas pictures from one run to the next in checksummed files. `Store` encodes a
 * record on a worker and renames a draft into place; `Read` maps the file and lets `Decode` accept
 * it only if environment, size, length and checksum fit, and a failure of either comes back as
 * null. The record's key is returned unchecked, for the caller to compare. Beside the pixels go
 * sprite opacities, gathered by `KnownOpacities` and handed back by `ApplyOpacities`, both
 * matching sprites by `SpriteId`. `Encode` and `Decode` must agree field by field.
 */
#include "platform/canvas/kept_picture_cache.h"

#include <GLES3/gl3.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/base/errors.h"
#include "platform/base/io_exceptions.h"
#include "platform/base/workers.h"
#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"

namespace Brantel {

void ByteDigest::Add(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    for (const std::uint8_t byte : bytes) {
        // FNV-1a: the xor comes before the multiplication, and the order of bytes counts. No
        // length is mixed in here, so two spans added in turn digest like one joined span;
        // `AddAll` puts the count first to tell them apart.
        _value = (_value ^ byte) * kPrime;
    }
}

namespace KeptPictureCache {
namespace {

namespace fs = std::filesystem;

/// Changes with the layout of the file, and with anything in the way that pictures are drawn that the program's build
/// does not show.
constexpr std::string_view kMagic("VZKEPT01", 8);
// Bounds the pixels that `Decode` accepts to 8192 * 8192 * 4 bytes, which is 256 MiB.
constexpr int kMostSide = 8192;

/// The linker's identity of the program's own file, which changes with every build of it; else its size and time.
void AddProgramIdentity(ByteDigest& digest) {
    std::string identity;
    // The callback returns 1 whether or not it found a build ID, which ends the walk before any
    // shared library is looked at.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The first is the program itself.
            auto& text = *static_cast<std::string*>(out);
            for (int header = 0; header < info->dlpi_phnum; ++header) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[header];
                if (segment.p_type != PT_NOTE) continue;
                // The address in memory: where the program was loaded plus the segment's own
                // offset.
                const auto* at = reinterpret_cast<const std::uint8_t*>(info->dlpi_addr + segment.p_vaddr);
                const std::uint8_t* end = at + segment.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, at, sizeof(note));
                    const std::uint8_t* name = at + sizeof(note);
                    // Name and description are each padded to 4 bytes, though their lengths are
                    // stored unpadded: a description of 18 bytes takes 20. Without the rounding
                    // the next header would be read from the wrong place.
                    const std::uint8_t* description = name + ((note.n_namesz + 3) & ~3u);
                    const std::uint8_t* next = description + ((note.n_descsz + 3) & ~3u);
                    if (next > end) break;
                    // The length of 4 counts the null that ends "GNU".
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                        text.assign(reinterpret_cast<const char*>(description), note.n_descsz);
                        return 1;
                    }
                    at = next;
                }
            }
            return 1;
        },
        &identity);
    // Reached when the program was linked without a build ID. The calls with `error` report
    // failure through it instead of throwing.
    if (identity.empty()) {
        std::error_code error;
        const fs::path self = fs::read_symlink("/proc/self/exe", error);
        digest.Add(self.string());
        digest.Add(fs::file_size(self, error));
        digest.Add(fs::last_write_time(self, error).time_since_epoch().count());
    }
    digest.Add(std::string_view(identity));
}

void AddGlString(ByteDigest& digest, GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // `glGetString` gives null on an error, which a `string_view` cannot be built from.
    digest.Add(std::string_view(text != nullptr ? text : ""));
}

template <class T>
void Put(std::string& out, T value) {
    // Raw bytes in the machine's own order, without padding. Callers cast to fixed widths, since
    // the type passed here decides the layout that `Decode` has to read.
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

/// Reads values off the front of the bytes; false once they run out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    template <class T>
    bool Take(T& value) {
        if (_bytes.size() < sizeof(T)) return false;
        // Copied rather than cast, as values need not be aligned: the opacities start at byte 36
        // of the file, and each begins with a 64-bit number.
        std::memcpy(&value, _bytes.data(), sizeof(T));
        _bytes.remove_prefix(sizeof(T));
        return true;
    }
    std::string_view Rest() const { return _bytes; }

private:
    std::string_view _bytes;
};

std::uint32_t Checksum(std::string_view bytes) {
    uLong checksum = crc32(0, nullptr, 0);
    // In pieces, since the length that zlib takes may be narrower than the file.
    constexpr std::size_t kPiece = 1 << 30;
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
        const std::string_view piece = bytes.substr(at, kPiece);
        checksum = crc32(checksum, reinterpret_cast<const Bytef*>(piece.data()), static_cast<uInt>(piece.size()));
    }
    return static_cast<std::uint32_t>(checksum);
}

/// Each visible image that shows a picture, with its sprite.
template <class Visit>
bool ForEachSprite(const CanvasContents& contents, Visit visit) {
    // Half a step of 8-bit alpha, under which a value rounds to 0. The scope's alpha and the
    // image's own are tested apart, not multiplied.
    constexpr float kLeastVisibleAlpha = 0.5f / 255;
    for (const CanvasContents::Element& element : contents.Elements()) {
        const auto* image = dynamic_cast<const Image*>(element.graphic);
        if (image == nullptr || contents.ScopeOf(element).alpha < kLeastVisibleAlpha ||
            image->Alpha() < kLeastVisibleAlpha || !image->ShownSprite()) {
            continue;
        }
        // A refusal ends the walk and is passed on. A canvas without such images gives true, and a
        // sprite shown by several images is visited for each.
        if (!visit(*image->ShownSprite())) return false;
    }
    return true;
}

}  // namespace

std::uint64_t Environment() {
    // The first call needs the GL context to be current, since it reads the GL strings; later
    // calls return the stored value and touch no GL.
    static const std::uint64_t environment = [] {
        ByteDigest digest;
        digest.Add(kMagic);
        AddProgramIdentity(digest);
        AddGlString(digest, GL_VENDOR);
        AddGlString(digest, GL_RENDERER);
        AddGlString(digest, GL_VERSION);
        AddGlString(digest, GL_SHADING_LANGUAGE_VERSION);
        return digest.Value();
    }();
    return environment;
}

std::uint64_t SpriteId(const Sprite& sprite) {
    const std::uint64_t source = sprite.SourceTexture() ? sprite.SourceTexture()->SourceDigest() : 0;
    if (source == 0) return 0;
    ByteDigest digest;
    digest.Add(source);
    digest.Add(sprite.SourceTexture()->Size());
    // Sprites cut from one texture share its source digest, so the rectangle and border tell them
    // apart.
    digest.Add(sprite.PixelRect());
    digest.Add(sprite.Border());
    // 0 is kept to mean "no name", so a digest that happens to be 0 becomes 1.
    return digest.Value() != 0 ? digest.Value() : 1;
}

std::optional<std::vector<Opacity>> KnownOpacities(const CanvasContents& contents) {
    std::vector<Opacity> opacities;
    const bool known = ForEachSprite(contents, [&](const Sprite& sprite) {
        const std::uint64_t id = SpriteId(sprite);
        const std::optional<bool> opaque = sprite.KnownOpacity();
        if (id == 0 || !opaque) return false;
        // One entry for each id: three images with the same sprite add a single one.
        if (std::ranges::find(opacities, id, &Opacity::sprite) == opacities.end()) opacities.push_back({id, *opaque});
        return true;
    });
    if (!known) return std::nullopt;
    return opacities;
}

bool ApplyOpacities(const CanvasContents& contents, std::span<const Opacity> opacities) {
    // Gathered first and told afterwards, so that a sprite missing from the record is found before
    // any other has been told.
    std::vector<std::pair<const Sprite*, bool>> found;
    const bool complete = ForEachSprite(contents, [&](const Sprite& sprite) {
        const auto known = std::ranges::find(opacities, SpriteId(sprite), &Opacity::sprite);
        if (SpriteId(sprite) == 0 || known == opacities.end()) return false;
        found.emplace_back(&sprite, known->opaque);
        return true;
    });
    if (!complete) return false;
    for (const auto& [sprite, opaque] : found) {
        sprite->KnowOpacity(opaque);
    }
    return true;
}

std::string Encode(const Record& record, std::uint64_t environment) {
    std::string out;
    // The fixed fields take 48 bytes, 36 before the opacities, 8 for the pixel length and 4 for
    // the checksum, so 64 leaves room and the string does not grow while it is filled.
    out.reserve(64 + record.opacities.size() * 12 + record.pixels.size());
    out.append(kMagic);
    Put(out, environment);
    Put(out, record.key);
    Put(out, static_cast<std::uint32_t>(record.size.x));
    Put(out, static_cast<std::uint32_t>(record.size.y));
    Put(out, static_cast<std::uint32_t>(record.opacities.size()));
    for (const Opacity& opacity : record.opacities) {
        Put(out, opacity.sprite);
        Put(out, static_cast<std::uint32_t>(opacity.opaque));
    }
    Put(out, static_cast<std::uint64_t>(record.pixels.size()));
    out.append(reinterpret_cast<const char*>(record.pixels.data()), record.pixels.size());
    // Computed before it is appended, so it covers everything ahead of it, the magic included.
    Put(out, Checksum(out));
    return out;
}

std::optional<Record> Decode(std::string_view bytes, std::uint64_t environment, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || size.x > kMostSide || size.y > kMostSide) return std::nullopt;
    // The length test also keeps the subtraction below from wrapping on a very short file.
    if (bytes.size() < kMagic.size() + sizeof(std::uint32_t) || !bytes.starts_with(kMagic)) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof(std::uint32_t));
    Reader reader(bytes.substr(kMagic.size()));
    std::uint64_t madeUnder = 0;
    Record record;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t count = 0;
    // In the order that `Encode` writes. A record from another environment or of another size is
    // turned down here, before the checksum has to run over all its pixels.
    if (!reader.Take(madeUnder) || madeUnder != environment || !reader.Take(record.key) || !reader.Take(width) ||
        !reader.Take(height) || width != static_cast<std::uint32_t>(size.x) ||
        height != static_cast<std::uint32_t>(size.y) || !reader.Take(count)) {
        return std::nullopt;
    }
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * height * 4;
    // Of exactly the size that these counts make: a file cut anywhere, or grown, is not read further.
    const std::size_t expected = kMagic.size() + 8 + 8 + 4 + 4 + 4 + static_cast<std::size_t>(count) * 12 + 8 +
                                 pixelBytes + sizeof(std::uint32_t);
    // Also bounds `count` by the file's real length before `resize` allocates for it. A 2 by 2
    // picture with one opacity must be 36 + 12 + 8 + 16 + 4 = 76 bytes.
    if (bytes.size() != expected) return std::nullopt;
    std::uint32_t stored = 0;
    std::memcpy(&stored, bytes.data() + body.size(), sizeof(stored));
    if (Checksum(body) != stored) return std::nullopt;
    record.size = size;
    record.opacities.resize(count);
    for (Opacity& opacity : record.opacities) {
        std::uint32_t opaque = 0;
        if (!reader.Take(opacity.sprite) || !reader.Take(opaque) || opaque > 1) return std::nullopt;
        opacity.opaque = opaque == 1;
    }
    std::uint64_t length = 0;
    if (!reader.Take(length) || length != pixelBytes) return std::nullopt;
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(reader.Rest().data());
    // The checksum still follows the pixels in the rest, so the length is given. The copy lets the
    // record outlive the mapped file.
    record.pixels.assign(pixels, pixels + pixelBytes);
    return record;
}

fs::path PathOf(std::string_view name) {
    ByteDigest digest;
    digest.Add(name);
    // The name becomes 16 hex digits, so slashes or great length in it do not reach the file
    // system.
    return AppFolders::Cache() / "kept_pictures" / fmt::format("{:016x}.picture", digest.Value());
}

std::optional<Record> Read(std::string_view name, std::uint64_t environment, glm::ivec2 size) {
    try {
        const fs::path path = PathOf(name);
        // Only a regular file: not a link that someone put in its place.
        if (!fs::is_regular_file(fs::symlink_status(path))) return std::nullopt;
        const std::unique_ptr<Files::MappedFile> file = Files::MappedFile::Open(path);
        return Decode(file->Bytes(), environment, size);
    } catch (const std::exception&) {
        // A missing or unreadable file counts as a miss, not an error.
        return std::nullopt;
    }
}

void Store(std::string_view name, Record record, std::uint64_t environment) {
    // The path is worked out and the record moved in on the calling thread. The environment comes
    // as a value, so the worker needs no GL context.
    Workers::Run([path = PathOf(name), record = std::move(record), environment] {
        // A draft renamed over the file, so that a reader sees the old bytes or the new. Nothing is flushed: what a
        // crash or a power cut leaves, cut or empty, fails the size and the checksum, and the picture is drawn again.
        const std::string bytes = Encode(record, environment);
        // Beside the final file, so that the rename stays within one folder.
        const fs::path draft = fs::path(path).concat(".draft");
        fs::create_directories(path.parent_path());
        // `O_TRUNC` clears a draft that a broken-off run left, `O_NOFOLLOW` fails if the draft's
        // name is a link, and 0600 lets only the owner read it.
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file < 0) throw IOException(fmt::format("Cannot write {}: {}", draft.string(), std::strerror(errno)));
        std::size_t written = 0;
        while (written < bytes.size()) {
            // `write` may take fewer bytes than asked, so the loop goes on from where it stopped.
            // A signal's interruption is retried; another error ends the loop and shows below as a
            // short count.
            const ssize_t step = write(file, bytes.data() + written, bytes.size() - written);
            if (step < 0 && errno == EINTR) continue;
            if (step <= 0) break;
            written += static_cast<std::size_t>(step);
        }
        // Closing can report a write error that came late, so its result counts before the old
        // file is replaced.
        const bool closed = close(file) == 0;
        std::error_code error;
        if (written != bytes.size() || !closed) {
            // Given `error` so that a failed removal does not throw in place of the exception
            // below.
            fs::remove(draft, error);
            throw IOException(fmt::format("Cannot write {}", draft.string()));
        }
        fs::rename(draft, path);
    });
}

}  // namespace KeptPictureCache

}  // namespace Brantel
