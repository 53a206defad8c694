#pragma once

#include <memory>

#include "libs/boot/bootstrap_tree.h"

namespace Brantel {

class BootstrapSequenceBuilder;
class BootstrapStageBuilder;

class IBootstrapBuilder {
public:
    virtual ~IBootstrapBuilder() = default;
    /// Builds depth first, making new nodes each time.
    virtual Shared<const IBootstrapStage> Build() const = 0;
};

class BootstrapItemBuilder final : public IBootstrapBuilder {
public:
    BootstrapItemBuilder(std::string id, BootstrapFunction func, std::uint32_t contribution, bool waitForUserInput);

    Shared<const IBootstrapStage> Build() const override;

    std::string ID;
    BootstrapFunction Func;
    std::uint32_t Contribution;
    bool WaitForUserInput;
};

/// Collects the children of a sequence or a stage. The builders that it returns live as long as it does.
class BootstrapListBuilder : public IBootstrapBuilder {
public:
    explicit BootstrapListBuilder(std::string id) : ID(std::move(id)) {}

    /// The weight and the wait for the user are always given: callers wrap these in steps of their own kind.
    BootstrapItemBuilder& AddItem(std::string id, Shared<IBootstrapExecutable> exec, std::uint32_t contribution,
                                  bool waitForUserInput);
    BootstrapItemBuilder& AddItem(std::string id, BootstrapFunction func, std::uint32_t contribution,
                                  bool waitForUserInput);

    /// These return the new child, to be filled.
    BootstrapSequenceBuilder& AddSequence(std::string id);
    BootstrapStageBuilder& AddStage(std::string id);

    /// These fill the new child at once and return this builder.
    BootstrapListBuilder& AddSequence(std::string id,
                                      const std::function<void(BootstrapSequenceBuilder&)>& withBuilder);
    BootstrapListBuilder& AddStage(std::string id, const std::function<void(BootstrapStageBuilder&)>& withBuilder);

    std::string ID;

protected:
    IBootstrapStage::Children BuildChildren() const;

private:
    template <class Builder, class... Args>
    Builder& Append(Args&&... args);

    std::vector<std::unique_ptr<IBootstrapBuilder>> _stages;
};

class BootstrapSequenceBuilder final : public BootstrapListBuilder {
public:
    using BootstrapListBuilder::BootstrapListBuilder;

    Shared<const IBootstrapStage> Build() const override;
};

class BootstrapStageBuilder final : public BootstrapListBuilder {
public:
    using BootstrapListBuilder::BootstrapListBuilder;

    Shared<const IBootstrapStage> Build() const override;
};

namespace BootstrapBuilder {

Shared<const BootstrapSequence> BuildSequential(std::string rootName,
                                                const std::function<void(BootstrapSequenceBuilder&)>& withBuilder);

}  // namespace BootstrapBuilder
}  // namespace Brantel
