#include "ceshell/fileio.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/errorlog.h"
#include "core/unzip.h"
#include "core/zip/zip_builder.h"
#include "device/device_fs.h"
#include "device/device_headless.h"
#include "support/file_rights.h"

using namespace ziptest;

namespace {

const std::string PROGRAM = "\\Program Files\\VornCE3\\";
const std::string ROMS0 = PROGRAM + "roms";
const std::string ROMS1 = "\\Storage Card" + PROGRAM + "roms";
const std::string ROMS2 = "\\My Documents\\Roms";
const std::string ROMS3 = "\\My Documents";

class FileLayerTest : public ::testing::Test {
protected:
    std::string root;

    void SetUp() override {
        char tmpl[] = "/tmp/vorn_files_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        ASSERT_TRUE(device_fs_set_root(root));
        file_folders_init();
    }
    void TearDown() override {
        zip_cache_flush();
        std::filesystem::remove_all(root);
    }

    // Writes a file at a device path, making its folders.
    void put(const std::string& device_path, const Bytes& bytes) {
        write_file(device_fs_host_path(device_path), bytes);
    }
    void put_zip(const std::string& device_path, std::vector<Entry> entries) {
        Archive a;
        a.entries = std::move(entries);
        put(device_path, build(a));
    }
    Bytes read_device(const std::string& device_path) { return read_file(device_fs_host_path(device_path)); }

    static Bytes read_all(HostFile* h) {
        Bytes out(static_cast<size_t>(host_file_size(h)));
        EXPECT_EQ(host_file_read(h, out.data(), static_cast<int32_t>(out.size())), static_cast<int32_t>(out.size()));
        return out;
    }
    // A plain file reports no size: read until nothing comes.
    static Bytes read_plain(HostFile* h) {
        Bytes out;
        uint8_t piece[256];
        while (int32_t n = host_file_read(h, piece, sizeof piece)) out.insert(out.end(), piece, piece + n);
        return out;
    }
};

TEST_F(FileLayerTest, FolderListsFollowTheProgramFolder) {
    EXPECT_EQ(file_rom_folders(), (std::vector<std::string>{ROMS0, ROMS1, ROMS2, ROMS3}));
    EXPECT_EQ(file_sample_folders(),
              (std::vector<std::string>{ROMS0, ROMS1, "\\My Documents\\samples", "\\My Documents"}));
    EXPECT_EQ(file_settings_folder(), PROGRAM + "cfg");
    EXPECT_EQ(file_highscore_folder(), PROGRAM + "hi");
}

TEST_F(FileLayerTest, RomsLoadWholeFromArchivesAndFoldersWithTheirRealCrc) {
    Bytes stored = pattern(3000, 1), deflated = pattern(5000, 2), loose = pattern(700, 3);
    put_zip(ROMS0 + "\\pacman.zip", {{.name = "pacman.6e", .data = stored}, {.name = "pacman.6f", .data = deflated, .deflated = true}});
    put(ROMS0 + "\\galaxian\\7f.bin", loose);

    struct Case {
        const char* game;
        const char* file;
        const Bytes* expected;
        int kind;
    } cases[] = {{"pacman", "pacman.6e", &stored, HOST_FILE_ZIPPED},
                 {"pacman", "pacman.6f", &deflated, HOST_FILE_ZIPPED},
                 {"galaxian", "7f.bin", &loose, HOST_FILE_LOADED}};
    for (const Case& c : cases) {
        HostFile* h = host_file_open(c.game, c.file, HOST_FILETYPE_ROM, 0);
        ASSERT_NE(h, nullptr) << c.file;
        EXPECT_EQ(h->kind, c.kind);
        EXPECT_EQ(host_file_size(h), static_cast<int32_t>(c.expected->size()));
        EXPECT_EQ(host_file_crc(h), crc_of(*c.expected));
        EXPECT_EQ(read_all(h), *c.expected);
        host_file_close(h);
    }
    EXPECT_EQ(host_file_open("pacman", "missing.rom", HOST_FILETYPE_ROM, 0), nullptr);
    EXPECT_EQ(host_file_open("nogame", "pacman.6e", HOST_FILETYPE_ROM, 0), nullptr);
}

// A bad archive entry's CRC in the directory does not hide bad data: the
// reported CRC is that of the bytes loaded.
TEST_F(FileLayerTest, ReportedCrcIsThatOfTheData) {
    Bytes rom = pattern(256, 4);
    put_zip(ROMS0 + "\\game.zip", {{.name = "a.rom", .data = rom, .crc = 0x12345678u}});
    HostFile* h = host_file_open("game", "a.rom", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(host_file_crc(h), crc_of(rom));
    host_file_close(h);
}

TEST_F(FileLayerTest, SearchFoldersAreTriedInOrder) {
    const std::string folders[] = {ROMS0, ROMS1, ROMS2, ROMS3};
    for (int f = 0; f < 4; ++f) {
        for (bool as_zip : {true, false}) {
            std::string game = "g" + std::to_string(f) + (as_zip ? "z" : "d");
            Bytes rom = pattern(100, static_cast<uint8_t>(f));
            if (as_zip)
                put_zip(folders[f] + "\\" + game + ".zip", {{.name = "r.bin", .data = rom}});
            else
                put(folders[f] + "\\" + game + "\\r.bin", rom);
            EXPECT_EQ(host_file_locate(game.c_str(), HOST_FILETYPE_ROM), f + 1) << game;
            HostFile* h = host_file_open(game.c_str(), "r.bin", HOST_FILETYPE_ROM, 0);
            ASSERT_NE(h, nullptr) << game;
            EXPECT_EQ(read_all(h), rom);
            host_file_close(h);
        }
    }
    EXPECT_EQ(host_file_locate("nothing", HOST_FILETYPE_ROM), 0);
}

TEST_F(FileLayerTest, EarlierFolderWinsAndArchiveBeatsFolderWithinOne) {
    Bytes in_folder0 = pattern(10, 1), in_zip3 = pattern(10, 2), in_zip1 = pattern(10, 3), in_dir1 = pattern(10, 4);
    put(ROMS0 + "\\pacman\\a.rom", in_folder0);
    put_zip(ROMS3 + "\\pacman.zip", {{.name = "a.rom", .data = in_zip3}});
    EXPECT_EQ(host_file_locate("pacman", HOST_FILETYPE_ROM), 1);
    EXPECT_EQ(host_file_locate(nullptr, HOST_FILETYPE_ROM), 4);  // the search goes on after the last find
    EXPECT_EQ(host_file_locate(nullptr, HOST_FILETYPE_ROM), 0);
    HostFile* h = host_file_open("pacman", "a.rom", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(read_all(h), in_folder0);
    host_file_close(h);

    put_zip(ROMS1 + "\\mspacman.zip", {{.name = "a.rom", .data = in_zip1}});
    put(ROMS1 + "\\mspacman\\a.rom", in_dir1);
    put(ROMS1 + "\\mspacman\\b.rom", in_dir1);
    h = host_file_open("mspacman", "a.rom", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(read_all(h), in_zip1);
    host_file_close(h);
    // Not in the archive: the folder beside it is tried next.
    h = host_file_open("mspacman", "b.rom", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(read_all(h), in_dir1);
    host_file_close(h);
}

TEST_F(FileLayerTest, AFolderNamedLikeAnArchiveIsNotOne) {
    std::filesystem::create_directories(device_fs_host_path(ROMS0 + "\\pacman.zip"));
    EXPECT_EQ(host_file_locate("pacman", HOST_FILETYPE_ROM), 0);
    put(ROMS2 + "\\pacman\\a.rom", pattern(8, 1));
    EXPECT_EQ(host_file_locate("pacman", HOST_FILETYPE_ROM), 3);
    HostFile* h = host_file_open("pacman", "a.rom", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    host_file_close(h);
}

TEST_F(FileLayerTest, BrokenArchiveDoesNotStopTheSearch) {
    put(ROMS0 + "\\pacman.zip", bytes_of("this is no archive"));
    put(ROMS2 + "\\pacman.zip", {});
    Bytes rom = pattern(40, 6);
    put(ROMS3 + "\\pacman\\a.rom", rom);
    testing::internal::CaptureStdout();
    HostFile* h = host_file_open("pacman", "a.rom", HOST_FILETYPE_ROM, 0);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(read_all(h), rom);
    host_file_close(h);
    EXPECT_NE(out.find("pacman.zip: zip file corrupt"), std::string::npos);
}

// A game's archive that may not be read (its mode lets no one read it, or
// its folder may not be searched) is reported once with the system's cause,
// whatever the number of ROMs asked of it, and the search goes on.
TEST_F(FileLayerTest, AnArchiveThatMayNotBeReadIsReportedWithItsCause) {
    namespace fs = std::filesystem;
    const Bytes a = pattern(40, 1), b = pattern(50, 2);
    put(ROMS3 + "\\g\\a.rom", a);
    put(ROMS3 + "\\g\\b.rom", b);
    for (const bool whole_folder : {false, true}) {
        zip_cache_flush();
        zip_damage_reset();
        put_zip(ROMS0 + "\\g.zip", {{.name = "a.rom", .data = a}, {.name = "b.rom", .data = b}});
        const std::string archive = device_fs_host_path(ROMS0 + "\\g.zip");
        std::string out;
        {
            vt::Unreadable locked(whole_folder ? device_fs_host_path(ROMS0) : archive);
            if (!locked.in_force()) GTEST_SKIP() << "the rights to read anything could not be given up";
            testing::internal::CaptureStdout();
            for (const auto& [name, bytes] : {std::pair{"a.rom", a}, std::pair{"b.rom", b}}) {
                HostFile* h = host_file_open("g", name, HOST_FILETYPE_ROM, 0);
                EXPECT_NE(h, nullptr) << name;
                if (h) {
                    EXPECT_EQ(read_all(h), bytes) << name;
                    host_file_close(h);
                }
            }
            out = testing::internal::GetCapturedStdout();
        }
        // A folder that may not be searched hides the game's folder in it too.
        const std::string folder_too =
            whole_folder ? "Cannot read " + device_fs_host_path(ROMS0 + "\\g") + "\n" + std::strerror(EACCES) + "\n" : "";
        EXPECT_EQ(out, "Error in zipfile " + archive + "\n" + std::strerror(EACCES) + "\n" + folder_too) << whole_folder;
    }
}

// A ROM file of the game's folder that is there but may not be read (a link
// to itself) is printed with its cause once until the next reset, each
// search's causes are taken apart from the others', and the search goes on
// to a good copy. A sample in that place is passed over as it always was,
// without a word.
TEST_F(FileLayerTest, ARomFileThatMayNotBeReadIsReportedOnceWithItsCause) {
    const Bytes rom = pattern(30, 3);
    const std::string link = device_fs_host_path(ROMS0 + "\\g") + "/a.rom";
    std::filesystem::create_directories(device_fs_host_path(ROMS0 + "\\g"));
    std::filesystem::create_symlink("a.rom", link);
    put(ROMS3 + "\\g\\a.rom", rom);
    const std::string loop = std::strerror(ELOOP);
    const std::string line = "Cannot read " + link + "\n" + loop + "\n";
    host_file_refusals_reset();
    testing::internal::CaptureStdout();
    for (int round = 0; round < 3; round++) {
        if (round == 2) host_file_refusals_reset();
        HostFile* h = host_file_open("g", "a.rom", HOST_FILETYPE_ROM, 0);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(read_all(h), rom);
        host_file_close(h);
        EXPECT_EQ(std::string(host_file_refusals_take()), loop) << round;
        EXPECT_EQ(std::string(host_file_refusals_take()), "") << round;
    }
    HostFile* h = host_file_open("g", "a.rom", HOST_FILETYPE_SAMPLE, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(read_plain(h), rom);
    host_file_close(h);
    EXPECT_EQ(std::string(host_file_refusals_take()), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line + line);
}

TEST_F(FileLayerTest, NamesAreFoundWhateverTheirCase) {
    Bytes a = pattern(20, 7), b = pattern(20, 8);
    put_zip(ROMS0 + "\\PACMAN.ZIP", {{.name = "ROMS/PACMAN.6E", .data = a}});
    put(ROMS2 + "\\Galaxian\\GalMidw.U", b);
    HostFile* h = host_file_open("pacman", "pacman.6e", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(read_all(h), a);
    host_file_close(h);
    h = host_file_open("galaxian", "galmidw.u", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(read_all(h), b);
    host_file_close(h);
    EXPECT_EQ(host_file_locate("GALAXIAN", HOST_FILETYPE_ROM), 3);
}

TEST_F(FileLayerTest, RomFoundByItsCrcUnderAnotherName) {
    Bytes rom = pattern(64, 9);
    put_zip(ROMS0 + "\\parent.zip", {{.name = "renamed.bin", .data = rom, .deflated = true}});
    char hex[9];
    snprintf(hex, sizeof hex, "%08x", crc_of(rom));
    HostFile* h = host_file_open("parent", hex, HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(read_all(h), rom);
    EXPECT_EQ(host_file_crc(h), crc_of(rom));
    host_file_close(h);
}

TEST_F(FileLayerTest, InMemoryReadsSeeksAndSwaps) {
    put_zip(ROMS0 + "\\g.zip", {{.name = "r", .data = {1, 2, 3, 4, 5, 6, 7}}});
    HostFile* h = host_file_open("g", "r", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    uint8_t buf[16] = {};

    EXPECT_EQ(host_file_read(h, buf, 5), 5);
    EXPECT_EQ(host_file_read(h, buf, 5), 2);  // what is left
    EXPECT_EQ(buf[0], 6);
    EXPECT_EQ(host_file_read(h, buf, 5), 0);

    struct Seek {
        int32_t offset, origin, position;
    } seeks[] = {{-3, 0, 0}, {3, 0, 3}, {2, 1, 5}, {-9, 1, 0}, {-2, 2, 5}, {4, 2, 7}, {100, 0, 7}, {1, 0, 1}, {4, 9, 1}};
    for (const Seek& s : seeks) {
        EXPECT_EQ(host_file_seek(h, s.offset, s.origin), 0);
        EXPECT_EQ(h->position, s.position) << s.offset << "," << s.origin;
    }

    host_file_seek(h, 0, 0);
    EXPECT_EQ(host_file_read_swapped(h, buf, 4), 4);
    EXPECT_EQ(Bytes(buf, buf + 4), (Bytes{2, 1, 4, 3}));

    std::fill(std::begin(buf), std::end(buf), 0xee);
    host_file_seek(h, 4, 0);
    EXPECT_EQ(host_file_read_strided(h, buf, 5, 2), 3);  // only three bytes are left
    EXPECT_EQ(Bytes(buf, buf + 8), (Bytes{5, 0xee, 6, 0xee, 7, 0xee, 0xee, 0xee}));

    testing::internal::CaptureStdout();
    EXPECT_EQ(host_file_write(h, buf, 2), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "writing to zip files not supported\n");
    host_file_close(h);
}

TEST_F(FileLayerTest, HandlesTakeTheLowestFreeSlot) {
    put_zip(ROMS0 + "\\g.zip", {{.name = "r", .data = {1}}});
    // Writing a ROM is refused before any slot is taken.
    EXPECT_EQ(host_file_open("g", "r", HOST_FILETYPE_ROM, 1), nullptr);
    EXPECT_EQ(host_file_open("g", "r", HOST_FILETYPE_SAMPLE, 1), nullptr);

    std::vector<HostFile*> open;
    for (int i = 0; i < HOST_FILE_SLOTS; ++i) {
        HostFile* h = host_file_open("g", "r", HOST_FILETYPE_ROM, 0);
        ASSERT_NE(h, nullptr) << i;
        EXPECT_EQ(h->slot, i);
        open.push_back(h);
    }
    EXPECT_EQ(host_file_open("g", "r", HOST_FILETYPE_ROM, 0), nullptr);  // all 500 in use
    host_file_close(open[300]);
    host_file_close(open[7]);
    HostFile* h = host_file_open("g", "r", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->slot, 7);
    open[7] = h;
    // A failed open gives its slot back.
    EXPECT_EQ(host_file_open("g", "missing", HOST_FILETYPE_ROM, 0), nullptr);
    h = host_file_open("g", "r", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->slot, 300);
    open[300] = h;
    for (HostFile* f : open) host_file_close(f);
}

TEST_F(FileLayerTest, RefusedTypesOpenNothing) {
    put(PROGRAM + "cfg\\g.cfg", {1});
    for (int32_t type : {0, 6, HOST_FILETYPE_STATE, 11}) {
        for (int32_t write : {0, 1}) EXPECT_EQ(host_file_open("g", "g.cfg", type, write), nullptr) << type;
    }
    put(ROMS0 + "\\g\\x", {1});
    EXPECT_EQ(host_file_locate("g", HOST_FILETYPE_SNAPSHOT), 0);
    EXPECT_EQ(host_file_locate("g", HOST_FILETYPE_ROM), 1);
}

// Non-volatile RAM "<game>.nv", memory cards "<file>" in their folders, and
// artwork from "<game>.zip" or the "<game>" folder: plain names only,
// written whole through a temporary file, artwork never written.
TEST_F(FileLayerTest, NvramMemoryCardsAndArtwork) {
    HostFile* f = host_file_open("g", nullptr, HOST_FILETYPE_NVRAM, 1);
    ASSERT_NE(f, nullptr);
    const uint8_t bytes[3] = {1, 2, 3};
    EXPECT_EQ(host_file_write(f, bytes, 3), 3);
    EXPECT_FALSE(std::filesystem::exists(device_fs_host_path(PROGRAM + "nvram\\g.nv")));  // not before the close
    host_file_close(f);
    f = host_file_open("G", nullptr, HOST_FILETYPE_NVRAM, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_plain(f), (Bytes{1, 2, 3}));
    host_file_close(f);

    put(PROGRAM + "memcard\\MEMCARD.000", {9, 8});
    f = host_file_open(nullptr, "MEMCARD.000", HOST_FILETYPE_MEMCARD, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_plain(f), (Bytes{9, 8}));
    host_file_close(f);

    put_zip(PROGRAM + "artwork\\g.zip", {{"back.png", {7}}});
    put(PROGRAM + "artwork\\g\\back.png", {6});
    put(PROGRAM + "artwork\\g\\front.png", {5});
    for (auto [name, first] : {std::pair{"back.png", 7}, std::pair{"front.png", 5}}) {
        f = host_file_open("g", name, HOST_FILETYPE_ARTWORK, 0);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(read_plain(f), (Bytes{static_cast<uint8_t>(first)})) << name;
        host_file_close(f);
    }
    EXPECT_EQ(host_file_open("g", "back.png", HOST_FILETYPE_ARTWORK, 1), nullptr);
    EXPECT_EQ(host_file_open("..", nullptr, HOST_FILETYPE_NVRAM, 1), nullptr);
    EXPECT_EQ(host_file_open(nullptr, "a\\b", HOST_FILETYPE_MEMCARD, 1), nullptr);
    EXPECT_EQ(host_file_open("g", "..\\x.png", HOST_FILETYPE_ARTWORK, 0), nullptr);
    EXPECT_EQ(host_file_open("h", nullptr, HOST_FILETYPE_NVRAM, 0), nullptr);
}

// Snapshots are written only: "<name>.png" in the snapshot folder.
TEST_F(FileLayerTest, SnapshotsAreWrittenIntoTheirFolderOnly) {
    EXPECT_EQ(host_file_open("g", "g", HOST_FILETYPE_SNAPSHOT, 0), nullptr);
    EXPECT_EQ(host_file_open("g", "..\\g", HOST_FILETYPE_SNAPSHOT, 1), nullptr);
    HostFile* f = host_file_open("g", "g", HOST_FILETYPE_SNAPSHOT, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(host_file_write(f, "png", 3), 3);
    host_file_close(f);
    EXPECT_EQ(host_file_locate("g", HOST_FILETYPE_SNAPSHOT), 1);
    EXPECT_EQ(host_file_locate("h", HOST_FILETYPE_SNAPSHOT), 0);
    std::ifstream in(device_fs_host_path(PROGRAM + "snap\\g.png"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "png");
}

// Names from game and ROM lists cannot reach outside the folder they belong in.
TEST_F(FileLayerTest, NamesThatWouldLeaveTheirFolderAreRefused) {
    put(ROMS0 + "\\a\\b\\x.rom", {1});
    put(ROMS0 + "\\game\\sub\\x.rom", {2});
    put(ROMS0 + "\\x.rom", {3});
    put(PROGRAM + "secret.rom", {4});
    put(PROGRAM + "cfg\\a\\b.cfg", {5});
    struct Case {
        const char* game;
        const char* file;
    } roms[] = {{"a/b", "x.rom"},   {"a\\b", "x.rom"},     {"game", "sub/x.rom"}, {"game", "sub\\x.rom"},
                {"", "x.rom"},      {".", "x.rom"},        {"..", "secret.rom"},  {"game", "..\\..\\secret.rom"},
                {"game", ".."},     {"\\Program Files", "x"}, {nullptr, "x.rom"}, {"game", nullptr}};
    for (const Case& c : roms)
        EXPECT_EQ(host_file_open(c.game, c.file, HOST_FILETYPE_ROM, 0), nullptr)
            << (c.game ? c.game : "null") << " " << (c.file ? c.file : "null");
    for (const char* game : {"a/b", "a\\b", "..", "", "."}) {
        EXPECT_EQ(host_file_locate(game, HOST_FILETYPE_ROM), 0) << game;
        EXPECT_EQ(host_file_open(game, nullptr, HOST_FILETYPE_CONFIG, 0), nullptr) << game;
        EXPECT_EQ(host_file_open(game, nullptr, HOST_FILETYPE_HIGHSCORE, 1), nullptr) << game;
    }
    EXPECT_FALSE(std::filesystem::exists(device_fs_host_path(PROGRAM + "hi\\a\\b.hi")));
}

TEST_F(FileLayerTest, SettingsAndHighScoresWriteAndReadBack) {
    struct Case {
        int32_t type;
        std::string folder, extension;
    } cases[] = {{HOST_FILETYPE_CONFIG, PROGRAM + "cfg", "cfg"}, {HOST_FILETYPE_HIGHSCORE, PROGRAM + "hi", "hi"}};
    for (const Case& c : cases) {
        EXPECT_EQ(host_file_open("pacman", nullptr, c.type, 0), nullptr);  // nothing yet
        HostFile* w = host_file_open("pacman", nullptr, c.type, 1);
        ASSERT_NE(w, nullptr);
        const uint8_t data[] = {1, 2, 3, 4, 5};
        EXPECT_EQ(host_file_write(w, data, 3), 3);
        EXPECT_EQ(host_file_write_swapped(w, data + 3, 2), 2);
        EXPECT_EQ(data[3], 4);  // the caller's bytes are left as they were
        EXPECT_EQ(host_file_size(w), 0);
        host_file_close(w);
        EXPECT_EQ(read_device(c.folder + "\\pacman." + c.extension), (Bytes{1, 2, 3, 5, 4}));

        HostFile* r = host_file_open("pacman", nullptr, c.type, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind, HOST_FILE_PLAIN);
        EXPECT_EQ(host_file_crc(r), crc_of(Bytes{1, 2, 3, 5, 4}));
        uint8_t got[8] = {};
        EXPECT_EQ(host_file_seek(r, 1, 0), 0);
        EXPECT_EQ(host_file_read(r, got, 8), 4);
        EXPECT_EQ(Bytes(got, got + 4), (Bytes{2, 3, 5, 4}));
        host_file_close(r);
    }
    // Only the written files are left in the folders.
    int files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(device_fs_host_path(PROGRAM)))
        files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}

TEST_F(FileLayerTest, ReadingFallsBackToTheArchiveAtTheRoot) {
    Bytes cfg = pattern(77, 10), hi = pattern(33, 11);
    put_zip("\\cfg.zip", {{.name = "pacman.cfg", .data = cfg, .deflated = true}});
    put_zip("\\hi.zip", {{.name = "pacman.hi", .data = hi}});
    HostFile* h = host_file_open("pacman", nullptr, HOST_FILETYPE_CONFIG, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->kind, HOST_FILE_ZIPPED);
    EXPECT_EQ(host_file_size(h), 77);
    EXPECT_EQ(read_all(h), cfg);
    host_file_close(h);
    h = host_file_open("pacman", nullptr, HOST_FILETYPE_HIGHSCORE, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(read_all(h), hi);
    host_file_close(h);
    // Writing never falls back to the archive.
    h = host_file_open("pacman", nullptr, HOST_FILETYPE_CONFIG, 1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->kind, HOST_FILE_PLAIN);
    host_file_close(h);
}

TEST_F(FileLayerTest, UnfinishedOrFailedWritesLeaveTheOldFile) {
    const std::string path = PROGRAM + "cfg\\pacman.cfg";
    put(path, {9, 9, 9});

    // Still being written: the old file is untouched.
    HostFile* w = host_file_open("pacman", nullptr, HOST_FILETYPE_CONFIG, 1);
    ASSERT_NE(w, nullptr);
    Bytes big = pattern(20000, 12);
    EXPECT_EQ(host_file_write(w, big.data(), static_cast<int32_t>(big.size())), 20000);
    fflush(w->file);
    EXPECT_EQ(read_device(path), (Bytes{9, 9, 9}));
    HostFile* r = host_file_open("pacman", nullptr, HOST_FILETYPE_CONFIG, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(read_plain(r), (Bytes{9, 9, 9}));
    host_file_close(r);

    host_file_close(w);
    EXPECT_EQ(read_device(path), big);

    // The writes fail part way (the file-size limit stands for a full card):
    // once at the write itself, once only when the buffered bytes go out at close.
    put(path, {9, 9, 9});
    struct rlimit old_limit;
    getrlimit(RLIMIT_FSIZE, &old_limit);
    struct rlimit small = old_limit;
    small.rlim_cur = 1000;
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    errorlog_capture(true);
    for (int32_t size : {20000, 2000}) {
        errorlog_clear_captured();
        w = host_file_open("pacman", nullptr, HOST_FILETYPE_CONFIG, 1);
        ASSERT_NE(w, nullptr);
        setrlimit(RLIMIT_FSIZE, &small);
        int32_t written = host_file_write(w, big.data(), size);
        host_file_close(w);
        setrlimit(RLIMIT_FSIZE, &old_limit);
        if (size == 20000) {
            EXPECT_LT(written, size);
        }
        EXPECT_EQ(read_device(path), (Bytes{9, 9, 9})) << size;
        ASSERT_FALSE(errorlog_captured().empty());
        EXPECT_NE(errorlog_captured().back().find("Unable to write"), std::string::npos);
        auto entries = std::filesystem::directory_iterator(device_fs_host_path(PROGRAM + "cfg"));
        EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);  // no temporary file is left behind
    }
    signal(SIGXFSZ, old_handler);
    errorlog_capture(false);
    errorlog_clear_captured();
}

TEST_F(FileLayerTest, SamplesOpenAsPlainFiles) {
    Bytes wav = pattern(500, 13);
    put("\\My Documents\\samples\\invaders\\1.wav", wav);
    put_zip(ROMS1 + "\\invaders.zip", {{.name = "2.wav", .data = wav}});
    EXPECT_EQ(host_file_locate("invaders", HOST_FILETYPE_SAMPLE), 2);
    EXPECT_EQ(host_file_locate(nullptr, HOST_FILETYPE_SAMPLE), 3);
    HostFile* h = host_file_open("invaders", "1.wav", HOST_FILETYPE_SAMPLE, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->kind, HOST_FILE_PLAIN);
    EXPECT_EQ(host_file_size(h), 500);
    EXPECT_EQ(host_file_crc(h), crc_of(wav));
    uint8_t buf[4];
    EXPECT_EQ(host_file_seek(h, -4, 2), 0);
    EXPECT_EQ(host_file_read(h, buf, 4), 4);
    EXPECT_EQ(Bytes(buf, buf + 4), Bytes(wav.end() - 4, wav.end()));
    host_file_close(h);
    h = host_file_open("invaders", "2.wav", HOST_FILETYPE_SAMPLE, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->kind, HOST_FILE_ZIPPED);
    host_file_close(h);
}

TEST_F(FileLayerTest, FilesOpenByTheirDevicePath) {
    put(PROGRAM + "HiScore.dat", bytes_of("pacman:\n"));
    HostFile* h = host_file_open_path("\\program files\\vornce3\\hiscore.dat", 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(read_plain(h), bytes_of("pacman:\n"));
    EXPECT_EQ(host_file_crc(h), crc_of(bytes_of("pacman:\n")));
    host_file_close(h);
    EXPECT_EQ(host_file_open_path("\\nowhere\\hiscore.dat", 0), nullptr);
    EXPECT_EQ(host_file_open_path("\\Program Files\\..\\..\\etc\\passwd", 0), nullptr);
    EXPECT_EQ(host_file_open_path("\\Program Files\\..\\x.dat", 1), nullptr);

    h = host_file_open_path("\\New Folder\\out.dat", 1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(host_file_write(h, "abc", 3), 3);
    EXPECT_FALSE(std::filesystem::exists(device_fs_host_path("\\New Folder\\out.dat")));  // not before close
    host_file_close(h);
    EXPECT_EQ(read_device("\\New Folder\\out.dat"), bytes_of("abc"));
}

// A save that cannot reach the disk keeps the old file, leaves no temporary
// file behind, and is reported: to the caller (no handle, or a failed
// close) and in the list of failed saves (with a line on standard error).
TEST_F(FileLayerTest, FailedSavesKeepTheOldFileAndAreReported) {
    struct Case {
        const char* what;
        int error;         // the fault made (0: none)
        int64_t after;     // bytes written before it; < 0 at the open
        bool target_is_folder;
    };
    const Case cases[] = {
        {"disk full", ENOSPC, 10, false},
        {"read-only folder", EROFS, -1, false},
        {"unwritable file", 0, 0, true},
    };
    for (int32_t type : {HOST_FILETYPE_CONFIG, HOST_FILETYPE_HIGHSCORE}) {
        const std::string folder = PROGRAM + (type == HOST_FILETYPE_CONFIG ? "cfg" : "hi");
        const std::string path = folder + (type == HOST_FILETYPE_CONFIG ? "\\g.cfg" : "\\g.hi");
        for (const Case& c : cases) {
            std::filesystem::remove_all(device_fs_host_path(folder));
            if (c.target_is_folder)
                std::filesystem::create_directories(device_fs_host_path(path));
            else
                put(path, {9, 9, 9});
            file_save_failures_clear();
            file_write_fault_set(c.error, c.after);
            testing::internal::CaptureStderr();
            HostFile* w = host_file_open("g", nullptr, type, 1);
            if (c.after < 0 && c.error) {
                EXPECT_EQ(w, nullptr) << c.what;
            } else {
                ASSERT_NE(w, nullptr) << c.what;
                const Bytes data = pattern(100, 3);
                host_file_write(w, data.data(), static_cast<int32_t>(data.size()));
                EXPECT_EQ(host_file_close(w), 0) << c.what;
            }
            file_write_fault_set(0, 0);
            const std::string err = testing::internal::GetCapturedStderr();
            if (c.target_is_folder)
                EXPECT_TRUE(std::filesystem::is_directory(device_fs_host_path(path))) << c.what;
            else
                EXPECT_EQ(read_device(path), (Bytes{9, 9, 9})) << c.what;
            int files = 0;
            for (const auto& f : std::filesystem::directory_iterator(device_fs_host_path(folder))) (void)f, files++;
            EXPECT_EQ(files, 1) << c.what << ": a temporary file was left";
            ASSERT_EQ(file_save_failures().size(), 1u) << c.what;
            EXPECT_NE(file_save_failures()[0].find(device_fs_host_path(path)), std::string::npos) << c.what;
            EXPECT_NE(err.find("Could not save " + device_fs_host_path(path)), std::string::npos) << c.what << err;
        }
    }
    // A save that works reports nothing.
    std::filesystem::remove_all(device_fs_host_path(PROGRAM + "cfg"));
    file_save_failures_clear();
    HostFile* w = host_file_open("g", nullptr, HOST_FILETYPE_CONFIG, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(host_file_write(w, "ok", 2), 2);
    EXPECT_EQ(host_file_close(w), 1);
    EXPECT_TRUE(file_save_failures().empty());
}

// With a load limit, a ROM is made no longer than the limit, however far its
// data goes: a small archive entry that inflates to 64 MiB makes 4 KiB + 1
// bytes, and so does a plain file of 1.5 GB (a sparse one). Its size is the
// whole length, from the archive's directory or the folder entry.
TEST_F(FileLayerTest, RomsAreLoadedNoLongerThanTheLimit) {
    put_zip(ROMS0 + "\\bomb.zip", {{.name = "a.rom", .data = Bytes(64u << 20, 0), .deflated = true}});
    host_file_load_limit(0x1001);
    const uint64_t inflated = zip_inflated_bytes();
    HostFile* h = host_file_open("bomb", "a.rom", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->length, 0x1001);
    EXPECT_EQ(host_file_size(h), 64 << 20);
    EXPECT_LE(zip_inflated_bytes() - inflated, 0x1001u);
    host_file_close(h);

    put(ROMS0 + "\\big\\b.rom", {1});
    std::filesystem::resize_file(device_fs_host_path(ROMS0 + "\\big\\b.rom"), 1500000000);
    h = host_file_open("big", "b.rom", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->length, 0x1001);
    EXPECT_EQ(host_file_size(h), 1500000000);
    host_file_close(h);

    // Without the limit the entry is made whole.
    host_file_load_limit(0);
    h = host_file_open("bomb", "a.rom", HOST_FILETYPE_ROM, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(host_file_size(h), 64 << 20);
    host_file_close(h);
}

// A ROM cut short by the limit keeps the whole file's length and CRC, from a
// folder as from an archive, so that the loader reports the same values for
// the same file wherever it lies (the file is longer than the pieces its
// CRC is carried over in).
TEST_F(FileLayerTest, RomCutShortByTheLimitKeepsTheWholeFilesCrc) {
    const Bytes whole = pattern((2u << 20) + 123, 7);
    put(ROMS0 + "\\loose\\a.rom", whole);
    put_zip(ROMS0 + "\\stored.zip", {{.name = "a.rom", .data = whole}});
    put_zip(ROMS0 + "\\deflated.zip", {{.name = "a.rom", .data = whole, .deflated = true}});
    host_file_load_limit(0x1001);
    for (const char* game : {"loose", "stored", "deflated"}) {
        HostFile* h = host_file_open(game, "a.rom", HOST_FILETYPE_ROM, 0);
        ASSERT_NE(h, nullptr) << game;
        EXPECT_EQ(h->length, 0x1001) << game;
        EXPECT_EQ(host_file_size(h), static_cast<int32_t>(whole.size())) << game;
        EXPECT_EQ(host_file_crc(h), crc_of(whole)) << game;
        Bytes head(0x1001);
        EXPECT_EQ(host_file_read(h, head.data(), 0x1001), 0x1001) << game;
        EXPECT_EQ(head, Bytes(whole.begin(), whole.begin() + 0x1001)) << game;
        host_file_close(h);
    }
    host_file_load_limit(0);
}

}  // namespace

namespace {

// Folders and files that cannot be written, as on a read-only disk: the
// permission bits are taken away, and a test run as root gives up, while the
// object lives, the rights that pass over them.
class Unwritable {
public:
    explicit Unwritable(const std::string& host_root) : root_(host_root) { set_modes(false); }
    ~Unwritable() {
        rights_.reset();
        set_modes(true);
    }
    // False when the rights could not be given up (the test cannot run).
    bool in_force() const { return rights_->in_force(); }

private:
    void set_modes(bool writable) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const auto perms = writable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_exec;
        fs::permissions(root_, perms, ec);
        for (fs::recursive_directory_iterator it(root_, ec), end; it != end; it.increment(ec))
            if (it->is_directory(ec)) fs::permissions(it->path(), perms, ec);
    }
    std::string root_;
    std::optional<vt::NoOverrideRights> rights_{std::in_place};
};

// Every file in a device folder, by name.
std::vector<std::string> files_in(const std::string& device_folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(device_fs_host_path(device_folder), ec))
        names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// A save that writes no byte (a board whose saved window is empty) leaves
// the user's file as it was, makes none where there was none, and leaves no
// temporary file: for every kind of file saved.
TEST_F(FileLayerTest, ASaveThatWritesNothingLeavesTheFileAsItWas) {
    struct Case {
        int32_t type;
        const char* game;
        const char* file;
        std::string folder;
        std::string name;
    } cases[] = {
        {HOST_FILETYPE_NVRAM, "g", nullptr, PROGRAM + "nvram", "g.nv"},
        {HOST_FILETYPE_CONFIG, "g", nullptr, PROGRAM + "cfg", "g.cfg"},
        {HOST_FILETYPE_HIGHSCORE, "g", nullptr, PROGRAM + "hi", "g.hi"},
        {HOST_FILETYPE_MEMCARD, nullptr, "card.000", PROGRAM + "memcard", "card.000"},
    };
    const Bytes user = pattern(2048, 5);
    for (const Case& c : cases) {
        for (const bool present : {true, false}) {
            std::filesystem::remove_all(device_fs_host_path(c.folder));
            if (present) put(c.folder + "\\" + c.name, user);
            file_save_failures_clear();
            HostFile* w = host_file_open(c.game, c.file, c.type, 1);
            ASSERT_NE(w, nullptr) << c.name;
            EXPECT_EQ(host_file_close(w), 1) << c.name;
            EXPECT_TRUE(file_save_failures().empty()) << c.name;
            if (present) {
                EXPECT_EQ(read_device(c.folder + "\\" + c.name), user) << c.name;
                EXPECT_EQ(files_in(c.folder), std::vector<std::string>{c.name}) << c.name;
            } else {
                EXPECT_TRUE(files_in(c.folder).empty()) << c.name;
            }
        }
    }
}

// A file a reader ignored is kept aside under the first free name of
// "<name>.bad", "<name>.bad.1", ...: no file kept earlier, nor a file of the
// user's own that happens to have such a name, is replaced. Each time the
// message names the file it was kept as.
TEST_F(FileLayerTest, IgnoredFilesAreKeptUnderTheNextFreeName) {
    const std::string folder = PROGRAM + "nvram";
    put(folder + "\\g.nv.bad.1", bytes_of("the user's own"));
    std::vector<std::pair<std::string, Bytes>> expected = {{"g.nv.bad.1", bytes_of("the user's own")}};
    for (const char* kept_as : {"g.nv.bad", "g.nv.bad.2", "g.nv.bad.3"}) {
        const Bytes wrong = pattern(5 + expected.size(), static_cast<uint8_t>(expected.size()));
        put(folder + "\\g.nv", wrong);
        headless_reset();
        HostFile* r = host_file_open("g", nullptr, HOST_FILETYPE_NVRAM, 0);
        ASSERT_NE(r, nullptr);
        host_file_ignored_for_size(r, 4);
        host_file_close(r);
        testing::internal::CaptureStderr();
        HostFile* w = host_file_open("g", nullptr, HOST_FILETYPE_NVRAM, 1);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(host_file_write(w, "abcd", 4), 4);
        EXPECT_EQ(host_file_close(w), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        expected.push_back({kept_as, wrong});
        for (const auto& [name, bytes] : expected) EXPECT_EQ(read_device(folder + "\\" + name), bytes) << name;
        EXPECT_EQ(read_device(folder + "\\g.nv"), bytes_of("abcd"));
        const std::string message = "g.nv: " + std::to_string(wrong.size()) + " bytes, 4 expected; kept as " +
                                    kept_as + ", defaults used";
        ASSERT_EQ(headless_messages().size(), 1u) << kept_as;
        EXPECT_EQ(headless_messages()[0].text, message);
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
    EXPECT_EQ(files_in(folder).size(), expected.size() + 1);
}

// A save stopped between making its temporary file and the rename leaves
// that file behind: the next save of the same file removes it. Files that
// only look alike (another file's, another tag, another length, a folder,
// the names of older versions) are never touched. (Names differing only in
// case are one name on the device.)
TEST_F(FileLayerTest, TheNextSaveRemovesTemporaryFilesLeftByAStoppedOne) {
    const std::string folder = PROGRAM + "cfg";
    const std::string tag = FILE_SAVE_TEMP_TAG;
    const std::string ours[] = {"g.cfg" + tag + "Ab12Cd", "g.cfg" + tag + "zzzzzz"};
    const std::string foreign[] = {"g.cfg.Ab12Cd",          "g.cfg" + tag + "Ab12C", "g.cfg" + tag + "Ab12Cd.x",
                                   "g.cfg" + tag + "Ab-2Cd", "h.cfg" + tag + "Ab12Cd", "g.cfg.bad"};
    for (const std::string& name : ours) put(folder + "\\" + name, bytes_of("half a save"));
    for (const std::string& name : foreign) put(folder + "\\" + name, bytes_of("not ours"));
    std::filesystem::create_directories(device_fs_host_path(folder + "\\g.cfg" + tag + "Zz99Zz"));

    // A save of another file leaves them all.
    HostFile* w = host_file_open("k", nullptr, HOST_FILETYPE_CONFIG, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(host_file_write(w, "k", 1), 1);
    EXPECT_EQ(host_file_close(w), 1);
    for (const std::string& name : ours) EXPECT_TRUE(device_fs_is_file(folder + "\\" + name)) << name;

    w = host_file_open("g", nullptr, HOST_FILETYPE_CONFIG, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(host_file_write(w, "g", 1), 1);
    EXPECT_EQ(host_file_close(w), 1);
    for (const std::string& name : ours) EXPECT_FALSE(std::filesystem::exists(device_fs_host_path(folder + "\\" + name))) << name;
    for (const std::string& name : foreign) EXPECT_EQ(read_device(folder + "\\" + name), bytes_of("not ours")) << name;
    EXPECT_TRUE(device_fs_is_folder(folder + "\\g.cfg" + tag + "Zz99Zz"));
    EXPECT_EQ(read_device(folder + "\\g.cfg"), bytes_of("g"));

    // The temporary file of a save carries the tag.
    w = host_file_open("g", nullptr, HOST_FILETYPE_CONFIG, 1);
    ASSERT_NE(w, nullptr);
    const std::string temp = std::filesystem::path(w->temp_path).filename().string();
    EXPECT_EQ(temp.substr(0, temp.size() - 6), "g.cfg" + tag);
    host_file_close(w);
}

// Another running copy of the program saving the same file: its temporary
// file, written but not yet renamed, is not a leftover. A copy that starts
// its save meanwhile (its clean-up first) leaves it; both saves complete, the
// file on disk is the one renamed last, whole, and no temporary file stays.
// A copy that ended within its save leaves a file that is a leftover: the
// next save removes it.
TEST_F(FileLayerTest, ASaveLeavesTheTemporaryFileOfAnotherCopyStillSaving) {
    const std::string folder = PROGRAM + "nvram";
    const Bytes theirs = pattern(3000, 1);
    const Bytes ours = pattern(2000, 2);
    // The other copy: its own process, its own handle table. It saves
    // `bytes` as far as the rename, says so on `ready`, and goes on when
    // `go` is closed: renames (or, with `stop`, ends there). Exit status 0
    // when its save completed.
    auto other_copy = [&](const Bytes& bytes, bool stop, int ready, int go) {
        int status = 1;
        HostFile* w = host_file_open("g", nullptr, HOST_FILETYPE_NVRAM, 1);
        if (w && host_file_write(w, bytes.data(), static_cast<int32_t>(bytes.size())) ==
                     static_cast<int32_t>(bytes.size())) {
            char c = 1;
            if (::write(ready, &c, 1) == 1 && ::read(go, &c, 1) == 0) {
                if (stop) ::_exit(0);
                status = host_file_close(w) == 1 ? 0 : 1;
            }
        }
        ::_exit(status);
    };
    for (const bool stop : {false, true}) {
        std::filesystem::remove_all(device_fs_host_path(folder));
        int ready[2], go[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(go), 0);
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            other_copy(theirs, stop, ready[1], go[0]);
        }
        ::close(ready[1]);
        ::close(go[0]);
        char c = 0;
        const bool other_waits = ::read(ready[0], &c, 1) == 1;
        file_save_failures_clear();
        HostFile* w = host_file_open("g", nullptr, HOST_FILETYPE_NVRAM, 1);
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_EQ(host_file_write(w, ours.data(), static_cast<int32_t>(ours.size())),
                      static_cast<int32_t>(ours.size()));
            EXPECT_EQ(host_file_close(w), 1);
        }
        ::close(go[1]);
        ::close(ready[0]);
        int status = -1;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(other_waits) << stop;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << stop;
        EXPECT_TRUE(file_save_failures().empty()) << stop;
        EXPECT_EQ(read_device(folder + "\\g.nv"), stop ? ours : theirs) << stop;
        const std::vector<std::string> left = files_in(folder);
        if (!stop) {
            EXPECT_EQ(left, std::vector<std::string>{"g.nv"});
        } else {
            // The stopped copy's file stays until the next save of g.nv.
            EXPECT_EQ(left.size(), 2u);
            w = host_file_open("g", nullptr, HOST_FILETYPE_NVRAM, 1);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(host_file_write(w, "abcd", 4), 4);
            EXPECT_EQ(host_file_close(w), 1);
            EXPECT_EQ(files_in(folder), std::vector<std::string>{"g.nv"});
            EXPECT_EQ(read_device(folder + "\\g.nv"), bytes_of("abcd"));
        }
    }
}

// On a disk that cannot be written, a file a reader ignored is neither used
// nor replaced, and the user is told so, with the cause, besides the failed
// save: on the disk itself and on one the fault hook makes read-only.
TEST_F(FileLayerTest, AnIgnoredFileThatCannotBeKeptAsideIsReported) {
    const std::string path = PROGRAM + "nvram\\g.nv";
    for (const bool real : {true, false}) {
        put(path, {1, 2, 3, 4, 5});
        headless_reset();
        file_save_failures_clear();
        HostFile* r = host_file_open("g", nullptr, HOST_FILETYPE_NVRAM, 0);
        ASSERT_NE(r, nullptr);
        host_file_ignored_for_size(r, 4);
        host_file_close(r);
        testing::internal::CaptureStderr();
        HostFile* w;
        std::string cause;
        {
            std::optional<Unwritable> locked;
            if (real) {
                locked.emplace(root);
                if (!locked->in_force()) {
                    testing::internal::GetCapturedStderr();
                    GTEST_SKIP() << "the rights to write anywhere could not be given up";
                }
                cause = std::strerror(EACCES);
            } else {
                file_write_fault_set(EROFS, -1);
                cause = std::strerror(EROFS);
            }
            w = host_file_open("g", nullptr, HOST_FILETYPE_NVRAM, 1);
            file_write_fault_set(0, 0);
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(w, nullptr);
        if (w) host_file_close(w);
        EXPECT_EQ(read_device(path), (Bytes{1, 2, 3, 4, 5}));
        EXPECT_EQ(files_in(PROGRAM + "nvram"), std::vector<std::string>{"g.nv"});
        const std::string message = "g.nv: 5 bytes, 4 expected; not used, defaults used; it could not be kept aside: " + cause;
        ASSERT_EQ(headless_messages().size(), 1u) << real << err;
        EXPECT_EQ(headless_messages()[0].text, message);
        EXPECT_NE(err.find(message), std::string::npos) << err;
        EXPECT_EQ(file_save_failures().size(), 1u);
    }
}

// A save into a folder that is not there yet, on a disk where it cannot be
// made, gives the reason the folder could not be made, not that it is missing.
TEST_F(FileLayerTest, ASaveWhoseFolderCannotBeMadeGivesTheRealCause) {
    std::filesystem::remove_all(device_fs_host_path("\\Program Files"));
    file_save_failures_clear();
    testing::internal::CaptureStderr();
    HostFile* w;
    {
        Unwritable locked(root);
        if (!locked.in_force()) {
            testing::internal::GetCapturedStderr();
            GTEST_SKIP() << "the rights to write anywhere could not be given up";
        }
        w = host_file_open("g", nullptr, HOST_FILETYPE_CONFIG, 1);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(w, nullptr);
    if (w) host_file_close(w);
    ASSERT_EQ(file_save_failures().size(), 1u) << err;
    EXPECT_NE(file_save_failures()[0].find(std::strerror(EACCES)), std::string::npos) << file_save_failures()[0];
    EXPECT_EQ(err.find(std::strerror(ENOENT)), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(device_fs_host_path("\\Program Files")));
}
