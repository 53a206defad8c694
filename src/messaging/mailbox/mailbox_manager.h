#pragma once

#include <optional>
#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "messaging/mailbox/brantel_mail.h"
#include "messaging/mailbox/default_brantel_mail.h"
#include "messaging/mailbox/i_mail.h"
#include "messaging/mailbox/mailbox_data.h"
#include "messaging/mailbox/mailbox_system.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

class DerivedRewardResponse;

using Mailbox::DefaultBrantelMail;

/// A mail made from an entry of the game data's "mailbox".
class GameDataMailInstance final : public DefaultBrantelMail {
public:
    MailReadStrategy ReadStrategy = MailReadStrategy::DeleteAfterRead;
};

/// Turns the game data's mails into mails, as their time windows, requirements and read strategies allow. A mail that
/// is read is marked seen in `UISeenModel::LocalMailsSeen` by its id, which is also its entry's id.
class GameDataMailProvider : public Mailbox::MailProvider {
public:
    static constexpr auto MetaDataKeyLabel = "label";

    Task<> UpdateMails() override;
    Task<> Read(Shared<Mailbox::IMail> mail) override;
    /// Refuses a mail that is read already, since its attachments were paid when it was claimed.
    Task<> ClaimAttachment(Shared<Mailbox::IMail> mail) override;

    static Shared<GameDataMailInstance> ToMail(const MailBoxEntry& entry, bool seen);

private:
    static std::vector<Mailbox::BrantelMailAttachment> ToMailAttachments(const MailBoxEntry& entry);
    /// The downloaded picture first, then the packaged one; each only when the entry names it.
    static std::vector<Mailbox::BrantelMailMedia> ToMedia(const MailBoxEntry& entry);
    /// The entry's own actions when it has a list of them, even an empty one; else those of its older fields.
    static std::vector<Mailbox::BrantelMailAction> ToActions(const MailBoxEntry& entry);
    void ReadInternally(const Shared<Mailbox::IMail>& mail);
};

/// A provider whose mails are added by hand, for trying the mailbox's screens out; the game never makes one.
class EditorMailProvider final : public GameDataMailProvider {
public:
    /// Keeps the mails that were added.
    Task<> UpdateMails() override { return CompletedTask(); }
    void AddMail(Shared<Mailbox::IMail> mail) { _mails.push_back(std::move(mail)); }
};

/// The game's mailbox: one list of the mails of the mailbox service and of the game data, rebuilt on its triggers
/// (the boot, a language, a cloud merge, a processing of the game data, the network's return) and never by a timer.
/// It marks mails read, claims attachments and grants them with origin `Mailbox`. Reached as `AppManagers::MailBox()`.
class MailBoxManager final : public Object {
public:
    static constexpr auto MediaTypeAddressables = "Addressables";
    static constexpr auto MediaTypeRemote = "Remote";
    static constexpr auto MediaTypeImage = "image";
    static constexpr auto ActionTypeShortcut = "Shortcut";
    static constexpr auto ActionTypeLink = "Link";
    static constexpr auto ActionTypeReadOnly = "ReadOnly";
    static constexpr auto MetaDataConvertToPayee = "convert_to_payee";
    static constexpr auto MetaDataConvertToNonPayee = "convert_to_non_payee";
    static constexpr auto MetaDataLabel = "label";
    static constexpr auto MetaDataColor = "color";
    static constexpr auto MetaDataForceLinkView = "force_link_view";
    static constexpr auto MetaDataParameters = "parameters";
    static constexpr auto APIVersion = "v2.0";

    MailBoxManager();
    ~MailBoxManager() override;

    void Initialize();
    /// Never fails: a provider's failure is logged, and the list is rebuilt from what the providers hold.
    Task<> Refresh();
    void RefreshSilently();

    /// Over both providers' own lists; a read game-data mail that is kept is listed but not counted.
    int GetUnreadMailCount() const;
    /// The first of `Mails` with that id, or null.
    Shared<DefaultBrantelMail> Get(std::string_view id) const;
    Task<> Read(Shared<DefaultBrantelMail> mail);
    /// Null when the claim was refused or failed; then nothing was granted. A mail of the service is claimed only once
    /// its claim is on the disk, and its attachments and the claim's end are written as one, so that a kill at any
    /// moment neither loses nor doubles them. When the disk has no room the player is told so, and the response is
    /// null (nothing claimed) or empty (given, and written once there is room), never one that says "You got". A claim
    /// left open by an answer that could not be read is asked again by its id when the player claims the mail again.
    Task<std::optional<DerivedRewardResponse>> Claim(Shared<DefaultBrantelMail> mail);
    /// Asks again for the claims that a kill or a lost answer left open, and gives what they bring. `Refresh` runs it
    /// first, so that a claimed mail is not listed again.
    Task<> SettlePendingClaims();

    /// Attachments of an unknown type or a negative value are logged and left out.
    RewardList ToRewardData(const std::vector<Mailbox::BrantelMailAttachment>& attachments) const;

    Event<> OnMailsUpdateStarted;
    Event<> OnMailsUpdated;
    Event<Shared<DefaultBrantelMail>> OnMailUpdated;

    /// The unread mails of the service, then all those of the game data.
    std::vector<Shared<DefaultBrantelMail>> Mails;

    /// For tests: the remote provider, null before `Initialize`.
    Mailbox::DefaultBrantelMailProvider* RemoteProvider() const { return _defaultProvider.get(); }

private:
    void OnBootstrapCompleted();
    void OnLanguageLoaded();
    void OnNetworkChanged(bool online);
    void OnUserIdChanged(std::string userId);
    void FillList();
    /// The service's mails that are not read yet, in its order.
    std::vector<Shared<Mailbox::IMail>> GetNonReadFromServer() const;
    /// The attachments that the service answers for the claim, or null: refused (the claim then ends), or not answered
    /// or answered with something that cannot be read (it stays, to be asked again).
    Task<std::optional<RewardList>> AskClaim(std::string mailId, std::string claimId, Shared<DefaultBrantelMail> mail);
    /// Gives them and ends the claim, in one write; empty with a notice when that write fails.
    Task<DerivedRewardResponse> GrantClaim(std::string mailId, RewardList rewards);
    void LogFailure(const std::exception& error) const;
    void LogReadEvent(const DefaultBrantelMail& mail) const;
    static void ProcessCustomMetadata(const DefaultBrantelMail& mail);
    static std::string LanguageCode();

    Log _logger;
    Mailbox::MailboxSystem _mailboxSystem;
    std::unique_ptr<Mailbox::DefaultBrantelMailProvider> _defaultProvider;
    std::unique_ptr<GameDataMailProvider> _gameDataProvider;
    /// The account that the last fetch spoke for: a new one (the first registration after a boot without a backend,
    /// another account taken over) brings its own mails.
    std::string _userId;
    /// The mails whose claims are being asked, so that one is never asked twice at once.
    std::vector<std::string> _claiming;
};

/// The mail's own metadata, matched by exact key; entries with an empty key are skipped.
namespace MailExtensions {

bool HasMetadata(const DefaultBrantelMail& mail, std::string_view key);
std::string GetMetadata(const DefaultBrantelMail& mail, std::string_view key, std::string_view defaultValue = {});
/// The same over an action's metadata.
std::string GetMetadata(const Mailbox::BrantelMailAction& action, std::string_view key,
                        std::string_view defaultValue = {});

}  // namespace MailExtensions
}  // namespace Brantel::Vovezur
