/*
 * Turns a MegazoneScene into ROM images for the Mega Zone board. megazone_images builds the main
 * 6809 and Z80 programs from the same scene, places them in their regions, copies in optional
 * samples for the third CPU, and fills the graphics and PROMs from the Pooyan helpers. The two
 * programs share RAM, so their counters must stay at separate addresses.
 */
#include "megazone_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "pooyan_scenes.h"
#include "video/gfxdecode.h"

namespace vt {

// Code and attribute sit at the same index in two areas 0x800 apart: panel column 3, row 2 is
// index 67, so 0x2443 and 0x2C43.
std::vector<M6809Step> megazone_cell(bool panel, int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t i = static_cast<uint16_t>(row * 32 + col);
    return {step_write(static_cast<uint16_t>((panel ? 0x2400 : 0x2000) + i), code),
            step_write(static_cast<uint16_t>((panel ? 0x2C00 : 0x2800) + i), attr)};
}

M6809BoardScene megazone_program(const MegazoneScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = MEGAZONE_MAIN_RAM;
    m.steps = {step_write(0x1000, s.scroll_x), step_write(0x1800, s.scroll_y)};
    // Four bytes per record and at most 256 records keep the writes within 0x3000-0x33FF, below
    // the counters at 0x3800.
    for (size_t n = 0; n < s.sprites.size() && n < 256; n++) {
        const MegazoneSprite& sp = s.sprites[n];
        const uint16_t at = static_cast<uint16_t>(0x3000 + 4 * n);
        for (const M6809Step& st : {step_write(at, sp.attr), step_write(at + 1, sp.y), step_write(at + 2, sp.code),
                                    step_write(at + 3, sp.x)})
            m.steps.push_back(st);
    }
    // The caller's steps follow the scroll and sprite writes, so they can override either.
    m.steps.insert(m.steps.end(), s.steps.begin(), s.steps.end());
    m.steps.push_back(step_write(0x0007, 1));
    m.reads = s.reads;
    m.late_steps = s.late_steps;
    m.late_irq = s.late_irq;
    m.irq_steps = {step_write(0x0800, 0)};
    return m;
}

Z80Scene megazone_z80_program(const MegazoneScene& s) {
    Z80Scene z;
    // The stack grows down from 0xE7FF towards the counters, which start at 0xE600.
    z.stack = 0xE800;
    z.counter = MEGAZONE_Z80_COUNTER;
    z.watchdog = 0xC001;
    z.irq_enable = 0xA000;  // plain RAM: the Z80's enable stays at its reset value
    z.table_base = 0x1000;
    z.reads = {0x6000, 0x6001, 0x6002, 0x6003, 0x8000, 0x8001};
    z.pokes = s.z80_pokes;
    z.port_writes = s.z80_ports;
    return z;
}

// Port 0x00 selects the register and port 0x02 writes it, so each pair becomes two writes in that
// order: {7, 0x3E} gives {0x00, 7}, {0x02, 0x3E}.
std::vector<std::pair<uint8_t, uint8_t>> megazone_ay_writes(const std::vector<std::pair<uint8_t, uint8_t>>& regs) {
    std::vector<std::pair<uint8_t, uint8_t>> out;
    for (const auto& [reg, value] : regs) out.push_back({0x00, reg}), out.push_back({0x02, value});
    return out;
}

RegionImages megazone_images(const GameEntry* game, const MegazoneScene& s, const std::vector<uint8_t>& samples) {
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> main = build_m6809_scene(megazone_program(s));
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    // The offset must match the origin set in megazone_program.
    for (size_t i = 0; i < main.size(); i++) cpu[0x8000 + i] = main[i];
    build_z80_scene(megazone_z80_program(s), images[MEMREGION_CPU2]);
    for (size_t i = 0; i < samples.size() && i < images[MEMREGION_CPU3].size(); i++) images[MEMREGION_CPU3][i] = samples[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], pooyan_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], pooyan_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = pooyan_colour_byte(i);
    // The PROM holds 32 colours, then the sprite table from 0x20 and the character table from
    // 0x120. Colour 3, pen 5 of a sprite is entry 0x35, at 0x55.
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = pooyan_sprite_lookup(j / 16, j % 16);
    for (int k = 0; k < 256; k++) prom[static_cast<size_t>(0x120 + k)] = pooyan_char_lookup(k / 16, k % 16);
    return images;
}

}  // namespace vt
