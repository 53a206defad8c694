#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/requirements/requirement_type.h"
#include "platform/base/shared.h"

namespace Brantel {
class JsonDict;
}

namespace Brantel::Vovezur {

/// One condition, ready to be asked about the player as they are now.
class AbstractRequirementInstance {
public:
    virtual ~AbstractRequirementInstance() = default;

    virtual bool Validate() const = 0;
    const std::type_info& GetCachedType() const { return typeid(*this); }
};

/// One condition as the game data writes it. What `Operation` and `Value` mean depends on the kind.
struct RequirementData {
    RequirementType Type{};
    RequirementOperation Operation = RequirementOperation::Equal;
    std::string Value;
    Shared<JsonDict> Meta;
};

/// The extra values of a condition record, for the kinds that read them.
class RequirementMetaData {
public:
    explicit RequirementMetaData(Shared<JsonDict> meta) : _meta(std::move(meta)) {}

private:
    Shared<JsonDict> _meta;
};

/// A list of conditions. Records hold it as `Shared` and evaluate it with `RequirementsFactory::Validate`.
struct RequirementsCollection {
    /// True until the factory has populated it. An empty `Or` is false.
    bool Validate() const;

    /// The instances whose exact type is `T`; none until the collection is populated.
    template <class T>
    std::vector<Shared<T>> GetAll() const {
        std::vector<Shared<T>> matches;
        if (!RequirementsInstances) return matches;
        for (const Shared<AbstractRequirementInstance>& instance : *RequirementsInstances) {
            if (instance->GetCachedType() == typeid(T)) matches.push_back(instance.As<T>());
        }
        return matches;
    }

    template <class T>
    Shared<T> Get() const {
        const std::vector<Shared<T>> matches = GetAll<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    Shared<RequirementData> GetByType(RequirementType type) const;

    std::vector<Shared<RequirementData>> Data;
    RequirementOperation Operator = RequirementOperation::And;
    std::optional<std::vector<Shared<AbstractRequirementInstance>>> RequirementsInstances;
};

}  // namespace Brantel::Vovezur
