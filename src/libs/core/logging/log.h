#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "libs/core/logging/log_channel.h"
#include "platform/base/format.h"

namespace Brantel {

/// A logger over one channel; a small value. The default one writes nothing.
///
///     Log _log{LogChannels::Engine("Shop", LogLevel::Error)};
class Log {
public:
    Log();
    explicit Log(std::shared_ptr<ILogChannel> channel);
    // No move, so that a logger always has a channel.
    Log(const Log&) = default;
    Log& operator=(const Log&) = default;

    static Log Null() { return {}; }

    ILogChannel& Channel() const { return *_channel; }

    void Info(std::string_view message) const;
    void Warning(std::string_view message) const;
    void Error(std::string_view message) const;
    void Exception(const std::exception& error) const;
    void Exception(const std::exception_ptr& error) const;

    /// These fill "{0}", "{1}", ... as `Format` does.
    void InfoFormat(std::string_view format, const auto&... args) const { Info(Format(format, args...)); }
    void WarningFormat(std::string_view format, const auto&... args) const { Warning(Format(format, args...)); }
    void ErrorFormat(std::string_view format, const auto&... args) const { Error(Format(format, args...)); }

private:
    std::shared_ptr<ILogChannel> _channel;
};

/// Keeps one channel for each name. A level in `LogChannelSettings` replaces the one given in code. Any thread.
namespace LogChannels {

/// The channel of that name; `level` counts only if it has to be created.
std::shared_ptr<ILogChannel> Engine(std::string_view name, LogLevel level);
/// Returns `channel`, which is neither stored nor changed if its name is taken.
std::shared_ptr<ILogChannel> Register(std::shared_ptr<ILogChannel> channel);

}  // namespace LogChannels
}  // namespace Brantel
