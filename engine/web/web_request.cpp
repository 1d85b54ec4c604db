/*
 * Finds a reply header by lowering the asked name, since the stored names are already in lower
 * case.
 */
#include "engine/web/web_request.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Searches from the back, so the last of several equal names wins.
    for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
        if (it->first == lower) return it->second;
    }
    return std::nullopt;
}

}  // namespace engine
