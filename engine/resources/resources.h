#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_fwd.h"

namespace engine {

// Loads text and JSON data by path ("Config/CameraThirdPerson") from the content data folder,
// with an in-memory overlay for tests and generated content. Paths are confined to the folder.
class Resources {
public:
    explicit Resources(std::string dataDirectory);

    const std::string& DataDirectory() const { return dataDirectory_; }

    // The text at a path, tried as given, then with ".json" and ".txt"; overlay texts win over
    // files. Logs a warning and returns nullopt for a path outside the folder or nothing found.
    std::optional<std::string> LoadText(std::string_view path) const;
    // LoadText parsed as JSON; nullopt (with a warning) when missing or malformed.
    std::optional<Json> LoadJson(std::string_view path) const;
    // Whether LoadText would find something (silent when it would not).
    bool Exists(std::string_view path) const;

    // Adds or replaces an overlay text under a path.
    void AddText(std::string path, std::string text);

private:
    // The path with "." parts and repeated separators dropped and "\" read as "/"; nullopt (with
    // a warning) for absolute paths, ".." parts and empty paths.
    static std::optional<std::string> Normalise(std::string_view path);
    // Finds the text for a normalised path; nullopt without logging when there is none.
    std::optional<std::string> Find(const std::string& path) const;
    std::optional<std::string> ReadFile(const std::string& relativePath) const;

    std::string dataDirectory_;
    std::map<std::string, std::string> overlay_;
};

}  // namespace engine
