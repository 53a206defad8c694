#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/shared.h"

/// The records that the mailbox service and the game exchange, and their JSON form. Nothing here checks a record's
/// contents: a mail is whatever the service sent.
namespace Brantel::Mailbox {

class IMailProvider;

/// Every mail, whatever its source.
class IMail {
public:
    virtual ~IMail() = default;

    virtual bool IsRead() const = 0;
    virtual bool CanClaimAttachment() const = 0;
    /// 0 for the same mail, negative or positive by id; -1 against null or a mail of another kind.
    virtual int CompareTo(const IMail* other) const = 0;
};

using MailList = std::vector<Shared<IMail>>;

struct BrantelMailReceiver {
    std::string UId;
};

struct BrantelMailSender : BrantelMailReceiver {
    std::string Name;
};

struct BrantelMailMetaData {
    std::string Key;
    std::string Value;
};

struct BrantelMailAttachment {
    std::string Id;
    /// The name of a reward type, as the service spells it.
    std::string Type;
    int32_t Value = 0;
};

struct BrantelMailMediaSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

struct BrantelMailMedia {
    std::string Type;
    std::string URL;
    std::optional<BrantelMailMediaSize> Size;
};

struct BrantelMailAction {
    std::string Type;
    std::string Value;
    std::optional<std::vector<BrantelMailMetaData>> MetaData;
};

/// A mail of the service: who sent it, when, and what it says. Read once `ReadDateTime` has a value.
class BrantelMail : public IMail {
public:
    bool IsRead() const override { return ReadDateTime.has_value(); }
    int CompareTo(const IMail* other) const override;

    /// The provider that holds the mail; never written.
    IMailProvider* Provider() const { return _provider; }
    void InitWithProvider(IMailProvider* provider) { _provider = provider; }

    std::string Id;
    DateTime SentDateTime;
    std::optional<DateTime> ReadDateTime;
    std::optional<DateTime> ExpireDateTime;
    std::optional<BrantelMailSender> Sender;
    std::optional<BrantelMailReceiver> Receiver;
    std::string Header;
    std::string Body;
    std::optional<std::vector<BrantelMailMetaData>> MetaData;

private:
    IMailProvider* _provider = nullptr;
};

/// The mail that the library reads, with what it carries.
class DefaultBrantelMail : public BrantelMail {
public:
    bool CanClaimAttachment() const override { return Attachments && !Attachments->empty(); }

    std::optional<std::vector<BrantelMailAttachment>> Attachments;
    std::optional<std::vector<BrantelMailMedia>> Media;
    std::optional<std::vector<BrantelMailAction>> MailActions;
};

/// The body of a fetch.
struct BrantelMailGetMailRequestParameter {
    std::string Language;
    std::optional<std::vector<std::pair<std::string, std::string>>> Metric;
};

/// The body of a read and of a claim.
struct BrantelMailPostRequestParameter {
    std::string Id;
};

/// What a fetch answers: each mail as its own JSON text, read one by one so that the provider can name a bad one.
struct UpdateMailHttpResponseMessage {
    std::optional<std::vector<std::string>> Mails;
};

/// The library's JSON: compact, keys in a fixed order, every listed key written (null when absent). Reading skips
/// unknown keys, keeps the last of a repeated one, and throws `ParseException`-like `FormatException`s for a value of
/// the wrong kind, a number out of range or malformed text; a bad date throws "invalid datetime format. value:...".
namespace MailJson {

std::string Serialize(const DefaultBrantelMail& mail);
/// Without the attachments, media and actions.
std::string Serialize(const BrantelMail& mail);
std::string Serialize(const BrantelMailGetMailRequestParameter& request);
std::string Serialize(const BrantelMailPostRequestParameter& request);

/// Null for the text "null".
Shared<DefaultBrantelMail> DeserializeMail(std::string_view text);
/// A null element stays as the text "null".
UpdateMailHttpResponseMessage DeserializeResponse(std::string_view text);

}  // namespace MailJson
}  // namespace Brantel::Mailbox
