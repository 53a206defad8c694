#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/models/model_base.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "profile/models/expirable_value.h"

namespace Brantel::Vovezur {

/// The state of the game at the time of a merge.
struct MergeGameSnapshot {
    Brantel::DateTime DateTime;
    /// Empty when there is none.
    std::string CurrentSeasonHuntId;
};

/// The building blocks of merge rules. Each changes `current`, the local side, in place.
class ModelMergerBase {
public:
    virtual ~ModelMergerBase() = default;
    virtual void MergeModel(ModelBase& source, const ModelBase& other, const MergeGameSnapshot& snapshot) = 0;

    /// Appends the items that `current` lacks.
    template <class T>
    static void Merge(std::vector<T>& current, const std::vector<T>& other) {
        for (const T& item : other) {
            if (std::ranges::find(current, item) == current.end()) current.push_back(item);
        }
    }

    /// Adds missing keys, and keeps `getter(current value, other value)` for the rest. Null values are skipped.
    template <class Map, class PreferedValueGetter>
    static void MergeOrKeepCustom(Map& current, const Map& other, PreferedValueGetter getter) {
        for (const auto& [key, value] : other) {
            if constexpr (requires { value.Get(); }) {
                if (!value) continue;
            }
            const auto* existing = current.Find(key);
            current.Set(key, existing != nullptr ? getter(*existing, value) : value);
        }
    }

    /// For numbers and for expirable amounts.
    template <class Map>
    static void MergeOrKeepHighest(Map& current, const Map& other) {
        MergeOrKeepCustom(current, other,
                          [](const auto& mine, const auto& theirs) { return GetHighest(mine, theirs); });
    }

    template <class Map>
    static void MergeOrKeepNewest(Map& current, const Map& other) {
        MergeOrKeepCustom(current, other, &GetNewest);
    }

    template <class Map>
    static void MergeOrKeepTrue(Map& current, const Map& other) {
        for (const auto& [key, isSet] : other) {
            if (isSet) current.Set(key, true);
        }
    }

    /// For expirable values: keeps the expiry that comes last, and `getter(other value, current value)`.
    template <class Map, class PreferedValueGetter>
    static void MergeOrKeepLongest(Map& current, const Map& other, PreferedValueGetter getter) {
        MergeOrKeepCustom(current, other, [&](const auto& mine, const auto& theirs) {
            const bool theirsLasts =
                theirs.ExpirationType == ExpirationType::None || theirs.ExpirationValue > mine.ExpirationValue;
            auto kept = mine.ExpirationType != ExpirationType::None && theirsLasts ? theirs : mine;
            kept.Value = getter(theirs.Value, mine.Value);
            return kept;
        });
    }

    template <class Map>
    static int GetIfContains(const Map& map, std::string_view key, int fallback) {
        return map.GetOrDefault(key, fallback);
    }

    /// On a tie these give `other`.
    static DateTime GetNewest(DateTime current, DateTime other) { return GetHighest(current, other); }
    static DateTime GetOldest(DateTime current, DateTime other) { return current < other ? current : other; }
    template <class T>
    static T GetHighest(T current, T other) {
        return current > other ? current : other;
    }
    /// Permanent amounts keep the greater. A timed amount takes the other's when the other lapses later, but keeps its
    /// own expiry; at the same expiry it keeps the greater. Amounts counted in runs stay as they are.
    static ExpirableValue<int> GetHighest(ExpirableValue<int> current, ExpirableValue<int> other);
};

/// The rule by which the cloud's copy of a model is merged into the local one.
template <class T>
class ModelMerger : public ModelMergerBase {
public:
    /// `other` is discarded afterwards, so its records may be taken over.
    virtual void MergeInner(T& source, const T& other, const MergeGameSnapshot& snapshot) = 0;

    void MergeModel(ModelBase& source, const ModelBase& other, const MergeGameSnapshot& snapshot) final {
        MergeInner(dynamic_cast<T&>(source), dynamic_cast<const T&>(other), snapshot);
    }
};

class ModelMergers {
public:
    /// Throws `ArgumentException` if the type has a rule already.
    void Add(std::type_index type, Shared<ModelMergerBase> merger);
    /// A model without a rule stays as it is.
    void Merge(ModelBase& source, const ModelBase& other, const MergeGameSnapshot& snapshot) const;

private:
    std::unordered_map<std::type_index, Shared<ModelMergerBase>> _mergers;
};

}  // namespace Brantel::Vovezur
