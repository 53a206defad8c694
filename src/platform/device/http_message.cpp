/*
 * Implements the header list and the lookup of status texts. Headers are a plain vector searched
 * from the front, which keeps their order and allows repeated names; every comparison of names
 * ignores case. The status name is derived from the reason phrase, so one table serves both.
 */
#include "platform/device/http_message.h"

#include "platform/base/text.h"

namespace Brantel {
namespace {

// A change of wording here also changes what `HttpStatusName` returns.
constexpr std::pair<int, std::string_view> kReasonPhrases[] = {
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {204, "No Content"},
    {206, "Partial Content"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Request Entity Too Large"},
    {415, "Unsupported Media Type"},
    {422, "Unprocessable Entity"},
    {426, "Upgrade Required"},
    {429, "Too Many Requests"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
};

}  // namespace

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [fieldName, value] : _fields) {
        if (Strings::EqualsIgnoreCase(fieldName, name)) return value;
    }
    return std::nullopt;
}

// Does not look for an existing field, so a name can occur more than once; `Set` is the one that
// replaces.
void HttpHeaders::Add(std::string name, std::string value) {
    _fields.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(std::string name, std::string value) {
    // Must come before `Add`, which would otherwise lose its new field too. The replaced field
    // therefore moves to the end of the order.
    Remove(name);
    Add(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(_fields, [&](const Field& field) { return Strings::EqualsIgnoreCase(field.first, name); });
}

std::string HttpReasonPhrase(int status) {
    for (const auto& [code, phrase] : kReasonPhrases) {
        if (code == status) return std::string(phrase);
    }
    return {};
}

std::string HttpStatusName(int status) {
    const std::string phrase = HttpReasonPhrase(status);
    // 413 gives "RequestEntityTooLarge", while 299, which is not in the table, gives "299".
    return phrase.empty() ? std::to_string(status) : Strings::Replace(phrase, " ", "");
}

}  // namespace Brantel
