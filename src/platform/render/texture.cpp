#include "platform/render/texture.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/render/backend/gpu_resources.h"

namespace Brantel {

DESCRIBE(Texture) {}

namespace {

constexpr int kMaxSide = 16384;
/// How often, in shown frames, the pictures on the card are looked over.
constexpr std::uint32_t kSurveyFrames = 60;

/// The shown frames so far.
std::uint32_t shownFrames = 0;

/// The pictures on the card whose pixels can be made again. A texture may be destroyed on another thread.
struct DroppablePictures {
    std::mutex lock;
    std::vector<const Texture*> list;

    static DroppablePictures& Get() {
        static auto* const pictures = new DroppablePictures;  // Never destroyed: textures in statics outlive it.
        return *pictures;
    }

    void Remove(const Texture* texture) {
        const std::scoped_lock locked(lock);
        if (const auto found = std::ranges::find(list, texture); found != list.end()) {
            *found = list.back();
            list.pop_back();
        }
    }
};

std::size_t BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::R8 ? 1 : sizeof(Color32);
}

/// The next smaller level: each pixel the mean of the two by two that it covers, as the card makes them; a side of one
/// pixel is its own neighbour.
template <std::size_t kChannels>
std::vector<std::uint8_t> HalfLevelOf(std::span<const std::uint8_t> level, glm::ivec2 size) {
    const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    std::vector<std::uint8_t> smaller(kChannels * half.x * half.y);
    const std::size_t rowBytes = kChannels * static_cast<std::size_t>(size.x);
    // Whole pairs of columns, without clamping, so that the compiler can do many at once.
    const int pairs = size.x / 2;
    const std::size_t right = size.x > 1 ? kChannels : 0;
    std::uint8_t* out = smaller.data();
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* low = &level[static_cast<std::size_t>(std::min(2 * y, size.y - 1)) * rowBytes];
        const std::uint8_t* high = &level[static_cast<std::size_t>(std::min(2 * y + 1, size.y - 1)) * rowBytes];
        for (int x = 0; x < pairs; ++x) {
            const std::size_t at = 2 * kChannels * static_cast<std::size_t>(x);
            for (std::size_t channel = 0; channel < kChannels; ++channel) {
                out[channel] = static_cast<std::uint8_t>((low[at + channel] + low[at + kChannels + channel] +
                                                          high[at + channel] + high[at + kChannels + channel] + 2) /
                                                         4);
            }
            out += kChannels;
        }
        for (int x = pairs; x < half.x; ++x) {
            const std::size_t at = 2 * kChannels * static_cast<std::size_t>(x);
            for (std::size_t channel = 0; channel < kChannels; ++channel) {
                *out++ = static_cast<std::uint8_t>((low[at + channel] + low[at + right + channel] + high[at + channel] +
                                                    high[at + right + channel] + 2) /
                                                   4);
            }
        }
    }
    return smaller;
}

std::vector<std::uint8_t> HalfLevel(std::span<const std::uint8_t> level, glm::ivec2 size, std::size_t channels) {
    return channels == 1 ? HalfLevelOf<1>(level, size) : HalfLevelOf<4>(level, size);
}

/// Uploads every level below the first to the bound texture. Made here rather than by the card, whose software
/// rasteriser compiles a program the first time that it makes them for a texture, a frame's worth of time or more.
void UploadSmallerLevels(std::span<const std::uint8_t> pixels, glm::ivec2 size, PixelFormat format) {
    const bool singleChannel = format == PixelFormat::R8;
    std::vector<std::uint8_t> level;
    for (int index = 1; size.x > 1 || size.y > 1; ++index) {
        level = HalfLevel(index == 1 ? pixels : std::span<const std::uint8_t>(level), size, BytesPerPixel(format));
        size = glm::max(size / 2, glm::ivec2(1));
        glTexImage2D(GL_TEXTURE_2D, index, singleChannel ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                     singleChannel ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

}  // namespace

Texture::Texture(glm::ivec2 size) : _size(size), _gpu(std::make_unique<GpuTexture>()) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kMaxSide) {
        throw ArgumentOutOfRangeException(fmt::format("A texture cannot be {} x {}.", size.x, size.y));
    }
}

Texture::Texture(int width, int height, PixelFormat format) : Texture(glm::ivec2(width, height)) {
    _format = format;
    _bytes.resize(BytesPerPixel(format) * width * height);
}

Texture::Texture(int width, int height, PixelFormat format, WrittenRowsOnly rows) : Texture(glm::ivec2(width, height)) {
    _format = format;
    HoldWrittenRowsOnly(rows.onCardToo);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data());
    SetPixels(0, 0, bitmap.width, bitmap.height, {bytes, bitmap.pixels.size() * sizeof(Color32)});
}

Texture::Texture(glm::ivec2 size, std::function<Bitmap()> make) : Texture(size) {
    _remake = std::move(make);
}

Texture::~Texture() {
    // Not by `_droppable`, which the main thread may be changing meanwhile.
    DroppablePictures::Get().Remove(this);
}

void Texture::EndShownFrame() {
    if (++shownFrames % kSurveyFrames != 0) return;
    DroppablePictures& pictures = DroppablePictures::Get();
    const std::scoped_lock locked(pictures.lock);
    // A picture changed in memory since it was listed has nothing to come back from; it only leaves the list.
    const auto leaving = std::ranges::partition(pictures.list, [](const Texture* texture) {
        return texture->_remake && shownFrames - texture->_gpu->lastDrawnFrame <= kUnusedFrames;
    });
    bool dropped = false;
    for (const Texture* texture : leaving) {
        texture->_droppable = false;
        if (texture->_remake) texture->LeaveCard();
        dropped = dropped || texture->_remake;
    }
    pictures.list.erase(leaving.begin(), leaving.end());
    // Pictures are large blocks amid small ones that stay, whose pages the allocator would otherwise keep for itself.
    if (dropped) malloc_trim(0);
}

const Shared<Texture>& Texture::White() {
    static const Shared<Texture> white = MakeShared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

std::span<const std::uint8_t> Texture::Bytes() const {
    RestorePixels();
    return _bytes;
}

void Texture::KeepPixelsOnCard(std::function<Bitmap()> remake) {
    _remake = std::move(remake);
}

void Texture::HoldWrittenRowsOnly(bool onCardToo) {
    _holdsWrittenRowsOnly = true;
    _cardHoldsWrittenRowsOnly = onCardToo;
    std::vector<std::uint8_t>().swap(_bytes);
    _changedRowsBegin = _changedRowsEnd = 0;
}

int Texture::RowsOnCard() const {
    if (!_cardHoldsWrittenRowsOnly) return Height();
    // At least one row above those written, so that filtering at their top edge meets the transparent black above.
    return std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(HeldRows()) + 1)), kLeastRowsOnCard,
                      Height());
}

int Texture::HeldRows() const {
    return static_cast<int>(_bytes.size() / (BytesPerPixel(_format) * static_cast<std::size_t>(Width())));
}

void Texture::HoldRows(int end) const {
    if (_holdsWrittenRowsOnly && end > HeldRows()) {
        _bytes.resize(BytesPerPixel(_format) * static_cast<std::size_t>(Width()) * std::min(end, Height()));
    }
}

bool Texture::DropFromCard() const {
    if (_droppable) {
        DroppablePictures::Get().Remove(this);
        _droppable = false;
    }
    if (!_remake) return false;
    LeaveCard();
    return true;
}

void Texture::LeaveCard() const {
    _gpu->texture.Reset();
    _gpu->sampling.reset();
    _gpu->levelsUploaded = false;
    _levelsLeftOff = 0;
    std::vector<std::uint8_t>().swap(_bytes);
    _changedRowsBegin = _changedRowsEnd = 0;
}

bool Texture::AwaitsPixels() const {
    return _bytes.empty() && _remake && !_gpu->texture;
}

void Texture::MakePixelsTogether(std::span<const Texture* const> textures) {
    constexpr std::size_t kMostThreads = 4;
    // One is made where it is drawn. A canvas may survey, frame after frame, a picture that it does not draw, which
    // has left the card meanwhile, and list it once for each graphic that shows it: nothing is allocated for it.
    const auto awaits = [](const Texture* texture) { return texture->AwaitsPixels(); };
    const auto first = std::ranges::find_if(textures, awaits);
    if (first == textures.end() || std::none_of(std::next(first), textures.end(), [&](const Texture* texture) {
            return texture != *first && awaits(texture);
        })) {
        return;
    }
    std::vector<const Texture*> due;
    for (const Texture* texture : textures) {
        if (texture->AwaitsPixels() && std::ranges::find(due, texture) == due.end()) due.push_back(texture);
    }
    std::vector<std::optional<Bitmap>> made(due.size());
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> threads;
        for (std::size_t thread = 0; thread < std::min(kMostThreads, due.size()); ++thread) {
            threads.emplace_back([&] {
                for (std::size_t index; (index = next++) < due.size();) {
                    try {
                        made[index] = due[index]->_remake();
                    } catch (...) {
                        // Drawing it makes it again, and reports the failure there.
                    }
                }
            });
        }
    }
    for (std::size_t index = 0; index < due.size(); ++index) {
        if (made[index] && made[index]->width == due[index]->Width() && made[index]->height == due[index]->Height()) {
            due[index]->TakePixels(*made[index]);
        }
        // Each decoded picture goes as soon as its texture holds a copy, so that not all of them are in memory twice.
        made[index].reset();
    }
}

void Texture::RestorePixels() const {
    if (!_bytes.empty() || !_remake) return;
    TakePixels(_remake());
}

void Texture::TakePixels(const Bitmap& bitmap) const {
    if (bitmap.width != Width() || bitmap.height != Height() || _format != PixelFormat::Rgba8) {
        throw InvalidDataException(fmt::format("The pixels made again are {} x {}, not {} x {}.", bitmap.width,
                                               bitmap.height, Width(), Height()));
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data());
    _bytes.assign(bytes, bytes + bitmap.pixels.size() * sizeof(Color32));
}

Color32 Texture::Pixel(int x, int y) const {
    RestorePixels();
    if (_holdsWrittenRowsOnly && x >= 0 && x < Width() && y >= HeldRows() && y < Height()) return {0, 0, 0, 0};
    const std::uint8_t* pixel = &_bytes[OffsetOf(x, y)];
    return _format == PixelFormat::R8 ? Color32(pixel[0], 0, 0) : Color32(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture::SetPixel(int x, int y, Color32 color) {
    RestorePixels();
    HoldRows(y + 1);
    _remake = nullptr;
    _sourceDigest = 0;
    std::memcpy(&_bytes[OffsetOf(x, y)], &color, BytesPerPixel(_format));
    MarkRowsChanged(y, 1);
}

void Texture::Fill(Color32 color) {
    RestorePixels();
    HoldRows(Height());
    _remake = nullptr;
    _sourceDigest = 0;
    const std::size_t step = BytesPerPixel(_format);
    for (std::size_t offset = 0; offset < _bytes.size(); offset += step) {
        std::memcpy(&_bytes[offset], &color, step);
    }
    MarkRowsChanged(0, Height());
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    if (width <= 0 || height <= 0) return;
    const std::size_t rowBytes = BytesPerPixel(_format) * width;
    if (x < 0 || y < 0 || width > Width() - x || height > Height() - y || bytes.size() < rowBytes * height) {
        throw ArgumentOutOfRangeException("The pixels do not fit the texture.");
    }
    RestorePixels();
    HoldRows(y + height);
    _remake = nullptr;
    _sourceDigest = 0;
    for (int row = 0; row < height; ++row) {
        std::memcpy(&_bytes[OffsetOf(x, y + row)], &bytes[rowBytes * row], rowBytes);
    }
    MarkRowsChanged(y, height);
}

Bitmap Texture::ReadPixels() const {
    Bitmap bitmap(Width(), Height());
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            bitmap.At(x, y) = Pixel(x, y);
        }
    }
    return bitmap;
}

bool Texture::CanLeaveOffLevels() const {
    return _filter == TextureFilter::Mipmapped && _remake && !_holdsWrittenRowsOnly && _format == PixelFormat::Rgba8 &&
           (Width() > 1 || Height() > 1);
}

GpuTexture& Texture::Upload() const {
    const int leftOff = CanLeaveOffLevels() ? std::clamp(_finestLevelSampled, 0, kMostLevelsLeftOff) : 0;
    _finestLevelSampled = 0;
    if (_gpu->texture && (leftOff < _levelsLeftOff || RowsOnCard() != _rowsOnCard)) {
        // Shown larger than the levels on the card allow, or changed: all of them are made and sent again.
        _gpu->texture.Reset();
        _gpu->sampling.reset();
        _gpu->levelsUploaded = false;
        _levelsLeftOff = 0;
    }
    const bool isNew = !_gpu->texture;
    if (isNew) RestorePixels();
    _gpu->lastDrawnFrame = shownFrames;
    if (isNew && _remake && !_droppable) {
        const std::scoped_lock locked(DroppablePictures::Get().lock);
        DroppablePictures::Get().list.push_back(this);
        _droppable = true;
    }
    if (isNew && leftOff > 0 && !_bytes.empty()) return UploadWithoutLevels(leftOff);
    if (isNew) _levelsLeftOff = 0;
    const bool singleChannel = _format == PixelFormat::R8;
    const GLenum layout = singleChannel ? GL_RED : GL_RGBA;
    glBindTexture(GL_TEXTURE_2D, _gpu->texture.Name());
    const bool changed = isNew || _changedRowsBegin < _changedRowsEnd;
    if (changed) _gpu->levelsUploaded = false;
    if (_filter == TextureFilter::Mipmapped) HoldRows(Height());
    if (isNew && HeldRows() < Height() && _holdsWrittenRowsOnly) {
        // The rows never written are sent from a small band of transparent black, and those written after them.
        const GLenum inner = singleChannel ? GL_R8 : GL_RGBA8;
        const int rows = RowsOnCard();
        glTexImage2D(GL_TEXTURE_2D, 0, inner, Width(), rows, 0, layout, GL_UNSIGNED_BYTE, nullptr);
        constexpr int kBlankBand = 64;
        const std::vector<std::uint8_t> blank(BytesPerPixel(_format) * static_cast<std::size_t>(Width()) * kBlankBand);
        for (int row = HeldRows(); row < rows; row += kBlankBand) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, Width(), std::min(kBlankBand, rows - row), layout,
                            GL_UNSIGNED_BYTE, blank.data());
        }
        if (HeldRows() > 0) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), HeldRows(), layout, GL_UNSIGNED_BYTE, _bytes.data());
        }
        _gpu->sampling.reset();
    } else if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, singleChannel ? GL_R8 : GL_RGBA8, Width(), Height(), 0, layout, GL_UNSIGNED_BYTE,
                     _bytes.data());
        _gpu->sampling.reset();
    } else if (_changedRowsBegin < _changedRowsEnd) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changedRowsBegin, Width(), _changedRowsEnd - _changedRowsBegin, layout,
                        GL_UNSIGNED_BYTE, &_bytes[OffsetOf(0, _changedRowsBegin)]);
        _gpu->sampling.reset();  // Renews the mipmaps.
    }
    _changedRowsBegin = _changedRowsEnd = 0;
    _rowsOnCard = RowsOnCard();
    if (_filter == TextureFilter::Mipmapped && !_bytes.empty() && !_gpu->levelsUploaded) {
        UploadSmallerLevels(_bytes, _size, _format);
        _gpu->levelsUploaded = true;
        _gpu->sampling.reset();
    }
    _gpu->ApplySampling(_filter, _wrap);
    if (_remake && !_bytes.empty()) std::vector<std::uint8_t>().swap(_bytes);
    return *_gpu;
}

GpuTexture& Texture::UploadWithoutLevels(int leftOff) const {
    // Each level is made from the one above as the whole chain's would be, so the card's levels are the same pixels.
    std::vector<std::uint8_t> first = HalfLevel(_bytes, _size, sizeof(Color32));
    glm::ivec2 size = glm::max(_size / 2, glm::ivec2(1));
    std::vector<std::uint8_t>().swap(_bytes);
    for (int level = 1; level < leftOff; ++level) {
        first = HalfLevel(first, size, sizeof(Color32));
        size = glm::max(size / 2, glm::ivec2(1));
    }
    glBindTexture(GL_TEXTURE_2D, _gpu->texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, first.data());
    UploadSmallerLevels(first, size, _format);
    _gpu->levelsUploaded = true;
    _gpu->sampling.reset();
    _gpu->ApplySampling(_filter, _wrap);
    _levelsLeftOff = leftOff;
    _rowsOnCard = Height();
    _changedRowsBegin = _changedRowsEnd = 0;
    return *_gpu;
}

GpuTexture& Texture::Gpu() const {
    return *_gpu;
}

std::size_t Texture::OffsetOf(int x, int y) const {
    if (_bytes.empty()) throw InvalidOperationException("The texture keeps no pixels in memory.");
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw IndexOutOfRangeException(fmt::format("Pixel ({}, {}) is outside {} x {}.", x, y, Width(), Height()));
    }
    return (static_cast<std::size_t>(y) * Width() + x) * BytesPerPixel(_format);
}

void Texture::MarkRowsChanged(int first, int count) {
    _changedRowsBegin = _changedRowsBegin < _changedRowsEnd ? std::min(_changedRowsBegin, first) : first;
    _changedRowsEnd = std::max(_changedRowsEnd, first + count);
}

}  // namespace Brantel
