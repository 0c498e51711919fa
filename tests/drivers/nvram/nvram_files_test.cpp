// Every board's non-volatile RAM file, found through the game list: for each
// nvram handler a machine description names, its first game is run once to
// learn the length of the file it saves, then with a file one byte longer and
// one byte shorter. Each time the user's file must be kept, unchanged, as
// "<game>.nv.bad", the user told so, and a whole file of the board's own
// saved in its place. A board added with a handler of its own is in the table
// without a line here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/driver.h"
#include "support/board_harness.h"

namespace {

namespace fs = std::filesystem;

// The first game (with a ROM list) of each distinct nvram handler.
std::vector<std::string> one_game_per_handler() {
    std::vector<std::string> games;
    std::vector<void (*)(HostFile*, int32_t)> seen;
    for (int i = 0; game_list && game_list[i]; i++) {
        const GameEntry* g = game_list[i];
        if (!g->rom || !g->drv || !g->drv->nvram_handler) continue;
        if (std::find(seen.begin(), seen.end(), g->drv->nvram_handler) != seen.end()) continue;
        seen.push_back(g->drv->nvram_handler);
        games.push_back(g->name);
    }
    return games;
}

std::vector<uint8_t> read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& p, const std::vector<uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class NvramFiles : public ::testing::TestWithParam<std::string> {
protected:
    fs::path root;
    std::string game;
    fs::path program() const { return root / "Program Files" / "VornCE3"; }
    fs::path nv() const { return program() / "nvram" / (game + ".nv"); }

    void SetUp() override {
        game = GetParam();
        root = fs::temp_directory_path() / ("nvram_files_" + game + "_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // One short run of the game on all-zero ROMs in `root`; what it printed
    // and told the user.
    std::string run() {
        vt::RunOptions o;
        o.frames = 2;
        o.sound = false;
        o.capture_memory = false;
        o.root = root.string();
        o.settings_saved = fs::exists(program() / "cfg" / (game + ".cfg"));
        const int index = vt::find_game(game.c_str());
        testing::internal::CaptureStderr();
        const vt::RunResult r = vt::run_game(game.c_str(), vt::blank_regions(game_list[index]), o);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.result, 0) << r.output;
        return r.output + err;
    }
};

TEST_P(NvramFiles, AFileOfAnotherLengthIsKeptAsBadWithAMessage) {
    run();
    const size_t saved = read_file(nv()).size();
    ASSERT_GT(saved, 1u) << "the board saved no file of its own";
    for (const size_t length : {saved + 1, saved - 1}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> user(length);
        for (size_t i = 0; i < length; i++) user[i] = static_cast<uint8_t>(i * 7 + 3);
        write_file(nv(), user);
        fs::remove(fs::path(nv().string() + ".bad"));
        const std::string said = run();
        EXPECT_EQ(read_file(nv().string() + ".bad"), user);
        EXPECT_EQ(read_file(nv()).size(), saved);
        const std::string message = game + ".nv: " + std::to_string(length) + " bytes, " + std::to_string(saved) +
                                    " expected; kept as " + game + ".nv.bad, defaults used";
        EXPECT_NE(said.find(message), std::string::npos) << said;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHandler, NvramFiles, ::testing::ValuesIn(one_game_per_handler()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
