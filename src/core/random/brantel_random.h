#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "core/random/random_gen.h"
#include "platform/base/errors.h"

namespace Brantel {

/// An element of a weighted pick that gives its weight through a base; plain records with a `Weight` field do too.
class IWeightedElement {
public:
    virtual ~IWeightedElement() = default;
    virtual int Weight() const = 0;
};

struct WeightedToken {
    std::string ID;
    int Weight = 0;
};

/// The weight of an element that has a `Weight` field or method, or of a handle to one.
struct WeightOfElement {
    template <class T>
    int operator()(const T& element) const {
        if constexpr (requires { element.Weight(); }) {
            return element.Weight();
        } else if constexpr (requires { element.Weight; }) {
            return element.Weight;
        } else {
            return (*this)(*element);
        }
    }
};

/// The game's random source. Every operation takes a fixed number of draws by a fixed formula, so that equal
/// generators give equal games. Copies share their generator.
class BrantelRandom {
public:
    /// Seeded from the clock.
    BrantelRandom();
    /// Seeded with the low 32 bits.
    explicit BrantelRandom(std::integral auto seed) : _randomGen(MakeRandomGen(static_cast<uint32_t>(seed))) {}
    explicit BrantelRandom(Shared<IRandomGen> generator) : _randomGen(std::move(generator)) {}

    static Shared<IRandomGen> MakeRandomGen(uint32_t seed);
    void SetGenerator(Shared<IRandomGen> generator) { _randomGen = std::move(generator); }

    uint32_t NextUint() { return _randomGen->NextUint(); }
    /// In 0..1, both ends included.
    float Value();
    float NextFloat() { return Value(); }
    bool Bool() { return Value() > 0.5f; }
    /// `max` is excluded. An empty range gives `min` and takes no draw.
    int Range(int min, int max);
    float Range(float min, float max);

    template <class List>
    int RandomElementIndex(const List& list) {
        return Range(0, static_cast<int>(std::size(list)));
    }

    /// Throws for an empty list.
    template <class List>
    decltype(auto) RandomElement(const List& list) {
        return At(list, RandomElementIndex(list));
    }

    /// An element other than `last`, if the list has one.
    template <class List, class Element>
    decltype(auto) RandomElementNoRepeats(const List& list, const Element& last) {
        const bool hasOther = std::ranges::any_of(list, [&](const auto& element) { return !(element == last); });
        if (std::size(list) == 1 || !hasOther) return At(list, 0);
        while (true) {
            const auto& element = RandomElement(list);
            if (!(element == last)) return element;
        }
    }

    template <class List>
    void Shuffle(List& list) {
        for (int n = static_cast<int>(std::size(list)); n > 1; --n) {
            std::swap(list[Range(0, n)], list[n - 1]);
        }
    }

    /// -1 for an empty list or one with no weight. A list of one gives 0 and takes no draw, whatever its weight.
    template <class List, class WeightOf = WeightOfElement>
    int WeightedIndex(const List& list, WeightOf weightOf = {}) {
        if (std::size(list) == 1) return 0;
        int64_t sum = 0;
        for (const auto& element : list) {
            sum += weightOf(element);
        }
        // Summed wide and held to int's range: a 32-bit sum of large weights would wrap to a negative total, and
        // every pick would then come out as -1.
        int64_t remaining = Range(0, SaturatingCast<int>(sum)) + 1;
        int index = 0;
        for (const auto& element : list) {
            remaining -= weightOf(element);
            if (remaining < 1) return index;
            ++index;
        }
        return -1;
    }

    /// A default element where `WeightedIndex` gives -1.
    template <class List, class WeightOf = WeightOfElement>
    typename List::value_type WeightedElement(const List& list, WeightOf weightOf = {}) {
        const int index = WeightedIndex(list, weightOf);
        return index < 0 ? typename List::value_type{} : list[index];
    }

private:
    Shared<IRandomGen> _randomGen;
};

/// The stream shared by all that need no seed of their own.
class BrantelRandomContainer {
public:
    static BrantelRandomContainer& Instance();

    /// -1, 0 or 1.
    int RandomLaneNumber();

    BrantelRandom Random;
};

}  // namespace Brantel
