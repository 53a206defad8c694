#pragma once

#include <string>

/// Secrets that travel inside addresses and must stay out of logs and error messages. Any thread.
namespace Brantel::HttpSecrets {

void Register(std::string secret);
/// The text with every registered secret, plain or percent-encoded, replaced by "***".
std::string Mask(std::string text);

}  // namespace Brantel::HttpSecrets
