/*
 * Assembles a boot tree in two phases. Callers first nest builders for items, sequences and
 * stages, then `Build` walks them recursively and creates the matching nodes. Each list builder
 * owns its children, and their order is kept in the result.
 */
#include "libs/boot/bootstrap_builder.h"

namespace Brantel {

BootstrapItemBuilder::BootstrapItemBuilder(std::string id, BootstrapFunction func, std::uint32_t contribution,
                                           bool waitForUserInput)
    : ID(std::move(id)), Func(std::move(func)), Contribution(contribution), WaitForUserInput(waitForUserInput) {}

// Copies the id and function instead of moving them, so the builder can build again.
Shared<const IBootstrapStage> BootstrapItemBuilder::Build() const {
    return MakeShared<BootstrapItem>(ID, Func, Contribution, WaitForUserInput);
}

// `emplace_back` yields the stored base pointer, and the cast restores the type just created. The
// reference stays valid as the list grows, because the vector moves its pointers and not the
// builders themselves.
template <class Builder, class... Args>
Builder& BootstrapListBuilder::Append(Args&&... args) {
    return static_cast<Builder&>(*_stages.emplace_back(std::make_unique<Builder>(std::forward<Args>(args)...)));
}

BootstrapItemBuilder& BootstrapListBuilder::AddItem(std::string id, Shared<IBootstrapExecutable> exec,
                                                    std::uint32_t contribution, bool waitForUserInput) {
    // Captures the shared pointer by value, so the executable lives as long as any copy of this
    // function.
    const auto execute = [exec](BootstrapContext ctx) { return exec->Execute(std::move(ctx)); };
    return AddItem(std::move(id), execute, contribution, waitForUserInput);
}

BootstrapItemBuilder& BootstrapListBuilder::AddItem(std::string id, BootstrapFunction func, std::uint32_t contribution,
                                                    bool waitForUserInput) {
    return Append<BootstrapItemBuilder>(std::move(id), std::move(func), contribution, waitForUserInput);
}

BootstrapSequenceBuilder& BootstrapListBuilder::AddSequence(std::string id) {
    return Append<BootstrapSequenceBuilder>(std::move(id));
}

BootstrapStageBuilder& BootstrapListBuilder::AddStage(std::string id) {
    return Append<BootstrapStageBuilder>(std::move(id));
}

BootstrapListBuilder& BootstrapListBuilder::AddSequence(
    std::string id, const std::function<void(BootstrapSequenceBuilder&)>& withBuilder) {
    // The child is already in the list when the callback runs, so it remains there even if the
    // callback throws.
    withBuilder(AddSequence(std::move(id)));
    return *this;
}

BootstrapListBuilder& BootstrapListBuilder::AddStage(std::string id,
                                                     const std::function<void(BootstrapStageBuilder&)>& withBuilder) {
    withBuilder(AddStage(std::move(id)));
    return *this;
}

IBootstrapStage::Children BootstrapListBuilder::BuildChildren() const {
    IBootstrapStage::Children children;
    for (const auto& builder : _stages) {
        children.push_back(builder->Build());
    }
    return children;
}

Shared<const IBootstrapStage> BootstrapSequenceBuilder::Build() const {
    return MakeShared<BootstrapSequence>(ID, BuildChildren());
}

Shared<const IBootstrapStage> BootstrapStageBuilder::Build() const {
    return MakeShared<BootstrapStage>(ID, BuildChildren());
}

Shared<const BootstrapSequence> BootstrapBuilder::BuildSequential(
    std::string rootName, const std::function<void(BootstrapSequenceBuilder&)>& withBuilder) {
    BootstrapSequenceBuilder builder(std::move(rootName));
    withBuilder(builder);
    // `Build` returns the base interface, hence the cast back to a sequence. The builder is local,
    // so the callback must not keep references to it or to its children.
    return builder.Build().As<const BootstrapSequence>();
}

}  // namespace Brantel
