// The Z80 instructions: one case per opcode of each decode page, over the
// register context and the shared flag tables. Included by z80.cpp only,
// after it has defined the register names, the memory and port accessors, the
// fetch routines and the flag tables these cases use. No include guard:
// each compiled copy of the core (z80copies.cpp) takes the cases again.

// ---------------------------------------------------------------------------
// Flag helpers.

// Every instruction that writes F marks the address after it (see q_pc).
#define QSET() (Z80.q_pc = zPC)
// Q for SCF and CCF: the flags the previous instruction wrote, or 0.
#define QVAL() (Z80.q_pc == Z80.prev_pc ? zF : 0)

#define INC8(v) do { (v) = uint8_t((v) + 1); zF = uint8_t((zF & CF) | z80_inc_flags[(v)]); QSET(); } while (0)
#define DEC8(v) do { (v) = uint8_t((v) - 1); zF = uint8_t((zF & CF) | z80_dec_flags[(v)]); QSET(); } while (0)

static ALWAYS_INLINE void alu_add(uint8_t v) {
    uint32_t r = (zA + v) & 0xFF;
    zF = z80_add_flags[(zA << 8) | r]; QSET();
    zA = uint8_t(r);
}
static ALWAYS_INLINE void alu_adc(uint8_t v) {
    uint32_t c = zF & CF;
    uint32_t r = (zA + v + c) & 0xFF;
    zF = z80_add_flags[(c << 16) | (zA << 8) | r]; QSET();
    zA = uint8_t(r);
}
static ALWAYS_INLINE void alu_sub(uint8_t v) {
    uint32_t r = (zA - v) & 0xFF;
    zF = z80_sub_flags[(zA << 8) | r]; QSET();
    zA = uint8_t(r);
}
static ALWAYS_INLINE void alu_sbc(uint8_t v) {
    uint32_t c = zF & CF;
    uint32_t r = (zA - v - c) & 0xFF;
    zF = z80_sub_flags[(c << 16) | (zA << 8) | r]; QSET();
    zA = uint8_t(r);
}
static ALWAYS_INLINE void alu_and(uint8_t v) { zA &= v; zF = uint8_t(z80_szp_flags[zA] | HF); QSET(); }
static ALWAYS_INLINE void alu_xor(uint8_t v) { zA ^= v; zF = z80_szp_flags[zA]; QSET(); }
static ALWAYS_INLINE void alu_or(uint8_t v) { zA |= v; zF = z80_szp_flags[zA]; QSET(); }
// CP: bits 5 and 3 of F are copied from the operand, as the chip does, not
// from the difference.
static ALWAYS_INLINE void alu_cp(uint8_t v) {
    uint32_t r = (zA - v) & 0xFF;
    zF = uint8_t((z80_sub_flags[(zA << 8) | r] & ~(YF | XF)) | (v & (YF | XF))); QSET();
}

// The eight ALU operations by bits 5-3 of the opcode.
static ALWAYS_INLINE void alu_op(int which, uint8_t v) {
    switch (which) {
    case 0: alu_add(v); break;
    case 1: alu_adc(v); break;
    case 2: alu_sub(v); break;
    case 3: alu_sbc(v); break;
    case 4: alu_and(v); break;
    case 5: alu_xor(v); break;
    case 6: alu_or(v); break;
    default: alu_cp(v); break;
    }
}

// ADD HL/IX/IY,rr: S, Z and P/V kept; H from bit 11, C from bit 15; bits 5
// and 3 from the high byte of the result, as the chip does.
static ALWAYS_INLINE uint16_t add16(uint32_t a, uint32_t b) {
    uint32_t sum = a + b;
    zWZ = uint16_t(a + 1);
    zF = uint8_t((zF & (SF | ZF | PF)) | (((a ^ b ^ sum) >> 8) & HF) | ((sum >> 16) & CF) | ((sum >> 8) & (YF | XF)));
    QSET();
    return uint16_t(sum);
}

// ADC HL,rr and SBC HL,rr: bits 5 and 3 from the high byte of the result,
// as the chip does.
static ALWAYS_INLINE void adc16(uint32_t v) {
    uint32_t hl = zHL, res = hl + v + (zF & CF);
    zWZ = uint16_t(hl + 1);
    zF = uint8_t((((hl ^ v ^ res) >> 8) & HF) | ((res >> 16) & CF) | ((res >> 8) & (SF | YF | XF)) |
                 ((res & 0xFFFF) ? 0 : ZF) | (((v ^ hl ^ 0x8000) & (v ^ res) & 0x8000) >> 13)); QSET();
    zHL = uint16_t(res);
}
static ALWAYS_INLINE void sbc16(uint32_t v) {
    uint32_t hl = zHL, res = hl - v - (zF & CF);
    zWZ = uint16_t(hl + 1);
    zF = uint8_t((((hl ^ v ^ res) >> 8) & HF) | NF | ((res >> 16) & CF) | ((res >> 8) & (SF | YF | XF)) |
                 ((res & 0xFFFF) ? 0 : ZF) | (((v ^ hl) & (hl ^ res) & 0x8000) >> 13)); QSET();
    zHL = uint16_t(res);
}

// The rotate and shift group of the CB pages, by bits 5-3 of the opcode.
static ALWAYS_INLINE uint8_t rot_op(int which, uint8_t v) {
    uint32_t r, c;
    switch (which) {
    case 0: c = v >> 7; r = (v << 1) | c; break;                 // RLC
    case 1: c = v & 1; r = (v >> 1) | (c << 7); break;           // RRC
    case 2: c = v >> 7; r = (v << 1) | (zF & CF); break;         // RL
    case 3: c = v & 1; r = (v >> 1) | ((zF & CF) << 7); break;   // RR
    case 4: c = v >> 7; r = v << 1; break;                       // SLA
    case 5: c = v & 1; r = (v >> 1) | (v & 0x80); break;         // SRA
    case 6: c = v >> 7; r = (v << 1) | 1; break;                 // SLL
    default: c = v & 1; r = v >> 1; break;                       // SRL
    }
    r &= 0xFF;
    zF = uint8_t(z80_szp_flags[r] | c); QSET();
    return uint8_t(r);
}

// BIT n on a register: bits 5 and 3 of F come from the register; on (HL)
// they come from the high byte of the address latch, as the chip does.
static ALWAYS_INLINE void bit_reg(int n, uint8_t v) {
    zF = uint8_t((zF & CF) | HF | (z80_szbit_flags[v & (1u << n)] & ~(YF | XF)) | (v & (YF | XF))); QSET();
}
static ALWAYS_INLINE void bit_mem(int n, uint8_t v) {
    zF = uint8_t((zF & CF) | HF | (z80_szbit_flags[v & (1u << n)] & ~(YF | XF)) | (Z80.memptr.b.h & (YF | XF))); QSET();
}

// ---------------------------------------------------------------------------
// Stack and control transfer.

// Words: the two bytes at an address and the next one, low byte first. In
// plain RAM they are moved in one step; elsewhere byte by byte, out of line.
static __attribute__((noinline)) void wm16_bytes(uint16_t a, uint8_t lo, uint8_t hi) {
    WM(a, lo);
    WM(uint16_t(a + 1), hi);
}
static __attribute__((noinline)) void rm16_bytes(uint16_t a, uint8_t* lo, uint8_t* hi) {
    *lo = uint8_t(RM(a));
    *hi = uint8_t(RM(uint16_t(a + 1)));
}
static __attribute__((noinline)) uint16_t rm16_bytes(uint16_t a) {
    const uint32_t lo = RM(a);
    const uint32_t hi = RM(uint16_t(a + 1));
    return uint16_t(lo | (hi << 8));
}
static ALWAYS_INLINE void rm16(uint16_t a, uint8_t& lo, uint8_t& hi) {
    if (__builtin_expect(!mem_read_ram_pair_a16(a), 0)) return rm16_bytes(a, &lo, &hi);
    const uint8_t* p = memory_bank_base[0] + a;
    lo = p[0];
    hi = p[1];
}
// The same as one value (the host is little-endian, as z80.h asserts).
static ALWAYS_INLINE uint16_t rm16(uint16_t a) {
    if (__builtin_expect(!mem_read_ram_pair_a16(a), 0)) return rm16_bytes(a);
    uint16_t v;
    std::memcpy(&v, memory_bank_base[0] + a, sizeof v);
    return v;
}
static ALWAYS_INLINE void wm16(uint16_t a, uint16_t v) {
    if (__builtin_expect(!mem_write_ram_pair_a16(a), 0)) return wm16_bytes(a, uint8_t(v), uint8_t(v >> 8));
    std::memcpy(memory_bank_base[0] + a, &v, sizeof v);
}

// Pushes write the high byte first, at SP - 1, then the low byte at SP - 2,
// as the chip's write cycles do (a handler under the stack sees that order).
static __attribute__((noinline)) void push16_bytes(uint16_t sp, uint8_t lo, uint8_t hi) {
    WM(uint16_t(sp + 1), hi);
    WM(sp, lo);
}
static ALWAYS_INLINE void push16(uint32_t v) {
    const uint16_t sp = uint16_t(zSP - 2);
    const uint16_t w = uint16_t(v);
    zSP = sp;
    if (__builtin_expect(!mem_write_ram_pair_a16(sp), 0)) return push16_bytes(sp, uint8_t(w), uint8_t(w >> 8));
    std::memcpy(memory_bank_base[0] + sp, &w, sizeof w);
}
static ALWAYS_INLINE uint16_t pop16() {
    const uint16_t v = rm16(zSP);
    zSP = uint16_t(zSP + 2);
    return v;
}

// CALL and RST: the PC pushed, then the jump (CYCLES charged before the
// opcode-base check). Where the stack word is not plain RAM the whole step
// runs out of line, so that the usual one keeps nothing in registers.
template <int CYCLES>
static __attribute__((noinline)) void push_and_jump_bytes(uint16_t target) {
    zSP = uint16_t(zSP - 2);
    push16_bytes(zSP, uint8_t(zPC), uint8_t(zPC >> 8));
    zPC = target;
    if (CYCLES) Z80.cycles_left -= CYCLES;
    change_pc();
}
template <int CYCLES>
static ALWAYS_INLINE void push_and_jump(uint16_t target) {
    const uint16_t sp = uint16_t(zSP - 2);
    if (__builtin_expect(!mem_write_ram_pair_a16(sp), 0)) return push_and_jump_bytes<CYCLES>(target);
    zSP = sp;
    const uint16_t pc = zPC;
    std::memcpy(memory_bank_base[0] + sp, &pc, sizeof pc);
    zPC = target;
    if (CYCLES) Z80.cycles_left -= CYCLES;
    change_pc();
}

static ALWAYS_INLINE void jp_cond(bool cond) {
    uint16_t nn = ARG16();
    zWZ = nn;
    if (cond) { zPC = nn; change_pc(); }
}
static ALWAYS_INLINE void jr_cond(bool cond) {
    if (cond) {
        int8_t e = int8_t(ARG());
        zPC = uint16_t(zPC + e);
        zWZ = zPC;
        Z80.cycles_left -= 5;
        change_pc();
    } else {
        zPC++;
    }
}
static ALWAYS_INLINE void call_cond(bool cond) {
    uint16_t nn = ARG16();
    zWZ = nn;
    if (cond) {
        z80_ea = nn;
        push_and_jump<7>(nn);
    }
}
static ALWAYS_INLINE void ret_cond(bool cond) {
    if (cond) {
        zPC = pop16();
        zWZ = zPC;
        change_pc();
        Z80.cycles_left -= 6;
    }
}
static ALWAYS_INLINE void rst(uint16_t addr) {
    zWZ = addr;
    push_and_jump<0>(addr);
}

// Busy-wait speed-ups: burn k iterations of a loop of n instructions and c
// cycles each.
static ALWAYS_INLINE void burn_loop(int32_t k, int32_t n, int32_t c) {
    Z80.r = uint8_t(Z80.r + k * n);
    Z80.cycles_left -= k * c;
}

// After JP nn (jp_cost 10) or JR e (12): jumps to themselves, to a NOP or EI
// just before them, or to an LD SP,nn just before them, are idle loops.
static void jump_speedup(uint16_t old, int32_t self_cost, int32_t pair_cost, int32_t ldsp_skip, int32_t ldsp_cost) {
    if (z80_in_ei_delay) return;
    uint16_t target = zPC;
    if (!in_window(target)) return;
    if (target == old) {
        if (Z80.cycles_left > 0) burn_loop(Z80.cycles_left / self_cost, 1, self_cost);
    } else if (target == uint16_t(old - 1)) {
        uint8_t b = cpu_opcode_base[target];
        if (b == 0x00 || b == 0xFB) {
            int32_t s = Z80.cycles_left - 4;
            if (s > 0) burn_loop(s / pair_cost, 2, pair_cost);
        }
    } else if (target == uint16_t(old - 3)) {
        if (cpu_opcode_base[target] == 0x31) {
            int32_t s = Z80.cycles_left - ldsp_skip;
            if (s > 0) burn_loop(s / ldsp_cost, 2, ldsp_cost);
        }
    }
}

// After DEC BC/DE/HL: the loop DEC rr; LD A,hi; OR lo; JR NZ (or JP NZ) back
// to the DEC is counted down in one step, leaving A and F to the real last
// iteration.
static void dec_speedup(uint16_t& rr, uint8_t ld_hi, uint8_t or_lo, uint8_t ld_lo, uint8_t or_hi) {
    uint16_t p = zPC;
    if (rr < 2 || p >= 0xFFFC) return;
    if (!in_window(p) || !in_window(uint16_t(p + 1))) return;
    uint8_t b0 = cpu_opcode_base[p], b1 = cpu_opcode_base[p + 1];
    if (!((b0 == ld_hi && b1 == or_lo) || (b0 == ld_lo && b1 == or_hi))) return;
    if (cpu_opcode_base[p + 2] == 0x20 && cpu_operand_base[p + 3] == 0xFB) {
        while (Z80.cycles_left >= 27) {
            Z80.r = uint8_t(Z80.r + 4);
            Z80.cycles_left -= 26;
            if (--rr == 0) break;
        }
    } else if (cpu_opcode_base[p + 2] == 0xC2 &&
               uint16_t((cpu_operand_base[p + 3] | (cpu_operand_base[p + 4] << 8)) + 1) == p) {
        while (Z80.cycles_left >= 25) {
            Z80.r = uint8_t(Z80.r + 4);
            Z80.cycles_left -= 24;
            if (--rr == 0) break;
        }
    }
}

static void op_ei();
static void op_halt();

// ---------------------------------------------------------------------------
// CB page.

static ALWAYS_INLINE void exec_cb(uint8_t op) {
    int reg = op & 7, n = (op >> 3) & 7;
    uint8_t* rp;
    switch (reg) {
    case 0: rp = &zB; break;
    case 1: rp = &zC; break;
    case 2: rp = &zD; break;
    case 3: rp = &zE; break;
    case 4: rp = &zH; break;
    case 5: rp = &zL; break;
    case 7: rp = &zA; break;
    default: {
        // (HL): one read, then (except BIT) one write at the same address.
        uint16_t addr = zHL;
        uint8_t v = uint8_t(RM(addr));
        switch (op >> 6) {
        case 0: WM(addr, rot_op(n, v)); break;
        case 1: bit_mem(n, v); break;
        case 2: WM(addr, uint8_t(v & ~(1u << n))); break;
        default: WM(addr, uint8_t(v | (1u << n))); break;
        }
        return;
    }
    }
    switch (op >> 6) {
    case 0: *rp = rot_op(n, *rp); break;
    case 1: bit_reg(n, *rp); break;
    case 2: *rp = uint8_t(*rp & ~(1u << n)); break;
    default: *rp = uint8_t(*rp | (1u << n)); break;
    }
}

// ---------------------------------------------------------------------------
// DD CB d op and FD CB d op, on the address in z80_ea.

static void exec_xycb(uint8_t op) {
    int n = (op >> 3) & 7;
    uint16_t addr = uint16_t(z80_ea);
    uint8_t v = uint8_t(RM(addr));
    uint8_t r;
    switch (op >> 6) {
    case 0: r = rot_op(n, v); break;
    case 1:
        zF = uint8_t((zF & CF) | HF | (z80_szbit_flags[v & (1u << n)] & ~(YF | XF)) | ((addr >> 8) & (YF | XF)));
        QSET();
        return;
    case 2: r = uint8_t(v & ~(1u << n)); break;
    default: r = uint8_t(v | (1u << n)); break;
    }
    switch (op & 7) {
    case 0: zB = r; break;
    case 1: zC = r; break;
    case 2: zD = r; break;
    case 3: zE = r; break;
    case 4: zH = r; break;
    case 5: zL = r; break;
    case 7: zA = r; break;
    default: break;
    }
    WM(addr, r);
}

// ---------------------------------------------------------------------------
// ED page.

static void ed_undefined(uint8_t op) {
    logerror("Z80#%d ill. opcode $ed $%02x\n", active_cpu_num(), op);
}

static ALWAYS_INLINE void block_ld(int d) {
    uint8_t v = uint8_t(RM(zHL));
    WM(zDE, v);
    zHL = uint16_t(zHL + d);
    zDE = uint16_t(zDE + d);
    zBC = uint16_t(zBC - 1);
    uint32_t n = zA + v;
    zF = uint8_t((zF & (SF | ZF | CF)) | ((n & 0x02) << 4) | (n & XF) | (zBC ? VF : 0)); QSET();
}
static ALWAYS_INLINE uint8_t block_cp(int d) {
    uint8_t v = uint8_t(RM(zHL));
    zWZ = uint16_t(zWZ + d);
    zHL = uint16_t(zHL + d);
    uint8_t r = uint8_t(zA - v);
    zBC = uint16_t(zBC - 1);
    uint8_t f = uint8_t((zF & CF) | (z80_sz_flags[r] & 0xD7) | ((zA ^ v ^ r) & HF) | NF);
    uint8_t q = uint8_t(r - ((f & HF) ? 1 : 0));
    f |= uint8_t(((q & 0x02) << 4) | (q & XF));
    if (zBC) f |= VF;
    zF = f; QSET();
    return r;
}
// INI, IND, OUTI, OUTD: k is the byte moved plus C + 1 (INI) or C - 1
// (IND), or plus L after the step (OUTI, OUTD). H and C say whether k
// carried out of 8 bits, P/V is the parity of (k & 7) ^ B, N bit 7 of the
// byte; S, Z and bits 5 and 3 come from B.
static ALWAYS_INLINE void block_io_flags(uint8_t t, uint32_t k) {
    uint8_t f = uint8_t(z80_sz_flags[zB] | ((t >> 6) & NF) | (z80_szp_flags[(k & 7) ^ zB] & PF));
    if (k > 0xFF) f |= HF | CF;
    zF = f; QSET();
}
static ALWAYS_INLINE uint8_t block_in(int d) {
    uint8_t t = uint8_t(IN(zBC));
    zWZ = uint16_t(zBC + d);
    zB--;
    WM(zHL, t);
    zHL = uint16_t(zHL + d);
    block_io_flags(t, t + uint32_t(uint8_t(zC + d)));
    return t;
}
// The chip counts B down before the output cycle: the port address carries
// the new B.
static ALWAYS_INLINE uint8_t block_out(int d) {
    uint8_t t = uint8_t(RM(zHL));
    zB--;
    OUT(zBC, t);
    zWZ = uint16_t(zBC + d);
    zHL = uint16_t(zHL + d);
    block_io_flags(t, t + uint32_t(zL));
    return t;
}

// While a block instruction repeats, the chip's extra step leaves bits 5 and
// 3 of F from the high byte of PC (the address of the instruction itself).
static ALWAYS_INLINE void repeat_flags() {
    zF = uint8_t((zF & ~(YF | XF)) | ((zPC >> 8) & (YF | XF)));
}
// The repeating I/O forms also change H and P/V in that step, from the byte
// moved (t) and B after the decrement.
static ALWAYS_INLINE void repeat_io_flags(uint8_t t) {
    uint8_t f = uint8_t((zF & ~(YF | XF | HF | PF)) | ((zPC >> 8) & (YF | XF)));
    uint8_t p = zF & PF;
    if (zF & CF) {
        uint8_t b = (t & 0x80) ? uint8_t(zB - 1) : uint8_t(zB + 1);
        p ^= uint8_t(~z80_szp_flags[b & 7] & PF);
        if ((t & 0x80) ? (zB & 0x0F) == 0x00 : (zB & 0x0F) == 0x0F) f |= HF;
    } else {
        p ^= uint8_t(~z80_szp_flags[zB & 7] & PF);
    }
    zF = uint8_t(f | p);
}

// A repeating block instruction: repeat the step while the counter allows,
// 21 cycles and 2 R counts per repetition, 16 for the last step. A
// repetition once charged always runs; when the slice is used up between two
// repetitions PC stays on the instruction, and the next slice's fetch of it
// charges the next repetition, so a block costs the same however the slices
// cut it.
template <typename Step, typename Done, typename Repeat>
static ALWAYS_INLINE void block_repeat(Step step, Done done, Repeat repeat) {
    zPC = uint16_t(zPC - 2);
    Z80.cycles_left -= 5;
    for (;;) {
        step();
        if (done()) {
            zPC = uint16_t(zPC + 2);
            QSET();
            Z80.cycles_left += 5;
            return;
        }
        repeat();
        zWZ = uint16_t(zPC + 1);
        if (Z80.cycles_left < 1) return;
        Z80.r = uint8_t(Z80.r + 2);
        Z80.cycles_left -= 21;
    }
}

// CPIR, CPDR: until BC is 0 or A matches.
template <int D>
static ALWAYS_INLINE void block_cp_repeat() {
    uint8_t r = 0;
    block_repeat([&r] { r = block_cp(D); }, [&r] { return zBC == 0 || r == 0; }, repeat_flags);
}
// INIR, INDR, OTIR, OTDR: until B is 0; the repeat step's flags follow the
// byte moved.
template <uint8_t (*Step)(int), int D>
static ALWAYS_INLINE void block_io_repeat() {
    uint8_t t = 0;
    block_repeat([&t] { t = Step(D); }, [] { return zB == 0; }, [&t] { repeat_io_flags(t); });
}

// IN r,(C): S, Z and P/V from the byte, H and N clear, C kept.
static ALWAYS_INLINE uint8_t in_c() {
    zWZ = uint16_t(zBC + 1);
    uint8_t v = uint8_t(IN(zBC));
    zF = uint8_t((zF & CF) | z80_szp_flags[v]);
    QSET();
    return v;
}

static void op_retn();
static void op_reti();

static void exec_ed(uint8_t op) {
    switch (op) {
    // IN r,(C)
    case 0x40: zB = in_c(); break;
    case 0x48: zC = in_c(); break;
    case 0x50: zD = in_c(); break;
    case 0x58: zE = in_c(); break;
    case 0x60: zH = in_c(); break;
    case 0x68: zL = in_c(); break;
    case 0x70: in_c(); break;
    case 0x78: zA = in_c(); break;
    // OUT (C),r
    case 0x41: OUT(zBC, zB); zWZ = uint16_t(zBC + 1); break;
    case 0x49: OUT(zBC, zC); zWZ = uint16_t(zBC + 1); break;
    case 0x51: OUT(zBC, zD); zWZ = uint16_t(zBC + 1); break;
    case 0x59: OUT(zBC, zE); zWZ = uint16_t(zBC + 1); break;
    case 0x61: OUT(zBC, zH); zWZ = uint16_t(zBC + 1); break;
    case 0x69: OUT(zBC, zL); zWZ = uint16_t(zBC + 1); break;
    case 0x71: OUT(zBC, 0); zWZ = uint16_t(zBC + 1); break;
    case 0x79: OUT(zBC, zA); zWZ = uint16_t(zBC + 1); break;
    // SBC HL,rr and ADC HL,rr
    case 0x42: sbc16(zBC); break;
    case 0x52: sbc16(zDE); break;
    case 0x62: sbc16(zHL); break;
    case 0x72: sbc16(zSP); break;
    case 0x4A: adc16(zBC); break;
    case 0x5A: adc16(zDE); break;
    case 0x6A: adc16(zHL); break;
    case 0x7A: adc16(zSP); break;
    // LD (nn),rr and LD rr,(nn)
    case 0x43: case 0x53: case 0x63: case 0x73: {
        uint16_t nn = ARG16();
        z80_ea = nn;
        zWZ = uint16_t(nn + 1);
        uint16_t v = op == 0x43 ? zBC : op == 0x53 ? zDE : op == 0x63 ? zHL : zSP;
        wm16(nn, v);
        break;
    }
    case 0x4B: case 0x5B: case 0x6B: case 0x7B: {
        uint16_t nn = ARG16();
        z80_ea = nn;
        uint16_t v = rm16(nn);
        zWZ = uint16_t(nn + 1);
        if (op == 0x4B) zBC = v;
        else if (op == 0x5B) zDE = v;
        else if (op == 0x6B) zHL = v;
        else zSP = v;
        break;
    }
    // NEG
    case 0x44: case 0x4C: case 0x54: case 0x5C: case 0x64: case 0x6C: case 0x74: case 0x7C:
        zA = uint8_t(0 - zA);
        zF = z80_sub_flags[zA]; QSET();
        break;
    case 0x45: case 0x55: case 0x65: case 0x75: op_retn(); break;
    case 0x4D: case 0x5D: case 0x6D: case 0x7D: op_reti(); break;
    case 0x46: case 0x4E: case 0x66: case 0x6E: Z80.im = 0; break;
    case 0x56: case 0x76: Z80.im = 1; break;
    case 0x5E: case 0x7E: Z80.im = 2; break;
    case 0x47: Z80.i = zA; break;
    case 0x4F: Z80.r = zA; Z80.r2 = zA & 0x80; break;
    case 0x57:
        zA = Z80.i;
        zF = uint8_t((zF & CF) | z80_sz_flags[zA] | (Z80.iff2 ? PF : 0)); QSET();
        break;
    case 0x5F:
        zA = uint8_t((Z80.r & 0x7F) | (Z80.r2 & 0x80));
        zF = uint8_t((zF & CF) | z80_sz_flags[zA] | (Z80.iff2 ? PF : 0)); QSET();
        break;
    case 0x67: {  // RRD
        uint8_t m = uint8_t(RM(zHL));
        zWZ = uint16_t(zHL + 1);
        WM(zHL, uint8_t((m >> 4) | (zA << 4)));
        zA = uint8_t((zA & 0xF0) | (m & 0x0F));
        zF = uint8_t((zF & CF) | z80_szp_flags[zA]); QSET();
        break;
    }
    case 0x6F: {  // RLD
        uint8_t m = uint8_t(RM(zHL));
        zWZ = uint16_t(zHL + 1);
        WM(zHL, uint8_t((m << 4) | (zA & 0x0F)));
        zA = uint8_t((zA & 0xF0) | (m >> 4));
        zF = uint8_t((zF & CF) | z80_szp_flags[zA]); QSET();
        break;
    }
    case 0xA0: block_ld(1); break;
    case 0xA8: block_ld(-1); break;
    case 0xA1: block_cp(1); break;
    case 0xA9: block_cp(-1); break;
    case 0xA2: block_in(1); break;
    case 0xAA: block_in(-1); break;
    case 0xA3: block_out(1); break;
    case 0xAB: block_out(-1); break;
    case 0xB0: block_repeat([] { block_ld(1); }, [] { return zBC == 0; }, repeat_flags); break;
    case 0xB8: block_repeat([] { block_ld(-1); }, [] { return zBC == 0; }, repeat_flags); break;
    case 0xB1: block_cp_repeat<1>(); break;
    case 0xB9: block_cp_repeat<-1>(); break;
    case 0xB2: block_io_repeat<block_in, 1>(); break;
    case 0xBA: block_io_repeat<block_in, -1>(); break;
    case 0xB3: block_io_repeat<block_out, 1>(); break;
    case 0xBB: block_io_repeat<block_out, -1>(); break;
    default: ed_undefined(op); break;
    }
}

// ---------------------------------------------------------------------------
// DD and FD pages (XY 0: IX, 1: IY).

template <int XY>
static ALWAYS_INLINE Z80Pair& xyreg() {
    if constexpr (XY == 0) return Z80.ix;
    else return Z80.iy;
}

template <int XY>
static ALWAYS_INLINE uint16_t xy_addr() {
    int8_t d = int8_t(ARG());
    uint16_t a = uint16_t(xyreg<XY>().w.l + d);
    z80_ea = a;
    zWZ = a;
    return a;
}

static void exec_base_call(uint8_t op);

// An index prefix in front of an opcode it does not change: the prefix costs
// its 4 T-states and the opcode runs unprefixed in the same step, as one
// instruction. A further prefix (DD, FD, ED) starts a new instruction: the
// loop runs it next, taking back the R count it adds again.
static void illegal_index_op(uint8_t prefix, uint8_t op) {
    logerror("Z80#%d ill. opcode $%02x $%02x\n", active_cpu_num(), prefix, op);
    if (op == 0xDD || op == 0xFD || op == 0xED) {
        zPC = uint16_t(zPC - 1);
        Z80.r = uint8_t(Z80.r - 1);
        return;
    }
    Z80.cycles_left -= cycles_op[op];
    exec_base_call(op);
}

template <int XY>
static ALWAYS_INLINE void exec_xy(uint8_t op) {
    Z80Pair& xy = xyreg<XY>();
#define XW xy.w.l
#define XH xy.b.h
#define XL xy.b.l
    switch (op) {
    case 0x09: XW = add16(XW, zBC); break;
    case 0x19: XW = add16(XW, zDE); break;
    case 0x29: XW = add16(XW, XW); break;
    case 0x39: XW = add16(XW, zSP); break;
    case 0x21: XW = ARG16(); break;
    case 0x22: {
        uint16_t nn = ARG16();
        z80_ea = nn;
        zWZ = uint16_t(nn + 1);
        wm16(nn, XW);
        break;
    }
    case 0x2A: {
        uint16_t nn = ARG16();
        z80_ea = nn;
        zWZ = uint16_t(nn + 1);
        rm16(nn, XL, XH);
        break;
    }
    case 0x23: XW++; break;
    case 0x2B: XW--; break;
    case 0x24: INC8(XH); break;
    case 0x25: DEC8(XH); break;
    case 0x2C: INC8(XL); break;
    case 0x2D: DEC8(XL); break;
    case 0x26: XH = ARG(); break;
    case 0x2E: XL = ARG(); break;
    case 0x34: {
        uint16_t a = xy_addr<XY>();
        uint8_t v = uint8_t(RM(a));
        INC8(v);
        WM(a, v);
        break;
    }
    case 0x35: {
        uint16_t a = xy_addr<XY>();
        uint8_t v = uint8_t(RM(a));
        DEC8(v);
        WM(a, v);
        break;
    }
    case 0x36: {
        uint16_t a = xy_addr<XY>();
        WM(a, ARG());
        break;
    }
    case 0x44: zB = XH; break;
    case 0x4C: zC = XH; break;
    case 0x54: zD = XH; break;
    case 0x5C: zE = XH; break;
    case 0x7C: zA = XH; break;
    case 0x45: zB = XL; break;
    case 0x4D: zC = XL; break;
    case 0x55: zD = XL; break;
    case 0x5D: zE = XL; break;
    case 0x7D: zA = XL; break;
    case 0x60: XH = zB; break;
    case 0x61: XH = zC; break;
    case 0x62: XH = zD; break;
    case 0x63: XH = zE; break;
    case 0x64: break;
    case 0x65: XH = XL; break;
    case 0x67: XH = zA; break;
    case 0x68: XL = zB; break;
    case 0x69: XL = zC; break;
    case 0x6A: XL = zD; break;
    case 0x6B: XL = zE; break;
    case 0x6C: XL = XH; break;
    case 0x6D: break;
    case 0x6F: XL = zA; break;
    case 0x46: zB = uint8_t(RM(xy_addr<XY>())); break;
    case 0x4E: zC = uint8_t(RM(xy_addr<XY>())); break;
    case 0x56: zD = uint8_t(RM(xy_addr<XY>())); break;
    case 0x5E: zE = uint8_t(RM(xy_addr<XY>())); break;
    case 0x66: zH = uint8_t(RM(xy_addr<XY>())); break;
    case 0x6E: zL = uint8_t(RM(xy_addr<XY>())); break;
    case 0x7E: zA = uint8_t(RM(xy_addr<XY>())); break;
    case 0x70: WM(xy_addr<XY>(), zB); break;
    case 0x71: WM(xy_addr<XY>(), zC); break;
    case 0x72: WM(xy_addr<XY>(), zD); break;
    case 0x73: WM(xy_addr<XY>(), zE); break;
    case 0x74: WM(xy_addr<XY>(), zH); break;
    case 0x75: WM(xy_addr<XY>(), zL); break;
    case 0x77: WM(xy_addr<XY>(), zA); break;
    case 0x84: case 0x8C: case 0x94: case 0x9C: case 0xA4: case 0xAC: case 0xB4: case 0xBC:
        alu_op((op >> 3) & 7, XH);
        break;
    case 0x85: case 0x8D: case 0x95: case 0x9D: case 0xA5: case 0xAD: case 0xB5: case 0xBD:
        alu_op((op >> 3) & 7, XL);
        break;
    case 0x86: case 0x8E: case 0x96: case 0x9E: case 0xA6: case 0xAE: case 0xB6: case 0xBE:
        alu_op((op >> 3) & 7, uint8_t(RM(xy_addr<XY>())));
        break;
    case 0xCB: {
        xy_addr<XY>();
        uint8_t op2 = ARG();
        Z80.cycles_left -= z80tab::cycles_xycb[op2];
        exec_xycb(op2);
        break;
    }
    case 0xE1: XW = pop16(); break;
    case 0xE3: {
        uint32_t lo = RM(zSP);
        uint32_t hi = RM(uint16_t(zSP + 1));
        WM(zSP, XL);
        WM(uint16_t(zSP + 1), XH);
        XW = uint16_t(lo | (hi << 8));
        zWZ = XW;
        break;
    }
    case 0xE5: push16(XW); break;
    case 0xE9: zPC = XW; change_pc(); break;
    case 0xF9: zSP = XW; break;
    default: illegal_index_op(XY ? 0xFD : 0xDD, op); break;
    }
#undef XW
#undef XH
#undef XL
}

// ---------------------------------------------------------------------------
// Unprefixed page.

#define LD_ROW(base, dst)                               \
    case base + 0: dst = zB; break;                     \
    case base + 1: dst = zC; break;                     \
    case base + 2: dst = zD; break;                     \
    case base + 3: dst = zE; break;                     \
    case base + 4: dst = zH; break;                     \
    case base + 5: dst = zL; break;                     \
    case base + 6: dst = uint8_t(RM(zHL)); break;       \
    case base + 7: dst = zA; break;

#define ALU_ROW(base, fn)                               \
    case base + 0: fn(zB); break;                       \
    case base + 1: fn(zC); break;                       \
    case base + 2: fn(zD); break;                       \
    case base + 3: fn(zE); break;                       \
    case base + 4: fn(zH); break;                       \
    case base + 5: fn(zL); break;                       \
    case base + 6: fn(uint8_t(RM(zHL))); break;         \
    case base + 7: fn(zA); break;

static ALWAYS_INLINE void exec_base(uint8_t op) {
    switch (op) {
    case 0x00: break;
    case 0x01: zBC = ARG16(); break;
    case 0x02: WM(zBC, zA); zWZ = uint16_t(((zBC + 1) & 0xFF) | (zA << 8)); break;
    case 0x03: zBC++; break;
    case 0x04: INC8(zB); break;
    case 0x05: DEC8(zB); break;
    case 0x06: zB = ARG(); break;
    case 0x07:
        zA = uint8_t((zA << 1) | (zA >> 7));
        zF = uint8_t((zF & (SF | ZF | PF)) | (zA & (YF | XF | CF))); QSET();
        break;
    case 0x08: { uint16_t t = zAF; zAF = Z80.af2.w.l; Z80.af2.w.l = t; break; }
    case 0x09: zHL = add16(zHL, zBC); break;
    case 0x0A: zA = uint8_t(RM(zBC)); zWZ = uint16_t(zBC + 1); break;
    case 0x0B: zBC--; dec_speedup(zBC, 0x78, 0xB1, 0x79, 0xB0); break;
    case 0x0C: INC8(zC); break;
    case 0x0D: DEC8(zC); break;
    case 0x0E: zC = ARG(); break;
    case 0x0F:
        // RRCA: C from bit 0 of the old A; bits 5 and 3 from the new A, as
        // the chip does.
        zA = uint8_t((zA >> 1) | (zA << 7));
        zF = uint8_t((zF & (SF | ZF | PF)) | (zA >> 7) | (zA & (YF | XF))); QSET();
        break;
    case 0x10:
        zB--;
        jr_cond(zB != 0);
        break;
    case 0x11: zDE = ARG16(); break;
    case 0x12: WM(zDE, zA); zWZ = uint16_t(((zDE + 1) & 0xFF) | (zA << 8)); break;
    case 0x13: zDE++; break;
    case 0x14: INC8(zD); break;
    case 0x15: DEC8(zD); break;
    case 0x16: zD = ARG(); break;
    case 0x17: {
        uint8_t r = uint8_t((zA << 1) | (zF & CF));
        zF = uint8_t((zF & (SF | ZF | PF)) | (zA >> 7) | (r & (YF | XF))); QSET();
        zA = r;
        break;
    }
    case 0x18: {
        uint16_t old = uint16_t(zPC - 1);
        int8_t e = int8_t(ARG());
        zPC = uint16_t(zPC + e);
        zWZ = zPC;
        change_pc();
        jump_speedup(old, 12, 16, 12, 22);
        break;
    }
    case 0x19: zHL = add16(zHL, zDE); break;
    case 0x1A: zA = uint8_t(RM(zDE)); zWZ = uint16_t(zDE + 1); break;
    case 0x1B: zDE--; dec_speedup(zDE, 0x7A, 0xB3, 0x7B, 0xB2); break;
    case 0x1C: INC8(zE); break;
    case 0x1D: DEC8(zE); break;
    case 0x1E: zE = ARG(); break;
    case 0x1F: {
        uint8_t r = uint8_t((zA >> 1) | ((zF & CF) << 7));
        zF = uint8_t((zF & (SF | ZF | PF)) | (zA & CF) | (r & (YF | XF))); QSET();
        zA = r;
        break;
    }
    case 0x20: jr_cond(!(zF & ZF)); break;
    case 0x21: zHL = ARG16(); break;
    case 0x22: {
        uint16_t nn = ARG16();
        z80_ea = nn;
        zWZ = uint16_t(nn + 1);
        wm16(nn, zHL);
        break;
    }
    case 0x23: zHL++; break;
    case 0x24: INC8(zH); break;
    case 0x25: DEC8(zH); break;
    case 0x26: zH = ARG(); break;
    case 0x27: zAF = z80tab::daa_table[zA | ((zF & CF) << 8) | ((zF & HF) << 5) | ((zF & NF) << 9)]; QSET(); break;
    case 0x28: jr_cond(zF & ZF); break;
    case 0x29: zHL = add16(zHL, zHL); break;
    case 0x2A: {
        uint16_t nn = ARG16();
        z80_ea = nn;
        zWZ = uint16_t(nn + 1);
        rm16(nn, zL, zH);
        break;
    }
    case 0x2B: zHL--; dec_speedup(zHL, 0x7C, 0xB5, 0x7D, 0xB4); break;
    case 0x2C: INC8(zL); break;
    case 0x2D: DEC8(zL); break;
    case 0x2E: zL = ARG(); break;
    case 0x2F:
        zA = uint8_t(~zA);
        zF = uint8_t((zF & (SF | ZF | PF | CF)) | HF | NF | (zA & (YF | XF))); QSET();
        break;
    case 0x30: jr_cond(!(zF & CF)); break;
    case 0x31: zSP = ARG16(); break;
    case 0x32: {
        uint16_t nn = ARG16();
        z80_ea = nn;
        zWZ = uint16_t(((nn + 1) & 0xFF) | (zA << 8));
        WM(nn, zA);
        break;
    }
    case 0x33: zSP++; break;
    case 0x34: { uint8_t v = uint8_t(RM(zHL)); INC8(v); WM(zHL, v); break; }
    case 0x35: { uint8_t v = uint8_t(RM(zHL)); DEC8(v); WM(zHL, v); break; }
    case 0x36: WM(zHL, ARG()); break;
    // SCF and CCF: bits 5 and 3 are ((Q ^ F) | A), Q the flags the previous
    // instruction wrote (0 when it wrote none), as the chip does.
    case 0x37: {
        uint8_t q = QVAL();
        zF = uint8_t((zF & (SF | ZF | PF)) | CF | (((q ^ zF) | zA) & (YF | XF)));
        QSET();
        break;
    }
    case 0x38: jr_cond(zF & CF); break;
    case 0x39: zHL = add16(zHL, zSP); break;
    case 0x3A: {
        uint16_t nn = ARG16();
        z80_ea = nn;
        zWZ = uint16_t(nn + 1);
        zA = uint8_t(RM(nn));
        break;
    }
    case 0x3B: zSP--; break;
    case 0x3C: INC8(zA); break;
    case 0x3D: DEC8(zA); break;
    case 0x3E: zA = ARG(); break;
    case 0x3F:
        zF = uint8_t(((zF & (SF | ZF | PF | CF)) | ((zF & CF) << 4) | (((QVAL() ^ zF) | zA) & (YF | XF))) ^ CF);
        QSET();
        break;

    LD_ROW(0x40, zB)
    LD_ROW(0x48, zC)
    LD_ROW(0x50, zD)
    LD_ROW(0x58, zE)
    LD_ROW(0x60, zH)
    LD_ROW(0x68, zL)
    case 0x70: WM(zHL, zB); break;
    case 0x71: WM(zHL, zC); break;
    case 0x72: WM(zHL, zD); break;
    case 0x73: WM(zHL, zE); break;
    case 0x74: WM(zHL, zH); break;
    case 0x75: WM(zHL, zL); break;
    case 0x76: op_halt(); break;
    case 0x77: WM(zHL, zA); break;
    LD_ROW(0x78, zA)

    ALU_ROW(0x80, alu_add)
    ALU_ROW(0x88, alu_adc)
    ALU_ROW(0x90, alu_sub)
    ALU_ROW(0x98, alu_sbc)
    ALU_ROW(0xA0, alu_and)
    ALU_ROW(0xA8, alu_xor)
    ALU_ROW(0xB0, alu_or)
    ALU_ROW(0xB8, alu_cp)

    case 0xC0: ret_cond(!(zF & ZF)); break;
    case 0xC1: zBC = pop16(); break;
    case 0xC2: jp_cond(!(zF & ZF)); break;
    case 0xC3: {
        uint16_t old = uint16_t(zPC - 1);
        zPC = ARG16();
        zWZ = zPC;
        change_pc();
        jump_speedup(old, 10, 14, 10, 20);
        break;
    }
    case 0xC4: call_cond(!(zF & ZF)); break;
    case 0xC5: push16(zBC); break;
    case 0xC6: alu_add(ARG()); break;
    case 0xC7: rst(0x00); break;
    case 0xC8: ret_cond(zF & ZF); break;
    case 0xC9: ret_cond(true); break;
    case 0xCA: jp_cond(zF & ZF); break;
    case 0xCB: {
        Z80.r++;
        uint8_t op2 = ROP();
        Z80.cycles_left -= z80tab::cycles_cb[op2];
        exec_cb(op2);
        break;
    }
    case 0xCC: call_cond(zF & ZF); break;
    case 0xCD: call_cond(true); break;
    case 0xCE: alu_adc(ARG()); break;
    case 0xCF: rst(0x08); break;
    case 0xD0: ret_cond(!(zF & CF)); break;
    case 0xD1: zDE = pop16(); break;
    case 0xD2: jp_cond(!(zF & CF)); break;
    case 0xD3: {
        uint8_t n = ARG();
        zWZ = uint16_t(((n + 1) & 0xFF) | (zA << 8));
        OUT(n | (zA << 8), zA);
        break;
    }
    case 0xD4: call_cond(!(zF & CF)); break;
    case 0xD5: push16(zDE); break;
    case 0xD6: alu_sub(ARG()); break;
    case 0xD7: rst(0x10); break;
    case 0xD8: ret_cond(zF & CF); break;
    case 0xD9: {
        uint16_t t;
        t = zBC; zBC = Z80.bc2.w.l; Z80.bc2.w.l = t;
        t = zDE; zDE = Z80.de2.w.l; Z80.de2.w.l = t;
        t = zHL; zHL = Z80.hl2.w.l; Z80.hl2.w.l = t;
        break;
    }
    case 0xDA: jp_cond(zF & CF); break;
    case 0xDB: {
        uint8_t n = ARG();
        uint32_t port = n | (zA << 8);
        zWZ = uint16_t(port + 1);
        zA = uint8_t(IN(port));
        break;
    }
    case 0xDC: call_cond(zF & CF); break;
    case 0xDD: {
        Z80.r++;
        uint8_t op2 = ROP();
        Z80.cycles_left -= z80tab::cycles_xy[op2];
        exec_xy<0>(op2);
        break;
    }
    case 0xDE: alu_sbc(ARG()); break;
    case 0xDF: rst(0x18); break;
    case 0xE0: ret_cond(!(zF & PF)); break;
    case 0xE1: zHL = pop16(); break;
    case 0xE2: jp_cond(!(zF & PF)); break;
    case 0xE3: {
        uint32_t lo = RM(zSP);
        uint32_t hi = RM(uint16_t(zSP + 1));
        WM(zSP, zL);
        WM(uint16_t(zSP + 1), zH);
        zHL = uint16_t(lo | (hi << 8));
        zWZ = zHL;
        break;
    }
    case 0xE4: call_cond(!(zF & PF)); break;
    case 0xE5: push16(zHL); break;
    case 0xE6: alu_and(ARG()); break;
    case 0xE7: rst(0x20); break;
    case 0xE8: ret_cond(zF & PF); break;
    case 0xE9: zPC = zHL; change_pc(); break;
    case 0xEA: jp_cond(zF & PF); break;
    case 0xEB: { uint16_t t = zDE; zDE = zHL; zHL = t; break; }
    case 0xEC: call_cond(zF & PF); break;
    case 0xED: {
        Z80.r++;
        uint8_t op2 = ROP();
        Z80.cycles_left -= z80tab::cycles_ed[op2];
        // The returns from interrupt handlers (one every NMI, say) go
        // straight to their routine.
        if (op2 == 0x45)
            op_retn();
        else
            exec_ed(op2);
        break;
    }
    case 0xEE: alu_xor(ARG()); break;
    case 0xEF: rst(0x28); break;
    case 0xF0: ret_cond(!(zF & SF)); break;
    case 0xF1: zAF = pop16(); break;
    case 0xF2: jp_cond(!(zF & SF)); break;
    case 0xF3: Z80.iff1 = Z80.iff2 = 0; break;
    case 0xF4: call_cond(!(zF & SF)); break;
    case 0xF5: push16(zAF); break;
    case 0xF6: alu_or(ARG()); break;
    case 0xF7: rst(0x30); break;
    case 0xF8: ret_cond(zF & SF); break;
    case 0xF9: zSP = zHL; break;
    case 0xFA: jp_cond(zF & SF); break;
    case 0xFB: op_ei(); break;
    case 0xFC: call_cond(zF & SF); break;
    case 0xFD: {
        Z80.r++;
        uint8_t op2 = ROP();
        Z80.cycles_left -= z80tab::cycles_xy[op2];
        exec_xy<1>(op2);
        break;
    }
    case 0xFE: alu_cp(ARG()); break;
    case 0xFF: rst(0x38); break;
    }
}

#undef LD_ROW
#undef ALU_ROW
