#pragma once

#include <string>

namespace engine {

// A secret (key, token, identifier) as a log may show it: its length and last four characters.
inline std::string MaskSecret(const std::string& secret) {
    if (secret.size() <= 8) return "<" + std::to_string(secret.size()) + " chars>";
    return "<" + std::to_string(secret.size()) + " chars …" + secret.substr(secret.size() - 4) + ">";
}

}  // namespace engine
