#include <random>
#include <sstream>

#include "core/random/brantel_random.h"

namespace Brantel::Testing {
namespace {

/// The standard library's twister, loaded with the state that the older seeding gives.
std::mt19937 ReferenceTwister(uint32_t seed) {
    std::stringstream state;
    for (size_t i = 0; i < std::mt19937::state_size; ++i, seed *= 69069) {
        state << seed << ' ';
    }
    state << std::mt19937::state_size;
    std::mt19937 twister;
    state >> twister;
    return twister;
}

TEST(RandomStreams, AgreeWithAnIndependentTwisterWhereverTheyResume) {
    for (const uint32_t seed : {0u, 1u, 4357u, 0xFFFFFFFFu}) {
        for (const int skipped : {0, 623, 624, 1248}) {
            std::mt19937 reference = ReferenceTwister(seed == 0 ? 1337 : seed);
            reference.discard(skipped);
            MTRandomGen stream(seed, skipped);
            for (int i = 0; i < 1300; ++i) {
                ASSERT_EQ(stream.NextUint(), reference()) << seed << ' ' << skipped << ' ' << i;
            }
            EXPECT_EQ(stream.SeedIncrement(), skipped + 1300);
        }
    }
}

struct ScriptedGen : IRandomGen {
    explicit ScriptedGen(std::deque<uint32_t> values) : draws(std::move(values)) {}
    uint32_t NextUint() override {
        const uint32_t draw = draws.at(0);
        draws.pop_front();
        return draw;
    }
    std::deque<uint32_t> draws;
};

BrantelRandom Drawing(std::deque<uint32_t> draws) {
    return BrantelRandom(MakeShared<ScriptedGen>(std::move(draws)));
}

TEST(RandomStreams, TakeExactlyTheDrawsTheirFormulasNeed) {
    EXPECT_EQ(Drawing({}).Range(7, 3), 7);
    EXPECT_EQ(Drawing({0xFFFFFFFF, 13}).Range(-5, 5), -2);
    EXPECT_EQ(Drawing({0xFFFFFFFF}).Value(), 1);

    const std::vector<WeightedToken> tokens{{"never", 0}, {"often", 3}, {"seldom", 1}};
    EXPECT_EQ(Drawing({0}).WeightedElement(tokens).ID, "often");
    EXPECT_EQ(Drawing({2}).WeightedElement(tokens).ID, "often");
    EXPECT_EQ(Drawing({3}).WeightedElement(tokens).ID, "seldom");
    EXPECT_EQ(Drawing({}).WeightedIndex(std::vector{tokens[0]}), 0);
    EXPECT_EQ(Drawing({}).WeightedIndex(std::vector{tokens[0], tokens[0]}), -1);

    std::string letters = "abc";
    Drawing({0, 0}).Shuffle(letters);
    EXPECT_EQ(letters, "bca");
    EXPECT_EQ(Drawing({}).RandomElementNoRepeats(std::vector{4, 4}, 4), 4);
}

}  // namespace
}  // namespace Brantel::Testing
