#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/shared.h"
#include "platform/base/type.h"

namespace Brantel::Ads {

class AdUserData;

/// Whether an instance can work on the running platform.
class IInstanceValidator {
public:
    virtual ~IInstanceValidator() = default;
    virtual bool IsValidInstance() = 0;
};

/// Prepares a network before the provider starts.
class IAdapterOnPreInit {
public:
    virtual ~IAdapterOnPreInit() = default;
    virtual void OnPreInit(const AdUserData& user) = 0;
};

/// Finishes a network's set-up after the provider has started.
class IAdapterOnPostInit {
public:
    virtual ~IAdapterOnPostInit() = default;
    virtual void OnPostInit(const AdUserData& user) = 0;
};

/// Builds the described classes of the ads library that may stand for `Base`, with `Args`: reflection finds the
/// classes, and it cannot call a constructor that takes arguments. Each class registers itself in its `.cpp` with
/// `REGISTER_AD_CANDIDATE`, beside its description; the library configures no class by name.
template <class Base, class... Args>
class AdCandidates {
public:
    using Create = std::function<Shared<Base>(Args...)>;

    static std::unordered_map<std::type_index, Create>& Factories() {
        static std::unordered_map<std::type_index, Create> factories;
        return factories;
    }

    template <class Derived>
    static bool Register() {
        Factories().emplace(typeid(Derived), [](Args... args) -> Shared<Base> {
            return Shared<Base>(std::make_shared<Derived>(std::move(args)...));
        });
        return true;
    }
};

/// The concrete classes among the described types whose full name starts with `prefixFilter` (an empty one skips
/// none) that implement at least one of `interfaceTypes`, each once, in the order of their full names. The adapter
/// hooks are found this way: a module adds one by describing a class that implements a hook interface.
std::vector<const TypeInfo*> Ads_GetAllClassesWithInterface(std::string_view prefixFilter,
                                                            const std::vector<const TypeInfo*>& interfaceTypes);

namespace Detail {
void LogNoValidInstance(const Log& logger);
void LogMultipleValidInstances(const Log& logger, const std::vector<std::string>& names);
void LogCreationFailure(const Log& logger, const std::string& name, const std::exception& error);
void LogNotCreated(const Log& logger, const std::string& name);
/// The described classes that derive from `base` in the ads library, then `base` itself.
std::vector<const TypeInfo*> CandidateTypes(const TypeInfo& base);
}  // namespace Detail

/// Builds every concrete candidate for `Base` (the library's classes that derive from it, then `Base` itself) and
/// returns the one that says it is valid; null, with an error in the log, when none or more than one does. A candidate
/// that fails to build is logged and skipped.
template <class Base, class... Args>
Shared<Base> FindValidInstance(const Log& logger, Args... args) {
    std::vector<Shared<Base>> kept;
    std::vector<std::string> names;
    const auto& factories = AdCandidates<Base, Args...>::Factories();
    for (const TypeInfo* type : Detail::CandidateTypes(TypeOf<Base>())) {
        if (type->IsAbstract()) continue;
        const auto factory = factories.find(type->Id());
        if (factory == factories.end()) {
            Detail::LogNotCreated(logger, type->FullName());
            continue;
        }
        try {
            Shared<Base> instance = factory->second(args...);
            if (instance && instance->IsValidInstance()) {
                kept.push_back(std::move(instance));
                names.push_back(type->FullName());
            }
        } catch (const std::exception& error) {
            Detail::LogCreationFailure(logger, type->FullName(), error);
        }
    }
    if (kept.empty()) {
        Detail::LogNoValidInstance(logger);
        return nullptr;
    }
    if (kept.size() > 1) {
        Detail::LogMultipleValidInstances(logger, names);
        return nullptr;
    }
    return kept.front();
}

}  // namespace Brantel::Ads

#define BRANTEL_AD_JOIN2(a, b) a##b
#define BRANTEL_AD_JOIN(a, b) BRANTEL_AD_JOIN2(a, b)
/// Registers how a described concrete class is built as a candidate for `Base`:
/// `REGISTER_AD_CANDIDATE(Mine, BaseAdManagerProvider, Log)`.
#define REGISTER_AD_CANDIDATE(Derived, Base, ...)                                \
    [[maybe_unused]] static const bool BRANTEL_AD_JOIN(kAdCandidate, __LINE__) = \
        ::Brantel::Ads::AdCandidates<Base __VA_OPT__(, ) __VA_ARGS__>::template Register<Derived>()
