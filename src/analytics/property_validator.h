/*
 * Defines the checks an event's values go through, one value per call. A rule about numbers
 * derives from PropertyIntValidator and sees only the converted integer; a rule about the raw
 * value derives from PropertyValidator itself. Validators hold just the settings given at
 * construction, so one instance can check many values.
 */
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/analytics_data_event.h"

namespace Brantel::Vovezur {

/// Checks one value; `error` says why it failed.
class PropertyValidator {
public:
    virtual ~PropertyValidator() = default;
    virtual bool Validate(const std::string& key, const RawValue& value, std::string& error) const = 0;
};

/// Converts to a 32-bit integer first.
class PropertyIntValidator : public PropertyValidator {
public:
    bool Validate(const std::string& key, const RawValue& value, std::string& error) const final;

protected:
    // Never called for a value that could not be converted. An override that returns false must
    // fill in the error itself.
    virtual bool OnValidate(const std::string& key, int32_t value, std::string& error) const = 0;
};

class PropertyNullValidator final : public PropertyValidator {
public:
    bool Validate(const std::string& key, const RawValue& value, std::string& error) const override;
};

// KindName uses these values as table indexes, so a new kind needs its name at the same position
// there.
enum class PropertyKind { Int, Long, Float, Text };

class PropertyTypeValidator final : public PropertyValidator {
public:
    PropertyTypeValidator(PropertyKind kind, bool canBeNull) : _kind(kind), _canBeNull(canBeNull) {}
    bool Validate(const std::string& key, const RawValue& value, std::string& error) const override;

private:
    PropertyKind _kind;
    // Consulted only when the kind is Text.
    bool _canBeNull;
};

// Works on the converted number, so the text "1" passes, and so does 0.4, which rounds to 0.
class PropertyValidatorAsIntBool final : public PropertyIntValidator {
protected:
    bool OnValidate(const std::string& key, int32_t value, std::string& error) const override;
};

// Both ends are included.
class PropertyValidatorBetween final : public PropertyIntValidator {
public:
    PropertyValidatorBetween(int32_t min, int32_t max) : _min(min), _max(max) {}

protected:
    bool OnValidate(const std::string& key, int32_t value, std::string& error) const override;

private:
    int32_t _min;
    int32_t _max;
};

// The limit itself passes: with a minimum of 1, 1 is accepted and 0 refused.
class PropertyValidatorGreaterThan final : public PropertyIntValidator {
public:
    explicit PropertyValidatorGreaterThan(int32_t min) : _min(min) {}

protected:
    bool OnValidate(const std::string& key, int32_t value, std::string& error) const override;

private:
    int32_t _min;
};

}  // namespace Brantel::Vovezur
