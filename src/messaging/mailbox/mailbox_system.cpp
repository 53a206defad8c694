/*
 * Fetches, reads and claims mails over HTTP, and lets one system object route these calls to
 * whichever registered provider lists the mail. Requests to the service go through `SendRequest`,
 * which adds a bearer token and turns a status other than 200 into a `MailboxSystemException`. A
 * fetch replaces a provider's `_mails` as a whole, while reads and claims take single mails out of
 * it. The system finds a mail's provider by searching those lists, so a mail has to be listed at
 * that moment to be read or claimed through it.
 */
#include "messaging/mailbox/mailbox_system.h"

#include <algorithm>

#include <fmt/core.h>

#include "identity/auth/auth_contracts.h"
#include "libs/analytics/audience/audience_manager.h"
#include "libs/http/http_extensions.h"
#include "libs/http/http_requester.h"
#include "messaging/mailbox/brantel_mail.h"
#include "messaging/mailbox/mail_records.h"
#include "platform/base/clock.h"

namespace Brantel::Mailbox {
namespace {

constexpr int kOk = 200;

/// Where the failure was made, for the log's " | " part: our exceptions keep their stack, others have none to give.
std::string TraceOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return ours != nullptr ? ours->StackTrace() : std::string();
}

constexpr int kUnauthorized = 401;

std::string_view KindName(MailboxException kind) {
    // Indexed by the enum's numeric value, so the order here has to follow the order of the
    // enumerators. A value past the end, or a negative one, which the cast to `size_t` makes huge,
    // gives "Unknown".
    static constexpr std::string_view kNames[] = {"Initialize",
                                                  "Serialize",
                                                  "MailNotFound",
                                                  "MailProviderNotFound",
                                                  "HttpRequestError",
                                                  "Authentication",
                                                  "LanguageCultureCodeError"};
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

}  // namespace

// The base is built before the members, so it formats `errorMessage` before the last initializer
// moves it away. With the kind named "Serialize" and the text "x", the base gets "Serialize : x"
// while `ErrorMessage` keeps the bare "x".
MailboxSystemException::MailboxSystemException(MailboxException kind, std::string errorMessage, int responseCode)
    : Exception(fmt::format("{} : {}", KindName(kind), errorMessage)),
      Kind(kind),
      ResponseCode(responseCode),
      ErrorMessage(std::move(errorMessage)) {}

int MailProvider::GetUnreadMailCount() const {
    // Entries are dereferenced unchecked, so the list must hold no null mail.
    return static_cast<int>(std::ranges::count_if(_mails, [](const Shared<IMail>& mail) { return !mail->IsRead(); }));
}

// Erases before it raises the event, so listeners see the list without the mail. For the same
// reason the caller must pass a handle of its own and not a reference to an element of `_mails`,
// which the erase would invalidate. A mail that is not listed raises no event.
void MailProvider::RemoveAndNotify(const Shared<IMail>& mail) {
    const auto found = std::ranges::find(_mails, mail);
    if (found == _mails.end()) return;
    _mails.erase(found);
    _onMailRemoved(mail);
}

BrantelMailProvider::BrantelMailProvider(Log logger, Shared<IHttpRequester> requester,
                                         Shared<Auth::IAuthIdentityTokenProvider> tokenProvider, std::string baseUrl,
                                         std::string languageCultureCode)
    : _logger(std::move(logger)),
      _baseUrl(std::move(baseUrl)),
      _requester(std::move(requester)),
      _tokenProvider(std::move(tokenProvider)),
      _languageCultureCode(std::move(languageCultureCode)) {}

// An empty version selects the default one, so the path built by `Url` has no empty segment.
void BrantelMailProvider::SetAPIVersion(std::string version) {
    _apiVersion = version.empty() ? std::string(DefaultApiVersion) : std::move(version);
}

// Only stores the code: it is sent with the next `UpdateMails`, and the mails already listed stay
// as they are. An empty code throws and leaves the former one in place.
void BrantelMailProvider::ChangeUserLanguage(std::string code) {
    if (code.empty()) {
        throw MailboxSystemException(MailboxException::LanguageCultureCodeError,
                                     "Language culture code cannot be null or empty when calling ChangeUserLanguage");
    }
    _languageCultureCode = std::move(code);
}

// With the version "v2.0" and the path "mail/read" this gives the base URL followed by
// "/v2.0/mail/read".
std::string BrantelMailProvider::Url(std::string_view path) const {
    return fmt::format("{}/{}/{}", _baseUrl, _apiVersion, path);
}

Task<> BrantelMailProvider::UpdateMails() {
    std::exception_ptr failure;
    try {
        BrantelMailGetMailRequestParameter body{_languageCultureCode, Audience::AudienceManager::GetAudienceParams()};
        const std::string text = co_await Post(Url("mail"), MailJson::Serialize(body));
        const UpdateMailHttpResponseMessage response = MailJson::DeserializeResponse(text);
        // The new list is built aside, so a failure at any element leaves `_mails` as it was. The
        // added event comes while `_mails` still holds the previous list, so a listener has to use
        // the mail it is handed and not look it up there.
        MailList mails;
        // An answer without a list of mails counts as an empty list, and so empties `_mails`.
        for (const std::string& element : response.Mails.value_or(std::vector<std::string>{})) {
            Shared<IMail> mail = DeserializeMail(element);
            if (!mail) continue;
            const Shared<BrantelMail> brantelMail = mail.As<BrantelMail>();
            if (!brantelMail)
                throw InvalidOperationException("Deserialized mail is not a BrantelMail. This is not supported.");
            // Comes before the added event, so that listeners are handed a mail that is already
            // initialized.
            brantelMail->InitWithProvider(this);
            mails.push_back(mail);
            _onMailAdded(mail);
        }
        // The swap precedes the event because listeners of `_onUpdated` may read the list at once.
        _mails = std::move(mails);
        _onUpdated();
    } catch (const MailboxSystemException& error) {
        // This handler has to stand before the one for `std::exception`, which would otherwise
        // take these errors too and lose the response code from the log.
        _logger.Error(Format("Error occured: Code{0} {1} on UpdateMails", error.ResponseCode, error.ErrorMessage));
        failure = std::current_exception();
    } catch (const std::exception& error) {
        _logger.Error(fmt::format("Error occured: {} | {} while trying to serialize UpdateMailHttpResponseMessage",
                                  error.what(), TraceOf(error)));
        failure = std::current_exception();
    }
    // The failure is passed on after it is logged; `MailboxSystem::FetchMails` catches it and goes
    // on with its next provider.
    if (failure) std::rethrow_exception(failure);
}

Task<> BrantelMailProvider::Read(Shared<IMail> mail) {
    const Shared<BrantelMail> brantelMail = mail.As<BrantelMail>();
    if (!brantelMail) {
        throw InvalidOperationException(
            "Trying to read a mail that was not created by this provider. This should not happen");
    }
    // The service is told first: when the request throws, the list is unchanged and no event is
    // raised.
    co_await Post(Url("mail/read"), MailJson::Serialize(BrantelMailPostRequestParameter{brantelMail->Id}));
    // A mail whose attachment can still be claimed stays listed, since `MailboxSystem` could not
    // find its provider for the claim otherwise.
    if (!mail->CanClaimAttachment()) RemoveAndNotify(mail);
    _onUpdated();
}

// Sends an empty claim id and drops the service's answer; a caller that needs either uses the
// overload below.
Task<> BrantelMailProvider::ClaimAttachment(Shared<IMail> mail) {
    co_await ClaimAttachment(std::move(mail), std::string());
}

Task<std::string> BrantelMailProvider::ClaimAttachment(Shared<IMail> mail, std::string claimId) {
    const Shared<BrantelMail> brantelMail = mail.As<BrantelMail>();
    if (!brantelMail) {
        throw InvalidOperationException(
            "Trying to claim a mail that was not created by this provider. This should not happen");
    }
    // The mail leaves the list only after the service answered 200. A refused or failed claim
    // throws here, so the mail stays listed and can be claimed again.
    std::string answer = co_await Claim(brantelMail->Id, std::move(claimId));
    RemoveAndNotify(mail);
    _onUpdated();
    co_return answer;
}

// Works from the ids alone: it neither looks at `_mails` nor raises events, so it also serves for
// a mail that is no longer listed.
Task<std::string> BrantelMailProvider::Claim(std::string mailId, std::string claimId) {
    co_return co_await Post(
        Url("mail/claim"), MailJson::Serialize(BrantelMailPostRequestParameter{std::move(mailId), std::move(claimId)}));
}

Task<std::string> BrantelMailProvider::Post(std::string url, std::string body) {
    co_return co_await SendRequest(std::move(url), "POST", std::move(body));
}

Task<std::string> BrantelMailProvider::Token(bool refresh) {
    std::string failure;
    try {
        if (!refresh) {
            const Auth::AuthIdentityToken token = co_await _tokenProvider->ProvideIdentityToken();
            // An invalid or expired token is not returned but falls through to the refresh below,
            // just as if `refresh` had been set.
            if (token.IsValidAndNotExpiredAt(Clock::UtcNow())) co_return token.Token;
        }
        co_return (co_await _tokenProvider->RefreshIdentityToken()).Token;
    } catch (const std::exception& error) {
        failure = fmt::format("Exception {}, while trying to fetch auth token", error.what());
    }
    // Reached only through the handler above, as both successful paths have returned by then.
    // Callers thus see any token failure as one kind, `Authentication`, with the cause in its
    // text.
    _logger.Error(failure);
    throw MailboxSystemException(MailboxException::Authentication, failure);
}

// Returns the status and text of any answer, even a refusal, because `SendRequest` must see a 401
// to retry. It throws only when the request or the reading of its text fails, and then keeps the
// original exception type.
Task<std::pair<int, std::string>> BrantelMailProvider::PerformRequest(HttpRequest request) {
    try {
        const HttpResponse response = co_await _requester->Request(std::move(request));
        co_return std::pair{response.status, HttpResponseMessageExtensions::ReadText(response)};
    } catch (const std::exception& error) {
        _logger.Error(fmt::format("Error occured: {} | {} while calling SendRequest() in RemoteMailProvider",
                                  error.what(), TraceOf(error)));
        throw;
    }
}

Task<std::string> BrantelMailProvider::SendRequest(std::string url, std::string method, std::string body) {
    // Each attempt needs a request of its own, since `PerformRequest` consumes the one it is given
    // and the retry carries another token.
    const auto build = [&](const std::string& token) {
        HttpRequest request{method, url, {}, {}};
        CreateStringContent(request, body);
        HttpRequestMessageExtensions::Bearer(request, token);
        return request;
    };
    auto [status, text] = co_await PerformRequest(build(co_await Token(false)));
    // Once only: a token that the service refuses right after its refresh is not refreshed again.
    if (status == kUnauthorized) std::tie(status, text) = co_await PerformRequest(build(co_await Token(true)));
    // Other success codes such as 204 throw as well. After a 401 and a retry, the second answer
    // alone counts: 401 then 200 returns the second text, 401 then 401 throws with response code
    // 401. The answer's text becomes the error message.
    if (status != kOk) throw MailboxSystemException(MailboxException::HttpRequestError, text, status);
    co_return text;
}

void BrantelMailProvider::CreateStringContent(HttpRequest& request, const std::string& json) {
    HttpRequestMessageExtensions::WriteJson(request, json);
}

// Rethrows a parse failure as `Serialize`. It passes through the loop of `UpdateMails`, so one
// unreadable element ends that whole update and the previous list stays.
Shared<IMail> DefaultBrantelMailProvider::DeserializeMail(const std::string& text) {
    try {
        return MailJson::DeserializeMail(text);
    } catch (const std::exception& error) {
        _logger.Error(fmt::format("Error: {} | {} while calling DeserializeMail", error.what(), TraceOf(error)));
        throw MailboxSystemException(MailboxException::Serialize, "Cannot deserialize " + text);
    }
}

MailboxSystem::MailboxSystem(Log logger) : _logger(std::move(logger)) {}

void MailboxSystem::RegisterMailProvider(IMailProvider* provider) {
    // Registering a provider twice would attach the handlers twice and count its unread mails
    // twice, so a repeated pointer is ignored, as is null.
    if (provider == nullptr || std::ranges::find(_providers, provider) != _providers.end()) return;
    provider->OnUpdated().Add(this, [this] { OnMailProviderUpdated(); });
    provider->OnMailAdded().Add(this, [this](const Shared<IMail>& mail) { OnMailAdded(mail); });
    provider->OnMailRemoved().Add(this, [this](const Shared<IMail>& mail) { OnMailRemoved(mail); });
    // The pointer is not owned, so the provider has to outlive its use here. The order of
    // registration is the order of fetching and of searching.
    _providers.push_back(provider);
}

Task<> MailboxSystem::FetchMails() {
    if (_providers.empty()) {
        constexpr auto message = "Mail providers have to be registered before calling FetchMails method.";
        _logger.Error(message);
        throw MailboxSystemException(MailboxException::MailProviderNotFound, message);
    }
    // Other code can register a provider while an update is awaited, so the walk uses an index,
    // which survives a reallocation, and compares the size before each step. If a third provider
    // joins while the first of two is updating, the second is not fetched and the exception after
    // the loop is thrown.
    const size_t count = _providers.size();
    for (size_t index = 0; index < count; ++index) {
        if (_providers.size() != count) break;
        IMailProvider* provider = _providers[index];
        try {
            if (!provider) {
                throw MailboxSystemException(MailboxException::MailProviderNotFound,
                                             "mail provider cannot be null to fetch mail.");
            }
            co_await provider->UpdateMails();
        } catch (const MailboxSystemException& error) {
            // One provider's failure does not stop the others. `FetchMails` therefore completes
            // normally even when updates failed, and the log alone tells of it.
            _logger.Error(fmt::format("Error occured while fetching mail from this provider: {},  {} | {}",
                                      provider ? FullTypeName(typeid(*provider)) : std::string("null"),
                                      error.ErrorMessage, TraceOf(error)));
        } catch (const std::exception& error) {
            _logger.Error(fmt::format("Error occured {} | {}", error.what(), TraceOf(error)));
        }
    }
    if (_providers.size() != count) {
        throw InvalidOperationException("The mail provider list was modified while FetchMails walked it.");
    }
}

Task<> MailboxSystem::ReadMail(Shared<IMail> mail) {
    co_await GetMailProvider(mail).Read(mail);
}

Task<> MailboxSystem::ClaimAttachment(Shared<IMail> mail) {
    co_await GetMailProvider(mail).ClaimAttachment(mail);
}

// Adds up the providers' own counts, so an unread mail listed by two of them counts twice.
int MailboxSystem::GetUnreadMailCount() const {
    int count = 0;
    for (const IMailProvider* provider : _providers)
        count += provider->GetUnreadMailCount();
    return count;
}

// Throws when no provider lists the mail. A mail claimed through `BrantelMailProvider` has left
// its list, so a second claim ends here unless a fetch or another provider lists its id again.
IMailProvider& MailboxSystem::GetMailProvider(const Shared<IMail>& mail) const {
    IMailProvider* provider = MailLookup::Find(_providers, mail);
    if (provider == nullptr) {
        throw MailboxSystemException(MailboxException::MailProviderNotFound,
                                     "Mail cannot be found in any mail providers.");
    }
    return *provider;
}

namespace MailLookup {

bool Contains(const MailList& mails, std::string_view id) {
    return std::ranges::any_of(mails, [id](const Shared<IMail>& mail) {
        // Mails of other types have no id to compare and never match.
        const auto* brantelMail = dynamic_cast<const BrantelMail*>(mail.Get());
        return brantelMail != nullptr && brantelMail->Id == id;
    });
}

IMailProvider* Find(const std::vector<IMailProvider*>& providers, std::string_view mailId) {
    const auto found = std::ranges::find_if(
        providers, [mailId](const IMailProvider* provider) { return Contains(provider->Mails(), mailId); });
    return found == providers.end() ? nullptr : *found;
}

IMailProvider* Find(const std::vector<IMailProvider*>& providers, const Shared<IMail>& mail) {
    // Matching by id lets a handle kept from an earlier fetch still find its provider after the
    // list was rebuilt with new objects. Other mails are matched by the handle itself.
    if (const auto* brantelMail = dynamic_cast<const BrantelMail*>(mail.Get())) return Find(providers, brantelMail->Id);
    const auto found = std::ranges::find_if(providers, [&mail](const IMailProvider* provider) {
        return std::ranges::find(provider->Mails(), mail) != provider->Mails().end();
    });
    return found == providers.end() ? nullptr : *found;
}

}  // namespace MailLookup
}  // namespace Brantel::Mailbox
