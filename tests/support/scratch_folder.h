/*
 * Gives a test a folder of its own under the test temp directory and removes it, with all its
 * contents, in the destructor.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zimblora {

// An empty folder that goes with its owner.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the final name over the X's, so it needs a string it can change.
        std::string pattern = testing::TempDir() + "zimblora-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { remove_all(path); }

    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // its path is returned.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
    std::string Read(const std::string& name) const {
        std::ifstream file(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::filesystem::path path;
};

}  // namespace zimblora
