// NEC V-series CPU core: the V20 (row 13), V30 (row 14) and V33 (row 15) of
// the CPU-type table, in their native, 8086-compatible mode. The 8086 row
// (cpu/i86) runs on it too: the record's variant flag selects the 8086's
// forms and timings where the chips differ (the instruction loop is compiled
// once per variant), and its address mask comes from its reset.
//
// Covers the 8086 instruction set with the 80186-class additions (PUSH
// immediate, PUSHA/POPA, IMUL by an immediate, BOUND, ENTER/LEAVE, shifts by
// an immediate count, INS/OUTS), the REPC/REPNC prefixes and the 0x0F group:
// the bit instructions, the BCD-string instructions, the nibble rotates, the
// bit-field instructions INS and EXT, and BRKEM. The six arithmetic flags are
// kept as the values that produced them and packed into a flags word only
// when one is pushed, loaded into AH or shown.
//
// Addresses: offsets wrap at 16 bits inside their segment (a word's second
// byte included) and linear addresses at 20 bits; instruction bytes come
// straight from the opcode and operand bases at the 20-bit linear PC. One
// step of the execute loop is one instruction with its prefixes; a repeated
// string instruction runs all its repetitions in that step. POP SS and MOV
// SS (on the 8086 row a MOV or POP to any segment register) keep interrupts
// off until the next instruction has run; the trap flag raises interrupt 1
// after each instruction that starts and ends with it set.
// HLT stops the CPU until an NMI or an enabled IRQ arrives.
//
// Left out: the 8080 emulation mode (BRKEM only enters its interrupt with
// the mode flag cleared), the V33's extended addressing, the mode and system
// instructions of other V-series parts (logged only), and bus timing below
// the instruction level.
#include "cpu/nec/nec.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "cpu/nec/nectables.h"

static_assert(std::endian::native == std::endian::little, "byte registers assume a little-endian host");

// The sanitizer build leaves inlining to the compiler: forced into the one
// execute loop, the instruction bodies compile very slowly with the checks.
#ifdef VORN_SANITIZE
#define ALWAYS_INLINE inline
#else
#define ALWAYS_INLINE inline __attribute__((always_inline))
#endif

NecContext nec_state;
int32_t nec_icount = 0;

namespace {

NecContext& S = nec_state;

// The last effective address: offset in its segment, segment base.
uint32_t ea_off = 0;
uint32_t ea_base = 0;


}  // namespace

// ---------------------------------------------------------------------------
// Registers.

// The address mask: 20 bits on the V-series rows; the 8086 row takes it
// from its reset parameter.
#define AMASK S.amask

#define AW S.regs[NEC_AW]
#define CW S.regs[NEC_CW]
#define DW S.regs[NEC_DW]
#define BW S.regs[NEC_BW]
#define SPR S.regs[NEC_SP]
#define BP S.regs[NEC_BP]
#define IX S.regs[NEC_IX]
#define IY S.regs[NEC_IY]

static ALWAYS_INLINE uint8_t* byte_regs() { return reinterpret_cast<uint8_t*>(S.regs); }
// Byte register by its 3-bit number (AL, CL, DL, BL, AH, CH, DH, BH).
static ALWAYS_INLINE uint8_t& R8(uint32_t r) { return byte_regs()[nectab::byte_reg_offset(int(r))]; }
#define AL R8(0)
#define CL R8(1)
#define AH R8(4)

// ---------------------------------------------------------------------------
// Memory.

static ALWAYS_INLINE uint32_t RB(uint32_t a) {
    a &= AMASK;
    if (active_read_table[a >> 8] == ELEMENT_RAM) return memory_bank_base[0][a];
    return mem_read_byte_a20(a);
}
static ALWAYS_INLINE void WB(uint32_t a, uint32_t v) {
    a &= AMASK;
    if (active_write_table[a >> 8] == ELEMENT_RAM) {
        memory_bank_base[0][a] = uint8_t(v);
        return;
    }
    mem_write_byte_a20(a, v & 0xFF);
}
// Segment-relative accesses: the offset wraps at 16 bits, the second byte
// of a word included.
static ALWAYS_INLINE uint32_t RBs(uint32_t base, uint32_t off) { return RB(base + (off & 0xFFFF)); }
static ALWAYS_INLINE uint32_t RWs(uint32_t base, uint32_t off) {
    return RB(base + (off & 0xFFFF)) | (RB(base + ((off + 1) & 0xFFFF)) << 8);
}
static ALWAYS_INLINE void WBs(uint32_t base, uint32_t off, uint32_t v) { WB(base + (off & 0xFFFF), v); }
static ALWAYS_INLINE void WWs(uint32_t base, uint32_t off, uint32_t v) {
    WB(base + (off & 0xFFFF), v);
    WB(base + ((off + 1) & 0xFFFF), v >> 8);
}

// The data segment of the instruction: DS, or the override's.
static ALWAYS_INLINE uint32_t seg_ds() { return S.prefix_flag ? S.prefix_base : S.base[NEC_DS]; }

// Instruction bytes: opcode bytes and the operand bytes the hardware fetches
// with them come from the opcode base, the other operands from the operand
// base (they differ on boards with a separate opcode copy).
static ALWAYS_INLINE uint32_t linear_pc() { return (S.base[NEC_CS] + S.ip) & AMASK; }
static ALWAYS_INLINE uint32_t FETCHOP() {
    uint32_t a = linear_pc();
    S.ip = (S.ip + 1) & 0xFFFF;
    return cpu_opcode_base[a];
}
static ALWAYS_INLINE uint32_t FETCH() {
    uint32_t a = linear_pc();
    S.ip = (S.ip + 1) & 0xFFFF;
    return cpu_operand_base[a];
}
static ALWAYS_INLINE uint32_t FETCHW() {
    uint32_t lo = FETCH();
    return lo | (FETCH() << 8);
}
static ALWAYS_INLINE uint32_t FETCHOPW() {
    uint32_t lo = FETCHOP();
    return lo | (FETCHOP() << 8);
}

// After every load of IP or CS.
static ALWAYS_INLINE void change_pc() {
    uint32_t a = linear_pc();
    if (active_read_table[a >> 8] != cached_opcode_element) opcode_base_update_a20(a);
}

uint8_t nec_opcode_byte_at(uint32_t pc) {
    uint32_t a = pc & AMASK;
    if (!active_read_table) return 0xFF;
    uint32_t e = active_read_table[a >> 8];
    if (e >= ELEMENT_SUBTABLE_BASE) e = read_subtables[e - ELEMENT_SUBTABLE_BASE][a & 255];
    const uint8_t* opcodes = element_opcode_bytes(e);
    return opcodes ? opcodes[a] : 0xFF;
}

// ---------------------------------------------------------------------------
// Stack.

static ALWAYS_INLINE void PUSH(uint32_t v) {
    SPR = uint16_t(SPR - 2);
    WWs(S.base[NEC_SS], SPR, v);
}
static ALWAYS_INLINE uint32_t POP() {
    uint32_t v = RWs(S.base[NEC_SS], SPR);
    SPR = uint16_t(SPR + 2);
    return v;
}

// ---------------------------------------------------------------------------
// Flags.

#define CF (S.carry_val != 0)
#define AF (S.aux_val != 0)
#define OF (S.over_val != 0)
#define ZF (S.zero_val == 0)
#define SF (S.sign_val < 0)
#define PF (nectab::parity[S.parity_val & 0xFF])

static ALWAYS_INLINE void szp8(uint32_t r) { S.zero_val = S.sign_val = S.parity_val = int8_t(r); }
static ALWAYS_INLINE void szp16(uint32_t r) { S.zero_val = S.sign_val = S.parity_val = int16_t(r); }

static uint16_t compose(const NecContext& c) {
    return uint16_t((c.carry_val != 0) | 2 | (nectab::parity[c.parity_val & 0xFF] << 2) | ((c.aux_val != 0) << 4) |
                    ((c.zero_val == 0) << 6) | ((c.sign_val < 0) << 7) | (c.TF << 8) | (c.IF << 9) | (c.DF << 10) |
                    ((c.over_val != 0) << 11) | (c.MF << 15));
}
uint16_t nec_compose_flags(const NecContext& c) { return compose(c); }

// IF set: an IRQ line still asserted becomes pending.
static ALWAYS_INLINE void set_if(uint32_t v) {
    S.IF = uint8_t(v & 1);
    if (S.IF && S.irq_state) S.pending |= 1;
}

static void expand_flags(uint32_t w) {
    S.carry_val = w & 1;
    S.parity_val = (w & 4) ? 0 : 1;
    S.aux_val = w & 0x10;
    S.zero_val = (w & 0x40) ? 0 : 1;
    S.sign_val = (w & 0x80) ? -1 : 0;
    S.TF = (w >> 8) & 1;
    set_if(w >> 9);
    S.DF = (w >> 10) & 1;
    S.over_val = w & 0x800;
    S.MF = S.i86 ? 0 : (w >> 15) & 1;
}

// Arithmetic on bytes (W = 0x80) and words (W = 0x8000).
template <uint32_t W>
static ALWAYS_INLINE uint32_t op_add(uint32_t x, uint32_t y, uint32_t c) {
    uint32_t r = x + y + c;
    S.carry_val = int32_t(r & (W << 1));
    S.over_val = int32_t((y ^ r) & (x ^ r) & W);
    S.aux_val = int32_t((x ^ y ^ r) & 0x10);
    if (W == 0x80) szp8(r); else szp16(r);
    return r & (W * 2 - 1);
}
template <uint32_t W>
static ALWAYS_INLINE uint32_t op_sub(uint32_t x, uint32_t y, uint32_t c) {
    uint32_t r = x - y - c;
    S.carry_val = int32_t(r & (W << 1));
    S.over_val = int32_t((x ^ y) & (x ^ r) & W);
    S.aux_val = int32_t((x ^ y ^ r) & 0x10);
    if (W == 0x80) szp8(r); else szp16(r);
    return r & (W * 2 - 1);
}
template <uint32_t W>
static ALWAYS_INLINE uint32_t op_logic(uint32_t r) {
    S.carry_val = S.over_val = S.aux_val = 0;
    if (W == 0x80) szp8(r); else szp16(r);
    return r;
}
// The eight ALU operations by number: ADD OR ADC SBB AND SUB XOR CMP.
template <uint32_t W>
static ALWAYS_INLINE uint32_t alu(uint32_t kind, uint32_t x, uint32_t y) {
    switch (kind) {
    case 0: return op_add<W>(x, y, 0);
    case 1: return op_logic<W>(x | y);
    case 2: return op_add<W>(x, y, CF);
    case 3: return op_sub<W>(x, y, CF);
    case 4: return op_logic<W>(x & y);
    case 5: return op_sub<W>(x, y, 0);
    case 6: return op_logic<W>(x ^ y);
    default: op_sub<W>(x, y, 0); return x;
    }
}
template <uint32_t W>
static ALWAYS_INLINE uint32_t op_inc(uint32_t x) {
    uint32_t r = (x + 1) & (W * 2 - 1);
    S.over_val = x == W - 1;
    S.aux_val = int32_t((x ^ 1 ^ r) & 0x10);
    if (W == 0x80) szp8(r); else szp16(r);
    return r;
}
template <uint32_t W>
static ALWAYS_INLINE uint32_t op_dec(uint32_t x) {
    uint32_t r = (x - 1) & (W * 2 - 1);
    S.over_val = x == W;
    S.aux_val = int32_t((x ^ 1 ^ r) & 0x10);
    if (W == 0x80) szp8(r); else szp16(r);
    return r;
}

// ---------------------------------------------------------------------------
// Effective addresses.

static ALWAYS_INLINE void get_ea(uint32_t modrm) {
    uint32_t mod = modrm >> 6, rm = modrm & 7;
    uint32_t off, seg;
    switch (rm) {
    case 0: off = BW + IX; seg = NEC_DS; break;
    case 1: off = BW + IY; seg = NEC_DS; break;
    case 2: off = BP + IX; seg = NEC_SS; break;
    case 3: off = BP + IY; seg = NEC_SS; break;
    case 4: off = IX; seg = NEC_DS; break;
    case 5: off = IY; seg = NEC_DS; break;
    case 6:
        if (mod == 0) {
            off = FETCHOPW();
            seg = NEC_DS;
        } else {
            off = BP;
            seg = NEC_SS;
        }
        break;
    default: off = BW; seg = NEC_DS; break;
    }
    if (mod == 1) off += uint32_t(int32_t(int8_t(FETCHOP())));
    else if (mod == 2) off += FETCHOPW();
    ea_off = off & 0xFFFF;
    ea_base = S.prefix_flag ? S.prefix_base : S.base[seg];
    nec_icount -= nectab::ea_cycles[mod][rm];
}

// Operands named by a ModRM byte. The get forms compute the effective
// address of a memory operand; the put forms write where the get read.
static ALWAYS_INLINE uint32_t get_rm8(uint32_t modrm) {
    if (modrm >= 0xC0) return R8(modrm & 7);
    get_ea(modrm);
    return RBs(ea_base, ea_off);
}
static ALWAYS_INLINE uint32_t get_rm16(uint32_t modrm) {
    if (modrm >= 0xC0) return S.regs[modrm & 7];
    get_ea(modrm);
    return RWs(ea_base, ea_off);
}
static ALWAYS_INLINE void put_rm8(uint32_t modrm, uint32_t v) {
    if (modrm >= 0xC0) R8(modrm & 7) = uint8_t(v);
    else WBs(ea_base, ea_off, v);
}
static ALWAYS_INLINE void put_rm16(uint32_t modrm, uint32_t v) {
    if (modrm >= 0xC0) S.regs[modrm & 7] = uint16_t(v);
    else WWs(ea_base, ea_off, v);
}
// Write to the operand without reading it first.
static ALWAYS_INLINE void put_rm8_only(uint32_t modrm, uint32_t v) {
    if (modrm < 0xC0) get_ea(modrm);
    put_rm8(modrm, v);
}
static ALWAYS_INLINE void put_rm16_only(uint32_t modrm, uint32_t v) {
    if (modrm < 0xC0) get_ea(modrm);
    put_rm16(modrm, v);
}
// The same by operand size: a byte (WORD false) or a word.
template <bool WORD>
static ALWAYS_INLINE uint32_t get_rm(uint32_t modrm) {
    return WORD ? get_rm16(modrm) : get_rm8(modrm);
}
template <bool WORD>
static ALWAYS_INLINE void put_rm(uint32_t modrm, uint32_t v) {
    if constexpr (WORD) put_rm16(modrm, v);
    else put_rm8(modrm, v);
}
static ALWAYS_INLINE void CLK(uint32_t modrm, int32_t reg, int32_t mem) { nec_icount -= modrm >= 0xC0 ? reg : mem; }
static ALWAYS_INLINE void CLK(int32_t n) { nec_icount -= n; }

// ---------------------------------------------------------------------------
// Interrupts.

// Entry costs 63 cycles on the V-series rows and 56 on the 8086 row.
static void nec_interrupt(int32_t vector, bool clear_mode) {
    nec_icount -= S.i86 ? 14 : 11;
    PUSH(compose(S) | 0xF000);
    nec_icount -= 10;
    S.IF = 0;
    S.TF = 0;
    if (clear_mode) S.MF = 0;
    if (vector == -1) vector = S.irq_callback ? S.irq_callback(0) : 0;
    uint32_t v = uint32_t(vector) & 0xFF;
    uint32_t new_ip = RB(v * 4) | (RB(v * 4 + 1) << 8);
    uint32_t new_cs = RB(v * 4 + 2) | (RB(v * 4 + 3) << 8);
    nec_icount -= S.i86 ? 10 : 20;
    nec_icount -= 11;
    PUSH(S.sreg[NEC_CS]);
    nec_icount -= 11;
    PUSH(S.ip);
    S.ip = new_ip;
    S.sreg[NEC_CS] = uint16_t(new_cs);
    S.base[NEC_CS] = new_cs << 4;
    S.halted = 0;
    change_pc();
}

static void service_interrupt() {
    if (S.pending & 2) {
        nec_interrupt(2, false);
        S.pending &= uint8_t(~2);
    } else {
        nec_interrupt(-1, false);
    }
}

static void nec_invalid_opcode(uint32_t op) {
    S.ip = (S.ip - 1) & 0xFFFF;
    nec_icount -= 10;
    logerror("PC=%06x : Invalid Opcode %02x\n", unsigned(linear_pc()), unsigned(op));
}

#include "cpu/nec/necops.h"

// ---------------------------------------------------------------------------
// The row operations.

void nec_cpu_reset(const void*) {
    std::memset(&S, 0, sizeof(S));
    S.sreg[NEC_CS] = 0xFFFF;
    S.base[NEC_CS] = 0xFFFF0;
    S.ip = 0;
    S.zero_val = 1;
    S.parity_val = 1;
    S.MF = 1;
    S.amask = 0xFFFFF;
    if (active_read_table) opcode_base_update_a20(0xFFFF0);
}

void nec_cpu_exit() {}

// The instruction loop of one variant, until the counter is spent.
template <bool I86>
static void run_slice() {
    while (nec_icount > 0) {
        if (S.pending && !S.irq_block && ((S.pending & 2) || S.IF)) service_interrupt();
        S.irq_block = 0;
        S.prefix_flag = 0;
        uint8_t trap = S.TF;
        nec_op<I86>(FETCHOP());
        if (trap && S.TF) nec_interrupt(1, false);
    }
}

int32_t nec_cpu_execute(int32_t cycles) {
    nec_icount = cycles;
    if (cycles <= 0) return 0;
    // Lines change only between slices, so a halted CPU either takes an
    // interrupt now or sleeps through the whole slice; HLT itself ends the
    // slice it runs in.
    if (S.halted && !(S.pending & 2) && !((S.pending & 1) && S.IF)) {
        nec_icount = 0;
        return cycles;
    }
    if (S.i86) run_slice<true>();
    else run_slice<false>();
    return cycles - nec_icount;
}

uint32_t nec_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &S, sizeof(S));
    return sizeof(S);
}

void nec_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    std::memcpy(&S, buffer, sizeof(S));
    for (int i = 0; i < 4; i++) S.base[i] = uint32_t(S.sreg[i]) << 4;
    if (active_read_table) change_pc();
}

uint32_t nec_cpu_get_pc() { return (S.base[NEC_CS] + (S.ip & 0xFFFF)) & AMASK; }

void nec_cpu_set_pc(uint32_t pc) {
    if (pc - S.base[NEC_CS] < 0x10000) {
        S.ip = pc - S.base[NEC_CS];
    } else {
        // Split before any masking: 0x12345 is CS 0x1234, IP 5 on every row.
        S.sreg[NEC_CS] = uint16_t(pc >> 4);
        S.ip = pc & 15;
        S.base[NEC_CS] = pc & 0xFFFF0;
    }
}

uint32_t nec_cpu_get_sp() { return S.base[NEC_SS] + SPR; }

void nec_cpu_set_sp(uint32_t sp) {
    if (sp - S.base[NEC_SS] < 0x10000) {
        SPR = uint16_t(sp - S.base[NEC_SS]);
    } else {
        S.sreg[NEC_SS] = uint16_t(sp >> 4);
        SPR = uint16_t(sp & 15);
        S.base[NEC_SS] = sp & 0xFFFF0;
    }
}

namespace {

// The address of stack word k = -regnum - 2 (regnum below -1), widened so
// that the smallest register number cannot overflow. The 8086 row bounds it
// by its address mask: a read only below the mask, a write only below the
// mask minus 1 (`slack` is 0 for a read, 1 for a write).
bool stack_word_address(int32_t regnum, uint32_t slack, uint32_t* address) {
    const uint64_t k = uint64_t(-int64_t(regnum) - 2);
    if (S.i86) {
        const uint64_t a = uint64_t((S.base[NEC_SS] + SPR) & AMASK) + 2 * k;
        if (a + slack >= AMASK) return false;
        *address = uint32_t(a);
        return true;
    }
    *address = uint32_t(uint64_t(S.base[NEC_SS]) + SPR + 2 * k);
    return true;
}

}  // namespace

uint32_t nec_cpu_get_reg(int32_t regnum) {
    switch (regnum) {
    case NEC_REG_IP: return S.ip;
    case NEC_REG_AW: case NEC_REG_CW: case NEC_REG_DW: case NEC_REG_BW:
    case NEC_REG_SP: case NEC_REG_BP: case NEC_REG_IX: case NEC_REG_IY: return S.regs[regnum - NEC_REG_AW];
    case NEC_REG_FLAGS: return S.flags;
    case NEC_REG_ES: case NEC_REG_CS: case NEC_REG_SS: case NEC_REG_DS: return S.sreg[regnum - NEC_REG_ES];
    case NEC_REG_VECTOR: return S.vector;
    case NEC_REG_PENDING: return S.pending;
    case NEC_REG_NMI_STATE: return uint32_t(int32_t(S.nmi_state));
    case NEC_REG_IRQ_STATE: return S.irq_state;
    case REG_PREVIOUSPC: return 0;
    default:
        if (regnum < REG_PREVIOUSPC) {
            uint32_t a = 0;
            if (!stack_word_address(regnum, 0, &a)) return 0;
            return mem_read_byte_a20(a & AMASK) | (mem_read_byte_a20((a + 1) & AMASK) << 8);
        }
        return 0;
    }
}

void nec_cpu_set_reg(int32_t regnum, uint32_t value) {
    switch (regnum) {
    case NEC_REG_IP: S.ip = value & 0xFFFF; break;
    case NEC_REG_AW: case NEC_REG_CW: case NEC_REG_DW: case NEC_REG_BW:
    case NEC_REG_SP: case NEC_REG_BP: case NEC_REG_IX: case NEC_REG_IY:
        S.regs[regnum - NEC_REG_AW] = uint16_t(value);
        break;
    case NEC_REG_FLAGS:
        S.flags = uint16_t(value);
        expand_flags(value);
        break;
    case NEC_REG_ES: case NEC_REG_CS: case NEC_REG_SS: case NEC_REG_DS:
        S.sreg[regnum - NEC_REG_ES] = uint16_t(value);  // the base follows at the next set-context
        break;
    case NEC_REG_VECTOR: S.vector = uint8_t(value); break;
    case NEC_REG_PENDING: S.pending = uint8_t(value & 3); break;
    case NEC_REG_NMI_STATE: nec_cpu_set_nmi_line(int32_t(value)); break;
    case NEC_REG_IRQ_STATE: nec_cpu_set_irq_line(0, int32_t(value)); break;
    default:
        if (regnum < REG_PREVIOUSPC) {
            uint32_t a = 0;
            if (!stack_word_address(regnum, 1, &a)) break;
            mem_write_byte_a20(a & AMASK, value & 0xFF);
            mem_write_byte_a20((a + 1) & AMASK, (value >> 8) & 0xFF);
        }
        break;
    }
}

void nec_cpu_set_nmi_line(int32_t state) {
    if (int8_t(state) == S.nmi_state) return;
    S.nmi_state = int8_t(state);
    if (state) S.pending |= 2;
}

void nec_cpu_set_irq_line(int32_t, int32_t state) {
    S.irq_state = uint8_t(state);
    if (state) {
        if (S.IF) S.pending |= 1;
    } else if (!S.IF) {
        S.pending &= uint8_t(~1);
    }
}

void nec_cpu_set_irq_callback(IrqCallback callback) { S.irq_callback = callback; }

// ---------------------------------------------------------------------------
// Info texts.

namespace {

const char nec_reg_layout[] = {NEC_REG_IP, NEC_REG_SP, NEC_REG_FLAGS, NEC_REG_AW, NEC_REG_CW, NEC_REG_DW,
                               NEC_REG_BW, NEC_REG_BP, NEC_REG_IX, NEC_REG_IY, char(0xFF), NEC_REG_ES,
                               NEC_REG_CS, NEC_REG_SS, NEC_REG_DS, NEC_REG_VECTOR, NEC_REG_NMI_STATE,
                               NEC_REG_IRQ_STATE, 0};
const char nec_win_layout[] = {0, 0, 80, 2, 0, 3, 34, 19, 35, 3, 45, 9, 35, 13, 45, 9, 0, 23, 80, 1};

struct InfoRing {
    char text[32][64];
    int index = 0;
};
InfoRing rings[3];

const char* nec_info(int row, const char* name, const void* context, int32_t query) {
    InfoRing& ring = rings[row];
    ring.index = (ring.index + 1) & 31;
    char* out = ring.text[ring.index];
    out[0] = 0;
    const NecContext& c = context ? *static_cast<const NecContext*>(context) : S;
    static const char* const reg_formats[] = {"IP:%04X", "AW:%04X", "CW:%04X", "DW:%04X", "BW:%04X",
                                              "SP:%04X", "BP:%04X", "IX:%04X", "IY:%04X"};
    static const char* const seg_formats[] = {"ES:%04X", "CS:%04X", "SS:%04X", "DS:%04X"};
    if (query == NEC_REG_IP) {
        std::snprintf(out, 64, reg_formats[0], unsigned(c.ip));
        return out;
    }
    if (query >= NEC_REG_AW && query <= NEC_REG_IY) {
        std::snprintf(out, 64, reg_formats[query - NEC_REG_IP], unsigned(c.regs[query - NEC_REG_AW]));
        return out;
    }
    if (query >= NEC_REG_ES && query <= NEC_REG_DS) {
        std::snprintf(out, 64, seg_formats[query - NEC_REG_ES], unsigned(c.sreg[query - NEC_REG_ES]));
        return out;
    }
    switch (query) {
    case NEC_REG_FLAGS: std::snprintf(out, 64, "F:%04X", unsigned(c.flags)); return out;
    case NEC_REG_VECTOR: std::snprintf(out, 64, "V:%02X", unsigned(c.vector)); return out;
    case NEC_REG_PENDING: std::snprintf(out, 64, "P:%X", unsigned(c.pending)); return out;
    case NEC_REG_NMI_STATE: std::snprintf(out, 64, "NMI:%X", unsigned(uint8_t(c.nmi_state))); return out;
    case NEC_REG_IRQ_STATE: std::snprintf(out, 64, "IRQ:%X", unsigned(c.irq_state)); return out;
    case CORE_TEXT_FLAGS: {
        static const char letters[] = "M???ODITSZ?A?PNC";
        uint16_t f = compose(c);
        for (int bit = 0; bit < 16; bit++) out[bit] = (f & (0x8000 >> bit)) ? letters[bit] : '.';
        out[16] = 0;
        return out;
    }
    case CORE_TEXT_NAME: return name;
    case CORE_TEXT_FAMILY: return "NEC V-Series";
    case CORE_TEXT_VERSION: return "1.6";
    case CORE_TEXT_SOURCE: return "cpu/nec/nec";
    case CORE_TEXT_CREDITS: return "NEC V-series core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: return nec_reg_layout;
    case CORE_TEXT_WIN_LAYOUT: return nec_win_layout;
    default: return out;
    }
}

}  // namespace

const char* v20_cpu_info(const void* context, int32_t query) { return nec_info(0, "V20", context, query); }
const char* v30_cpu_info(const void* context, int32_t query) { return nec_info(1, "V30", context, query); }
const char* v33_cpu_info(const void* context, int32_t query) { return nec_info(2, "V33", context, query); }

// ---------------------------------------------------------------------------
// The table rows. They and the 8086 row (cpu/i86) name the one record they
// share, so that any two CPUs on them swap registers.

#define NEC_ROW(TYPE, INFO, SCALE)                                                                                \
    {TYPE, nec_cpu_reset, nec_cpu_exit, nec_cpu_execute, nullptr, nec_cpu_get_context, nec_cpu_set_context,     \
     nec_cpu_get_pc, nec_cpu_set_pc, nec_cpu_get_sp, nec_cpu_set_sp, nec_cpu_get_reg, nec_cpu_set_reg,         \
     nec_cpu_set_nmi_line, nec_cpu_set_irq_line, nec_cpu_set_irq_callback, nullptr, nullptr, nullptr, INFO,     \
     nec_cpu_dasm, 1, 0, &nec_icount, SCALE, 0, -1000, 2, mem_read_byte_a20, mem_write_byte_a20,               \
     opcode_base_update_a20, 0, 20, 0, 1, 5, 12, 8, 0,                                                       \
     run_slice_in_steps<nec_cpu_set_context, nec_cpu_get_pc, opcode_base_update_a20, nec_cpu_execute,          \
                        nec_cpu_get_context>,                                                                  \
     nullptr, nullptr, &nec_state}

const CpuCoreOps v20_core_ops = NEC_ROW(CPU_V20, v20_cpu_info, 1.0);
const CpuCoreOps v30_core_ops = NEC_ROW(CPU_V30, v30_cpu_info, 1.0);
const CpuCoreOps v33_core_ops = NEC_ROW(CPU_V33, v33_cpu_info, 1.05);
