#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace engine {

// The application's persistent data folder: read, write, exists, delete and list by name.
// Names are relative to the folder ("log.dat", "/log.dat" and "caches/a.png" all stay inside);
// a name with ".." parts, a drive or a NUL byte is refused with a warning, and so is one that
// passes through a folder link leading outside or that names a link itself, whether or not its
// target exists (writing through it would make the target wherever it points). Writes go to a
// temporary file that is then renamed over the target, so a crash never leaves a half-written
// file. When the World has no data folder, a temporary folder is made for it and removed with
// it. Main thread only (the resolved paths may be handed to workers).
class DataFiles : public WorldModule {
public:
    explicit DataFiles(World& world);
    ~DataFiles() override;

    // The folder itself.
    const std::filesystem::path& Root() const { return root_; }
    // The full path for a name inside the folder; nullopt (logged) when the name would leave it.
    std::optional<std::filesystem::path> Resolve(std::string_view name) const;

    // The whole file as text or bytes; nullopt when missing, unreadable or refused.
    std::optional<std::string> ReadText(std::string_view name) const;
    std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name) const;
    // Replaces the file (making its folders); false (logged) on failure, the old file kept.
    bool WriteText(std::string_view name, std::string_view text);
    bool WriteBytes(std::string_view name, const std::vector<uint8_t>& bytes);
    // Adds to the end of the file, making it when missing (for logs of lines).
    bool AppendText(std::string_view name, std::string_view text);

    // Whether a file or folder of that name is there.
    bool Exists(std::string_view name) const;
    // Removes a file, or a folder with everything in it; false when nothing was removed.
    bool Delete(std::string_view name);
    // Makes a folder (and its parents).
    bool CreateFolder(std::string_view name);
    // Names of the entries of a folder ("" is the data folder), sorted; folders end in "/".
    std::vector<std::string> List(std::string_view folder = "") const;

    // Writes bytes to a path through a temporary file and a rename; for workers that
    // resolved their path on the main thread.
    static bool WriteFileAtomically(const std::filesystem::path& path, const char* data, size_t size);
    // Writes bytes straight to a path the user named outside the folder (a file, made or emptied;
    // a device or a pipe, which a rename would replace): false with the system's reason in
    // `error` when any part fails, logging nothing.
    static bool WriteFileInPlace(const std::filesystem::path& path, std::string_view bytes, std::string& error);

    // The current World's data files (main thread only).
    static DataFiles& Current();

private:
    std::filesystem::path root_;
    bool temporary_ = false;
};

}  // namespace engine
