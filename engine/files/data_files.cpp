#include "engine/files/data_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Splits a name into its parts; nullopt for anything that could climb out or name a device.
std::optional<fs::path> RelativeParts(std::string_view name) {
    if (name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos) return std::nullopt;
    fs::path relative;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") relative /= std::string(part);
        start = end + 1;
    }
    return relative;
}

bool IsInside(const fs::path& root, const fs::path& path) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (p == path.end() || *r != *p) return false;
    }
    return true;
}

// Whether a link on the way could take the name out of the folder. A folder link counts only when
// it resolves inside; a link as the last part is refused whatever it points at, since opening it
// would create or write its target wherever that is, even where nothing exists yet.
bool PassesThroughLink(const fs::path& root, const fs::path& relative) {
    fs::path at = root;
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        at /= *part;
        std::error_code ec;
        fs::file_status status = fs::symlink_status(at, ec);
        if (status.type() == fs::file_type::not_found) return false;  // the rest will be made here
        if (!fs::is_symlink(status)) continue;
        if (std::next(part) == relative.end()) return true;
        fs::path real = fs::canonical(at, ec);
        if (ec || !IsInside(root, real)) return true;
        at = real;
    }
    return false;
}

// Opens a fresh temporary file beside path: the first of "<name>.tmp<pid>-0", "-1" ... that
// is not there. Made exclusively, so writers of one name (a worker and the main thread, two
// Worlds) never share one, a leftover or a link planted under a name is passed over, and no
// count outlives the write. -1 when none can be made.
int OpenTemporary(const fs::path& path, fs::path& temp) {
    constexpr int kAttempts = 100;
    const std::string stem = ".tmp" + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temp = path;
        temp += stem + std::to_string(attempt);
        // A fresh file only: never through a link planted under the temporary name.
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes all of data to an open descriptor.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

DataFiles::DataFiles(World& world) {
    std::error_code ec;
    if (!world.DataDirectory().empty()) {
        root_ = fs::absolute(world.DataDirectory(), ec);
        fs::create_directories(root_, ec);
        if (ec) Log::Errorf("data folder {} cannot be made: {}", root_.string(), ec.message());
    } else {
        std::string pattern = (fs::temp_directory_path(ec) / "brannic-data-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            root_ = pattern;
            temporary_ = true;
        } else {
            Log::Error("temporary data folder cannot be made");
            root_ = fs::temp_directory_path(ec) / "brannic-data";
        }
    }
    fs::path canonical = fs::weakly_canonical(root_, ec);
    if (!ec) root_ = canonical;
}

DataFiles::~DataFiles() {
    if (!temporary_) return;
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::optional<fs::path> DataFiles::Resolve(std::string_view name) const {
    auto relative = RelativeParts(name);
    if (!relative) {
        Log::Warningf("data file name refused: {}", name);
        return std::nullopt;
    }
    if (PassesThroughLink(root_, *relative)) {
        Log::Warningf("data file name refused (a link): {}", name);
        return std::nullopt;
    }
    // No parts means the folder itself (appending an empty path would add a trailing separator).
    return relative->empty() ? root_ : root_ / *relative;
}

std::optional<std::string> DataFiles::ReadText(std::string_view name) const {
    auto path = Resolve(name);
    if (!path) return std::nullopt;
    // Not through a link put there after the name was checked.
    int fd = ::open(path->c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        text.emplace();
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) text.reset();
            if (n <= 0) break;
            text->append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return text;
}

std::optional<std::vector<uint8_t>> DataFiles::ReadBytes(std::string_view name) const {
    auto text = ReadText(name);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool DataFiles::WriteText(std::string_view name, std::string_view text) {
    auto path = Resolve(name);
    if (!path || path->filename().empty()) return false;
    return WriteFileAtomically(*path, text.data(), text.size());
}

bool DataFiles::WriteBytes(std::string_view name, const std::vector<uint8_t>& bytes) {
    auto path = Resolve(name);
    if (!path || path->filename().empty()) return false;
    return WriteFileAtomically(*path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool DataFiles::AppendText(std::string_view name, std::string_view text) {
    auto path = Resolve(name);
    if (!path || path->filename().empty()) return false;
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && WriteAll(fd, text.data(), text.size());
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok) {
        Log::Warningf("data file {} cannot be appended to", path->filename().string());
        return false;
    }
    return true;
}

bool DataFiles::WriteFileAtomically(const fs::path& path, const char* data, size_t size) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path temp;
    int fd = OpenTemporary(path, temp);
    bool written = fd >= 0 && WriteAll(fd, data, size);
    if (fd >= 0) written = ::close(fd) == 0 && written;
    if (!written) {
        if (fd >= 0) fs::remove(temp, ec);
        Log::Warningf("data file {} cannot be written", path.filename().string());
        return false;
    }
    // The rename replaces the name itself, never what a link there points at.
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        Log::Warningf("data file {} cannot be replaced", path.filename().string());
        return false;
    }
    return true;
}

bool DataFiles::WriteFileInPlace(const fs::path& path, std::string_view bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::generic_category().message(errno);
        return false;
    }
    errno = 0;
    const bool written = WriteAll(fd, bytes.data(), bytes.size());
    const int writeError = errno;
    // A full disk or a lost network share may only say so at the close.
    const bool closed = ::close(fd) == 0;
    if (written && closed) return true;
    const int cause = !written ? writeError : errno;
    error = cause != 0 ? std::generic_category().message(cause) : std::string("the write stopped short");
    return false;
}

bool DataFiles::Exists(std::string_view name) const {
    auto path = Resolve(name);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

bool DataFiles::Delete(std::string_view name) {
    auto path = Resolve(name);
    // Never the folder itself.
    if (!path || *path == root_) return false;
    std::error_code ec;
    auto removed = fs::remove_all(*path, ec);
    return !ec && removed > 0;
}

bool DataFiles::CreateFolder(std::string_view name) {
    auto path = Resolve(name);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    return !ec && fs::is_directory(*path, ec);
}

std::vector<std::string> DataFiles::List(std::string_view folder) const {
    std::vector<std::string> names;
    auto path = Resolve(folder);
    std::error_code ec;
    if (!path || !fs::is_directory(*path, ec)) return names;
    for (const auto& entry : fs::directory_iterator(*path, ec)) {
        std::string n = entry.path().filename().string();
        if (entry.is_directory(ec)) n += "/";
        names.push_back(std::move(n));
    }
    std::sort(names.begin(), names.end());
    return names;
}

DataFiles& DataFiles::Current() {
    return World::Current().Module<DataFiles>();
}

}  // namespace engine
