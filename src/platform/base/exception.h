#pragma once

#include <exception>
#include <memory>
#include <string>

namespace Brantel {

/// The root of our exceptions: a message, an optional inner exception and the stack where it was made.
/// A new kind is `class MyException : public Exception { public: using Exception::Exception; };`.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = {}, std::exception_ptr inner = nullptr);

    const char* what() const noexcept override;
    const std::string& Message() const;
    const std::exception_ptr& InnerException() const;
    /// The dynamic type without its namespaces, such as "IOException".
    std::string TypeName() const;
    /// One line a frame. Symbols are looked up only here, so throwing stays cheap.
    virtual std::string StackTrace() const;

private:
    struct Data;
    std::shared_ptr<const Data> _data;
};

}  // namespace Brantel
