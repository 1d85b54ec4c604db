#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace tests {

// A path under the temporary folder that no other test program running at the same time
// (another build's CTest included) can pick: the name gets this process's id.
inline std::filesystem::path UniqueTempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

}  // namespace tests
