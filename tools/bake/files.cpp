/*
 * Holds the file access and word parsing that the readers of text sources share. ReadLines splits
 * a file into words and gives each line its place, so that Line::Fail and ToNumber can report
 * where a fault lies.
 */
#include "files.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zimblora::bake {
namespace {

// "#ff8800" is a colour and stays, while "#ff88" or a lone "#" starts a comment.
bool StartsComment(const std::string& word) {
    const bool isColor = word.size() == 7 && word.find_first_not_of("0123456789abcdefABCDEF", 1) == word.npos;
    return word.starts_with('#') && !isColor;
}

}  // namespace

// Needs at least one word for its message, which ReadLines ensures by leaving out empty lines.
const std::string& Line::Word(size_t index) const {
    if (index >= words.size()) Fail("something is missing after \"" + words.back() + '"');
    return words[index];
}

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in || !is_regular_file(file)) throw BakeError(file, "cannot be read");
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<Line> ReadLines(const Path& file) {
    std::vector<Line> lines;
    std::istringstream in(ReadFile(file));
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Skipped lines are counted too, so the number matches the file.
        Line line{file.string() + ':' + std::to_string(++number), SplitWords(text)};
        line.words.erase(std::ranges::find_if(line.words, StartsComment), line.words.end());
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

void WriteFile(const Path& file, std::string_view bytes) {
    // A bare file name has an empty parent path, hence the absolute one.
    create_directories(absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush brings out write errors, such as a full disk, before the test.
    if (!(out << bytes << std::flush)) throw BakeError(file, "cannot be written");
}

std::vector<Path> SvgFilesIn(const Path& folder) {
    std::vector<Path> files;
    if (!is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directories are listed in no set order, and sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

Path ArtRoot(const Path& source) {
    // Stops at the file system's root, which is its own parent.
    for (Path folder = absolute(source); folder.has_relative_path(); folder = folder.parent_path()) {
        if (exists(folder / "plans")) return folder;
    }
    return ZIMBLORA_ART_DIR;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

float ToNumber(const std::string& word, const std::string& where) {
    char* end = nullptr;
    const float number = std::strtof(word.c_str(), &end);
    // strtof stops at the first odd character, so "1.5x" leaves end at the x and fails. Infinity,
    // which an overflow also gives, and NaN are refused.
    if (word.empty() || *end || !std::isfinite(number))
        throw BakeError(where, '"' + word + "\" is not a number");
    return number;
}

}  // namespace zimblora::bake
