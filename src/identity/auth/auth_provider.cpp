/*
 * Lower-cases the id at construction, so equality ignores the caller's casing.
 */
#include "identity/auth/auth_provider.h"

#include "platform/base/text.h"

namespace Brantel::Auth {

AuthProvider::AuthProvider(std::string_view id) : _id(Strings::ToLower(id)) {}

}  // namespace Brantel::Auth
