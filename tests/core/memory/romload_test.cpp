// ROM loading from zips and folders in a temporary device root: the parent
// chain, the CRC-named fallback, the load flags, the report and list errors.
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ceshell/fileio.h"
#include "core/unzip.h"
#include "core/zip/zip_builder.h"
#include "device/device_fs.h"
#include "support/file_rights.h"
#include "memtest_util.h"

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t crc_of(const Bytes& b) { return static_cast<uint32_t>(crc32(0, b.data(), static_cast<uInt>(b.size()))); }

Bytes pattern(size_t n, uint8_t seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; i++) b[i] = static_cast<uint8_t>(seed + i * 3);
    return b;
}

void put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// Writes a zip archive of stored entries.
void write_zip(const std::string& host_path, const std::map<std::string, Bytes>& entries) {
    std::string out, central;
    for (const auto& [name, data] : entries) {
        uint32_t offset = static_cast<uint32_t>(out.size());
        uint32_t crc = crc_of(data);
        put32(out, 0x04034b50);
        put16(out, 20); put16(out, 0); put16(out, 0); put16(out, 0); put16(out, 0);
        put32(out, crc); put32(out, static_cast<uint32_t>(data.size())); put32(out, static_cast<uint32_t>(data.size()));
        put16(out, static_cast<uint32_t>(name.size())); put16(out, 0);
        out += name;
        out.append(reinterpret_cast<const char*>(data.data()), data.size());
        put32(central, 0x02014b50);
        put16(central, 20); put16(central, 20); put16(central, 0); put16(central, 0); put16(central, 0); put16(central, 0);
        put32(central, crc); put32(central, static_cast<uint32_t>(data.size()));
        put32(central, static_cast<uint32_t>(data.size()));
        put16(central, static_cast<uint32_t>(name.size())); put16(central, 0); put16(central, 0); put16(central, 0);
        put16(central, 0); put32(central, 0); put32(central, offset);
        central += name;
    }
    uint32_t cd_offset = static_cast<uint32_t>(out.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0); put16(out, 0);
    put16(out, static_cast<uint32_t>(entries.size())); put16(out, static_cast<uint32_t>(entries.size()));
    put32(out, static_cast<uint32_t>(central.size())); put32(out, cd_offset); put16(out, 0);
    std::ofstream(host_path, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

void write_file(const std::string& host_path, const Bytes& data) {
    std::ofstream(host_path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

struct RomLoad : MachineFixture {
    std::string root;
    std::string roms;  // host folder of "\My Documents\Roms"
    GameEntry parent{};
    MachineDescription parent_drv{};

    void SetUp() override {
        MachineFixture::SetUp();
        root = testing::TempDir() + "vorn_romload_" + std::to_string(::getpid());
        std::filesystem::remove_all(root);
        ASSERT_TRUE(device_fs_set_root(root));
        ASSERT_TRUE(device_fs_make_folder("\\My Documents\\Roms"));
        roms = device_fs_host_path("\\My Documents\\Roms");
        parent.name = "parent";
        parent.clone_of = &driver_root;
        parent.drv = &parent_drv;
        game.name = "clone";
        game.clone_of = &parent;
        core_options.no_rom_prompt = 1;
        Machine->sample_rate = 22050;
        error_reported = 0;
    }
    void TearDown() override {
        file_read_fault_set(0, 0);
        zip_read_fault_set(0, 0, 0);
        MachineFixture::TearDown();
        std::filesystem::remove_all(root);
    }

    std::string folder(const std::string& name) {
        std::string p = roms + "/" + name;
        std::filesystem::create_directories(p);
        return p + "/";
    }

    // Bytes `from` to `to` of the first CPU's region (none when it is missing).
    static Bytes cpu_bytes(size_t from, size_t to) {
        const uint8_t* cpu = memory_region_base(MEMREGION_CPU1);
        return cpu ? Bytes(cpu + from, cpu + to) : Bytes{};
    }

    // Runs readroms on `list`; returns its result and the printed report.
    int32_t load(const RomModule* list, std::string* printed) {
        game.rom = list;
        testing::internal::CaptureStdout();
        int32_t result = readroms();
        *printed = testing::internal::GetCapturedStdout();
        return result;
    }
};

TEST_F(RomLoad, FindsRomsInZipFolderParentAndByCrc) {
    Bytes a = pattern(0x100, 1), b = pattern(0x80, 2), c = pattern(0x40, 3), d = pattern(0x20, 4);
    char crc_name[16];
    std::snprintf(crc_name, sizeof crc_name, "%08x", crc_of(c));
    write_zip(roms + "/clone.zip", {{"a.bin", a}});
    write_zip(roms + "/parent.zip", {{"b.bin", b}, {crc_name, c}});
    write_file(folder("parent") + "d.bin", d);
    const RomModule list[] = {
        ROM_REGION(0x1000, MEMREGION_CPU1),
        ROM_LOAD("a.bin", 0x000, 0x100, crc_of(a)),   // the clone's zip
        ROM_LOAD("b.bin", 0x100, 0x080, crc_of(b)),   // the parent's zip
        ROM_LOAD("c.bin", 0x200, 0x040, crc_of(c)),   // found by its CRC
        ROM_REGION(0x20, MEMREGION_GFX1 | MEMREGION_DISPOSE),
        ROM_LOAD("d.bin", 0x000, 0x020, crc_of(d)),   // the parent's folder
        ROM_LIST_END(),
    };
    std::string printed;
    EXPECT_EQ(load(list, &printed), 0);
    EXPECT_EQ(printed, "");  // a game without problems prints nothing
    uint8_t* cpu = memory_region_base(MEMREGION_CPU1);
    ASSERT_NE(cpu, nullptr);
    EXPECT_EQ(Bytes(cpu, cpu + 0x100), a);
    EXPECT_EQ(Bytes(cpu + 0x100, cpu + 0x180), b);
    EXPECT_EQ(Bytes(cpu + 0x200, cpu + 0x240), c);
    EXPECT_EQ(cpu[0x300], 0);  // the rest of the region is zeroed
    EXPECT_EQ(memory_region_size(MEMREGION_CPU1), 0x1000);
    // Codes are matched without flags; numbers index directly.
    EXPECT_EQ(memory_region_base(MEMREGION_GFX1), memory_region_base(1));
    EXPECT_EQ(Bytes(memory_region_base(1), memory_region_base(1) + 0x20), d);
    EXPECT_EQ(memory_region_base(MEMREGION_USER1), nullptr);
    EXPECT_EQ(memory_region_size(MEMREGION_USER1), 0);
}

TEST_F(RomLoad, LoadFlagsPlaceTheBytes) {
    readroms_quad_position_reset();  // kept from game to game
    Bytes f = {0x12, 0x34, 0x56, 0x78};
    Bytes g = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6};
    const uint32_t cf = crc_of(f), cg = crc_of(g);
    struct Case {
        const char* what;
        std::vector<RomModule> entries;  // after the region start (0x20 bytes)
        Bytes expected;                  // first 0x10 bytes of the region
    };
    const Case cases[] = {
        {"straight", {ROM_LOAD("f.bin", 2, 4, cf)}, {0, 0, 0x12, 0x34, 0x56, 0x78}},
        {"alternate even", {ROM_LOAD("f.bin", 0, 4 | LOADFLAG_ALTERNATE, cf)}, {0, 0x12, 0, 0x34, 0, 0x56, 0, 0x78}},
        {"alternate odd", {ROM_LOAD("f.bin", 1, 4 | LOADFLAG_ALTERNATE, cf)}, {0x12, 0, 0x34, 0, 0x56, 0, 0x78}},
        {"word swap", {ROM_LOAD("f.bin", 0, 4 | LOADFLAG_WORD, cf)}, {0x34, 0x12, 0x78, 0x56}},
        {"word no swap", {ROM_LOAD("f.bin", 0, 4 | LOADFLAG_WORD | LOADFLAG_NO_SWAP, cf)}, {0x12, 0x34, 0x56, 0x78}},
        {"low nibbles",
         {ROM_LOAD("f.bin", 0, 4 | LOADFLAG_NIBBLE, cf), ROM_LOAD("g.bin", 0, 4 | LOADFLAG_NIBBLE | LOADFLAG_ALTERNATE, cg)},
         {0x12, 0x24, 0x36, 0x48}},
        {"quad", {ROM_LOAD("f.bin", 0, 4 | LOADFLAG_QUAD, cf), ROM_LOAD("f.bin", 8, 2 | LOADFLAG_QUAD, cf)},
         {0, 0x12, 0, 0, 0, 0x34, 0, 0, 0x12, 0x56, 0, 0, 0x34, 0x78, 0, 0}},
        {"continue and reload",
         {ROM_LOAD("g.bin", 0, 2, cg), ROM_CONTINUE(8, 4), ROM_RELOAD(4, 2)},
         {0xA1, 0xB2, 0, 0, 0xA1, 0xB2, 0, 0, 0xC3, 0xD4, 0xE5, 0xF6}},
    };
    for (const Case& c : cases) {
        SetUp();
        write_zip(roms + "/clone.zip", {{"f.bin", f}, {"g.bin", g}});
        std::vector<RomModule> list = {ROM_REGION(0x20, MEMREGION_CPU1)};
        list.insert(list.end(), c.entries.begin(), c.entries.end());
        list.push_back(ROM_LIST_END());
        std::string printed;
        EXPECT_EQ(load(list.data(), &printed), 0) << c.what;
        uint8_t* r = memory_region_base(MEMREGION_CPU1);
        ASSERT_NE(r, nullptr);
        Bytes expected = c.expected;
        expected.resize(0x10, 0);
        EXPECT_EQ(Bytes(r, r + 0x10), expected) << c.what;
        // Only the chunk lengths of f and g (4 and 6 bytes) are complete: the
        // partial loads report their lengths, and nothing else.
        EXPECT_EQ(printed.find("WRONG CRC"), std::string::npos) << c.what;
        TearDown();
    }
}

TEST_F(RomLoad, ReportListsEveryProblemAndDecides) {
    Bytes good = pattern(0x10, 9);
    Bytes bad = pattern(0x10, 10);
    write_zip(roms + "/clone.zip", {{"short.bin", pattern(0x08, 1)}, {"crc.bin", bad}, {"redump.bin", good},
                                    {"nodump.bin", good}});
    const uint32_t cg = crc_of(good);
    std::vector<RomModule> list = {
        ROM_REGION(0x4000, MEMREGION_CPU1),
        ROM_LOAD("short.bin", 0x000, 0x10, crc_of(pattern(0x08, 1))),
        ROM_LOAD("crc.bin", 0x010, 0x10, cg),
        ROM_LOAD("redump.bin", 0x020, 0x10, ~cg),
        ROM_LOAD("nodump.bin", 0x030, 0x10, 0),
        ROM_LOAD("gone0.bin", 0x040, 0x10 | LOADFLAG_ALTERNATE, 0),  // warning: filled with random bytes
    };
    // Many more problems than a fixed-size report would hold.
    std::vector<std::string> names;
    for (int i = 0; i < 80; i++) names.push_back("lost" + std::to_string(i) + ".bin");
    for (int i = 0; i < 80; i++) list.push_back(ROM_LOAD(names[i].c_str(), 0x100 + i * 0x10, 0x10, 0x1000 + i));
    list.push_back(ROM_LOAD("gone1.bin", 0x80, 0x10, 0));  // after the error: not filled
    list.push_back(ROM_LIST_END());

    std::string printed;
    EXPECT_EQ(load(list.data(), &printed), 1);
    EXPECT_NE(printed.find("short.bin    WRONG LENGTH (expected: 00000010 found: 00000008)\n"), std::string::npos);
    char line[128];
    std::snprintf(line, sizeof line, "crc.bin      WRONG CRC (expected: %08x found: %08x)\n", cg, crc_of(bad));
    EXPECT_NE(printed.find(line), std::string::npos);
    EXPECT_NE(printed.find("redump.bin   ROM NEEDS REDUMP\n"), std::string::npos);
    EXPECT_NE(printed.find("nodump.bin   NO GOOD DUMP KNOWN\n"), std::string::npos);
    EXPECT_NE(printed.find("gone0.bin    NOT FOUND (NO GOOD DUMP KNOWN)\n"), std::string::npos);
    EXPECT_NE(printed.find("lost0.bin    NOT FOUND\n"), std::string::npos);
    EXPECT_NE(printed.find("lost79.bin   NOT FOUND\n"), std::string::npos);
    EXPECT_NE(printed.find("ERROR: required files are missing, the game cannot be run.\n"), std::string::npos);
    EXPECT_EQ(printed.find("WARNING"), std::string::npos);
    EXPECT_EQ(printed.find("Press any key"), std::string::npos);
    EXPECT_EQ(error_reported, 1);
    uint8_t* r = memory_region_base(MEMREGION_CPU1);
    int filled = 0;
    for (int i = 0; i < 0x10; i++) filled += r[0x41 + 2 * i] != 0;
    EXPECT_GT(filled, 8);            // random bytes in the odd lanes
    EXPECT_EQ(r[0x40], 0);           // even lanes untouched
    for (int i = 0; i < 0x10; i++) EXPECT_EQ(r[0x80 + i], 0);
}

// A missing nibble ROM without a known dump: random bits go into its own
// half of each byte of its place only. The other half, loaded from the
// ROM it is paired with, and the bytes past its place stay as they were.
TEST_F(RomLoad, MissingNibbleRomIsFilledInItsOwnHalfOnly) {
    const Bytes nibbles = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    const Bytes tail = pattern(8, 0x40);
    // The pair as the boards list it: the high halves, then the low ones.
    struct Case {
        const char* present;
        const char* missing;
        uint8_t kept_mask;  // the half of each byte that comes from the present ROM
    };
    const Case cases[] = {{"hi.bin", "lo.bin", 0xF0}, {"lo.bin", "hi.bin", 0x0F}};
    for (const Case& c : cases) {
        SetUp();
        write_zip(roms + "/clone.zip", {{c.present, nibbles}, {"tail.bin", tail}});
        const RomModule list[] = {
            ROM_REGION(0x20, MEMREGION_CPU1),
            ROM_LOAD("tail.bin", 0x08, 8, crc_of(tail)),
            ROM_LOAD("hi.bin", 0x00, 8 | LOADFLAG_NIBBLE | LOADFLAG_ALTERNATE, 0),
            ROM_LOAD("lo.bin", 0x00, 8 | LOADFLAG_NIBBLE, 0),
            ROM_LIST_END(),
        };
        std::string printed;
        EXPECT_EQ(load(list, &printed), 0) << c.missing;
        EXPECT_NE(printed.find(std::string(c.missing) + "       NOT FOUND (NO GOOD DUMP KNOWN)\n"), std::string::npos)
            << printed;
        const uint8_t* r = memory_region_base(MEMREGION_CPU1);
        ASSERT_NE(r, nullptr);
        int random_halves = 0;
        for (size_t i = 0; i < nibbles.size(); i++) {
            const uint8_t kept = c.kept_mask == 0xF0 ? static_cast<uint8_t>(nibbles[i] << 4) : nibbles[i];
            EXPECT_EQ(r[i] & c.kept_mask, kept) << c.missing << " byte " << i;
            random_halves += (r[i] & ~c.kept_mask) != 0;
        }
        EXPECT_GT(random_halves, 4) << c.missing;
        EXPECT_EQ(Bytes(r + 8, r + 16), tail) << c.missing;
        for (int i = 16; i < 0x20; i++) EXPECT_EQ(r[i], 0) << c.missing << " byte " << i;
        TearDown();
    }
}

TEST_F(RomLoad, WarningsOnlyLetTheGameRun) {
    write_zip(roms + "/clone.zip", {{"x.bin", pattern(0x10, 1)}});
    const RomModule list[] = {ROM_REGION(0x100, MEMREGION_CPU1), ROM_LOAD("x.bin", 0, 0x10, 0), ROM_LIST_END()};
    std::string printed;
    EXPECT_EQ(load(list, &printed), 0);
    EXPECT_EQ(printed, "x.bin        NO GOOD DUMP KNOWN\nWARNING: the game might not run correctly.\n");
    EXPECT_EQ(error_reported, 0);
}

// Not one file of the list found: the game is refused as for a missing file
// with a known CRC, even though no file of it has a known dump. One file
// found among the missing ones keeps the others a warning.
TEST_F(RomLoad, AListWithNoneOfItsFilesFoundIsRefused) {
    const RomModule list[] = {
        ROM_REGION(0x100, MEMREGION_CPU1), ROM_LOAD("a.bin", 0, 0x10, 0), ROM_LOAD("b.bin", 0x10, 0x10, 0),
        ROM_REGION(0x100, MEMREGION_GFX1), ROM_LOAD("c.bin", 0, 0x10, 0), ROM_LIST_END(),
    };
    const struct {
        bool one_present;
        int32_t result;
        const char* verdict;
    } cases[] = {
        {false, 1, "ERROR: required files are missing, the game cannot be run.\n"},
        {true, 0, "WARNING: the game might not run correctly.\n"},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.one_present) write_zip(roms + "/clone.zip", {{"c.bin", pattern(0x10, 1)}});
        std::string printed;
        EXPECT_EQ(load(list, &printed), c.result) << printed;
        EXPECT_NE(printed.find("a.bin        NOT FOUND (NO GOOD DUMP KNOWN)\n"), std::string::npos) << printed;
        EXPECT_NE(printed.find("b.bin        NOT FOUND (NO GOOD DUMP KNOWN)\n"), std::string::npos) << printed;
        EXPECT_TRUE(printed.size() >= std::strlen(c.verdict) &&
                    printed.compare(printed.size() - std::strlen(c.verdict), std::string::npos, c.verdict) == 0)
            << printed;
        EXPECT_EQ(error_reported, c.result);
        TearDown();
    }
}

TEST_F(RomLoad, BadListsAreRefusedAndFreeEverything) {
    const uint32_t cx = crc_of(pattern(0x10, 1));
    struct Case {
        std::vector<RomModule> list;
        const char* message;
    };
    const Case cases[] = {
        {{ROM_LOAD("x.bin", 0, 0x10, cx)}, "Error in RomModule definition: expecting ROM_REGION\n"},
        {{ROM_REGION(0x100, MEMREGION_CPU1), ROM_CONTINUE(0, 0x10)},
         "Error in RomModule definition: ROM_CONTINUE not preceded by ROM_LOAD\n"},
        {{ROM_REGION(0x100, MEMREGION_CPU1), ROM_RELOAD(0, 0x10)},
         "Error in RomModule definition: ROM_RELOAD not preceded by ROM_LOAD\n"},
        {{ROM_REGION(0x100, MEMREGION_CPU1), ROM_LOAD("x.bin", 0xF8, 0x10, cx)},
         "Error in RomModule definition: x.bin out of memory region space\n"},
        {{ROM_REGION(0x100, MEMREGION_CPU1), ROM_LOAD("x.bin", 0xF0, 0x10 | LOADFLAG_ALTERNATE, cx)},
         "Error in RomModule definition: x.bin out of memory region space\n"},
        {{ROM_REGION(0x100, MEMREGION_CPU1), ROM_LOAD("x.bin", 0xC8, 0x10 | LOADFLAG_QUAD, cx)},
         "Error in RomModule definition: x.bin out of memory region space\n"},
        {{ROM_REGION(0x100, MEMREGION_CPU1), ROM_LOAD("x.bin", 0, 0x10, cx), ROM_CONTINUE(0xFFFFFFF0, 0x20)},
         "Error in RomModule definition: x.bin out of memory region space\n"},
        {{ROM_REGION(0x100, MEMREGION_CPU1), ROM_LOAD("nothere.bin", 0x100, 0x10, 0)},
         "Error in RomModule definition: nothere.bin out of memory region space\n"},
        {{ROM_REGION(0xFFFFFFFF, MEMREGION_CPU1)}, "readroms():  Unable to allocate -1 bytes of RAM\n"},
    };
    for (const Case& c : cases) {
        SetUp();
        write_zip(roms + "/clone.zip", {{"x.bin", pattern(0x10, 1)}});
        // A region before the faulty one, to be freed (the first case has
        // nothing before its load).
        std::vector<RomModule> list;
        if (c.list[0].name == nullptr) list.push_back(ROM_REGION(0x10, MEMREGION_USER1));
        list.insert(list.end(), c.list.begin(), c.list.end());
        list.push_back(ROM_LIST_END());
        std::string printed;
        EXPECT_EQ(load(list.data(), &printed), 1) << c.message;
        EXPECT_EQ(printed, c.message);
        for (int i = 0; i < MAX_MEMORY_REGIONS; i++) EXPECT_EQ(Machine->memory_region[i], nullptr) << c.message;
        TearDown();
    }
}

TEST_F(RomLoad, SoundOnlyRegionsAreSkippedWithoutSound) {
    write_zip(roms + "/clone.zip", {{"s.bin", pattern(0x10, 1)}, {"p.bin", pattern(0x10, 2)}});
    const RomModule list[] = {
        ROM_REGION(0x100, MEMREGION_SOUND1 | MEMREGION_SOUND_ONLY),
        ROM_LOAD("s.bin", 0, 0x10, crc_of(pattern(0x10, 1))),
        ROM_REGION(0x100, MEMREGION_PROMS),
        ROM_LOAD("p.bin", 0, 0x10, crc_of(pattern(0x10, 2))),
        ROM_LIST_END(),
    };
    Machine->sample_rate = 0;
    std::string printed;
    EXPECT_EQ(load(list, &printed), 0);
    EXPECT_EQ(memory_region_base(MEMREGION_SOUND1), nullptr);
    EXPECT_EQ(Machine->memory_region_type[0], MEMREGION_SOUND1 | MEMREGION_SOUND_ONLY);
    EXPECT_TRUE(log_has("readroms():  Ignoring rom region 0"));
    EXPECT_EQ(memory_region_base(MEMREGION_PROMS), memory_region_base(1));
    EXPECT_EQ(memory_region_base(1)[0], 2);
}

TEST(CoinCounters, CountRisingEdgesAndLockSlots) {
    coin_counters_reset();
    for (uint32_t data : {1u, 1u, 0u, 1u}) coin_meter_w(2, data);
    coin_meter_w(7, 1);  // no such counter
    EXPECT_EQ(coin_count[2], 2u);
    coin_slot_lock_all_w(0, 1);
    coin_slot_lock_w(3, 0);
    EXPECT_EQ(coin_lockout[0], 1u);
    EXPECT_EQ(coin_lockout[3], 0u);
}

TEST(RomPrintouts, ListSumsContinuationsAndNoticeNamesTheMissingImages) {
    const RomModule list[] = {
        ROM_REGION(0x10000, MEMREGION_CPU1),
        ROM_LOAD("prog.1", 0x0000, 0x0800, 0x12345678),
        ROM_CONTINUE(0x1000, 0x0800),
        ROM_LOAD("prog.2", 0x2000, 0x1000, 0),
        ROM_RELOAD(0x3000, 0x1000),
        ROM_LIST_END(),
    };
    testing::internal::CaptureStdout();
    print_rom_list(list, "test");
    print_rom_list(nullptr, "none");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "This is the list of the ROMs required for driver \"test\".\nName              Size       Checksum\n"
              "prog.1           4096 bytes  12345678\n"
              "prog.2           4096 bytes  NO GOOD DUMP KNOWN\n");
    testing::internal::CaptureStdout();
    print_rom_notice();
    const std::string notice = testing::internal::GetCapturedStdout();
    EXPECT_GT(std::count(notice.begin(), notice.end(), '\n'), 2);
    EXPECT_NE(notice.find("ROM"), std::string::npos);
}

// A truncated archive: one line for it, and its ROMs are unreadable, not missing.
TEST_F(RomLoad, TruncatedZipIsOneLineAndItsRomsAreUnreadable) {
    std::map<std::string, Bytes> files;
    for (const char* n : {"a.bin", "b.bin", "c.bin"}) files[n] = pattern(0x100, static_cast<uint8_t>(n[0]));
    const std::string path = roms + "/clone.zip";
    write_zip(path, files);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) * 2 / 3);
    const RomModule list[] = {
        ROM_REGION(0x400, MEMREGION_CPU1),
        ROM_LOAD("a.bin", 0x000, 0x100, crc_of(pattern(0x100, 'a'))),
        ROM_LOAD("b.bin", 0x100, 0x100, crc_of(pattern(0x100, 'b'))),
        ROM_LOAD("c.bin", 0x200, 0x100, crc_of(pattern(0x100, 'c'))),
        ROM_LIST_END(),
    };
    std::string printed;
    EXPECT_EQ(load(list, &printed), 1);
    size_t lines = 0;
    for (size_t at = printed.find("zip file corrupt"); at != std::string::npos; at = printed.find("zip file corrupt", at + 1))
        lines++;
    EXPECT_EQ(lines, 1u) << printed;
    EXPECT_NE(printed.find(path + ": zip file corrupt\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("a.bin        NOT READABLE (its zip file is corrupt)"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("NOT FOUND"), std::string::npos) << printed;
}

// An archive that is there but may not be read (its mode lets no one read it,
// or its folder may not be searched): its ROMs are unreadable for the cause
// the system gave, which the line about the archive shows, not missing.
TEST_F(RomLoad, RomsOfAnArchiveThatMayNotBeReadAreUnreadableForItsCause) {
    const Bytes a = pattern(0x100, 'a'), b = pattern(0x100, 'b');
    const std::string path = roms + "/clone.zip";
    const RomModule list[] = {
        ROM_REGION(0x200, MEMREGION_CPU1),
        ROM_LOAD("a.bin", 0x000, 0x100, crc_of(a)),
        ROM_LOAD("b.bin", 0x100, 0x100, 0),
        ROM_LIST_END(),
    };
    const std::string cause = std::strerror(EACCES);
    for (const bool whole_folder : {false, true}) {
        zip_cache_flush();
        write_zip(path, {{"a.bin", a}, {"b.bin", b}});
        std::string printed;
        {
            vt::Unreadable locked(whole_folder ? roms : path);
            if (!locked.in_force()) GTEST_SKIP() << "the rights to read anything could not be given up";
            EXPECT_EQ(load(list, &printed), 1) << whole_folder;
        }
        EXPECT_NE(printed.find("Error in zipfile " + path + "\n" + cause + "\n"), std::string::npos) << printed;
        EXPECT_NE(printed.find("a.bin        NOT READABLE (" + cause + ")\n"), std::string::npos) << printed;
        EXPECT_NE(printed.find("b.bin        NOT READABLE (" + cause + ")\n"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("NOT FOUND"), std::string::npos) << printed;
        EXPECT_NE(printed.find("ERROR: required files are missing"), std::string::npos) << printed;
    }
}

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

std::string crc_name_of(const Bytes& b) {
    char name[16];
    std::snprintf(name, sizeof name, "%08x", crc_of(b));
    return name;
}

// Loose files of the game's folder that are there but may not be read (a
// mode that lets no one read it, a link to itself): their ROMs are
// unreadable for the system's cause, printed once with the file's path
// however often the list names it; a file that is not there stays missing,
// and one with a good copy further on (the parent's archive, the file named
// by its CRC) loads without a word about it in the report.
TEST_F(RomLoad, LooseRomsThatMayNotBeReadAreUnreadableForTheirCause) {
    namespace fs = std::filesystem;
    const Bytes a = pattern(0x10, 'a'), b = pattern(0x10, 'b'), c = pattern(0x10, 'c'), d = pattern(0x10, 'd'),
                e = pattern(0x10, 'e'), f = pattern(0x10, 'f');
    const std::string dir = folder("clone");
    write_file(dir + "a.bin", a);
    fs::create_symlink("b.bin", dir + "b.bin");
    write_file(dir + "d.bin", d);
    fs::create_symlink("e.bin", dir + "e.bin");
    write_zip(roms + "/parent.zip", {{"e.bin", e}});
    fs::create_symlink("f.bin", dir + "f.bin");
    write_file(dir + crc_name_of(f), f);
    const RomModule list[] = {
        ROM_REGION(0x100, MEMREGION_CPU1),
        ROM_LOAD("a.bin", 0x00, 0x10, crc_of(a)),
        ROM_LOAD("b.bin", 0x10, 0x10, crc_of(b)),
        ROM_LOAD("c.bin", 0x20, 0x10, crc_of(c)),
        ROM_LOAD("d.bin", 0x30, 0x10, crc_of(d)),
        ROM_LOAD("e.bin", 0x40, 0x10, crc_of(e)),
        ROM_LOAD("f.bin", 0x50, 0x10, crc_of(f)),
        ROM_REGION(0x20, MEMREGION_GFX1),
        ROM_LOAD("a.bin", 0x00, 0x10, crc_of(a)),
        ROM_LOAD("b.bin", 0x10, 0x10, crc_of(b)),
        ROM_LIST_END(),
    };
    const std::string denied = std::strerror(EACCES), loop = std::strerror(ELOOP);
    std::string printed;
    bool mode_in_force;
    {
        // Run as root, the rights that read any file are given up meanwhile.
        vt::Unreadable locked(dir + "a.bin");
        mode_in_force = locked.in_force();
        EXPECT_EQ(load(list, &printed), 1);
    }
    EXPECT_EQ(count_of(printed, "Cannot read " + dir + "b.bin\n" + loop + "\n"), 1u) << printed;
    EXPECT_EQ(count_of(printed, "b.bin        NOT READABLE (" + loop + ")\n"), 2u) << printed;
    EXPECT_NE(printed.find("c.bin        NOT FOUND\n"), std::string::npos) << printed;
    for (const char* loaded : {"d.bin ", "e.bin ", "f.bin "}) EXPECT_EQ(printed.find(loaded), std::string::npos) << printed;
    const uint8_t* cpu = memory_region_base(MEMREGION_CPU1);
    ASSERT_NE(cpu, nullptr);
    EXPECT_EQ(Bytes(cpu + 0x30, cpu + 0x60), [&] {
        Bytes def = d;
        def.insert(def.end(), e.begin(), e.end());
        def.insert(def.end(), f.begin(), f.end());
        return def;
    }());
    if (!mode_in_force) GTEST_SKIP() << "the rights to read any file could not be given up: a.bin not checked";
    EXPECT_EQ(count_of(printed, "Cannot read " + dir + "a.bin\n" + denied + "\n"), 1u) << printed;
    EXPECT_EQ(count_of(printed, "a.bin        NOT READABLE (" + denied + ")\n"), 2u) << printed;
}

// A game folder that may not be looked into (no one may search it, or it is
// a link to itself): every ROM the search would have looked for in it is
// unreadable for the folder's cause, printed once with the folder's path.
TEST_F(RomLoad, RomsOfAFolderThatMayNotBeSearchedAreUnreadableForItsCause) {
    namespace fs = std::filesystem;
    const Bytes a = pattern(0x10, 'a'), b = pattern(0x10, 'b');
    const RomModule list[] = {
        ROM_REGION(0x20, MEMREGION_CPU1),
        ROM_LOAD("a.bin", 0x00, 0x10, crc_of(a)),
        ROM_LOAD("b.bin", 0x10, 0x10, crc_of(b)),
        ROM_LIST_END(),
    };
    const std::string dir = roms + "/clone";
    for (const bool self_link : {true, false}) {  // the link first: it needs no rights given up
        fs::remove_all(dir);
        std::string cause;
        std::string printed;
        if (self_link) {
            fs::create_symlink("clone", dir);
            cause = std::strerror(ELOOP);
            EXPECT_EQ(load(list, &printed), 1);
        } else {
            write_file(folder("clone") + "a.bin", a);
            write_file(dir + "/b.bin", b);
            cause = std::strerror(EACCES);
            vt::Unreadable locked(dir);
            if (!locked.in_force()) GTEST_SKIP() << "the rights to search any folder could not be given up";
            EXPECT_EQ(load(list, &printed), 1);
        }
        EXPECT_EQ(count_of(printed, "Cannot read " + dir + "\n" + cause + "\n"), 1u) << printed;
        EXPECT_EQ(count_of(printed, "Cannot read "), 1u) << printed;
        EXPECT_NE(printed.find("a.bin        NOT READABLE (" + cause + ")\n"), std::string::npos) << printed;
        EXPECT_NE(printed.find("b.bin        NOT READABLE (" + cause + ")\n"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("NOT FOUND"), std::string::npos) << printed;
    }
}

// Loose files that open but whose reads then fail (a failing disk or card),
// from their first byte or only past the ROM's length, where the rest is
// read for the whole file's CRC: their ROMs are unreadable for the system's
// cause, printed once with the file's path however often the list names it;
// a missing file beside them stays missing, and one with a good copy further
// on (the parent's archive) loads, the game running when that is all.
TEST_F(RomLoad, LooseRomsWhoseReadsFailAreUnreadableForTheSystemsCause) {
    const Bytes a = pattern(0x40, 'a'), c = pattern(0x10, 'c'), d = pattern(0x10, 'd');
    const std::string dir = folder("clone");
    write_file(dir + "a.bin", a);  // longer than its ROM: read to 0x11 bytes, the rest for the CRC
    write_file(dir + "d.bin", d);
    write_zip(roms + "/parent.zip", {{"d.bin", d}});
    const RomModule list[] = {
        ROM_REGION(0x30, MEMREGION_CPU1),
        ROM_LOAD("a.bin", 0x00, 0x10, crc_of(a)),
        ROM_LOAD("c.bin", 0x10, 0x10, crc_of(c)),
        ROM_LOAD("d.bin", 0x20, 0x10, crc_of(d)),
        ROM_REGION(0x10, MEMREGION_GFX1),
        ROM_LOAD("a.bin", 0x00, 0x10, crc_of(a)),
        ROM_LIST_END(),
    };
    const std::string io = std::strerror(EIO);
    for (const int64_t good_bytes : {0, 0x20}) {
        file_read_fault_set(EIO, good_bytes);
        std::string printed;
        EXPECT_EQ(load(list, &printed), 1) << good_bytes;
        EXPECT_EQ(count_of(printed, "Cannot read " + dir + "a.bin\n" + io + "\n"), 1u) << printed;
        EXPECT_EQ(count_of(printed, "a.bin        NOT READABLE (" + io + ")\n"), 2u) << printed;
        EXPECT_NE(printed.find("c.bin        NOT FOUND\n"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("d.bin "), std::string::npos) << printed;
        EXPECT_EQ(cpu_bytes(0x20, 0x30), d) << good_bytes;
    }
    const RomModule only_d[] = {
        ROM_REGION(0x10, MEMREGION_CPU1),
        ROM_LOAD("d.bin", 0x00, 0x10, crc_of(d)),
        ROM_LIST_END(),
    };
    file_read_fault_set(EIO, 0);
    std::string printed;
    EXPECT_EQ(load(only_d, &printed), 0);
    EXPECT_EQ(printed, "Cannot read " + dir + "d.bin\n" + io + "\n");
    EXPECT_EQ(cpu_bytes(0, 0x10), d);
}

// The game's archive whose reads the system fails with an error (a failing
// disk or card), of its end record, its directory or a file's data, stored
// or deflated, the archive read afresh or cached by an earlier load: each
// file it should give is unreadable for the system's cause, printed once
// under the archive's path, and nothing calls the archive corrupt; files
// whose reads are not hit load.
TEST_F(RomLoad, RomsOfAnArchiveWhoseReadsFailAreUnreadableForTheSystemsCause) {
    const Bytes a = pattern(0x100, 'a'), b = pattern(0x100, 'b');
    ziptest::Archive zip;
    zip.entries = {{.name = "a.bin", .data = a}, {.name = "b.bin", .data = b, .deflated = true}};
    zip.comment = std::string(1000, 'c');  // keeps the directory out of the tail searched for the end record
    const Bytes bytes = ziptest::build(zip);
    const uint64_t end_record = bytes.size() - 22 - zip.comment.size();
    const uint64_t directory = zip_get_u32(bytes.data() + end_record + 16);
    const uint64_t a_data = 30 + 5, b_data = a_data + a.size() + 30 + 5;
    const std::string path = roms + "/clone.zip";
    const RomModule list[] = {
        ROM_REGION(0x200, MEMREGION_CPU1),
        ROM_LOAD("a.bin", 0x000, 0x100, crc_of(a)),
        ROM_LOAD("b.bin", 0x100, 0x100, crc_of(b)),
        ROM_LIST_END(),
    };
    struct File {
        const char* name;
        const Bytes* data;
        size_t at;  // its place in the region
    } files[] = {{"a.bin", &a, 0x000}, {"b.bin", &b, 0x100}};
    struct Case {
        const char* what;
        uint64_t first, end;  // the archive's bytes whose reads fail
        bool cached;          // a good load read the archive's directory before
        bool readable[2];     // each of files
    } cases[] = {
        {"end record", end_record, end_record + 1, false, {false, false}},
        {"directory", directory, directory + 1, false, {false, false}},
        {"stored data", a_data + 0x80, a_data + 0x81, false, {false, true}},
        {"stored data, cached", a_data, a_data + 1, true, {false, true}},
        {"deflated data", b_data + 1, b_data + 2, false, {true, false}},
        {"deflated data, cached", b_data, b_data + 1, true, {true, false}},
    };
    const std::string io = std::strerror(EIO);
    for (const Case& c : cases) {
        zip_cache_flush();
        ziptest::write_file(path, bytes);
        std::string printed;
        if (c.cached) {
            ASSERT_EQ(load(list, &printed), 0) << c.what << "\n" << printed;
        }
        zip_read_fault_set(EIO, c.first, c.end);
        EXPECT_EQ(load(list, &printed), 1) << c.what;
        zip_read_fault_set(0, 0, 0);
        EXPECT_EQ(count_of(printed, "Error in zipfile " + path + "\n" + io + "\n"), 1u) << c.what << "\n" << printed;
        EXPECT_EQ(printed.find("corrupt"), std::string::npos) << c.what << "\n" << printed;
        EXPECT_EQ(printed.find("NOT FOUND"), std::string::npos) << c.what << "\n" << printed;
        for (size_t i = 0; i < std::size(files); i++) {
            const File& f = files[i];
            const std::string line = std::string(f.name) + "        NOT READABLE (" + io + ")\n";
            EXPECT_EQ(count_of(printed, line), c.readable[i] ? 0u : 1u) << c.what << " " << f.name << "\n" << printed;
            if (c.readable[i]) {
                EXPECT_EQ(cpu_bytes(f.at, f.at + 0x100), *f.data) << c.what << " " << f.name;
            }
        }
    }
}

// A file of a readable game folder that links into a folder no one may
// search: the refusal is the file's and names it, not its game folder, whose
// other files load.
TEST_F(RomLoad, ARomLinkedIntoAFolderThatMayNotBeSearchedNamesTheFile) {
    namespace fs = std::filesystem;
    const Bytes a = pattern(0x10, 'a'), b = pattern(0x10, 'b');
    const std::string dir = folder("clone"), elsewhere = folder("elsewhere");
    write_file(dir + "a.bin", a);
    write_file(elsewhere + "b.bin", b);
    fs::create_symlink(elsewhere + "b.bin", dir + "b.bin");
    const RomModule list[] = {
        ROM_REGION(0x20, MEMREGION_CPU1),
        ROM_LOAD("a.bin", 0x00, 0x10, crc_of(a)),
        ROM_LOAD("b.bin", 0x10, 0x10, crc_of(b)),
        ROM_LIST_END(),
    };
    const std::string denied = std::strerror(EACCES);
    std::string printed;
    {
        // Run as root, the rights that search any folder are given up meanwhile.
        vt::Unreadable locked(elsewhere);
        if (!locked.in_force()) GTEST_SKIP() << "the rights to search any folder could not be given up";
        EXPECT_EQ(load(list, &printed), 1);
    }
    EXPECT_EQ(count_of(printed, "Cannot read " + dir + "b.bin\n" + denied + "\n"), 1u) << printed;
    EXPECT_EQ(count_of(printed, "Cannot read "), 1u) << printed;
    EXPECT_NE(printed.find("b.bin        NOT READABLE (" + denied + ")\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("a.bin "), std::string::npos) << printed;
    EXPECT_EQ(cpu_bytes(0, 0x10), a);
}

// Two archives of the search refused for different causes: each ROM's line
// gives the causes its own search met, the game's own archive's first, not
// only the cause of the archive refused last.
TEST_F(RomLoad, EachRomOfArchivesRefusedForDifferentCausesGivesItsOwnSearchsCauses) {
    namespace fs = std::filesystem;
    const Bytes a = pattern(0x10, 'a'), p = pattern(0x10, 'p');
    const RomModule list[] = {
        ROM_REGION(0x20, MEMREGION_CPU1),
        ROM_LOAD("a.bin", 0x00, 0x10, crc_of(a)),  // only in the game's own archive
        ROM_LOAD("p.bin", 0x10, 0x10, crc_of(p)),  // only in the parent's
        ROM_LIST_END(),
    };
    // First refusals that hold whatever the rights (the game's archive a link
    // to itself, the parent's name too long for the system), then the game's
    // archive no one may read and the parent's a link to itself.
    const std::string long_name(252, 'p');
    for (const bool by_mode : {false, true}) {
        zip_cache_flush();
        fs::remove_all(roms);
        fs::create_directories(roms);
        parent.name = by_mode ? "parent" : long_name.c_str();
        const std::string own = roms + "/clone.zip", parents = roms + "/" + parent.name + ".zip";
        std::string own_cause, parent_cause;
        std::string printed;
        if (by_mode) {
            write_zip(own, {{"a.bin", a}});
            fs::create_symlink("parent.zip", parents);
            own_cause = std::strerror(EACCES);
            parent_cause = std::strerror(ELOOP);
            vt::Unreadable locked(own);
            if (!locked.in_force()) GTEST_SKIP() << "the rights to read any file could not be given up";
            EXPECT_EQ(load(list, &printed), 1);
        } else {
            fs::create_symlink("clone.zip", own);
            own_cause = std::strerror(ELOOP);
            parent_cause = std::strerror(ENAMETOOLONG);
            EXPECT_EQ(load(list, &printed), 1);
        }
        EXPECT_EQ(count_of(printed, "Error in zipfile " + own + "\n" + own_cause + "\n"), 1u) << printed;
        EXPECT_EQ(count_of(printed, "Error in zipfile " + parents + "\n" + parent_cause + "\n"), 1u) << printed;
        const std::string causes = "NOT READABLE (" + own_cause + "; " + parent_cause + ")\n";
        EXPECT_NE(printed.find("a.bin        " + causes), std::string::npos) << printed;
        EXPECT_NE(printed.find("p.bin        " + causes), std::string::npos) << printed;
    }
}

// A file far longer than its ROM: read to its length and one byte more, and
// reported as the wrong length with its real length.
TEST_F(RomLoad, OversizedFileIsReadOnlyToItsLengthAndOneByteMore) {
    const std::string dir = roms + "/clone";
    std::filesystem::create_directories(dir);
    write_file(dir + "/big.bin", pattern(0x100, 3));
    std::filesystem::resize_file(dir + "/big.bin", 1500000000);  // sparse: no disk space taken
    const RomModule list[] = {
        ROM_REGION(0x200, MEMREGION_CPU1),
        ROM_LOAD("big.bin", 0x000, 0x100, crc_of(pattern(0x100, 3))),
        ROM_LIST_END(),
    };
    std::string printed;
    EXPECT_EQ(load(list, &printed), 0);  // a wrong length only warns
    EXPECT_NE(printed.find("big.bin      WRONG LENGTH (expected: 00000100 found: 59682f00)"), std::string::npos)
        << printed;
    EXPECT_EQ(std::memcmp(memory_region_base(MEMREGION_CPU1), pattern(0x100, 3).data(), 0x100), 0);
}

}  // namespace
