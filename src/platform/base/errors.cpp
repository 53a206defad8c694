#include "platform/base/errors.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/base/ref.h"

namespace Brantel {
namespace {

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : symbol;
}

/// A symbol where the program exports one, else the module and offset that `addr2line` takes.
std::string DescribeFrame(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return fmt::format("{}", address);
    if (info.dli_sname != nullptr) return Demangle(info.dli_sname);
    const std::string_view module = info.dli_fname;
    return fmt::format("{}+{:#x}", module.substr(module.rfind('/') + 1),
                       static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
}

class CapturedStack {
public:
    CapturedStack() : _count(backtrace(_frames.data(), kMaxFrames)) {}
    /// Begins at the frame that returns to `returnAddress`, when the capture holds it. Counting frames instead gave
    /// a trace one frame too high in a build whose sanitizer takes the capture through a frame of its own.
    explicit CapturedStack(void* returnAddress) : CapturedStack() {
        for (int i = 1; i < _count; ++i) {
            if (_frames[i] != returnAddress) continue;
            _first = i;
            break;
        }
    }

    std::string ToString() const {
        std::string text;
        for (int i = _first; i < _count; ++i) {
            text += fmt::format("  at {}\n", DescribeFrame(_frames[i]));
        }
        return text;
    }

private:
    static constexpr int kMaxFrames = 24;

    std::array<void*, kMaxFrames> _frames{};
    int _count;
    int _first = 1;
};

constexpr const char* kUnknownException = "Unknown exception";

}  // namespace

struct Exception::Data {
    std::string message;
    std::exception_ptr inner;
    CapturedStack stack;
};

Exception::Exception(std::string message, std::exception_ptr inner)
    : _data(new Data{std::move(message), std::move(inner), {}}) {}

const char* Exception::what() const noexcept {
    return _data->message.c_str();
}

const std::string& Exception::Message() const {
    return _data->message;
}

const std::exception_ptr& Exception::InnerException() const {
    return _data->inner;
}

std::string Exception::TypeName() const {
    return ShortTypeName(typeid(*this));
}

std::string Exception::StackTrace() const {
    return _data->stack.ToString();
}

std::string FullTypeName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

[[gnu::noinline]] std::string CurrentStackTrace() {
    return CapturedStack(__builtin_return_address(0)).ToString();
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error) return {};
    const auto* known = ExceptionAs<std::exception>(error);
    return known != nullptr ? known->what() : kUnknownException;
}

std::string DescribeException(const std::exception& error) {
    std::string text = fmt::format("{}: {}", ShortTypeName(typeid(error)), error.what());
    const auto* ours = dynamic_cast<const Exception*>(&error);
    if (ours != nullptr && ours->InnerException()) text += " ---> " + DescribeException(ours->InnerException());
    return text;
}

std::string DescribeException(const std::exception_ptr& error) {
    const auto* known = ExceptionAs<std::exception>(error);
    return known != nullptr ? DescribeException(*known) : ExceptionMessage(error);
}

void Detail::ThrowNullRef(bool wasDestroyed) {
    throw NullReferenceException(wasDestroyed ? "The object has been destroyed." : "The reference is null.");
}

void Detail::ThrowIndexOutOfRange(std::int64_t index, std::size_t size) {
    throw IndexOutOfRangeException(fmt::format("Index {} is outside a list of {}.", index, size));
}

void Detail::ThrowOverflow() {
    throw OverflowException("The value does not fit the target type.");
}

}  // namespace Brantel
