#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "messaging/mailbox/i_mail.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"

namespace Brantel::Mailbox {

class IMailProvider;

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

}  // namespace Brantel::Mailbox
