#pragma once

namespace Brantel::Vovezur {

/// The numbers are saved.
enum class CurrencyType {
    None = 0,
    Coins = 1,
    Keys = 2,
    Hoverboards = 3,
    HeadStarts = 4,
    ScoreBoosters = 5,
    EventCoins = 6,
    Tickets = 7,
    SeasonTokens = 8,
    SeasonPoints = 9,
    /// Real money, which no wallet holds.
    IAP = 10,
    GoldenKeys = 11,
    CollectionPoints = 12,
    // 20 to 29 are the characters' tokens.
    SprayCan = 20,
    Boombox = 21,
    Hat = 22,
    Guitar = 23,
    UFO = 24,
};

constexpr bool IsExpirableCurrency(CurrencyType type) {
    return type == CurrencyType::EventCoins;
}

}  // namespace Brantel::Vovezur
