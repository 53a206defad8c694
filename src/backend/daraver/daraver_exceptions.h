#pragma once

#include "platform/base/errors.h"

namespace Brantel::Daraver {

/// The root of the content-service client's failures.
class DaraverException : public Exception {
public:
    using Exception::Exception;
};

class UnavailableException : public DaraverException {
public:
    using DaraverException::DaraverException;
};

class NotfoundException : public UnavailableException {
public:
    using UnavailableException::UnavailableException;
};

class ValidationException : public UnavailableException {
public:
    using UnavailableException::UnavailableException;
};

/// A text is no JSON, or has members of the wrong types.
class ParsingException : public DaraverException {
public:
    explicit ParsingException(const std::exception_ptr& inner) : DaraverException(ExceptionMessage(inner), inner) {}
};

}  // namespace Brantel::Daraver
