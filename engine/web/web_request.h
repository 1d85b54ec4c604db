#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class WebMethod { Get, Post, Put, Delete, Head };

// What to ask: method, address, headers, body and a time-out.
struct WebRequest {
    std::string url;
    WebMethod method = WebMethod::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 30;
    // A data-folder file name: the body is saved there (through a temporary file) instead of
    // being kept in the response.
    std::string downloadTo;
};

// What came back. Done() is false when no reply arrived (no connection, time-out, refused
// address, cancelled); an HTTP error code still counts as a reply.
struct WebResponse {
    int64_t code = 0;
    std::string error;  // why there is no reply; empty when there is one
    bool timedOut = false;
    // Header names in lower case ("date"), in the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;
    // Where the body was saved for a download; empty otherwise.
    std::string savedTo;

    bool Done() const { return error.empty(); }
    // A reply with a 2xx code.
    bool Success() const { return Done() && code >= 200 && code < 300; }
    // The body as text.
    std::string Text() const { return std::string(body.begin(), body.end()); }
    // The last value of a header (name in any case).
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace engine
