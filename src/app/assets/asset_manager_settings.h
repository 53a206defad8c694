#pragma once

namespace Brantel::Vovezur {

/// A range of milliseconds.
struct AssetManagerDelaySettings {
    int Min = 250;
    int Max = 500;

    bool IsValid() const { return Min >= 1 && Min < Max; }
    /// At random, below `Max`.
    int GetDelay() const;
};

/// How many loads may run at once.
struct AssetManagerConcurrencySettings {
    int MaxCatalogLoads = 20;
    int MaxExternalLoads = 2;
};

struct AssetManagerSettings {
    /// No load waits on these two.
    AssetManagerDelaySettings PreLoadDelay;
    AssetManagerDelaySettings PostLoadDelay;
    AssetManagerConcurrencySettings Concurrency;
};

}  // namespace Brantel::Vovezur
