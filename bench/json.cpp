// Text to tree on 1 MB of game-like data: our reader beside nlohmann-json.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "json/json_api.h"

namespace {

constexpr size_t kDocumentBytes = 1 << 20;

// Doubled braces are fmt's escape for literal ones. Index 52 gives weight 2.25, amount 1300, a
// Keys reward of 2 and board_2, since 52 % 50 is 2.
std::string Product(int index) {
    return fmt::format(
        R"("product_{0}": {{"id": "product_{0}", "titleKey": "shop.product.{0}.title", "type": "Bundle", )"
        R"("available": true, "weight": {1}.25, "start": "2026-01-04T10:00:00Z", "tags": ["season", "offer"], )"
        R"("cost": {{"currency": "Coins", "amount": {2}}}, "tiers": [1, 5, 20, 100], "requirement": null, )"
        R"("rewards": [{{"type": "Currency", "id": "Keys", "value": {1}}}, {{"type": "Board", "id": "board_{1}"}}]}})",
        index, index % 50, index * 25);
}

const std::string& Document() {
    static const std::string text = [] {
        std::string result = R"({"products": {)" + Product(0);
        // Size is checked before each append, so the text ends at most one product and the closing
        // braces past the limit. The comma goes in front of each later product, which leaves none
        // trailing.
        for (int index = 1; result.size() < kDocumentBytes; ++index) {
            result += ",\n  " + Product(index);
        }
        return result + "}}";
    }();
    return text;
}

template <class Parse>
void Measure(benchmark::State& state, Parse parse) {
    // Fetched before the loop, so building the text on the first call is never timed.
    const std::string& text = Document();
    for ([[maybe_unused]] auto step : state) {
        auto tree = parse(text);
        // Keeps the compiler from dropping the unused tree, whose destructor also runs inside the
        // timed iteration.
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void OurReader(benchmark::State& state) {
    Measure(state, [](const std::string& text) { return Brantel::JsonApi::DeserializeDom(text); });
}

void Nlohmann(benchmark::State& state) {
    Measure(state, [](const std::string& text) { return nlohmann::json::parse(text); });
}

BENCHMARK(OurReader)->Unit(benchmark::kMillisecond);
BENCHMARK(Nlohmann)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
