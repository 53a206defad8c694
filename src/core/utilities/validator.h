#pragma once

namespace Brantel {

/// The base of rules that test a value and bring it into line.
template <class T>
class Validator {
public:
    virtual ~Validator() = default;

    virtual bool IsValid(const T& value) const = 0;
    virtual T Validate(T value) const = 0;

    bool IsEnabled = true;
};

}  // namespace Brantel
