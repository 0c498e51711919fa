// Konami CPU instructions: the postbyte forms with their cycles, transfers,
// the 16-bit increments and decrements, the shifts of D by a count, the
// multiply, divide and block instructions, branches and the stack, each
// group a table of cases run one instruction at a time.
#include <gtest/gtest.h>

#include <string>

#include "core/errorlog.h"
#include "cpu/konami/konamitables.h"
#include "konami_machine.h"
#include "support/konami_emitter.h"

using namespace konamitest;

namespace {

// ---------------------------------------------------------------------------
// The tables as data.

TEST(KonamiTables, CyclesAndLayoutFollowTheInstructionSet) {
    // Compares the base cycles of all 256 opcodes with the figures the emitter uses, so the core
    // and the test tool cannot drift apart unnoticed.
    for (int op = 0; op < 256; op++)
        EXPECT_EQ(konami_cycle_table[op], vt::KonamiEmitter::base_cycles(uint8_t(op))) << "opcode " << op;
    EXPECT_EQ(konami_cycle_table[0x3E], 7);   // EXG
    EXPECT_EQ(konami_cycle_table[0xB4], 22);  // MULXY
    // The main table sends an opcode with a postbyte to one shared dispatcher, which then picks a
    // handler from the indexed, direct or extended table. The loop tallies each table by adding
    // the comparison results as 0 or 1.
    int post = 0, illegal = 0, indexed = 0, direct = 0, extended = 0;
    for (int op = 0; op < 256; op++) {
        post += konami_main_table[op] == konami_postbyte_dispatch;
        illegal += konami_main_table[op] == konami_illegal;
        indexed += konami_indexed_table[op] != konami_illegal;
        direct += konami_direct_table[op] != konami_illegal;
        extended += konami_extended_table[op] != konami_illegal;
        // An opcode that never reaches the dispatcher must have no indexed handler, because
        // nothing could call it. Together with the equal totals of 72 below, this means each
        // dispatched opcode has an indexed form.
        if (konami_main_table[op] != konami_postbyte_dispatch) {
            EXPECT_EQ(konami_indexed_table[op], konami_illegal) << "opcode " << op;
        }
    }
    EXPECT_EQ(post, 72);
    EXPECT_EQ(illegal, 59);
    EXPECT_EQ(indexed, 72);
    EXPECT_EQ(direct, 68);
    EXPECT_EQ(extended, 68);
    // These are the four LEA opcodes, which exist only with an indexed address. They account for
    // the difference between 72 indexed handlers and 68 in the direct and extended tables.
    for (int op = 0x08; op <= 0x0B; op++) {
        EXPECT_EQ(konami_direct_table[op], konami_illegal);
        EXPECT_EQ(konami_extended_table[op], konami_illegal);
    }
    // The flag tables of 8-bit increments and decrements.
    EXPECT_EQ(konami_inc_flags[0x00], 0x04);
    // The tables are indexed by the result, not the operand. Going up, the result 0x80 can only
    // come from 0x7F, so it carries N and V (0x0A), while 0x81 carries N alone. Going down, 0x7F
    // can only come from 0x80 and has V (0x02). C is not in either table, so the instruction has
    // to keep it.
    EXPECT_EQ(konami_inc_flags[0x80], 0x0A);
    EXPECT_EQ(konami_inc_flags[0x81], 0x08);
    EXPECT_EQ(konami_inc_flags[0x7F], 0x00);
    EXPECT_EQ(konami_dec_flags[0x7F], 0x02);
    EXPECT_EQ(konami_dec_flags[0x80], 0x08);
    EXPECT_EQ(konami_dec_flags[0x00], 0x04);
}

// ---------------------------------------------------------------------------
// Postbyte forms: effective address, register steps and extra cycles.

TEST(KonamiPostbyte, FormsAndTheirCycles) {
    // An offset from PC counts from the address of the offset itself, so LEAX 0,PC at 0x1000 gives
    // 0x1002, not the next instruction at 0x1003. A register offset is signed: A = 0x80 turns X =
    // 0x1000 into 0x0F80. Auto-increment is finished before the data moves, so STX ,X++ stores
    // 0x4002 at 0x4000. Pointers wrap like other words: one at 0xFFFF takes its low byte from
    // 0x0000. An invalid postbyte yields address 0 and consumes no offset, and an illegal LEA form
    // likewise stops after its postbyte, leaving PC at 0x1002.
    run_cases({
        {"LDA n,X with -1", {0x12, 0x24, 0xFF}, {{rX, 0x4001}}, {{0x4000, 0x5A}}, {{rA, 0x5A}, {rPC, 0x1003}}, {}, 4},
        {"LDA nn,X with -1", {0x12, 0x25, 0xFF, 0xFF}, {{rX, 0x4001}}, {{0x4000, 0x5A}}, {{rA, 0x5A}, {rPC, 0x1004}}, {}, 6},
        {"LDA ,PC+ at 0x1000", {0x12, 0x70, 0xAB}, {}, {}, {{rA, 0xAB}, {rPC, 0x1003}}, {}, 4},
        {"LEAX ,PC++", {0x08, 0x71}, {}, {}, {{rX, 0x1002}, {rPC, 0x1004}}, {}, 7},
        {"LEAX ,-PC lands on the postbyte", {0x08, 0x72}, {}, {}, {{rX, 0x1001}, {rPC, 0x1001}}, {}, 6},
        {"LEAX 0,PC is the offset byte", {0x08, 0x74, 0x00}, {}, {}, {{rX, 0x1002}, {rPC, 0x1003}}, {}, 6},
        {"LEAX 0000,PC is the offset's high byte", {0x08, 0x75, 0x00, 0x00}, {}, {}, {{rX, 0x1002}, {rPC, 0x1004}}, {}, 8},
        {"LEAX -2,PC", {0x08, 0x74, 0xFE}, {}, {}, {{rX, 0x1000}}, {}, 6},
        {"LEAX ,PC", {0x08, 0x76}, {}, {}, {{rX, 0x1002}, {rPC, 0x1002}}, {}, 4},
        {"LDA [,PC]", {0x12, 0x7E, 0x40, 0x00}, {}, {{0x4000, 0x66}}, {{rA, 0x66}, {rPC, 0x1002}}, {}, 5, 0x1000, 1},
        {"LEAX A,X", {0x08, 0xA0}, {{rA, 0x80}, {rX, 0x1000}}, {}, {{rX, 0x0F80}}, {}, 5},
        {"LEAY B,U", {0x09, 0xD1}, {{rB, 0x7F}, {rU, 0x1000}}, {}, {{rY, 0x107F}}, {}, 5},
        {"LEAY D,X", {0x09, 0xA7}, {{rA, 0x80}, {rB, 0x00}, {rX, 0x1000}}, {}, {{rY, 0x9000}}, {}, 8},
        {"LEAU A,PC from after the postbyte", {0x0A, 0xF0}, {{rA, 0x10}}, {}, {{rU, 0x1012}}, {}, 5},
        {"LDA [A,X]", {0x12, 0xA8}, {{rA, 0x02}, {rX, 0x4000}}, {{0x4002, 0x50}, {0x4003, 0x00}, {0x5000, 0x3C}},
         {{rA, 0x3C}}, {}, 6},
        {"LDA [D,Y]", {0x12, 0xBF}, {{rA, 0x00}, {rB, 0x02}, {rY, 0x4000}}, {{0x4002, 0x50}, {0x4003, 0x00}, {0x5000, 0x3C}},
         {{rA, 0x3C}}, {}, 9},
        {"LDA [n] with DP 0x12", {0x12, 0xCC, 0x34}, {{rDP, 0x12}}, {{0x1234, 0x40}, {0x1235, 0x00}, {0x4000, 0x77}},
         {{rA, 0x77}, {rPC, 0x1003}}, {}, 6},
        {"LDA [nn] with nn at 0xFFFF", {0x12, 0x0F, 0xFF, 0xFF}, {}, {{0xFFFF, 0x40}, {0x0000, 0x10}, {0x4010, 0x99}},
         {{rA, 0x99}, {rPC, 0x1004}}, {}, 6},
        {"LDX immediate with its operand across 0xFFFF", {0x42, 0x12, 0x34}, {}, {}, {{rX, 0x1234}, {rPC, 0x0001}}, {}, 3, 0xFFFE},
        {"LDA invalid 0x27 reads address 0", {0x12, 0x27}, {}, {{0x0000, 0x5A}}, {{rA, 0x5A}, {rPC, 0x1002}}, {}, 2},
        {"LDA invalid 0xA2 reads no offset", {0x12, 0xA2, 0x99}, {}, {{0x0000, 0x01}}, {{rA, 0x01}, {rPC, 0x1002}}, {}, 2},
        {"LDA ,-S", {0x12, 0x62}, {{rS, 0x2000}}, {{0x1FFF, 0x42}}, {{rA, 0x42}, {rS, 0x1FFF}}, {}, 4},
        {"LDD ,S++", {0x41, 0x61}, {{rS, 0x2000}}, {{0x2000, 0x12}, {0x2001, 0x34}}, {{rA, 0x12}, {rB, 0x34}, {rS, 0x2002}}, {}, 6},
        {"LDD ,--Y", {0x41, 0x33}, {{rY, 0x2002}}, {{0x2000, 0x12}, {0x2001, 0x34}}, {{rA, 0x12}, {rY, 0x2000}}, {}, 6},
        {"LDA ,U+ wraps", {0x12, 0x50}, {{rU, 0xFFFF}}, {{0xFFFF, 0x33}}, {{rA, 0x33}, {rU, 0x0000}}, {}, 4, 0x1000},
        {"LDA [,X++]", {0x12, 0x29}, {{rX, 0x4000}}, {{0x4000, 0x50}, {0x4001, 0x01}, {0x5001, 0x21}}, {{rA, 0x21}, {rX, 0x4002}}, {}, 8},
        {"LDA [,-X]", {0x12, 0x2A}, {{rX, 0x4001}}, {{0x4000, 0x50}, {0x4001, 0x01}, {0x5001, 0x21}}, {{rA, 0x21}, {rX, 0x4000}}, {}, 7},
        {"LDA [n,X]", {0x12, 0x2C, 0x02}, {{rX, 0x4000}}, {{0x4002, 0x50}, {0x4003, 0x01}, {0x5001, 0x21}}, {{rA, 0x21}}, {}, 6},
        {"LDA [nn,X]", {0x12, 0x2D, 0x01, 0x00}, {{rX, 0x4000}}, {{0x4100, 0x50}, {0x4101, 0x01}, {0x5001, 0x21}}, {{rA, 0x21}}, {}, 9},
        {"LDA direct", {0x12, 0xC4, 0x34}, {{rDP, 0x12}}, {{0x1234, 0x81}}, {{rA, 0x81}, {rPC, 0x1003}}, {}, 3},
        {"LDA extended", {0x12, 0x07, 0x12, 0x34}, {}, {{0x1234, 0x81}}, {{rA, 0x81}, {rPC, 0x1004}}, {}, 4},
        {"LDX extended, address bytes at 0xFFFF and 0x0000", {0x43, 0x07, 0x40}, {}, {{0x0000, 0x20}, {0x4020, 0xBE}, {0x4021, 0xEF}},
         {{rX, 0xBEEF}, {rPC, 0x0001}}, {}, 5, 0xFFFD},
        {"JSR extended", {0xA9, 0x07, 0x30, 0x00}, {{rS, 0x2000}}, {}, {{rPC, 0x3000}, {rS, 0x1FFE}}, {{0x1FFF, 0x04}, {0x1FFE, 0x10}}, 4},
        {"JSR ,X", {0xA9, 0x26}, {{rS, 0x2000}, {rX, 0x3000}}, {}, {{rPC, 0x3000}}, {{0x1FFF, 0x02}, {0x1FFE, 0x10}}, 2},
        {"JMP direct", {0xA8, 0xC4, 0x34}, {{rDP, 0x12}}, {}, {{rPC, 0x1234}}, {}, 3},
        {"LEAX direct is illegal", {0x08, 0xC4, 0x12}, {{rX, 0x5555}, {rCC, 0x0F}}, {}, {{rX, 0x5555}, {rCC, 0x0F}, {rPC, 0x1002}}, {}, 5},
        {"LEAS extended is illegal", {0x0B, 0x07}, {{rS, 0x5555}}, {}, {{rS, 0x5555}, {rPC, 0x1002}}, {}, 6},
        {"LEAX to 0 sets Z only", {0x08, 0x26}, {{rX, 0x0000}, {rCC, 0x0B}}, {}, {{rX, 0x0000}, {rCC, 0x0F}}, {}, 4},
        {"LEAU sets no flag", {0x0A, 0x26}, {{rX, 0x0000}, {rCC, 0x00}}, {}, {{rU, 0x0000}, {rCC, 0x00}}, {}, 4},
        {"ASR indexed", {0x9B, 0x26}, {{rX, 0x4000}, {rCC, 0x00}}, {{0x4000, 0x81}}, {{rCC, 0x09}}, {{0x4000, 0xC0}}, 2},
        {"ASR direct", {0x9B, 0xC4, 0x00}, {{rDP, 0x40}, {rCC, 0x00}}, {{0x4000, 0x81}}, {{rCC, 0x09}}, {{0x4000, 0xC0}}, 3},
        {"ASR extended", {0x9B, 0x07, 0x40, 0x00}, {{rCC, 0x00}}, {{0x4000, 0x81}}, {{rCC, 0x09}}, {{0x4000, 0xC0}}, 4},
        {"STD extended at 0xFFFF wraps", {0x58, 0x07, 0xFF, 0xFF}, {{rA, 0x12}, {rB, 0x34}, {rCC, 0x0E}}, {},
         {{rCC, 0x00}}, {{0xFFFF, 0x12}, {0x0000, 0x34}}, 5},
        {"STX ,X++ stores the stepped X", {0x59, 0x21}, {{rX, 0x4000}}, {}, {{rX, 0x4002}}, {{0x4000, 0x40}, {0x4001, 0x02}}, 6},
        {"NEG m = 0x80", {0x88, 0x26}, {{rX, 0x4000}, {rCC, 0x00}}, {{0x4000, 0x80}}, {{rCC, 0x0B}}, {{0x4000, 0x80}}, 2},
        {"NEG m = 0", {0x88, 0x26}, {{rX, 0x4000}, {rCC, 0x0B}}, {{0x4000, 0x00}}, {{rCC, 0x04}}, {{0x4000, 0x00}}, 2},
        {"ROL16 indexed", {0xA7, 0x26}, {{rX, 0x4000}, {rCC, 0x01}}, {{0x4000, 0x40}, {0x4001, 0x00}}, {{rCC, 0x0A}},
         {{0x4000, 0x80}, {0x4001, 0x01}}, 4},
        {"ROR16 through C", {0xA4, 0x26}, {{rX, 0x4000}, {rCC, 0x01}}, {{0x4000, 0x00}, {0x4001, 0x01}}, {{rCC, 0x09}},
         {{0x4000, 0x80}, {0x4001, 0x00}}, 4},
        {"SETLINES with no hook", {0x39, 0x26}, {{rX, 0x4000}, {rCC, 0x0F}}, {}, {{rCC, 0x0F}, {rPC, 0x1002}}, {}, 2},
    });
}

TEST(KonamiPostbyte, InvalidPostbyteIsLoggedWithItsAddress) {
    // Capture begins before the machine is built and may hold other lines too, so the search below
    // accepts a match in any of them. The captured lines remain readable after capture is switched
    // off.
    errorlog_capture(true);
    KonamiMachine m;
    m.load(0x1000, {0x12, 0x27});
    m.step();
    errorlog_capture(false);
    bool seen = false;
    // The postbyte 0x27 sits at 0x1001, one past the opcode, and that is the address the log has
    // to name.
    for (const std::string& line : errorlog_captured()) seen |= line.find("1001") != std::string::npos;
    EXPECT_TRUE(seen);
}

// Reads and writes through the dispatch, in order.
TEST(KonamiPostbyte, MemoryAccessesOfReadModifyWriteClearAndCounts) {
    // Each of the six instructions uses its own address in the recorded window, so every entry in
    // the access list can be tied to one instruction. The order matters on a board, where a read
    // or write of a device register can have an effect of its own.
    KonamiMachine m;
    // INC16: high byte, low byte read, then both written; CLR and CLR16 only
    // write; TST16 only reads; LSRD reads its count once, even when it is 0;
    // SETLINES reads its byte once with no hook.
    m.load(0x1000, {0xC7, 0x07, 0x70, 0x00, 0x82, 0x07, 0x70, 0x02, 0xC3, 0x07, 0x70, 0x04, 0xCB, 0x07, 0x70, 0x06,
                    0xB9, 0x07, 0x70, 0x08, 0x39, 0x07, 0x70, 0x09});
    // 0x12FF is chosen so that the increment carries into the high byte: the result 0x1300 is
    // written as 0x13 and then 0x00. Both reads have to come first, because the new high byte
    // depends on the low one.
    m.ram[0x7000] = 0x12;
    m.ram[0x7001] = 0xFF;
    m.ram[0x7006] = 0x80;
    m.set(rA, 0x12);
    m.set(rB, 0x34);
    // Six steps cover the 24 bytes of code, four per instruction.
    for (int k = 0; k < 6; k++) m.step();
    std::vector<Access> expected = {{0x7000, 'r', 0x12}, {0x7001, 'r', 0xFF}, {0x7000, 'w', 0x13}, {0x7001, 'w', 0x00},
                                    {0x7002, 'w', 0x00}, {0x7004, 'w', 0x00}, {0x7005, 'w', 0x00},
                                    {0x7006, 'r', 0x80}, {0x7007, 'r', 0x00}, {0x7008, 'r', 0x00}, {0x7009, 'r', 0x00}};
    EXPECT_EQ(accesses, expected);
    // The count read from 0x7008 is 0, so D still holds 0x1234 although the read took place.
    EXPECT_EQ(m.reg(rA), 0x12u);
    EXPECT_EQ(m.reg(rB), 0x34u);
}

// ---------------------------------------------------------------------------
// Transfers.

TEST(KonamiTransfer, RegisterCodes) {
    // The operand holds the destination in its high nibble and the source in its low one: 0x02
    // moves X = 0x1234 into A, which keeps the low byte 0x34. The top bit of the operand is
    // ignored, so 0x86 is still a move into A, from S. Bit 3 is not ignored: in 0x0A the low
    // nibble does not mean X, so A receives 0xFF and X is left alone. In EXG both sides are read
    // before either is written, so B and U trade 0x34 and 0xABCD into 0xCD and 0x0034.
    run_cases({
        {"TFR X low byte into A", {0x3F, 0x02}, {{rX, 0x1234}}, {}, {{rA, 0x34}, {rX, 0x1234}}, {}, 6},
        {"TFR A into X zero-extended", {0x3F, 0x20}, {{rA, 0x80}, {rX, 0x1234}}, {}, {{rX, 0x0080}}, {}, 6},
        {"TFR 0x86: bit 7 ignored, source code 6 is S", {0x3F, 0x86}, {{rA, 0x12}, {rS, 0x4321}}, {},
         {{rA, 0x21}}, {}, 6},
        {"TFR 0x87: invalid source", {0x3F, 0x87}, {{rA, 0x12}}, {}, {{rA, 0xFF}}, {}, 6},
        {"TFR U low byte into B", {0x3F, 0x15}, {{rU, 0xABCD}}, {}, {{rB, 0xCD}}, {}, 6},
        {"TFR X into S", {0x3F, 0x42}, {{rX, 0x2345}}, {}, {{rS, 0x2345}}, {}, 6},
        {"TFR into an invalid code changes nothing", {0x3F, 0x70}, {{rA, 0x12}, {rX, 0x1111}, {rY, 0x2222}, {rCC, 0x05}}, {},
         {{rA, 0x12}, {rX, 0x1111}, {rY, 0x2222}, {rCC, 0x05}}, {}, 6},
        {"EXG A with an invalid code", {0x3E, 0x0A}, {{rA, 0x12}, {rB, 0x34}, {rX, 0x5678}}, {},
         {{rA, 0xFF}, {rB, 0x34}, {rX, 0x5678}}, {}, 7},
        {"EXG X and Y", {0x3E, 0x23}, {{rX, 0x1111}, {rY, 0x2222}}, {}, {{rX, 0x2222}, {rY, 0x1111}}, {}, 7},
        {"EXG A and B", {0x3E, 0x01}, {{rA, 0x12}, {rB, 0x34}}, {}, {{rA, 0x34}, {rB, 0x12}}, {}, 7},
        {"EXG B and U", {0x3E, 0x15}, {{rB, 0x34}, {rU, 0xABCD}}, {}, {{rB, 0xCD}, {rU, 0x0034}}, {}, 7},
    });
}

// Every pair of codes 0-7, as the chip moves them: 0 A, 1 B, 2 X, 3 Y, 4 S,
// 5 U, 6 S again; code 7 reads as 0xFF and takes nothing. A byte register
// takes the low byte, a word register a byte zero-extended.
TEST(KonamiTransfer, EveryRegisterPair) {
    // One register code as the expected results need it: the register it names, the value it reads
    // as at the start of a case, and whether it takes 16 bits.
    struct Code {
        int32_t reg;  // -1: none
        uint32_t value;
        bool wide;
    };
    // Codes 4 and 6 both name S and therefore carry the same start value. Code 7 has no register,
    // so its width is never used.
    const Code codes[8] = {{rA, 0x12, false},   {rB, 0x34, false},   {rX, 0x5678, true}, {rY, 0x9ABC, true},
                           {rS, 0xDEF0, true},  {rU, 0x2468, true},  {rS, 0xDEF0, true}, {-1, 0xFF, true}};
    const Regs start = {{rA, 0x12}, {rB, 0x34}, {rX, 0x5678}, {rY, 0x9ABC}, {rS, 0xDEF0}, {rU, 0x2468}};
    // Writes one value into the expected registers by the width of the destination. The value
    // comes from the fixed start table and not from the list being changed, so the two calls for
    // EXG cannot disturb each other: with A and B, A becomes 0x34 and B still receives the old
    // 0x12.
    const auto put = [](Regs& out, const Code& to, uint32_t v) {
        if (to.reg < 0) return;
        v = to.wide ? v & 0xFFFF : v & 0xFF;
        for (auto& [r, value] : out)
            if (r == to.reg) value = v;
    };
    std::vector<OpCase> cases;
    std::vector<std::string> names;
    // Each case keeps only a pointer to its name's characters. Room for all 8 x 8 x 2 = 128 names
    // is taken at once because a growing vector moves its strings, and a short string stores its
    // characters inside the object, so the earlier pointers would dangle. Adding more cases means
    // raising this number.
    names.reserve(128);
    for (int first = 0; first < 8; first++) {
        for (int second = 0; second < 8; second++) {
            // TFR: the source in the low nibble, the destination in the high.
            Regs tfr = start;
            // The outer loop is the destination and the inner one the source, matching the nibbles
            // built into the operand: first 2 and second 0 give 0x20, A into X, expected as
            // 0x0012. When first is 7 nothing is written and the start values are expected
            // unchanged.
            put(tfr, codes[first], codes[second].value);
            names.push_back("TFR " + std::to_string(second) + " to " + std::to_string(first));
            cases.push_back({names.back().c_str(), {0x3F, uint8_t(first << 4 | second)}, start, {}, tfr, {}, 6});
            Regs exg = start;
            // With code 7 on one side, the other register receives 0xFF and its old value is lost.
            // With codes 4 and 6 both writes go to S and put back the value it had.
            put(exg, codes[first], codes[second].value);
            put(exg, codes[second], codes[first].value);
            names.push_back("EXG " + std::to_string(first) + " and " + std::to_string(second));
            cases.push_back({names.back().c_str(), {0x3E, uint8_t(first << 4 | second)}, start, {}, exg, {}, 7});
        }
    }
    // The names and the cases must both stay alive until this call returns, since the trace
    // messages read the names through the stored pointers.
    run_cases(cases);
    // What the diagnostic does: U parked in S (bit 7 of the operand ignored),
    // S cleared, then U taken back from S.
    run_cases({
        {"TFR U,S with 0xE5", {0x3F, 0xE5}, {{rU, 0x1234}, {rS, 0x8000}}, {}, {{rS, 0x1234}, {rU, 0x1234}}, {}, 6},
        {"TFR S,U with 0xD6", {0x3F, 0xD6}, {{rU, 0x00FF}, {rS, 0x1234}}, {}, {{rS, 0x1234}, {rU, 0x1234}}, {}, 6},
    });
}

// ---------------------------------------------------------------------------
// Word arithmetic at its corners.

TEST(KonamiWord, IncrementDecrementNegateAbsoluteCorners) {
    // V after a word increment or decrement is not the usual signed overflow. In these cases it is
    // set when bit 15 of the result differs from the carry or borrow out of the word: 0x8000 + 1 =
    // 0x8001 has bit 15 set and no carry, so V is set, while 0x8000 - 1 = 0x7FFF leaves it clear.
    // C is set when the word wraps, as in 0xFFFF + 1 or 0 - 1, and otherwise keeps its old value.
    // Negate and absolute leave 0x8000 as it is, since +32768 does not fit, and report it with N,
    // V and C (0x0B).
    run_cases({
        {"INCD 0x7FFF", {0xC6}, {{rA, 0x7F}, {rB, 0xFF}, {rCC, 0x00}}, {}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x0A}}, {}, 3},
        {"INCD 0x7FFF keeps C", {0xC6}, {{rA, 0x7F}, {rB, 0xFF}, {rCC, 0x01}}, {}, {{rCC, 0x0B}}, {}, 3},
        {"INCD 0x8000 sets V", {0xC6}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x00}}, {}, {{rA, 0x80}, {rB, 0x01}, {rCC, 0x0A}}, {}, 3},
        {"INCD 0xFFFF", {0xC6}, {{rA, 0xFF}, {rB, 0xFF}, {rCC, 0x08}}, {}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x07}}, {}, 3},
        {"INCD 0x1234 clears N Z V only", {0xC6}, {{rA, 0x12}, {rB, 0x34}, {rCC, 0x0F}}, {}, {{rB, 0x35}, {rCC, 0x01}}, {}, 3},
        {"DECD 0", {0xC8}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x00}}, {}, {{rA, 0xFF}, {rB, 0xFF}, {rCC, 0x09}}, {}, 3},
        {"DECD 0x8000", {0xC8}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x00}}, {}, {{rA, 0x7F}, {rB, 0xFF}, {rCC, 0x00}}, {}, 3},
        {"DECD 0x8001 sets V", {0xC8}, {{rA, 0x80}, {rB, 0x01}, {rCC, 0x00}}, {}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x0A}}, {}, 3},
        {"DECD 1", {0xC8}, {{rA, 0x00}, {rB, 0x01}, {rCC, 0x00}}, {}, {{rB, 0x00}, {rCC, 0x04}}, {}, 3},
        {"INC16 0xFFFF", {0xC7, 0x26}, {{rX, 0x4000}, {rCC, 0x08}}, {{0x4000, 0xFF}, {0x4001, 0xFF}}, {{rCC, 0x07}},
         {{0x4000, 0x00}, {0x4001, 0x00}}, 3},
        {"INC16 0x7FFF", {0xC7, 0x26}, {{rX, 0x4000}, {rCC, 0x00}}, {{0x4000, 0x7F}, {0x4001, 0xFF}}, {{rCC, 0x0A}},
         {{0x4000, 0x80}, {0x4001, 0x00}}, 3},
        {"DEC16 0", {0xC9, 0x26}, {{rX, 0x4000}, {rCC, 0x00}}, {}, {{rCC, 0x09}}, {{0x4000, 0xFF}, {0x4001, 0xFF}}, 3},
        {"DEC16 0x8000 keeps C", {0xC9, 0x26}, {{rX, 0x4000}, {rCC, 0x0F}}, {{0x4000, 0x80}, {0x4001, 0x00}}, {{rCC, 0x01}},
         {{0x4000, 0x7F}, {0x4001, 0xFF}}, 3},
        {"NEG16 0x8000", {0xC5, 0x26}, {{rX, 0x4000}, {rCC, 0x00}}, {{0x4000, 0x80}, {0x4001, 0x00}}, {{rCC, 0x0B}},
         {{0x4000, 0x80}, {0x4001, 0x00}}, 3},
        {"NEGD 0", {0xC4}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x0B}}, {}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x04}}, {}, 3},
        {"NEGD 1", {0xC4}, {{rA, 0x00}, {rB, 0x01}, {rCC, 0x00}}, {}, {{rA, 0xFF}, {rB, 0xFF}, {rCC, 0x09}}, {}, 3},
        {"ABSD 0x8000", {0xCE}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x00}}, {}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x0B}}, {}, 3},
        {"ABSD 0xFFFE", {0xCE}, {{rA, 0xFF}, {rB, 0xFE}, {rCC, 0x00}}, {}, {{rA, 0x00}, {rB, 0x02}, {rCC, 0x01}}, {}, 3},
        {"ABSD positive", {0xCE}, {{rA, 0x00}, {rB, 0x05}, {rCC, 0x0F}}, {}, {{rA, 0x00}, {rB, 0x05}, {rCC, 0x00}}, {}, 3},
        {"ABSD 0", {0xCE}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x0B}}, {}, {{rCC, 0x04}}, {}, 3},
        {"ABSA 0x80", {0xCC}, {{rA, 0x80}, {rCC, 0x00}}, {}, {{rA, 0x80}, {rCC, 0x0B}}, {}, 2},
        {"ABSB 0xFF", {0xCD}, {{rB, 0xFF}, {rCC, 0x00}}, {}, {{rB, 0x01}, {rCC, 0x01}}, {}, 2},
        {"CLRD", {0xC2}, {{rA, 0x12}, {rB, 0x34}, {rCC, 0x0B}}, {}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x04}}, {}, 3},
        {"TSTD", {0xCA}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x03}}, {}, {{rCC, 0x09}}, {}, 3},
        {"CLR16 direct", {0xC3, 0xC4, 0x00}, {{rDP, 0x40}, {rCC, 0x0B}}, {{0x4000, 0x12}, {0x4001, 0x34}}, {{rCC, 0x04}},
         {{0x4000, 0x00}, {0x4001, 0x00}}, 4},
        {"SEX 0x80", {0xB2}, {{rB, 0x80}, {rCC, 0x02}}, {}, {{rA, 0xFF}, {rB, 0x80}, {rCC, 0x08}}, {}, 2},
    });
}

// ---------------------------------------------------------------------------
// Shifts of D by a count.

TEST(KonamiShiftD, Counts) {
    // ROLD rotates 16 bits and only copies the bit that wraps into C, so 0x8000 becomes 0x0001 and
    // 16 steps restore D. RORD rotates 17 bits with C among them, so 17 steps restore both. The
    // plain shifts run the full count without reducing it: LSRD of 0x8001 by 16 leaves 0 with the
    // old bit 15 in C, and by 17 leaves C clear. ASRD by 20 fills D with the sign. A count of 0
    // must leave the flags alone too. The immediate forms take 3 cycles whatever the count.
    run_cases({
        {"ROLD 1 does not rotate through C", {0xC0, 0x01}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x00}}, {},
         {{rA, 0x00}, {rB, 0x01}, {rCC, 0x01}}, {}, 3},
        {"ROLD 1 drops the old C", {0xC0, 0x01}, {{rA, 0x00}, {rB, 0x01}, {rCC, 0x01}}, {}, {{rB, 0x02}, {rCC, 0x00}}, {}, 3},
        {"RORD 1 through C", {0xBA, 0x01}, {{rA, 0x00}, {rB, 0x01}, {rCC, 0x00}}, {}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x05}}, {}, 3},
        {"RORD 1 brings C into bit 15", {0xBA, 0x01}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x01}}, {}, {{rA, 0x80}, {rCC, 0x08}}, {}, 3},
        {"LSRD 0 changes nothing", {0xB8, 0x00}, {{rA, 0x80}, {rB, 0x01}, {rCC, 0x0F}}, {}, {{rA, 0x80}, {rB, 0x01}, {rCC, 0x0F}}, {}, 3},
        {"LSRD 1", {0xB8, 0x01}, {{rA, 0x80}, {rB, 0x01}, {rCC, 0x0A}}, {}, {{rA, 0x40}, {rB, 0x00}, {rCC, 0x03}}, {}, 3},
        {"LSRD 16", {0xB8, 16}, {{rA, 0x80}, {rB, 0x01}, {rCC, 0x08}}, {}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x05}}, {}, 3},
        {"LSRD 17", {0xB8, 17}, {{rA, 0x80}, {rB, 0x01}, {rCC, 0x00}}, {}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x04}}, {}, 3},
        {"ASRD 20", {0xBC, 20}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x00}}, {}, {{rA, 0xFF}, {rB, 0xFF}, {rCC, 0x09}}, {}, 3},
        {"ROLD 16 restores D", {0xC0, 16}, {{rA, 0x80}, {rB, 0x01}, {rCC, 0x00}}, {}, {{rA, 0x80}, {rB, 0x01}, {rCC, 0x09}}, {}, 3},
        {"RORD 17 restores D and C", {0xBA, 17}, {{rA, 0x12}, {rB, 0x34}, {rCC, 0x01}}, {}, {{rA, 0x12}, {rB, 0x34}, {rCC, 0x01}}, {}, 3},
        {"ASLD 16", {0xBE, 16}, {{rA, 0x00}, {rB, 0x01}, {rCC, 0x00}}, {}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x07}}, {}, 3},
        {"ASLD 1 overflow", {0xBE, 1}, {{rA, 0x40}, {rB, 0x00}, {rCC, 0x00}}, {}, {{rA, 0x80}, {rCC, 0x0A}}, {}, 3},
        {"ASLD 255", {0xBE, 255}, {{rA, 0x12}, {rB, 0x34}, {rCC, 0x00}}, {}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x04}}, {}, 3},
        {"LSRD count from memory", {0xB9, 0x26}, {{rX, 0x4000}, {rA, 0x80}, {rB, 0x00}}, {{0x4000, 15}}, {{rA, 0x00}, {rB, 0x01}}, {}, 3},
        {"ROLD count extended", {0xC1, 0x07, 0x40, 0x00}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x00}}, {{0x4000, 1}},
         {{rB, 0x01}, {rCC, 0x01}}, {}, 5},
    });
}

// ---------------------------------------------------------------------------
// Inherent arithmetic shared with the 6809, multiply, divide, blocks.

TEST(KonamiInherent, ArithmeticMultiplyDivide) {
    // ADDA 0x19 to 0x19 gives 0x32 with a half carry, and DAA needs that H flag to add 6 and reach
    // 0x38, which is why the case runs two steps. MULXY puts the high word of the product in X and
    // the low word in Y, with bit 15 of the product in C: 1 x 0x8000 leaves X = 0, Y = 0x8000 and
    // C set. DIVXB leaves the quotient in X and the remainder in B: 0x1234 / 0x10 is 0x0123
    // remainder 4. Dividing by 0 yields 0 in both with Z set, and must not trap in the host.
    run_cases({
        {"NEGA 0x80", {0x86}, {{rA, 0x80}, {rCC, 0x00}}, {}, {{rA, 0x80}, {rCC, 0x0B}}, {}, 2},
        {"NEGA 0", {0x86}, {{rA, 0x00}, {rCC, 0x0B}}, {}, {{rA, 0x00}, {rCC, 0x04}}, {}, 2},
        {"DAA after 0x0A", {0xB1}, {{rA, 0x0A}, {rCC, 0x00}}, {}, {{rA, 0x10}, {rCC, 0x00}}, {}, 2},
        {"ADDA then DAA", {0x14, 0x19, 0xB1}, {{rA, 0x19}, {rCC, 0x00}}, {}, {{rA, 0x38}}, {}, 4, 0x1000, 2},
        {"ADDA half carry", {0x14, 0x08}, {{rA, 0x08}, {rCC, 0x00}}, {}, {{rA, 0x10}, {rCC, 0x20}}, {}, 2},
        {"SUBA keeps H", {0x1C, 0x01}, {{rA, 0x80}, {rCC, 0x20}}, {}, {{rA, 0x7F}, {rCC, 0x22}}, {}, 2},
        {"SBCB borrow", {0x21, 0x00}, {{rB, 0x00}, {rCC, 0x01}}, {}, {{rB, 0xFF}, {rCC, 0x09}}, {}, 2},
        {"CMPX 3 cycles", {0x4C, 0x80, 0x00}, {{rX, 0x7FFF}, {rCC, 0x00}}, {}, {{rX, 0x7FFF}, {rCC, 0x0B}}, {}, 3},
        {"CMPD 4 cycles", {0x4A, 0x00, 0x01}, {{rA, 0x00}, {rB, 0x01}, {rCC, 0x00}}, {}, {{rCC, 0x04}}, {}, 4},
        {"ADDD carry", {0x54, 0x00, 0x01}, {{rA, 0xFF}, {rB, 0xFF}, {rCC, 0x00}}, {}, {{rA, 0}, {rB, 0}, {rCC, 0x05}}, {}, 4},
        {"SUBD overflow", {0x56, 0x00, 0x01}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x00}}, {}, {{rA, 0x7F}, {rB, 0xFF}, {rCC, 0x02}}, {}, 4},
        {"ROLA through C", {0xA0}, {{rA, 0x40}, {rCC, 0x01}}, {}, {{rA, 0x81}, {rCC, 0x0A}}, {}, 2},
        {"INCB 0x7F", {0x8A}, {{rB, 0x7F}, {rCC, 0x01}}, {}, {{rB, 0x80}, {rCC, 0x0B}}, {}, 2},
        {"DECA 0x80", {0x8C}, {{rA, 0x80}, {rCC, 0x00}}, {}, {{rA, 0x7F}, {rCC, 0x02}}, {}, 2},
        {"MUL", {0xB3}, {{rA, 0x80}, {rB, 0x02}, {rCC, 0x05}}, {}, {{rA, 0x01}, {rB, 0x00}, {rCC, 0x00}}, {}, 11},
        {"MULXY 0x8000 x 0x8000", {0xB4}, {{rX, 0x8000}, {rY, 0x8000}, {rCC, 0x05}}, {}, {{rX, 0x4000}, {rY, 0x0000}, {rCC, 0x00}}, {}, 22},
        {"MULXY bit 15 into C", {0xB4}, {{rX, 0x0001}, {rY, 0x8000}, {rCC, 0x0A}}, {}, {{rX, 0x0000}, {rY, 0x8000}, {rCC, 0x0B}}, {}, 22},
        {"MULXY zero", {0xB4}, {{rX, 0x0000}, {rY, 0x1234}, {rCC, 0x00}}, {}, {{rCC, 0x04}}, {}, 22},
        {"DIVXB", {0xB5}, {{rX, 0x1234}, {rB, 0x10}, {rCC, 0x05}}, {}, {{rX, 0x0123}, {rB, 0x04}, {rCC, 0x00}}, {}, 11},
        {"DIVXB bit 7 into C", {0xB5}, {{rX, 0x0100}, {rB, 0x02}, {rCC, 0x00}}, {}, {{rX, 0x0080}, {rB, 0x00}, {rCC, 0x01}}, {}, 11},
        {"DIVXB by 0", {0xB5}, {{rX, 0x1234}, {rB, 0x00}, {rCC, 0x01}}, {}, {{rX, 0x0000}, {rB, 0x00}, {rCC, 0x04}}, {}, 11},
        {"ABX unsigned", {0xB0}, {{rX, 0xFFFF}, {rB, 0x82}, {rCC, 0x00}}, {}, {{rX, 0x0081}, {rCC, 0x00}}, {}, 3},
        {"illegal 0x5D", {0x5D}, {{rA, 0x12}, {rCC, 0x05}}, {}, {{rPC, 0x1001}, {rA, 0x12}, {rCC, 0x05}}, {}, 1},
        {"NOP", {0xAE}, {}, {}, {{rPC, 0x1001}}, {}, 2},
    });
}

TEST(KonamiBlock, MovesAndFills) {
    // The cost grows with the count: BLKMOV and FILLA take 2 cycles plus 2 per byte, so 3 bytes
    // cost 8, and FILLD takes 2 plus 3 per word. BLKMOV tests U first and moves nothing at 0,
    // whereas MOV1 always moves one byte and lets U run from 0 to 0xFFFF. Checking the untouched
    // byte behind each block, such as 0x5003, catches a loop that goes one too far. FILLD steps X
    // by 2 and wraps within a word, writing 0xFFFF and then 0x0000.
    run_cases({
        {"BLKMOV 3 bytes", {0xB6}, {{rU, 3}, {rY, 0x4000}, {rX, 0x5000}, {rCC, 0x0F}},
         {{0x4000, 0x11}, {0x4001, 0x22}, {0x4002, 0x33}, {0x4003, 0x44}},
         {{rU, 0}, {rY, 0x4003}, {rX, 0x5003}, {rCC, 0x0F}}, {{0x5000, 0x11}, {0x5001, 0x22}, {0x5002, 0x33}, {0x5003, 0x00}}, 8},
        {"BLKMOV with U = 0", {0xB6}, {{rU, 0}, {rY, 0x4000}, {rX, 0x5000}}, {{0x4000, 0x11}}, {{rX, 0x5000}, {rY, 0x4000}},
         {{0x5000, 0x00}}, 2},
        {"MOV1 does not test U", {0xB7}, {{rU, 0}, {rY, 0x4000}, {rX, 0x5000}}, {{0x4000, 0x11}},
         {{rU, 0xFFFF}, {rX, 0x5001}, {rY, 0x4001}}, {{0x5000, 0x11}}, 4},
        {"FILLA", {0xCF}, {{rU, 3}, {rA, 0x5A}, {rX, 0x5000}}, {}, {{rU, 0}, {rX, 0x5003}},
         {{0x5000, 0x5A}, {0x5001, 0x5A}, {0x5002, 0x5A}, {0x5003, 0x00}}, 8},
        {"FILLD", {0xD0}, {{rU, 2}, {rA, 0x12}, {rB, 0x34}, {rX, 0x5000}}, {}, {{rU, 0}, {rX, 0x5004}},
         {{0x5000, 0x12}, {0x5001, 0x34}, {0x5002, 0x12}, {0x5003, 0x34}, {0x5004, 0x00}}, 8},
        {"FILLD wraps at 0xFFFF", {0xD0}, {{rU, 1}, {rA, 0x12}, {rB, 0x34}, {rX, 0xFFFF}}, {}, {{rX, 0x0001}},
         {{0xFFFF, 0x12}, {0x0000, 0x34}}, 5},
    });
}

// ---------------------------------------------------------------------------
// Branches and the stack.

TEST(KonamiFlow, BranchesAndStack) {
    // Offsets count from the end of the instruction and wrap at 64 KiB: 0xFFF0 + 2 + 0x7F gives
    // 0x0071. Short branches cost 3 cycles either way, while a long conditional one costs 5 and
    // one more when taken. Pushes run downwards from PC to CC, low byte of a word first, so words
    // lie in memory high byte first and A lies just below B. Each byte adds 1 cycle to a base of
    // 5, hence 17 for all twelve. RTI decides by E in the CC it has just pulled: 0xD0 restores
    // twelve bytes, 0x50 only CC and PC.
    run_cases({
        {"BHI not taken with C", {0x61, 0x10}, {{rCC, 0x01}}, {}, {{rPC, 0x1002}}, {}, 3},
        {"BLS taken with Z", {0x71, 0x10}, {{rCC, 0x04}}, {}, {{rPC, 0x1012}}, {}, 3},
        {"BGT taken with N = V", {0x67, 0xF0}, {{rCC, 0x0A}}, {}, {{rPC, 0x0FF2}}, {}, 3},
        {"BLT taken with N != V", {0x76, 0x04}, {{rCC, 0x08}}, {}, {{rPC, 0x1006}}, {}, 3},
        {"BRN", {0x70, 0x40}, {}, {}, {{rPC, 0x1002}}, {}, 3},
        {"BRA +127 wraps", {0x60, 0x7F}, {}, {}, {{rPC, 0x0071}}, {}, 3, 0xFFF0},
        {"LBHI taken", {0x69, 0x01, 0x00}, {{rCC, 0x00}}, {}, {{rPC, 0x1103}}, {}, 6},
        {"LBHI not taken", {0x69, 0x01, 0x00}, {{rCC, 0x01}}, {}, {{rPC, 0x1003}}, {}, 5},
        {"LBRA", {0x68, 0x01, 0x00}, {}, {}, {{rPC, 0x1103}}, {}, 5},
        {"LBRN", {0x78, 0x01, 0x00}, {}, {}, {{rPC, 0x1003}}, {}, 5},
        {"LBEQ taken backwards", {0x7B, 0xFF, 0x00}, {{rCC, 0x04}}, {}, {{rPC, 0x0F03}}, {}, 6},
        {"BSR", {0xAA, 0x10}, {{rS, 0x8000}}, {}, {{rPC, 0x1012}, {rS, 0x7FFE}}, {{0x7FFE, 0x10}, {0x7FFF, 0x02}}, 2},
        {"LBSR", {0xAB, 0xFF, 0x00}, {{rS, 0x8000}}, {}, {{rPC, 0x0F03}}, {{0x7FFE, 0x10}, {0x7FFF, 0x03}}, 2},
        {"DBNZB loops", {0xAC, 0xFE}, {{rB, 2}, {rCC, 0x01}}, {}, {{rB, 1}, {rPC, 0x1000}, {rCC, 0x01}}, {}, 3},
        {"DBNZB ends at 0", {0xAC, 0xFE}, {{rB, 1}, {rCC, 0x0A}}, {}, {{rB, 0}, {rPC, 0x1002}, {rCC, 0x04}}, {}, 3},
        {"DBNZB from 0x80 sets V", {0xAC, 0x10}, {{rB, 0x80}, {rCC, 0x00}}, {}, {{rB, 0x7F}, {rCC, 0x02}, {rPC, 0x1012}}, {}, 3},
        {"DBNZX loops", {0xAD, 0xFE}, {{rX, 0x0100}, {rCC, 0x03}}, {}, {{rX, 0x00FF}, {rPC, 0x1000}, {rCC, 0x01}}, {}, 3},
        {"DBNZX ends", {0xAD, 0xFE}, {{rX, 0x0001}, {rCC, 0x00}}, {}, {{rX, 0}, {rPC, 0x1002}, {rCC, 0x04}}, {}, 3},
        {"RTS", {0x8F}, {{rS, 0xFFFF}}, {{0xFFFF, 0x20}, {0x0000, 0x00}}, {{rPC, 0x2000}, {rS, 0x0001}}, {}, 5},
        {"PSHS everything", {0x0C, 0xFF}, {{rS, 0x8000}, {rX, 0x1111}, {rY, 0x2222}, {rU, 0x3333}, {rDP, 0x44},
          {rA, 0x55}, {rB, 0x66}, {rCC, 0x50}}, {}, {{rS, 0x7FF4}},
         {{0x7FFF, 0x02}, {0x7FFE, 0x10}, {0x7FFD, 0x33}, {0x7FFC, 0x33}, {0x7FFB, 0x22}, {0x7FFA, 0x22},
          {0x7FF9, 0x11}, {0x7FF8, 0x11}, {0x7FF7, 0x44}, {0x7FF6, 0x66}, {0x7FF5, 0x55}, {0x7FF4, 0x50}}, 17},
        {"PULS everything", {0x0E, 0xFF}, {{rS, 0x7FF4}, {rCC, 0x50}},
         {{0x7FF4, 0x5F}, {0x7FF5, 0x55}, {0x7FF6, 0x66}, {0x7FF7, 0x44}, {0x7FF8, 0x11}, {0x7FF9, 0x11}, {0x7FFA, 0x22},
          {0x7FFB, 0x22}, {0x7FFC, 0x33}, {0x7FFD, 0x33}, {0x7FFE, 0x30}, {0x7FFF, 0x00}},
         {{rS, 0x8000}, {rCC, 0x5F}, {rA, 0x55}, {rB, 0x66}, {rDP, 0x44}, {rX, 0x1111}, {rY, 0x2222}, {rU, 0x3333}, {rPC, 0x3000}}, {}, 17},
        {"PSHU pushes S", {0x0D, 0x40}, {{rU, 0x6000}, {rS, 0xBEEF}}, {}, {{rU, 0x5FFE}}, {{0x5FFE, 0xBE}, {0x5FFF, 0xEF}}, 7},
        {"PULU pulls S", {0x0F, 0x40}, {{rU, 0x5FFE}}, {{0x5FFE, 0xBE}, {0x5FFF, 0xEF}}, {{rU, 0x6000}, {rS, 0xBEEF}}, {}, 7},
        {"RTI entire state", {0x9F}, {{rS, 0x7FF4}},
         {{0x7FF4, 0xD0}, {0x7FF5, 0x55}, {0x7FF6, 0x66}, {0x7FF7, 0x44}, {0x7FF8, 0x11}, {0x7FF9, 0x11}, {0x7FFA, 0x22},
          {0x7FFB, 0x22}, {0x7FFC, 0x33}, {0x7FFD, 0x33}, {0x7FFE, 0x30}, {0x7FFF, 0x00}},
         {{rS, 0x8000}, {rCC, 0xD0}, {rA, 0x55}, {rU, 0x3333}, {rPC, 0x3000}}, {}, 15},
        {"RTI CC and PC only", {0x9F}, {{rS, 0x7FFD}, {rA, 0x12}}, {{0x7FFD, 0x50}, {0x7FFE, 0x30}, {0x7FFF, 0x00}},
         {{rS, 0x8000}, {rCC, 0x50}, {rA, 0x12}, {rPC, 0x3000}}, {}, 6},
    });
}

// Words half in the recorded window and half in RAM, and wholly inside it:
// each byte of the window is seen once, in the byte order of the chip, and
// the RAM halves hold their values.
TEST(KonamiFlow, WordsAtTheEdgesOfAHandlerWindow) {
    KonamiMachine m;
    // S = 0x7011 puts the first pushed byte, the low half of Y, at 0x7010 just above the window,
    // and the other three at 0x700F down to 0x700D inside it. The later words straddle the lower
    // edge, between 0x6FFF and 0x7000.
    m.load(0x1000, {0x0C, 0x30,              // PSHS Y,X with S = 0x7011: Y's low byte in RAM
                    0x0E, 0x30,              // PULS X,Y
                    0x58, 0x07, 0x6F, 0xFF,  // STD $6FFF: high byte in RAM
                    0x43, 0x07, 0x6F, 0xFF,  // LDX $6FFF
                    0x48, 0x70, 0x01,        // LDS #$7001
                    0xAA, 0x00,              // BSR: return address at 0x6FFF, low byte in the window
                    0x48, 0x70, 0x00,        // LDS #$7000
                    0x8F});                  // RTS from 0x7000-0x7001
    // A second program for the RTS to land on. With U = 1 the fill writes a single word, 0xAB at
    // 0x700F inside the window and 0xCD at 0x7010 outside it.
    m.load(0x2000, {0x42, 0x70, 0x0F,        // LDX #$700F
                    0x46, 0x00, 0x01,        // LDU #1
                    0xD0});                  // FILLD: high byte in the window
    // Loading the second program moved PC to 0x2000, so it has to be put back to the start of the
    // first.
    m.cpu->set_pc(0x1000);
    m.set(rS, 0x7011);
    m.set(rX, 0x1234);
    m.set(rY, 0x5678);
    m.set(rA, 0xAB);
    m.set(rB, 0xCD);
    // Runs PSHS, PULS, STD and LDX. X ends as 0xABCD because LDX reads back the word STD just
    // wrote, while Y still shows what PULS restored.
    for (int k = 0; k < 4; k++) m.step();
    EXPECT_EQ(m.ram[0x7010], 0x78);
    EXPECT_EQ(m.reg(rX), 0xABCDu);
    EXPECT_EQ(m.reg(rY), 0x5678u);
    EXPECT_EQ(m.ram[0x6FFF], 0xAB);
    m.step();
    m.step();
    // BSR sits at 0x100F, so its return address is 0x1011: the low byte 0x11 goes to 0x7000 in the
    // window and the high byte 0x10 to 0x6FFF in RAM. Its offset of 0 simply continues with the
    // next instruction.
    EXPECT_EQ(m.ram[0x6FFF], 0x10);
    // This has to wait until BSR has run, because BSR writes 0x11 to 0x7000 and would spoil the
    // target. Storing straight into RAM keeps the write out of the recorded accesses.
    m.poke16(0x7000, 0x2000);  // the RTS target, written past the window
    m.step();
    m.step();
    EXPECT_EQ(m.reg(rPC), 0x2000u);
    for (int k = 0; k < 3; k++) m.step();
    EXPECT_EQ(m.ram[0x7010], 0xCD);
    const std::vector<Access> expected = {
        {0x700F, 'w', 0x56}, {0x700E, 'w', 0x34}, {0x700D, 'w', 0x12},  // PSHS
        {0x700D, 'r', 0x12}, {0x700E, 'r', 0x34}, {0x700F, 'r', 0x56},  // PULS
        {0x7000, 'w', 0xCD}, {0x7000, 'r', 0xCD},                       // STD, LDX
        {0x7000, 'w', 0x11},                                            // BSR
        {0x7000, 'r', 0x20}, {0x7001, 'r', 0x00},                       // RTS
        {0x700F, 'w', 0xAB}};                                           // FILLD
    // A comparison of the whole list catches a byte that is accessed twice, skipped or taken in
    // the wrong order, and any window access by a fast path that would otherwise go straight to
    // RAM.
    EXPECT_EQ(accesses, expected);
}

TEST(KonamiFlow, BranchToItselfEndsTheSlice) {
    KonamiMachine m;
    m.load(0x1000, {0x60, 0xFE});
    // An unconditional branch to itself uses up the rest of the budget at once and then adds its
    // own 3 cycles: 100 + 3 = 103, with the counter at -3. Looping step by step would stop after
    // 34 rounds at 102 instead.
    EXPECT_EQ(m.run(100), 103);
    EXPECT_EQ(konami_cycles_left, -3);
    EXPECT_EQ(m.reg(rPC), 0x1000u);
    // The long form has offset -3, and 0x1003 - 3 is again 0x1000. It costs 5, so the slice
    // reports 105, where plain looping would end at exactly 100.
    m.load(0x1000, {0x68, 0xFF, 0xFD});
    EXPECT_EQ(m.run(100), 105);
    EXPECT_EQ(m.reg(rPC), 0x1000u);
    // A budget of 0 still runs one instruction and leaves the counter alone.
    EXPECT_EQ(m.run(0), 5);
    EXPECT_EQ(konami_cycles_left, -5);
    // A conditional branch to itself runs on through the budget.
    m.load(0x1000, {0x73, 0xFE});
    // Z must be set for this branch to be taken and loop. Its ten rounds of 3 cycles use exactly
    // 30, while the shortcut for the unconditional forms would have reported 33.
    m.set(rCC, 0x04);
    EXPECT_EQ(m.run(30), 30);
}

}  // namespace
