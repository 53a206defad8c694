/*
 * Holds the fixed account table and turns tickets into dot-separated text and back. `Parse` checks
 * the form and the account only; it judges neither signature nor expiry.
 */
#include "platform/sdk/sign_in_accounts.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/text.h"

namespace Brantel {

std::span<const SignInAccount> SignInAccounts::All() {
    // Static storage keeps the returned span, and the pointers from `Find`, valid for the whole
    // run.
    static constexpr SignInAccount kAccounts[] = {
        kNewcomer,
        kVeteran,
        {"brisa", "Brisa Tolk"},
        {"hamlo", "Hamlo Quince"},
        {"yevi", "Yevi Sandmere"},
        {"corwe", "Corwe Lint"},
    };
    return kAccounts;
}

const SignInAccount* SignInAccounts::Find(std::string_view id) {
    const auto account = std::ranges::find(All(), id, &SignInAccount::id);
    return account == All().end() ? nullptr : &*account;
}

std::optional<SignInTicket> SignInTicket::Parse(std::string_view text) {
    const std::vector<std::string> fields = Strings::Split(text, '.');
    // Four fields make an unsigned ticket, five a signed one: "x.pella.0.a" parses with an empty
    // signature.
    if (fields.size() != 4 && fields.size() != 5) return std::nullopt;
    const SignInAccount* account = SignInAccounts::Find(fields[1]);
    const std::optional<int64_t> expiry = Strings::ParseInt64(fields[2]);
    if (account == nullptr || !expiry || *expiry < 0) return std::nullopt;
    return SignInTicket{fields[0], *account, DateTime::FromTicks(*expiry, DateTimeKind::Utc), fields[3],
                        fields.size() == 5 ? fields[4] : std::string()};
}

std::string SignInTicket::ToString() const {
    return signature.empty() ? SignedText() : SignedText() + "." + signature;
}

std::string SignInTicket::SignedText() const {
    // The order must match the indices in `Parse`, and a dot inside a field would shift the count
    // there.
    return fmt::format("{}.{}.{}.{}", service, account.id, expiresAt.Ticks(), serial);
}

}  // namespace Brantel
