#include "messaging/mailbox/screens/mailbox_screens.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "libs/core/crypt/digests.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/external_links.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/analytics_state_info.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/text/ui_helper.h"

namespace Brantel::Vovezur {

using Mailbox::BrantelMailAction;
using Mailbox::BrantelMailMedia;

namespace {

constexpr auto kClaimKey = "ui.common.claim";
constexpr auto kGotItKey = "ui.buttonTexts.got_it";
constexpr auto kOkKey = "ui.common.ok";
constexpr auto kGiftIcon = "default_inbox_gift_icon";
constexpr auto kGiftReadIcon = "default_inbox_gift_icon_read";
constexpr auto kInternalIcon = "default_inbox_internal_icon";
/// Longer ids are named by their digest: a file name has a length limit, and a picture kept under a longer one would
/// fail to be written and be downloaded again at every opening.
constexpr size_t kLongestCachedId = 64;

MailBoxManager& TheMailbox() {
    return AppManagers::MailBox();
}

/// A text that is a key shows its translation, any other shows as it is.
std::string Shown(const std::string& text) {
    return AppManagers::Localization().GetOrDefault(text, text);
}

bool IsOpenEnded(const DefaultBrantelMail& mail) {
    return !mail.ExpireDateTime || VovezurTime::IsMaxValueUTC(mail.ExpireDateTime);
}

/// Only web and store addresses leave the game from a mail. The address comes from the mailbox service: a file or
/// another app's address would have a letter open the player's own files or start a program.
bool MayFollow(std::string_view url) {
    return Strings::StartsWithIgnoreCase(url, "https://") || Strings::StartsWithIgnoreCase(url, "http://") ||
           Strings::StartsWithIgnoreCase(url, "market://");
}

/// Opens a shortcut action that names a place of the game; any other action opens nothing.
bool OpenShortcut(const BrantelMailAction& action) {
    if (action.Type != MailBoxManager::ActionTypeShortcut) return false;
    const std::optional<ShortcutLocation> location = ParseEnum<ShortcutLocation>(action.Value, NameMatch::Exact);
    if (!location || *location == ShortcutLocation::None) return false;
    GameShortcut::Open(*location, MailExtensions::GetMetadata(action, MailBoxManager::MetaDataParameters));
    return true;
}

}  // namespace

DESCRIBE(MailboxWidget) {
    FIELD(_notification);
    FIELD(_button);
    METHOD(Open);
}

void MailboxWidget::OnCreated() {
    TheMailbox().OnMailsUpdated.Add(this, &MailboxWidget::UpdateBadge);
    TheMailbox().OnMailUpdated.Add(this, [this](const Shared<DefaultBrantelMail>&) { UpdateBadge(); });
}

void MailboxWidget::OnStart() {
    // After the badge's own start, which hides it.
    UpdateBadge();
}

void MailboxWidget::OnDestroyed() {
    if (!AppManagers::HasInstance()) return;
    TheMailbox().OnMailsUpdated.RemoveAll(this);
    TheMailbox().OnMailUpdated.RemoveAll(this);
}

void MailboxWidget::UpdateBadge() {
    const int count = TheMailbox().GetUnreadMailCount();
    if (count < 1) {
        _notification->HideNotification();
    } else {
        _notification->ShowNotification(UINotificationType::Generic, count);
    }
}

void MailboxWidget::Open() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiMailboxView,
                                                  MakeShared<MailboxNavigationStateInfo>());
}

DESCRIBE(MailBoxEntryWidget) {
    FIELD(_titleText);
    FIELD(_sentDate);
    FIELD(_expiresIn);
    FIELD(_expiresInContainer);
    FIELD(_unreadObjects);
    FIELD(_iconLoader);
    METHOD(HandleOnClicked);
}

void MailBoxEntryWidget::OnCreated() {
    UIRecycleScrollingElement::OnCreated();
    TheMailbox().OnMailUpdated.Add(this, [this](const Shared<DefaultBrantelMail>& mail) {
        if (mail == Data) OnStateChanged();
    });
    AppManagers::Localization().OnLocalizationLoaded.Add(this, [this] {
        if (Data) SetText();
    });
}

void MailBoxEntryWidget::OnDestroyed() {
    if (AppManagers::HasInstance()) {
        TheMailbox().OnMailUpdated.RemoveAll(this);
        AppManagers::Localization().OnLocalizationLoaded.RemoveAll(this);
    }
    UIRecycleScrollingElement::OnDestroyed();
}

void MailBoxEntryWidget::InitializeButton(Shared<DefaultBrantelMail> mail) {
    Data = std::move(mail);
    SetText();
    OnStateChanged();
}

std::optional<DateTime> MailBoxEntryWidget::Expiry() const {
    // A game-data mail without an end carries the unset date, which is no expiry to count down to.
    if (!Data || IsOpenEnded(*Data)) return std::nullopt;
    return Data->ExpireDateTime;
}

void MailBoxEntryWidget::SetText() {
    if (!Data) return;
    _titleText->SetText([mail = Data] { return Shown(mail->Header); });
    _sentDate->GetObject().SetActive(false);
    _expiresInContainer->SetActive(false);
    _shownTimeLeft = TimeSpan::MinValue();
    const DateTime now = AppCore::Time().UTCTime();
    if (const std::optional<DateTime> expiry = Expiry()) {
        _expiresInContainer->SetActive(true);
        // Held at zero: a mail that expired since the last refresh would otherwise count a negative time.
        const TimeSpan left = std::max(*expiry - now, TimeSpan::Zero());
        _expiresIn->SetText(UIHelper::TryFormatTime(TimeSpan::MinValue(), left, 2).value_or(""));
        _shownTimeLeft = left;
    } else if (!Data->ExpireDateTime) {
        _sentDate->GetObject().SetActive(true);
        _sentDate->SetText(UIHelper::FormatTimeAgo(TimeSpan::MinValue(), now - Data->SentDateTime, 1));
    }
    // A letter of the game's own that never ends shows no date: counting down to its unset end would show thousands
    // of years left, and its sent date is the day its schedule opens, which may lie long before the player came.
}

void MailBoxEntryWidget::OnUpdate() {
    const std::optional<DateTime> expiry = Expiry();
    if (!expiry) return;
    const TimeSpan left = std::max(*expiry - AppCore::Time().UTCTime(), TimeSpan::Zero());
    if (const std::optional<std::string> text = UIHelper::TryFormatTime(_shownTimeLeft, left, 2)) {
        _expiresIn->SetText(*text);
    }
    _shownTimeLeft = left;
}

void MailBoxEntryWidget::OnStateChanged() {
    if (!Data) return;
    const bool read = Data->IsRead();
    _iconLoader->Request(Data->CanClaimAttachment() ? (read ? kGiftReadIcon : kGiftIcon) : kInternalIcon);
    for (const Ref<SceneObject>& unread : _unreadObjects) {
        if (unread) unread->SetActive(!read);
    }
}

void MailBoxEntryWidget::HandleOnClicked() {
    if (Data) OnClicked(Data);
}

DESCRIBE(MailboxSlice) {
    FIELD(_entryTemplate);
    FIELD(_entriesRoot);
    FIELD(_noMessagesLegend);
}

void MailboxSlice::OnCreated() {
    ComposedPopupSlice::OnCreated();
    TheMailbox().OnMailsUpdateStarted.Add(this, &MailboxSlice::FillList);
    TheMailbox().OnMailsUpdated.Add(this, &MailboxSlice::FillList);
}

void MailboxSlice::OnDestroyed() {
    if (AppManagers::HasInstance()) {
        TheMailbox().OnMailsUpdateStarted.RemoveAll(this);
        TheMailbox().OnMailsUpdated.RemoveAll(this);
    }
    ComposedPopupSlice::OnDestroyed();
}

void MailboxSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    FillList();
    const Shared<MailboxNavigationStateInfo> stateInfo = FindStateInfo<MailboxNavigationStateInfo>();
    if (stateInfo && !stateInfo->MailId.empty()) {
        if (const Shared<DefaultBrantelMail> mail = TheMailbox().Get(stateInfo->MailId)) HandleOnSelect(mail);
    }
}

void MailboxSlice::FillList() {
    for (const Ref<MailBoxEntryWidget>& entry : _entries) {
        if (entry) entry->GetObject().Destroy();
    }
    _entries.clear();
    const std::vector<Shared<DefaultBrantelMail>>& mails = TheMailbox().Mails;
    _noMessagesLegend->SetActive(mails.empty());
    for (const Shared<DefaultBrantelMail>& mail : mails) {
        const Ref<MailBoxEntryWidget> entry = Instantiate(_entryTemplate, _entriesRoot);
        entry->GetObject().SetActive(true);
        entry->InitializeButton(mail);
        entry->OnClicked.Add(this, &MailboxSlice::HandleOnSelect);
        _entries.push_back(entry);
    }
}

void MailboxSlice::HandleOnSelect(Shared<DefaultBrantelMail> mail) {
    const auto context = MakeShared<NavigationContext>(std::string_view(ViewConfigIds::UiMailboxContentView));
    context->Set(MakeShared<MailboxNavigationStateInfo>(mail->Id));
    context->Set(MakeShared<AnalyticsStateInfo>(mail->Id));
    NavigationManager::Instance().QueueNavigation(context);
}

DESCRIBE(MailboxPopupSlice) {
    FIELD(_attachmentGroup);
    FIELD(_attachment);
    FIELD(_3dModelRoot, "modelRoot");
    FIELD(_3dModelCamera, "modelCamera", OptionalReference());
    FIELD(_dynamicImage);
    FIELD(_dynamicImageContainer);
    FIELD(_bottomBackground);
    FIELD(_buttonsGroup);
    FIELD(_blueLinkButtonTemplate);
    FIELD(_greenLinkButtonTemplate);
    FIELD(_greenActionButtonTemplate);
    FIELD(_blueActionButtonTemplate);
}

std::optional<std::pair<int, int>> MailboxPopupSlice::PictureArea(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const int scale = std::min(kMaxPictureSide / width, kMaxPictureSide / height);
    if (scale >= 1) return std::pair{scale * width, scale * height};
    // Larger than the area: shrunk to fit, keeping its shape, rather than drawn at no size at all.
    const double shrink = std::min(double(kMaxPictureSide) / width, double(kMaxPictureSide) / height);
    return std::pair{std::max(1, int(width * shrink)), std::max(1, int(height * shrink))};
}

// Under a name of the mailbox's own: the pictures of other features are kept beside these, and a mail whose id is also
// one of theirs would show their picture.
std::string MailboxPopupSlice::PictureCacheName(std::string_view mailId) {
    if (mailId.size() <= kLongestCachedId) return "mail_" + std::string(mailId);
    return "mail_" + Strings::ToHex(Crypt::Sha1(mailId));
}

void MailboxPopupSlice::OnPrepare(MailboxNavigationStateInfo& stateInfo) {
    _rewardViewSystem = GetSystem<RewardViewSystem>();
    if (const Shared<DefaultBrantelMail> mail = TheMailbox().Get(stateInfo.MailId)) {
        Display(mail);
    } else {
        _currentMail = nullptr;
        _attachmentGroup->SetActive(false);
        _dynamicImageContainer->GetObject().SetActive(false);
        _bottomBackground->SetActive(false);
    }
    Popup().SetOnCloseAction([this] { MarkAsReadAndClose(); });
    Popup().SetNavigateBackWhenCloseButtonPressed(false);
    StartListening();
}

void MailboxPopupSlice::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    StopListening();
}

void MailboxPopupSlice::OnDestroyed() {
    StopListening();
    ComposedPopupSliceOf::OnDestroyed();
}

void MailboxPopupSlice::StartListening() {
    if (std::exchange(_listening, true)) return;
    TheMailbox().OnMailsUpdated.Add(this, &MailboxPopupSlice::OnListChanged);
    TheMailbox().OnMailsUpdateStarted.Add(this, &MailboxPopupSlice::OnListChanged);
}

void MailboxPopupSlice::StopListening() {
    if (!std::exchange(_listening, false) || !AppManagers::HasInstance()) return;
    TheMailbox().OnMailsUpdated.RemoveAll(this);
    TheMailbox().OnMailsUpdateStarted.RemoveAll(this);
}

void MailboxPopupSlice::OnListChanged() {
    // Once: a refresh raises both events, and going back for each would close the views under the popup as well.
    StopListening();
    NavigationManager& navigation = NavigationManager::Instance();
    const std::string top = navigation.CurrentViewId();
    if (top == ViewConfigIds::UiDialogPopupView || top == ViewConfigIds::UiDialogWindowPopupView) {
        navigation.QueueGoBackNavigation();
    }
    navigation.QueueGoBackNavigation();
}

void MailboxPopupSlice::Display(Shared<DefaultBrantelMail> mail) {
    _currentMail = mail;
    _attachmentGroup->SetActive(false);
    _dynamicImageContainer->GetObject().SetActive(false);
    _bottomBackground->SetActive(false);
    for (const Ref<SceneObject>& created : _createdAttachments) {
        if (created) created->Destroy();
    }
    _createdAttachments.clear();
    for (const Ref<SceneObject>& created : _createdButtons) {
        if (created) created->Destroy();
    }
    _createdButtons.clear();

    Popup().SetTitleTextRaw(Shown(mail->Header), Shown(mail->Body));
    const LocalizationManager& texts = AppManagers::Localization();
    if (mail->CanClaimAttachment()) {
        _attachmentGroup->SetActive(true);
        if (mail->IsRead()) {
            AddButton(_blueActionButtonTemplate, texts.GetString(kGotItKey), [this] { Accept(std::nullopt); });
        } else {
            AddButton(_greenActionButtonTemplate, texts.GetString(kClaimKey), [this] { Claim(); });
        }
        ShowAttachments();
    }
    const std::vector<BrantelMailAction>& actions = mail->MailActions.value_or(std::vector<BrantelMailAction>{});
    for (size_t index = 0; index < actions.size(); ++index) {
        const BrantelMailAction& action = actions[index];
        const std::string label = MailExtensions::GetMetadata(action, MailBoxManager::MetaDataLabel);
        const std::string shown = label.empty() ? texts.GetString(kOkKey) : Shown(label);
        // Each button acts on its own action: taking the mail's first link or shortcut, as a plain accept does, would
        // send every button of a mail with two of them to the first one's place.
        if (action.Type == MailBoxManager::ActionTypeLink) {
            AddButton(TemplateFor(action), shown, [this, index] { AskToFollowLink(index); });
        } else {
            AddButton(TemplateFor(action), shown, [this, index] { Accept(index); });
        }
    }
    if (!mail->CanClaimAttachment() && actions.empty()) {
        AddButton(_greenActionButtonTemplate, texts.GetString(kOkKey), [this] { Accept(std::nullopt); });
    }
    if (mail->Media && !mail->Media->empty()) ShowPicture(mail->Media->front());
}

void MailboxPopupSlice::ShowPicture(const BrantelMailMedia& media) {
    const std::optional<std::pair<int, int>> area =
        media.Size ? PictureArea(media.Size->Width, media.Size->Height) : std::nullopt;
    if (!area) return;
    _dynamicImageContainer->GetObject().SetActive(true);
    _bottomBackground->SetActive(true);
    _dynamicImageContainer->SetPreferred(kAxisX, float(area->first));
    _dynamicImageContainer->SetPreferred(kAxisY, float(area->second));
    if (media.Type == MailBoxManager::MediaTypeRemote || media.Type == MailBoxManager::MediaTypeImage) {
        // The service's address is fetched as it is; only the name it is kept under comes from the mail's id.
        if (MayFollow(media.URL)) _dynamicImage->RequestExternal(PictureCacheName(_currentMail->Id), media.URL);
    } else if (media.Type == MailBoxManager::MediaTypeAddressables) {
        _dynamicImage->Request(media.URL);
    }
}

void MailboxPopupSlice::ShowAttachments() {
    for (const Shared<RewardItemData>& reward :
         TheMailbox().ToRewardData(_currentMail->Attachments.value_or(std::vector<Mailbox::BrantelMailAttachment>{}))) {
        const Ref<ModularRewardWidget> view = Instantiate(_attachment, &_attachmentGroup->GetTransform());
        view->GetObject().SetActive(true);
        view->SetRenderElements(_3dModelCamera, _3dModelRoot);
        view->SetData(reward);
        _createdAttachments.push_back(&view->GetObject());
    }
}

void MailboxPopupSlice::AddButton(Ref<SimpleButton> buttonTemplate, const std::string& label, Listener<> onClick) {
    const Ref<SimpleButton> button = Instantiate(buttonTemplate, _buttonsGroup);
    button->GetObject().SetActive(true);
    button->SetLabel(label);
    button->OnClick.Add(this, [onClick = std::move(onClick)] { onClick(); });
    _createdButtons.push_back(&button->GetObject());
}

Ref<SimpleButton> MailboxPopupSlice::TemplateFor(const BrantelMailAction& action) const {
    const std::string color = MailExtensions::GetMetadata(action, MailBoxManager::MetaDataColor, ColorBlue);
    const bool linkStyle = action.Type == MailBoxManager::ActionTypeLink ||
                           !MailExtensions::GetMetadata(action, MailBoxManager::MetaDataForceLinkView).empty();
    if (color == ColorGreen) return linkStyle ? _greenLinkButtonTemplate : _greenActionButtonTemplate;
    return linkStyle ? _blueLinkButtonTemplate : _blueActionButtonTemplate;
}

Task<> MailboxPopupSlice::Claim() {
    if (!_currentMail || _closing) co_return;
    if (_currentMail->IsRead()) {
        co_await CloseAfterAFrame();
        co_return;
    }
    StopListening();
    std::optional<DerivedRewardResponse> response;
    {
        const Hold busy = ThinkingOverlay::ShowWhileHeld();
        response = co_await TheMailbox().Claim(_currentMail);
    }
    if (!response) co_return;  // The claim failed: the mail stays, to be claimed again.
    _closing = true;
    if (response->HasEntries()) {
        response->ShowAsRewardView([this] { ClosePopup(); });
    } else {
        response->Dismiss();
        ClosePopup();
    }
}

Task<> MailboxPopupSlice::Accept(std::optional<size_t> actionIndex) {
    const Shared<DefaultBrantelMail> mail = _currentMail;
    co_await MarkAsReadAndClose();
    if (!mail || !mail->MailActions) co_return;
    const std::vector<BrantelMailAction>& actions = *mail->MailActions;
    // A shortcut's own button opens that shortcut, whichever comes first in the mail; every other button that accepts
    // the mail ("got it", a plain action) opens the mail's first shortcut.
    if (actionIndex && *actionIndex < actions.size() && OpenShortcut(actions[*actionIndex])) co_return;
    for (const BrantelMailAction& action : actions) {
        if (OpenShortcut(action)) co_return;
    }
}

void MailboxPopupSlice::AskToFollowLink(size_t actionIndex) {
    if (!_currentMail || !_currentMail->MailActions || actionIndex >= _currentMail->MailActions->size()) return;
    std::string url = (*_currentMail->MailActions)[actionIndex].Value;
    const LocalizationManager& texts = AppManagers::Localization();
    const Shared<UIDialogWindowStateInfo> question = UIDialogWindowStateInfo::AsChoice(
        LocalizationHelper::GetUILeavingTitle(), LocalizationHelper::GetUIGenericLeavingText(),
        texts.GetString(UIDialogWindowHelper::StayKey), texts.GetString(UIDialogWindowHelper::LeaveKey), false,
        UIDialogWindowResult::Positive, [this, url = std::move(url)](UIDialogWindowResult result) {
            if (result == UIDialogWindowResult::Negative) FollowLink(url);
        });
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDialogWindowPopupView, question);
}

Task<> MailboxPopupSlice::FollowLink(std::string url) {
    // Only web and store addresses, handed to the desktop's opener as one argument and never through a shell.
    if (!url.empty() && MayFollow(url)) ExternalLinks::Open(url);
    co_await MarkAsReadAndClose();
}

bool MailboxPopupSlice::TryCustomBackButtonHandling() {
    if (!_rewardViewSystem || !_rewardViewSystem->IsDisplaying()) MarkAsReadAndClose();
    return true;
}

Task<> MailboxPopupSlice::MarkAsReadAndClose() {
    // Once: a second tap while the first waits for its frame would go back twice, closing the list under the popup.
    if (std::exchange(_closing, true)) co_return;
    StopListening();
    co_await Yield();
    if (_currentMail && !_currentMail->IsRead() && !_currentMail->CanClaimAttachment()) {
        const Hold busy = ThinkingOverlay::ShowWhileHeld();
        co_await TheMailbox().Read(_currentMail);
    }
    ClosePopup();
}

Task<> MailboxPopupSlice::CloseAfterAFrame() {
    if (std::exchange(_closing, true)) co_return;
    StopListening();
    co_await Yield();
    ClosePopup();
}

void MailboxPopupSlice::ClosePopup() {
    NavigationManager::QueueGoBack();
}

}  // namespace Brantel::Vovezur
