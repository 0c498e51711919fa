/*
 * Turns a PangScene into ROM images for the game named by the caller. It first prepares the
 * palette, tile, colour and object data as memory blocks, then arranges them in three program
 * stages, because some blocks share an address and need a port write in between. The built
 * program, the bank marks, the graphics and the optional samples then go into their regions.
 */
#include "pang_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

#include <string>
#include "z80_board_scene.h"

namespace vt {

uint32_t pang_colour(int i) {
    // Multiplying by 0x11 widens four bits to eight: i = 0x123 has red 3, green 2 and blue 1 + 8 =
    // 9, giving 0x332299.
    const uint32_t r = i & 15, g = (i >> 4) & 15, b = ((i >> 8) & 7) + 8;
    return r * 0x11 << 16 | g * 0x11 << 8 | b * 0x11;
}

RegionImages pang_images(const char* game, const PangScene& s) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    std::vector<uint8_t> lo(0x800), hi(0x800), tiles(0x1000), colours(0x800), objects(0x1000, 0);
    for (int i = 0; i < 0x400; i++) {
        for (int bank = 0; bank < 2; bank++) {
            const int c = i + 0x400 * bank;
            std::vector<uint8_t>& pal = bank ? hi : lo;
            // The even byte holds green above blue and the odd byte red, so colour 0x123 is stored
            // as 0x29, 0x03.
            pal[2 * i] = static_cast<uint8_t>(((c >> 4) & 15) << 4 | (((c >> 8) & 7) + 8));
            pal[2 * i + 1] = static_cast<uint8_t>(c & 15);
        }
    }
    for (int c = 0; c < 0x800; c++) {
        tiles[2 * c] = static_cast<uint8_t>(c % 14 + 1);
        colours[c] = static_cast<uint8_t>((c / 64) % 8);
    }
    // Records run downwards in steps of 0x20 from 0xFC0, so there is room for 127; each needs at
    // least four bytes.
    for (size_t i = 0; i < s.objects.size(); i++)
        for (int k = 0; k < 4; k++) objects[0xFC0 - 0x20 * i + k] = s.objects[i][k];
    std::vector<BlktigerStage> stages(3);
    stages[0].pre_ports = {{0x00, 0x20}};
    stages[0].blocks = {{0xC000, hi}};
    stages[1].pre_ports = {{0x00, 0x00}, {0x07, 0x00}};
    stages[1].blocks = {{0xC000, lo}, {0xD000, tiles}, {0xC800, colours}};
    // Tiles and objects both go to 0xD000, so port 07 must change after the tiles are written.
    stages[2].pre_ports = {{0x07, 0x01}};
    stages[2].blocks = {{0xD000, objects}};
    if (std::string(game) == "mgakuen") {
        // One palette bank, and the object RAM at F000 of its own.
        stages[0] = BlktigerStage{};
        stages[2].pre_ports.clear();
        stages[2].blocks = {{0xF000, objects}};
    }
    stages[2].pokes = s.pokes;
    stages[2].port_writes = {{0x07, s.video_bank}, {0x00, s.gfxctrl}};
    // The scene's own port writes come last and so can override the two values above.
    stages[2].port_writes.insert(stages[2].port_writes.end(), s.port_writes.begin(), s.port_writes.end());
    std::vector<uint8_t>& cpu1 = im[MEMREGION_CPU1];
    build_staged_program(PANG_RAM, stages, s.reads, s.port_reads, cpu1);
    // The bootlegs fetch opcodes from the region's second half.
    const std::string name = game;
    const bool bootleg = name == "pangb" || name == "blockbl";
    const size_t data_end = bootleg ? cpu1.size() / 2 : cpu1.size();
    if (bootleg)
        for (size_t i = 0; i < 0x8000; i++) cpu1[data_end + i] = cpu1[i];
    // Each 0x4000-byte bank starts with its own mark, 0xC0 at 0x10000 and 0xC1 at 0x14000.
    // Stopping at data_end keeps the marks out of the bootlegs' opcode half.
    for (size_t b = 0; 0x10000 + 0x4000 * b < data_end; b++)
        cpu1[0x10000 + 0x4000 * b] = static_cast<uint8_t>(0xC0 + b);

    encode_gfx_set(im, g, 0, [](int code, int, int) { return static_cast<uint8_t>(code % 16); });
    // Unused object records are all zero and select sprite 0, which must therefore be transparent.
    encode_gfx_set(im, g, 1, [](int code, int, int) { return static_cast<uint8_t>(code == 0 ? 15 : code % 16); });
    if (!s.sound1.empty()) {
        std::vector<uint8_t>& snd = im[MEMREGION_SOUND1];
        for (size_t i = 0; i < s.sound1.size() && i < snd.size(); i++) snd[i] = s.sound1[i];
    }
    return im;
}

}  // namespace vt
