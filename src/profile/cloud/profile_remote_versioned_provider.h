#pragma once

#include <string>

#include "profile/storage/model_local_streamer.h"

namespace Brantel::Vovezur {

/// Reads one format of the cloud's text.
class ProfileRemoteVersionedProvider : public Object {
public:
    /// Fails if the text cannot be read.
    virtual Task<Shared<ProfileModel>> Load(std::string text) = 0;
};

/// Reads the map of model records. A missing or damaged record gives its model's defaults. A record from a newer build
/// fails the whole read: merging around it would mark it as merged, and the next upload would replace it.
class ProfileRemoteProviderVersionDefault final : public ProfileRemoteVersionedProvider {
public:
    explicit ProfileRemoteProviderVersionDefault(ModelStreamers streamers) : _streamers(std::move(streamers)) {}

    Task<Shared<ProfileModel>> Load(std::string text) override;

private:
    ModelStreamers _streamers;
};

}  // namespace Brantel::Vovezur
