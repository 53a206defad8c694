#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/shared.h"

/// The records that the mailbox service and the game exchange, and their JSON form. Nothing here checks a record's
/// contents: a mail is whatever the service sent.
namespace Brantel::Mailbox {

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

}  // namespace Brantel::Mailbox
