// Single-step CPU tests: the public per-instruction test files staged in the
// test data folder (gzip-compressed JSON, one array of tests per file), read
// and run one instruction per test on a CPU of the CPU-type table.
//
// Four layouts are read:
//   Layout::Z80     z80/sst/*.json.gz      registers by name in `initial` and
//                   `final`, `ram` pairs, `ports` ([address, value, "r"|"w"]),
//                   `length` in T-states.
//   Layout::M68000  m68000/v1/*.json.gz    every register in both states,
//                   `prefetch` (two words), `ram` pairs, `length`.
//   Layout::I8086   i8086/v1/XX[.N].json.gz  `bytes`, registers under `regs`,
//                   `ram`, `queue`; `final` lists only what changed (the reader
//                   completes it from `initial`). metadata.json's flags-mask
//                   per opcode and per reg field becomes the case's mask of
//                   the "flags" register.
//   Layout::M6502   m6502/sst/*.json.gz   pc, s, a, x, y, p and `ram` pairs;
//                   `cycles` lists the bus access of every cycle
//                   ([address, value, "read"|"write"]): its length is the
//                   case's `length`.
//
// Using it for a CPU (see tests/cpu/z80/z80_sst_test.cpp):
//   1. Write an Adapter: the slot's type word, and three functions that put
//      a case's initial registers into the CPU, run one instruction, and read
//      the registers back under the file's names. Optionally a mask function
//      (documented differences of the core, each with its reason) and a skip
//      predicate (whole classes of tests, with a reason).
//   2. Start a Fixture with the adapter's type word: one CPU on RAM over its
//      whole address space, through the real memory system; port reads answer
//      from the case's `ports` list (else 0xFF), port writes are recorded.
//   3. For each file: read_file(), then run_file() with the adapter and a skip
//      list ({test-name prefix, reason}); check the FileReport (format() gives
//      run, passed, skipped and the first failures as a diff).
// A truncated or corrupt file, or a malformed test, gives an error naming the
// file and the test; nothing here crashes on bad data.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct CpuCoreOps;

namespace sst {

// One register under the name the file uses (pc, a, af_, d0, sr, ax, flags...).
struct Reg {
    std::string name;
    uint32_t value = 0;
};
using RegList = std::vector<Reg>;

// The value of a register in a list; false when the list does not have it.
bool find_reg(const RegList& regs, std::string_view name, uint32_t* value);

struct PortAccess {
    uint32_t address = 0;
    uint8_t value = 0;
    char dir = 'r';  // 'r' or 'w'
};

struct State {
    RegList regs;
    std::vector<std::pair<uint32_t, uint8_t>> ram;
    std::vector<uint32_t> prefetch;  // 68000: the two prefetched words; 8086: the queue bytes
    uint32_t reg(std::string_view name) const;  // 0 when absent
};

struct Case {
    std::string name;
    State initial;
    State final;                    // every register of `initial`, changed or not
    std::vector<uint8_t> bytes;     // 8086: the instruction
    std::vector<PortAccess> ports;  // Z80: every port access in order
    int64_t length = -1;            // cycles of the instruction; -1 when absent
    RegList masks;                  // bits compared per register (absent: all bits)
};

enum class Layout { Z80, M68000, I8086, M6502 };

// metadata.json of the 8086 set: the flags-mask of every opcode, and of every
// reg field of the group opcodes (0xFFFF where nothing is masked).
struct FlagMasks {
    uint32_t opcode[256];
    uint32_t group[256][8];
    FlagMasks();
};
bool read_flag_masks(const std::string& path, FlagMasks& out, std::string& error);
// The mask for a file named "XX" or "XX.N" (the stem of XX.json.gz / XX.N.json.gz).
uint32_t flag_mask_for(const FlagMasks& masks, std::string_view stem);

// Inflates a .gz file whole (refusing a truncated or corrupt stream and
// anything that inflates past `limit` bytes).
bool inflate_file(const std::string& path, std::string& out, std::string& error, size_t limit = 512u << 20);

// Reads every test of a file. For Layout::I8086 `masks` gives the flags mask
// (may be null: no mask). False with `error` naming the file, and the test
// when one is malformed.
bool read_file(const std::string& path, Layout layout, const FlagMasks* masks, std::vector<Case>& out,
               std::string& error);

// The machine the tests run on. One at a time (the memory system and the port
// handlers are the process's own).
class Fixture {
public:
    Fixture() = default;
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture();

    // A machine with one CPU of `cpu_type` (a slot's type word: the row in the
    // low byte, flags such as CPU_16BIT_PORTS_FLAG above it) on RAM over the
    // row's whole address space (16, 20, 21 or 24 bits), reset. False with an
    // error when the row has no usable bus or memory cannot be had.
    bool start(uint32_t cpu_type, std::string& error);
    void stop();

    const CpuCoreOps* cpu = nullptr;
    uint32_t address_mask = 0;

    // Memory through the row's byte routines (address masked to the bus).
    // Bytes poked while a case runs (an adapter placing a 68000's prefetch
    // words, say) are zeroed again after it.
    void poke(uint32_t address, uint8_t value);
    uint8_t peek(uint32_t address) const;
    // True when every byte of memory is 0 (only for address spaces up to
    // 64 KiB, where the scan is cheap; larger ones answer true).
    bool memory_clear() const;
    void clear_memory() const;

    // Port traffic of the running case.
    void script_ports(const std::vector<PortAccess>& accesses);
    const std::vector<PortAccess>& port_log() const;

    // Zeroes every byte poked since the last call.
    void clear_poked();

private:
    bool started_ = false;
    std::vector<uint32_t> poked_;
};

// What the adapter reads back after one instruction.
struct Observed {
    RegList regs;
    int64_t length = -1;
    std::vector<PortAccess> ports;
};

struct Adapter {
    const char* cpu_name;
    uint32_t cpu_type;  // slot type word for Fixture::start
    // Puts the case's initial registers into the CPU (RAM is loaded first).
    // False with an error for a state the CPU cannot take.
    bool (*load)(Fixture& fixture, const Case& c, std::string& error);
    // Runs one instruction; returns the cycles it took.
    int64_t (*step)(Fixture& fixture, const Case& c);
    // Every register the adapter compares, under the file's names.
    void (*read)(Fixture& fixture, const Case& c, RegList& out);
    // Registers of the file not compared (inputs, not results); null-ended, or null.
    const char* const* ignored;
    // Documented differences of the core: adjusts `seen` for them. May be null.
    void (*mask)(const Case& c, Observed& seen);
    // Tests not run, by class: a reason, or null to run it. May be null.
    const char* (*skip)(const Case& c);
    bool compare_length;
    bool compare_ports;
};

// Tests not run, by name prefix, each with its reason.
struct SkipEntry {
    const char* name_prefix;
    const char* reason;
};

struct FileReport {
    std::string file;
    int run = 0;
    int passed = 0;
    int skipped = 0;
    std::string error;                  // the file could not be read or a case could not be set up
    std::vector<std::string> failures;  // the first few, as diffs
    int failed() const { return run - passed; }
    bool ok() const { return error.empty() && run == passed; }
};

// Runs every case not skipped; keeps the first `max_diffs` failures.
FileReport run_cases(Fixture& fixture, const Adapter& adapter, const std::string& file, const std::vector<Case>& cases,
                     std::span<const SkipEntry> skips = {}, int max_diffs = 5);
// read_file + run_cases; a file that cannot be read is reported in `error`.
FileReport run_file(Fixture& fixture, const Adapter& adapter, const std::string& path, Layout layout,
                    const FlagMasks* masks = nullptr, std::span<const SkipEntry> skips = {}, int max_diffs = 5);

// One line of counts, then the diffs.
std::string format(const FileReport& report);

// A staged file's name without its folder and its ".json.gz" or ".json"
// ("F6.7" of ".../F6.7.json.gz").
std::string stem_of(const std::string& path);

// Files of a folder ending in `suffix`, sorted by name.
std::vector<std::string> list_files(const std::string& folder, std::string_view suffix = ".json.gz");

// A test's name from its file's stem ("F6.7" gives "F6_7").
template <class Param>
std::string file_test_name(const ::testing::TestParamInfo<Param>& info) {
    std::string s = info.param;
    for (char& ch : s)
        if (ch == '.') ch = '_';
    return s;
}

}  // namespace sst
