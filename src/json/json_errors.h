#pragma once

#include "platform/base/errors.h"

namespace Brantel {

/// A value that cannot be written, nesting that is too deep, or levels of a context opened and closed out of turn.
class JsonSerializationException : public Exception {
public:
    explicit JsonSerializationException(std::string message = "Failed to serialize to JSON.")
        : Exception(std::move(message)) {}
};

/// A key that names no record, or that two records have.
class JsonReferenceException : public Exception {
public:
    using Exception::Exception;
};

/// A type that the mapper cannot work with.
class JsonReflectionException : public Exception {
public:
    explicit JsonReflectionException(std::string message = "An error occurred in JSON reflection.")
        : Exception(std::move(message)) {}
};

/// A text longer than its field allows.
class SizeLimitException : public Exception {
public:
    using Exception::Exception;
};

/// A schema keyword used on a node that does not admit it.
class JsonSchemaGenerationException : public Exception {
public:
    explicit JsonSchemaGenerationException(std::string message = "Failed to generate JSON Schema.",
                                           std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)) {}
};

}  // namespace Brantel
