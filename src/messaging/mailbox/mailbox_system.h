#pragma once

#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "messaging/mailbox/i_mail.h"
#include "platform/base/errors.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel {
class IHttpRequester;
struct HttpRequest;
}  // namespace Brantel

namespace Brantel::Auth {
class IAuthIdentityTokenProvider;
}

namespace Brantel::Mailbox {

enum class MailboxException {
    Initialize = 0,
    Serialize = 1,
    MailNotFound = 2,
    MailProviderNotFound = 3,
    HttpRequestError = 4,
    Authentication = 5,
    LanguageCultureCodeError = 6,
};

/// A failure of the mailbox library. Its message is "{kind} : {error message}".
class MailboxSystemException : public Exception {
public:
    MailboxSystemException(MailboxException kind, std::string errorMessage, int responseCode = -1);

    MailboxException Kind;
    int ResponseCode;
    std::string ErrorMessage;
};

/// A source of mails. Its events come on the main thread.
class IMailProvider {
public:
    virtual ~IMailProvider() = default;

    virtual Event<>& OnUpdated() = 0;
    virtual Event<Shared<IMail>>& OnMailAdded() = 0;
    virtual Event<Shared<IMail>>& OnMailRemoved() = 0;
    virtual const MailList& Mails() const = 0;
    virtual Task<> UpdateMails() = 0;
    virtual Task<> Read(Shared<IMail> mail) = 0;
    virtual Task<> ClaimAttachment(Shared<IMail> mail) = 0;
    virtual int GetUnreadMailCount() const = 0;
};

/// A provider that keeps its mails in a list.
class MailProvider : public Object, public IMailProvider {
public:
    Event<>& OnUpdated() override { return _onUpdated; }
    Event<Shared<IMail>>& OnMailAdded() override { return _onMailAdded; }
    Event<Shared<IMail>>& OnMailRemoved() override { return _onMailRemoved; }
    const MailList& Mails() const override { return _mails; }
    void SetMails(MailList mails) { _mails = std::move(mails); }
    /// Those that are not read.
    int GetUnreadMailCount() const override;

protected:
    /// Takes the mail out of the list and raises `OnMailRemoved`; nothing if the list does not hold it.
    void RemoveAndNotify(const Shared<IMail>& mail);

    MailList _mails;
    Event<> _onUpdated;
    Event<Shared<IMail>> _onMailAdded;
    Event<Shared<IMail>> _onMailRemoved;
};

/// The mails of the mailbox service: fetched, read and claimed over HTTP with the player's identity token, which is
/// refreshed and the request sent once more when the service answers 401. A claim only tells the service and drops
/// the mail; whoever calls it grants the attachments.
class BrantelMailProvider : public MailProvider {
public:
    static constexpr auto DefaultApiVersion = "v1.0";

    BrantelMailProvider(Log logger, Shared<IHttpRequester> requester,
                        Shared<Auth::IAuthIdentityTokenProvider> tokenProvider, std::string baseUrl,
                        std::string languageCultureCode);

    /// Empty sets the default version.
    void SetAPIVersion(std::string version);
    /// Throws `LanguageCultureCodeError` for an empty code. The next fetch sends it.
    void ChangeUserLanguage(std::string code);
    const std::string& ApiVersion() const { return _apiVersion; }
    const std::string& LanguageCultureCode() const { return _languageCultureCode; }

    /// Replaces the list only when the whole answer could be read; a failure leaves the earlier mails.
    Task<> UpdateMails() override;
    /// A mail with attachments stays in the list, unread, until a later fetch says otherwise.
    Task<> Read(Shared<IMail> mail) override;
    Task<> ClaimAttachment(Shared<IMail> mail) override;
    /// Claims by the game's own id for the claim, which the service answers again the same way; gives the answer's
    /// text and drops the mail from the list.
    Task<std::string> ClaimAttachment(Shared<IMail> mail, std::string claimId);
    /// The same for a mail that may no longer be listed, such as the one of a claim that a kill cut short.
    Task<std::string> Claim(std::string mailId, std::string claimId);

    /// The body text of a 200; throws `HttpRequestError` for any other final status.
    Task<std::string> Post(std::string url, std::string body);

protected:
    virtual Shared<IMail> DeserializeMail(const std::string& text) = 0;

    Log _logger;

private:
    Task<std::string> SendRequest(std::string url, std::string method, std::string body);
    Task<std::string> Token(bool refresh);
    Task<std::pair<int, std::string>> PerformRequest(HttpRequest request);
    /// The JSON text as the request's body: UTF-8, of the media type "application/json".
    static void CreateStringContent(HttpRequest& request, const std::string& json);
    std::string Url(std::string_view path) const;

    std::string _baseUrl;
    Shared<IHttpRequester> _requester;
    Shared<Auth::IAuthIdentityTokenProvider> _tokenProvider;
    std::string _apiVersion = DefaultApiVersion;
    std::string _languageCultureCode;
};

/// Reads each mail as a `DefaultBrantelMail`.
class DefaultBrantelMailProvider final : public BrantelMailProvider {
public:
    using BrantelMailProvider::BrantelMailProvider;

protected:
    Shared<IMail> DeserializeMail(const std::string& text) override;
};

/// Any number of providers behind one front: fetches from each in turn, routes a read or a claim to the provider that
/// holds the mail, and relays their events.
class MailboxSystem final : public Object {
public:
    explicit MailboxSystem(Log logger);

    /// A null or repeated provider is ignored. The system does not own it.
    void RegisterMailProvider(IMailProvider* provider);
    /// Logs each provider's failure and goes on with the next; fails only when no provider is registered.
    Task<> FetchMails();
    Task<> ReadMail(Shared<IMail> mail);
    Task<> ClaimAttachment(Shared<IMail> mail);
    int GetUnreadMailCount() const;
    /// Throws `MailProviderNotFound` when none holds the mail (or another with its id).
    IMailProvider& GetMailProvider(const Shared<IMail>& mail) const;

    Event<> OnMailProviderUpdated;
    Event<Shared<IMail>> OnMailAdded;
    Event<Shared<IMail>> OnMailRemoved;

private:
    Log _logger;
    std::vector<IMailProvider*> _providers;
};

/// Lookups over mails and providers.
namespace MailLookup {

/// A `BrantelMail` with that id.
bool Contains(const MailList& mails, std::string_view id);
IMailProvider* Find(const std::vector<IMailProvider*>& providers, std::string_view mailId);
/// By id for a `BrantelMail`, otherwise by identity.
IMailProvider* Find(const std::vector<IMailProvider*>& providers, const Shared<IMail>& mail);

}  // namespace MailLookup
}  // namespace Brantel::Mailbox
