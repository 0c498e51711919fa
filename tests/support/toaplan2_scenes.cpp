// Synthetic programs and graphics for the second-generation Toaplan boards.
#include "toaplan2_scenes.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/toaplan2.h"
#include "m68000_emitter.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt::toaplan2 {

namespace {

using E = vt::M68kEmitter;

// A zero second controller or YM2151 address means the machine has none, and main_scene then skips
// those writes.
const Board boards[] = {
    {"tekipaki", 0x080000, 0x140000, 0, 0x0C0000, 0, false},
    {"ghox", 0x080000, 0x140000, 0, 0x0C0000, 0, false},
    {"dogyuun", 0x100000, 0x300000, 0x500000, 0x400000, 0, false},
    {"kbash", 0x100000, 0x300000, 0, 0x400000, 0, false},
    {"tatsujn2", 0x100000, 0x200000, 0, 0x300000, 0x700014, false},
    {"pipibibs", 0x080000, 0x140000, 0, 0x0C0000, 0, true},
    {"whoopee", 0x080000, 0x140000, 0, 0x0C0000, 0, true},
    {"fixeight", 0x100000, 0x300000, 0, 0x400000, 0, false},
    {"vfive", 0x100000, 0x300000, 0, 0x400000, 0, false},
    {"batsugun", 0x100000, 0x500000, 0x300000, 0x400000, 0, false},
    {"snowbro2", 0x100000, 0x300000, 0, 0x400000, 0x500000, false},
};

// Pipi & Bibis' Z80: the YM3812 (memory-mapped at 0xE000) set up for one
// tone with its timer 1 running; each timer interrupt counts and restarts
// the timer; every start of the program counts too.
std::vector<uint8_t> sound_program() {
    Z80Emitter z(0);
    // The chip is written through memory here, address at 0xE000 and data at 0xE001. A is
    // overwritten, so the interrupt handler has to save AF.
    auto opl = [&](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg);
        z.ld_mem_a(0xE000);
        z.ld_a_n(value);
        z.ld_mem_a(0xE001);
    };
    z.jp("start");
    z.org(0x38);
    z.push_af();
    z.ld_a_mem(TIMER_COUNTER);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(TIMER_COUNTER);
    // Reset and start cannot be merged, since the YM3812 ignores the other bits of a write that
    // has bit 7 set.
    opl(0x04, 0x80);
    opl(0x04, 0x01);
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("start");
    z.di();
    // The stack must be in place before EI, as the first interrupt pushes to it.
    z.ld_sp_nn(0x87F0);
    z.im(1);
    // Nothing here clears either counter, so a restart adds to what RAM already holds. Clearing
    // them would hide the restarts being counted.
    z.ld_a_mem(START_COUNTER);
    z.byte(0x3C);
    z.ld_mem_a(START_COUNTER);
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

// Tiles 1, 3 and 4 solid pen 1 (so sprite cells 4-7 and 12-19 too), tile 2
// only its top-right quarter (sprite cell 9).
void encode_graphics(RegionImages& r, const GameEntry* g) {
    const GraphicsDecodeEntry* d = g->drv->gfxdecodeinfo;
    // Steps over every second entry, because the pair shares its graphics: tile n is also sprite
    // cells 4n to 4n + 3. The end marker must fall on an even index for the loop to stop there.
    for (int e = 0; d[e].layout; e += 2)
        encode_graphics_set(r[uint32_t(d[e].region)], d[e], [](int code, int x, int y) {
            return uint8_t(code == 1 || code == 3 || code == 4 || (code == 2 && x >= 8 && y < 8) ? 1 : 0);
        });
}

}  // namespace

// Matches exact names only, so a set that shares another's board has to be passed under that
// board's name.
const Board& board_of(const char* game) {
    const std::string name = game;
    for (const Board& b : boards)
        if (name == b.game) return b;
    throw std::invalid_argument("no Toaplan 2 board for " + name);
}

// Two words per cell and 32 cells per row, column first: cell(6, 6) is 2 * (192 + 6), or 0x18C.
uint16_t cell(uint32_t column, uint32_t row) { return uint16_t(2 * (row * 32 + column)); }

// The address is selected once and the controller advances it after each word, so the words must
// belong to consecutive addresses.
std::vector<M68kStep> layer_words(uint32_t vdp, uint16_t select, std::vector<uint16_t> words) {
    std::vector<M68kStep> s = {m68k_write_w(vdp, select)};
    for (uint16_t w : words) s.push_back(m68k_write_w(vdp + 4, w));
    return s;
}

// Sprites take four words each from 0x1800, so sprite 1 starts at 0x1804.
std::vector<M68kStep> sprite(uint32_t vdp, uint32_t n, uint16_t w0, uint16_t w1, uint16_t w2, uint16_t w3) {
    return layer_words(vdp, uint16_t(0x1800 + 4 * n), {w0, w1, w2, w3});
}

M68kBoardScene main_scene(const Board& b, const Scene& scene) {
    M68kBoardScene s;
    s.ram = b.ram;
    auto add = [&](std::vector<M68kStep> steps) {
        for (M68kStep& st : steps) s.steps.push_back(std::move(st));
    };
    if (scene.tone && b.ym2151) {
        // All four operators go straight to the output, but three are at full attenuation, leaving
        // one audible. The key-on write to 0x08 comes last, once the envelopes are set.
        const std::pair<uint8_t, uint8_t> regs[] = {
            {0x20, 0xC7}, {0x28, 0x4A}, {0x40, 0x01}, {0x48, 0x01}, {0x50, 0x01}, {0x58, 0x01}, {0x60, 0x00},
            {0x68, 0x7F}, {0x70, 0x7F}, {0x78, 0x7F}, {0x80, 0x1F}, {0x88, 0x1F}, {0x90, 0x1F}, {0x98, 0x1F},
            {0xE0, 0x0F}, {0x08, 0x78},
        };
        for (const auto& [reg, value] : regs) {
            s.steps.push_back(m68k_write_w(b.ym2151, reg));
            s.steps.push_back(m68k_write_w(b.ym2151 + 2, value));
        }
    }
    if (scene.picture) {
        // Every drawn pixel uses pen 1, so one entry per colour is enough. Colour 2 is entry 33,
        // at byte 66 of the palette.
        const std::pair<uint32_t, uint16_t> colours[] = {
            {2 * 16 + 1, BG_COLOUR}, {3 * 16 + 1, C1_COLOUR}, {5 * 16 + 1, FG_COLOUR}, {1 * 16 + 1, SPRITE_COLOUR}};
        for (const auto& [c, w] : colours) s.steps.push_back(m68k_write_w(b.palette + 2 * c, w));
        // Every layer of both controllers at scroll 0, sprites too.
        const uint16_t scrolls[] = {470, 495, 472, 495, 474, 495, 460, 495};
        for (uint32_t vdp : {b.vdp0, b.vdp1}) {
            if (!vdp) continue;
            for (uint16_t r = 0; r < 8; r++) {
                s.steps.push_back(m68k_write_w(vdp + 8, r));
                s.steps.push_back(m68k_write_w(vdp + 0xC, scrolls[r]));
            }
        }
        // Controller 0: FG cell (6, 6) tile 1 colour 5 priority 0; a 1 x 1
        // sprite (cell 4) at (200, 40) and a 2 x 2 one (cells 8-11, flipped
        // in X) at (200, 100), both colour 1 priority 2.
        add(layer_words(b.vdp0, uint16_t(0x0800 + cell(6, 6)), {0x0005, 1}));
        // Positions are shifted left by 7, so 200 becomes 0x6400. The low bits hold the size less
        // one in cells, and zero gives a single cell.
        add(sprite(b.vdp0, 0, 0x8204, 4, 200 << 7, 40 << 7));
        // Of cells 8 to 11 only cell 9 is solid, so the flip shows in which side the solid quarter
        // lands on.
        add(sprite(b.vdp0, 1, 0x9204, 8, uint16_t(200 << 7 | 1), uint16_t(100 << 7 | 1)));
        if (b.vdp1) {
            // Controller 1: BG cell (2, 2) priority 15 and TOP cells (4, 4)
            // priority 1 and (6, 6) priority 15, all tile 1 colour 3.
            add(layer_words(b.vdp1, uint16_t(cell(2, 2)), {0x0F03, 1}));
            add(layer_words(b.vdp1, uint16_t(0x1000 + cell(4, 4)), {0x0103, 1}));
            add(layer_words(b.vdp1, uint16_t(0x1000 + cell(6, 6)), {0x0F03, 1}));
        }
        // Controller 0's BG: every cell tile 1, colour 2, priority 1.
        const uint32_t vdp = b.vdp0;
        // Runs after this function has returned, so the address is captured by value.
        s.setup = [vdp](M68kEmitter& e) {
            e.move(E::W, E::imm(0), E::absl(vdp));
            // DBRA makes 1024 passes of two words each, filling the 32 x 32 cells up to 0x0800,
            // where the FG layer begins.
            e.move(E::W, E::imm(1023), E::d(0));
            e.label("bg");
            e.move(E::W, E::imm(0x0102), E::absl(vdp + 4));
            e.move(E::W, E::imm(0x0001), E::absl(vdp + 4));
            e.dbra(0, "bg");
        };
    }
    for (const M68kStep& st : scene.extra) s.steps.push_back(st);
    return s;
}

RegionImages regions_with(const char* game, const M68kBoardScene& main) {
    const GameEntry* g = nullptr;
    const int index = find_game(game);
    if (index >= 0) g = game_list[index];
    // These drivers are matched by name as well as through the game list, and a match here takes
    // precedence over the list's entry.
    for (const GameEntry* unlisted : {&driver_tatsujn2, &driver_pipibibi, &driver_fixeight})
        if (std::string(unlisted->name) == game) g = unlisted;
    if (!g) throw std::invalid_argument(std::string("no game ") + game);
    const Board& b = board_of(g == &driver_pipibibi ? "pipibibs" : game);
    RegionImages r = blank_regions(g);
    std::vector<uint8_t> program = build_m68k_scene(main, r[0x81].size());
    // A program file of host-order words takes the image swapped.
    const RomModule* rom = g->rom;
    // Entry 0 opens the region, so entry 1 is the first program file, and its flag decides the
    // byte order of the whole image.
    if (rom[1].name && (rom[1].length & LOADFLAG_NO_SWAP)) m68k_to_host_words(program);
    r[0x81] = std::move(program);
    if (b.z80) r[0x82] = sound_program();
    encode_graphics(r, g);
    // Graphics files loaded as words are swapped by the loader: their
    // bytes are given swapped.
    uint32_t region = 0;
    // The list ends at an entry with all four fields zero. One with no name and no length opens a
    // region, whose code is in the crc field; the files after it belong to that region.
    for (const RomModule* m = rom; m->name || m->offset || m->length || m->crc; m++) {
        if (!m->name && m->length == 0) {
            region = m->crc & MEMREGION_CODE_MASK;
            continue;
        }
        if (region < MEMREGION_GFX1 || !m->name || !(m->length & LOADFLAG_WORD) || (m->length & LOADFLAG_NO_SWAP))
            continue;
        std::vector<uint8_t>& image = r[region];
        const uint32_t end = m->offset + (m->length & ROM_LENGTH_MASK);
        // Both bounds are checked against i + 1, so an odd last byte, or a file reaching past the
        // image, is never swapped beyond the end. Bytes 12 34 become 34 12, which the loader turns
        // back.
        for (uint32_t i = m->offset; i + 1 < end && i + 1 < image.size(); i += 2) std::swap(image[i], image[i + 1]);
    }
    return r;
}

RegionImages regions(const char* game, const Scene& scene) { return regions_with(game, main_scene(board_of(game), scene)); }

}  // namespace vt::toaplan2
