#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Brantel {

enum class LogKind;

/// A bit mask, not a threshold: `Info` alone drops errors and warnings.
enum class LogLevel : std::int32_t { None = 0, Error = 1, Warning = 2, Info = 4, Debug = 8, All = -1 };

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr LogLevel operator&(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

/// A named destination for messages, which drops the kinds that are not in its level. Usable from any thread.
class ILogChannel {
public:
    virtual ~ILogChannel() = default;

    virtual std::string_view Name() const = 0;
    virtual LogLevel Level() const = 0;
    virtual void SetLevel(LogLevel level) = 0;

    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Exception(const std::exception& error) = 0;
};

/// Writes nothing.
class LogChannelNull final : public ILogChannel {
public:
    std::string_view Name() const override { return "null"; }
    LogLevel Level() const override { return LogLevel::None; }
    void SetLevel(LogLevel) override {}

    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
    void Exception(const std::exception&) override {}
};

/// What a channel hands its entries to: the platform's log, unless a tool or a test gives a channel another.
class IEngineLogger {
public:
    virtual ~IEngineLogger() = default;

    /// One entry of that kind, shown as "tag: message".
    virtual void Log(LogKind kind, std::string_view tag, std::string_view message) = 0;
    /// The exception's type, message and stack, with no tag.
    virtual void LogException(const std::exception& error) = 0;

    /// The platform's log. Lives for the process.
    static IEngineLogger& Default();
};

/// Writes "Name: message" to the platform's log, or to the logger it is given.
class LogChannelEngine : public ILogChannel {
public:
    LogChannelEngine(std::string name, LogLevel level);
    LogChannelEngine(std::string name, LogLevel level, IEngineLogger& logger);

    std::string_view Name() const override { return _name; }
    LogLevel Level() const override { return _currentLevel; }
    void SetLevel(LogLevel level) override { _currentLevel = level; }
    /// The level given in code, before any override or change.
    LogLevel InitialLevel() const { return _initialLevel; }
    bool ShouldLog(LogLevel logLevel) const { return (Level() & logLevel) != LogLevel::None; }

    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
    void Exception(const std::exception& error) override;

protected:
    void Write(LogLevel logLevel, LogKind kind, std::string_view message) const;

private:
    std::string _name;
    LogLevel _initialLevel;
    std::atomic<LogLevel> _currentLevel;
    IEngineLogger* _logger;
};

}  // namespace Brantel
