/*
 * Runs the two steps of fetching a saved profile, for one provider or over a list in order of
 * preference. Providers after the first hit are not asked.
 */
#include "profile/storage/profile_provider.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ProfileOrigin, FromOstrek, FromLegacy, FromDefault);

Task<Shared<ProfileModel>> ProfileProvider::LoadAndMigrate(CancellationToken token) {
    if (!co_await Load(token)) co_return nullptr;
    co_return co_await Migrate(token);
}

Task<Shared<ProfileProvider>> ProfilePrioritizedProvider::Load(CancellationToken token) {
    for (const Shared<ProfileProvider>& loader : _loaders) {
        if (co_await loader->Load(token)) co_return loader;
    }
    co_return nullptr;
}

Task<Shared<ProfileModel>> ProfilePrioritizedProvider::LoadAndMigrate(CancellationToken token) {
    // A provider whose `Load` succeeds but whose `Migrate` gives null is passed over.
    for (const Shared<ProfileProvider>& loader : _loaders) {
        if (Shared<ProfileModel> profile = co_await loader->LoadAndMigrate(token)) co_return profile;
    }
    co_return nullptr;
}

}  // namespace Brantel::Vovezur
