/*
 * Turns a Scene into the ROM regions of one board. The address helpers choose between two memory
 * maps by game name, and regions flattens colours, extra pokes and sprites into one poke list that
 * the scene builder makes into the main program. It then adds bank markers, the audio program,
 * graphics and PCM data to the same region map.
 */
#include "ninjakd2_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt::ninjakd2 {

bool is_mnight(const char* game) { return std::string(game) == "mnight" || std::string(game) == "arkarea"; }
uint16_t scene_ram(const char* game) { return is_mnight(game) ? 0xC000 : 0xE000; }
uint16_t regs(const char* game) { return is_mnight(game) ? 0xFA00 : 0xC200; }
uint16_t palette(const char* game) { return is_mnight(game) ? 0xF000 : 0xC800; }
uint16_t fg(const char* game) { return is_mnight(game) ? 0xE800 : 0xD000; }
uint16_t bg(const char* game) { return is_mnight(game) ? 0xE000 : 0xD800; }
uint16_t sprites(const char* game) { return is_mnight(game) ? 0xDA00 : 0xFA00; }

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game(s.game)];
    RegionImages r = blank_regions(game);

    Z80BoardScene z;
    z.ram = scene_ram(s.game);
    // Colours 0 and 15 go in first so that a scene giving its own value for either comes later in
    // the list and replaces it.
    std::vector<std::pair<int, uint16_t>> colours = {{0, 0}, {15, 0}};
    colours.insert(colours.end(), s.colours.begin(), s.colours.end());
    for (const auto& [c, v] : colours) {
        // A colour takes two bytes: red and green nibbles, then blue in the high nibble. 0xF84
        // becomes 0xF8, 0x40.
        z.pokes.push_back({uint16_t(palette(s.game) + 2 * c), uint8_t(((v >> 8) & 15) << 4 | ((v >> 4) & 15))});
        z.pokes.push_back({uint16_t(palette(s.game) + 2 * c + 1), uint8_t((v & 15) << 4)});
    }
    z.pokes.insert(z.pokes.end(), s.pokes.begin(), s.pokes.end());
    for (size_t i = 0; i < s.sprites.size(); i++) {
        const Sprite& sp = s.sprites[i];
        // Entries are 16 bytes apart and use just their last five bytes, so sprite 1 at 0xFA00
        // fills 0xFA1B to 0xFA1F.
        uint16_t at = uint16_t(sprites(s.game) + 16 * i + 11);
        for (uint8_t v : {sp.y, sp.x, sp.attr, sp.code, sp.colour}) z.pokes.push_back({at++, v});
    }
    z.late_pokes = s.late_pokes;
    z.late_frame = s.late_frame;
    z.reads = s.reads;
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    std::vector<uint8_t> program;
    build_scene_program(z, program);
    std::copy(program.begin(), program.end(), cpu1.begin());
    // Written after the program copy so the markers survive it. Banks are 0x4000 bytes long: bank
    // 3 starts at 0x1C000 and holds 0x43.
    for (int n = 0; n < 8; n++) cpu1[size_t(0x10000 + n * 0x4000)] = uint8_t(0x40 + n);

    auto audio = r.find(MEMREGION_CPU2);
    if (audio != r.end()) {
        // LD A,10h; INC A (DEC A in the upper half); LD (C100h),A; JR $
        const uint8_t code[] = {0x3E, 0x10, 0x3C, 0x32, 0x00, 0xC1, 0x18, 0xFE};
        std::vector<uint8_t>& a = audio->second;
        // Both halves hold the same bytes except the opcode at index 2, so the stored mark depends
        // solely on where that opcode is fetched: 0x10 becomes 0x11 or 0x0F.
        const size_t half = a.size() / 2;
        for (size_t i = 0; i < sizeof code; i++) a[i] = code[i];
        if (half >= sizeof code)
            for (size_t i = 0; i < sizeof code; i++) a[half + i] = i == 2 ? 0x3D : code[i];
    }

    const auto pens = [](int e, int x, int) {
        return e == 1 ? 1 : e == 2 ? 2 : e == 3 ? (x < 4 ? 1 : 15) : 0;
    };
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    const uint32_t set_regions[4] = {MEMREGION_GFX1, MEMREGION_GFX2, is_mnight(s.game) ? MEMREGION_GFX2 : MEMREGION_GFX3,
                                     MEMREGION_GFX3};
    const int sets = is_mnight(s.game) ? 4 : 3;
    for (int set = 0; set < sets; set++) {
        if (is_mnight(s.game) && set == 2) continue;  // the 32x32 sprites share the 16x16 sprites' bytes
        // Encoding needs the game's own decode entry, as the same element number has a different
        // bit layout in each set.
        encode_graphics_set(r[set_regions[set]], d[set], pens);
    }
    // The high part of the index is added so that 256-byte pages differ: offset 0 holds 0 and
    // offset 0x100 holds 1.
    auto pcm = r.find(MEMREGION_SOUND1);
    if (pcm != r.end())
        for (size_t i = 0; i < pcm->second.size(); i++) pcm->second[i] = uint8_t(i * 7 + (i >> 8));
    return r;
}

}  // namespace vt::ninjakd2
