// Neo-Geo backup RAM and memory cards: the lock, the game's NVRAM file, the
// card window, the card operations the memory-card page calls, the card
// manager's reset, and card files of the wrong length.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "boardlogic/neogeo.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/neogeo_services.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/neogeo_scenes.h"

extern const GameEntry driver_nam1975;

namespace {

namespace fs = std::filesystem;
namespace ng = vt::neogeo;
using vt::m68k_write_w;

class NeogeoCards : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        neogeo_reset_persistent_state();
        errorlog_clear_captured();
        errorlog_capture(true);
        root = fs::temp_directory_path() / ("neogeo_cards_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        errorlog_capture(false);
        fs::remove_all(root);
    }
    fs::path program_folder() const { return root / "Program Files" / "VornCE3"; }
    fs::path card_path(int n) const {
        char name[16];
        std::snprintf(name, sizeof name, "MEMCARD.%03d", n);
        return program_folder() / "memcard" / name;
    }
    fs::path nvram_path() const { return program_folder() / "nvram" / "nam1975.nv"; }
    static void write_file(const fs::path& p, const std::vector<uint8_t>& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static std::vector<uint8_t> read_file(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static size_t logged(const std::string& text) {
        const auto& lines = errorlog_captured();
        return size_t(std::count_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    vt::RunResult run(const ng::Scene& s, std::function<void()> on_frame2 = {}, int frames = 3) {
        vt::RunOptions ro;
        ro.frames = frames;
        ro.sound = false;
        ro.capture_memory = false;
        ro.root = root.string();
        ro.settings_saved = fs::exists(program_folder() / "cfg");
        if (on_frame2) ro.on_frame = vt::at_frames({{2, on_frame2}});
        return vt::run_game("nam1975", ng::regions(&driver_nam1975, s), ro);
    }
};

// Locked, a write is dropped with one warning; unlocked, writes land.
TEST_F(NeogeoCards, BackupRamLock) {
    ng::Scene s = ng::scene();
    s.main.steps = {m68k_write_w(0xD00010, 0x1111), m68k_write_w(0x3A000C, 0), m68k_write_w(0xD00010, 0x5555),
                    m68k_write_w(0x3A001C, 0), m68k_write_w(0xD00012, 0x2222)};
    s.main.reads = {0xD00010, 0xD00012};
    const vt::RunResult r = run(s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(ng::work_ram_word(vt::m68k_copy(s.main, 0)), 0x1111);
    EXPECT_EQ(ng::work_ram_word(vt::m68k_copy(s.main, 1)), 0x2222);
    EXPECT_EQ(logged("write 5555 to SRAM 0010 while it was protected"), 1u);
}

// The first 8 KB of backup RAM go to the game's NVRAM file in 68000 byte
// order and come back at the next start; a file of another length is
// ignored and the RAM starts cleared.
TEST_F(NeogeoCards, BackupRamFile) {
    ng::Scene writer = ng::scene();
    writer.main.steps = {m68k_write_w(0xD00000, 0xBEEF), m68k_write_w(0xD01FFE, 0x1234),
                         m68k_write_w(0xD02000, 0x5678)};
    bool all_zero = false;
    ASSERT_EQ(run(writer, [&] {
                  // Cleared but for the three words the program wrote.
                  all_zero = true;
                  for (uint32_t i = 0; i < NEOGEO_SRAM_SIZE; i++)
                      if (i > 1 && (i & ~3u) != 0x1FFC && (i & ~1u) != 0x2000 && neogeo_sram[i] != 0) all_zero = false;
              }).result,
              0);
    EXPECT_TRUE(all_zero);  // no file at the first start: all 64 KB cleared
    std::vector<uint8_t> file = read_file(nvram_path());
    ASSERT_EQ(file.size(), 8192u);
    EXPECT_EQ(file[0], 0xBE);
    EXPECT_EQ(file[1], 0xEF);
    EXPECT_EQ(file[8190], 0x12);
    EXPECT_EQ(file[8191], 0x34);

    ng::Scene reader = ng::scene();
    reader.main.reads = {0xD00000, 0xD01FFE, 0xD02000};
    ASSERT_EQ(run(reader).result, 0);
    EXPECT_EQ(ng::work_ram_word(vt::m68k_copy(reader.main, 0)), 0xBEEF);
    EXPECT_EQ(ng::work_ram_word(vt::m68k_copy(reader.main, 1)), 0x1234);
    EXPECT_EQ(ng::work_ram_word(vt::m68k_copy(reader.main, 2)), 0);  // beyond the file

    file.resize(8191);
    write_file(nvram_path(), file);
    errorlog_clear_captured();
    ASSERT_EQ(run(reader).result, 0);
    EXPECT_EQ(ng::work_ram_word(vt::m68k_copy(reader.main, 0)), 0);
    EXPECT_EQ(logged("nvram: file ignored"), 1u);
}

// The card window, the memory-card page's operations and the card files.
TEST_F(NeogeoCards, CardOperations) {
    std::vector<uint8_t> card7(2048);
    for (size_t i = 0; i < card7.size(); i++) card7[i] = uint8_t(i * 7 + 1);
    write_file(card_path(7), card7);
    std::vector<uint8_t> card12(2048, 0x5A);
    write_file(card_path(12), card12);

    ng::Scene s = ng::scene();
    s.main.reads = {0x800006};
    bool probed = false;
    const vt::RunResult r = run(s, [&] {
        probed = true;
        // No card inserted: the window reads 0xFFFF and ignores writes.
        EXPECT_EQ(neogeo_memory_card_r(6), 0xFFFFu);
        EXPECT_EQ(ng::work_ram_word(vt::m68k_copy(s.main, 0)), 0xFFFF);
        // What the page does to load card 7.
        neogeo_services.memory_card_eject();
        ASSERT_EQ(neogeo_services.memory_card_load(7), 1);
        neogeo_memory_card_inserted = 1;
        neogeo_memory_card_current = 7;
        EXPECT_EQ(neogeo_memory_card_r(6), 0xFF00u | card7[3]);
        neogeo_memory_card_w(6, 0x1234);
        EXPECT_EQ(neogeo_memory_card_image[3], 0x34);
        EXPECT_EQ(neogeo_memory_card_r(6), 0xFF34u);
        EXPECT_EQ(neogeo_memory_card_r(7), 0xFF34u);
        // Creating: an existing card is left alone, a new one is blank.
        EXPECT_EQ(neogeo_services.memory_card_create(12), 0);
        EXPECT_EQ(neogeo_services.memory_card_create(13), 1);
        EXPECT_EQ(neogeo_services.memory_card_load(99), 0);
        EXPECT_EQ(neogeo_memory_card_image[3], 0x34);  // a failed load leaves the buffer
    });
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(probed);
    std::vector<uint8_t> saved = read_file(card_path(7));  // saved with the game
    ASSERT_EQ(saved.size(), 2048u);
    card7[3] = 0x34;
    EXPECT_EQ(saved, card7);
    EXPECT_EQ(read_file(card_path(12)), card12);
    EXPECT_EQ(read_file(card_path(13)), std::vector<uint8_t>(2048, 0));

    // Ejecting twice: the second finds no card and leaves everything.
    neogeo_memory_card_current = 7;
    neogeo_memory_card_inserted = 1;
    neogeo_memory_card_eject();
    EXPECT_EQ(neogeo_memory_card_current, -1);
    EXPECT_EQ(neogeo_memory_card_inserted, 0);
    EXPECT_EQ(neogeo_memory_card_image[3], 0);
    neogeo_memory_card_image[3] = 0x77;
    fs::remove(card_path(7));
    neogeo_memory_card_eject();
    EXPECT_EQ(neogeo_memory_card_image[3], 0x77);
    EXPECT_FALSE(fs::exists(card_path(7)));
}

// A card file of the wrong length is neither loaded nor written over, and
// the user is told so once.
TEST_F(NeogeoCards, ShortCardFileSurvivesTheGame) {
    const std::vector<uint8_t> short_card(2047, 0x42);
    write_file(card_path(0), short_card);
    int32_t current = 0;
    testing::internal::CaptureStderr();
    const int32_t result = run(ng::scene(), [&] { current = neogeo_memory_card_current; }).result;
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(result, 0);
    EXPECT_EQ(current, -1);
    EXPECT_EQ(read_file(card_path(0)), short_card);
    EXPECT_EQ(logged("MEMCARD.000"), 1u);
    const std::string message = "MEMCARD.000: 2047 bytes, 2048 expected; not used";
    const size_t first = err.find(message);
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(message, first + 1), std::string::npos) << err;
}

// The page's manager item: the reset after it points the system ROM's
// patched jump at the card manager, once.
TEST_F(NeogeoCards, ManagerItemAtReset) {
    uint16_t patched = 0, jump = 0;
    int32_t flag = -1;
    vt::RunOptions ro;
    ro.frames = 5;
    ro.sound = false;
    ro.capture_memory = false;
    auto bios_word = [](uint32_t at) {
        uint16_t w;
        std::memcpy(&w, memory_region_base(MEMREGION_USER1) + at, 2);
        return w;
    };
    int shown = 0;
    ro.on_frame = [&] {
        if (++shown == 2) {
            EXPECT_EQ(bios_word(0x11B1A), 0x1B6A);
            neogeo_memory_card_manager = 1;
            request_machine_reset();
        } else if (shown > 2) {
            patched = bios_word(0x11B1A);
            jump = bios_word(0x11B16);
            flag = neogeo_memory_card_manager;
        }
    };
    ro.root = root.string();
    const vt::RunResult r = vt::run_game("nam1975", ng::regions(&driver_nam1975, ng::scene()), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(patched, 0x500A);
    EXPECT_EQ(jump, 0x4EF9);
    EXPECT_EQ(flag, 0);
}

}  // namespace
