#include "profile/cloud/cloud_sync_model.h"

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {
namespace {

class CloudSyncModelMerger final : public ModelMerger<CloudSyncModel> {
    void MergeInner(CloudSyncModel& source, const CloudSyncModel& other, const MergeGameSnapshot&) override {
        source.LastSync = other.LastSync;
    }
};

const ModelDeclaration kCloudSync(&ProfileModel::CloudSync, 1,
                                  [](ModelRules& rules) { rules.Merger<CloudSyncModelMerger>(); });

}  // namespace

DESCRIBE(CloudSyncModel) {
    FIELD(LastSync, "lastSync", kForceSerialize);
}

void CloudSyncModel::SetLastSync(std::string token) {
    LastSync = std::move(token);
    NotifyChanges();
}

bool CloudSyncModel::IsInSyncWith(const CloudSyncModel& other) const {
    // The default token stands for no upload at all. Taken as a match, a new profile and a cloud copy converted from
    // the earlier single-file profile without a stored hash, both still holding it, would never be merged, and the
    // cloud's progress would not arrive.
    return !LastSync.empty() && LastSync != DefaultValue && LastSync == other.LastSync;
}

}  // namespace Brantel::Vovezur
