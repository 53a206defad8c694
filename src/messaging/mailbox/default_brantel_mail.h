/*
 * Adds attachments, media and actions to the base mail, each optional so that an absent list stays
 * apart from an empty one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "messaging/mailbox/brantel_mail.h"
#include "messaging/mailbox/brantel_mail_media.h"
#include "platform/base/shared.h"

namespace Brantel::Mailbox {

/// The mail that the library reads, with what it carries.
class DefaultBrantelMail : public BrantelMail {
public:
    // An absent list and an empty one both give false; whether the mail was read plays no part.
    bool CanClaimAttachment() const override { return Attachments && !Attachments->empty(); }

    std::optional<std::vector<BrantelMailAttachment>> Attachments;
    std::optional<std::vector<BrantelMailMedia>> Media;
    std::optional<std::vector<BrantelMailAction>> MailActions;
};

}  // namespace Brantel::Mailbox
