/*
 * Assembles a Scene into ROM regions: the main 6502 program, an audio program whose CPU depends on
 * the game, the PROMs and three graphics sets. Afterwards sound_irq_count and sound_copy read the
 * audio program's results out of a RunResult; their maniach argument must match the game that ran,
 * as the two audio programs keep results at different addresses.
 */
#include "matmania_scenes.h"

#include <algorithm>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_board_scene.h"
#include "video/gfxdecode.h"

namespace vt::matmania {

namespace {
// A prefix test, so any set whose name starts with "maniach" also counts.
bool is_maniach(const char* game) { return std::string(game).rfind("maniach", 0) == 0; }
}  // namespace

uint8_t weigh(int v) { return uint8_t(14 * (v & 1) + 31 * (v >> 1 & 1) + 67 * (v >> 2 & 1) + 143 * (v >> 3 & 1)); }

// Colour 37 (0x25) has red 5, green 2 and blue 10, weighed to 81, 31 and 174: 0x511FAE.
uint32_t prom_rgb(int i) { return uint32_t(weigh(i & 15)) << 16 | uint32_t(weigh(i >> 4)) << 8 | weigh(15 - (i & 15)); }

uint16_t sound_irq_count(const RunResult& r, bool maniach) {
    // The 6502 scene keeps its IRQ count low byte first at ram + 1; the 6809's
    // high byte first at 0.
    if (maniach) return uint16_t(r.cpu_mem(1, 0) << 8 | r.cpu_mem(1, 1));
    return uint16_t(r.cpu_mem(1, SOUND_RAM + 1) | r.cpu_mem(1, SOUND_RAM + 2) << 8);
}

uint8_t sound_copy(const RunResult& r, bool maniach) { return maniach ? r.cpu_mem(1, 8) : r.cpu_mem(1, SOUND_RAM + 0x10); }

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game(s.game)];
    const bool mc = is_maniach(s.game);
    RegionImages r = blank_regions(game);

    M6502BoardScene main;
    main.ram = RAM;
    for (const auto& [a, v] : s.writes) main.steps.push_back(step_write(a, v));
    // All 24 entries are written, the unused ones as zeros, in the byte order attr, code, y, x;
    // sprite 2 starts at 0x0788. The scene's own steps come later and can overwrite them.
    for (size_t i = 0; i < 24; i++) {
        const Sprite sp = i < s.sprites.size() ? s.sprites[i] : Sprite{0, 0, 0, 0};
        uint16_t at = uint16_t(0x0780 + 4 * i);
        for (uint8_t v : {sp.attr, sp.code, sp.y, sp.x}) main.steps.push_back(step_write(at++, v));
    }
    main.steps.insert(main.steps.end(), s.steps.begin(), s.steps.end());
    main.irq_steps = s.irq_steps;
    const std::vector<uint8_t> program = build_m6502_scene(main);
    std::copy(program.begin(), program.end(), r[MEMREGION_CPU1].begin() + 0x8000);

    if (mc) {
        M6809BoardScene sound;
        sound.ram = 0x0000;
        sound.steps = s.sound_steps;
        sound.reads = {0x2004};
        const std::vector<uint8_t> sp = build_m6809_scene(sound);
        std::copy(sp.begin(), sp.end(), r[MEMREGION_CPU2].begin() + 0x8000);
        std::vector<uint8_t>& mcu = r[MEMREGION_CPU3];
        // MCU bytes from 0x7F8 up are left out of the copy, so a long program cannot run into the
        // reset vector, set next to 0x0080 with its high byte first.
        for (size_t i = 0; i < s.mcu.size() && 0x80 + i < 0x7F8; i++) mcu[0x80 + i] = s.mcu[i];
        mcu[0x7FE] = 0x00, mcu[0x7FF] = 0x80;
    } else {
        M6502BoardScene sound;
        sound.ram = SOUND_RAM;
        sound.steps = s.sound_steps;
        sound.irq_steps = {step_copy(0x2007, SOUND_RAM + 0x10)};
        const std::vector<uint8_t> sp = build_m6502_scene(sound);
        std::copy(sp.begin(), sp.end(), r[MEMREGION_CPU2].begin() + 0x8000);
    }

    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    // The first 64 entries hold red in the low nibble and green in the high one; the next 64 hold
    // blue.
    for (int i = 0; i < 64; i++) prom[i] = uint8_t(i), prom[64 + i] = uint8_t(15 - (i & 15));

    const auto pens = [](int e, int x, int) {
        return e == 1 ? 1 : e == 2 ? 2 : e == 3 ? (x < 4 ? 1 : 0) : e == 4 ? 5 : 0;
    };
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], pens);
    encode_graphics_set(r[MEMREGION_GFX2], d[1], pens);
    encode_graphics_set(r[MEMREGION_GFX3], d[2], pens);
    return r;
}

}  // namespace vt::matmania
