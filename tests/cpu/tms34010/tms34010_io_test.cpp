// The I/O registers, the host interface and the display timing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/cpuexec.h"
#include "core/timer.h"
#include "support/loop_machine.h"
#include "tms34010_machine.h"

namespace tms34010_io_test {

using namespace tmstest;

namespace {

// The bit address of I/O register n: each register is one 16-bit word, so index 0x13 gives
// 0xC0000130, the address the CONVSP moves further down spell out by hand.
constexpr uint32_t io_bits(uint32_t n) { return 0xC0000000u + 16 * n; }

std::vector<int32_t> output_ints;
void record_output(int32_t state) { output_ints.push_back(state); }

// As the TMS34010 itself writing its own register.
void own_write(uint32_t n, uint32_t data) {
    // The handler takes a byte offset, hence 2 * n. CPU 0 is the active one only for the length of
    // the call, so host accesses made afterwards in the same test are not mistaken for the chip's
    // own.
    set_active_cpu_num(0);
    tms34010_ioreg_w(2 * n, data);
    set_active_cpu_num(-1);
}

TEST(Tms34010Host, ReadsAndWritesWithAndWithoutAutoIncrement) {
    TmsMachine m;
    m.put(0x10000, 0x1111);
    m.put(0x10010, 0x2222);
    m.put(0x10020, 0x3333);
    tms34010_host_control_w(0, 0, 0x0000);
    tms34010_host_control_w(0, 1, 0x0001);
    tms34010_host_control_w(0, 3, 0x1000);  // auto-increment after reads
    EXPECT_EQ(tms34010_host_control_r(0, 2), 0x1111u);
    EXPECT_EQ(tms34010_host_control_r(0, 2), 0x2222u);
    EXPECT_EQ(tms34010_host_control_r(0, 2), 0x3333u);
    // Three reads moved the address on by 16 bits each, from 0x10000 to 0x10030. The pair reads
    // back as low half 0x0030 and high half 0x0001.
    EXPECT_EQ(tms34010_host_control_r(0, 0), 0x0030u);
    EXPECT_EQ(tms34010_host_control_r(0, 1), 0x0001u);
    EXPECT_EQ(tms34010_host_control_r(0, 3), 0x1000u);
    tms34010_host_control_w(0, 0, 0x0000);
    tms34010_host_control_w(0, 3, 0x0000);
    // With both increment bits clear the address stays at 0x10000, so the same word comes back
    // each time. The writes below rely on the address still being there.
    for (int i = 0; i < 3; i++) EXPECT_EQ(tms34010_host_control_r(0, 2), 0x1111u);
    // Writes increment only with bit 11.
    tms34010_host_control_w(0, 3, 0x0800);
    tms34010_host_control_w(0, 2, 0xAAAA);
    tms34010_host_control_w(0, 2, 0xBBBB);
    EXPECT_EQ(m.word(0x10000), 0xAAAA);
    EXPECT_EQ(m.word(0x10010), 0xBBBB);
    // An address carried into HSTADRH.
    tms34010_host_control_w(0, 0, 0xFFF0);
    tms34010_host_control_w(0, 1, 0x0000);
    tms34010_host_control_w(0, 2, 0x4444);
    // The address was 0x0000FFF0. Adding 16 after the write gives 0x00010000, so the low half
    // wraps to 0 and the high half becomes 1.
    EXPECT_EQ(tms34010_host_control_r(0, 0), 0x0000u);
    EXPECT_EQ(tms34010_host_control_r(0, 1), 0x0001u);
    EXPECT_EQ(m.word(0xFFF0), 0x4444);
    // The I/O registers through the host's window reach the target.
    tms34010_host_control_w(0, 0, uint32_t(io_bits(TMS34010_CONVSP)));
    // This high half completes the bit address 0xC0000130, which lies in the register block
    // instead of RAM.
    tms34010_host_control_w(0, 1, 0xC000);
    tms34010_host_control_w(0, 3, 0x0000);
    tms34010_host_control_w(0, 2, 0x5A5A);
    EXPECT_EQ(m.ctx().ioregs[TMS34010_CONVSP], 0x5A5A);
    // Invalid registers.
    tms34010_host_control_w(0, 4, 1);
    EXPECT_EQ(tms34010_host_control_r(0, 7), 0u);
}

TEST(Tms34010Host, AddressLowKeepsWordAlignment) {
    TmsMachine m;
    tms34010_host_control_w(0, 0, 0x1234);
    EXPECT_EQ(tms34010_host_control_r(0, 0), 0x1230u);
}

// HSTCTLL is shared: the host writes bits 0-2 and may only set bit 3, while the TMS34010 writes
// bits 4-6 and may only set bit 7. Each side clears the interrupt bit the other one raised.
TEST(Tms34010Host, InterruptBitsEachSideOwns) {
    TMS34010Config config{};
    config.output_int = record_output;
    output_ints.clear();
    TmsMachine m(&config);
    // The host sets HI and cannot clear it.
    tms34010_host_control_w(0, 3, 0x0008);
    EXPECT_EQ(m.ctx().ioregs[TMS34010_HSTCTLL], 0x0008);
    tms34010_host_control_w(0, 3, 0x0000);
    EXPECT_EQ(m.ctx().ioregs[TMS34010_HSTCTLL], 0x0008);
    // The TMS34010 clears it, and its pending HI with it.
    m.ctx().ioregs[TMS34010_INTPEND] = TMS34010_INT_HI | TMS34010_INT_X1;
    // Clearing HI must drop just its own request. X1 is pending beside it so that a handler wiping
    // the whole of INTPEND would be caught.
    own_write(TMS34010_HSTCTLL, 0x0000);
    EXPECT_EQ(m.ctx().ioregs[TMS34010_HSTCTLL], 0x0000);
    EXPECT_EQ(m.ctx().ioregs[TMS34010_INTPEND], TMS34010_INT_X1);
    // The TMS34010 raises its interrupt to the host; the host clears it.
    own_write(TMS34010_HSTCTLL, 0x00F5);
    EXPECT_EQ(m.ctx().ioregs[TMS34010_HSTCTLL], 0x00F0) << "code to the host and the interrupt, nothing else";
    tms34010_host_control_w(0, 3, 0x0003);
    // From 0x00F0 the host's 0x0003 clears bit 7, keeps bits 4-6 and sets bits 0-1, which gives
    // 0x0073. The callback therefore sees 1 when the interrupt rises and 0 when it falls.
    EXPECT_EQ(m.ctx().ioregs[TMS34010_HSTCTLL], 0x0073);
    EXPECT_EQ(output_ints, (std::vector<int32_t>{1, 0}));
    own_write(TMS34010_HSTCTLL, 0x0000);
    EXPECT_EQ(m.ctx().ioregs[TMS34010_HSTCTLL], 0x0003) << "the TMS34010 cannot clear bit 7 nor touch bits 0-2";
}

TEST(Tms34010Io, OwnHaltStopsAfterTheWritingInstruction) {
    TmsMachine m;
    vt::Tms34010Emitter e(ORIGIN);
    e.movi(0x8000, vt::ra(1));
    e.w(0x0581).l(io_bits(TMS34010_HSTCTLH));  // MOVE A1,@HSTCTLH
    e.w(0x0300);
    m.load(e);
    // CPU 0 stays active during the run so that the MOVE to HSTCTLH counts as the chip's own
    // write.
    set_active_cpu_num(0);
    EXPECT_EQ(m.run(100), 100 + 3) << "the MOVE's cycles past the end";
    // MOVI of 0x8000 needs its long form, because the short one sign-extends, so it takes three
    // words. The MOVE takes three more, and PC rests on the NOP at word 6 without running it.
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN + 16 * 6);
    EXPECT_EQ(m.run(100), 100);
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN + 16 * 6);
    set_active_cpu_num(-1);
    // The host's write of 0 to its control register takes the halt away, and the NOP then runs for
    // its single cycle.
    tms34010_host_control_w(0, 3, 0);
    EXPECT_EQ(m.run(1), 1);
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN + 16 * 7);
}

TEST(Tms34010Io, RegisterEffects) {
    TmsMachine m;
    TMS34010Context& c = m.ctx();
    for (uint32_t psize : {1u, 2u, 3u, 4u, 8u, 16u, 32u}) {
        own_write(TMS34010_PSIZE, psize);
        // The shift is the base-2 logarithm for sizes 2, 4, 8 and 16. Size 1 and the sizes that
        // are not supported, here 3 and 32, give 0.
        const uint32_t shift = psize == 2 ? 1 : psize == 4 ? 2 : psize == 8 ? 3 : psize == 16 ? 4 : 0;
        EXPECT_EQ(c.pixel_size_shift, shift) << psize;
    }
    own_write(TMS34010_CONVDP, 0x0013);
    // The shift is the complement of the register's low five bits: 31 - 0x13 = 12, so a row is
    // 4096 bits long.
    EXPECT_EQ(c.xy_y_shift, 0xCu);
    own_write(TMS34010_CONTROL, 0x00E0 | (5 << 10));
    EXPECT_EQ(c.transparency, 0x20u);
    // 0x00E0 has bits 5, 6 and 7 set. Bit 5 is kept in place as the transparency value 0x20, and
    // bits 6-7 come down as window mode 3.
    EXPECT_EQ(c.window_checking, 3u);
    own_write(TMS34010_DPYCTL, 0x0800);
    EXPECT_EQ(c.pixel_write, tms34010_write_pixel_shiftreg);
    EXPECT_EQ(c.pixel_read, tms34010_read_pixel_shiftreg);
    own_write(TMS34010_DPYCTL, 0x8000);
    EXPECT_EQ(tms34010_display_blanked(0), 0);
    own_write(TMS34010_DPYCTL, 0x0000);
    EXPECT_EQ(tms34010_display_blanked(0), 1);
    own_write(TMS34010_DPYSTART, 0x1234);
    EXPECT_EQ(tms34010_read_cpu_dpystart(0), 0x1234u);
    // INTPEND takes what is written; INTENB with a request pending takes it.
    m.vector(TMS34010_VECTOR_DI, 0x9000);
    tms34010_set_st(ST_IE);
    own_write(TMS34010_INTPEND, TMS34010_INT_DI | TMS34010_INT_X2);
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN);
    // No instruction runs between this write and the check, so the interrupt has to be taken
    // inside the register write itself. The vector and IE must be in place before it.
    own_write(TMS34010_INTENB, TMS34010_INT_DI);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9000u);
    // The register block read and written as memory by the program.
    m.set_a(1, 0xBEEF);
    EXPECT_EQ(m.exec({0x0581, 0x0130, 0xC000}), 3);  // MOVE A1,@CONVSP
    EXPECT_EQ(c.ioregs[TMS34010_CONVSP], 0xBEEF);
    EXPECT_EQ(m.exec({0x05A2, 0x0130, 0xC000}), 5);  // MOVE @CONVSP,A2
    EXPECT_EQ(m.a(2), 0xBEEFu) << "FS0 16, zero-extended";
}

uint32_t shiftreg_seen = 0;
void to_shiftreg(uint32_t bit_address, uint16_t* buffer) {
    shiftreg_seen = bit_address;
    buffer[0] = 0xABCD;
}
// Adding the first buffer word to the address lets one number show that both arguments arrived.
void from_shiftreg(uint32_t bit_address, uint16_t* buffer) { shiftreg_seen = bit_address + buffer[0]; }

TEST(Tms34010Io, ShiftRegisterHooksAndStackBase) {
    TMS34010Config config{};
    config.to_shiftreg = to_shiftreg;
    config.from_shiftreg = from_shiftreg;
    static uint8_t stack[0x200];
    tms34010_forget_tables();
    tms34010_set_stack_memory(0, stack + 0x100, 0x40);
    TmsMachine m(&config);
    EXPECT_EQ(m.ctx().stack_base, nullptr) << "the machine's own reset forgot the base";
    // Given after the machine is built, the base survives the reset. It is stored moved back by
    // the start address, 0x100 - 0x40 = 0xC0 into the array, so that adding a stack address gives
    // the byte directly.
    tms34010_set_stack_base(0, stack + 0x100, 0x40);
    m.cpu->reset(&config);
    EXPECT_EQ(m.ctx().stack_base, stack + 0xC0);
    // Byte address 0x0101 is bit address 0x808, which is rounded down to 0x800 before the callback
    // sees it.
    EXPECT_EQ(tms34010_shiftreg_word_r(0x0101), 0xABCDu);
    EXPECT_EQ(shiftreg_seen, 0x800u) << "byte address to a word-aligned bit address";
    tms34010_shiftreg_word_w(0x0200, 0);
    // 0x0200 * 8 = 0x1000, plus the 0xABCD that the earlier read left in the buffer. The data
    // argument of 0 does not replace it.
    EXPECT_EQ(shiftreg_seen, 0x1000u + 0xABCD);
    EXPECT_EQ(tms34010_shiftreg_peek_r(0), 0xABCDu);
    EXPECT_EQ(tms34010_read_pixel_shiftreg(0x1234), 0xABCDu);
    EXPECT_EQ(shiftreg_seen, 0x1234u);
    EXPECT_EQ(tms34010_write_pixel_shiftreg(0x40, 0), 1);
    // Without callbacks the buffer stays as it is.
    m.cpu->reset(nullptr);
    EXPECT_EQ(tms34010_shiftreg_word_r(0x10), 0xABCDu);
}

// The decided rule for a line before the last reference: no rows counted.
TEST(Tms34010Io, DisplayAddressWithANegativeRowCount) {
    TmsMachine m;
    TMS34010Context& c = m.ctx();
    c.ioregs[TMS34010_VEBLNK] = 20;
    c.ioregs[TMS34010_VSBLNK] = 270;
    c.ioregs[TMS34010_DPYCTL] = 0x8010;
    c.ioregs[TMS34010_DPYSTART] = 0x0001;
    c.ioregs[TMS34010_DPYADR] = 0xFFF1;
    c.ioregs[TMS34010_VCOUNT] = 0x1234;
    c.last_update_vcount = 50;
    tms34010_update_display_address(&c, 40);
    EXPECT_EQ(c.ioregs[TMS34010_DPYADR], 0xFFF1);
    // Although no rows were counted, the reference moves back to 40, so the next call measures
    // from there.
    EXPECT_EQ(c.last_update_vcount, 40);
    tms34010_update_display_address(&c, 44);
    // Four lines at an increment of 0x10, halved because the low bits of DPYSTART hold 1 (two
    // lines per row), take 0x20 off: 0xFFF1 becomes 0xFFD1.
    EXPECT_EQ(c.ioregs[TMS34010_DPYADR], 0xFFF1 - 4 * 16 / 2);
    tms34010_update_display_address(&c, 300);
    // Count 300 is past VSBLNK 270, so the address is reloaded and the reference becomes VEBLNK,
    // the first visible count.
    EXPECT_EQ(c.last_update_vcount, 20);
}

// Display timing through the run loop on a 256-line screen from line 0.
struct DisplayLog {
    std::vector<int32_t> int_args, int_lines;
    struct Addr {
        uint32_t address;
        int32_t step, line, frame;
    };
    std::vector<Addr> addrs;
    uint32_t vcount_at_10 = 0, dpyadr_at_10 = 0;
};
DisplayLog* display_log = nullptr;

void on_display_int(int32_t line) {
    display_log->int_args.push_back(line);
    display_log->int_lines.push_back(current_scanline());
    if (display_log->int_args.size() == 2)
        timer_arm_once(time_until_scanline(10) + scanline_duration() / 2, 0, [](int32_t) {
            display_log->vcount_at_10 = tms34010_read_ioreg_of(0, tms34010_context_of(0), 2 * TMS34010_VCOUNT);
            display_log->dpyadr_at_10 = tms34010_read_ioreg_of(0, tms34010_context_of(0), 2 * TMS34010_DPYADR);
        });
}
void on_display_addr(uint32_t address, int32_t step, int32_t line) {
    display_log->addrs.push_back({address, step, line, current_frame_number()});
}

TEST(Tms34010Io, DisplayInterruptVcountAndDisplayAddress) {
    tms34010_forget_tables();
    DisplayLog log;
    display_log = &log;
    TMS34010Config config{};
    config.display_int_callback = on_display_int;
    config.display_addr_changed = on_display_addr;
    vt::LoopMachine loop{"tmsdisplay"};
    loop.desc.cpu[0] = {CPU_TMS34010, 50000000, read_map, write_map};
    loop.desc.cpu[0].reset_param = &config;
    ASSERT_EQ(memory_region_create(0, RAM_BYTES), 0);
    Machine->memory_region_type[0] = MEMREGION_CPU1;
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, RAM_BYTES);
    std::memset(vector_page, 0, sizeof vector_page);
    TmsMachine::vector(TMS34010_VECTOR_RESET, ORIGIN);
    vt::Tms34010Emitter e(ORIGIN);
    // Each pair becomes a MOVI to A0 and a MOVE of A0 to the register, so the chip programs its
    // own display before it starts to spin.
    const uint32_t regs[][2] = {{TMS34010_VTOTAL, 300}, {TMS34010_VEBLNK, 20},      {TMS34010_VSBLNK, 270},
                                {TMS34010_DPYINT, 20},  {TMS34010_DPYSTART, 0xFFF1}, {TMS34010_DPYTAP, 5},
                                {TMS34010_DPYCTL, 0x8010}};
    for (const auto& r : regs) {
        e.movi(r[1], vt::ra(0));
        e.w(0x0580).l(io_bits(r[0]));
    }
    e.label("spin");
    e.jrs(vt::CC_UC, "spin");
    e.copy_to(ram);
    cpu_interface_init();
    ASSERT_TRUE(memory_system_init());
    set_memory_bank(1, vector_page);
    timer_arm_once(2.5 / 60, 0, [](int32_t) { quit_requested = 1; });
    run_cpu_loop();
    display_log = nullptr;
    ASSERT_GE(log.int_args.size(), 2u);
    EXPECT_EQ(log.int_args[1], 0);
    // At the frame's first instant (the end of the previous frame's count).
    EXPECT_EQ(log.int_lines[1] % 256, 0) << "DPYINT 20 with VEBLNK 20 fires at screen line 0";
    EXPECT_EQ(log.vcount_at_10, 30u);
    // The reload at VSBLNK (screen line 250) of frame 1: DPYSTART's
    // address inverted (DPYCTL bit 10 clear), two lines per row.
    bool reload_seen = false;
    // 0xFFF0 ^ 0xFFFC = 0x000C is the row and the tap 5 goes in at bit 4, giving 0xC50. The step
    // per line is 0x10 * 256 / 2 = 0x800.
    for (const auto& a : log.addrs)
        if (a.line == 0 && a.address == ((0x000Cu << 8) | (5 << 4)) && a.step == 0x10 * 256 / 2) reload_seen = true;
    EXPECT_TRUE(reload_seen);
    // Read at line 10 (count 30): ten counts after the reference at 20.
    EXPECT_EQ(log.dpyadr_at_10, 0xFFA1u);
    ASSERT_FALSE(log.addrs.empty());
    const auto& last = log.addrs.back();
    EXPECT_EQ(last.address, ((0xFFA0u ^ 0xFFFC) << 8) | (5 << 4));
    EXPECT_EQ(last.line, 10);
}

}  // namespace

}  // namespace tms34010_io_test
