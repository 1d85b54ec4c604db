#pragma once

#include <string>

#include <spdlog/fmt/fmt.h>

namespace engine {

// A secret (key, token, identifier) as a log may show it: its length and last four characters.
inline std::string MaskSecret(const std::string& secret) {
    if (secret.size() <= 8) return fmt::format("<{} chars>", secret.size());
    return fmt::format("<{} chars …{}>", secret.size(), secret.substr(secret.size() - 4));
}

}  // namespace engine
