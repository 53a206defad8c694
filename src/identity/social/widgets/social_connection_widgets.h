#pragma once

#include <vector>

#include "identity/social/social_provider_id.h"
#include "platform/base/task.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

enum class UIDialogWindowResult;

enum class SocialConnectionStatus { NotAvailable = 0, NotConnected = 1, Processing = 2, Connected = 3 };

/// Connects or disconnects one social provider on a press, and gives the connection's rewards. Screens call
/// `RefreshState` when they show; the status does not follow changes by itself.
class ConnectSocialProviderWidget : public Component {
public:
    SocialConnectionStatus ConnectionStatus() const { return _connectionStatus; }
    void SetConnectionStatus(SocialConnectionStatus status) { _connectionStatus = status; }
    AuthProvider Provider() const { return AuthProviderExtensions::ToAuthProvider(SocialProviderID); }

    void RefreshState();
    /// Content binds it. A press while one runs does nothing.
    void ConnectOrDisconnect();
    Task<bool> ConnectToProvider();
    Task<> DisconnectFromProvider();
    void GiveProviderRewards();

    SocialProviderID SocialProviderID = SocialProviderID::None;

private:
    DESCRIBED(ConnectSocialProviderWidget);

    Task<> Run();

    SocialConnectionStatus _connectionStatus = SocialConnectionStatus::NotAvailable;
};

/// Shows a prompt to connect Facebook, and a busy marker, as the connection of its widget goes.
class ConnectFacebookWidget : public Component {
private:
    DESCRIBED(ConnectFacebookWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnProviderEvent(AuthProvider provider);

    Ref<ConnectSocialProviderWidget> _socialProviderWidget;
    Ref<SceneObject> _connectToFacebookPrompt;
    Ref<SceneObject> _thinkingGroup;
    bool _hideWhenConnected = true;
};

/// One provider's row of the cloud-save section.
class CloudSaveProviderWidget : public Component {
public:
    const Ref<ConnectSocialProviderWidget>& SocialProviderWidget() const { return _connectSocialProviderWidget; }

    /// Content binds it to the row's button. Asks first before the last link would go.
    void ToggleConnection();
    void OnDisconnectResponse(UIDialogWindowResult result);
    void RefreshVisuals();
    void ShowInProgress();
    void UpdateProcessingText(const std::string& text);

private:
    DESCRIBED(CloudSaveProviderWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void HandleOnConnected(AuthProvider provider);
    void HandleOnFailed(AuthProvider provider);
    void ShowGroups(bool connected, bool processing);
    Task<> RunUntilDone();

    Ref<ConnectSocialProviderWidget> _connectSocialProviderWidget;
    Ref<SceneObject> _defaultBackground;
    Ref<SceneObject> _connectedBackground;
    Ref<SceneObject> _disconnectedGroup;
    Ref<SceneObject> _processingGroup;
    Ref<TextLabel> _processingText;
    Ref<SceneObject> _connectedGroup;
};

/// The cloud-save section of the settings: a row for each provider.
class CloudSaveFlow : public Component {
public:
    void ShowOnline();
    void ShowOffline();
    void RefreshWidgets();
    /// Content may bind it.
    void HandleRefreshWidgets() { RefreshWidgets(); }
    static void ShowHideElements(const std::vector<Ref<SceneObject>>& elements, bool show);

private:
    DESCRIBED(CloudSaveFlow);

    std::vector<Ref<CloudSaveProviderWidget>> _widgets;
    std::vector<Ref<SceneObject>> _offlineElements;
    std::vector<Ref<SceneObject>> _onlineElements;
    Ref<SceneObject> _facebookDisclaimer;
};

}  // namespace Brantel::Vovezur
