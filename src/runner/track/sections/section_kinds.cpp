/*
 * Turns each kind of section into a supply of chunk templates: in order, one at random, one in
 * turn, one from a refilled bag, a shuffled deck, or other sections end to end.
 * `SectionConfig::MakeInstance` gets an iterator and prepares it before chunks are drawn. Progress
 * within one use lives in the iterator, whereas the turn index and the bag live in the shared
 * section asset and carry over from use to use. Composites make instances of their parts in the
 * same way.
 */
#include "runner/track/sections/section_kinds.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/collections/list_extensions.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "runner/track/chunks/chunk.h"

namespace Brantel::Vovezur {
namespace {

// Works on its own copy of the list, so that `DeckIterator` can reorder it without touching the
// section's chunks.
class SequentialIterator : public ISectionIterator {
public:
    explicit SequentialIterator(ChunkList chunks = {}) : _chunks(std::move(chunks)) {}

    bool HasNextChunk() const override { return _next < _chunks.size(); }
    Ref<Chunk> GetNextChunkPrefab(BrantelRandom& /*random*/) override {
        // A null entry in the list is answered as null but still moves the position on; past the
        // end the position stays.
        return HasNextChunk() ? _chunks[_next++] : nullptr;
    }

protected:
    ChunkList _chunks;

private:
    std::size_t _next = 0;
};

class DeckIterator final : public SequentialIterator {
public:
    explicit DeckIterator(const SectionDeckConfig& deck)
        : SequentialIterator(deck.DeckChunks), _prelude(deck.PreludeChunk) {}

    void PrepareSection(BrantelRandom& random) override {
        random.Shuffle(_chunks);
        // The prelude joins only a deck that has chunks, so it is never dealt alone. It goes in
        // after the shuffle to keep its place at the end.
        if (_prelude && !_chunks.empty()) _chunks.push_back(_prelude);
        // A shuffled B, C, A with prelude P is B, C, A, P here and becomes P, A, C, B, so the
        // prelude comes out first.
        std::ranges::reverse(_chunks);  // The hand is dealt from its end.
    }

private:
    Ref<Chunk> _prelude;
};

// Refers to the composite instead of copying it, so the composite must outlive the iterator. Each
// part is made into an instance only when it is reached, and so draws its random numbers at that
// point.
class CompositeIterator final : public ISectionIterator {
public:
    explicit CompositeIterator(const SectionCompositeConfig& composite) : _composite(composite) {}

    void PrepareSection(BrantelRandom& random) override {
        _current = SectionConfig::MakeInstance(Lists::FirstOrDefault(_composite.Sections), random);
    }

    // This can be true although the next draw answers null: a following part counts because it is
    // there, not because it has chunks.
    bool HasNextChunk() const override { return _current.HasNextChunk() || HasNextSection(); }

    Ref<Chunk> GetNextChunkPrefab(BrantelRandom& random) override {
        // One step on: a sub-section without chunks that is not the first answers null once, with the error below,
        // so that its author hears of it. Past the last one there is nothing more, and nothing to report.
        if (!_current.HasNextChunk()) {
            if (!HasNextSection()) return nullptr;
            // The index moves on before the instance is made, so that the error below names the
            // part that was asked.
            _current = SectionConfig::MakeInstance(_composite.Sections[++_index], random);
        }
        if (!_current.IsValid()) return nullptr;
        const Ref<Chunk> chunk = _current.Iterator->GetNextChunkPrefab(random);
        if (!chunk) {
            Diagnostics::Error(fmt::format("Sub section {0} (index {1}) in composite section {2} returned null chunk",
                                           _current.Config->Name(), _index, _composite.Name()));
        }
        return chunk;
    }

private:
    // Adding to the index, rather than subtracting from the unsigned size, keeps an empty list
    // from wrapping round: 0 + 1 < 0 is false.
    bool HasNextSection() const { return _index + 1 < _composite.Sections.size(); }

    const SectionCompositeConfig& _composite;
    std::size_t _index = 0;
    SectionInstance _current;
};

void Append(ChunkList& list, const ChunkList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

DESCRIBE(SectionSequentialConfig) {
    FIELD(Chunks);
}

DESCRIBE(SectionRandomOneConfig) {
    FIELD(Chunks);
}

DESCRIBE(SectionAlternatingOneConfig) {}
DESCRIBE(SectionRandomRollingConfig) {}

DESCRIBE(SectionDeckConfig) {
    FIELD(PreludeChunk);
    FIELD(DeckChunks);
}

DESCRIBE(SectionCompositeConfig) {
    FIELD(Sections);
}

void SectionSequentialConfig::GetChunkPrefabs(ChunkList& prefabs) const {
    Append(prefabs, Chunks);
}

std::unique_ptr<ISectionIterator> SectionSequentialConfig::GetIterator() {
    return std::make_unique<SequentialIterator>(Chunks);
}

// Picks its chunk when asked, not when made, by going back to the section, which must therefore
// outlive it.
class SectionRandomOneConfig::RandomOneIterator final : public ISectionIterator {
public:
    explicit RandomOneIterator(SectionRandomOneConfig& section) : _section(section) {}

    bool HasNextChunk() const override { return !_returned; }
    Ref<Chunk> GetNextChunkPrefab(BrantelRandom& random) override {
        // Set even when there is no chunk to give, so an empty section answers null once and then
        // counts as used up.
        _returned = true;
        return _section.Chunks.empty() ? nullptr : _section.GetNextChunk(random);
    }

private:
    SectionRandomOneConfig& _section;
    bool _returned = false;
};

void SectionRandomOneConfig::GetChunkPrefabs(ChunkList& prefabs) const {
    Append(prefabs, Chunks);
}

std::unique_ptr<ISectionIterator> SectionRandomOneConfig::GetIterator() {
    return std::make_unique<RandomOneIterator>(*this);
}

Ref<Chunk> SectionRandomOneConfig::GetNextChunk(BrantelRandom& random) {
    return random.RandomElement(Chunks);
}

// Needs at least one chunk, since the remainder is taken by their count. Only the first call draws
// at random; later ones continue from the stored index.
int SectionAlternatingOneConfig::GetNextIndex(BrantelRandom& random) {
    if (_nextIndex == kUnset) {
        if (Chunks.size() > 2) {
            Diagnostics::Warning("SectionAlternatingOneConfig " + Name() +
                                 " has more than two chunk entries. This might lead to unintended behavior");
        }
        _nextIndex = random.RandomElementIndex(Chunks);
    }
    // Hands out the stored index and keeps the following one. With two chunks and a drawn start of
    // 1, the calls give 1, 0, 1.
    return std::exchange(_nextIndex, (_nextIndex + 1) % static_cast<int>(Chunks.size()));
}

void SectionRandomRollingConfig::Reset() {
    _usedChunks.clear();
    _availableChunks = Chunks;
    Lists::Shuffle(_availableChunks);
}

// Its chunk has already left the bag when the iterator is made, so making an instance uses up a
// chunk even if nobody asks for it.
class SectionRandomRollingConfig::RandomRollingIterator final : public ISectionIterator {
public:
    explicit RandomRollingIterator(Ref<Chunk> chunk) : _chunk(std::move(chunk)) {}

    void PrepareSection(BrantelRandom& /*random*/) override { _returned = false; }
    bool HasNextChunk() const override { return !_returned; }
    Ref<Chunk> GetNextChunkPrefab(BrantelRandom& /*random*/) override {
        _returned = true;
        return _chunk;
    }

private:
    Ref<Chunk> _chunk;
    bool _returned = false;
};

std::unique_ptr<ISectionIterator> SectionRandomRollingConfig::GetIterator() {
    // A section without chunks has an empty bag, whose last chunk would be read past its end; its use answers null.
    return std::make_unique<RandomRollingIterator>(Chunks.empty() ? nullptr : GetNextChunk());
}

Ref<Chunk> SectionRandomRollingConfig::GetNextChunk() {
    // After a reset this doubles the bag, for the first route only.
    if (!std::exchange(initialized, true)) {
        // With two chunks after a reset, the bag now holds four, and each is dealt twice before
        // the first refill.
        Append(_availableChunks, Chunks);
        Lists::Shuffle(_availableChunks);
    }
    // Kept as a copy, because the swap and shuffle below would change what a reference into the
    // used pile points to.
    const Ref<Chunk> chunk = _usedChunks.emplace_back(_availableChunks.back());
    _availableChunks.pop_back();
    // Refilling as soon as the last chunk is dealt keeps the bag from being empty at the next
    // call, which reads its back without a check.
    if (_availableChunks.empty()) {
        std::swap(_availableChunks, _usedChunks);
        Lists::Shuffle(_availableChunks);
    }
    return chunk;
}

void SectionDeckConfig::GetChunkPrefabs(ChunkList& prefabs) const {
    if (PreludeChunk) prefabs.push_back(PreludeChunk);
    Append(prefabs, DeckChunks);
}

std::unique_ptr<ISectionIterator> SectionDeckConfig::GetIterator() {
    return std::make_unique<DeckIterator>(*this);
}

// Null parts are erased first because the loops over the parts, here and in the other methods, use
// each one unchecked.
void SectionCompositeConfig::OnLoaded() {
    // Missing sections have been reported by the loader. A section that includes itself would recurse without end in
    // its reset and its chunk list, and its iterator would never run dry.
    std::erase(Sections, nullptr);
    if (!Includes(*this)) return;
    Diagnostics::Error(fmt::format("Composite section {} includes itself", Name()));
    // The whole list goes, not just the part that loops back. The composite then offers no chunks
    // and estimates its length as 0.
    Sections.clear();
}

// Compares by identity and goes down through nested composites. If A holds B and B holds A, the
// search from A enters B and finds A there; the same section listed twice side by side is no
// match.
bool SectionCompositeConfig::Includes(const SectionConfig& section) const {
    return std::ranges::any_of(Sections, [&](const Shared<SectionConfig>& part) {
        const Shared<SectionCompositeConfig> composite = part.As<SectionCompositeConfig>();
        return part == &section || (composite && composite->Includes(section));
    });
}

void SectionCompositeConfig::Reset() {
    for (const Shared<SectionConfig>& section : Sections) {
        section->Reset();
    }
}

void SectionCompositeConfig::GetChunkPrefabs(ChunkList& prefabs) const {
    for (const Shared<SectionConfig>& section : Sections) {
        section->GetChunkPrefabs(prefabs);
    }
}

float SectionCompositeConfig::GetEstimatedLength() const {
    float longest = 0;
    for (const Shared<SectionConfig>& section : Sections) {
        longest = std::max(longest, section->GetEstimatedLength());
    }
    return longest;
}

std::unique_ptr<ISectionIterator> SectionCompositeConfig::GetIterator() {
    return std::make_unique<CompositeIterator>(*this);
}

}  // namespace Brantel::Vovezur
