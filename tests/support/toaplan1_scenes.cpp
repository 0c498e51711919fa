// Synthetic programs and graphics for the first-generation Toaplan boards.
#include "toaplan1_scenes.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/driver.h"
#include "m68000_emitter.h"
#include "tms32010_emitter.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt::toaplan1 {

namespace {

using E = vt::M68kEmitter;

// The columns follow Board's fields. A ym_port of 0 is a real port when has_z80 is true, as for
// demonwld, so test has_z80 rather than the port.
const Board boards[] = {
    {"rallybik", 0x080000, 0x140000, 0, 0x100000, 0x140000, 0x180000, 0x1C0000, 0x60, true},
    {"truxton", 0x080000, 0x140000, 0x0C0000, 0x100000, 0x140000, 0x180000, 0x1C0000, 0x60, true},
    {"hellfire", 0x040000, 0x080002, 0x140000, 0x100000, 0x080000, 0x0C0000, 0x180000, 0x70, true},
    {"zerowing", 0x080000, 0x400002, 0x4C0000, 0x480000, 0x400000, 0x440000, 0x0C0000, 0xA8, true},
    {"demonwld", 0xC01000, 0x400000, 0xA00000, 0x800000, 0x400000, 0x600000, 0xE00000, 0x00, true},
    {"fireshrk", 0x0C0000, 0x100002, 0x1C0000, 0x180000, 0x100000, 0, 0x080000, 0, false},
    {"outzone", 0x240000, 0x300000, 0x100000, 0x200000, 0x300000, 0x140000, 0x340000, 0x00, true},
    {"vimana", 0x480000, 0x400002, 0x0C0000, 0x4C0000, 0x400000, 0, 0x080000, 0, false},
};

// Sets of the same machine share its board.
const char* machine_game(const std::string& g) {
    // These sets have no row of their own in the table. A null result tells board_of to look up
    // the name it was given.
    if (g == "samesame") return "fireshrk";
    if (g == "outzonep") return "outzone";
    if (g == "vimana2" || g == "vimanan") return "vimana";
    return nullptr;
}

// The sound Z80: the YM3812 set up for one tone on channel 0 with its timer
// 1 running; each timer interrupt counts, copies the shared byte, resets
// the flag and starts the timer again.
std::vector<uint8_t> sound_program(uint8_t ym) {
    Z80Emitter z(0);
    // Selects the register at the address port, then writes its value to the port above. It
    // overwrites A, which is why the interrupt handler saves AF first.
    auto opl = [&](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg);
        z.out_n_a(ym);
        z.ld_a_n(value);
        z.out_n_a(uint8_t(ym + 1));
    };
    z.jp("start");
    z.org(0x38);
    z.push_af();
    z.ld_a_mem(TIMER_COUNTER);
    z.byte(0x3C);  // INC A
    // The count is one byte and wraps from 255 to 0, so compare differences rather than totals
    // over long runs.
    z.ld_mem_a(TIMER_COUNTER);
    z.ld_a_mem(SHARED_IN);
    z.ld_mem_a(SHARED_OUT);
    // The flag reset needs a write of its own: with bit 7 set the YM3812 ignores the other bits,
    // so the timer start must follow separately.
    opl(0x04, 0x80);
    opl(0x04, 0x01);
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("start");
    z.di();
    z.ld_sp_nn(0xFFF0);
    z.im(1);
    // Operator levels and envelopes come before 0xB0, whose bit 5 keys the note on. The first
    // operator is at full attenuation and the second at full volume, so a plain sine is heard. The
    // timer preset 0x80 leaves 128 counts to each overflow, and the timer starts last.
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

// Demon's World's DSP job, taken on its interrupt: a 0 to window word 0
// (0xC00000), then 0 to port 3, which wakes the 68000; then back to idle.
std::vector<uint8_t> dsp_job_program() {
    using namespace vt::c10;
    vt::Tms32010Emitter d(0, 0x10000);
    // Each branch fills two words, so the second one lands on word 2, the TMS32010's interrupt
    // vector. Reset jumps over it to word 4, where interrupts are enabled and the idle loop
    // starts.
    d.br(B, 4).br(B, 0x10);
    d.w(EINT).label("idle").br(B, "idle");
    d.org(0x10);
    // Fetches the word at program address 0x40 through data word 0 and sends it to port 0, which
    // selects the window address before any data goes out.
    d.k(LACK, 0x40).m(TBLR, 0).m(OUT, 0, 0);
    d.w(ZAC).m(SACL, 1).m(OUT, 1, 1).m(OUT, 1, 3);
    // Taking an interrupt masks further ones, so without this EINT only the first job would run.
    d.w(EINT).br(B, "idle");
    d.org(0x40);
    d.w(0x6000);
    // The harness cuts the file of high bytes, listed at offset 1, from the
    // odd bytes of the region image.
    std::vector<uint8_t> image = d.image();
    for (size_t i = 0; i + 1 < image.size(); i += 2) std::swap(image[i], image[i + 1]);
    return image;
}

void encode_graphics(RegionImages& r, const GameEntry* g) {
    const GraphicsDecodeEntry* d = g->drv->gfxdecodeinfo;
    // Tile 2 sets pen 1 only for x below 4, so its other half shows pen 0 or whatever lies
    // beneath. Sprite codes 1 to 4 are all solid because a 2 x 2 sprite starting at code 1 uses
    // all four.
    encode_graphics_set(r[uint32_t(d[0].region)], d[0], [](int code, int x, int) {
        return uint8_t(code == 1 || (code == 2 && x < 4) ? 1 : 0);
    });
    encode_graphics_set(r[uint32_t(d[1].region)], d[1], [](int code, int, int) {
        return uint8_t(code >= 1 && code <= 4 ? 1 : 0);
    });
}

}  // namespace

// Returns a reference into the static table, so it stays valid for the whole run. An unknown name
// throws instead of falling back to some board.
const Board& board_of(const char* game) {
    const char* m = machine_game(game);
    const std::string name = m ? m : game;
    for (const Board& b : boards)
        if (name == b.game) return b;
    throw std::invalid_argument("no Toaplan 1 board for " + name);
}

// The order matters: the address port selects the entry, then attribute and code go to it. The
// cell at layer 3, row 20, column 10 is entry 0x350A.
std::vector<M68kStep> tile_steps(const Board& b, uint32_t entry, uint16_t attribute, uint16_t code) {
    return {m68k_write_w(b.video + 2, uint16_t(entry)), m68k_write_w(b.video + 4, attribute),
            m68k_write_w(b.video + 6, code)};
}

M68kBoardScene main_scene(const Board& b, const Scene& scene) {
    M68kBoardScene s;
    s.ram = b.ram;
    auto add = [&](std::vector<M68kStep> steps) {
        for (M68kStep& st : steps) s.steps.push_back(std::move(st));
    };
    const bool dsp = std::string(b.game) == "demonwld";
    if (dsp) {
        // The DSP off until each frame's job: on (the 68000 halts until the
        // job wakes it), then off again.
        s.steps.push_back(m68k_write_w(0xE0000A, 1));
        s.level_steps[4] = {m68k_write_w(0xE0000A, 0), m68k_write_w(0xE0000A, 1)};
    }
    if (scene.enable_interrupts) s.steps.push_back(m68k_write_w(b.int_enable, 1));
    // The 68000 sees one Z80 byte per word, so SHARED_IN, 0x10 bytes into the RAM, lies at +0x20.
    if (b.shared) s.steps.push_back(m68k_write_w(b.shared + 2 * (SHARED_IN - 0x8000), SHARED_BYTE));
    if (scene.picture) {
        // Sixteen pens make a colour: entries 16 and 17 are pens 0 and 1 of colour 1, used by
        // layer 0, and 33 is pen 1 of colour 2, used by the tiles placed on layers 1 to 3.
        const std::pair<uint32_t, uint16_t> colours[] = {
            {b.colours + 0x4000 + 2 * 16, TILE0_COLOUR}, {b.colours + 0x4000 + 2 * 17, TILE_COLOUR},
            {b.colours + 0x4000 + 2 * 33, HIGH_COLOUR}, {b.colours + 0x6000 + 2 * 17, SPRITE_COLOUR}};
        for (const auto& [a, w] : colours) s.steps.push_back(m68k_write_w(a, w));
        // Every layer's window from RAM cell (0, 0) at (0, 0).
        s.steps.push_back(m68k_write_w(b.offset, 0));
        s.steps.push_back(m68k_write_w(b.offset + 2, 0));
        const bool rally = std::string(b.game) == "rallybik";
        for (uint32_t n = 0; n < 4; n++) {
            // Positions sit in the upper nine bits, hence the shift by 7, and each layer needs two
            // pixels more than the one before. Layer 0 gets 11 << 7, or 0x0580, and layer 3 gets
            // 17 << 7, or 0x0880.
            const uint16_t x = rally ? uint16_t((512 - 45 + 2 * n) << 7) : uint16_t((11 + 2 * n) << 7);
            const uint16_t y = rally ? uint16_t((512 - 21) << 7) : uint16_t(255 << 7);
            s.steps.push_back(m68k_write_w(b.video + 0x10 + 4 * n, x));
            s.steps.push_back(m68k_write_w(b.video + 0x12 + 4 * n, y));
        }
        auto cell = [](uint32_t layer, uint32_t row, uint32_t column) { return layer * 0x1000 + row * 64 + column; };
        add(tile_steps(b, cell(1, 2, 2), 0x0002, 1));       // priority 0: never drawn
        add(tile_steps(b, cell(1, 2, 4), 0x2002, 1));       // priority 2
        add(tile_steps(b, cell(2, 10, 10), 0x2002, 2));     // priority 2, left half
        add(tile_steps(b, cell(2, 10, 14), 0x2002, 2));
        add(tile_steps(b, cell(3, 20, 10), 0x5002, 0x8002));  // hidden, priority 5
        add(tile_steps(b, cell(3, 20, 14), 0x5002, 0x8002));
        if (b.sprites) {
            // Size and sprite RAM share the address port, and it moves on with each data write. It
            // is set to 0 before the sizes and again before the sprites.
            s.steps.push_back(m68k_write_w(b.sprites + 2, 0));
            s.steps.push_back(m68k_write_w(b.sprites + 6, 0x11));  // size 0: 1 x 1
            s.steps.push_back(m68k_write_w(b.sprites + 6, 0x22));  // size 1: 2 x 2
            s.steps.push_back(m68k_write_w(b.sprites + 2, 0));
            // The first four lie on the tiles of layers 2 and 3: cell (10, 10) is pixel (80, 80).
            // At each row one sprite has the tile's priority in its top digit and the other has
            // one more. The last, with 0x40 in its attribute, uses size entry 1.
            const struct {
                uint16_t attr;
                int x, y;
            } sprites[] = {{0x2001, 80, 80}, {0x3001, 112, 80}, {0x5001, 80, 160}, {0x6001, 112, 160},
                           {0x7041, 200, 100}};
            for (const auto& sp : sprites) {
                s.steps.push_back(m68k_write_w(b.sprites + 4, 1));
                s.steps.push_back(m68k_write_w(b.sprites + 4, sp.attr));
                s.steps.push_back(m68k_write_w(b.sprites + 4, uint16_t(sp.x << 7)));
                s.steps.push_back(m68k_write_w(b.sprites + 4, uint16_t(sp.y << 7)));
            }
        }
        // Layer 0: every cell tile 2, colour 1, priority 0.
        const uint32_t video = b.video;
        // The function is stored in the scene and runs after this one returns, so it holds the
        // address by value, not a reference to the board.
        s.setup = [video](M68kEmitter& e) {
            e.move(E::W, E::imm(0), E::absl(video + 2));
            // DBRA runs the loop once more than its count: 4096 passes, or 64 rows of 64 cells.
            // The address is set once and advances after each attribute and code pair.
            e.move(E::W, E::imm(4095), E::d(0));
            e.label("layer0");
            e.move(E::W, E::imm(0x0001), E::absl(video + 4));
            e.move(E::W, E::imm(0x0002), E::absl(video + 6));
            e.dbra(0, "layer0");
        };
    }
    // Extra steps come last so that they can overwrite what the picture wrote.
    for (const M68kStep& st : scene.extra) s.steps.push_back(st);
    s.reads = scene.reads;
    return s;
}

RegionImages regions_with(const char* game, const M68kBoardScene& main) {
    const int index = find_game(game);
    if (index < 0) throw std::invalid_argument(std::string("no game ") + game);
    // The board may be that of another set of the same machine, but the blank regions come from
    // the requested game's own entry, so its sizes are kept.
    const Board& b = board_of(game);
    const GameEntry* g = game_list[index];
    RegionImages r = blank_regions(g);
    r[0x81] = build_m68k_scene(main, r[0x81].size());
    if (b.has_z80) r[0x82] = sound_program(b.ym_port);
    if (std::string(b.game) == "demonwld") r[0x83] = dsp_job_program();
    encode_graphics(r, g);
    return r;
}

RegionImages regions(const char* game, const Scene& scene) { return regions_with(game, main_scene(board_of(game), scene)); }

}  // namespace vt::toaplan1
