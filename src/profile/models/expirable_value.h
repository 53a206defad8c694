#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

enum class ExpirationType { None, Time, Runs };

/// A value with the rule under which it lapses. Nothing happens when it does: its owner asks.
/// To save one with a new `T`, see expirable_value_description.h.
template <class T>
struct ExpirableValue {
    /// Times are the client's, in Unix milliseconds.
    bool IsExpired(int64_t clientUnixTime) const {
        if (ExpirationType == Vovezur::ExpirationType::Time) return clientUnixTime >= ExpirationValue;
        return ExpirationType == Vovezur::ExpirationType::Runs && ExpirationValue < 1;
    }

    /// -1 for a value that never lapses.
    int64_t RemainingTime(int64_t clientUnixTime) const {
        return ExpirationType == Vovezur::ExpirationType::None ? -1 : ExpirationValue - clientUnixTime;
    }

    /// Defined in expirable_value_description.h.
    std::string ToString() const;

    T Value{};
    /// The end time, or the runs left.
    int64_t ExpirationValue = 0;
    Vovezur::ExpirationType ExpirationType = Vovezur::ExpirationType::None;
};

namespace ExpirableFactory {

template <class T>
ExpirableValue<T> From(T value, ExpirationType type, int64_t expirationValue) {
    return {std::move(value), expirationValue, type};
}

template <class T>
ExpirableValue<T> Permanent(T data) {
    return From(std::move(data), ExpirationType::None, 0);
}

template <class T>
ExpirableValue<T> Time(T data, int64_t endTimeUTC) {
    return From(std::move(data), ExpirationType::Time, endTimeUTC);
}

template <class T>
ExpirableValue<T> Runs(T data, int runCount) {
    return From(std::move(data), ExpirationType::Runs, runCount);
}

/// A held record is shared with the source, not duplicated.
template <class T>
ExpirableValue<T> Copy(const ExpirableValue<T>& source) {
    return From(source.Value, source.ExpirationType, source.ExpirationValue);
}

}  // namespace ExpirableFactory

/// For migrators that turn plain collections into ones of permanent entries.
namespace ExpirableMigratorUtils {

template <class T>
std::vector<ExpirableValue<T>> ToGenericExpirableList(const std::vector<T>& items) {
    std::vector<ExpirableValue<T>> result;
    for (const T& item : items) {
        result.push_back(ExpirableFactory::Permanent(item));
    }
    return result;
}

template <class Key, class T, class KeyRules>
OrderedMap<Key, ExpirableValue<T>, KeyRules> ToGenericExpirableDictionary(const OrderedMap<Key, T, KeyRules>& map) {
    OrderedMap<Key, ExpirableValue<T>, KeyRules> result;
    for (const auto& [key, value] : map) {
        result.Set(key, ExpirableFactory::Permanent(value));
    }
    return result;
}

}  // namespace ExpirableMigratorUtils
}  // namespace Brantel::Vovezur
