// The chipwav tests' ways of getting a case's sound: rendered in the test
// program, or written as a file by the tool itself, built beside the test
// programs, into a temporary folder.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../tools/src/chipwav_cases.h"

namespace chipwavtest {

namespace fs = std::filesystem;

// The case `name` rendered at `rate`; a case not found or an error fails the test.
inline std::vector<int16_t> render_case(const char* name, int32_t rate) {
    const std::vector<chipwav::Case> cases = chipwav::all_cases();
    const chipwav::Case* c = chipwav::find_case(cases, name);
    EXPECT_NE(c, nullptr) << name;
    if (!c) return {};
    std::string error;
    std::vector<int16_t> pcm = chipwav::render(*c, rate, error);
    EXPECT_EQ(error, "") << name;
    return pcm;
}

inline fs::path tool_path() { return fs::read_symlink("/proc/self/exe").parent_path() / "chipwav"; }

// A temporary folder named after `stem` and the process, removed with the object.
struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& stem)
        : path(fs::temp_directory_path() / (stem + "_" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

// Runs the tool with `args`, its output discarded; its exit status, or -1
// when it did not exit.
inline int run_tool(const std::string& args) {
    const std::string cmd = tool_path().string() + " " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file's bytes (none when it cannot be read).
inline std::vector<uint8_t> read_file(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace chipwavtest
