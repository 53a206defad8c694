/*
 * Turns what a provider's sign-in returned into one common form: the provider and an ordered list
 * of keys and values for the body of a login or connect request. The factories share one check,
 * which refuses blank text before anything is built.
 */
#include "identity/auth/auth_provider_credentials.h"

#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel::Auth {
namespace {

// A blank auth code gives the message "Play authcode is empty (Parameter 'authCode')".
void RequireText(std::string_view text, std::string_view message, std::string_view argument) {
    if (Strings::IsBlank(text)) throw ArgumentException(fmt::format("{} (Parameter '{}')", message, argument));
}

}  // namespace

AuthProviderCredentials AuthProviderCredentials::ForFacebook(const std::string& accessToken) {
    RequireText(accessToken, "Facebook access token must not be empty", "accessToken");
    return {AuthProvider::Facebook, {{"token", accessToken}}};
}

AuthProviderCredentials AuthProviderCredentials::ForGamecenter(const std::string& playerId,
                                                               const std::string& signature,
                                                               const std::string& publicKeyUrl, const std::string& salt,
                                                               uint64_t timestamp) {
    RequireText(playerId, "Gamecenter player id is empty", "playerId");
    RequireText(signature, "Gamecenter signature is empty", "signature");
    RequireText(publicKeyUrl, "Gamecenter public key url is empty", "publicKeyUrl");
    RequireText(salt, "Gamecenter salt is empty", "salt");
    // A list used as a value nests: the result holds playerId beside verification, and
    // verification holds these four members. The timestamp goes in as a uint64_t, so the variant
    // holds a number and not text.
    const CredentialParameter::List verification{
        {"signature", signature}, {"publicKeyUrl", publicKeyUrl}, {"salt", salt}, {"timestamp", timestamp}};
    return {AuthProvider::Gamecenter, {{"playerId", playerId}, {"verification", verification}}};
}

AuthProviderCredentials AuthProviderCredentials::ForPlay(const std::string& authCode) {
    RequireText(authCode, "Play authcode is empty", "authCode");
    // The key is all lower case, unlike the argument's name.
    return {AuthProvider::Play, {{"authcode", authCode}}};
}

AuthProviderCredentials AuthProviderCredentials::ForApple(const std::string& token) {
    RequireText(token, "Apple identity token is empty", "token");
    return {AuthProvider::Apple, {{"token", token}}};
}

AuthProviderCredentials AuthProviderCredentials::ForAmazon(const std::string& token) {
    RequireText(token, "Amazon identity token is empty", "token");
    return {AuthProvider::Amazon, {{"token", token}}};
}

}  // namespace Brantel::Auth
