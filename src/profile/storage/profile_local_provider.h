#pragma once

#include <string_view>
#include <vector>

#include "profile/storage/model_local_streamer.h"
#include "profile/storage/profile_provider.h"

namespace Brantel::Vovezur {

/// The profile on this device: a file for each model, and a marker file that says that there is one.
class ProfileLocalProvider final : public ProfileProvider {
public:
    static constexpr std::string_view ProfileExistenceFlagFile = "profile_flag.json";

    ProfileLocalProvider(Shared<ProfileFolder> folder, ModelStreamers streamers)
        : _folder(std::move(folder)), _streamers(std::move(streamers)) {}

    /// The models in the order of the profile, but with those last that vouch for the rest: the sync token, which says
    /// that the cloud's copy is merged, and a new identity, which says that the profile is set up. Written in the
    /// profile's order, either could reach the disk before a kill that the models it vouches for did not survive, and
    /// the next start would skip the merge or the set-up that those models still lack.
    static std::vector<Shared<ModelBase>> InWriteOrder(const ProfileModel& profile);

    /// A model whose file is of no use gets its defaults. Without the marker and without a readable model file there is
    /// no profile; readable files without it are the profile, and the marker is written again.
    Task<bool> Load(CancellationToken token) override;
    /// The loaded profile or a new one; one without an id gets an id and counts as a new account.
    Task<Shared<ProfileModel>> Migrate(CancellationToken token) override;

    /// Writes the model and then the marker. A model of a type without a file writes nothing, not even the marker.
    Task<> Write(Shared<ModelBase> model, CancellationToken token) override;
    /// Writes every model that has a file, and the marker, as one: after a kill the folder holds all of the old files
    /// or all of the new. A failure is reported and swallowed, and a cancellation is thrown on; every model is then
    /// left dirty.
    Task<> Write(Shared<ProfileModel> profile, CancellationToken token, ProfileOrigin origin) override;
    /// The same, giving whether the profile landed.
    Task<bool> WriteWhole(Shared<ProfileModel> profile, CancellationToken token, ProfileOrigin origin);
    /// Writes before it returns; nothing for a type without a file.
    void WriteNow(ModelBase& model);
    /// Writes the records of a text in the cloud's form, as they are, and together.
    void Import(std::string_view json);

    void Delete();
    bool HasData() const { return _folder->Exists(ProfileExistenceFlagFile); }

    /// What the last `Load` restored from previous copies, or could not restore, once.
    std::vector<ModelRestoration> TakeRestorations() { return std::exchange(_restorations, {}); }
    /// Null for a type without a file.
    ModelLocalStreamer* FindStreamer(std::type_index type) const;

private:
    ModelLocalStreamer& StreamerOf(const ModelBase& model) const { return *_streamers.At(model.GetCachedType()); }
    Task<> WriteProfileFlag(CancellationToken token, ProfileOrigin origin);

    Shared<ProfileFolder> _folder;
    ModelStreamers _streamers;
    Shared<ProfileModel> _prepared;
    std::vector<ModelRestoration> _restorations;
};

}  // namespace Brantel::Vovezur
