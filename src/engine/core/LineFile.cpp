#include "engine/core/LineFile.h"

namespace scrap {

bool LineFile::Add(std::string_view line) {
    std::error_code error;
    if (!stream.is_open()) {
        size = std::filesystem::file_size(file, error);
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
