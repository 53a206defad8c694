#pragma once

#include <string>
#include <string_view>

namespace Brantel::Vovezur {

/// Composes a message for the player's mail program.
class AppEmail {
public:
    AppEmail& SetAddress(std::string_view address);
    AppEmail& SetSubject(std::string_view subject);
    /// Each of these adds a line.
    AppEmail& AddToBody(std::string_view text);
    AppEmail& AddToBody(std::string_view key, std::string_view value);
    AppEmail& AddToBreakLineToBody() { return AddToBody("\n"); }

    void Send() const;

private:
    /// All three are escaped.
    std::string _emailAddress;
    std::string _subject;
    std::string _body;
};

}  // namespace Brantel::Vovezur
