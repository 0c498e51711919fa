/*
 * Turns a scene description into ordered 68000 bus writes, then into ROM regions.
 * stadhero_board_scene lists the writes; the StadheroScene overload of stadhero_images hands that
 * list to the M68kBoardScene overload, which assembles the program and encodes the graphics. A
 * test can therefore change the step list between the two stages.
 */
#include "stadhero_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "deco_scenes.h"
#include "drivers/stadhero.h"
#include "video/gfxdecode.h"

namespace vt {

M68kBoardScene stadhero_board_scene(const StadheroScene& sc) {
    M68kBoardScene s;
    s.ram = 0xFF8000;
    s.reads = {0x30C000, 0x30C002, 0x30C004};
    std::vector<uint16_t> palette(1024);
    for (int i = 0; i < 1024; i++) palette[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
    s.steps.push_back(m68k_block_w(0x310000, palette));
    s.steps.push_back(m68k_fill_w(0x260000, 0x0001, 4096));
    // The markers must follow the fill, which would otherwise overwrite them. Cell (2, 3) is word
    // 3 * 16 + 2 = 50, so its byte offset is 100.
    s.steps.push_back(m68k_write_w(0x260000 + 2 * (3 * 16 + 2), 0x3002));
    if (sc.page_cell >= 0) s.steps.push_back(m68k_write_w(0x260000 + 2 * static_cast<uint32_t>(sc.page_cell), 0x3002));
    s.steps.push_back(m68k_write_w(0x200000 + 2 * 33, 0x1002));
    std::vector<uint16_t> table(1024, 0);
    // Sprites take three words here but four in the table, whose last word stays 0: entry 2 goes
    // to word 2 and entry 3 to word 4.
    for (size_t i = 0; i < sc.sprites.size() && i < table.size(); i++) table[i + i / 3] = sc.sprites[i];
    s.steps.push_back(m68k_block_w(0xFFC000, table));
    s.steps.push_back(m68k_write_w(0x240010, sc.scroll_x));
    s.steps.push_back(m68k_write_w(0x240012, sc.scroll_y));
    s.steps.push_back(m68k_write_w(0x30C006, sc.sound_command));
    s.late_steps = sc.late_steps;
    return s;
}

RegionImages stadhero_images(const StadheroScene& sc) { return stadhero_images(stadhero_board_scene(sc)); }

RegionImages stadhero_images(const M68kBoardScene& scene) {
    RegionImages r = blank_regions(&driver_stadhero);
    // The region's size is read before the assignment replaces it.
    r[MEMREGION_CPU1] = build_m68k_scene(scene, r[MEMREGION_CPU1].size());
    r[MEMREGION_CPU2] = deco_m6502_sound_program();
    const GraphicsDecodeEntry* d = machine_stadhero.gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int n, int x, int y) -> uint8_t {
        return n == 1 ? 1 : n == 2 ? (x < 4 && y < 4 ? 3 : 2) : 0;
    });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int n, int x, int) -> uint8_t {
        return n == 1 ? 4 : n == 2 ? (x < 8 ? 5 : 6) : 0;
    });
    encode_graphics_set(r[MEMREGION_GFX3], d[2], [](int n, int x, int y) -> uint8_t {
        return n == 1 ? (x < 8 && y < 8 ? 10 : 9) : 0;
    });
    r[MEMREGION_SOUND1] = deco_oki_samples(r[MEMREGION_SOUND1].size());
    return r;
}

}  // namespace vt
