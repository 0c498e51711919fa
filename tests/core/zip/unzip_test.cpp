/*
 * Checks the zip reader from the outside: archives are put together in memory, often with one
 * header field falsified, written to a temporary folder and read back through the reader's own
 * calls. Requests for one entry go through load(), while the tests of result codes and of the
 * cache open archives and walk their directories directly. The reader keeps state between calls:
 * cached archives, which errors were already printed, running counts of refusals and damage, and
 * an injected read fault. Loops that put several archives at one path therefore reset that state
 * before each case.
 */
#include "core/unzip.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "core/errorlog.h"
#include "support/file_rights.h"
#include "zip_builder.h"

using namespace ziptest;

namespace {

// Gives each test an empty folder and a captured, empty error log, and takes back afterwards what
// the test left in the reader: the read fault, the cached archives and the folder.
class ZipTest : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override {
        // mkdtemp writes the final name over the X's, so the template has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/vorn_zip_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override {
        // The fault goes first and the cache next, so that neither a failing read nor an archive
        // from this folder carries over into the following test.
        zip_read_fault_set(0, 0, 0);
        zip_cache_flush();
        errorlog_capture(false);
        errorlog_clear_captured();
        std::filesystem::remove_all(dir);
    }

    // Writes the bytes under the test's folder and returns the full path, which is also what the
    // reader's messages name. A name used before is overwritten, which the tests of replaced
    // archives count on.
    std::string put(const std::string& name, const Bytes& bytes) {
        std::string path = dir + "/" + name;
        write_file(path, bytes);
        return path;
    }

    // Looks for the text inside single log lines, so a text that runs over two lines is not found.
    bool logged(const std::string& text) {
        for (const std::string& line : errorlog_captured())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Joins the captured lines as they are, for the failure messages of the checks.
    std::string log_text() {
        std::string all;
        for (const std::string& line : errorlog_captured()) all += line;
        return all;
    }
};

// Makes one request and returns the reader's result, 0 for success. The bytes are copied to out
// only on success; after a failure out still holds what the caller had in it, so check the result
// before the bytes.
int load(const std::string& path, const char* name, Bytes* out = nullptr) {
    std::unique_ptr<uint8_t[]> data;
    uint32_t length = 0;
    int r = load_zipped_file(path.c_str(), name, data, length);
    if (r == 0 && out) out->assign(data.get(), data.get() + length);
    return r;
}

TEST_F(ZipTest, LoadsStoredAndDeflatedEntriesByName) {
    // The three contents differ in length and pattern, so a load that picked the wrong entry
    // cannot pass the comparison.
    Bytes rom1 = pattern(5000, 1), rom2 = pattern(300, 2), text = bytes_of(std::string(4000, 'a'));
    Archive a;
    a.entries = {{.name = "prog.1", .data = rom1},
                 {.name = "roms/pacman.6e", .data = rom2, .deflated = true},
                 {.name = "text.bin", .data = text, .deflated = true},
                 {.name = "empty.bin", .data = {}}};
    std::string path = put("game.zip", build(a));

    struct Case {
        const char* wanted;
        const Bytes* expected;
    } cases[] = {{"prog.1", &rom1}, {"PROG.1", &rom1}, {"PACMAN.6E", &rom2}, {"text.bin", &text}};
    for (const Case& c : cases) {
        Bytes got;
        EXPECT_EQ(load(path, c.wanted, &got), 0) << c.wanted;
        EXPECT_EQ(got, *c.expected) << c.wanted;
    }
    // Starts with one byte so that the check for emptiness proves the load replaced it; a
    // zero-length entry is a success and not a missing file.
    Bytes empty{1};
    EXPECT_EQ(load(path, "empty.bin", &empty), 0);
    EXPECT_TRUE(empty.empty());
    // Only the part after the last "/" counts, and it must match whole.
    EXPECT_EQ(load(path, "roms/pacman.6e"), -1);
    EXPECT_EQ(load(path, "pacman.6"), -1);
    EXPECT_EQ(load(path, "missing"), -1);
}

// The comparison must return exactly 1 or 0. The rows cover a difference in the last letter, a
// trailing blank, an entry name that ends in a slash and so has an empty last component, and an
// empty wanted name, which matches nothing.
TEST(ZipNames, CompareTheLastComponentIgnoringCase) {
    struct Case {
        const char* entry;
        const char* wanted;
        int match;
    } cases[] = {
        {"roms/pacman.6e", "PACMAN.6E", 1}, {"a/b/c.bin", "C.BIN", 1}, {"pacman.6e", "pacman.6f", 0},
        {"pacman.6e", "pacman.6e ", 0},     {"dir/", "dir", 0},        {"x", "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(zip_names_match(c.entry, c.wanted), c.match) << c.entry << " " << c.wanted;
}

TEST_F(ZipTest, FindsEntriesByLowerCaseCrc) {
    Bytes rom = pattern(64, 3);
    uint32_t crc = crc_of(rom);
    // Eight hex digits and the terminating zero. %08x keeps leading zeros, so a small CRC still
    // gives a name of full length.
    char hex[9], upper[9];
    snprintf(hex, sizeof hex, "%08x", crc);
    snprintf(upper, sizeof upper, "%08X", crc);
    Archive a;
    // The first entry carries CRC 0 on purpose, as the bait for the two lookups further down that
    // must not match it.
    a.entries = {{.name = "zero", .data = {}, .crc = 0u}, {.name = "othername.bin", .data = rom, .deflated = true}};
    std::string path = put("crc.zip", build(a));

    Bytes got;
    EXPECT_EQ(load(path, hex, &got), 0);
    EXPECT_EQ(got, rom);
    // A CRC made of decimal digits alone has the same spelling in both cases, and the upper-case
    // request would then rightly succeed.
    if (std::string(hex) != upper) {
        EXPECT_EQ(load(path, upper), -1);
    }
    // An entry whose CRC is 0 is never matched by CRC.
    EXPECT_EQ(load(path, "00000000"), -1);

    // The CRC argument works both ways. Passed as 0 it asks for a match by name and comes back
    // filled in; passed with a value it lets an entry be found although the name differs. With 0
    // and an unknown name nothing is left to match, even though the archive holds an entry whose
    // CRC is 0.
    uint32_t length = 0, wanted_crc = 0;
    EXPECT_EQ(zip_entry_lookup(path.c_str(), "OTHERNAME.BIN", length, wanted_crc), 0);
    EXPECT_EQ(length, rom.size());
    EXPECT_EQ(wanted_crc, crc);
    length = 0;
    wanted_crc = crc;
    EXPECT_EQ(zip_entry_lookup(path.c_str(), "another", length, wanted_crc), 0);
    EXPECT_EQ(length, rom.size());
    wanted_crc = 0;
    EXPECT_EQ(zip_entry_lookup(path.c_str(), "another", length, wanted_crc), -1);
}

TEST_F(ZipTest, EndRecordBehindALongCommentIsFoundOnRetry) {
    Bytes rom = pattern(5000, 4);
    // The end record has 22 fixed bytes before its comment. With 1002 bytes of comment it fills
    // exactly 1024 bytes and is found at once; with 1003 it needs 1025, so the search is repeated
    // with 2048. 3000 lies beyond that second size too, and 65535 is the most a 16-bit comment
    // length can express.
    for (size_t comment : {1002u, 1003u, 3000u, 65535u}) {
        Archive a;
        a.entries = {{.name = "a.bin", .data = rom}};
        a.comment = std::string(comment, 'c');
        std::string path = put("comment" + std::to_string(comment) + ".zip", build(a));
        // Without this the retry line of an earlier length would still be in the log and would
        // hide a missing one.
        errorlog_clear_captured();
        Bytes got;
        EXPECT_EQ(load(path, "a.bin", &got), 0) << comment;
        EXPECT_EQ(got, rom);
        EXPECT_EQ(logged("Retry reading of zip ecd for 2048 bytes"), comment > 1002) << comment;
    }
}

// Every broken archive gives -1 and the reason, never a crash or a read out of bounds.
TEST_F(ZipTest, BrokenArchivesAreReportedNotTrusted) {
    Bytes rom = pattern(4000, 5);
    // Builds an archive of one entry and fills in the name and data when the case leaves them
    // blank, so that a row spells out only the field it falsifies.
    auto one = [&](Entry e) {
        if (e.name.empty()) e.name = "a.bin";
        if (e.data.empty()) e.data = rom;
        Archive a;
        a.entries = {e};
        return build(a);
    };
    Bytes good = one({});
    // The true compressed length, from which the cases below claim 5 bytes too many or 3 too few.
    const size_t real_deflated = deflate_raw(rom).size();
    const char* corrupt = "The zipfile seems to be corrupt, please check it";
    const char* unsupported = "The format of this zipfile is not supported, please recompress it";
    const char* filesystem = "Your filesystem seems to be corrupt, please check it";

    // Each row ties one defect to three texts: detail goes to the error log behind the archive's
    // path, user_text is what the user sees on standard output, and also_logged is a further log
    // line, or null where none is expected.
    struct Case {
        const char* what;
        std::function<Bytes()> make;  // null: no file at all
        const char* detail;
        const char* user_text;
        const char* also_logged;
    } cases[] = {
        {"missing file", nullptr, "Opening for reading", filesystem, nullptr},
        {"empty file", [] { return Bytes{}; }, "Empty file", corrupt, nullptr},
        {"shorter than an end record", [] { return Bytes{0x50, 0x4b, 5, 6, 0, 0}; },
         "Reading ECD (end of central directory)", corrupt, nullptr},
        {"truncated archive", [&] { return Bytes(good.begin(), good.begin() + 2000); },
         "Reading ECD (end of central directory)", corrupt, nullptr},
        {"no entries",
         [&] {
             Archive a;
             return build(a);
         },
         "No entries in the central directory", "The zipfile holds no files", nullptr},
        {"disk numbers disagree",
         [&] {
             Archive a;
             a.entries = {{.name = "a.bin", .data = rom}};
             a.disk_number = 1;
             return build(a);
         },
         "Cannot span disks", unsupported, nullptr},
        {"directory offset outside the file",
         [&] {
             Archive a;
             a.entries = {{.name = "a.bin", .data = rom}};
             a.directory_offset = 0x7ffffff0;
             return build(a);
         },
         "Seeking to central directory", corrupt, nullptr},
        {"directory size beyond the file",
         [&] {
             Archive a;
             a.entries = {{.name = "a.bin", .data = rom}};
             a.directory_size = 0x00ffffff;
             return build(a);
         },
         "Reading central directory", corrupt, nullptr},
        {"directory too short for an entry",
         [&] {
             Archive a;
             a.entries = {{.name = "a.bin", .data = rom}};
             // The fixed part of a directory entry alone takes 46 bytes, so 20 cannot hold one.
             a.directory_size = 20;
             return build(a);
         },
         "Invalid filename length in directory", corrupt, nullptr},
        {"name longer than the directory", [&] { return one({.name_length = 500}); },
         "Invalid filename length in directory", corrupt, nullptr},
        {"local header beyond the file", [&] { return one({.local_offset = 0x7ffffff0}); }, "Seeking to header",
         corrupt, nullptr},
        {"local header cut off by the end of the file",
         [&] { return one({.local_offset = static_cast<uint32_t>(good.size() - 10)}); }, "Reading header", corrupt,
         nullptr},
        {"local name length runs past the end",
         [&] {
             Bytes b = good;
             // Bytes 26 and 27 of a local header hold its name length, and the first header starts
             // at offset 0. With 65535 there, the data would begin far behind the end of a file of
             // little more than 4000 bytes.
             poke16(b, 26, 0xffff);
             return b;
         },
         "Seeking to compressed data", corrupt, nullptr},
        {"stored sizes differ", [&] { return one({.uncompressed_size = 3999}); },
         "Wrong uncompressed size in store compression", corrupt, nullptr},
        {"stored data runs past the end",
         [&] {
             // Both sizes are set to the same value so that the stored-size comparison passes and
             // the read itself has to fail: the data starts behind the local header, so a length
             // of one less than the whole file reaches past its end.
             uint32_t n = static_cast<uint32_t>(good.size() - 1);
             return one({.compressed_size = n, .uncompressed_size = n});
         },
         "Reading compressed data", corrupt, nullptr},
        {"sizes larger than the file",
         [&] { return one({.compressed_size = 0x7fffffff, .uncompressed_size = 0x7fffffff}); },
         "Reading compressed data", corrupt, nullptr},
        {"deflated claims 4 GB", [&] { return one({.deflated = true, .uncompressed_size = 0xfffffff0u}); },
         "Inflating compressed data", corrupt, nullptr},
        {"version 2.1 needed", [&] { return one({.deflated = true, .version_needed = 21}); }, "Version too new",
         unsupported, nullptr},
        {"other system", [&] { return one({.deflated = true, .system_needed = 3}); }, "OS not supported",
         unsupported, nullptr},
        {"entry on another disk", [&] { return one({.deflated = true, .disk_start = 1}); }, "Cannot span disks",
         unsupported, nullptr},
        {"unknown method", [&] { return one({.method = 12}); }, "Compression method unsupported", unsupported,
         nullptr},
        {"inflates to fewer bytes", [&] { return one({.deflated = true, .uncompressed_size = 4010}); },
         "Inflating compressed data", corrupt, "zip size mismatch. 0"},
        {"inflates to more bytes", [&] { return one({.deflated = true, .uncompressed_size = 3990}); },
         "Inflating compressed data", corrupt, "zip size mismatch."},
        {"compressed bytes left over",
         [&] { return one({.deflated = true, .compressed_size = static_cast<uint32_t>(real_deflated + 5)}); },
         "Inflating compressed data", corrupt, "zip size mismatch. 5"},
        {"compressed size too small",
         [&] { return one({.deflated = true, .compressed_size = static_cast<uint32_t>(real_deflated - 3)}); },
         "Inflating compressed data", corrupt, "inflate error: compressed size too small"},
        {"compressed data past the end of the file",
         [&] {
             // The archive is built once just to learn its length. The data starts at byte 35,
             // behind a 30-byte header and a 5-byte name, so a claim of size - 10 ends 25 bytes
             // past the end of the file.
             size_t size = one({.deflated = true}).size();
             return one({.deflated = true, .compressed_size = static_cast<uint32_t>(size - 10)});
         },
         "Inflating compressed data", corrupt, "inflate error: compressed size too small"},
        {"not deflate data",
         [&] { return one({.deflated = true, .payload_override = Bytes(64, 0xff)}); },
         "Inflating compressed data", corrupt, "inflate error: -3"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A path of its own for each case, so that neither a cached directory nor an error already
        // printed for another case can influence this one.
        std::string path = dir + "/bad" + std::to_string(n++) + ".zip";
        // A case without a maker leaves the path without a file, which is the missing-file case
        // itself.
        if (c.make) write_file(path, c.make());
        errorlog_clear_captured();
        testing::internal::CaptureStdout();
        EXPECT_EQ(load(path, "a.bin"), -1) << c.what;
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(logged(std::string("Error in zipfile ") + path + ": " + c.detail))
            << c.what << "\n" << log_text();
        // A corrupt archive is one line; the other errors say what to do.
        const std::string printed = c.user_text == corrupt ? path + ": zip file corrupt\n"
                                                           : std::string("Error in zipfile ") + path + "\n" + c.user_text + "\n";
        EXPECT_NE(out.find(printed), std::string::npos) << c.what << "\n" << out;
        if (c.also_logged) {
            EXPECT_TRUE(logged(c.also_logged)) << c.what << "\n" << log_text();
        }
    }
}

// A ROM load asks one archive for each file it lists: an archive that can
// give none says why once, not once per file, until the next load starts
// (zip_damage_reset). An archive with no entries says that it holds none.
TEST_F(ZipTest, AnArchivesErrorIsPrintedOnceForManyRequests) {
    Archive empty;
    Archive spanned;
    spanned.entries = {{.name = "a.bin", .data = pattern(100, 2)}};
    spanned.disk_number = 1;
    struct Case {
        const char* what;
        Bytes bytes;
        const char* printed;
    } cases[] = {
        {"empty archive", build(empty), "The zipfile holds no files\n"},
        {"spanned archive", build(spanned), "The format of this zipfile is not supported, please recompress it\n"},
    };
    for (const Case& c : cases) {
        const std::string path = put("game.zip", c.bytes);
        // The whole output is compared with this text, so a second copy of the message fails the
        // check just as a missing one does.
        const std::string message = "Error in zipfile " + path + "\n" + c.printed;
        zip_damage_reset();
        // The second round shows that the reset at the end of the first makes the error print
        // again: 22 failed requests give one message, then 22 more give one more.
        for (int round = 0; round < 2; round++) {
            testing::internal::CaptureStdout();
            for (int i = 0; i < 22; i++) EXPECT_EQ(load(path, ("rom" + std::to_string(i)).c_str()), -1);
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(out, message) << c.what << ", round " << round;
            zip_damage_reset();
        }
    }
}

TEST_F(ZipTest, ExtractionResultsNameTheKindOfFault) {
    Bytes rom = pattern(600, 6);
    // The rows sort the faults into kinds. Version 20 is still accepted while 21 is a format
    // error, a stored entry of 600 bytes that claims 601 is corrupt, and a header offset outside
    // the file is a file error.
    struct Case {
        Entry entry;
        int result;
    } cases[] = {
        {{.deflated = true, .version_needed = 20}, ZIP_OK},
        {{.uncompressed_size = 601}, ZIP_ERROR_CORRUPT},
        {{.deflated = true, .version_needed = 21}, ZIP_ERROR_FORMAT},
        {{.deflated = true, .system_needed = 1}, ZIP_ERROR_FORMAT},
        {{.method = 9}, ZIP_ERROR_FORMAT},
        {{.local_offset = 0x10000000}, ZIP_ERROR_FILE},
        {{.deflated = true, .payload_override = Bytes(16, 0xff)}, ZIP_ERROR_CORRUPT},
    };
    int n = 0;
    // Not a const loop, since the name and data shared by the cases are filled in here.
    for (Case& c : cases) {
        c.entry.name = "a.bin";
        c.entry.data = rom;
        Archive a;
        a.entries = {c.entry};
        std::string path = put("x" + std::to_string(n++) + ".zip", build(a));
        // Opened without the cache, so the archive belongs to this test and is freed at the end of
        // the round.
        ZipArchive* archive = zip_archive_open(path.c_str());
        ASSERT_NE(archive, nullptr);
        const ZipDirectoryEntry* e = zip_next_entry(archive);
        ASSERT_NE(e, nullptr);
        // The caller supplies the room for the extracted bytes, sized by what the directory claims
        // and not by the real data: 601 bytes in the second case.
        Bytes buffer(e->uncompressed_size);
        testing::internal::CaptureStdout();
        EXPECT_EQ(zip_extract_entry(archive, e, buffer.data()), c.result) << n;
        testing::internal::GetCapturedStdout();
        if (c.result == ZIP_OK) {
            EXPECT_EQ(buffer, rom);
        }
        // Extraction, even a failed one, must leave the directory walk intact: the single entry
        // has been handed out, so the next step gives null.
        EXPECT_EQ(zip_next_entry(archive), nullptr);
        zip_archive_free(archive);
    }
}

TEST_F(ZipTest, LongEntryNamesAreKeptWhole) {
    std::string long_name = "folder/" + std::string(300, 'n') + ".bin";
    Archive a;
    // The second entry is there to show that the walk steps over the whole long name; a name cut
    // short would make it look for the next entry in the wrong place.
    a.entries = {{.name = long_name, .data = pattern(10, 7)}, {.name = "after.bin", .data = pattern(20, 8)}};
    std::string path = put("long.zip", build(a));
    Bytes got;
    EXPECT_EQ(load(path, (std::string(300, 'N') + ".BIN").c_str(), &got), 0);
    EXPECT_EQ(got, pattern(10, 7));
    EXPECT_EQ(load(path, "after.bin", &got), 0);
    EXPECT_EQ(got, pattern(20, 8));
}

TEST_F(ZipTest, CacheKeepsTheTwoMostRecentArchives) {
    auto make = [&](const std::string& name) {
        Archive a;
        a.entries = {{.name = "a.bin", .data = pattern(32, 9)}};
        return put(name, build(a));
    };
    std::string pa = make("a.zip"), pb = make("b.zip"), pc = make("c.zip"), pd = make("d.zip");
    // A cached archive keeps a mark made on it; a fresh open does not.
    auto mark = [](ZipArchive* z) { z->comment_length = 0xbeef; };
    auto marked = [](ZipArchive* z) { return z && z->comment_length == 0xbeef; };

    ZipArchive* a = zip_cache_open(pa.c_str());
    ASSERT_NE(a, nullptr);
    mark(a);
    // Moves the walk off the start, so that the position of 0 checked below shows a real rewind.
    zip_next_entry(a);
    ASSERT_NE(zip_cache_open(pb.c_str()), nullptr);
    ZipArchive* again = zip_cache_open(pa.c_str());
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->directory_position, 0u);  // the walk starts over
    ASSERT_NE(zip_cache_open(pc.c_str()), nullptr);  // pushes out b, the older one
    EXPECT_TRUE(marked(zip_cache_open(pa.c_str())));
    // The open just above made a the more recent of a and c, so d takes the place of c. Opening c
    // again then leaves d and c, and a has to be read afresh without its mark.
    ASSERT_NE(zip_cache_open(pd.c_str()), nullptr);
    ASSERT_NE(zip_cache_open(pc.c_str()), nullptr);  // now a is the oldest and goes
    EXPECT_FALSE(marked(zip_cache_open(pa.c_str())));

    // Loads use the cached directory and leave the file closed between them.
    ZipArchive* cached = zip_cache_open(pa.c_str());
    mark(cached);
    EXPECT_EQ(load(pa, "a.bin"), 0);
    EXPECT_EQ(load(pa, "a.bin"), 0);
    // The archive stays in the cache with its directory but without an open file, so each
    // extraction has to open the file again.
    EXPECT_EQ(cached->file, nullptr);
    EXPECT_TRUE(marked(zip_cache_open(pa.c_str())));
}

TEST_F(ZipTest, FailedExtractionOrReplacedFileDropsTheCachedArchive) {
    Archive a;
    a.entries = {{.name = "good.bin", .data = pattern(50, 10)}, {.name = "bad.bin", .data = {1, 2}, .method = 7}};
    std::string path = put("game.zip", build(a));
    ZipArchive* z = zip_cache_open(path.c_str());
    // Marks the cached copy; if the mark is gone after the failed load, the copy was dropped and
    // the directory read again.
    z->comment_length = 0xbeef;
    testing::internal::CaptureStdout();
    EXPECT_EQ(load(path, "bad.bin"), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(zip_cache_open(path.c_str())->comment_length, 0xbeef);

    // An archive replaced on disk is read afresh, not from its old directory.
    Archive b;
    // Length, contents and method all differ from the first archive, whose directory the check
    // above has just put back into the cache, so using that old directory could not give these
    // bytes.
    b.entries = {{.name = "good.bin", .data = pattern(70, 11), .deflated = true}};
    write_file(path, build(b));
    Bytes got;
    EXPECT_EQ(load(path, "good.bin", &got), 0);
    EXPECT_EQ(got, pattern(70, 11));
}

// An archive that is there but may not be read says why in the system's
// words, once however many files are asked of it: one whose mode lets no one
// read it, one in a folder that may not be searched, and one made unreadable
// after its directory was read (the file is reopened for the extraction).
TEST_F(ZipTest, AnArchiveThatMayNotBeReadGivesTheSystemsCause) {
    namespace fs = std::filesystem;
    Archive a;
    a.entries = {{.name = "a.bin", .data = pattern(300, 3)}, {.name = "b.bin", .data = pattern(200, 4)}};
    struct Case {
        const char* what;
        const char* locked;  // the file or folder whose permissions are taken away
        bool cached;         // the directory was read before
    } cases[] = {
        {"mode 000", "game.zip", false},
        {"folder not searchable", "", false},
        {"mode 000 after its directory was read", "game.zip", true},
    };
    for (const Case& c : cases) {
        // All cases use the same path, so a directory or a printed error left from the case before
        // would change what this one sees.
        zip_cache_flush();
        zip_damage_reset();
        const std::string path = put("game.zip", build(a));
        // Loading another entry first puts the directory into the cache while the file is still
        // readable; the refusal then comes from the reopening.
        if (c.cached) {
            ASSERT_EQ(load(path, "b.bin"), 0) << c.what;
        }
        std::string out;
        {
            // Held in a block of its own so that the lock is gone before the next case writes
            // game.zip again.
            vt::Unreadable locked(fs::path(dir) / c.locked);
            // Some users, root for one, read files whatever their mode says; no refusal would
            // happen then, so the test is skipped instead of failing.
            if (!locked.in_force()) GTEST_SKIP() << "the rights to read anything could not be given up";
            testing::internal::CaptureStdout();
            for (const char* name : {"a.bin", "b.bin", "a.bin"}) EXPECT_EQ(load(path, name), -1) << c.what << " " << name;
            out = testing::internal::GetCapturedStdout();
        }
        EXPECT_EQ(out, "Error in zipfile " + path + "\n" + std::strerror(EACCES) + "\n") << c.what;
        EXPECT_TRUE(logged("Error in zipfile " + path + ": Opening for reading")) << c.what << "\n" << log_text();
    }
}

// A read that the system fails with an error (a failing disk or card) is its
// refusal, given in its own words once under the archive's path, wherever it
// falls: the end record, the directory, a local header, stored data, or
// deflated data (also past the first piece of its input), the directory read
// before or not. The archive is not counted corrupt, and it reads again once
// the fault is gone.
TEST_F(ZipTest, ReadsThatFailWithAnErrorGiveTheSystemsCause) {
    const Bytes stored = pattern(300, 3);
    Bytes noise(40000);  // deflates to more than one 16 KiB piece of input
    // A fixed start gives the same bytes on each run. The top byte of the generator is taken
    // because its low bits repeat after short periods, which deflate could exploit and so shrink
    // the data too far.
    uint32_t x = 1;
    for (uint8_t& v : noise) {
        x = x * 1103515245u + 12345u;
        v = static_cast<uint8_t>(x >> 24);
    }
    Archive a;
    a.entries = {{.name = "a.bin", .data = stored}, {.name = "b.bin", .data = noise, .deflated = true}};
    // A comment keeps the directory out of the tail searched for the end record.
    a.comment = std::string(1000, 'c');
    const Bytes bytes = build(a);
    const uint64_t size = bytes.size();
    // The end record is the last thing in the file: 22 fixed bytes, then the comment. The
    // directory's offset is stored 16 bytes into it.
    const uint64_t end_record = size - 22 - a.comment.size();
    const uint64_t directory = zip_get_u32(bytes.data() + end_record + 16);
    // A local header has 30 bytes and both names have 5, so the data of a.bin starts at 35, the
    // header of b.bin at 335 and its data at 370.
    const uint64_t a_data = 30 + 5, b_header = a_data + stored.size(), b_data = b_header + 30 + 5;
    // The record and comment take 1022 bytes, so the first search of 1024 finds them. The
    // directory's two entries of 46 + 5 bytes put its start 1124 bytes before the end, and the
    // faulty byte 50 further on is still outside that tail, so only the directory read meets it.
    ASSERT_LT(directory, size - 1024);
    // The last case fails byte 20000 of the deflated data, which lies in the second piece of 16384
    // bytes, so the data has to reach beyond it.
    ASSERT_GT(directory - b_data, 20001u);
    struct Case {
        const char* what;
        // Each row fails a single byte, with end one past it. Where it is the last byte of a
        // header or of the stored data, a read that stops short would miss the fault.
        uint64_t first, end;  // the bytes whose reads fail
        int error;
        const char* name;     // the entry asked for
        const char* other;    // loaded before the fault, so the archive is cached; null: not cached
        const char* detail;
    } cases[] = {
        {"end record", end_record, end_record + 1, EIO, "a.bin", nullptr, "Reading ECD (end of central directory)"},
        {"directory", directory + 50, directory + 51, EIO, "a.bin", nullptr, "Reading central directory"},
        {"local header", b_header + 29, b_header + 30, EIO, "b.bin", "a.bin", "Reading header"},
        {"stored data", a_data + 299, a_data + 300, ENXIO, "a.bin", "b.bin", "Reading compressed data"},
        {"deflated data", b_data, b_data + 1, ENODEV, "b.bin", "a.bin", "Reading compressed data"},
        {"deflated data, second piece", b_data + 20000, b_data + 20001, EIO, "b.bin", nullptr,
         "Reading compressed data"},
    };
    for (const Case& c : cases) {
        zip_cache_flush();
        zip_damage_reset();
        const std::string path = put("game.zip", bytes);
        // With the directory already cached, the faulty load goes straight to the header and data.
        // The first two cases cannot do this, since the reads they fail happen only while the
        // directory is being read.
        if (c.other) {
            ASSERT_EQ(load(path, c.other), 0) << c.what;
        }
        errorlog_clear_captured();
        // The counts run on across cases, so only their growth is compared.
        const uint32_t refused_before = zip_refused_count(), damage_before = zip_damage_count();
        // Copied into a string at once, because a later strerror call may overwrite the text it
        // returned.
        const std::string cause = std::strerror(c.error);
        zip_read_fault_set(c.error, c.first, c.end);
        testing::internal::CaptureStdout();
        EXPECT_EQ(load(path, c.name), -1) << c.what;
        EXPECT_EQ(load(path, c.name), -1) << c.what;
        const std::string out = testing::internal::GetCapturedStdout();
        zip_read_fault_set(0, 0, 0);
        EXPECT_EQ(out, "Error in zipfile " + path + "\n" + cause + "\n") << c.what;
        // Both loads count as refused although the message is printed once: the count follows
        // requests, the printing follows the archive.
        EXPECT_EQ(zip_refused_count() - refused_before, 2u) << c.what;
        EXPECT_EQ(zip_refused_cause(), cause) << c.what;
        EXPECT_EQ(zip_damage_count(), damage_before) << c.what;
        EXPECT_TRUE(logged("Error in zipfile " + path + ": " + c.detail)) << c.what << "\n" << log_text();
        // The failed read must be reported as such and not passed on to the inflater as data that
        // ended too early.
        EXPECT_FALSE(logged("inflate error")) << c.what << "\n" << log_text();
        Bytes got;
        // With the fault cleared and no reset in between, the same request must succeed, so a
        // refusal is not remembered against the archive.
        EXPECT_EQ(load(path, c.name, &got), 0) << c.what;
        EXPECT_EQ(got, std::string(c.name) == "a.bin" ? stored : noise) << c.what;
    }
}

}  // namespace
