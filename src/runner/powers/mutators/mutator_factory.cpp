#include "runner/powers/mutators/mutator_factory.h"

#include <unordered_map>

#include "json/json_dom.h"
#include "libs/core/logging/log.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

namespace {

std::unordered_map<MutatorKind, MutatorFactory::Maker>& Makers() {
    static std::unordered_map<MutatorKind, MutatorFactory::Maker> makers;
    return makers;
}

MutatorFactory::Maker MakerOf(MutatorKind kind) {
    const auto maker = Makers().find(kind);
    return maker == Makers().end() ? &MutatorFactory::CreateSimpleMutator<DummyMutator> : maker->second;
}

}  // namespace

Shared<Mutator> MutatorFactory::CreateMutator(const MutatorData& data) {
    const Shared<MutatorTemplate> source = data.Template();
    // The stand-in for data with no usable template is initialised too: the controller keys its mutators by instance
    // id, and one left at 0 would disable the real mutator that holds that id.
    return MakerOf(source ? source->MutatorKind : MutatorKind::None)(
        data.InstanceId, *GetFinalData(source ? source->MutatorSettings : nullptr, data.Overrides));
}

const Shared<JsonDict>& MutatorFactory::EmptyDictionary() {
    static const Shared<JsonDict> empty = JsonDict::EmptyDict();
    return empty;
}

Shared<JsonDict> MutatorFactory::GetFinalData(Shared<JsonDict> defaults, const Shared<JsonDict>& overrides) {
    if (!defaults) defaults = EmptyDictionary();
    if (!overrides || overrides->empty()) return defaults;
    const auto merged = MakeShared<JsonDict>(*defaults);
    for (const auto& [key, value] : *overrides) {
        merged->Set(key, value);
    }
    return merged;
}

MutatorKind MutatorFactory::Declare(std::string_view name) {
    return static_cast<MutatorKind>(TypeOf<MutatorKind>().DeclareMember(name));
}

void MutatorFactory::Register(MutatorKind kind, Maker maker) {
    // Kinds register from static objects across the modules, whose order of construction is not fixed: a second maker
    // of one kind would win or lose by link order, so the first stays and the second is kept for the tests to name.
    if (!Makers().emplace(kind, maker).second) DuplicateKinds().push_back(kind);
}

std::vector<MutatorKind>& MutatorFactory::DuplicateKinds() {
    static std::vector<MutatorKind> duplicates;
    return duplicates;
}

bool MutatorFactory::IsRegistered(MutatorKind kind) {
    return Makers().contains(kind);
}

void MutatorFactory::ReportUnregisteredKinds(const OrderedMap<std::string, Shared<MutatorTemplate>>& templates) {
    static const Log log(LogChannels::Engine("Mutators", LogLevel::Warning | LogLevel::Error));
    for (const auto& [id, source] : templates) {
        if (!source || IsRegistered(source->MutatorKind)) continue;
        log.ErrorFormat(
            "The game data's mutator template {0} has the kind {1}, which no mutator registers; it changes "
            "nothing in a run.",
            id, EnumName(source->MutatorKind));
    }
}

}  // namespace Brantel::Vovezur
