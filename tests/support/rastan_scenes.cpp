// Synthetic programs and graphics for the Taito 68000 boards with the
// Rastan sound link.
#include "rastan_scenes.h"

#include <functional>
#include <string>
#include <utility>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/superman.h"
#include "m68000_emitter.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

// Both names are global, so they are declared outside vt. The extern matters, since a const at
// namespace scope otherwise has internal linkage.
extern const GameEntry driver_superman, driver_ssi;

namespace vt::rastan {

namespace {

using E = M68kEmitter;

// Codes without a case give the blank pen. The caller passes it in because it is 15 on one board
// type and 0 on the others.
uint8_t tile_pen(int code, int x, int y, uint8_t blank) {
    switch (code) {
        case 1: return 1;
        case 2: return ((x / 4 + y / 4) & 1) ? 1 : blank;
        case 3: return 2;
        default: return blank;
    }
}
// Code 2 is a hollow one-pixel frame, so it shows both the exact edges of a sprite and what lies
// behind it. The edge test assumes 16x16 elements.
uint8_t sprite_pen(int code, int x, int y, uint8_t blank) {
    switch (code) {
        case 1: return 1;
        case 2: return (x == 0 || y == 0 || x == 15 || y == 15) ? 2 : blank;
        case 3: return 3;
        default: return blank;
    }
}

// The addresses in which the sound boards differ; sound_program takes them from here, so one
// generator serves both FM chips.
struct SoundMap {
    uint16_t ram;                   // counters from here
    uint16_t ym_address, ym_data;  // port A of the YM2610
    uint16_t link_mode, link_data;
    bool opn;                       // a YM2610 (else a YM2151)
};
constexpr SoundMap RASTAN_MAP{0x8E00, 0x9000, 0x9001, 0xA000, 0xA001, false};
constexpr SoundMap SUPERMAN_MAP{0xDE00, 0xE000, 0xE001, 0xE200, 0xE201, true};

void store(Z80Emitter& z, uint16_t address, uint8_t value) {
    z.ld_a_n(value);
    z.ld_mem_a(address);
}
// Overwrites HL, as store overwrites A. That is why both interrupt handlers save AF and HL.
void inc(Z80Emitter& z, uint16_t address) {
    z.ld_hl_nn(address);
    z.byte(0x34);  // INC (HL)
}

// Emits a Z80 program with a jump at 0, the mode 1 interrupt handler at 0x38, the NMI handler at
// 0x66 and the main code at 0x100. The main code runs the probes and chip writes that Sound asks
// for with interrupts disabled, then polls the link for ever. Results go to counters in RAM, where
// a test can read them.
std::vector<uint8_t> sound_program(const Sound& s, const SoundMap& m) {
    auto ym = [&m](Z80Emitter& z, uint8_t reg, uint8_t value) {
        store(z, m.ym_address, reg);
        store(z, m.ym_data, value);
    };
    // The counter constants are absolute addresses; only their distance from BOOTS counts here, so
    // the same layout moves to the RAM of either board.
    auto at = [&m](uint16_t counter) { return static_cast<uint16_t>(m.ram + (counter - BOOTS)); };
    // The timer control register has a different number on each chip, but the bits used for timer
    // A are in the same places, so the value 0x15 fits both.
    const uint8_t timer_control = m.opn ? 0x27 : 0x14;
    Z80Emitter z(0);
    z.jp("start");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    inc(z, at(IRQ_COUNT));
    // The Z80 interrupt input is level-sensitive: with the overflow flag left set, the handler
    // would be entered again straight after its return.
    ym(z, timer_control, 0x15);  // timer A: flag reset, interrupt on, running
    z.pop_hl();
    z.pop_af();
    // EI takes effect after the next instruction, so RETI finishes first and the stack doesn't
    // grow.
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    inc(z, at(NMI_COUNT));
    // One mode write serves the two reads that follow, low part first. Mode 2 is then written
    // again before the two reply writes, 0x0C and 0x03.
    store(z, m.link_mode, 0x02);  // data mode, NMI stays enabled
    z.ld_a_mem(m.link_data);
    z.ld_mem_a(at(CMD_LOW));
    z.ld_a_mem(m.link_data);
    z.ld_mem_a(at(CMD_HIGH));
    store(z, m.link_mode, 0x02);
    store(z, m.link_data, 0x0C);
    store(z, m.link_data, 0x03);
    // The main loop works in mode 6. An NMI can fall between its mode write and its data read, so
    // the handler must leave that mode behind.
    store(z, m.link_mode, 0x06);
    z.pop_hl();
    z.pop_af();
    // RETN restores the interrupt enable state from before the NMI.
    z.retn();
    z.org(0x100);
    z.label("start");
    // Interrupts stay off until the chip is set up. The timer handler also writes an address and
    // data pair, which would redirect a main program pair it split.
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(m.ram + 0x100));
    z.im(1);
    // Incremented and not set, so each restart of the program adds one.
    inc(z, at(BOOTS));
    // Bits 6 and 7 of YM2151 register 0x1B drive its output pins. The same address is read with
    // bit 6 high and then low, to compare the two banks.
    if (s.bank_probe) {
        ym(z, 0x1B, 0x40);
        z.ld_a_mem(0x4000);
        z.ld_mem_a(at(BANK_A));
        ym(z, 0x1B, 0x00);
        z.ld_a_mem(0x4000);
        z.ld_mem_a(at(BANK_B));
    }
    if (s.tone && !m.opn) {
        ym(z, 0x20, static_cast<uint8_t>(s.pan | 0x07));  // algorithm 7
        ym(z, 0x28, 0x4A);                                // A in octave 4
        // In algorithm 7 all four operators reach the output. Total level 0x7F silences three of
        // them and 0 leaves the last at full volume, so a single sine is heard.
        for (uint8_t op : {0, 8, 16, 24}) {
            ym(z, static_cast<uint8_t>(0x40 + op), 1);
            ym(z, static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
            ym(z, static_cast<uint8_t>(0x80 + op), 0x1F);
        }
        // Bits 3-6 key on all four operators of channel 0. This comes last, when the levels and
        // attack rates are in place.
        ym(z, 0x08, 0x78);
    }
    if (s.tone && m.opn) {
        // Channel index 1: algorithm 7, operator 4 heard, A4 at block 4.
        for (uint8_t slot = 0; slot < 4; slot++) {
            const uint8_t off = static_cast<uint8_t>(1 + 4 * slot);
            ym(z, static_cast<uint8_t>(0x30 + off), 0x01);
            ym(z, static_cast<uint8_t>(0x40 + off), slot == 3 ? 0x00 : 0x7F);
            ym(z, static_cast<uint8_t>(0x50 + off), 0x1F);
            ym(z, static_cast<uint8_t>(0x80 + off), 0x0F);
        }
        ym(z, 0xB1, 0x07);
        ym(z, 0xB5, 0xC0);
        // The upper F-number byte is latched and takes effect with the write to 0xA1, so it must
        // go first. 1038 is 0x40E: 0x24 here (block 4, upper bits 4), then 0x0E.
        ym(z, 0xA5, (4 << 3) | (1038 >> 8));
        ym(z, 0xA1, 1038 & 0xFF);
        // The upper four bits key on the four operators; the low bits select channel index 1.
        ym(z, 0x28, 0xF1);
    }
    if (s.status_probe) {
        z.ld_a_mem(m.ym_address);
        z.ld_mem_a(at(STATUS_SEEN));
    }
    // Any value from 0 up is written as the start command; a negative one means no write.
    if (s.adpcm >= 0) store(z, 0xB000, static_cast<uint8_t>(s.adpcm));
    if (s.timer_irq) {
        // Timer A has ten bits, the upper eight in the first register and the lower two in the
        // second. 0x80 and 0 load 512, so it overflows after 1024 - 512 = 512 steps.
        ym(z, m.opn ? 0x24 : 0x10, 0x80);
        ym(z, m.opn ? 0x25 : 0x11, 0x00);
        ym(z, timer_control, 0x15);
    }
    store(z, m.link_mode, 0x02);  // NMI enabled
    z.ei();
    z.label("loop");
    store(z, m.link_mode, 0x06);
    z.ld_a_mem(m.link_data);
    z.jp("loop");
    return z.image();
}

// Numbers the loop labels across all scenes, so several fills in one program never share a label.
int fill_labels = 0;

// Encodes elements 0-5 of a decode entry only (the scenes use no others;
// the rest of the region stays 0).
void encode_codes(std::vector<uint8_t>& region, const GraphicsDecodeEntry& e,
                  const std::function<uint8_t(int, int, int)>& pen) {
    // The layout gives sizes and bit offsets, so pens is a row-major scratch buffer reused for
    // each element. A decode entry with fewer than six elements stops at its total.
    const GraphicsLayout& l = *e.layout;
    std::vector<uint8_t> pens(static_cast<size_t>(l.width) * l.height);
    for (uint32_t n = 0; n < 6 && n < l.total; n++) {
        for (int y = 0; y < l.height; y++)
            for (int x = 0; x < l.width; x++) pens[static_cast<size_t>(y * l.width + x)] = pen(int(n), x, y);
        // encode_element counts in bits, so the byte offset e.start is multiplied by 8. Only the
        // low 16 bits of charincrement are the distance between elements.
        const uint32_t base = static_cast<uint32_t>(e.start) * 8 + n * (l.charincrement & 0xFFFF);
        encode_element(region.data(), base, l.width, l.height, l.planes, l.planeoffset, l.xoffset, l.yoffset,
                       pens.data());
    }
}

}  // namespace

// Red is in the low five bits. Each gun repeats its top three bits below, so 31 becomes 255 and 16
// becomes 132; 0x7C00 gives 0x0000FF.
uint32_t rgb_of(uint16_t w) {
    auto gun = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return gun(w & 31) << 16 | gun((w >> 5) & 31) << 8 | gun((w >> 10) & 31);
}

// A colour code spans 16 words: code 2, pen 1 is word 33, at 0x200042.
M68kStep colour(int code, int pen, uint16_t xbgr) {
    return m68k_write_w(0x200000 + 2 * uint32_t(16 * code + pen), xbgr);
}

// Rows are 64 cells of two words, attribute first. Layer 1, column 2, row 1 is cell 66, at
// 0xC08108.
std::vector<M68kStep> cell(int layer, int col, int row, uint16_t attr, uint16_t code) {
    const uint32_t a = (layer ? 0xC08000u : 0xC00000u) + 4 * uint32_t(64 * row + col);
    return {m68k_write_w(a, attr), m68k_write_w(a + 2, code)};
}

std::vector<M68kStep> sprite(int record, uint16_t attr, uint16_t y, uint16_t code, uint16_t x) {
    const uint32_t a = 0xD00000 + 8 * uint32_t(record);
    return {m68k_write_w(a, attr), m68k_write_w(a + 2, y), m68k_write_w(a + 4, code), m68k_write_w(a + 6, x)};
}

// Records are 16 bytes apart, but only the first five words are written.
std::vector<M68kStep> jumping_sprite(int record, uint16_t code, uint16_t y, uint16_t x, uint16_t flags,
                                     uint16_t colour_code) {
    const uint32_t a = 0x440000 + 16 * uint32_t(record);
    return {m68k_write_w(a, code), m68k_write_w(a + 2, y), m68k_write_w(a + 4, x), m68k_write_w(a + 6, flags),
            m68k_write_w(a + 8, colour_code)};
}

M68kBoardScene base_scene() {
    M68kBoardScene s;
    s.ram = MAIN_RAM;
    return s;
}

// Wraps the existing setup so that earlier fills still run, and run first. The closure holds
// copies because it is called later, when the program is built. A loop in the program replaces two
// steps per cell.
void add_fills(M68kBoardScene& s, const std::vector<Fill>& fills) {
    auto before = s.setup;
    s.setup = [before, fills](M68kEmitter& e) {
        if (before) before(e);
        for (const Fill& f : fills) {
            const std::string loop = "fill" + std::to_string(fill_labels++);
            e.lea(E::absl((f.layer ? 0xC08000u : 0xC00000u) + 4 * uint32_t(f.first)), 0);
            // DBRA runs until the counter reaches -1, hence count - 1. The count must be from 1 to
            // 65536; 0 would load 0xFFFF and fill 65536 cells.
            e.move(E::W, E::imm(uint32_t(f.count - 1)), E::d(0));
            e.label(loop);
            e.move(E::W, E::imm(f.attr), E::postinc(0));
            e.move(E::W, E::imm(f.code), E::postinc(0));
            e.dbra(0, loop);
        }
    };
}

M68kBoardScene picture_scene() {
    M68kBoardScene s = base_scene();
    s.steps = {colour(1, 1, BLUE), colour(2, 1, GREEN), colour(3, 1, RED), colour(4, 2, WHITE),
               colour(5, 1, YELLOW), colour(115, 1, YELLOW), m68k_write_w(0xC40000, 16), m68k_write_w(0xC40002, 16)};
    for (const auto& spr : {sprite(0, 3, 100, 1, 100), sprite(1, 4, 108, 2, 108), sprite(2, 3, 150, 1, 0x1F8)})
        s.steps.insert(s.steps.end(), spr.begin(), spr.end());
    // The first fill covers all 64x64 cells of layer 0; the second starts at cell 640 and covers
    // rows 10-19 of layer 1.
    add_fills(s, {{0, 0, 4096, 1, 1}, {1, 640, 640, 2, 2}});
    return s;
}

RegionImages regions(const GameEntry* game, const M68kBoardScene& scene, const Sound& sound) {
    RegionImages r = blank_regions(game);
    r[MEMREGION_CPU1] = build_m68k_scene(scene, r[MEMREGION_CPU1].size());
    // A zero type means the game has no second CPU, so no sound program is placed. The same test
    // below marks the board with the 16-byte sprite records.
    if (game->drv->cpu[1].cpu_type) {
        std::vector<uint8_t> z = sound_program(sound, RASTAN_MAP);
        std::vector<uint8_t>& cpu2 = r[MEMREGION_CPU2];
        for (size_t i = 0; i < z.size() && i < 0x4000; i++) cpu2[i] = z[i];
    }
    const bool jumping = game->drv->cpu[1].cpu_type == 0;
    const uint8_t blank = jumping ? 15 : 0;
    const GraphicsDecodeEntry* g = game->drv->gfxdecodeinfo;
    encode_codes(r[uint32_t(g[0].region)], g[0], [blank](int c, int x, int y) { return tile_pen(c, x, y, blank); });
    encode_codes(r[uint32_t(g[1].region)], g[1],
                        [blank](int c, int x, int y) { return sprite_pen(c, x, y, blank); });
    if (g[2].layout)
        encode_codes(r[uint32_t(g[2].region)], g[2], [](int c, int, int) { return uint8_t(c == 5 ? 4 : 0); });
    // This must follow the encoding, because it inverts the finished bytes of the region,
    // including those no element wrote.
    if (jumping)
        for (uint8_t& b : r[MEMREGION_GFX2]) b = static_cast<uint8_t>(~b);
    return r;
}

// Same expansion as rgb_of with red and blue exchanged: 0x7C00 gives 0xFF0000.
uint32_t xrgb_of(uint16_t w) {
    auto gun = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return gun((w >> 10) & 31) << 16 | gun((w >> 5) & 31) << 8 | gun(w & 31);
}

M68kStep superman_colour(int code, int pen, uint16_t xrgb) {
    return m68k_write_w(0xB00000 + 2 * uint32_t(16 * code + pen), xrgb);
}

// A sprite is spread over three parallel word arrays, all indexed by k. The attribute holds the
// colour from bit 11 up and x in the low bits, as the calls in superman_picture show.
std::vector<M68kStep> superman_sprite(int k, uint16_t code, uint16_t attr, uint16_t y) {
    return {m68k_write_w(0xE00000 + 2 * uint32_t(k), code), m68k_write_w(0xE00400 + 2 * uint32_t(k), attr),
            m68k_write_w(0xD00000 + 2 * uint32_t(k), y)};
}

// Codes and colour words lie 0x400 bytes apart under one index. superman_picture uses 32 entries
// per column, so entry is 32 * column + position.
std::vector<M68kStep> superman_bg(int entry, uint16_t code, uint16_t colour_word) {
    return {m68k_write_w(0xE00800 + 2 * uint32_t(entry), code), m68k_write_w(0xE00C00 + 2 * uint32_t(entry), colour_word)};
}

std::vector<M68kStep> superman_column(int n, uint16_t x, uint16_t y) {
    return {m68k_write_w(0xD00400 + 32 * uint32_t(n), y), m68k_write_w(0xD00408 + 32 * uint32_t(n), x)};
}

M68kBoardScene superman_scene() {
    M68kBoardScene s;
    s.ram = SUPERMAN_RAM;
    return s;
}

M68kBoardScene superman_picture() {
    M68kBoardScene s = superman_scene();
    const uint16_t colours[] = {0x001F, 0x03E0, 0x7C00, 0x7FE0};
    for (int c = 0; c < 4; c++) s.steps.push_back(superman_colour(c + 1, 2, colours[c]));
    s.steps.push_back(superman_colour(8, 1, 0x7FFF));
    s.steps.push_back(superman_colour(9, 1, 0x7C1F));
    auto add = [&s](const std::vector<M68kStep>& v) { s.steps.insert(s.steps.end(), v.begin(), v.end()); };
    for (int n = 0; n < 16; n++) {
        add(superman_column(n, uint16_t(16 + 22 * n), uint16_t(249 - 3 * n)));
        // Every third entry gets a frame tile, and the colour cycles through codes 1-4 set above.
        // Column 1, entry 3 gives 4 % 4 + 1 = 1, the word 0x0800.
        for (int k = 0; k < 32; k += 3) add(superman_bg(32 * n + k, 2, uint16_t(((n + k) % 4 + 1) << 11)));
    }
    // Sprites 0 and 2 are 8 pixels apart in x and y, so their 16-pixel tiles overlap in different
    // colours and the drawing order shows. The y word falls as the screen position rises, hence
    // 250 - y.
    add(superman_sprite(0, 1, uint16_t(8 << 11 | 100), 250 - 100));
    add(superman_sprite(1, 4 | 0x4000, uint16_t(9 << 11 | 200), 250 - 60));
    add(superman_sprite(2, 1, uint16_t(9 << 11 | 108), 250 - 108));
    return s;
}

RegionImages superman_regions(const M68kBoardScene& scene, const Sound& sound) {
    RegionImages r = blank_regions(&driver_superman);
    r[MEMREGION_CPU1] = build_m68k_scene(scene, r[MEMREGION_CPU1].size());
    std::vector<uint8_t> z = sound_program(sound, SUPERMAN_MAP);
    for (size_t i = 0; i < z.size() && i < 0x4000; i++) r[MEMREGION_CPU2][i] = z[i];
    const GraphicsDecodeEntry* g = machine_superman.gfxdecodeinfo;
    encode_codes(r[uint32_t(g[0].region)], g[0], [](int c, int x, int y) -> uint8_t {
        switch (c) {
            // Code 0 is solid pen 5 here, not blank, so an entry left at 0 is visible if it is
            // drawn.
            case 0: return 5;
            case 1: return 1;
            case 2: return (x == 0 || y == 0 || x == 15 || y == 15) ? 2 : 0;
            // Half a tile is filled, which makes a horizontal mirror visible.
            case 4: return x < 8 ? 1 : 0;
            default: return 0;
        }
    });
    return r;
}

M68kStep ssi_colour(int code, int pen, uint16_t rgbx) {
    return m68k_write_w(0x300000 + 2 * uint32_t(16 * code + pen), rgbx);
}

std::vector<M68kStep> ssi_record(int record, uint16_t code, uint16_t x, uint16_t y, uint16_t flags) {
    const uint32_t a = 0x800000 + 16 * uint32_t(record);
    return {m68k_write_w(a, code), m68k_write_w(a + 4, x), m68k_write_w(a + 6, y), m68k_write_w(a + 8, flags)};
}

// Multiplying by 17 spreads four bits over eight: 15 becomes 255 and 8 becomes 136. The lowest
// nibble is ignored, so 0xFFF0 is white.
uint32_t rgbx_of(uint16_t w) { return ((w >> 12) & 15) * 17u << 16 | ((w >> 8) & 15) * 17u << 8 | ((w >> 4) & 15) * 17u; }

M68kBoardScene ssi_picture() {
    M68kBoardScene s;
    s.ram = 0x20F000;
    s.steps = {ssi_colour(3, 1, 0xF000), ssi_colour(4, 2, 0x0F00), ssi_colour(6, 2, 0xFFF0)};
    auto add = [&s](const std::vector<M68kStep>& v) { s.steps.insert(s.steps.end(), v.begin(), v.end()); };
    add(ssi_record(0, 1, 100, 50, 3));
    // Records 1-3 name colour 5, which no palette step sets, while record 0 uses colour 3 with a
    // red pen 1. The picture therefore shows which of the two colours a record took.
    add(ssi_record(1, 1, 0, 0, 0x400 | 0x1000 | 0x4000 | 0x8000 | 5));
    add(ssi_record(2, 1, 0, 0, 0x400 | 0x1000 | 0x2000 | 5));
    add(ssi_record(3, 1, 0, 0, 0x400 | 0x1000 | 0x4000 | 0x8000 | 5));
    // Twelve frames in a row, 24 pixels apart, from x 20 to x 284.
    for (int i = 0; i < 12; i++) add(ssi_record(4 + i, 2, uint16_t(20 + 24 * i), 150, 4));
    add(ssi_record(16, 2, 250, 20, 6));
    for (int i = 17; i < 24; i++) add(ssi_record(i, 2, 0, 0, 0x400 | 0x1000 | 0x2000 | 0x4000));
    return s;
}

RegionImages ssi_regions(const M68kBoardScene& scene, const Sound& sound) {
    RegionImages r = blank_regions(&driver_ssi);
    r[MEMREGION_CPU1] = build_m68k_scene(scene, r[MEMREGION_CPU1].size());
    // This board runs the sound program with the addresses of SUPERMAN_MAP; at most 0x4000 bytes
    // are copied.
    std::vector<uint8_t> z = sound_program(sound, SUPERMAN_MAP);
    for (size_t i = 0; i < z.size() && i < 0x4000; i++) r[MEMREGION_CPU2][i] = z[i];
    const GraphicsDecodeEntry* g = driver_ssi.drv->gfxdecodeinfo;
    encode_codes(r[uint32_t(g[0].region)], g[0], [](int c, int x, int y) -> uint8_t {
        if (c == 1) return 1;
        if (c == 2) return (x == 0 || y == 0 || x == 15 || y == 15) ? 2 : 0;
        return 0;
    });
    return r;
}

M68kStep f2_colour(int code, int pen, uint16_t rgbx) {
    return m68k_write_w(0x200000 + 2 * uint32_t(16 * code + pen), rgbx);
}

std::vector<M68kStep> f2_record(int record, uint16_t code, uint16_t x, uint16_t y, uint16_t flags) {
    const uint32_t a = 0x900000 + 16 * uint32_t(record);
    return {m68k_write_w(a, code), m68k_write_w(a + 4, x), m68k_write_w(a + 6, y), m68k_write_w(a + 8, flags)};
}

std::vector<M68kStep> f2_cell(int layer, int col, int row, uint16_t attr, uint16_t code) {
    const uint32_t a = (layer ? 0x808000u : 0x800000u) + 4 * uint32_t(64 * row + col);
    return {m68k_write_w(a, attr), m68k_write_w(a + 2, code)};
}

// 0xFFB0 is -80 as a signed word. The word at 0x820004 is not written.
std::vector<M68kStep> f2_home_scroll() {
    return {m68k_write_w(0x820000, 0xFFB0), m68k_write_w(0x820002, 0xFFB0), m68k_write_w(0x820006, 8),
            m68k_write_w(0x820008, 8)};
}

M68kBoardScene f2_picture() {
    M68kBoardScene s;
    s.ram = F2_RAM;
    s.steps = {f2_colour(1, 1, 0x00F0), f2_colour(2, 1, 0x0F00), f2_colour(3, 1, 0xF000), f2_colour(4, 2, 0xFFF0),
               f2_colour(3, 3, 0xFF00), f2_colour(255, 3, 0x0FF0)};
    auto add = [&s](const std::vector<M68kStep>& v) { s.steps.insert(s.steps.end(), v.begin(), v.end()); };
    add(f2_home_scroll());
    for (int col = 0; col < 40; col++)
        for (int row = 12; row < 18; row++) add(f2_cell(1, col, row, 2, 2));
    // Character 0x41: pen 3 on a frame.
    for (int row = 0; row < 8; row++)
        s.steps.push_back(m68k_write_w(0x806000 + 16 * 0x41 + 2 * uint32_t(row), row == 0 || row == 7 ? 0xFFFF : 0x8181));
    // Row 26, at every second column from 2 to 36. The low byte of 0x0341 is the character code.
    for (int col = 2; col < 38; col += 2) s.steps.push_back(m68k_write_w(0x804000 + 2 * uint32_t(64 * 26 + col), 0x0341));
    add(f2_record(3, 1, 60, 60, 3));
    add(f2_record(4, 1, 0, 0, 0x1000 | 0x4000 | 0x8000));
    add(f2_record(5, 1, 0, 0, 0x1000 | 0x2000));
    add(f2_record(6, 2, 200, 90, 4));
    add(f2_record(7, 1, 150, 120, 3));
    // Drawn over the solid tile of record 7, 4 pixels further right and down. Element 4 has pen 15
    // on its left half and pen 3 on its right, and of these only pen 3 of colour 255 gets a
    // palette step.
    add(f2_record(8, 4, 154, 124, 0xFF));
    // Assigned directly, as the scene is new and has no setup to keep; add_fills can still wrap
    // it. The label is fixed, so this setup may be emitted once per program.
    s.setup = [](M68kEmitter& e) {
        // Background 1: every cell tile 1, colour 1.
        e.lea(E::absl(0x800000), 0);
        e.move(E::W, E::imm(4095), E::d(0));
        e.label("f2bg");
        e.move(E::W, E::imm(1), E::postinc(0));
        e.move(E::W, E::imm(1), E::postinc(0));
        e.dbra(0, "f2bg");
    };
    return s;
}

RegionImages f2_regions(const GameEntry* game, const M68kBoardScene& scene, const Sound& sound) {
    RegionImages r = blank_regions(game);
    r[MEMREGION_CPU1] = build_m68k_scene(scene, r[MEMREGION_CPU1].size());
    std::vector<uint8_t> z = sound_program(sound, SUPERMAN_MAP);
    for (size_t i = 0; i < z.size() && i < 0x4000; i++) r[MEMREGION_CPU2][i] = z[i];
    const GraphicsDecodeEntry* g = game->drv->gfxdecodeinfo;
    // Entry 0 serves the sprite records, with a frame, solid tiles and the split element 4; entry
    // 1 serves the background cells through tile_pen with blank pen 0.
    encode_codes(r[uint32_t(g[0].region)], g[0], [](int c, int x, int y) -> uint8_t {
        switch (c) {
            case 1: return 1;
            case 2: return (x == 0 || y == 0 || x == 15 || y == 15) ? 2 : 0;
            case 3: return 3;
            case 4: return x < 8 ? 15 : 3;
            default: return 0;
        }
    });
    encode_codes(r[uint32_t(g[1].region)], g[1], [](int c, int x, int y) { return tile_pen(c, x, y, 0); });
    return r;
}

}  // namespace vt::rastan
