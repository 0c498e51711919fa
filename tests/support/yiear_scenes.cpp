/*
 * Builds the region images of a Yie Ar Kung-Fu scene and gives the colours to expect from them.
 * main_scene turns cells, sprites and extra steps into a 6809 program, which regions assembles and
 * joins with graphics, a colour PROM and speech data. prom_byte supplies both the PROM image and
 * colour_of, so the expected colours follow the image.
 */
#include "yiear_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt::yiear {

namespace {
// 37 is odd, so the 32 entries all differ and a wrong colour index shows up.
uint8_t prom_byte(int i) { return static_cast<uint8_t>(i * 37 + 11); }
}  // namespace

// Bits 0-2 weigh red, 3-5 green and 6-7 blue. Index 1 holds 48, with bits 4 and 5 set, so green is
// 71 + 151 = 222 and the result 0x00DE00.
uint32_t colour_of(int index) {
    const int b = prom_byte(index);
    const auto bit = [b](int n) { return (b >> n) & 1; };
    return static_cast<uint32_t>(33 * bit(0) + 71 * bit(1) + 151 * bit(2)) << 16 |
           static_cast<uint32_t>(33 * bit(3) + 71 * bit(4) + 151 * bit(5)) << 8 |
           static_cast<uint32_t>(71 * bit(6) + 151 * bit(7));
}

M6809BoardScene main_scene(const Scene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = RAM;
    for (const auto& [cell, code] : s.cells) {
        m.steps.push_back(step_write(static_cast<uint16_t>(0x5800 + 2 * cell), static_cast<uint8_t>(code >> 8)));
        m.steps.push_back(step_write(static_cast<uint16_t>(0x5801 + 2 * cell), code));
    }
    for (size_t n = 0; n < 24; n++) {
        const Sprite sp = n < s.sprites.size() ? s.sprites[n] : Sprite{0x40, 0, 0, 0};
        m.steps.push_back(step_write(static_cast<uint16_t>(0x5000 + 2 * n), sp.attr));
        m.steps.push_back(step_write(static_cast<uint16_t>(0x5001 + 2 * n), sp.y));
        m.steps.push_back(step_write(static_cast<uint16_t>(0x5400 + 2 * n), sp.x));
        m.steps.push_back(step_write(static_cast<uint16_t>(0x5401 + 2 * n), sp.code));
    }
    m.steps.insert(m.steps.end(), s.steps.begin(), s.steps.end());
    m.steps.push_back(step_write(0x4000, s.control));
    m.reads = s.reads;
    m.late_steps = s.late;
    m.irq_steps = {step_write(0x4F00, 0)};
    return m;
}

RegionImages regions(const char* game_name, const Scene& s) {
    const GameEntry* game = game_list[find_game(game_name)];
    RegionImages r = blank_regions(game);
    const std::vector<uint8_t> program = build_m6809_scene(main_scene(s));
    std::copy(program.begin(), program.end(), r[MEMREGION_CPU1].begin() + 0x8000);
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int e, int, int) { return static_cast<uint8_t>(char_pen(e)); });
    // Columns 0-14 take pens 1-15 and column 15 returns to pen 1, so element 1 has no pen 0.
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int e, int x, int) {
        return static_cast<uint8_t>(e == 1 ? 1 + x % 15 : e == 2 ? 2 : 0);
    });
    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = prom_byte(i);
    std::vector<uint8_t>& rom = r[MEMREGION_SOUND1];
    // A phrase number is the index of its two-byte address, high byte first: bytes 0 and 1 point
    // to 0x0040, bytes 2 and 3 to 0x0010.
    rom[0] = 0x00, rom[1] = 0x40, rom[0x40] = 0x03;  // phrase 0: the end frame
    rom[2] = 0x00, rom[3] = 0x10;                     // phrase 2: four voiced frames
    const uint8_t frame[6] = {0x7A, 0x53, 0x9C, 0x21, 0x6E, 0x45};
    // Four frames of six bytes fill 0x10 to 0x27, and the end frame follows at 0x28, clear of
    // phrase 0 at 0x40.
    for (size_t f = 0; f < 4; f++) std::copy(frame, frame + 6, rom.begin() + static_cast<long>(0x10 + 6 * f));
    rom[0x10 + 24] = 0x03;
    return r;
}

}  // namespace vt::yiear
