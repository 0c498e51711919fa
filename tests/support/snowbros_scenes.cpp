// Synthetic programs and graphics for the Snow Bros board.
#include "snowbros_scenes.h"

#include <utility>

#include "core/driver.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

extern const GameEntry driver_snowbros;

namespace vt::snowbros {

namespace {

// The jump at address 0 clears the two fixed entry points, 0x38 for the timer interrupt under
// interrupt mode 1 and 0x66 for the NMI, and lands at 0x100.
std::vector<uint8_t> sound_program() {
    Z80Emitter z(0);
    // Register number to port 2, then its value to port 3. This overwrites A, so an interrupt
    // routine must save AF before using it.
    auto opl = [&](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg);
        z.out_n_a(0x02);
        z.ld_a_n(value);
        z.out_n_a(0x03);
    };
    z.jp("start");
    z.org(0x38);  // the YM3812's timer
    z.push_af();
    z.ld_a_mem(TIMER_COUNTER);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(TIMER_COUNTER);
    // Two writes are needed: bit 7 clears the timer flag and with it the interrupt, and the chip
    // ignores the other bits of that write, so the second one starts timer 1 again.
    opl(0x04, 0x80);
    opl(0x04, 0x01);
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);  // a command: answered with the command plus one
    z.push_af();
    z.byte(0xDB), z.byte(0x04);  // IN A,(4)
    z.byte(0x3C);                // INC A
    z.out_n_a(0x04);
    z.ld_a_mem(NMI_COUNTER);
    z.byte(0x3C);
    z.ld_mem_a(NMI_COUNTER);
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("start");
    z.di();
    z.ld_sp_nn(0x87F0);
    z.im(1);
    // The key-on in 0xB0 follows both operators' settings, and the timer starts last. 0xA0 and
    // 0xB0 together give frequency number 0x144 in block 4.
    const std::pair<uint8_t, uint8_t> regs[] = {
        {0x01, 0x20}, {0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0},
        {0x80, 0x0F}, {0x83, 0x0F}, {0xE0, 0x00}, {0xE3, 0x00}, {0xC0, 0x01}, {0xA0, 0x44}, {0xB0, 0x31},
        {0x02, 0x80}, {0x04, 0x01},
    };
    for (const auto& [reg, value] : regs) opl(reg, value);
    z.ei();
    z.label("idle");
    z.jp("idle");
    std::vector<uint8_t> p = z.image();
    p.resize(0x10000, 0);
    return p;
}

}  // namespace

std::vector<M68kStep> record_steps(uint32_t index, int x, int y, bool relative) {
    const uint32_t at = 0x700000 + 16 * index;
    // Bits 0 and 1 are the signs of x and y, whose low eight bits go in their own words: x = -15
    // is stored as 0xF1 with bit 0 set.
    const uint16_t attr = uint16_t(0x10 | (x < 0 ? 1 : 0) | (y < 0 ? 2 : 0) | (relative ? 4 : 0));
    return {m68k_write_w(at + 6, attr), m68k_write_w(at + 8, uint16_t(x & 0xFF)),
            m68k_write_w(at + 10, uint16_t(y & 0xFF)), m68k_write_w(at + 12, 1), m68k_write_w(at + 14, 0)};
}

M68kBoardScene main_scene(bool picture, std::vector<M68kStep> extra) {
    M68kBoardScene s;
    s.ram = RAM;
    // Palette entry 17 is colour 1, pen 1 (16 x 1 + 1), the pen that fills tile 1 in regions().
    s.steps = {m68k_write_w(0x600000, BACK_COLOUR), m68k_write_w(0x600000 + 2 * 17, SPRITE_COLOUR),
               m68k_write_w(0x300000, COMMAND)};
    if (picture) {
        const struct {
            int x, y;
            bool relative;
        } records[] = {
            {250, 40, false},  // at 250
            {250, 0, true},    // 500: not drawn
            {20, 0, true},     // 520, reduced to 8
            {-15, 80, false},  // drawn: its last column at x 0
            {-20, 120, false}, // not drawn
            {100, 1, false},   // drawn: its last row at y 16
            {140, 0, false},   // not drawn
            {180, 239, false}, // drawn: its first row at y 239
        };
        // Steps once per record, not once per write, because the inner loop evaluates its range a
        // single time.
        uint32_t i = 0;
        for (const auto& r : records)
            for (M68kStep& st : record_steps(i++, r.x, r.y, r.relative)) s.steps.push_back(std::move(st));
    }
    // These come after the picture, so an extra step can overwrite one of its records.
    for (M68kStep& st : extra) s.steps.push_back(std::move(st));
    s.reads = {0x300000};
    // The older entry moves first; the other way round, the newest level would be copied over
    // both. Level 4 followed by level 2 leaves 2, 4.
    for (int level = 2; level <= 4; level++)
        s.level_steps[size_t(level)] = {m68k_copy_w(RAM + 0x102, RAM + 0x104), m68k_copy_w(RAM + 0x100, RAM + 0x102),
                                        m68k_write_w(RAM + 0x100, uint16_t(level))};
    return s;
}

RegionImages regions(const M68kBoardScene& main) {
    RegionImages r = blank_regions(&driver_snowbros);
    r[0x81] = build_m68k_scene(main, r[0x81].size());
    r[0x82] = sound_program();
    const GraphicsDecodeEntry* g = driver_snowbros.drv->gfxdecodeinfo;
    encode_graphics_set(r[uint32_t(g[0].region)], g[0], [](int code, int, int) { return uint8_t(code == 1 ? 1 : 0); });
    return r;
}

}  // namespace vt::snowbros
