/*
 * Checks the random streams against the standard library's generator, then the formulas built on
 * them against scripted draws. The first test compares word by word from several starting points,
 * and the second draws on one thread while others subscribe and leave. For the formulas, Drawing
 * wraps a fixed list of draws in a generator, so each result can be worked out by hand and a draw
 * too many throws.
 */
#include <random>
#include <sstream>
#include <thread>

#include "core/random/brantel_random.h"

namespace Brantel::Testing {
namespace {

/// The standard library's twister, loaded with the state that the older seeding gives.
std::mt19937 ReferenceTwister(uint32_t seed) {
    std::stringstream state;
    // The product wraps at 32 bits: seed 1 gives 1, 69069, then 475559465. A zero seed would leave
    // every word zero, and the twister would then yield only zeros; the test expects 1337 in its
    // place.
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
        // A block holds 624 words, so these start at its first word, at its last, and at the first
        // word of the two blocks after it. The 1300 draws then cross at least two block borders.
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

TEST(RandomStreams, CountSubscribersFromOtherThreads) {
    MTRandomGen stream(7);
    std::vector<int> counts;
    const int mine = stream.OnRandomIncrementChanged.Add([&](int count) { counts.push_back(count); });
    // Workers subscribe and leave while this thread draws; the draws see whole lists only.
    std::atomic<int> raisedOnWorkers = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                const int id = stream.OnRandomIncrementChanged.Add([&](int) { ++raisedOnWorkers; });
                stream.OnRandomIncrementChanged.Remove(id);
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        stream.NextUint();
    }
    // Joined before the first ASSERT, which returns from the test when it fails: destroying a
    // thread that is still joinable ends the program.
    for (std::thread& worker : workers) {
        worker.join();
    }
    ASSERT_EQ(counts.size(), 2000U);
    EXPECT_EQ(counts.back(), 2000);
    stream.OnRandomIncrementChanged.Remove(mine);
    EXPECT_TRUE(stream.OnRandomIncrementChanged.IsEmpty());
    stream.NextUint();
    EXPECT_EQ(counts.size(), 2000U);
}

struct ScriptedGen : IRandomGen {
    explicit ScriptedGen(std::deque<uint32_t> values) : draws(std::move(values)) {}
    uint32_t NextUint() override {
        // An empty script makes at throw, so Drawing({}) proves that a result needs no draw.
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
    // The upper end is excluded, which leaves ten values. The first draw lies in the incomplete
    // group of ten just below 2^32 and is rejected; 13 % 10 = 3 then gives -5 + 3 = -2.
    EXPECT_EQ(Drawing({0xFFFFFFFF, 13}).Range(-5, 5), -2);
    EXPECT_EQ(Drawing({0xFFFFFFFF}).Value(), 1);

    const std::vector<WeightedToken> tokens{{"never", 0}, {"often", 3}, {"seldom", 1}};
    // The weights add up to 4: draws 0 to 2 mean "often" and 3 means "seldom". A weight of zero is
    // passed over even by draw 0.
    EXPECT_EQ(Drawing({0}).WeightedElement(tokens).ID, "often");
    EXPECT_EQ(Drawing({2}).WeightedElement(tokens).ID, "often");
    EXPECT_EQ(Drawing({3}).WeightedElement(tokens).ID, "seldom");
    EXPECT_EQ(Drawing({}).WeightedIndex(std::vector{tokens[0]}), 0);
    EXPECT_EQ(Drawing({}).WeightedIndex(std::vector{tokens[0], tokens[0]}), -1);

    struct Lane final : IWeightedElement {
        explicit Lane(int weight) : weight(weight) {}
        int Weight() const override { return weight; }
        int weight;
    };
    const std::vector<Shared<IWeightedElement>> lanes{MakeShared<Lane>(0), MakeShared<Lane>(1)};
    EXPECT_EQ(Drawing({0}).WeightedElement(lanes), lanes[1]);

    std::string letters = "abc";
    Drawing({0, 0}).Shuffle(letters);
    // The swaps go from the end: the last letter with the first gives "cba", then the middle one
    // with the first gives "bca".
    EXPECT_EQ(letters, "bca");
    EXPECT_EQ(Drawing({}).RandomElementNoRepeats(std::vector{4, 4}, 4), 4);
}

}  // namespace
}  // namespace Brantel::Testing
