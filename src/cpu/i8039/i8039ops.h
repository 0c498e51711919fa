// The MCS-48 instructions: one small handler per operation on the register
// record, templated on the opcode where the opcode names a register, a port,
// a bit or a page. Included by i8039.cpp only, after it has defined the
// register names, the memory and port accessors, the fetch routines and the
// stack and timer routines these handlers use.
#pragma once

#define R(n) I.ram[I.bank_offset + (n)]
#define AT(i) I.ram[R(i) & 0x7F]

// ---------------------------------------------------------------------------
// Arithmetic and logic. Only ADD, ADDC, DA A, the rotates through C, CLR C,
// CPL C and MOV PSW,A change C and AC.

// C is the carry out of bit 7 (bit 8 of the sum), AC the carry out of bit 3
// (bit 4 of A XOR v XOR the sum).
static ALWAYS_INLINE void add(uint8_t v, uint32_t carry) {
    uint32_t sum = uint32_t(I.a) + v + carry;
    I.psw = uint8_t((I.psw & ~(C_FLAG | A_FLAG)) | ((sum >> 1) & C_FLAG) | (((I.a ^ v ^ sum) << 2) & A_FLAG));
    I.a = uint8_t(sum);
}
static ALWAYS_INLINE uint32_t carry_in() { return (I.psw & C_FLAG) ? 1 : 0; }

template <int N> static void op_add_r() { add(R(N), 0); }
template <int N> static void op_addc_r() { add(R(N), carry_in()); }
template <int N> static void op_add_at() { add(AT(N), 0); }
template <int N> static void op_addc_at() { add(AT(N), carry_in()); }
static void op_add_imm() { add(ARG(), 0); }
static void op_addc_imm() { add(ARG(), carry_in()); }

template <int N> static void op_anl_r() { I.a &= R(N); }
template <int N> static void op_orl_r() { I.a |= R(N); }
template <int N> static void op_xrl_r() { I.a ^= R(N); }
template <int N> static void op_anl_at() { I.a &= AT(N); }
template <int N> static void op_orl_at() { I.a |= AT(N); }
template <int N> static void op_xrl_at() { I.a ^= AT(N); }
static void op_anl_imm() { I.a &= ARG(); }
static void op_orl_imm() { I.a |= ARG(); }
static void op_xrl_imm() { I.a ^= ARG(); }

// DA A: +6 when the low digit is above 9 or AC is set (a carry out of that
// step is lost), then +0x60 with C set when the result is 0xA0 or more or C
// was set; otherwise C is cleared. AC stays.
static void op_da() {
    if ((I.a & 0x0F) > 9 || (I.psw & A_FLAG)) I.a = uint8_t(I.a + 6);
    if (I.a >= 0xA0 || (I.psw & C_FLAG)) {
        I.a = uint8_t(I.a + 0x60);
        I.psw |= C_FLAG;
    } else {
        I.psw &= uint8_t(~C_FLAG);
    }
}

static void op_inc_a() { I.a = uint8_t(I.a + 1); }
static void op_dec_a() { I.a = uint8_t(I.a - 1); }
static void op_clr_a() { I.a = 0; }
static void op_cpl_a() { I.a = uint8_t(~I.a); }
static void op_swap() { I.a = uint8_t((I.a << 4) | (I.a >> 4)); }
static void op_rl() { I.a = uint8_t((I.a << 1) | (I.a >> 7)); }
static void op_rr() { I.a = uint8_t((I.a >> 1) | (I.a << 7)); }
static void op_rlc() {
    uint8_t c = I.a & 0x80;
    I.a = uint8_t((I.a << 1) | carry_in());
    I.psw = uint8_t((I.psw & ~C_FLAG) | c);
}
static void op_rrc() {
    uint8_t c = uint8_t((I.a & 1) << 7);
    I.a = uint8_t((I.a >> 1) | (I.psw & C_FLAG));
    I.psw = uint8_t((I.psw & ~C_FLAG) | c);
}
static void op_clr_c() { I.psw &= uint8_t(~C_FLAG); }
static void op_cpl_c() { I.psw ^= C_FLAG; }

template <int N> static void op_inc_r() { R(N) = uint8_t(R(N) + 1); }
template <int N> static void op_dec_r() { R(N) = uint8_t(R(N) - 1); }
template <int N> static void op_inc_at() { AT(N) = uint8_t(AT(N) + 1); }

// ---------------------------------------------------------------------------
// Data moves.

template <int N> static void op_mov_a_r() { I.a = R(N); }
template <int N> static void op_mov_r_a() { R(N) = I.a; }
template <int N> static void op_mov_r_imm() { R(N) = ARG(); }
template <int N> static void op_mov_a_at() { I.a = AT(N); }
template <int N> static void op_mov_at_a() { AT(N) = I.a; }
template <int N> static void op_mov_at_imm() { AT(N) = ARG(); }
static void op_mov_a_imm() { I.a = ARG(); }
template <int N> static void op_xch_r() { uint8_t t = R(N); R(N) = I.a; I.a = t; }
template <int N> static void op_xch_at() { uint8_t t = AT(N); AT(N) = I.a; I.a = t; }
template <int N> static void op_xchd_at() {
    uint8_t& m = AT(N);
    uint8_t t = m;
    m = uint8_t((m & 0xF0) | (I.a & 0x0F));
    I.a = uint8_t((I.a & 0xF0) | (t & 0x0F));
}
static void op_mov_a_psw() { I.a = I.psw; }
// PSW bit 3 is unused and always reads 1.
static void op_mov_psw_a() {
    I.psw = uint8_t(I.a | ONE_BIT);
    I.bank_offset = (I.psw & B_FLAG) ? 24 : 0;
    I.sp = uint8_t((I.psw & 7) * 2);
}
static void op_mov_a_t() { I.a = I.timer; }
static void op_mov_t_a() { I.timer = I.a; }

// Program memory: MOVP reads the current page (that of the next
// instruction), MOVP3 page 3.
static void op_movp() { I.a = uint8_t(RM((I.pc & 0xF00) | I.a)); }
static void op_movp3() { I.a = uint8_t(RM(0x300 | I.a)); }

// ---------------------------------------------------------------------------
// Ports, BUS and external data memory.

static void op_in_p1() { I.a = uint8_t(IN(I8039_P1)); }
static void op_in_p2() { I.a = uint8_t(IN(I8039_P2)); }
static void op_ins_bus() { I.a = uint8_t(IN(I8039_BUS)); }
static void op_outl_p1() { OUT(I8039_P1, I.a); }
static void op_outl_p2() { OUT(I8039_P2, I.a); }
static void op_outl_bus() { OUT(I8039_BUS, I.a); }
// ORL and ANL on a port: the port is read first, then the immediate byte.
template <uint32_t PORT> static void op_orl_port() {
    uint32_t v = IN(PORT) & 0xFF;
    OUT(PORT, uint8_t(v | ARG()));
}
template <uint32_t PORT> static void op_anl_port() {
    uint32_t v = IN(PORT);
    OUT(PORT, uint8_t(v & ARG()));
}
// The expander ports are four bits wide: MOVD A,Pp clears A's high digit.
template <int P> static void op_movd_a_p() { I.a = uint8_t(IN(I8039_P4 + P) & 0x0F); }
template <int P> static void op_movd_p_a() { OUT(I8039_P4 + P, I.a & 0x0F); }
template <int P> static void op_orld() { OUT(I8039_P4 + P, uint8_t((IN(I8039_P4 + P) | I.a) & 0x0F)); }
template <int P> static void op_anld() { OUT(I8039_P4 + P, uint8_t(IN(I8039_P4 + P) & I.a & 0x0F)); }
template <int N> static void op_movx_a_at() { I.a = uint8_t(IN(R(N))); }
template <int N> static void op_movx_at_a() { OUT(R(N), I.a); }

// ---------------------------------------------------------------------------
// Jumps, calls and returns.

// JMP and CALL: the bank bit, the page from bits 5-7 of the opcode and the
// address byte.
template <int OP> static ALWAYS_INLINE uint32_t long_target() {
    return I.a11 | ((OP & 0xE0) << 3) | ARG();
}
template <int OP> static void op_jmp() {
    uint32_t target = long_target<OP>();
    if constexpr ((OP & 0xE0) == 0) {
        // A jump to itself, or to a NOP just before it, waits for an
        // interrupt: the time until the next thing that can happen passes at once.
        if (target == I.prev_pc) idle_skip(cycles[0x04]);
        else if (target == uint32_t(I.prev_pc - 1) && RM(target) == 0x00) idle_skip(cycles[0x04] + cycles[0x00]);
    }
    I.pc = target;
    change_pc();
}
template <int OP> static void op_call() {
    uint32_t target = long_target<OP>();
    push_pc();
    I.pc = target;
    change_pc();
}
static void op_ret() {
    pop_pc();
    change_pc();
}
static void op_retr() {
    uint8_t high = pop_pc();
    I.psw = uint8_t((I.psw & 0x0F) | (high & 0xF0));
    I.bank_offset = (I.psw & B_FLAG) ? 24 : 0;
    I.in_service = 0;
    I.a11 = I.a11_latch;
    change_pc();
}
static void op_jmpp() {
    uint32_t page = I.pc & 0xF00;
    I.pc = page | RM(page | I.a);
    change_pc();
}

// Conditional jumps: the address byte replaces the low byte of the address
// of the next instruction.
static ALWAYS_INLINE void jump_if(bool cond) {
    uint8_t low = ARG();
    if (cond) I.pc = (I.pc & 0xF00) | low;
}
template <int B> static void op_jb() { jump_if(I.a & (1 << B)); }
static void op_jc() { jump_if(I.psw & C_FLAG); }
static void op_jnc() { jump_if(!(I.psw & C_FLAG)); }
static void op_jz() { jump_if(I.a == 0); }
static void op_jnz() { jump_if(I.a != 0); }
static void op_jf0() { jump_if(I.psw & F_FLAG); }
static void op_jf1() { jump_if(I.f1 & 1); }
static void op_jni() { jump_if(I.irq_state != 0); }
static void op_jt0() { jump_if((IN(I8039_T0) & 0xFF) != 0); }
static void op_jnt0() { jump_if((IN(I8039_T0) & 0xFF) == 0); }
static void op_jt1() { jump_if((IN(I8039_T1) & 0xFF) != 0); }
static void op_jnt1() { jump_if((IN(I8039_T1) & 0xFF) == 0); }
static void op_jtf() {
    bool set = I.timer_flag != 0;
    jump_if(set);
    if (set) I.timer_flag = 0;
}
template <int N> static void op_djnz() {
    R(N) = uint8_t(R(N) - 1);
    jump_if(R(N) != 0);
}

// ---------------------------------------------------------------------------
// Control.

static void op_nop() {}
static void op_en_i() { I.xirq_en = 1; }
static void op_dis_i() { I.xirq_en = 0; }
static void op_en_tcnti() { I.tirq_en = 1; }
// DIS TCNTI also drops an overflow still waiting to be taken.
static void op_dis_tcnti() {
    I.tirq_en = 0;
    I.pending &= ~6;
}
// STRT T clears the prescaler; its own cycle is the first the timer counts.
static void op_strt_t() {
    I.timer_on = 1;
    I.prescaler = 0;
    timer_deadline_from(cycles[0x55]);
}
static void op_strt_cnt() {
    I.counter_on = 1;
    I.t1_last = uint8_t(IN(I8039_T1));
}
// STOP TCNT: the timer no longer counts, this instruction's cycle included.
static void op_stop_tcnt() {
    if (timer_due != NO_TIMER) I.prescaler = 32 - (i8039_ICount + cycles[0x65] - timer_due);
    timer_due = NO_TIMER;
    I.timer_on = I.counter_on = 0;
}
static void op_sel_rb0() { I.psw &= uint8_t(~B_FLAG); I.bank_offset = 0; }
static void op_sel_rb1() { I.psw |= B_FLAG; I.bank_offset = 24; }
static void op_sel_mb0() { I.a11 = I.a11_latch = 0; }
// Inside an interrupt routine the bank takes effect at RETR.
static void op_sel_mb1() {
    I.a11_latch = 0x800;
    if (!I.in_service) I.a11 = 0x800;
}
static void op_clr_f0() { I.psw &= uint8_t(~F_FLAG); }
static void op_cpl_f0() { I.psw ^= F_FLAG; }
static void op_clr_f1() { I.f1 = 0; }
static void op_cpl_f1() { I.f1 ^= 1; }
static void op_ent0_clk() {
    logerror("I8039:  PC = %04x,  Unimplemented opcode = %02x\n", unsigned(I.prev_pc), 0x75u);
}
static void op_illegal() {
    logerror("I8039:  PC = %04x,  Illegal opcode = %02x\n", unsigned(I.prev_pc), unsigned(RM(I.prev_pc)));
}

#undef AT
#undef R
