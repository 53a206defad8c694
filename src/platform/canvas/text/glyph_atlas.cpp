/*
 * Keeps glyphs as distance fields in one texture and gives for each its rectangle in ems and in
 * texture coordinates. A glyph goes from coverage to field to a free spot on a shelf, either
 * singly through Find or in a batch through Prepare, which builds the fields on several threads.
 * Rasterising, placing and the map of entries stay on the calling thread. When the texture is
 * full, all entries are dropped and filling starts over, which makes rectangles handed out earlier
 * stale.
 */
#include "platform/canvas/text/glyph_atlas.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/canvas/text/distance_field.h"
#include "platform/canvas/text/font_face.h"
#include "platform/render/texture.h"

namespace Brantel {
namespace {

constexpr int kOversampling = 2;
constexpr unsigned kMostBuilders = 4;

/// A few threads that build distance fields with the calling one. A field is a pure function of its coverage, so
/// the result is the same on any thread and in any order.
class FieldBuilders {
public:
    static FieldBuilders& Instance() {
        static FieldBuilders builders;
        return builders;
    }

    FieldBuilders(const FieldBuilders&) = delete;
    FieldBuilders& operator=(const FieldBuilders&) = delete;

    ~FieldBuilders() {
        {
            // Set under the mutex, so that a helper that has just tested its condition cannot fall
            // asleep after the wake-up and miss it.
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

    /// Calls `work(i)` for every i below `count`, and returns when all are done. From one thread at a time.
    template <class Work>
    void Run(std::size_t count, Work& work) {
        std::unique_lock lock(_mutex);
        // Hides the type of `work` so that plain members can hold the call. The pointer to it
        // stays valid, as Run does not return before the last item is done.
        _call = [](void* context, std::size_t item) { (*static_cast<Work*>(context))(item); };
        _context = &work;
        _count = count;
        _next = _done = 0;
        _failure = nullptr;
        _wake.notify_all();
        TakeAll(lock);
        // No item is left to take here, but helpers may still be working on theirs.
        _finished.wait(lock, [this] { return _done == _count; });
        _count = _next = _done = 0;
        if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
    }

private:
    FieldBuilders() {
        // The calling thread works too, so one core is left to it: 4 cores give 3 helpers, 16 give
        // 4. An unknown number of cores is reported as 0 and gives none; Run then does everything
        // itself.
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned helpers = std::min(kMostBuilders, cores > 1 ? cores - 1 : 0);
        for (unsigned helper = 0; helper < helpers; ++helper)
            _threads.emplace_back([this] { Serve(); });
    }

    void Serve() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stopping || _next < _count; });
            if (_stopping) return;
            TakeAll(lock);
        }
    }

    // Entered and left with the lock held, which is released only while an item runs. `_next`
    // hands out items and `_done` counts finished ones: with 5 items, `_next` can be 5 while
    // `_done` is still 3.
    void TakeAll(std::unique_lock<std::mutex>& lock) {
        while (_next < _count) {
            const std::size_t item = _next++;
            lock.unlock();
            std::exception_ptr failure;
            try {
                _call(_context, item);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            // A failed item still counts as done, or Run would wait for ever. The others go on,
            // and Run rethrows the first failure recorded.
            if (failure && !_failure) _failure = failure;
            if (++_done == _count) _finished.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    std::vector<std::thread> _threads;
    void (*_call)(void*, std::size_t) = nullptr;
    void* _context = nullptr;
    std::size_t _count = 0;
    std::size_t _next = 0;
    std::size_t _done = 0;
    std::exception_ptr _failure;
    bool _stopping = false;
};

// Blank glyphs have no pixels. They and those larger than the texture get an empty entry from the
// callers.
bool IsDrawable(const GlyphCoverage& coverage) {
    return !coverage.pixels.empty() && std::max(coverage.size.x, coverage.size.y) <= GlyphAtlas::kSize;
}

}  // namespace

// Shelves fill it from the bottom, and a few hold the glyphs of most screens: the card gets only those rows too, and
// memory never holds the rest, not even as the atlas is made.
GlyphAtlas::GlyphAtlas()
    : _texture(MakeShared<Texture>(kSize, kSize, PixelFormat::R8, Texture::WrittenRowsOnly{.onCardToo = true})) {}

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

// Face 3 and glyph 5 give 0x300000005. Face ids are not reused, so a key cannot come to mean
// another face's glyph.
std::uint64_t GlyphAtlas::KeyOf(const FontFace& face, std::uint32_t glyphIndex) {
    return std::uint64_t{face.Id()} << 32 | glyphIndex;
}

GlyphAtlas::Entry GlyphAtlas::Find(const FontFace& face, std::uint32_t glyphIndex) {
    const std::uint64_t key = KeyOf(face, glyphIndex);
    if (const auto known = _entries.find(key); known != _entries.end()) return known->second;
    // Stored only after Add, which may empty the map when the atlas starts over. Empty entries are
    // stored as well, which saves rasterising an undrawable glyph at every lookup.
    const Entry entry = Add(face, glyphIndex);
    _entries.emplace(key, entry);
    return entry;
}

void GlyphAtlas::Prepare(std::span<const Request> glyphs) {
    _newKeys.clear();
    std::vector<Request> missing;
    for (const Request& glyph : glyphs) {
        const std::uint64_t key = KeyOf(*glyph.face, glyph.glyphIndex);
        // A glyph requested twice is taken once, and `_newKeys[i]` stays the key of `missing[i]`.
        if (_entries.contains(key) || std::ranges::find(_newKeys, key) != _newKeys.end()) continue;
        _newKeys.push_back(key);
        missing.push_back(glyph);
    }
    // A single glyph leaves nothing to share out, so Find makes it when it is asked for.
    if (missing.size() < 2) return;

    std::vector<GlyphCoverage> coverages;
    coverages.reserve(missing.size());
    // One after another, since requests may share a face, which holds one loaded glyph at a time.
    for (const Request& glyph : missing)
        coverages.push_back(glyph.face->Rasterise(glyph.glyphIndex, kTexelsPerEm * kOversampling));
    std::vector<DistanceField> fields(missing.size());
    // Each item writes its own element of a vector that keeps its size, so no lock is needed.
    auto build = [&](std::size_t item) {
        if (IsDrawable(coverages[item]))
            fields[item] = BuildDistanceField(coverages[item], kOversampling, kReachTexels);
    };
    FieldBuilders::Instance().Run(missing.size(), build);

    // Placing in the order of the requests keeps the layout independent of which thread finished
    // first. If the atlas starts over midway, the entries placed before that are gone, and Find
    // makes them anew.
    for (std::size_t item = 0; item < missing.size(); ++item) {
        const Entry entry = IsDrawable(coverages[item]) ? Place(coverages[item], fields[item]) : Entry{};
        _entries.emplace(_newKeys[item], entry);
    }
}

GlyphAtlas::Entry GlyphAtlas::Add(const FontFace& face, std::uint32_t glyphIndex) {
    const GlyphCoverage coverage = face.Rasterise(glyphIndex, kTexelsPerEm * kOversampling);
    if (!IsDrawable(coverage)) return {};
    return Place(coverage, BuildDistanceField(coverage, kOversampling, kReachTexels));
}

GlyphAtlas::Entry GlyphAtlas::Place(const GlyphCoverage& coverage, const DistanceField& field) {
    const glm::ivec2 corner = Allocate(field.size);
    _texture->SetPixels(corner.x, corner.y, field.size.x, field.size.y, field.texels);

    const Vector2 size = field.size;
    // From oversampled pixels to texels, then out by the field's margin: a top left of (4, 60)
    // becomes (2, 30), then (2 - kReachTexels, 30 + kReachTexels).
    const Vector2 topLeft = Vector2(coverage.topLeft) / float{kOversampling} + Vector2(-kReachTexels, kReachTexels);
    const Vector2 bottomLeft(topLeft.x, topLeft.y - size.y);
    // The field's top row comes first, so it lies upside down in the texture.
    const Vector2 uvBottomLeft(corner.x, corner.y + field.size.y);
    const Vector2 uvTopRight(corner.x + field.size.x, corner.y);
    return {Rect::FromMinMax(bottomLeft / float{kTexelsPerEm}, (bottomLeft + size) / float{kTexelsPerEm}),
            Rect::FromMinMax(uvBottomLeft / float{kSize}, uvTopRight / float{kSize})};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    // Fields of 30 by 40 and 20 by 50 go to (0, 0) and (30, 0) and make the shelf 50 high; the
    // first that no longer fits beside them opens a shelf at (0, 50). A shelf can still grow, as
    // nothing lies above it yet.
    if (_cursor.x + size.x > kSize) {
        _cursor = {0, _cursor.y + _shelfHeight};
        _shelfHeight = 0;
    }
    if (_cursor.y + size.y > kSize) {
        // The old pixels stay until new fields overwrite them, but nothing protects them any more;
        // `_generation` marks the break.
        _entries.clear();
        _cursor = {0, 0};
        _shelfHeight = 0;
        ++_generation;
    }
    const glm::ivec2 corner = _cursor;
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

}  // namespace Brantel
