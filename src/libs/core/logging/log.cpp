/*
 * Forwards a logger's calls to its channel and keeps the process-wide table of channels by name. A
 * lookup that finds no channel creates one and registers it, and registration is where a level
 * from the settings replaces the one given in code. One lock guards the table and stays held while
 * the settings are fetched.
 */
#include "libs/core/logging/log.h"

#include <mutex>

#include "libs/core/logging/log_channel_settings.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

struct RegisteredChannel {
    std::shared_ptr<ILogChannel> Channel;
    /// The level at registration, before any override.
    LogLevel Level = LogLevel::None;
};

struct ChannelRegistry {
    // Recursive because `Engine` holds it while calling `Register`, which locks it again.
    std::recursive_mutex mutex;
    OrderedMap<std::string, RegisteredChannel> channels;
    // Empty until the first registration fetches it, then kept, so a later fresh fetch of the
    // settings does not reach this copy.
    Shared<LogChannelSettings> settings;
    /// Counts the registrations; nothing reads it yet.
    int generation = 0;
};

ChannelRegistry& Registry() {
    static auto* const registry = new ChannelRegistry;  // Never destroyed: static destructors log too.
    return *registry;
}

/// One null channel serves every logger that is given none, so that `Log::Null()` always names the same one.
const std::shared_ptr<ILogChannel>& NullChannel() {
    static auto* const channel = new std::shared_ptr<ILogChannel>(std::make_shared<LogChannelNull>());
    return *channel;
}

}  // namespace

Log::Log() : Log(nullptr) {}

// A null pointer becomes the null channel here, which is why the other methods use `_channel`
// without a check.
Log::Log(std::shared_ptr<ILogChannel> channel) : _channel(channel ? std::move(channel) : NullChannel()) {}

void Log::Info(std::string_view message) const {
    _channel->Info(message);
}

void Log::Warning(std::string_view message) const {
    _channel->Warning(message);
}

void Log::Error(std::string_view message) const {
    _channel->Error(message);
}

void Log::Exception(const std::exception& error) const {
    _channel->Exception(error);
}

void Log::Exception(const std::exception_ptr& error) const {
    // A pointer to something not derived from `std::exception` is logged as an error text instead,
    // since a channel's `Exception` takes only that type.
    if (const auto* known = ExceptionAs<std::exception>(error)) {
        Exception(*known);
    } else {
        Error(DescribeException(error));
    }
}

std::shared_ptr<ILogChannel> LogChannels::Engine(std::string_view name, LogLevel level) {
    // Held over both the search and the registration, so two threads asking for a new name get the
    // same channel.
    const std::lock_guard lock(Registry().mutex);
    if (const auto* existing = Registry().channels.Find(name)) return existing->Channel;
    return Register(std::make_shared<LogChannelEngine>(std::string(name), level));
}

std::shared_ptr<ILogChannel> LogChannels::Register(std::shared_ptr<ILogChannel> channel) {
    ChannelRegistry& registry = Registry();
    const std::lock_guard lock(registry.mutex);
    // The level is copied into the entry before the override below can change it. For a taken name
    // the caller gets its own channel back, still at its own level and not in the table.
    if (!registry.channels.TryAdd(channel->Name(), RegisteredChannel{channel, channel->Level()})) return channel;
    if (!registry.settings) registry.settings = Settings::Fetch<LogChannelSettings>();
    // The override replaces the whole mask: a channel made with `Error` (1) and set to `Info` (4)
    // in the settings drops errors from then on.
    if (const auto level = registry.settings->TryGetLevel(channel->Name())) channel->SetLevel(*level);
    ++registry.generation;
    return channel;
}

}  // namespace Brantel
