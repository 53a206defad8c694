#pragma once

#include <string>

#include "profile/storage/model_local_streamer.h"

namespace Brantel::Vovezur {

/// Reads one format of the cloud's text, and keeps what the last text held until the next.
class ProfileRemoteVersionedProvider : public Object {
public:
    virtual bool IsPrepared() const = 0;
    /// Fails if the text cannot be read.
    virtual Task<> Load(std::string text) = 0;
    /// The profile of the last text; null if it held none.
    virtual Task<Shared<ProfileModel>> Migrate() = 0;
};

/// Reads the map of model records. A missing or damaged record gives its model's defaults. A record from a newer build
/// fails the whole read: merging around it would mark it as merged, and the next upload would replace it.
class ProfileRemoteProviderVersionDefault final : public ProfileRemoteVersionedProvider {
public:
    explicit ProfileRemoteProviderVersionDefault(ModelStreamers streamers) : _streamers(std::move(streamers)) {}

    bool IsPrepared() const override { return _prepared != nullptr; }
    Task<> Load(std::string text) override;
    Task<Shared<ProfileModel>> Migrate() override { return TaskFromResult(_prepared); }

private:
    ModelStreamers _streamers;
    Shared<ProfileModel> _prepared;
};

}  // namespace Brantel::Vovezur
