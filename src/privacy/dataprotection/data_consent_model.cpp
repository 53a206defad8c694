/*
 * Stores the player's data requests and consent markers as part of the profile. The request status
 * is a set of bits, so a deletion and a download can be marked and cleared independently. The
 * methods that change a field each end in NotifyChanges, which a direct write to the public fields
 * would skip.
 */
#include "privacy/dataprotection/data_consent_model.h"

#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {
namespace {

/// What this device knows of its requests is worth more than a copy from another device.
class DataConsentModelMerger final : public ModelMerger<DataConsentModel> {
    void MergeInner(DataConsentModel&, const DataConsentModel&, const MergeGameSnapshot&) override {}
};

const ModelDeclaration kDataConsent(&ProfileModel::DataConsent, 1,
                                    [](ModelRules& rules) { rules.Merger<DataConsentModelMerger>(); });

}  // namespace

DESCRIBE_FLAGS(DataProtectionJobStatus, None, AskForDeletion, AskForDownload);

DESCRIBE(DataConsentModel) {
    FIELD(Region, "region");
    FIELD(DataJobStatus, "dataJobStatus");
    FIELD(HasSeenCustomARConsent, "hasSeenCustomARConsent");
}

void DataConsentModel::UpdateJobStatus(DataProtectionJobStatus status) {
    DataJobStatus = DataJobStatus | status;
    NotifyChanges();
}

void DataConsentModel::ClearJobStatus() {
    DataJobStatus = DataProtectionJobStatus::None;
    NotifyChanges();
}

void DataConsentModel::ClearJobStatus(DataProtectionJobStatus status) {
    // Masks out only the given bits: with both requests set (2 | 4 = 6), clearing AskForDownload
    // (4) leaves 2, so the deletion stays marked.
    DataJobStatus = static_cast<DataProtectionJobStatus>(static_cast<int>(DataJobStatus) & ~static_cast<int>(status));
    NotifyChanges();
}

void DataConsentModel::SetHasSeenCustomARConsent(bool value) {
    HasSeenCustomARConsent = value;
    NotifyChanges();
}

bool DataConsentModel::HasJobStatus(DataProtectionJobStatus status) const {
    // Compares with the whole mask rather than with zero: if only AskForDeletion is set, asking
    // for both gives 6 & 2 = 2, which is not 6, so the answer is false.
    return (static_cast<int>(DataJobStatus) & static_cast<int>(status)) == static_cast<int>(status);
}

}  // namespace Brantel::Vovezur
