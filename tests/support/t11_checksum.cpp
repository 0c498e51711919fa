// The T-11 checksum program and its model (see t11_checksum.h).
//
// The model follows the handbook: the operation and condition-code tables
// of each instruction; the addressing modes (mode 2 and 4 step by 1 in byte
// instructions except on SP and PC; 3 and 5 always by 2; mode 6 and 7 add
// the index word to the register after the word is fetched); register
// sources of two-operand instructions read after the destination address is
// formed, as the T-11 does; traps stack PSW then PC and load both from the
// vector; MFPT gives 4 in R0; JMP and JSR with a register operand trap
// through 4; trace traps through 14 (octal) after an instruction that ran
// with T set, RTT holding it off for one instruction; HALT stacks PSW and PC
// and continues at the start address plus 4 with PSW 0xE0. Each
// instruction costs 22 cycles and each interrupt entry 50.
#include "t11_checksum.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "t11_emitter.h"

namespace vt::t11sum {

namespace {

using vt::opd;

const uint16_t operands[][2] = {
    {0x0000, 0x0000}, {0x0001, 0xFFFF}, {0x7FFF, 0x0001}, {0x8000, 0x8000}, {0xFFFF, 0x7FFF},
    {0x1234, 0x00FF}, {0x0080, 0x007F}, {0x5555, 0xAAAA}, {0x8001, 0x0002}, {0x00FF, 0xFF00},
};
constexpr int COUNT = sizeof operands / sizeof operands[0];

// Arithmetic part: two-operand ones as OP R0,R1; one-operand ones on R1.
const uint16_t two_ops[] = {0060001, 0160001, 0020001, 0030001, 0040001, 0050001, 0074001,
                            0010001, 0120001, 0130001, 0140001, 0150001, 0110001};
const uint16_t one_ops[] = {0005001, 0005101, 0005201, 0005301, 0005401, 0005501, 0005601, 0005701, 0006001,
                            0006101, 0006201, 0006301, 0000301, 0006701, 0105001, 0105101, 0105201, 0105301,
                            0105401, 0105501, 0105601, 0105701, 0106001, 0106101, 0106201, 0106301};

// Scratch words at the start of each addressing case: pointers to one
// another and two values; R0, R5 and SP point into them.
const uint16_t scratch_init[8] = {0x060C, 0x0604, 0x060E, 0x0600, 0x0602, 0x0608, 0x8001, 0x7F80};
constexpr uint16_t R0_INIT = 0x0602, R1_INIT = 0x0101, R5_INIT = 0x0606, SP_INIT = 0x060A;

// Trap vectors and the PSW each loads (T clear in all).
struct Vector { uint16_t at; uint8_t psw; };
constexpr Vector V_ILLEGAL{0x04, 0x41}, V_RESERVED{0x08, 0x82}, V_BPT{0x0C, 0xE3}, V_IOT{0x10, 0x24},
    V_EMT{0x18, 0x65}, V_TRAP{0x1C, 0xA6};
constexpr uint16_t LINE0_VECTOR = 0x38;
constexpr uint8_t T = 0x10;

struct Res { uint16_t r; uint8_t f; };
uint8_t nz(uint32_t v, uint32_t sign, uint32_t mask) { return uint8_t(((v & sign) ? 8 : 0) | ((v & mask) ? 0 : 4)); }
uint16_t sx(uint8_t b) { return (b & 0x80) ? uint16_t(0xFF00 | b) : b; }

// The handbook's operations on (src, dst) with the condition codes in,
// giving the destination value and NZVC. `op` is the opcode with its operand
// fields clear; byte results keep the high byte of `d` (MOVB sign-extends).
Res model_op(uint16_t op, uint16_t s, uint16_t d, uint8_t flags) {
    const int c = flags & 1;
    const bool byte = (op & 0x8000) && (op >> 12) != 016;
    const uint32_t m = byte ? 0xFF : 0xFFFF, sg = byte ? 0x80 : 0x8000;
    uint32_t S = s & m, D = d & m, R = 0;
    uint8_t f = 0;
    auto put = [&](uint32_t r) { return byte ? uint16_t((d & 0xFF00) | (r & 0xFF)) : uint16_t(r); };
    switch (op) {
        case 0060000: R = (S + D) & m; f = nz(R, sg, m) | ((~(S ^ D) & (S ^ R) & sg) ? 2 : 0) | (S + D > m); return {put(R), f};
        case 0160000: R = (D - S) & m; f = nz(R, sg, m) | (((S ^ D) & (D ^ R) & sg) ? 2 : 0) | (D < S); return {put(R), f};
        case 0020000: case 0120000:
            R = (S - D) & m; f = nz(R, sg, m) | (((S ^ D) & (S ^ R) & sg) ? 2 : 0) | (S < D); return {d, f};
        case 0030000: case 0130000: R = S & D; return {d, uint8_t(nz(R, sg, m) | c)};
        case 0040000: case 0140000: R = D & ~S & m; return {put(R), uint8_t(nz(R, sg, m) | c)};
        case 0050000: case 0150000: R = D | S; return {put(R), uint8_t(nz(R, sg, m) | c)};
        case 0074000: R = D ^ S; return {put(R), uint8_t(nz(R, sg, m) | c)};
        case 0010000: return {s, uint8_t(nz(s, sg, m) | c)};
        case 0110000: R = (S & 0x80) ? (S | 0xFF00) : S; return {uint16_t(R), uint8_t(nz(S, 0x80, 0xFF) | c)};
    }
    switch (op & 0077700) {
        case 0005000: return {put(0), 4};
        case 0005100: R = ~D & m; return {put(R), uint8_t(nz(R, sg, m) | 1)};
        case 0005200: R = (D + 1) & m; return {put(R), uint8_t(nz(R, sg, m) | (D == sg - 1 ? 2 : 0) | c)};
        case 0005300: R = (D - 1) & m; return {put(R), uint8_t(nz(R, sg, m) | (D == sg ? 2 : 0) | c)};
        case 0005400: R = (0 - D) & m; return {put(R), uint8_t(nz(R, sg, m) | (R == sg ? 2 : 0) | (R != 0))};
        case 0005500: R = (D + c) & m; return {put(R), uint8_t(nz(R, sg, m) | (D == sg - 1 && c ? 2 : 0) | (D == m && c))};
        case 0005600: R = (D - c) & m; return {put(R), uint8_t(nz(R, sg, m) | (D == sg && c ? 2 : 0) | (D == 0 && c))};
        case 0005700: return {d, nz(D, sg, m)};
    }
    int nc = 0;
    switch (op & 0077700) {
        case 0006000: nc = D & 1; R = (D >> 1) | (c ? sg : 0); break;
        case 0006100: nc = (D & sg) != 0; R = ((D << 1) | c) & m; break;
        case 0006200: nc = D & 1; R = (D >> 1) | (D & sg); break;
        case 0006300: nc = (D & sg) != 0; R = (D << 1) & m; break;
        case 0000300: R = ((d >> 8) | (d << 8)) & 0xFFFF; return {uint16_t(R), nz(R, 0x80, 0xFF)};
        case 0006700: return {uint16_t((flags & 8) ? 0xFFFF : 0), uint8_t((flags & 8) ? (8 | c) : (4 | c))};
    }
    uint8_t n = (R & sg) ? 1 : 0;
    return {put(R), uint8_t(nz(R, sg, m) | ((n ^ nc) ? 2 : 0) | nc)};
}

// The handbook's addressing on a 64 KiB memory, for the instructions of the
// addressing part: two- and one-operand instructions, XOR, condition-code
// operations, branches, JMP, JSR and RTS.
struct Ref {
    uint16_t r[8] = {};
    uint8_t psw = 0xE0;
    std::vector<uint8_t> m = std::vector<uint8_t>(0x10000);
    int64_t steps = 0;

    uint16_t rw(uint16_t a) const { a &= 0xFFFE; return uint16_t(m[a] | (m[a + 1u] << 8)); }
    void ww(uint16_t a, uint16_t v) { a &= 0xFFFE; m[a] = uint8_t(v); m[a + 1u] = uint8_t(v >> 8); }
    uint16_t rd(uint16_t a, bool byte) const { return byte ? m[a] : rw(a); }
    void wr(uint16_t a, uint16_t v, bool byte) {
        if (byte) m[a] = uint8_t(v);
        else ww(a, v);
    }
    uint16_t fetch() {
        uint16_t v = rw(r[7]);
        r[7] = uint16_t(r[7] + 2);
        return v;
    }
    uint16_t address(int mode, int reg, bool byte) {
        const uint16_t step = (byte && reg < 6) ? 1 : 2;
        switch (mode) {
            case 1: return r[reg];
            case 2: { uint16_t a = r[reg]; r[reg] = uint16_t(a + step); return a; }
            case 3: { uint16_t a = r[reg]; r[reg] = uint16_t(a + 2); return rw(a); }
            case 4: r[reg] = uint16_t(r[reg] - step); return r[reg];
            case 5: r[reg] = uint16_t(r[reg] - 2); return rw(r[reg]);
            case 6: { uint16_t x = fetch(); return uint16_t(x + r[reg]); }
            default: { uint16_t x = fetch(); return rw(uint16_t(x + r[reg])); }
        }
    }
    void push(uint16_t v) { r[6] = uint16_t(r[6] - 2); ww(r[6], v); }
    uint16_t pop() { uint16_t v = rw(r[6]); r[6] = uint16_t(r[6] + 2); return v; }
    [[noreturn]] void unsupported(uint16_t op) const {
        std::fprintf(stderr, "t11 checksum model: no instruction %06o before %04X\n", unsigned(op), unsigned(r[7]));
        std::abort();
    }

    void step() {
        const uint16_t op = fetch();
        steps++;
        const int sm = (op >> 9) & 7, sr = (op >> 6) & 7, dm = (op >> 3) & 7, dr = op & 7;
        const int kind = (op >> 12) & 7;
        if (kind >= 1 && kind <= 6) {  // two-operand
            const bool byte = (op & 0x8000) && (op >> 12) != 016;
            const uint16_t base = op & 0170000;
            uint16_t s = 0, a = 0;
            if (sm != 0) s = rd(address(sm, sr, byte), byte);
            if (dm != 0) a = address(dm, dr, byte);
            if (sm == 0) s = r[sr];
            const uint16_t d = dm == 0 ? r[dr] : (base == 0010000 || base == 0110000) ? 0 : rd(a, byte);
            Res res = model_op(base, s, d, psw);
            psw = uint8_t((psw & 0xF0) | res.f);
            const bool writes = (base & 0070000) != 0020000 && (base & 0070000) != 0030000;
            if (writes) {
                if (dm == 0) r[dr] = res.r;
                else wr(a, res.r, byte);
            }
            return;
        }
        if ((op & 0177000) == 0074000) {  // XOR
            uint16_t a = dm ? address(dm, dr, false) : 0;
            Res res = model_op(0074000, r[sr], dm ? rw(a) : r[dr], psw);
            psw = uint8_t((psw & 0xF0) | res.f);
            if (dm == 0) r[dr] = res.r;
            else ww(a, res.r);
            return;
        }
        const uint16_t one = op & 0177700;
        if ((one >= 0005000 && one <= 0006300) || (one >= 0105000 && one <= 0106300) || one == 0000300) {
            const bool byte = op & 0x8000;
            uint16_t a = dm ? address(dm, dr, byte) : 0;
            uint16_t d = dm ? rd(a, byte) : r[dr];
            Res res = model_op(one, 0, d, psw);
            psw = uint8_t((psw & 0xF0) | res.f);
            if ((one & 0077700) != 0005700) {
                if (dm == 0) r[dr] = res.r;
                else wr(a, res.r, byte);
            }
            return;
        }
        if (op >= 0000240 && op <= 0000277) {
            if (op & 020) psw = uint8_t(psw | (op & 017));
            else psw = uint8_t(psw & ~(op & 017));
            return;
        }
        if ((op & 0177700) == 0000100 && dm != 0) {
            r[7] = address(dm, dr, false);
            return;
        }
        if ((op & 0177000) == 0004000 && dm != 0) {
            uint16_t t = address(dm, dr, false);
            push(r[sr]);
            r[sr] = r[7];
            r[7] = t;
            return;
        }
        if ((op & 0177770) == 0000200) {
            r[7] = r[dr];
            r[dr] = pop();
            return;
        }
        const uint16_t br = op & 0177400;
        if ((br >= 0000400 && br <= 0003400) || (br >= 0100000 && br <= 0103400)) {
            const bool n = psw & 8, z = psw & 4, v = psw & 2, cc = psw & 1;
            bool take = false;
            switch (br) {
                case 0000400: take = true; break;
                case 0001000: take = !z; break;
                case 0001400: take = z; break;
                case 0002000: take = n == v; break;
                case 0002400: take = n != v; break;
                case 0003000: take = !z && n == v; break;
                case 0003400: take = z || n != v; break;
                case 0100000: take = !n; break;
                case 0100400: take = n; break;
                case 0101000: take = !cc && !z; break;
                case 0101400: take = cc || z; break;
                case 0102000: take = !v; break;
                case 0102400: take = v; break;
                case 0103000: take = !cc; break;
                case 0103400: take = cc; break;
            }
            if (take) r[7] = uint16_t(r[7] + 2 * int8_t(op & 0xFF));
            return;
        }
        unsupported(op);
    }
};

// Emits the program and runs the model alongside.
class Builder {
public:
    Builder() : e_(ORIGIN) {}

    Program build();

private:
    // The sum: an add with end-around carry, which `rot` follows with a
    // rotation left by one, so that no difference is ever shifted out.
    static uint16_t add_to(uint16_t sum, uint16_t v) {
        uint32_t t = uint32_t(sum) + v;
        return uint16_t((t & 0xFFFF) + (t >> 16));
    }
    static uint16_t rot_of(uint16_t sum, uint16_t v) {
        uint16_t s = add_to(sum, v);
        return uint16_t((s << 1) | (s >> 15));
    }
    void rot(uint16_t v) { sum_ = rot_of(sum_, v); }
    void add(uint16_t v) { sum_ = add_to(sum_, v); }
    void checkpoint() { checkpoints_.emplace_back(e_.here(), sum_); }

    // ADD src,dst; ADC dst (with a source extension word when `x` is given).
    static constexpr int ADD_LEN = 2, ROT_LEN = 4;
    void emit_fold_add(uint16_t src, int x = -1, uint16_t dst = opd(3, 7)) {
        e_.two(0060000, src, dst);
        if (x >= 0) e_.w(uint16_t(x));
        if (dst == opd(3, 7)) e_.w(SUM);
        e_.one(0005500, dst);
        if (dst == opd(3, 7)) e_.w(SUM);
    }
    // Then ASL dst; ADC dst.
    void emit_fold_rot(uint16_t src, int x = -1, uint16_t dst = opd(3, 7)) {
        emit_fold_add(src, x, dst);
        for (uint16_t op : {uint16_t(0006300), uint16_t(0005500)}) {
            e_.one(op, dst);
            if (dst == opd(3, 7)) e_.w(SUM);
        }
    }
    void emit_mov_imm(uint16_t v, uint16_t dst) { e_.two(0010000, opd(2, 7), dst).w(v); }
    void emit_mtps(uint8_t v) { e_.one(0106400, opd(2, 7)).w(v); }
    std::string fresh() { return "l" + std::to_string(labels_++); }

    void arithmetic();
    void handlers();
    void addressing();
    void addressing_case(uint8_t cc, const std::function<void()>& code, uint16_t r0 = R0_INIT);
    void traps();
    // The common trap routine as the model sees it.
    void handler_model(Vector v, uint16_t pc, uint8_t psw);
    void trace();
    void wait();
    void halt();

    T11Emitter e_;
    Ref ref_;
    size_t copied_ = 0;  // bytes of the image already in the model's memory
    uint16_t sum_ = 0;
    int64_t n_ = 0;
    int64_t interrupts_ = 0;
    int labels_ = 0;
    std::vector<std::pair<uint16_t, uint16_t>> checkpoints_;
    uint16_t handler_ = 0, line_routine_ = 0, sub2_ = 0, setup_ = 0, fold_ = 0;
};


// Operand pairs: R4 walks the table, R3 counts pairs, R5 holds the sum,
// which goes to SUM at the end.
void Builder::arithmetic() {
    std::vector<uint16_t> ops(std::begin(two_ops), std::end(two_ops));
    ops.insert(ops.end(), std::begin(one_ops), std::end(one_ops));
    emit_mov_imm(TABLE, opd(0, 4));
    emit_mov_imm(COUNT, opd(0, 3));
    e_.one(0005000, opd(0, 5));  // CLR R5
    e_.label("loop");
    for (uint16_t op : ops) {
        for (uint16_t cc : {uint16_t(0000241), uint16_t(0000261)}) {  // CLC, SEC
            e_.two(0010000, opd(1, 4), opd(0, 0));       // MOV (R4),R0
            e_.two(0010000, opd(6, 4), opd(0, 1)).w(2);  // MOV 2(R4),R1
            e_.w(cc).w(op);
            e_.one(0106700, opd(0, 2));  // MFPS R2
            emit_fold_rot(opd(0, 1), -1, opd(0, 5));
            emit_fold_add(opd(0, 2), -1, opd(0, 5));
        }
    }
    e_.two(0060000, opd(2, 7), opd(0, 4)).w(4);  // ADD #4,R4
    e_.one(0005300, opd(0, 3));                  // DEC R3
    e_.br(0001400, "out");                       // BEQ out
    e_.one(0000100, opd(3, 7)).addr("loop");     // JMP @#loop
    e_.label("out");
    e_.two(0010000, opd(0, 5), opd(3, 7)).w(SUM);  // MOV R5,@#SUM

    for (const auto& p : operands) {
        for (uint16_t op : ops) {
            const int kind = (op >> 12) & 7;
            const uint16_t base = (op & 0177000) == 0074000 ? 0074000
                                  : (kind >= 1 && kind <= 6) ? uint16_t(op & 0170000)
                                                             : uint16_t(op & 0177700);
            for (int c : {0, 1}) {
                // MOV 2(R4),R1 set N and Z, then CLC or SEC.
                Res r = model_op(base, p[0], p[1], uint8_t(nz(p[1], 0x8000, 0xFFFF) | c));
                rot(r.r);
                add(sx(uint8_t(0xE0 | r.f)));  // priority 7 from reset
                n_ += 5 + ROT_LEN + ADD_LEN;
            }
        }
        n_ += 4;
    }
    n_ += 3 - 1 + 1;  // the set-up; the last pair takes BEQ and skips the JMP; MOV R5,@#SUM
    checkpoint();
}

// The routines the vectors and HALT enter, and two subroutines.
void Builder::handlers() {
    // HALT continues here: fold the stacked PC and PSW and the PSW, and go
    // back to the stacked PC.
    e_.two(0010000, opd(2, 6), opd(0, 3));  // MOV (SP)+,R3
    e_.two(0010000, opd(2, 6), opd(0, 4));  // MOV (SP)+,R4
    e_.one(0106700, opd(0, 2));             // MFPS R2
    emit_fold_add(opd(0, 2));
    emit_fold_rot(opd(0, 3));
    emit_fold_rot(opd(0, 4));
    e_.one(0000100, opd(1, 3));  // JMP (R3)

    // Every trap: fold the routine's PSW, the stacked PC and PSW and SP;
    // clear T in the stacked PSW; return.
    handler_ = e_.here();
    e_.one(0106700, opd(0, 2));  // MFPS R2
    emit_fold_add(opd(0, 2));
    emit_fold_rot(opd(1, 6));
    emit_fold_rot(opd(6, 6), 2);
    emit_fold_rot(opd(0, 6));
    e_.two(0040000, opd(2, 7), opd(6, 6)).w(T).w(2);  // BIC #T,2(SP)
    e_.w(0000002);                                     // RTI

    // Line 0: ask for the line to be cleared, return at priority 7 (the
    // clear may come later), past the WAIT when it came before it.
    line_routine_ = e_.here();
    e_.one(0005000, opd(3, 7)).w(CTRL);                  // CLR @#CTRL
    e_.two(0050000, opd(2, 7), opd(6, 6)).w(0340).w(2);  // BIS #340,2(SP)
    e_.two(0020000, opd(1, 6), opd(2, 7)).addr("wait");  // CMP (SP),#wait
    e_.br(0001000, "past");                              // BNE past
    e_.two(0060000, opd(2, 7), opd(1, 6)).w(2);          // ADD #2,(SP)
    e_.label("past");
    emit_mov_imm(0x5A5A, opd(3, 7));
    e_.w(FLAG);     // MOV #5A5A,@#FLAG
    e_.w(0000002);  // RTI

    // The addressing cases' set-up: R0, R1, R5 and the scratch words.
    setup_ = e_.here();
    emit_mov_imm(R0_INIT, opd(0, 0));
    emit_mov_imm(R1_INIT, opd(0, 1));
    emit_mov_imm(R5_INIT, opd(0, 5));
    for (int k = 0; k < 8; k++) {
        emit_mov_imm(scratch_init[k], opd(3, 7));
        e_.w(uint16_t(SCRATCH + 2 * k));
    }
    e_.w(0000207);  // RTS PC
    // Their fold: R0, R1, R5, R3 (the case's SP), R2 (its PSW), then the
    // scratch words in a loop.
    fold_ = e_.here();
    for (int reg : {0, 1, 5, 3}) emit_fold_rot(opd(0, reg));
    emit_fold_add(opd(0, 2));
    emit_mov_imm(SCRATCH, opd(0, 4));
    emit_mov_imm(8, opd(0, 3));
    e_.label("fold8");
    emit_fold_rot(opd(2, 4));
    e_.sob(3, "fold8");
    e_.w(0000207);  // RTS PC

    e_.label("sub1");  // MOV (R5)+,R1; RTS R5
    e_.two(0010000, opd(2, 5), opd(0, 1));
    e_.w(0000205);
    sub2_ = e_.here();  // ADD #5,R1; RTS PC
    e_.two(0060000, opd(2, 7), opd(0, 1)).w(5);
    e_.w(0000207);
}

// One addressing case: registers and scratch words set, the PSW set to
// priority 7 with `cc`, the case's code, then R0, R1, R5, SP, the PSW and
// the scratch words folded.
void Builder::addressing_case(uint8_t cc, const std::function<void()>& code, uint16_t r0) {
    e_.rd(0004000, 7, opd(3, 7)).w(setup_);  // JSR PC,@#setup
    n_ += 1 + 3 + 8 + 1;                      // JSR, MOVs, RTS
    if (r0 != R0_INIT) {
        emit_mov_imm(r0, opd(0, 0));
        n_ += 1;
    }
    emit_mov_imm(SP_INIT, opd(0, 6));
    emit_mtps(uint8_t(0xE0 | cc));
    n_ += 2;
    const uint16_t start = e_.here();
    code();
    const uint16_t end = e_.here();

    const auto& bytes = e_.bytes();
    for (; copied_ < bytes.size(); copied_++) ref_.m[ORIGIN + copied_] = bytes[copied_];
    for (int k = 0; k < 8; k++) ref_.ww(uint16_t(SCRATCH + 2 * k), scratch_init[k]);
    ref_.r[0] = r0, ref_.r[1] = R1_INIT, ref_.r[5] = R5_INIT, ref_.r[6] = SP_INIT, ref_.r[7] = start;
    ref_.psw = uint8_t(0xE0 | cc);
    ref_.steps = 0;
    while (ref_.r[7] != end) {
        if (ref_.steps > 16) {
            std::fprintf(stderr, "t11 checksum model: the case at %04X does not reach %04X\n", start, end);
            std::abort();
        }
        ref_.step();
    }
    n_ += ref_.steps;

    e_.one(0106700, opd(0, 2));              // MFPS R2
    e_.two(0010000, opd(0, 6), opd(0, 3));   // MOV SP,R3
    emit_mov_imm(STACK, opd(0, 6));
    e_.rd(0004000, 7, opd(3, 7)).w(fold_);  // JSR PC,@#fold
    n_ += 4;
    for (int reg : {0, 1, 5, 6}) rot(ref_.r[reg]);
    add(sx(ref_.psw));
    for (int k = 0; k < 8; k++) rot(ref_.rw(uint16_t(SCRATCH + 2 * k)));
    n_ += 4 * ROT_LEN + ADD_LEN + 2 + 8 * (ROT_LEN + 1) + 1;
    checkpoint();
}

void Builder::addressing() {
    uint8_t k = 0;
    auto cc = [&k] { return uint8_t(k++ & 0xF); };
    // Every mode on R0, R5 and SP, as a word and a byte source and destination.
    for (int reg : {0, 5, 6}) {
        for (int mode = 0; mode < 8; mode++) {
            const uint16_t f = opd(mode, reg);
            const uint16_t x = reg == 0 ? 4 : reg == 5 ? 0xFFFE : mode == 6 ? 2 : 0xFFFC;
            auto ext = [&] {
                if (mode >= 6) e_.w(x);
            };
            addressing_case(cc(), [&] { e_.two(0010000, f, opd(0, 1)); ext(); });  // MOV f,R1
            addressing_case(cc(), [&] { e_.two(0060000, opd(0, 1), f); ext(); });  // ADD R1,f
            addressing_case(cc(), [&] { e_.two(0110000, f, opd(0, 1)); ext(); });  // MOVB f,R1
            addressing_case(cc(), [&] { e_.one(0105200, f); ext(); });             // INCB f
        }
    }
    // Both operands on one register, register sources, other operations.
    const std::vector<std::vector<uint16_t>> mixed = {
        {0010020},          // MOV R0,(R0)+
        {0010545},          // MOV R5,-(R5)
        {0060626},          // ADD SP,(SP)+
        {0074020},          // XOR R0,(R0)+
        {0074555},          // XOR R5,@-(R5)
        {0022525},          // CMP (R5)+,(R5)+
        {0164630},          // SUB -(SP),@(R0)+
        {0110525},          // MOVB R5,(R5)+
        {0051065, 4},       // BIS @-(R0),4(R5)
        {0142646},          // BICB (SP)+,-(SP)
        {0112040},          // MOVB (R0)+,-(R0)
        {0000336},          // SWAB @(SP)+
        {0006260, 4},       // ASR 4(R0)
        {0105156},          // COMB @-(SP)
        {0106145},          // ROLB -(R5)
        {0105435},          // NEGB @(R5)+
        {0105660, 0xFFFF},  // SBCB -1(R0)
        {0005776, 2},       // TST @2(SP)
        {0130516},          // BITB R5,(SP)
    };
    for (const auto& words : mixed) {
        addressing_case(cc(), [&] {
            for (uint16_t w : words) e_.w(w);
        });
    }
    // The modes on PC.
    auto rel = [this](uint16_t target) { return uint16_t(target - (e_.here() + 4)); };
    const uint16_t S1 = SCRATCH + 2, S4 = SCRATCH + 8, S6 = SCRATCH + 12, S7 = SCRATCH + 14;
    addressing_case(cc(), [&] { e_.two(0010000, opd(0, 7), opd(0, 1)); });  // MOV PC,R1
    addressing_case(cc(), [&] {                                             // MOV (PC),R1; NOP
        e_.two(0010000, opd(1, 7), opd(0, 1));
        e_.w(0000240);
    });
    addressing_case(cc(), [&] { emit_mov_imm(0x8123, opd(0, 1)); });               // MOV #,R1
    addressing_case(cc(), [&] { e_.two(0110000, opd(2, 7), opd(0, 1)).w(0x12F0); });  // MOVB #,R1
    addressing_case(cc(), [&] { e_.two(0010000, opd(3, 7), opd(0, 1)).w(S6); });      // MOV @#S6,R1
    addressing_case(cc(), [&] { uint16_t x = rel(S7); e_.two(0010000, opd(6, 7), opd(0, 1)).w(x); });
    addressing_case(cc(), [&] { uint16_t x = rel(S1); e_.two(0010000, opd(7, 7), opd(0, 1)).w(x); });
    addressing_case(cc(), [&] {  // MOV #next,PC; INC R1 (skipped)
        uint16_t a = e_.here();
        emit_mov_imm(uint16_t(a + 6), opd(0, 7));
        e_.one(0005200, opd(0, 1));
    });
    addressing_case(cc(), [&] {  // ADD #2,PC; INC R1 (skipped)
        e_.two(0060000, opd(2, 7), opd(0, 7)).w(2);
        e_.one(0005200, opd(0, 1));
    });
    addressing_case(cc(), [&] {  // MOV #NOP,(PC) over the INC R1 that follows
        emit_mov_imm(0000240, opd(1, 7));
        e_.one(0005200, opd(0, 1));
    });
    addressing_case(cc(), [&] {  // ADD R1,(PC)+; the word; MOV -6(PC),R0
        e_.two(0060000, opd(0, 1), opd(2, 7)).w(0x1111);
        e_.two(0010000, opd(6, 7), opd(0, 0)).w(0xFFFA);
    });
    addressing_case(cc(), [&] {  // INCB (PC)+; the word; MOV -6(PC),R5
        e_.one(0105200, opd(2, 7)).w(0x12FF);
        e_.two(0010000, opd(6, 7), opd(0, 5)).w(0xFFFA);
    });
    addressing_case(cc(), [&] { e_.two(0060000, opd(0, 1), opd(3, 7)).w(S6); });  // ADD R1,@#S6
    addressing_case(cc(), [&] { emit_mov_imm(0000240, opd(4, 7)); });             // MOV #NOP,-(PC)
    addressing_case(cc(), [&] { e_.two(0110000, opd(2, 7), opd(4, 7)).w(0005201); });  // MOVB #,-(PC)
    addressing_case(cc(), [&] { e_.one(0105000, opd(4, 7)); });                   // CLRB -(PC)
    addressing_case(cc(), [&] { emit_mov_imm(SCRATCH, opd(5, 7)); });             // MOV #S0,@-(PC)
    addressing_case(cc(), [&] { uint16_t x = rel(S7); e_.two(0060000, opd(0, 1), opd(6, 7)).w(x); });
    addressing_case(cc(), [&] { uint16_t x = rel(S4); e_.two(0060000, opd(0, 1), opd(7, 7)).w(x); });
    addressing_case(cc(), [&] {  // JSR R5,@#sub1 with an in-line word
        e_.rd(0004000, 5, opd(3, 7)).addr("sub1");
        e_.w(0x4321);
    });
    addressing_case(cc(), [&] { e_.rd(0004000, 7, opd(1, 0)); }, sub2_);  // JSR PC,(R0)
    addressing_case(cc(), [&] { uint16_t x = rel(sub2_); e_.rd(0004000, 7, opd(6, 7)).w(x); });
}

void Builder::handler_model(Vector v, uint16_t pc, uint8_t psw) {
    add(sx(v.psw));
    rot(pc);
    rot(psw);
    rot(uint16_t(STACK - 4));
    n_ += 1 + ADD_LEN + 3 * ROT_LEN + 2;
}

// Each trap instruction with R0 = 1357 and the PSW at priority 7 with
// condition codes; then R0 and the PSW folded.
void Builder::traps() {
    struct Case { uint16_t op; Vector v; bool traps; };
    const Case cases[] = {
        {0104017, V_EMT, true},      {0104523, V_TRAP, true},     {0000003, V_BPT, true},
        {0000004, V_IOT, true},      {0000007, {}, false},        {0000103, V_ILLEGAL, true},
        {0004500, V_ILLEGAL, true},  {0000010, V_RESERVED, true}, {0000210, V_RESERVED, true},
        {0006400, V_RESERVED, true}, {0006500, V_RESERVED, true}, {0007000, V_RESERVED, true},
        {0070000, V_RESERVED, true}, {0075000, V_RESERVED, true}, {0170000, V_RESERVED, true},
        {0177777, V_RESERVED, true},
    };
    uint8_t k = 3;
    for (const Case& c : cases) {
        const uint8_t psw = uint8_t(0xE0 | (k++ & 0xF));
        emit_mov_imm(0x1357, opd(0, 0));
        emit_mtps(psw);
        const uint16_t at = e_.here();
        e_.w(c.op);
        e_.one(0106700, opd(0, 2));  // MFPS R2
        emit_fold_add(opd(0, 2));
        emit_fold_rot(opd(0, 0));
        n_ += 3;
        if (c.traps) handler_model(c.v, uint16_t(at + 2), psw);
        add(sx(psw));
        rot(c.op == 0000007 ? 4 : 0x1357);
        n_ += 1 + ADD_LEN + ROT_LEN;
        checkpoint();
    }
}

// RTI and RTT to an INC R1 with T in the popped PSW, and RTT to an EMT.
void Builder::trace() {
    for (int kind = 0; kind < 3; kind++) {
        const uint8_t cc = uint8_t(5 + 4 * kind);  // Z C, then others
        const std::string l = fresh();
        emit_mov_imm(0x1111, opd(0, 1));
        emit_mov_imm(uint16_t(0xF0 | cc), opd(4, 6));
        e_.two(0010000, opd(2, 7), opd(4, 6)).addr(l);  // MOV #l,-(SP)
        e_.w(kind == 0 ? 0000002 : 0000006);              // RTI or RTT
        e_.label(l);
        const uint16_t at = e_.here();
        if (kind < 2) e_.one(0005200, opd(0, 1));  // INC R1
        else e_.w(0104005);                        // EMT 5
        e_.one(0106700, opd(0, 2));                // MFPS R2
        emit_fold_add(opd(0, 2));
        emit_fold_rot(opd(0, 1));
        n_ += 4 + 1 + 1 + ADD_LEN + ROT_LEN;
        uint16_t r1 = 0x1111;
        uint8_t psw = 0;
        if (kind == 0) {  // the trap comes before the INC
            handler_model(V_BPT, at, uint8_t(0xF0 | cc));
            r1 = 0x1112;
            psw = uint8_t(0xE0 | (cc & 1));
        } else if (kind == 1) {  // after it
            r1 = 0x1112;
            handler_model(V_BPT, uint16_t(at + 2), uint8_t(0xF0 | (cc & 1)));
            psw = uint8_t(0xE0 | (cc & 1));
        } else {  // the EMT's new PSW has T clear: no trace trap
            handler_model(V_EMT, uint16_t(at + 2), uint8_t(0xF0 | cc));
            psw = uint8_t(0xE0 | cc);
        }
        add(sx(psw));
        rot(r1);
        checkpoint();
    }
}

// WAIT ended by line 0; then FLAG, set by the routine, and the PSW folded.
void Builder::wait() {
    e_.two(0010000, opd(2, 7), opd(3, 7)).w(1).w(CTRL);  // MOV #1,@#CTRL
    e_.one(0005000, opd(3, 7)).w(FLAG);                   // CLR @#FLAG
    emit_mtps(0);
    e_.label("wait");
    e_.w(0000001);                                        // WAIT
    e_.two(0010000, opd(3, 7), opd(0, 1)).w(FLAG);        // MOV @#FLAG,R1
    e_.one(0106700, opd(0, 2));                           // MFPS R2
    emit_fold_add(opd(0, 2));
    emit_fold_rot(opd(0, 1));
    // MOV, CLR, MTPS, then the WAIT or the routine's ADD, the routine's
    // CLR, BIS, CMP, BNE, MOV and RTI; then MOV, MFPS and the fold.
    n_ += 3 + 1 + 6 + 2 + ADD_LEN + ROT_LEN;
    interrupts_ += 1;
    add(sx(0xE0));
    rot(0x5A5A);
    checkpoint();
}

// HALT with PSW E5; the routine at ORIGIN + 4 folds and comes back.
void Builder::halt() {
    emit_mtps(0xE5);
    const uint16_t at = e_.here();
    e_.w(0000000);
    n_ += 2 + 3 + ADD_LEN + 2 * ROT_LEN + 1;
    add(sx(0xE0));  // after MOV (SP)+,R4 of 00E5 from PSW E0
    rot(uint16_t(at + 2));
    rot(0x00E5);
    checkpoint();
}

Program Builder::build() {
    e_.one(0000100, opd(3, 7)).addr("start");  // JMP @#start
    handlers();
    e_.label("start");
    emit_mov_imm(STACK, opd(0, 6));
    n_ += 2;
    arithmetic();
    addressing();
    traps();
    trace();
    wait();
    halt();
    e_.two(0010000, opd(3, 7), opd(3, 7)).w(SUM).w(RESULT);  // MOV @#SUM,@#RESULT
    n_ += 1;
    e_.label("done");
    Program p;
    p.done = e_.here();
    e_.br(0000400, "done");
    if (!e_.complete()) {
        std::fprintf(stderr, "t11 checksum program: a label is not bound\n");
        std::abort();
    }
    p.image = e_.bytes();
    for (Vector v : {V_ILLEGAL, V_RESERVED, V_BPT, V_IOT, V_EMT, V_TRAP}) {
        p.vectors.emplace_back(v.at, handler_);
        p.vectors.emplace_back(uint16_t(v.at + 2), v.psw);
    }
    p.vectors.emplace_back(LINE0_VECTOR, line_routine_);
    p.vectors.emplace_back(uint16_t(LINE0_VECTOR + 2), 0x00E0);
    p.sum = sum_;
    p.checkpoints = checkpoints_;
    p.instructions = n_;
    p.interrupts = interrupts_;
    p.waits = 1;
    return p;
}

}  // namespace

const Program& program() {
    static const Program p = Builder().build();
    return p;
}

void copy_to(uint8_t* memory, const Program& p) {
    std::memset(memory, 0, 0x10000);
    std::memcpy(memory + ORIGIN, p.image.data(), p.image.size());
    for (int i = 0; i < COUNT; i++) {
        for (int k = 0; k < 2; k++) {
            memory[TABLE + 4 * i + 2 * k] = uint8_t(operands[i][k]);
            memory[TABLE + 4 * i + 2 * k + 1] = uint8_t(operands[i][k] >> 8);
        }
    }
    for (auto [at, word] : p.vectors) {
        memory[at] = uint8_t(word);
        memory[at + 1u] = uint8_t(word >> 8);
    }
}

}  // namespace vt::t11sum
