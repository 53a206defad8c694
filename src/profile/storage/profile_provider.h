#pragma once

#include <vector>

#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

class ModelBase;
class ProfileModel;

/// Where a local profile came from.
enum class ProfileOrigin { FromOstrek, FromLegacy, FromDefault };

/// A place where a saved profile may be found.
class ProfileProvider : public Object {
public:
    /// Gives whether there is a profile.
    virtual Task<bool> Load(CancellationToken token) = 0;
    /// What `Load` found, as the current models.
    virtual Task<Shared<ProfileModel>> Migrate(CancellationToken token) = 0;
    /// Saves one model.
    virtual Task<> Write(Shared<ModelBase> model, CancellationToken token) = 0;
    /// Saves the whole profile.
    virtual Task<> Write(Shared<ProfileModel> profile, CancellationToken token, ProfileOrigin origin) = 0;

    /// Gives null if there is no profile.
    Task<Shared<ProfileModel>> LoadAndMigrate(CancellationToken token);
};

/// Asks providers in turn.
class ProfilePrioritizedProvider : public Object {
public:
    explicit ProfilePrioritizedProvider(std::vector<Shared<ProfileProvider>> loaders) : _loaders(std::move(loaders)) {}

    /// Gives the first that has a profile, or null.
    Task<Shared<ProfileProvider>> Load(CancellationToken token);
    /// Gives the profile of the first that has one, or null. A provider's failure ends the search.
    Task<Shared<ProfileModel>> LoadAndMigrate(CancellationToken token);

private:
    std::vector<Shared<ProfileProvider>> _loaders;
};

}  // namespace Brantel::Vovezur
