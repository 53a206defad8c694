#include "messaging/mailbox/mailbox_manager.h"

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "analytics/game_analytics_events.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "app/services/app_time.h"
#include "backend/content/daraver_data_manager.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirements_factory.h"
#include "identity/auth/auth_contracts.h"
#include "identity/auth_manager.h"
#include "libs/analytics/generated/mail_events.h"
#include "messaging/mailbox/mail_records.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_save_notice.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/shop_model.h"
#include "platform/base/type.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

using Mailbox::BrantelMailAction;
using Mailbox::BrantelMailAttachment;
using Mailbox::BrantelMailMedia;
using Mailbox::BrantelMailMetaData;
using Mailbox::IMail;

namespace {

constexpr auto kAnalyticsAppStepEvents = "analytics_app_step_events";
/// How long after a mail's end its slot stays open, so that the processing that drops it comes after the end.
constexpr TimeSpan kExpiryMargin = TimeSpan::FromSeconds(10);

std::string FindMetadata(const std::optional<std::vector<BrantelMailMetaData>>& list, std::string_view key,
                         std::string_view defaultValue) {
    if (list) {
        for (const BrantelMailMetaData& entry : *list) {
            if (!entry.Key.empty() && entry.Key == key) return entry.Value;
        }
    }
    return std::string(defaultValue);
}

}  // namespace

std::vector<BrantelMailAction> GameDataMailProvider::ToActions(const MailBoxEntry& entry) {
    std::vector<BrantelMailAction> actions;
    if (entry.Actions) {
        for (const Shared<MailboxEntryAction>& action : *entry.Actions) {
            if (!action) continue;
            BrantelMailAction result{action->Type, action->Value, std::nullopt};
            if (action->Metadata) {
                result.MetaData.emplace();
                for (const auto& [key, value] : *action->Metadata)
                    result.MetaData->push_back({key, value});
            }
            actions.push_back(std::move(result));
        }
        return actions;
    }
    using Manager = MailBoxManager;
    if (!entry.Link.empty()) {
        actions.push_back({Manager::ActionTypeLink, entry.Link,
                           std::vector<BrantelMailMetaData>{{Manager::MetaDataLabel, entry.LinkLabel}}});
    }
    if (entry.GameShortcut != ShortcutLocation::None) {
        actions.push_back({Manager::ActionTypeShortcut, EnumName(entry.GameShortcut),
                           std::vector<BrantelMailMetaData>{{Manager::MetaDataParameters, entry.ShortcutData},
                                                            {Manager::MetaDataLabel, entry.LinkLabel}}});
    } else if (entry.Attachments.empty() && entry.Link.empty() && !entry.LinkLabel.empty()) {
        actions.push_back({Manager::ActionTypeReadOnly, EnumName(ShortcutLocation::None),
                           std::vector<BrantelMailMetaData>{{Manager::MetaDataLabel, entry.LinkLabel}}});
    }
    return actions;
}

Task<> GameDataMailProvider::UpdateMails() {
    _mails.clear();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const Shared<MailBoxData>& data = GameDataManager::Instance().MailBox();
    if (!profile || !data) co_return;
    const UISeenModel& seenModel = *profile->UISeen;
    const DateTime now = AppCore::Time().UTCTime();
    for (const auto& [key, entry] : data->Entries) {
        if (!entry) continue;
        // The seen mark is written under the mail's id, which is the entry's id: read it back the same way, so that
        // an entry whose key differs from its id is not shown as new again after every refresh.
        const bool seen = seenModel.LocalMailsSeen.GetOrDefault(entry->ID);
        const bool openEnded = VovezurTime::IsMaxValueUTC(entry->EndTime);
        if ((entry->ReadStrategy == MailReadStrategy::DeleteAfterRead && seen) ||
            (entry->ReadStrategy == MailReadStrategy::KeepUntilExpired && openEnded)) {
            continue;
        }
        const bool started = now >= entry->StartTime;
        const bool expired = !openEnded && now >= entry->EndTime;
        if (expired || !started) {
            if (entry->StartTime > now) {
                AppManagers::Scheduler().ObserveTimeSlot(entry->ID, now, entry->StartTime, entry->EndTime, *profile);
            }
            continue;
        }
        if (!RequirementsFactory::Validate(entry->ReceiverRequirements, true)) continue;
        Shared<IMail> mail = ToMail(*entry, seen);
        _mails.push_back(mail);
        _onMailAdded(mail);
        if (!openEnded) {
            AppManagers::Scheduler().ObserveTimeSlot(entry->ID, now, entry->EndTime, entry->EndTime + kExpiryMargin,
                                                     *profile);
        }
    }
    co_return;
}

Shared<GameDataMailInstance> GameDataMailProvider::ToMail(const MailBoxEntry& entry, bool seen) {
    auto mail = MakeShared<GameDataMailInstance>();
    mail->Id = entry.ID;
    mail->Body = entry.Body;
    mail->Header = entry.Header;
    mail->SentDateTime = entry.StartTime;
    mail->ExpireDateTime = entry.EndTime;
    mail->ReadStrategy = entry.ReadStrategy;
    if (seen) mail->ReadDateTime = AppCore::Time().UTCTime().ToLocalTime();
    mail->Attachments = ToMailAttachments(entry);
    mail->Media = ToMedia(entry);
    mail->MailActions = ToActions(entry);
    return mail;
}

std::vector<BrantelMailAttachment> GameDataMailProvider::ToMailAttachments(const MailBoxEntry& entry) {
    std::vector<BrantelMailAttachment> attachments;
    for (const Shared<RewardItemData>& reward : entry.Attachments) {
        if (reward) attachments.push_back({reward->ID, EnumName(reward->Type), reward->Value});
    }
    return attachments;
}

std::vector<BrantelMailMedia> GameDataMailProvider::ToMedia(const MailBoxEntry& entry) {
    std::vector<BrantelMailMedia> media;
    const Mailbox::BrantelMailMediaSize size{entry.BodyImageWidth, entry.BodyImageHeight};
    if (!entry.BodyImageUrl.empty()) media.push_back({MailBoxManager::MediaTypeRemote, entry.BodyImageUrl, size});
    if (!entry.BodyImageKey.empty()) media.push_back({MailBoxManager::MediaTypeAddressables, entry.BodyImageKey, size});
    return media;
}

Task<> GameDataMailProvider::Read(Shared<IMail> mail) {
    ReadInternally(mail);
    co_return;
}

Task<> GameDataMailProvider::ClaimAttachment(Shared<IMail> mail) {
    // A read mail's attachments were paid when it was claimed, and a refresh lists a kept one again: claimed a second
    // time, they would be paid twice.
    if (mail && mail->IsRead()) throw InvalidOperationException("The mail's attachments are claimed already");
    ReadInternally(mail);
    co_return;
}

void GameDataMailProvider::ReadInternally(const Shared<IMail>& mail) {
    const Shared<GameDataMailInstance> instance = mail.As<GameDataMailInstance>();
    if (!instance) throw InvalidCastException("The mail is not one of the game data");
    if (!instance->IsRead()) {
        instance->ReadDateTime = AppCore::Time().UTCTime();
        AppManagers::Profiles().Current()->UISeen->AddSeenLocalMail(instance->Id);
    }
    const bool kept = instance->ReadStrategy == MailReadStrategy::KeepAfterRead ||
                      (instance->ReadStrategy == MailReadStrategy::KeepUntilExpired && instance->ExpireDateTime);
    if (instance->CanClaimAttachment() || !kept) RemoveAndNotify(mail);
    _onUpdated();
}

MailBoxManager::MailBoxManager()
    : _logger(LogChannels::Engine("MailBoxManager", LogLevel::Error)), _mailboxSystem(_logger) {}

MailBoxManager::~MailBoxManager() {
    EventProvider::BootstrapCompleted.RemoveListener(this, &MailBoxManager::OnBootstrapCompleted);
}

std::string MailBoxManager::LanguageCode() {
    return Strings::ToLower(AppManagers::Localization().CurrentCulture().Name());
}

void MailBoxManager::Initialize() {
    _defaultProvider = std::make_unique<Mailbox::DefaultBrantelMailProvider>(
        _logger, AppCore::Network().HttpRequester(), AppManagers::Auth().TokenProvider(),
        AppManagers::Daraver().ServicesUrl(), LanguageCode());
    _defaultProvider->SetAPIVersion(APIVersion);
    _gameDataProvider = std::make_unique<GameDataMailProvider>();
    _mailboxSystem.RegisterMailProvider(_defaultProvider.get());
    _mailboxSystem.RegisterMailProvider(_gameDataProvider.get());
    EventProvider::BootstrapCompleted.AddListener(this, &MailBoxManager::OnBootstrapCompleted);
}

void MailBoxManager::OnBootstrapCompleted() {
    EventProvider::BootstrapCompleted.RemoveListener(this, &MailBoxManager::OnBootstrapCompleted);
    AppManagers::Localization().OnLocalizationLoaded.Add(this, &MailBoxManager::OnLanguageLoaded);
    AppManagers::Profiles().OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { RefreshSilently(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &MailBoxManager::RefreshSilently);
    AppCore::Network().OnChanged.Add(this, &MailBoxManager::OnNetworkChanged);
    _userId = AppManagers::Auth().GetUserId();
    AppManagers::Auth().OnUserIdChanged.Add(this, &MailBoxManager::OnUserIdChanged);
    RefreshSilently();
}

void MailBoxManager::OnLanguageLoaded() {
    try {
        _defaultProvider->ChangeUserLanguage(LanguageCode());
    } catch (const Mailbox::MailboxSystemException& error) {
        // The earlier language stays; the refresh still runs.
        _logger.Error(error.what());
    }
    RefreshSilently();
}

void MailBoxManager::OnNetworkChanged(bool online) {
    if (online) RefreshSilently();
}

void MailBoxManager::OnUserIdChanged(std::string userId) {
    // The network's return fetches at once, before the account that it also brings is there; this fetch has one.
    if (userId.empty() || userId == _userId) return;
    _userId = std::move(userId);
    RefreshSilently();
}

void MailBoxManager::RefreshSilently() {
    Refresh();
}

Task<> MailBoxManager::Refresh() {
    co_await SettlePendingClaims();
    Mails.clear();
    OnMailsUpdateStarted();
    try {
        co_await _mailboxSystem.FetchMails();
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    FillList();
    OnMailsUpdated();
}

void MailBoxManager::LogFailure(const std::exception& error) const {
    _logger.Error(error.what());
}

void MailBoxManager::FillList() {
    Mails.clear();
    const auto append = [this](const std::vector<Shared<IMail>>& mails) {
        for (const Shared<IMail>& mail : mails) {
            if (Shared<DefaultBrantelMail> defaultMail = mail.As<DefaultBrantelMail>()) Mails.push_back(defaultMail);
        }
    };
    append(GetNonReadFromServer());
    if (_gameDataProvider) append(_gameDataProvider->Mails());
}

std::vector<Shared<IMail>> MailBoxManager::GetNonReadFromServer() const {
    std::vector<Shared<IMail>> unread;
    if (!_defaultProvider) return unread;
    unread.reserve(_defaultProvider->Mails().size());
    for (const Shared<IMail>& mail : _defaultProvider->Mails()) {
        if (mail && !mail->IsRead()) unread.push_back(mail);
    }
    return unread;
}

int MailBoxManager::GetUnreadMailCount() const {
    return _mailboxSystem.GetUnreadMailCount();
}

Shared<DefaultBrantelMail> MailBoxManager::Get(std::string_view id) const {
    const auto found =
        std::ranges::find_if(Mails, [id](const Shared<DefaultBrantelMail>& mail) { return mail->Id == id; });
    return found == Mails.end() ? nullptr : *found;
}

Task<> MailBoxManager::Read(Shared<DefaultBrantelMail> mail) {
    try {
        co_await _mailboxSystem.ReadMail(mail);
        LogReadEvent(*mail);
        ProcessCustomMetadata(*mail);
        FillList();
        OnMailUpdated(mail);
        OnMailsUpdated();
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

Task<std::optional<DerivedRewardResponse>> MailBoxManager::Claim(Shared<DefaultBrantelMail> mail) {
    std::optional<DerivedRewardResponse> response;
    if (!mail || std::ranges::find(_claiming, mail->Id) != _claiming.end()) co_return response;
    ProfileManager& profiles = AppManagers::Profiles();
    const std::string id = mail->Id;
    try {
        ShopModel& shop = *profiles.Current()->Shop;
        // A claim whose answer could not be read is still open, and its mail has left the service's list: the player's
        // next tap asks it again by its id, as the next refresh would.
        const bool open =
            !mail.As<GameDataMailInstance>() && shop.FindPendingClaim(PendingClaim::KindMail, id) != nullptr;
        if (!open && &_mailboxSystem.GetMailProvider(mail) != _defaultProvider.get()) {
            // The game's own mail: its seen mark and its attachments land together.
            co_await _mailboxSystem.ClaimAttachment(mail);
            LogReadEvent(*mail);
            response =
                co_await GrantClaim(id, ToRewardData(mail->Attachments.value_or(std::vector<BrantelMailAttachment>{})));
        } else {
            _claiming.push_back(id);
            const Hold claimed([this, id] { std::erase(_claiming, id); });
            const std::string claimId = shop.AddPendingClaim(PendingClaim::KindMail, id).ClaimId;
            if (!co_await profiles.WriteAllTogether()) {
                // Not asked: a claim that the disk does not know of could be paid and lost. One that was open before
                // stays, as the service may have paid it.
                if (!open) shop.RemovePendingClaim(PendingClaim::KindMail, id);
                RewardSaveNotice::ShowNotClaimed();
                co_return response;
            }
            std::optional<RewardList> rewards = co_await AskClaim(id, claimId, mail);
            if (!rewards) co_return response;
            LogReadEvent(*mail);
            response = co_await GrantClaim(id, std::move(*rewards));
        }
        FillList();
        OnMailUpdated(mail);
        OnMailsUpdated();
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    co_return response;
}

Task<std::optional<RewardList>> MailBoxManager::AskClaim(std::string mailId, std::string claimId,
                                                         Shared<DefaultBrantelMail> mail) {
    std::string answer;
    try {
        answer = mail && Mailbox::MailLookup::Contains(_defaultProvider->Mails(), mailId)
                     ? co_await _defaultProvider->ClaimAttachment(mail, claimId)
                     : co_await _defaultProvider->Claim(mailId, claimId);
    } catch (const Mailbox::MailboxSystemException& error) {
        LogFailure(error);
        // Judged and refused (claimed on another device, gone): the claim ends with nothing to give. Any other failure
        // leaves it open, as the service may have paid it.
        const bool refused = error.Kind == Mailbox::MailboxException::HttpRequestError && error.ResponseCode >= 400 &&
                             error.ResponseCode < 500 && error.ResponseCode != 401 && error.ResponseCode != 408;
        if (refused) AppManagers::Profiles().Current()->Shop->RemovePendingClaim(PendingClaim::KindMail, mailId);
        co_return std::nullopt;
    } catch (const std::exception& error) {
        LogFailure(error);
        co_return std::nullopt;
    }
    // The service answers with what it pays; an answer without the list pays what the mail showed.
    std::optional<std::vector<BrantelMailAttachment>> attachments;
    try {
        if (const Shared<DefaultBrantelMail> answered = Mailbox::MailJson::DeserializeMail(answer))
            attachments = answered->Attachments;
    } catch (const std::exception& error) {
        // An answer that cannot be read (a sign-in page of a station's network, a proxy's) may not come from the
        // service at all: paid from what the mail showed and ended, the claim would be paid again once the service,
        // which recorded nothing, listed the mail again; and a claim that the service had paid before a kill would end
        // with nothing given. It stays open instead, to be asked again by its id until an answer can be read.
        _logger.Error(std::string("The answer to a mail's claim could not be read: ") + error.what());
        co_return std::nullopt;
    }
    if (!attachments && mail) attachments = mail->Attachments;
    co_return ToRewardData(attachments.value_or(std::vector<BrantelMailAttachment>{}));
}

Task<DerivedRewardResponse> MailBoxManager::GrantClaim(std::string mailId, RewardList rewards) {
    ProfileManager& profiles = AppManagers::Profiles();
    DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(
        std::move(rewards), DetailedRewardOrigin(RewardOrigin::Mailbox), true);
    profiles.Current()->Shop->RemovePendingClaim(PendingClaim::KindMail, mailId);
    AppManagers::ScoreMultiplier().ForceMultiplierRecalculate();
    if (co_await profiles.WriteAllTogether()) co_return response;
    response.Dismiss();
    RewardSaveNotice::ShowSavedLater();
    co_return DerivedRewardResponse();
}

Task<> MailBoxManager::SettlePendingClaims() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile || !_defaultProvider) co_return;
    for (const PendingClaim& claim : profile->Shop->PendingClaimsOf(PendingClaim::KindMail)) {
        if (std::ranges::find(_claiming, claim.Key) != _claiming.end()) continue;
        _claiming.push_back(claim.Key);
        const Hold claimed([this, id = claim.Key] { std::erase(_claiming, id); });
        std::optional<RewardList> rewards = co_await AskClaim(claim.Key, claim.ClaimId, nullptr);
        if (!rewards) continue;
        const DerivedRewardResponse given = co_await GrantClaim(claim.Key, std::move(*rewards));
        given.Dismiss();
    }
}

RewardList MailBoxManager::ToRewardData(const std::vector<BrantelMailAttachment>& attachments) const {
    RewardList rewards;
    for (const BrantelMailAttachment& attachment : attachments) {
        // The claim is spent by now, so a slip in one attachment costs that one alone.
        // A negative amount would be granted as a loss, taking coins or keys from the player for a mail.
        if (attachment.Value < 0) {
            _logger.ErrorFormat("A mail's attachment {0} of type \"{1}\" and value {2} is left out", attachment.Id,
                                attachment.Type, attachment.Value);
            continue;
        }
        // A type that names no reward stays a reward of the default type, which nothing grants.
        const RewardType type = ParseEnum<RewardType>(attachment.Type, NameMatch::Exact).value_or(RewardType::Default);
        rewards.push_back(RewardItemData::Create(type, attachment.Id, attachment.Value));
    }
    return rewards;
}

void MailBoxManager::LogReadEvent(const DefaultBrantelMail& mail) const {
    const bool hasAttachment = mail.Attachments && !mail.Attachments->empty();
    MailReadEvent event;
    event.Configure(mail.Id, mail.Header, hasAttachment);
    AppManagers::Analytics().LogEvent(event);
    if (FeaturesToggleManager::IsFeatureOn(kAnalyticsAppStepEvents)) {
        Analytics::Generated::MailReadParameters parameters;
        parameters.SetHeader(mail.Header);
        parameters.SetMailId(mail.Id);
        parameters.SetHasAttachment(hasAttachment ? 1 : 0);
        Analytics::Generated::AnalyticsPostEventHelper::PostMailReadEvent(parameters);
    }
}

void MailBoxManager::ProcessCustomMetadata(const DefaultBrantelMail& mail) {
    UserStatsModel& stats = *AppManagers::Profiles().Current()->Stats;
    if (MailExtensions::HasMetadata(mail, MetaDataConvertToPayee)) {
        stats.ModifyUserStat(UserStatKind::TotalIAPs, 1);
    } else if (MailExtensions::HasMetadata(mail, MetaDataConvertToNonPayee)) {
        stats.SetUserStat(UserStatKind::TotalIAPs, 0);
    }
}

namespace MailExtensions {

bool HasMetadata(const DefaultBrantelMail& mail, std::string_view key) {
    return mail.MetaData && std::ranges::any_of(*mail.MetaData, [key](const BrantelMailMetaData& entry) {
               return !entry.Key.empty() && entry.Key == key;
           });
}

std::string GetMetadata(const DefaultBrantelMail& mail, std::string_view key, std::string_view defaultValue) {
    return FindMetadata(mail.MetaData, key, defaultValue);
}

std::string GetMetadata(const BrantelMailAction& action, std::string_view key, std::string_view defaultValue) {
    return FindMetadata(action.MetaData, key, defaultValue);
}

}  // namespace MailExtensions
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur {
namespace {

/// True while the player has a mail that is not read.
class RequirementHasAnyMail final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return AppManagers::MailBox().GetUnreadMailCount() > 0; }
};

const RequirementKind<RequirementHasAnyMail> kHasAnyMail(RequirementType::HasAnyMail);

}  // namespace

}  // namespace Brantel::Vovezur
