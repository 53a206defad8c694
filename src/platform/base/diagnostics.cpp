#include "platform/base/diagnostics.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/errors.h"

namespace Brantel::Diagnostics {
namespace {

using Hook = std::function<void(const LogEntry&)>;

struct Sink {
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<Hook>> hooks;
    bool console = true;
    bool insideHook = false;
};

Sink& TheSink() {
    static auto* const sink = new Sink;  // Never destroyed: static destructors log too.
    return *sink;
}

const char* Label(LogKind kind) {
    switch (kind) {
        case LogKind::Info:
            return "info";
        case LogKind::Warning:
            return "warning";
        case LogKind::Error:
            return "error";
        case LogKind::Exception:
            break;
    }
    return "exception";
}

void Publish(const LogEntry& entry) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (sink.console) {
        const char* trace = entry.kind == LogKind::Exception ? entry.stackTrace.c_str() : "";
        std::fprintf(stderr, "[%s] %s\n%s", Label(entry.kind), entry.message.c_str(), trace);
    }
    if (sink.insideHook) return;

    sink.insideHook = true;
    const auto hooks = sink.hooks;
    for (const auto& hook : hooks) {
        Guard([&] { (*hook)(entry); });
    }
    sink.insideHook = false;
}

}  // namespace

void Write(LogKind kind, std::string_view message) {
    LogEntry entry{kind, std::string(message), {}};
    if (entry.IsFailure()) entry.stackTrace = CurrentStackTrace();
    Publish(entry);
}

void Info(std::string_view message) {
    Write(LogKind::Info, message);
}

void Warning(std::string_view message) {
    Write(LogKind::Warning, message);
}

void Error(std::string_view message) {
    Write(LogKind::Error, message);
}

void Exception(const std::exception& error) {
    const auto* ours = dynamic_cast<const Brantel::Exception*>(&error);
    Publish({LogKind::Exception, DescribeException(error), ours != nullptr ? ours->StackTrace() : CurrentStackTrace()});
}

void Exception(const std::exception_ptr& error) {
    if (const auto* known = ExceptionAs<std::exception>(error)) {
        Exception(*known);
    } else {
        Write(LogKind::Exception, DescribeException(error));
    }
}

Hold AddHook(std::function<void(const LogEntry&)> hook) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    return Hold([&sink, added = sink.hooks.emplace_back(std::make_shared<Hook>(std::move(hook)))] {
        const std::lock_guard removalLock(sink.mutex);
        std::erase(sink.hooks, added);
    });
}

void SetConsoleOutput(bool enabled) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().console = enabled;
}

}  // namespace Brantel::Diagnostics
