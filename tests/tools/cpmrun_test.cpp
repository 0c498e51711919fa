// The CP/M runner, run as the tool itself: its closing counts include the
// exit trap's OUT, booked with the cycles the data sheets give it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace cpmruntest {

namespace fs = std::filesystem;

// The tool's standard output for `args`; `status` gets its exit status (-1
// when it did not exit).
std::string run_cpmrun(const std::string& args, int* status) {
    const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "cpmrun";
    const std::string cmd = tool.string() + " " + args + " 2>/dev/null";
    std::FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    if (!p) {
        *status = -1;
        return out;
    }
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int s = pclose(p);
    *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return out;
}

TEST(Cpmrun, JumpToZeroCountsTheExitTrapWhole) {
    // JP 0000 straight away: the jump, then the trap's OUT to the exit port.
    // Z80: JP 10 T-states, OUT (n),A 11; 8080 and 8085A: JMP 10, OUT 10.
    const fs::path dir = fs::temp_directory_path() / ("cpmrun_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path com = dir / "jump.com";
    {
        std::ofstream f(com, std::ios::binary);
        f.write("\xC3\x00\x00", 3);
    }
    struct Case {
        const char* cpu;
        const char* counts;
    };
    const Case cases[] = {
        {"Z80", "Instructions: 2\nT-states: 21\n"},
        {"8080", "Instructions: 2\nT-states: 20\n"},
        {"8085A", "Instructions: 2\nT-states: 20\n"},
    };
    for (const Case& c : cases) {
        int status = 0;
        const std::string out = run_cpmrun(std::string(c.cpu) + " " + com.string(), &status);
        EXPECT_EQ(status, 0) << c.cpu;
        EXPECT_EQ(out, std::string("\n") + c.counts) << c.cpu;
    }
    fs::remove_all(dir);
}

}  // namespace cpmruntest
