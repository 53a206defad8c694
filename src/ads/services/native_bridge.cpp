/*
 * Registers the bridge's answer types for reflection and does the JSON reading that
 * NativeBridgeService calls inside its try block, where an exception thrown here becomes a Cancel
 * answer.
 */
#include "ads/services/native_bridge.h"

#include "ads/ad_manager.h"
#include "json/json_api.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"

namespace Brantel::Ads {

DESCRIBE_ENUM(ResponseStatus, Timeout, Success, Cancel);

DESCRIBE(BaseServiceResponse) {
    FIELD(ElapsedTimeMS);
    FIELD(Id);
    FIELD(Status);
}

namespace NativeBridge {

DESCRIBE(NativeServiceResponse) {
    FIELD(error);
}

namespace Detail {

void ReadNativeAnswer(const std::string& json, TypedPointer target) {
    const JsonValue dom = JsonApi::DeserializeDom(json);
    if (!JsonApi::LastDecodeSuccessful() || !dom.AsDict()) {
        // Valid JSON that is not an object, such as an array, ends here too. The message quotes at
        // most the first 40 characters, so its length stays bounded for a long answer.
        throw FormatException("no JSON object: \"" + json.substr(0, 40) + "\"");
    }
    JsonApi::ReflectionDeserializeDom(target, dom);
}

void LogNativeAnswerFailure(const std::string& error, const std::exception& exception) {
    AdManager::Instance().Logger().ErrorFormat("NativeBridgeService OnReceivedResponseFromBridge exception: {0} {1}",
                                               error, exception.what());
}

}  // namespace Detail
}  // namespace NativeBridge
}  // namespace Brantel::Ads
