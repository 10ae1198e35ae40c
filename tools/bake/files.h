#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zimblora::bake {

using Path = std::filesystem::path;

// What ends a bake: the file, or "file:line", and the reason.
struct BakeError : std::runtime_error {
    BakeError(const std::string& where, const std::string& reason) : runtime_error(where + ": " + reason) {}
};

// A line of one of the text sources.
struct Line {
    std::string where;
    std::vector<std::string> words;

    const std::string& Word(size_t index) const;
    [[noreturn]] void Fail(const std::string& reason) const { throw BakeError(where, reason); }
};

std::string ReadFile(const Path& file);
// Leaves out blank lines and comments, which start at a "#" that is not a colour's.
std::vector<Line> ReadLines(const Path& file);
// Makes the folders on the way.
void WriteFile(const Path& file, std::string_view bytes);

std::vector<Path> SvgFilesIn(const Path& folder);
// The folder with the body plans at or above `source`; for a source elsewhere, the game's own.
Path ArtRoot(const Path& source);

std::vector<std::string> SplitWords(const std::string& text);
float ToNumber(const std::string& word, const std::string& where);

}  // namespace zimblora::bake
