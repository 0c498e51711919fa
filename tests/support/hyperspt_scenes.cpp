/*
 * Turns a Scene into a 6809 program and joins it with a fixed Z80 sound program, graphics and
 * PROMs. main_scene translates cells, attributes, sprites and scroll values into memory writes,
 * and regions assembles these at 0x4000. The sound program samples a port at a fixed rate, for a
 * test to check the timer. Characters, PROMs and speech data come from the trackfld helpers.
 */
#include "hyperspt_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt::hyperspt {

M6809BoardScene main_scene(const Scene& s) {
    M6809BoardScene m;
    m.origin = 0x4000;
    m.ram = RAM;
    for (const auto& [cell, code] : s.cells) m.steps.push_back(step_write(static_cast<uint16_t>(0x2000 + cell), code));
    for (const auto& [cell, a] : s.attrs) m.steps.push_back(step_write(static_cast<uint16_t>(0x2800 + cell), a));
    // Sprites past the 48th are dropped: 48 x 4 bytes fill 0x1000-0x10BF, and the next byte
    // belongs to the scroll table.
    for (size_t n = 0; n < s.sprites.size() && n < 48; n++) {
        const Sprite& sp = s.sprites[n];
        const uint16_t o = static_cast<uint16_t>(0x1000 + 4 * n);
        m.steps.push_back(step_write(o, sp.attr));
        m.steps.push_back(step_write(static_cast<uint16_t>(o + 1), sp.y));
        m.steps.push_back(step_write(static_cast<uint16_t>(o + 2), sp.code));
        m.steps.push_back(step_write(static_cast<uint16_t>(o + 3), sp.x));
    }
    for (size_t row = 0; row < s.scroll.size() && row < 32; row++) {
        // Low byte first: a scroll of 0x123 in row 0 puts 0x23 at 0x10C0 and 1 at 0x10C1.
        m.steps.push_back(step_write(static_cast<uint16_t>(0x10C0 + 2 * row), static_cast<uint8_t>(s.scroll[row])));
        m.steps.push_back(step_write(static_cast<uint16_t>(0x10C1 + 2 * row), static_cast<uint8_t>(s.scroll[row] >> 8)));
    }
    if (s.flip) m.steps.push_back(step_write(0x1480, 1));
    // The scene's own steps come last, so they can overwrite what the fields above set up.
    m.steps.insert(m.steps.end(), s.steps.begin(), s.steps.end());
    m.reads = s.reads;
    m.irq_steps = {step_write(0x1400, 0)};
    return m;
}

std::vector<uint8_t> sound_program() {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4800);
    for (uint8_t b : {0x80, 0x10, 0x90}) {
        z.ld_a_n(b);
        z.ld_mem_a(0xE001);
        z.ld_mem_a(0xE002);
        z.ld_mem_a(0xE002);
    }
    // 13 + 13 + 7 + (76 x 13 - 5) + 2 x 4 = 1,024 cycles per read.
    for (int k = 0; k < 20; k++) {
        // The reads are unrolled and interrupts stay off, so nothing disturbs the spacing. DJNZ
        // takes 13 cycles when it jumps and 8 when it falls through, hence the 5 taken off.
        z.ld_a_mem(0x8000);
        z.ld_mem_a(static_cast<uint16_t>(SOUND_TIMER_READS + k));
        z.byte(0x06), z.byte(76);    // LD B, 76
        z.byte(0x10), z.byte(0xFE);  // DJNZ $
        z.nop(), z.nop();
    }
    z.label("loop");
    z.jr("loop");
    return z.image();
}

RegionImages regions(const char* game_name, const Scene& s) {
    const GameEntry* game = game_list[find_game(game_name)];
    RegionImages r = blank_regions(game);
    const std::vector<uint8_t> program = build_m6809_scene(main_scene(s));
    std::copy(program.begin(), program.end(), r[MEMREGION_CPU1].begin() + 0x4000);
    const std::vector<uint8_t> sound = sound_program();
    std::copy(sound.begin(), sound.end(), r[MEMREGION_CPU2].begin());
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int e, int, int y) {
        if (e == MARKED_CHAR) return static_cast<uint8_t>(y == 0 ? 1 : 2);
        return static_cast<uint8_t>(trackfld::char_pen(e));
    });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int e, int x, int) {
        // Element 1 has no pen 0: column 0 is pen 1, column 14 pen 15, and a column 15 starts
        // again at pen 1.
        return static_cast<uint8_t>(e == 1 ? 1 + x % 15 : e == 2 ? 2 : 0);
    });
    trackfld::fill_proms(r[MEMREGION_PROMS]);
    // The speech region is optional. Looking it up with find avoids adding an empty one for a game
    // without it.
    auto speech = r.find(MEMREGION_SOUND1);
    if (speech != r.end()) trackfld::fill_speech(speech->second);
    return r;
}

}  // namespace vt::hyperspt
