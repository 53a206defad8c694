#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

// Every kind of our exceptions, a family a header, and the ways to read and raise them.
#include "platform/base/argument_exceptions.h"
#include "platform/base/cancellation_exceptions.h"
#include "platform/base/conversion_exceptions.h"
#include "platform/base/exception.h"
#include "platform/base/io_exceptions.h"
#include "platform/base/operation_exceptions.h"

namespace Brantel {

/// The readable name of a type, with its namespaces ("Brantel::Exception") or without.
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

/// The caller's stack, one line a frame.
std::string CurrentStackTrace();

/// The exception inside `error` if it is a `T`, else null. It lives as long as `error` does.
template <class T>
const T* ExceptionAs(const std::exception_ptr& error) {
    if (!error) return nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const T& match) {
        return &match;
    } catch (...) {
        return nullptr;
    }
}

/// The message alone; empty for no exception.
std::string ExceptionMessage(const std::exception_ptr& error);
/// "Type: message", followed by " ---> Type: message" for each inner exception.
std::string DescribeException(const std::exception& error);
std::string DescribeException(const std::exception_ptr& error);

namespace Detail {
[[noreturn]] void ThrowIndexOutOfRange(std::int64_t index, std::size_t size);
[[noreturn]] void ThrowOverflow();
}  // namespace Detail

/// `items[index]` for an index that comes from data; throws `IndexOutOfRangeException`.
template <class Items, std::integral Index>
decltype(auto) At(Items&& items, Index index) {
    const auto position = static_cast<std::size_t>(index);
    if (position >= std::size(items)) Detail::ThrowIndexOutOfRange(static_cast<std::int64_t>(index), std::size(items));
    return items[position];
}

/// A conversion to an integer that is defined for every input: it cuts towards zero, stops at the ends of the range
/// and turns NaN into 0.
template <std::integral To, class From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0;
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
        if (value >= static_cast<From>(Limits::max())) return Limits::max();
    } else {
        if (std::cmp_less(value, Limits::min())) return Limits::min();
        if (std::cmp_greater(value, Limits::max())) return Limits::max();
    }
    return static_cast<To>(value);
}

/// A conversion between integers that throws `OverflowException` when the value does not fit.
template <std::integral To, std::integral From>
constexpr To CheckedCast(From value) {
    if (!std::in_range<To>(value)) Detail::ThrowOverflow();
    return static_cast<To>(value);
}

}  // namespace Brantel
