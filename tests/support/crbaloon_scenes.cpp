/*
 * Builds the program and graphics of one scene and lays them over a game's blank ROM regions. The
 * image function asks for the program, copies it to the first CPU's region and encodes two
 * graphics sets with the pen functions. The program holds setup code, an interrupt handler and an
 * idle loop; the scene's data sits in tables from 0x1000.
 */
#include "crbaloon_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

uint8_t crbaloon_char_pen(int code, int, int) { return code == 1 ? 1 : 0; }
uint8_t crbaloon_balloon_pen(int code, int, int y) { return code == 1 || (code == 2 && y < 16) ? 1 : 0; }

std::vector<uint8_t> crbaloon_program(const CrbaloonScene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(CRBALOON_IRQS);
    z.inc_hl();
    z.ld_mem_hl(CRBALOON_IRQS);
    for (uint8_t p = 0; p < 4; p++) {
        z.byte(0xDB), z.byte(p);  // IN A,(p)
        z.ld_mem_a(static_cast<uint16_t>(CRBALOON_PORTS + p));
    }
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(CRBALOON_IRQS);
    std::vector<std::pair<uint8_t, uint8_t>> ports = s.port_writes;
    bool sound = false;
    // The list is a copy, so the scene stays as given: a write of 0x10 to port 0x06 goes out as
    // 0x11, and without such a write one of 0x01 is added at the end.
    for (auto& [port, value] : ports)
        if (port == 0x06) value |= 1, sound = true;
    if (!sound) ports.push_back({0x06, 0x01});
    const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks = {{0x4800, s.video}, {0x5000, s.colour}};
    const SceneTables tables = emit_scene_writes(z, 0x1000, blocks, {}, ports);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    // Grown past 0x1000 before the tables are placed there.
    rom.resize(0x3000);
    place_scene_tables(tables, rom);
    return rom;
}

RegionImages crbaloon_images(const GameEntry* game, const CrbaloonScene& s) {
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> rom = crbaloon_program(s);
    std::copy(rom.begin(), rom.end(), images[MEMREGION_CPU1].begin());
    encode_gfx_set(images, game, 0, crbaloon_char_pen);
    encode_gfx_set(images, game, 1, crbaloon_balloon_pen);
    return images;
}

}  // namespace vt
