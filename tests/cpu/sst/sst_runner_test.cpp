// The single-step runner: every staged 68000, 8086 and 6502 file read with
// its count and masks, bad files refused with a message, the fixture's buses,
// and the comparison and report on a stub CPU.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/memory.h"
#include "support/sst_runner.h"

namespace {

// The build has to define VORN_TESTDATA_DIR as a string literal; the suite folders below are
// joined to it.
const std::string data_dir = VORN_TESTDATA_DIR;

// The folder is relative to data_dir. per_file is exact and applies to every file of the suite, so
// a single short file fails its check.
struct SuiteCount {
    const char* folder;
    sst::Layout layout;
    size_t files;
    size_t per_file;
};

// Reads every file of a staged suite; returns the tests read.
size_t read_suite(const SuiteCount& s, const sst::FlagMasks* masks, std::vector<std::string>* errors,
                  size_t* masked = nullptr) {
    auto files = sst::list_files(data_dir + "/" + s.folder);
    // EXPECT is used because the ASSERT macros return without a value, which a function returning
    // size_t does not allow.
    EXPECT_EQ(files.size(), s.files) << s.folder;
    size_t total = 0;
    std::vector<sst::Case> cases;
    for (const std::string& f : files) {
        std::string error;
        if (!sst::read_file(f, s.layout, masks, cases, error)) {
            // An unreadable file is noted and passed over, so one run lists every bad file; its
            // tests are then missing from the total as well.
            errors->push_back(error);
            continue;
        }
        // The same vector serves all files, so this count also shows that the reader replaces the
        // old contents instead of appending to them.
        EXPECT_EQ(cases.size(), s.per_file) << f;
        total += cases.size();
        // This counts files, not tests: a file counts as masked when its first test carries a
        // mask.
        if (masked && !cases.empty() && !cases[0].masks.empty()) (*masked)++;
    }
    return total;
}

TEST(SstStagedFiles, Every68000FileReadsWithItsCount) {
    std::vector<std::string> errors;
    // 124 files of 400 tests make 49600.
    EXPECT_EQ(read_suite({"m68000/v1", sst::Layout::M68000, 124, 400}, nullptr, &errors), 49600u);
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(SstStagedFiles, Both6502FilesReadWithTheirCountsAndCycles) {
    // The two files differ in size, so each carries its own expected count, and they are read
    // directly instead of through read_suite.
    for (auto [name, count] : {std::pair{"nmos6502", 3775u}, std::pair{"wdc65c02", 5925u}}) {
        std::vector<sst::Case> cases;
        std::string error;
        ASSERT_TRUE(sst::read_file(data_dir + "/m6502/sst/" + name + ".json.gz", sst::Layout::M6502, nullptr, cases,
                                   error))
            << error;
        EXPECT_EQ(cases.size(), count);
        // BRK: two reads, three pushes, the two vector bytes.
        EXPECT_EQ(cases[0].name.substr(0, 2), "00");
        // These tests list bus cycles instead of a length, so the seven accesses of BRK become a
        // length of 7.
        EXPECT_EQ(cases[0].length, 7);
        // The six are pc, s, a, x, y and p.
        EXPECT_EQ(cases[0].final.regs.size(), 6u);
    }
}

TEST(SstStagedFiles, Every8086FileReadsWithItsCountAndFlagMasks) {
    sst::FlagMasks masks;
    std::string error;
    ASSERT_TRUE(sst::read_flag_masks(data_dir + "/i8086/v1/metadata.json", masks, error)) << error;
    // Per opcode, and per reg field of a group.
    EXPECT_EQ(sst::flag_mask_for(masks, "00"), 0xFFFFu);
    // A cleared bit is a flag left out of the comparison. 0xFFEF drops AF (0x10) for opcode 08.
    // 0xFF2B drops SF, ZF, AF and PF, together 0xD4, and keeps CF and OF. 0xF72A drops all six
    // arithmetic flags, 0x08D5.
    EXPECT_EQ(sst::flag_mask_for(masks, "08"), 0xFFEFu);
    EXPECT_EQ(sst::flag_mask_for(masks, "F6.2"), 0xFFFFu);
    EXPECT_EQ(sst::flag_mask_for(masks, "F6.4"), 0xFF2Bu);
    EXPECT_EQ(sst::flag_mask_for(masks, "F6.6"), 0xF72Au);

    std::vector<std::string> errors;
    size_t masked = 0;
    // 321 files of 200 tests make 64200.
    EXPECT_EQ(read_suite({"i8086/v1", sst::Layout::I8086, 321, 200}, &masks, &errors, &masked), 64200u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // A loose lower bound: it shows that the masks read from the metadata reach the tests, without
    // fixing how many files have one.
    EXPECT_GT(masked, 50u);

    // A final state lists only what changed: the reader completes it.
    std::vector<sst::Case> cases;
    ASSERT_TRUE(sst::read_file(data_dir + "/i8086/v1/F6.6.json.gz", sst::Layout::I8086, &masks, cases, error));
    const sst::Case& c = cases[0];
    // The eight general registers, four segment registers, ip and flags make 14, even though the
    // file's final state may name just a few of them.
    EXPECT_EQ(c.final.regs.size(), 14u);
    EXPECT_EQ(c.final.reg("cs"), c.initial.reg("cs"));
    ASSERT_EQ(c.masks.size(), 1u);
    EXPECT_EQ(c.masks[0].name, "flags");
    EXPECT_EQ(c.masks[0].value, 0xF72Au);
    EXPECT_FALSE(c.bytes.empty());
}

// ---------------------------------------------------------------------------
// Bad files.

class SstBadFiles : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        // The test name is part of the path, so two tests of this fixture running at the same time
        // do not share a directory or delete each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("sst_bad_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Packs the text as a valid gzip file, so a refusal has to come from the JSON inside. Opening
    // with "wb" replaces an earlier file of the same name, which lets the table of bad tests reuse
    // one name. The file is complete only after gzclose has flushed it.
    std::string write_gz(const std::string& name, const std::string& text) {
        std::string path = (dir / name).string();
        gzFile g = gzopen(path.c_str(), "wb");
        gzwrite(g, text.data(), unsigned(text.size()));
        gzclose(g);
        return path;
    }
    // Expects a refusal and returns its message. The case list must come back empty, so a caller
    // never sees half of a bad file.
    std::string read_error(const std::string& path, sst::Layout layout = sst::Layout::Z80) {
        std::vector<sst::Case> cases;
        std::string error;
        EXPECT_FALSE(sst::read_file(path, layout, nullptr, cases, error));
        EXPECT_TRUE(cases.empty());
        return error;
    }
};

// One minimal valid test inside a list. Other tests cut this text by position, at 40 characters or
// by dropping the outer brackets, so it has to keep its shape as a list of one.
const char* good_z80 = R"([{"name":"00 0000","initial":{"pc":16,"a":1,"ram":[[16,0]]},)"
                       R"("final":{"pc":17,"a":1,"ram":[[16,0]]},"length":4}])";

TEST_F(SstBadFiles, TruncatedOrCorruptFilesAreRefusedNamingTheFile) {
    std::string good = write_gz("good.json.gz", std::string(good_z80));
    std::vector<sst::Case> cases;
    std::string error;
    // The undamaged file must read first; otherwise the refusals below would say nothing about the
    // damage.
    ASSERT_TRUE(sst::read_file(good, sst::Layout::Z80, nullptr, cases, error)) << error;
    ASSERT_EQ(cases.size(), 1u);

    // Returns the packed bytes as they lie on disk, so that the damage is done to the gzip stream
    // and not to the JSON.
    auto bytes = [&](const std::string& p) {
        std::string s;
        std::FILE* f = std::fopen(p.c_str(), "rb");
        char b[4096];
        size_t n;
        while ((n = std::fread(b, 1, sizeof(b), f)) > 0) s.append(b, n);
        std::fclose(f);
        return s;
    };
    // Writes the bytes unpacked and unchanged, unlike write_gz, which would wrap damaged data in a
    // fresh valid stream.
    auto put = [&](const std::string& name, const std::string& data) {
        std::string p = (dir / name).string();
        std::FILE* f = std::fopen(p.c_str(), "wb");
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
        return p;
    };
    std::string packed = bytes(good);
    std::string cut = put("cut.json.gz", packed.substr(0, packed.size() / 2));
    EXPECT_NE(read_error(cut).find("cut.json.gz: truncated"), std::string::npos) << read_error(cut);
    std::string flipped = packed;
    // XOR with 0x55 always changes the byte. Whether that shows as a broken stream or as a wrong
    // checksum depends on where it lands, so only the file name is expected in the message.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);
    std::string bad = put("flipped.json.gz", flipped);
    EXPECT_NE(read_error(bad).find("flipped.json.gz"), std::string::npos);
    // The JSON itself is valid here, but zlib's gz functions pass unpacked data through as it is,
    // so a file that is not gzip needs a refusal of its own.
    std::string plain = put("plain.json.gz", good_z80);
    EXPECT_NE(read_error(plain).find("plain.json.gz"), std::string::npos);
    EXPECT_NE(read_error((dir / "absent.json.gz").string()).find("cannot open"), std::string::npos);
    // Whole stream, but the JSON inside stops early.
    std::string half = write_gz("half.json.gz", std::string(good_z80).substr(0, 40));
    EXPECT_NE(read_error(half).find("half.json.gz: not JSON"), std::string::npos);
}

TEST_F(SstBadFiles, MalformedTestsAreRefusedNamingFileAndTest) {
    struct Bad {
        const char* json;
        const char* why;
    } const bad[] = {
        {R"([{"name":"A","final":{"pc":1},"length":4}])", "initial or final missing"},
        {R"([{"name":"B","initial":{"pc":1,"ram":[[1,2,3]]},"final":{"pc":1},"length":4}])", "not [address, byte]"},
        {R"([{"name":"C","initial":{"pc":1,"ram":[[1,300]]},"final":{"pc":1},"length":4}])", "not [address, byte]"},
        {R"([{"name":"D","initial":{"pc":-1},"final":{"pc":1},"length":4}])", "register pc out of range"},
        {R"([{"name":"E","initial":{"pc":1},"final":{"pc":1},"length":4,"ports":[[1,2,"x"]]}])", "port entry"},
        {R"([{"name":"F","initial":{"pc":1},"final":{"pc":1}}])", "pc or length missing"},
        {R"([{"name":"G","initial":{"a":1},"final":{},"length":4}])", "pc or length missing"},
        {R"([{"name":"H","initial":[],"final":{},"length":4}])", "state is not an object"},
        {R"({"name":"I"})", "not a list of tests"},
    };
    // Both the file name and the reason must appear in the message. The rows differ from a valid
    // test in one place where they can, so that the expected reason is the one reported: row C,
    // for instance, holds 300 where a byte ends at 255.
    for (const Bad& b : bad) {
        std::string p = write_gz("bad.json.gz", b.json);
        std::string e = read_error(p);
        EXPECT_NE(e.find("bad.json.gz"), std::string::npos) << e;
        EXPECT_NE(e.find(b.why), std::string::npos) << b.json << " -> " << e;
    }
    // The test is named by its place and name.
    std::string first = std::string(good_z80).substr(1, std::strlen(good_z80) - 2);
    // The valid test is stripped of its list brackets and put in front, so the bad one has index
    // 1: the message counts from 0. Its final state is the number 5.
    std::string p = write_gz("second.json.gz",
                             "[" + first + R"(,{"name":"XY 0001","initial":{"pc":1},"final":5,"length":4}])");
    std::string e = read_error(p);
    EXPECT_NE(e.find("second.json.gz: test 1 'XY 0001'"), std::string::npos) << e;
    // Deep nesting is refused like any other malformed test.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // 100000 nested brackets could exhaust the stack of a parser that recurses without a limit.
    // The expected message treats the input as a list whose first element is not an object.
    e = read_error(write_gz("deep.json.gz", deep));
    EXPECT_NE(e.find("deep.json.gz: test 0: test is not an object"), std::string::npos) << e;
    // A 68000 test without its two prefetch words, an 8086 one without bytes.
    p = write_gz("m.json.gz", R"([{"name":"m","initial":{"pc":1,"sr":0,"prefetch":[1]},"final":{"prefetch":[1,2]}}])");
    EXPECT_NE(read_error(p, sst::Layout::M68000).find("prefetch"), std::string::npos);
    p = write_gz("i.json.gz", R"([{"name":"i","initial":{"regs":{"cs":0,"ip":0,"flags":0}},"final":{"regs":{}}}])");
    EXPECT_NE(read_error(p, sst::Layout::I8086).find("bytes missing"), std::string::npos);
    // A 6502 test: every register, and each bus cycle as [address, value, "read"|"write"].
    const char* regs6502 = R"("pc":1,"s":2,"a":3,"x":4,"y":5,"p":36)";
    // All six registers are given so that the missing cycles are the first thing wrong. The final
    // state may name fewer registers, as it does here.
    p = write_gz("n.json.gz", std::string(R"([{"name":"n","initial":{)") + regs6502 + R"(},"final":{"pc":1}}])");
    EXPECT_NE(read_error(p, sst::Layout::M6502).find("cycles missing"), std::string::npos);
    p = write_gz("o.json.gz", std::string(R"([{"name":"o","initial":{)") + regs6502 + R"(},"final":{},)" +
                                  R"("cycles":[[1,2,"fetch"]]}])");
    EXPECT_NE(read_error(p, sst::Layout::M6502).find("cycle 0 is not"), std::string::npos);
    // The cycles key is present, though empty, so the complaint has to be about the registers.
    // With pc and a given, s is reported missing.
    p = write_gz("q.json.gz", R"([{"name":"q","initial":{"pc":1,"a":3},"final":{},"cycles":[]}])");
    EXPECT_NE(read_error(p, sst::Layout::M6502).find("register s missing"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The fixture and the comparison.

TEST(SstFixture, RamCoversTheWholeBusOfEachWidth) {
    struct Bus {
        uint32_t type;
        uint32_t mask;
    } const buses[] = {{CPU_Z80, 0xFFFF}, {CPU_I86, 0xFFFFF}, {CPU_H6280, 0x1FFFFF}, {CPU_M68000, 0xFFFFFF}};
    for (const Bus& b : buses) {
        sst::Fixture fx;
        std::string error;
        ASSERT_TRUE(fx.start(b.type, error)) << error;
        EXPECT_EQ(fx.address_mask, b.mask);
        // Different values at the top and at 0 show that the two are separate bytes. Reading mask
        // + 1, 0x10000 for the Z80, then has to return the 0xA5 of address 0.
        fx.poke(b.mask, 0x5A);
        fx.poke(0, 0xA5);
        EXPECT_EQ(fx.peek(b.mask), 0x5A);
        EXPECT_EQ(fx.peek(b.mask + 1), 0xA5) << "addresses wrap at the bus width";
    }
    sst::Fixture fx;
    std::string error;
    EXPECT_FALSE(fx.start(CPU_DUMMY, error));
    // A CPU whose address space is too wide is refused with its number of address bits in the
    // message, instead of being given RAM for all of it.
    EXPECT_FALSE(fx.start(CPU_TMS34010, error));
    EXPECT_NE(error.find("29 address bits"), std::string::npos) << error;
}

// A stub CPU (the fixture runs a Z80 row, which the stub never executes): "pc" advances by the byte at pc, "a" is read
// from address 0x10 and written to 0x11, and one port is written.
const sst::Case* stub_case = nullptr;
// The stub's registers. stub_load sets them, stub_step changes them and stub_read reports them, so
// the three must run in that order for each case.
uint32_t stub_pc, stub_a;
sst::Fixture* stub_fx = nullptr;

bool stub_load(sst::Fixture& fx, const sst::Case& c, std::string&) {
    stub_fx = &fx;
    stub_case = &c;
    stub_pc = c.initial.reg("pc");
    stub_a = c.initial.reg("a");
    return true;
}
// With 2 at 0x100 and 7 at 0x10, the pc goes from 0x100 to 0x102, a becomes 7, and 7 goes out to
// 0x11 and to port 0x1234. The length is always 4, so a case expecting another one must fail.
int64_t stub_step(sst::Fixture& fx, const sst::Case&) {
    stub_pc += fx.peek(stub_pc);
    stub_a = fx.peek(0x10);
    mem_write_byte_a16(0x11, stub_a);  // as the CPU writes
    io_port_write(0x1234, stub_a);
    return 4;
}
void stub_read(sst::Fixture&, const sst::Case&, sst::RegList& out) {
    out = {{"pc", stub_pc}, {"a", stub_a}};
}

// The 16-bit port flag keeps the whole port number; the stub's cases expect 0x1234 in the log.
const sst::Adapter stub_adapter = {"stub",  CPU_Z80 | CPU_16BIT_PORTS_FLAG, stub_load, stub_step, stub_read,
                                   nullptr, nullptr, nullptr, true, true};

// Builds a case whose RAM and port expectations match what stub_step does, while pc, a and length
// come from the caller and may be wrong on purpose. The order of final.ram matters: the tests
// reach the byte at 0x11 as its third and last entry.
sst::Case stub(const char* name, uint32_t step, uint32_t a, uint32_t want_pc, uint32_t want_a, int64_t length) {
    sst::Case c;
    c.name = name;
    c.initial.regs = {{"pc", 0x100}, {"a", 0}};
    c.initial.ram = {{0x100, uint8_t(step)}, {0x10, uint8_t(a)}};
    c.final.regs = {{"pc", want_pc}, {"a", want_a}};
    c.final.ram = {{0x100, uint8_t(step)}, {0x10, uint8_t(a)}, {0x11, uint8_t(a)}};
    c.ports = {{0x1234, uint8_t(a), 'w'}};
    c.length = length;
    return c;
}

TEST(SstRunner, ReportsPassesFailuresAsDiffsAndSkips) {
    sst::Fixture fx;
    std::string error;
    ASSERT_TRUE(fx.start(stub_adapter.cpu_type, error)) << error;
    std::vector<sst::Case> cases = {
        stub("ok 1", 2, 7, 0x102, 7, 4),
        stub("pc 2", 2, 7, 0x103, 7, 4),      // wrong pc
        stub("len 3", 1, 9, 0x101, 9, 5),     // wrong length
        stub("skip 4", 1, 9, 0x999, 9, 4),    // would fail, skipped
        stub("ram 5", 1, 9, 0x101, 9, 4),
        stub("ok 6", 3, 0, 0x103, 0, 4),
    };
    cases[4].final.ram[2].second = 8;          // expects another byte at 0x11
    // The stub ends at 0x103 and the case wants 0x1FF. Under the mask 0xFF00 both are 0x100, so
    // the case passes.
    cases[5].masks = {{"pc", 0xFF00}};         // pc compared on the high byte only
    cases[5].final.regs[0].value = 0x1FF;
    // The entry's text is only part of the case name "skip 4", so a whole name is not needed for a
    // match.
    const sst::SkipEntry skips[] = {{"skip", "a documented difference"}};
    sst::FileReport r = sst::run_cases(fx, stub_adapter, "stub.json.gz", cases, skips);
    // Skipped cases are not counted as run: six cases less one give 5. Of these "ok 1" and "ok 6"
    // pass and three fail.
    EXPECT_EQ(r.run, 5);
    EXPECT_EQ(r.passed, 2);
    EXPECT_EQ(r.skipped, 1);
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.failures.size(), 3u) << sst::format(r);
    // The messages put the expected value first and the actual one second.
    EXPECT_NE(r.failures[0].find("'pc 2': pc 0x103 != 0x102"), std::string::npos) << r.failures[0];
    EXPECT_NE(r.failures[1].find("'len 3': length 5 != 4"), std::string::npos) << r.failures[1];
    EXPECT_NE(r.failures[2].find("'ram 5': ram[0x11] 0x8 != 0x9"), std::string::npos) << r.failures[2];
    EXPECT_NE(sst::format(r).find("stub.json.gz: run 5, passed 2, skipped 1"), std::string::npos);
}

TEST(SstRunner, PortTrafficAndStrayWritesAreCompared) {
    sst::Fixture fx;
    std::string error;
    ASSERT_TRUE(fx.start(stub_adapter.cpu_type, error)) << error;
    std::vector<sst::Case> cases = {stub("port", 1, 5, 0x101, 5, 4), stub("stray", 1, 5, 0x101, 5, 4)};
    // The stub writes to 0x1234, so just the address differs; the data and the direction still
    // agree.
    cases[0].ports[0].address = 0x1235;
    // Register, length and port expectations still hold for this case, so the unexpected write is
    // its one failure.
    cases[1].final.ram.pop_back();  // the write to 0x11 is not expected
    sst::FileReport r = sst::run_cases(fx, stub_adapter, "p", cases);
    ASSERT_EQ(r.failures.size(), 2u);
    EXPECT_NE(r.failures[0].find("ports [w 0x1235=0x5] != [w 0x1234=0x5]"), std::string::npos) << r.failures[0];
    EXPECT_NE(r.failures[1].find("outside the expected bytes"), std::string::npos) << r.failures[1];
    // The memory is clear again for the next case.
    EXPECT_TRUE(fx.memory_clear());
}

TEST(SstRunner, PortReadsAnswerFromTheListThenFF) {
    sst::Fixture fx;
    std::string error;
    ASSERT_TRUE(fx.start(CPU_Z80 | CPU_16BIT_PORTS_FLAG, error)) << error;
    std::vector<sst::PortAccess> script = {{0x10FE, 0x42, 'r'}, {0x2000, 0x11, 'w'}, {0x20FE, 0x43, 'r'}};
    // Reads take the next 'r' entry in order, whatever address they use, and pass over 'w'
    // entries. So 0xABCD gets the 0x43 scripted for 0x20FE, and the third read finds the list used
    // up and gets 0xFF.
    fx.script_ports(script);
    EXPECT_EQ(io_port_read(0x10FE), 0x42u);
    io_port_write(0x2000, 0x11);
    EXPECT_EQ(io_port_read(0xABCD), 0x43u);
    EXPECT_EQ(io_port_read(0x0001), 0xFFu);
    // The log holds what was really accessed, in order and with reads and writes together: read,
    // write, read, read. The read beyond the script is logged too.
    ASSERT_EQ(fx.port_log().size(), 4u);
    EXPECT_EQ(fx.port_log()[2].address, 0xABCDu) << "the full 16-bit address is kept";
    EXPECT_EQ(fx.port_log()[1].dir, 'w');
}

}  // namespace
