#pragma once

#include <cstdint>

#include "libs/boot/bootstrap_report.h"
#include "libs/boot/bootstrap_tree.h"

namespace Brantel {

/// Progress in the contributions of items.
struct Progression {
    std::uint32_t Goal = 0;
    std::uint32_t Current = 0;

    void Advance(std::uint32_t amount) { Current += amount; }
    /// From 0 to 1; 0 when there is no goal.
    float Normalized() const;
};

/// A node of a boot tree during one run: its state, progress and timings.
struct BootstrapNode {
    /// Makes the nodes for a whole tree.
    explicit BootstrapNode(const IBootstrapStage& built, BootstrapNode* parent = nullptr);
    BootstrapNode(const BootstrapNode&) = delete;
    BootstrapNode& operator=(const BootstrapNode&) = delete;

    bool WaitsForUserInput() const { return Item != nullptr && Item->WaitForUserInput; }
    float NormalizedProgress() const { return Progress.Normalized(); }
    BootstrapReport PrepareReport() const;

    const std::string& ID;
    /// Null for a sequence or a stage.
    const BootstrapItem* const Item;
    const bool IsParallel;
    BootstrapNode* const Parent;
    std::vector<std::unique_ptr<BootstrapNode>> Stages;

    Progression Progress;
    BootstrapState State = BootstrapState::Pending;
    TimeSpan Elapsed;
    TimeSpan ElapsedNonUserInputTime;
    TimeSpan TotalNonUserInputTime;
};

}  // namespace Brantel
