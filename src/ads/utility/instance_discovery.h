#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/shared.h"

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

/// The concrete classes of the ads library that may stand for `Base`, built with `Args`. Each registers itself in its
/// `.cpp` with `REGISTER_AD_CANDIDATE`; the library configures no class by name.
template <class Base, class... Args>
class AdCandidates {
public:
    struct Candidate {
        std::string fullName;
        std::function<Shared<Base>(Args...)> create;
    };

    static std::vector<Candidate>& List() {
        static std::vector<Candidate> list;
        return list;
    }

    template <class Derived>
    static bool Register(std::string fullName) {
        List().push_back({std::move(fullName), [](Args... args) -> Shared<Base> {
                              return Shared<Base>(std::make_shared<Derived>(std::move(args)...));
                          }});
        return true;
    }
};

/// The network hooks of the library's modules, in the order that they registered.
struct AdapterHooks {
    struct Hook {
        std::string fullName;
        std::function<std::unique_ptr<IAdapterOnPreInit>()> createPreInit;
        std::function<std::unique_ptr<IAdapterOnPostInit>()> createPostInit;
    };

    static std::vector<Hook>& List();

    template <class T>
    static bool Register(std::string fullName) {
        Hook hook{std::move(fullName), nullptr, nullptr};
        if constexpr (std::is_base_of_v<IAdapterOnPreInit, T>)
            hook.createPreInit = [] { return std::make_unique<T>(); };
        if constexpr (std::is_base_of_v<IAdapterOnPostInit, T>) {
            hook.createPostInit = [] { return std::make_unique<T>(); };
        }
        List().push_back(std::move(hook));
        return true;
    }
};

namespace Detail {
void LogNoValidInstance(const Log& logger);
void LogMultipleValidInstances(const Log& logger, const std::vector<std::string>& names);
void LogCreationFailure(const Log& logger, const std::string& name, const std::exception& error);
}  // namespace Detail

/// Builds every candidate for `Base` and returns the one that says it is valid; null, with an error in the log, when
/// none or more than one does. A candidate that fails to build is logged and skipped.
template <class Base, class... Args>
Shared<Base> FindValidInstance(const Log& logger, Args... args) {
    std::vector<Shared<Base>> kept;
    std::vector<std::string> names;
    for (const auto& candidate : AdCandidates<Base, Args...>::List()) {
        try {
            Shared<Base> instance = candidate.create(args...);
            if (instance && instance->IsValidInstance()) {
                kept.push_back(std::move(instance));
                names.push_back(candidate.fullName);
            }
        } catch (const std::exception& error) {
            Detail::LogCreationFailure(logger, candidate.fullName, error);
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
/// Registers a concrete class as a candidate for `Base`: `REGISTER_AD_CANDIDATE(Mine, BaseAdManagerProvider, Log)`.
#define REGISTER_AD_CANDIDATE(Derived, Base, ...)                                                  \
    [[maybe_unused]] static const bool BRANTEL_AD_JOIN(kAdCandidate, __LINE__) =                   \
        ::Brantel::Ads::AdCandidates<Base __VA_OPT__(, ) __VA_ARGS__>::template Register<Derived>( \
            "Brantel::Ads::" #Derived)
#define REGISTER_AD_HOOK(Hook)                                              \
    [[maybe_unused]] static const bool BRANTEL_AD_JOIN(kAdHook, __LINE__) = \
        ::Brantel::Ads::AdapterHooks::Register<Hook>("Brantel::Ads::" #Hook)
