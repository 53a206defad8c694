/*
 * Orders mails by id, after casting the other one from the common interface to this class.
 */
#include "messaging/mailbox/brantel_mail.h"

#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "messaging/mailbox/i_mail.h"
#include "platform/base/culture.h"

namespace Brantel::Mailbox {

int BrantelMail::CompareTo(const IMail* other) const {
    if (other == this) return 0;
    // A null pointer casts to null as well, so the next test covers both cases.
    const auto* mail = dynamic_cast<const BrantelMail*>(other);
    if (mail == nullptr) return -1;
    return CompareInvariant(Id, mail->Id);
}

}  // namespace Brantel::Mailbox
