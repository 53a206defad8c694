#pragma once

#include <optional>
#include <string>
#include <vector>

#include "messaging/mailbox/brantel_mail.h"
#include "messaging/mailbox/brantel_mail_media.h"
#include "messaging/mailbox/default_brantel_mail.h"
#include "messaging/mailbox/screens/mailbox_state_info.h"
#include "platform/base/event.h"
#include "platform/base/task.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class Camera;
class LayoutElement;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class ModularRewardWidget;
class NotificationIndicatorWidget;
class RewardViewSystem;
class SimpleButton;
class TextureLoader;

using Mailbox::DefaultBrantelMail;

/// The mailbox button of the main menu, with the count of unread mails.
class MailboxWidget final : public Component {
public:
    /// Opens the list.
    void Open();
    const Ref<NotificationIndicatorWidget>& Notification() const { return _notification; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    DESCRIBED(MailboxWidget);

    void UpdateBadge();

    /// The count of unread mails.
    Ref<NotificationIndicatorWidget> _notification;
    Ref<SimpleButton> _button;
};

/// One row of the mail list: the title, how long ago it came or how long it stays, and whether it is read.
class MailBoxEntryWidget final : public UIRecycleScrollingElement {
public:
    void InitializeButton(Shared<DefaultBrantelMail> mail);
    void SetText();
    void OnStateChanged();
    /// Bound to the row's button.
    void HandleOnClicked();

    Shared<DefaultBrantelMail> Data;
    Event<Shared<DefaultBrantelMail>> OnClicked;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    DESCRIBED(MailBoxEntryWidget);

    /// Null for a mail that does not expire, which shows how long ago it came instead.
    std::optional<DateTime> Expiry() const;

    Ref<BaseLocalized> _titleText;
    Ref<TextLabel> _sentDate;
    Ref<TextLabel> _expiresIn;
    Ref<SceneObject> _expiresInContainer;
    std::vector<Ref<SceneObject>> _unreadObjects;
    Ref<ImageLoader> _iconLoader;
    TimeSpan _shownTimeLeft = TimeSpan::MinValue();
};

/// The mail list, "ui_mailbox_view". It follows every refresh of the mailbox, and opens on a mail that its state info
/// names.
class MailboxSlice final : public ComposedPopupSlice {
public:
    void FillList();
    void HandleOnSelect(Shared<DefaultBrantelMail> mail);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnPrepare() override;

private:
    DESCRIBED(MailboxSlice);

    Ref<MailBoxEntryWidget> _entryTemplate;
    Ref<Transform> _entriesRoot;
    Ref<SceneObject> _noMessagesLegend;
    std::vector<Ref<MailBoxEntryWidget>> _entries;
};

/// One mail, "ui_mailbox_content_view": its text, picture, attachments and a button for each of its actions. Any
/// refresh of the mailbox while it is open closes it, since the mail it shows may be gone.
class MailboxPopupSlice final : public ComposedPopupSliceOf<MailboxNavigationStateInfo> {
public:
    static constexpr auto ColorBlue = "blue";
    static constexpr auto ColorGreen = "green";
    /// The largest side of the picture's area, in interface units.
    static constexpr int kMaxPictureSide = 1024;

    /// The area that shows a picture of that size: enlarged by a whole factor to fit, or shrunk to fit when larger.
    /// None for a side of 0 or less.
    static std::optional<std::pair<int, int>> PictureArea(int width, int height);
    /// The name under which a downloaded picture of the mail is kept: a file name of its own for any id.
    static std::string PictureCacheName(std::string_view mailId);

    void PrepareHide() override;
    bool TryCustomBackButtonHandling() override;
    Task<> MarkAsReadAndClose();
    void ClosePopup();

protected:
    void OnPrepare(MailboxNavigationStateInfo& stateInfo) override;
    void OnDestroyed() override;

private:
    DESCRIBED(MailboxPopupSlice);

    void Display(Shared<DefaultBrantelMail> mail);
    void ShowPicture(const Mailbox::BrantelMailMedia& media);
    void ShowAttachments();
    void AddButton(Ref<SimpleButton> buttonTemplate, const std::string& label, Listener<> onClick);
    Ref<SimpleButton> TemplateFor(const Mailbox::BrantelMailAction& action) const;
    void StartListening();
    void StopListening();
    void OnListChanged();
    Task<> Claim();
    Task<> Accept(std::optional<size_t> actionIndex);
    void AskToFollowLink(size_t actionIndex);
    Task<> FollowLink(std::string url);
    Task<> CloseAfterAFrame();

    Ref<SceneObject> _attachmentGroup;
    Ref<ModularRewardWidget> _attachment;
    Ref<Transform> _3dModelRoot;
    Ref<Camera> _3dModelCamera;
    Ref<TextureLoader> _dynamicImage;
    Ref<LayoutElement> _dynamicImageContainer;
    Ref<SceneObject> _bottomBackground;
    Ref<Transform> _buttonsGroup;
    Ref<SimpleButton> _blueLinkButtonTemplate;
    Ref<SimpleButton> _greenLinkButtonTemplate;
    Ref<SimpleButton> _greenActionButtonTemplate;
    Ref<SimpleButton> _blueActionButtonTemplate;

    Shared<DefaultBrantelMail> _currentMail;
    std::vector<Ref<SceneObject>> _createdAttachments;
    std::vector<Ref<SceneObject>> _createdButtons;
    Ref<RewardViewSystem> _rewardViewSystem;
    bool _listening = false;
    bool _closing = false;
};

}  // namespace Brantel::Vovezur
