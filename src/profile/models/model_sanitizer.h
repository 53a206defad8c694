#pragma once

#include <algorithm>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/models/model_base.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class ProfileModel;
class VovezurGameData;

class ModelSanitizerBase {
public:
    virtual ~ModelSanitizerBase() = default;
    virtual void SanitizeModel(ModelBase& model) = 0;
    virtual void SanitizeModel(ModelBase& model, const VovezurGameData& gameData) = 0;

    /// These drop null entries and empty texts.
    static void CleanCorrupted(std::vector<std::string>& list) { std::erase(list, ""); }
    template <class T>
    static void CleanCorrupted(std::vector<Shared<T>>& list) {
        std::erase(list, nullptr);
    }
    /// Under every key, the empty text's too: a null left there would be dereferenced by the sanitizers that walk the
    /// map's entries next (the characters' outfits, for one), and the repair would fail at every start.
    template <class Key, class T, class KeyRules>
    static void CleanCorrupted(OrderedMap<Key, Shared<T>, KeyRules>& map) {
        map.RemoveIf([](const auto& entry) { return !entry.second; });
    }

    /// Keeps the last of equal items. A map needs no such care: it cannot hold a key twice.
    template <class T>
    static void CleanDuplicatedKeys(std::vector<T>& list) {
        for (auto item = list.begin(); item != list.end();) {
            const bool comesAgain = std::find(item + 1, list.end(), *item) != list.end();
            item = comesAgain ? list.erase(item) : item + 1;
        }
    }
};

/// A repair that runs at every start, after the patches. All of a model's sanitizers run without the game data first.
template <class T>
class ModelSanitizer : public ModelSanitizerBase {
public:
    virtual void Sanitize(T&) {}
    virtual void Sanitize(T&, const VovezurGameData&) {}

    void SanitizeModel(ModelBase& model) final { Sanitize(dynamic_cast<T&>(model)); }
    void SanitizeModel(ModelBase& model, const VovezurGameData& gameData) final {
        Sanitize(dynamic_cast<T&>(model), gameData);
    }
};

/// A repair across models, after their own.
class ProfileSanitizer {
public:
    virtual ~ProfileSanitizer() = default;
    virtual void Sanitize(ProfileModel& profile, const VovezurGameData& gameData) = 0;
};

class ModelSanitizers {
public:
    void Add(std::type_index type, Shared<ModelSanitizerBase> sanitizer);
    void Add(Shared<ProfileSanitizer> sanitizer) { _profileSanitizers.push_back(std::move(sanitizer)); }

    void Sanitize(ModelBase& model, const VovezurGameData& gameData) const;
    void Sanitize(ProfileModel& profile, const VovezurGameData& gameData) const;

private:
    std::unordered_map<std::type_index, std::vector<Shared<ModelSanitizerBase>>> _sanitizers;
    std::vector<Shared<ProfileSanitizer>> _profileSanitizers;
};

}  // namespace Brantel::Vovezur
