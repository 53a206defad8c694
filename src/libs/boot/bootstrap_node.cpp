/*
 * Mirrors a built boot tree with mutable nodes for one run and turns them into reports afterwards.
 * Goals are summed from the bottom up on construction, and item times likewise on reporting.
 */
#include "libs/boot/bootstrap_node.h"

#include <algorithm>

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE_ENUM(BootstrapState, Pending, Completed, Failed);

namespace {

template <class Report>
Report ReportOf(const BootstrapNode& node) {
    Report report;
    report.ID = node.ID;
    report.State = node.State;
    report.Elapsed = node.Elapsed;
    report.ElapsedWithoutUserInput = node.ElapsedNonUserInputTime;
    report.TotalTimeWithoutUserInput = node.TotalNonUserInputTime;
    return report;
}

}  // namespace

float Progression::Normalized() const {
    // Avoids dividing by zero and caps overshoot: 5 of 4 gives 1.
    return Goal == 0 ? 0.0f : std::min(static_cast<float>(Current) / static_cast<float>(Goal), 1.0f);
}

// `Item` points into the built tree, so that tree must outlive its nodes.
BootstrapNode::BootstrapNode(const IBootstrapStage& built, BootstrapNode* parent)
    : ID(built.ID()),
      Item(dynamic_cast<const BootstrapItem*>(&built)),
      IsParallel(dynamic_cast<const BootstrapStage*>(&built) != nullptr),
      Parent(parent) {
    if (Item != nullptr) Progress.Goal = Item->Contribution;
    for (const auto& child : built.Stages()) {
        // The child's constructor has already summed its subtree: a stage with items of 2 and 3
        // adds 5.
        Progress.Goal += Stages.emplace_back(std::make_unique<BootstrapNode>(*child, this))->Progress.Goal;
    }
}

BootstrapReport BootstrapNode::PrepareReport() const {
    auto report = ReportOf<BootstrapReport>(*this);
    report.IsParallel = IsParallel;
    for (const auto& child : Stages) {
        // For a stage that took 3 s with two parallel 3 s items, the parent adds 3 s here but 6 s
        // to `ElapsedItems`.
        report.ElapsedStages += child->Elapsed;
        if (child->Item != nullptr) {
            report.ElapsedItems += child->Elapsed;
            report.Stages.push_back(MakeShared<BootstrapItemReport>(ReportOf<BootstrapItemReport>(*child)));
        } else {
            const auto childReport = MakeShared<BootstrapReport>(child->PrepareReport());
            report.ElapsedItems += childReport->ElapsedItems;
            report.Stages.push_back(childReport);
        }
    }
    return report;
}

}  // namespace Brantel
