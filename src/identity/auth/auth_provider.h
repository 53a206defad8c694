/*
 * Gives sign-in providers a value type that is compared by its lower-case id, with a shared
 * constant for each provider named here. The id has no setter, so the explicit constructor is the
 * one place that normalises text from callers.
 */
#pragma once

#include <string>
#include <string_view>

namespace Brantel::Auth {

/// Names a sign-in provider. The id is kept in lower case; without one it is "invalid".
class AuthProvider {
public:
    static const AuthProvider Facebook;
    static const AuthProvider Gamecenter;
    static const AuthProvider Play;
    static const AuthProvider Apple;
    static const AuthProvider Amazon;
    static const AuthProvider GoogleSignIn;

    AuthProvider() = default;
    explicit AuthProvider(std::string_view id);

    const std::string& ID() const { return _id; }
    std::string ToString() const { return "Provider(" + _id + ")"; }

    bool operator==(const AuthProvider&) const = default;

private:
    std::string _id = "invalid";
};

// The constants are defined after the class because a type is still incomplete inside its own
// body.
inline const AuthProvider AuthProvider::Facebook{"facebook"};
inline const AuthProvider AuthProvider::Gamecenter{"gamecenter"};
inline const AuthProvider AuthProvider::Play{"play"};
inline const AuthProvider AuthProvider::Apple{"apple"};
inline const AuthProvider AuthProvider::Amazon{"amazon"};
inline const AuthProvider AuthProvider::GoogleSignIn{"google"};

}  // namespace Brantel::Auth

namespace Brantel::Vovezur {
using Auth::AuthProvider;
}  // namespace Brantel::Vovezur
