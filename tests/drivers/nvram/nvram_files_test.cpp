// Every game's non-volatile RAM file, found through the game list: each game
// whose machine description names an nvram handler is run once to learn the
// length of the file it saves, then with a file one byte longer and then one
// byte shorter. Each time the user's file must be kept, unchanged, aside
// under a name of its own ("<game>.nv.bad", then "<game>.nv.bad.1"), the user
// told which, and a whole file of the board's own saved in its place. A game
// whose board saves nothing (a window of no bytes) must leave the user's file
// as it was. A board added with a handler of its own is in the table without
// a line here.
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

// Every game with a ROM list whose machine has an nvram handler.
std::vector<std::string> games_with_a_handler() {
    std::vector<std::string> games;
    for (int i = 0; game_list && game_list[i]; i++) {
        const GameEntry* g = game_list[i];
        if (g->rom && g->drv && g->drv->nvram_handler) games.push_back(g->name);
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

    // The files in the nvram folder, by name.
    std::vector<std::string> folder_files() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& f : fs::directory_iterator(nv().parent_path(), ec)) names.push_back(f.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

std::vector<uint8_t> user_bytes(size_t length) {
    std::vector<uint8_t> user(length);
    for (size_t i = 0; i < length; i++) user[i] = static_cast<uint8_t>(i * 7 + 3);
    return user;
}

TEST_P(NvramFiles, AFileOfAnotherLengthIsKeptAsideWithAMessage) {
    run();
    if (!fs::exists(nv()) || fs::file_size(nv()) == 0) {
        // The board saves nothing: a file the user has stays as it was.
        const std::vector<uint8_t> user = user_bytes(2048);
        write_file(nv(), user);
        const std::string said = run();
        EXPECT_EQ(read_file(nv()), user) << said;
        EXPECT_EQ(folder_files(), std::vector<std::string>{game + ".nv"}) << said;
        return;
    }
    const size_t saved = read_file(nv()).size();
    ASSERT_GT(saved, 1u) << "the board saved a file too short to cut";
    // Two wrong files in a row: the second is kept under the next free name,
    // and the first is still there.
    const std::string names[] = {game + ".nv.bad", game + ".nv.bad.1"};
    std::vector<std::vector<uint8_t>> kept;
    int n = 0;
    for (const size_t length : {saved + 1, saved - 1}) {
        SCOPED_TRACE(length);
        const std::vector<uint8_t> user = user_bytes(length);
        write_file(nv(), user);
        const std::string said = run();
        kept.push_back(user);
        for (size_t k = 0; k < kept.size(); k++) EXPECT_EQ(read_file(nv().parent_path() / names[k]), kept[k]);
        EXPECT_EQ(read_file(nv()).size(), saved);
        const std::string message = game + ".nv: " + std::to_string(length) + " bytes, " + std::to_string(saved) +
                                    " expected; kept as " + names[n] + ", defaults used";
        EXPECT_NE(said.find(message), std::string::npos) << said;
        n++;
    }
    EXPECT_EQ(folder_files(), (std::vector<std::string>{game + ".nv", names[0], names[1]}));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, NvramFiles, ::testing::ValuesIn(games_with_a_handler()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
