#pragma once

#include <string>

#include "core/models/model_base.h"

namespace Brantel::Vovezur {

/// Holds the token of the last upload, or of the last cloud copy that was merged.
class CloudSyncModel final : public ModelBase {
public:
    static constexpr std::string_view DefaultValue = "default_cloud_sync_value";

    std::string_view Identifier() const override { return "cloudSync"; }
    std::string_view FileName() const override { return "cloud_sync.json"; }

    void SetLastSync(std::string token);
    /// Whether both stem from the same upload, so that the cloud's copy holds nothing new.
    bool IsInSyncWith(const CloudSyncModel& other) const;

    std::string LastSync{DefaultValue};
};

}  // namespace Brantel::Vovezur
