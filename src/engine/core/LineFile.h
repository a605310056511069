#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace scrap {

/// A file that lines are added to and that never grows past `maxFileSize`: a line that would pass it first renames
/// the file to NAME.1, replacing the one before. On a disk with less than `spaceLeftToSaves` free, lines are left
/// out, so that the saved game finds room first; once there is room again, `leftOutNote` with their number in place
/// of "{}" says so, in the file's own form.
class LineFile {
public:
    static constexpr std::uintmax_t maxFileSize = 1 << 20;
    static constexpr std::uintmax_t spaceLeftToSaves = 4 << 20;

    LineFile(std::filesystem::path file, std::string leftOutNote)
        : file(std::move(file)), leftOutNote(std::move(leftOutNote)) {}

    /// `line` is written with a line end after it. False when it cannot be written.
    bool Add(std::string_view line);
    const std::filesystem::path& Path() const { return file; }

private:
    std::filesystem::path file;
    std::string leftOutNote;
    std::ofstream stream;
    std::uintmax_t size = 0;
    int linesLeftOut = 0;
};

}  // namespace scrap
