#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brantel {

/// Header fields in order. Names ignore case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : _fields(fields) {}

    /// The first field of that name.
    std::optional<std::string> Find(std::string_view name) const;
    void Add(std::string name, std::string value);
    /// Replaces every field of that name.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
};

struct HttpResponse {
    int status = 200;
    /// The server's own, or else the standard one.
    std::string reasonPhrase;
    HttpHeaders headers;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status <= 299; }
};

/// "Not Found"; empty for an unknown status.
std::string HttpReasonPhrase(int status);
/// "NotFound"; the number for an unknown status.
std::string HttpStatusName(int status);

}  // namespace Brantel
