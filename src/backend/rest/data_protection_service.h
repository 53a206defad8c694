/*
 * Declares the service through which a player's data is requested or erased, with its records.
 * Both requests and the status query answer with the same response type, whose job tells the kind
 * and the state.
 */
#pragma once

#include "backend/rest/app_service_base.h"

namespace Brantel::Vovezur {

struct DeleteDataRequest {
    DeleteDataRequest() = default;
    // Fills `Gaid` alone and leaves `Idfa` empty.
    explicit DeleteDataRequest(std::string advertisingId) : Gaid(std::move(advertisingId)) {}

    std::string Idfa;
    std::string Gaid;
};

enum class DataProcessingJobKind { Assemble, Delete };
enum class DataProcessingJobState { Queued, Done };

struct DataProcessingJob {
    DataProcessingJobKind Kind = DataProcessingJobKind::Assemble;
    DataProcessingJobState State = DataProcessingJobState::Queued;
    std::string Url;
    DateTime createdAt;
    DateTime endedAt;
};

// `Job` is also null when the body was empty or unreadable, because the base class then returns a
// default-made result.
struct DataProcessingResponse : BaseResponse {
    /// Null when the server has none.
    Shared<DataProcessingJob> Job;
};

/// The player's requests to see or erase their data.
class DataProtectionService final : public AppServiceBase {
public:
    DataProtectionService() : AppServiceBase("data_protection") {}

    Task<DataProcessingResponse> RequestDownload();
    Task<DataProcessingResponse> RequestDeletion(const DeleteDataRequest& request);
    Task<DataProcessingResponse> GetStatus();
};

}  // namespace Brantel::Vovezur
