#pragma once

#include <string>

#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

/// Names the mail that the mailbox opens on; an empty id asks for the list alone.
struct MailboxNavigationStateInfo final : StateInfo {
    explicit MailboxNavigationStateInfo(std::string mailId = {}) : MailId(std::move(mailId)) {}

    std::string MailId;
};

}  // namespace Brantel::Vovezur
