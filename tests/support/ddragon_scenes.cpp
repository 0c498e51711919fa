/*
 * Assembles program and graphics regions for three boards whose second and third CPUs differ. The
 * main 6809 program is common: colours, raw writes, sprites and the scene's own steps, in that
 * order, so later steps can override earlier ones. The game name then picks the sub CPU's program
 * and the sound CPU's. The sub programs write 1 to a board address when interrupted and keep a
 * count, which sub_interrupts() reads back after a run.
 */
#include "ddragon_scenes.h"

#include <algorithm>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "m6800_emitter.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"

namespace vt::ddragon {

bool is_dd2(const char* game) { return std::string(game) == "ddragon2"; }

// The place and byte order of the count follow the sub CPU: low byte first for the Z80, high byte
// first for the other two.
uint16_t sub_interrupts(const RunResult& r, const char* game) {
    if (is_dd2(game)) return uint16_t(r.cpu_mem(1, 0xD000) | r.cpu_mem(1, 0xD001) << 8);
    if (std::string(game) == "ddragon") return uint16_t(r.cpu_mem(1, 0x0200) << 8 | r.cpu_mem(1, 0x0201));
    return uint16_t(r.cpu_mem(1, 4) << 8 | r.cpu_mem(1, 5));  // the 6809 scene's NMI count
}

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game(s.game)];
    const bool dd2 = is_dd2(s.game);
    RegionImages r = blank_regions(game);

    M6809BoardScene main;
    main.ram = 0x0000;
    const uint16_t palette = dd2 ? 0x3C00 : 0x1000;
    // A 12-bit value is split over two tables 0x200 apart: 0x8C3 puts 0xC8 in the first and 0x03
    // in the second.
    for (const auto& [c, v] : s.colours) {
        main.steps.push_back(step_write(uint16_t(palette + c), uint8_t(((v >> 4) & 15) << 4 | ((v >> 8) & 15))));
        main.steps.push_back(step_write(uint16_t(palette + 0x200 + c), uint8_t(v & 15)));
    }
    for (const auto& [a, v] : s.writes) main.steps.push_back(step_write(a, v));
    // Sprites are packed five bytes apart, so sprite 2 starts at 0x280A.
    for (size_t i = 0; i < s.sprites.size(); i++) {
        const Sprite& sp = s.sprites[i];
        uint16_t at = uint16_t(0x2800 + 5 * i);
        for (uint8_t v : {sp.y, sp.attr, sp.high, sp.low, sp.x}) main.steps.push_back(step_write(at++, v));
    }
    main.steps.insert(main.steps.end(), s.steps.begin(), s.steps.end());
    main.nmi_steps = s.nmi_steps;
    const std::vector<uint8_t> mp = build_m6809_scene(main);
    std::copy(mp.begin(), mp.end(), r[MEMREGION_CPU1].begin() + 0x8000);
    // Marks the first byte of six 16 KB blocks, so that a read shows which is mapped in: block 5,
    // at 0x24000, reads 0x45.
    for (int n = 0; n < 6; n++) r[MEMREGION_CPU1][size_t(0x10000 + n * 0x4000)] = uint8_t(0x40 + n);

    std::vector<uint8_t>& sub = r[MEMREGION_CPU2];
    if (dd2) {
        Z80BoardScene z;
        z.ram = 0xD000;
        z.late_pokes = {{0xC000, 1}};
        z.late_frame = 1;
        // Every NMI reports idle: the late write at the first, and a count.
        std::vector<uint8_t> program;
        build_scene_program(z, program);
        std::copy(program.begin(), program.end(), sub.begin());
    } else if (std::string(s.game) == "ddragon") {
        using namespace m68;
        // The stack is set before interrupts are enabled, because the CPU pushes its registers
        // there. RTI restores them, so the handler may use D freely.
        M6800Emitter e(0xC000);
        e.label("reset");
        e.imm16(LDS, 0x0FF0);
        e.inh(CLI);
        e.label("idle");
        e.branch(BRA, "idle");
        e.label("interrupt");
        e.ext(LDD, 0x0200);
        e.imm16(ADDD, 1);
        e.ext(STD, 0x0200);
        e.imm(LDAA, 1);
        e.ext(STAA, 0x8000);
        e.inh(RTI);
        // The vectors from 0xFFF8 are IRQ, SWI, NMI and reset. The first three share one handler,
        // so the count includes whichever arrives.
        e.org(0xFFF8);
        e.word(e.address_of("interrupt"));  // IRQ
        e.word(e.address_of("interrupt"));  // SWI
        e.word(e.address_of("interrupt"));  // NMI
        e.word(e.address_of("reset"));
        e.copy_to(sub.data());
    } else {
        M6809BoardScene sc;
        sc.origin = 0xC000;
        sc.ram = 0x0000;
        // NMI and IRQ make the same write, but the count read back for this board is of NMIs only.
        sc.nmi_steps = {step_write(0x8000, 1)};
        sc.irq_steps = {step_write(0x8000, 1)};
        const std::vector<uint8_t> sp = build_m6809_scene(sc);
        // The offset equals the origin set above; the two must agree for the program to run at its
        // own addresses.
        std::copy(sp.begin(), sp.end(), sub.begin() + 0xC000);
    }

    std::vector<uint8_t>& audio = r[MEMREGION_CPU3];
    if (dd2) {
        Z80BoardScene z;
        z.ram = 0x8000;
        z.pokes = s.sound_pokes;
        std::vector<uint8_t> program;
        build_scene_program(z, program);
        std::copy(program.begin(), program.end(), audio.begin());
    } else {
        M6809BoardScene sc;
        sc.ram = 0x0000;
        sc.reads = {0x1000};
        sc.steps = s.sound_steps;
        const std::vector<uint8_t> ap = build_m6809_scene(sc);
        std::copy(ap.begin(), ap.end(), audio.begin() + 0x8000);
    }

    // Elements 1, 2 and 4 are solid pens 1, 2 and 3, element 3 is pen 1 in its left four columns,
    // and the others are blank.
    const auto pens = [](int e, int x, int) { return e == 1 ? 1 : e == 2 ? 2 : e == 3 ? (x < 4 ? 1 : 0) : e == 4 ? 3 : 0; };
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    // Character 0 is solid too, so that a drawn code-0 cell would show.
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [&](int e, int x, int y) { return e == 0 ? 1 : pens(e, x, y); });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], pens);
    encode_graphics_set(r[MEMREGION_GFX3], d[2], pens);
    return r;
}

}  // namespace vt::ddragon
