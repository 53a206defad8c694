/*
 * Builds a mailto link piece by piece. The setters escape their text as it comes in, so sending
 * only has to join the parts.
 */
#include "app/services/app_email.h"

#include "platform/base/text.h"
#include "platform/device/external_links.h"

namespace Brantel::Vovezur {

AppEmail& AppEmail::SetAddress(std::string_view address) {
    _emailAddress = Strings::PercentEncode(address);
    return *this;
}

AppEmail& AppEmail::SetSubject(std::string_view subject) {
    _subject = Strings::PercentEncode(subject);
    return *this;
}

AppEmail& AppEmail::AddToBody(std::string_view text) {
    // The line break is added already escaped; encoding it again would turn its percent sign into
    // %25.
    _body += Strings::PercentEncode(text) + "%0A";
    return *this;
}

AppEmail& AppEmail::AddToBody(std::string_view key, std::string_view value) {
    return AddToBody(fmt::format("{}: {}", key, value));
}

void AppEmail::Send() const {
    ExternalLinks::Open("mailto:" + _emailAddress + "?subject=" + _subject + "&body=" + _body);
}

}  // namespace Brantel::Vovezur
