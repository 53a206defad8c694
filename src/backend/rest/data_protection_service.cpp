/*
 * Maps the data protection requests and replies to their JSON names and sends them through
 * `CallAsync`, which adds the base URL and version and retries once after a 401.
 */
#include "backend/rest/data_protection_service.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(DataProcessingJobKind, Assemble, Delete);
DESCRIBE_ENUM(DataProcessingJobState, Queued, Done);

DESCRIBE(DeleteDataRequest) {
    FIELD(Idfa, "idfa");
    FIELD(Gaid, "gaid");
}

DESCRIBE(DataProcessingJob) {
    FIELD(Kind, "kind");
    FIELD(State, "state");
    FIELD(Url, "url");
    FIELD(createdAt, "CreatedAt");
    FIELD(endedAt, "EndedAt");
}

DESCRIBE(DataProcessingResponse) {
    FIELD(Job, "job");
}

Task<DataProcessingResponse> DataProtectionService::RequestDownload() {
    // The call has no parameters, so an empty string is serialized as its body.
    return CallAsync<DataProcessingResponse>("gdpr/assemble", Post(std::string()));
}

Task<DataProcessingResponse> DataProtectionService::RequestDeletion(const DeleteDataRequest& request) {
    // A deletion goes out a second time only if the first attempt was answered with 401.
    return CallAsync<DataProcessingResponse>("gdpr/delete", Post(request));
}

Task<DataProcessingResponse> DataProtectionService::GetStatus() {
    return CallAsync<DataProcessingResponse>("gdpr/status", Get());
}

}  // namespace Brantel::Vovezur
