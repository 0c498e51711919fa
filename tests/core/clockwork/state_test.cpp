// State files: the text the writers produce, reading it back, and bad text.
#include "core/state.h"

#include <cstring>
#include <string>

#include "fixture.h"

namespace {

using StateTest = ClockworkTest;

// Takes a plain function pointer, so the lambda passed in can't capture and has to build its data
// itself. The text is copied into a string before the close, after which st must not be used.
std::string written(void (*write)(StateFile*)) {
    StateFile* st = state_create_memory();
    write(st);
    std::string text = state_memory_text(st);
    state_close(st);
    return text;
}

// The size is passed along, so a zero byte inside the text doesn't end it. Some callers hand over
// a temporary string, so these tests rely on the opened file not pointing into it afterwards.
StateFile* open_text(const std::string& text) {
    return state_open_memory(text.data(), static_cast<int32_t>(text.size()));
}

// An array that fits on one line is written under its plain name; a longer one is split into lines
// named by the hex index of their first element, so RAM.0010 starts at element 16. A line takes
// four 32-bit values or sixteen bytes. The short last line of a split array keeps a trailing
// space, which the expected text has to include.
TEST_F(StateTest, WritersProduceSectionsAndFixedWidthHexLines) {
    std::string text = written([](StateFile* st) {
        uint16_t pc = 0x1234;
        state_write_UINT16(st, "z80", 0, "PC", &pc, 1);
        uint32_t four[4] = {1, 2, 3, 0xDEADBEEF};
        state_write_UINT32(st, "z80", 0, "R", four, 4);
        int32_t five[5] = {-1, 1, 2, 3, 4};
        state_write_INT32(st, "Z80", 1, "X", five, 5);
        uint8_t ram[20];
        // 16 * 16 = 256 wraps to 0 in a byte, so the second RAM line starts again at 00.
        for (int i = 0; i < 20; i++) ram[i] = static_cast<uint8_t>(i * 16);
        state_write_UINT8(st, "ram", 0, "RAM", ram, 20);
        int8_t s = -2;
        state_write_INT8(st, "ram", 0, "S", &s, 1);
    });
    EXPECT_EQ(text,
              "[z80.0]\n"
              "PC=1234\n"
              "R=00000001 00000002 00000003 DEADBEEF\n"
              "\n[Z80.1]\n"
              "X.0000=FFFFFFFF 00000001 00000002 00000003\n"
              "X.0004=00000004 \n"
              "\n[ram.0]\n"
              "RAM.0000=00 10 20 30 40 50 60 70 80 90 A0 B0 C0 D0 E0 F0\n"
              "RAM.0010=00 10 20 30 \n"
              "S=FE\n");
}

// The sizes make the arrays cross line ends: 7 words split as 4 + 3 and 40 bytes as 16 + 16 + 8,
// while the 3 flags stay on one line.
struct Registers {
    uint32_t words[7];
    int16_t halves[9];
    uint8_t bytes[40];
    int8_t flags[3];
};

void write_registers(StateFile* st, const Registers& r, int instance) {
    state_write_UINT32(st, "cpu", instance, "words", r.words, 7);
    state_write_INT16(st, "cpu", instance, "halves", r.halves, 9);
    state_write_UINT8(st, "cpu", instance, "bytes", r.bytes, 40);
    state_write_INT8(st, "cpu", instance, "flags", r.flags, 3);
}

void read_registers(StateFile* st, Registers& r, int instance) {
    // Written as "cpu" and "words" but asked for in capitals, so section and variable names must
    // match regardless of case.
    state_load_UINT32(st, "CPU", instance, "WORDS", r.words, 7);
    state_load_INT16(st, "cpu", instance, "halves", r.halves, 9);
    state_load_UINT8(st, "cpu", instance, "bytes", r.bytes, 40);
    state_load_INT8(st, "cpu", instance, "flags", r.flags, 3);
}

TEST_F(StateTest, WrittenValuesReadBackTheSame) {
    Registers a{}, b{};
    // The unsigned product wraps modulo 2^32, giving words that use the high digits too.
    for (int i = 0; i < 7; i++) a.words[i] = 0x9E3779B9u * (i + 1);
    for (int i = 0; i < 9; i++) a.halves[i] = static_cast<int16_t>(-1000 * i + 7);
    for (int i = 0; i < 40; i++) a.bytes[i] = static_cast<uint8_t>(255 - 3 * i);
    // Both ends of the int8_t range and -1 check that the sign survives the trip through hex.
    a.flags[0] = -128;
    a.flags[1] = 127;
    a.flags[2] = -1;
    // Complemented words differ from a's in every bit, so mixing up the two instances can't go
    // unnoticed.
    for (int i = 0; i < 7; i++) b.words[i] = ~a.words[i];
    StateFile* out = state_create_memory();
    write_registers(out, a, 0);
    write_registers(out, b, 1);
    std::string text = state_memory_text(out);
    state_close(out);

    Registers ra{}, rb{};
    StateFile* in = open_text(text);
    read_registers(in, rb, 1);  // sections in any order
    read_registers(in, ra, 0);
    state_close(in);
    EXPECT_EQ(std::memcmp(&ra, &a, sizeof a), 0);
    EXPECT_EQ(std::memcmp(&rb, &b, sizeof b), 0);
    EXPECT_TRUE(errorlog_captured().empty());
}

TEST_F(StateTest, ShortAndMissingVariables) {
    StateFile* in = open_text("[z80.0]\n# a comment\n; another\n\nAF=0001 0002 0003\n");
    // Filled with 9 to show which elements were touched: three values are read and the other five
    // keep their 9. A variable that is missing altogether is different, as its whole destination
    // is zeroed below.
    uint16_t dest[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    state_load_UINT16(in, "z80", 0, "af", dest, 8);
    const uint16_t expect[8] = {1, 2, 3, 9, 9, 9, 9, 9};
    EXPECT_EQ(std::memcmp(dest, expect, sizeof dest), 0);

    uint32_t absent[3] = {5, 5, 5};
    state_load_UINT32(in, "z80", 0, "BC", absent, 3);
    EXPECT_EQ(absent[0] | absent[1] | absent[2], 0u);
    // This message has no space before the quoted name while the INT8 one has; both are matched
    // exactly as logged.
    EXPECT_TRUE(logged("state_load_UINT32: variable'BC' not found in section [z80.0]"));
    int8_t other[2] = {5, 5};
    state_load_INT8(in, "m6809", 2, "CC", other, 2);
    EXPECT_EQ(other[0] | other[1], 0);
    EXPECT_TRUE(logged("state_load_section: Section '[m6809.2]' not found"));
    EXPECT_TRUE(logged("state_load_INT8: variable 'CC' not found in section [m6809.2]"));
    state_close(in);
    // Closing a null file has to be harmless.
    state_close(nullptr);
}

TEST_F(StateTest, BadTextIsRejectedWithAMessage) {
    struct Case {
        std::string text;
        const char* message;
    };
    const std::string long_line = "[z80.0]\nPC=" + std::string(300, '0') + "\n";
    // The last text needs its explicit length of 17, or the string would end at the zero byte: 8
    // for the header line, 5 for PC=12, the zero, and 3 for the rest, leaving out the final
    // newline.
    const Case cases[] = {
        {"", "Truncated state while loading state '[z80.0]'"},
        {"[z80.0]\nPC 1234\n", "Line contains no '=' character"},
        {"[z80.0]\nRAM.0010=01 02\n", "Invalid variable continuation found 'RAM.0010'"},
        {long_line, "Line to long in section '[z80.0]'"},
        {"[z80.0]\nPC=12345\n", "Bad values of 'PC'"},
        {"[z80.0]\nPC=12G4\n", "Bad values of 'PC'"},
        {"[z80.0]\nPC=1234 123456\n", "Bad values of 'PC'"},
        {"[z80.0]\nPC.XY=1234\n", "Bad variable name 'PC.XY'"},
        {"[z80.0]\nPC=12\nPC.0001=1234\n", "Bad values of 'PC'"},
        {"[z80.00]\nPC=1234\n", "Section '[z80.0]' not found"},
        {std::string("[z80.0]\nPC=12\0 34\n", 17), "Bad values of 'PC'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Several cases expect the same message, so without clearing the log one case could pass
        // on the message of another.
        errorlog_clear_captured();
        StateFile* in = open_text(c.text);
        uint16_t pc[2] = {7, 7};
        state_load_UINT16(in, "z80", 0, "PC", pc, 2);
        EXPECT_TRUE(logged(c.message));
        state_close(in);
    }
}

TEST_F(StateTest, ValuesBeforeABadLineAreKept) {
    // The first section ends its lines with CR LF and the second with LF alone, and both must be
    // read. The bad B line ends the reading of its own section only, so z80.1 still loads.
    StateFile* in = open_text("[z80.0]\r\nA=01\r\nB=zz\r\nC=03\r\n[z80.1]\nA=02\n");
    uint8_t a = 0, c = 9, a1 = 0;
    state_load_UINT8(in, "z80", 0, "A", &a, 1);
    state_load_UINT8(in, "z80", 0, "C", &c, 1);
    state_load_UINT8(in, "z80", 1, "A", &a1, 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 0);  // after the bad line: not read
    EXPECT_EQ(a1, 2);
    state_close(in);
}

}  // namespace
