#include "libs/core/logging/log.h"

#include <mutex>

#include "libs/core/logging/log_channel_settings.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

struct ChannelRegistry {
    std::recursive_mutex mutex;
    OrderedMap<std::string, std::shared_ptr<ILogChannel>> channels;
    Shared<LogChannelSettings> settings;
};

ChannelRegistry& Registry() {
    static auto* const registry = new ChannelRegistry;  // Never destroyed: static destructors log too.
    return *registry;
}

}  // namespace

Log::Log() : Log(nullptr) {}

Log::Log(std::shared_ptr<ILogChannel> channel)
    : _channel(channel ? std::move(channel) : std::make_shared<LogChannelNull>()) {}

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
    if (const auto* known = ExceptionAs<std::exception>(error)) {
        Exception(*known);
    } else {
        Error(DescribeException(error));
    }
}

std::shared_ptr<ILogChannel> LogChannels::Engine(std::string_view name, LogLevel level) {
    const std::lock_guard lock(Registry().mutex);
    if (const auto* existing = Registry().channels.Find(name)) return *existing;
    return Register(std::make_shared<LogChannelEngine>(std::string(name), level));
}

std::shared_ptr<ILogChannel> LogChannels::Register(std::shared_ptr<ILogChannel> channel) {
    ChannelRegistry& registry = Registry();
    const std::lock_guard lock(registry.mutex);
    if (!registry.channels.TryAdd(channel->Name(), channel)) return channel;
    if (!registry.settings) registry.settings = Settings::Fetch<LogChannelSettings>();
    if (const auto level = registry.settings->TryGetLevel(channel->Name())) channel->SetLevel(*level);
    return channel;
}

}  // namespace Brantel
