// The EEPROM image kept in the game's non-volatile RAM file: a test-only
// game whose nvram routine sets the chip up and fills it from the file when
// there is one. Its first frame records cell 3 and writes 0xC0DE to it; the
// image is saved at the end of the run and read back by the next run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "boardlogic/eeprom.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "support/board_harness.h"

namespace eeprom_nvram_test {

namespace {

const EepromInterface word_interface = {6, 16, "0110", "0101", "0111", nullptr, nullptr};

int32_t stub_icount = 0;
int32_t stub_execute(int32_t cycles) { return cycles; }
CpuCoreOps stub_ops;

int updates = 0;
uint32_t cell_seen = 0;

void clock_bits(uint32_t value, int count) {
    for (int i = count - 1; i >= 0; i--) {
        EEPROM_latch_data_bit(static_cast<int32_t>((value >> i) & 1));
        EEPROM_drive_clock_line(0);
        EEPROM_drive_clock_line(1);
    }
}

uint32_t read_cell(uint32_t address) {
    EEPROM_drive_reset_line(1);
    EEPROM_drive_reset_line(0);
    clock_bits(0x6, 4);
    clock_bits(address, 6);
    uint32_t v = 0;
    for (int i = 0; i < 16; i++) {
        EEPROM_drive_clock_line(0);
        EEPROM_drive_clock_line(1);
        v = v << 1 | static_cast<uint32_t>(EEPROM_output_bit());
    }
    EEPROM_drive_reset_line(1);
    return v;
}

void write_cell(uint32_t address, uint32_t value) {
    EEPROM_drive_reset_line(1);
    EEPROM_drive_reset_line(0);
    clock_bits(0x5, 4);
    clock_bits(address, 6);
    clock_bits(value, 16);
    EEPROM_drive_reset_line(1);
}

// The board pattern: store on write; on read set up, then fill from a file.
void test_nvram(HostFile* file, int32_t read_or_write) {
    if (read_or_write) {
        EEPROM_store_to_file(file);
    } else {
        EEPROM_setup(&word_interface);
        if (file) EEPROM_fill_from_file(file);
    }
}

int32_t test_vh_start() { return 0; }
void test_vh_stop() {}
void test_vh_update(Bitmap*, int32_t) {
    if (updates++ == 0) {
        cell_seen = read_cell(3);
        write_cell(3, 0xC0DE);
    }
}

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const RomModule roms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LIST_END(),
};

MachineDescription machine;
GameEntry game;

class EepromNvram : public ::testing::Test {
protected:
    StubGameList listed{&game};
    const CpuCoreOps* saved_row = nullptr;
    std::filesystem::path root;

    void SetUp() override {
        saved_row = cpu_type_table[CPU_Z80];
        install_stub_core(stub_ops, CPU_Z80, stub_execute, &stub_icount);
        machine = stub_machine(CPU_Z80, read_map, write_map);
        machine.vh_start = test_vh_start;
        machine.vh_stop = test_vh_stop;
        machine.vh_update = test_vh_update;
        machine.nvram_handler = test_nvram;
        game = stub_game_entry("eeprom_nvram_test", "eeptest", "EEPROM Test", &machine, roms);
        root = std::filesystem::temp_directory_path() / ("eeprom_nvram_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override {
        cpu_type_table[CPU_Z80] = saved_row;
        std::filesystem::remove_all(root);
    }

    // Each run types the first-run screens: this game keeps no settings file.
    vt::RunResult run() {
        updates = 0;
        cell_seen = 0;
        vt::RunOptions o;
        o.frames = 3;
        o.sound = false;
        o.root = root.string();
        o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\eeptest.nv";
        return vt::run_game("eeptest", vt::blank_regions(&game), o);
    }
};

TEST_F(EepromNvram, CellWrittenInOneRunIsReadInTheNext) {
    vt::RunResult first = run();
    ASSERT_EQ(first.result, 0) << first.output;
    ASSERT_GT(updates, 0);
    EXPECT_EQ(cell_seen, 0xFFFFu);  // no file: every cell reads 0xFFFF
    ASSERT_EQ(first.fetched.size(), 128u);
    EXPECT_EQ(first.fetched[6], 0xC0);
    EXPECT_EQ(first.fetched[7], 0xDE);

    vt::RunResult second = run();
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(cell_seen, 0xC0DEu);

    // Only a whole image is taken: a short file and a longer one both leave
    // every cell blank, and the save keeps the user's file aside as
    // "eeptest.nv.bad" (the second as "eeptest.nv.bad.1") rather than
    // writing over it.
    const auto file = root / "Program Files" / "VornCE3" / "nvram" / "eeptest.nv";
    for (const auto& [length, kept_as] : {std::pair<uintmax_t, const char*>{7u, ".bad"}, {200u, ".bad.1"}}) {
        std::filesystem::resize_file(file, length);
        vt::RunResult r = run();
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(cell_seen, 0xFFFFu) << length;
        EXPECT_EQ(std::filesystem::file_size(file.string() + kept_as), length);
        EXPECT_EQ(std::filesystem::file_size(file), 128u);
    }
}

}  // namespace

}  // namespace eeprom_nvram_test
