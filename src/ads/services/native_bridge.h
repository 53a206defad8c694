#pragma once

#include <optional>
#include <string>

#include "ads/services/ad_service.h"
#include "libs/core/singletons/singleton_component.h"
#include "platform/base/event.h"
#include "platform/base/type.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/native_bridge_host.h"

namespace Brantel::Ads::NativeBridge {

/// An answer of the device's code. Read from its JSON by the field names; `Status` by its name ("Success").
struct NativeServiceResponse : BaseServiceResponse {
    std::string error;
};

/// A request that the device's code carries out; it tells the code which scene object waits for the answer.
template <class TResponse>
class NativeServiceRequest : public BaseServiceRequest<TResponse> {
public:
    using BaseServiceRequest<TResponse>::BaseServiceRequest;

    virtual void Execute(const std::string& bridgeObjectName) = 0;
};

/// The scene object's side of the bridge, for requests of type `TBridge`: it sends them under its object's name and
/// raises `OnReceivedResponse` with each answer that the device's code sends back to that name.
template <class TBridge>
class NativeBridgeHelper : public SingletonComponent<NativeBridgeHelper<TBridge>> {
public:
    Event<std::string> OnReceivedResponse;

    virtual void ExecuteRequest(TBridge& request) { request.Execute(this->GetObject().Name()); }
    /// The device's code calls it, by the object's name.
    void OnActionComplete(const std::string& json) { OnReceivedResponse(json); }

protected:
    void Initialize() override {
        _listeningAs = this->GetObject().Name();
        NativeBridgeHost::Listen(_listeningAs, [this](const std::string& json) { OnActionComplete(json); });
    }
    void OnDestroyed() override {
        if (!_listeningAs.empty()) NativeBridgeHost::StopListening(_listeningAs);
    }

private:
    std::string _listeningAs;
};

namespace Detail {
/// Reads a JSON object onto `target`; throws for text that is no JSON object.
void ReadNativeAnswer(const std::string& json, TypedPointer target);
void LogNativeAnswerFailure(const std::string& error, const std::exception& exception);
}  // namespace Detail

/// A request service whose requests the device's code answers with JSON: a request is complete once its answer came,
/// and the answer's own status (not `Success` by default) is what the caller hears. An answer that cannot be read is a
/// `Cancel`, which the queue drops. The bridge lives on a scene object of its own, named `bridgeObjectName`, that
/// outlasts scene loads. `TResponse` is a described `NativeServiceResponse`.
template <class TBridge, class TRequest, class TResponse>
class NativeBridgeService : public BaseService<TRequest, TResponse> {
public:
    static constexpr std::string_view ParseExceptionError = "Could not parse result";

    explicit NativeBridgeService(std::string bridgeObjectName) {
        const Ref<SceneObject> holder = SceneObject::Create(std::move(bridgeObjectName));
        holder->KeepAcrossScenes();
        _bridge = holder->AddComponent<TBridge>();
        _bridge->OnReceivedResponse.Add(this, &NativeBridgeService::OnReceivedResponseFromBridge);
    }

    TResponse GenerateNewResponse(ResponseStatus status, int id) override {
        TResponse response =
            _lastResponse ? *_lastResponse : BaseService<TRequest, TResponse>::GenerateNewResponse(status, id);
        response.Id = id;
        return response;
    }

protected:
    void OnStartRequest(TRequest& request) override {
        _lastResponse.reset();
        _bridge->ExecuteRequest(request);
    }
    bool IsRequestCompleted(TRequest&) override { return _lastResponse.has_value(); }
    std::string ClassName() const override { return "NativeBridgeService"; }

    void OnReceivedResponseFromBridge(const std::string& json) {
        _lastResponse = TResponse();
        try {
            Detail::ReadNativeAnswer(json, TypedPointer{&TypeOf<TResponse>(), &*_lastResponse});
        } catch (const std::exception& exception) {
            _lastResponse = TResponse();
            _lastResponse->Status = ResponseStatus::Cancel;
            _lastResponse->error = std::string(ParseExceptionError);
            Detail::LogNativeAnswerFailure(_lastResponse->error, exception);
        }
    }

private:
    Ref<TBridge> _bridge;
    std::optional<TResponse> _lastResponse;
};

}  // namespace Brantel::Ads::NativeBridge
