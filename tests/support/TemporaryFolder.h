/*
 * Gives a test a folder of its own on disk, made on construction and removed with its contents on
 * destruction.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace scrap {

/// An empty folder that goes away with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "scrapside-test-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so it needs a buffer that it can change.
        path = mkdtemp(pattern.data());
    }
    // A copy would remove the same folder a second time.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string Read(const std::string& name) const {
        std::ostringstream text;
        // A missing file reads as an empty text.
        text << std::ifstream(path / name).rdbuf();
        return text.str();
    }

    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name) << text;
    }

    std::filesystem::path path;
};

}  // namespace scrap
