/*
 * Appends lines after checking the disk space, a pending note and the size limit, in that order.
 * `size` tracks the file's length, which is read from disk only while the stream is closed.
 */
#include "engine/core/LineFile.h"

#include <fmt/core.h>

namespace scrap {

bool LineFile::Add(std::string_view line) {
    std::error_code error;
    const std::filesystem::space_info disk = std::filesystem::space(file.parent_path(), error);
    if (!error && disk.available < spaceLeftToSaves + line.size()) {
        ++linesLeftOut;
        // A line left out on purpose is not a failure.
        return true;
    }
    if (linesLeftOut > 0) {
        const std::string note = fmt::format(fmt::runtime(leftOutNote), linesLeftOut);
        // Cleared first, or the nested call would try to write the note again without end.
        linesLeftOut = 0;
        if (!Add(note)) return false;
    }
    if (!stream.is_open()) {
        size = std::filesystem::file_size(file, error);
        // A file that does not exist yet counts as empty.
        if (error) size = 0;
    }
    if (size > 0 && size + line.size() + 1 > maxFileSize) {
        stream.close();
        std::filesystem::rename(file, file.string() + ".1", error);
        size = 0;
    }
    if (!stream.is_open()) stream.open(file, std::ios::app);
    stream << line << '\n' << std::flush;
    if (!stream) {
        // Another try with the next line, which may find the folder back.
        stream.close();
        return false;
    }
    size += line.size() + 1;
    return true;
}

}  // namespace scrap
