/*
 * Turns a caller's path into text in two stages: Normalise reduces it to one relative form or
 * refuses it, then Find looks in the overlay and after that on disk. Loading and existence checks
 * share this route, and AddText stores under the same form, so "a\b" and "a/./b" meet at one key.
 * File contents are not cached, so a lookup that reaches the disk reads the file again.
 */
#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/json/fields.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtensions[] = {"", ".json", ".txt"};

// Matches "C:/x" and also "C:x": on Windows, joining either to the root could replace the root
// instead of extending it.
bool IsDriveLetter(std::string_view part) {
    return part.size() >= 2 && part[1] == ':' &&
           ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

}  // namespace

Resources::Resources(std::string dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    std::optional<std::string> normalised = Normalise(path);
    if (!normalised) return std::nullopt;
    std::optional<std::string> text = Find(*normalised);
    if (!text) Log::Warningf("Resources: nothing found at '{}'", *normalised);
    return text;
}

std::optional<Json> Resources::LoadJson(std::string_view path) const {
    std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    return ParseJson(*text, path);
}

bool Resources::Exists(std::string_view path) const {
    std::optional<std::string> normalised = Normalise(path);
    return normalised && Find(*normalised).has_value();
}

void Resources::AddText(std::string path, std::string text) {
    std::optional<std::string> normalised = Normalise(path);
    if (!normalised) return;
    overlay_[*normalised] = std::move(text);
}

std::optional<std::string> Resources::Normalise(std::string_view path) {
    auto reject = [&](std::string_view why) {
        Log::Warningf("Resources: rejected path '{}': {}", path, why);
        return std::nullopt;
    };
    // System calls end a name at the first NUL, so the file opened could differ from the path
    // checked here.
    if (path.find('\0') != std::string_view::npos) return reject("it holds a NUL character");
    std::string unified(path);
    for (char& c : unified) {
        if (c == '\\') c = '/';
    }
    if (!unified.empty() && unified.front() == '/') return reject("absolute paths are not allowed");
    if (IsDriveLetter(unified)) return reject("absolute paths are not allowed");
    std::string result;
    size_t start = 0;
    // For "a//./b" the parts are "a", "", "." and "b", which gives "a/b". After the last part, end
    // + 1 passes the size and ends the loop.
    while (start <= unified.size()) {
        size_t end = unified.find('/', start);
        if (end == std::string::npos) end = unified.size();
        std::string_view part(unified.data() + start, end - start);
        if (part == "..") return reject("\"..\" would leave the data folder");
        if (!part.empty() && part != ".") {
            if (!result.empty()) result += '/';
            result += part;
        }
        start = end + 1;
    }
    if (result.empty()) return reject("the path is empty");
    return result;
}

std::optional<std::string> Resources::Find(const std::string& path) const {
    // The overlay is tried with every extension before the disk is touched, so an overlay "a.txt"
    // wins over a file named exactly "a".
    for (const char* extension : kExtensions) {
        auto it = overlay_.find(path + extension);
        if (it != overlay_.end()) return it->second;
    }
    for (const char* extension : kExtensions) {
        if (std::optional<std::string> text = ReadFile(path + extension)) return text;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::string& relativePath) const {
    std::error_code error;
    fs::path root(dataDirectory_);
    fs::path file = root / relativePath;
    // A folder with this name is not a regular file, so Find goes on to the next extension.
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    // A link inside the folder must not lead out of it.
    fs::path realRoot = fs::canonical(root, error);
    if (error) return std::nullopt;
    fs::path realFile = fs::canonical(file, error);
    if (error) return std::nullopt;
    fs::path inside = realFile.lexically_relative(realRoot);
    if (inside.empty() || *inside.begin() == "..") {
        Log::Warningf("Resources: '{}' leads outside the data folder; skipped", relativePath);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it still loads as an empty string.
    if (!in || in.bad()) {
        Log::Warningf("Resources: cannot read '{}'", relativePath);
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
