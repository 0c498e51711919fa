/*
 * Builds ROM regions for the 68000 games in two separate paths. mcr68_images looks up the game's
 * addresses, writes the main program itself and picks the sound program from the driver's second
 * CPU slot. Zwackery takes two calls: zwackery_main_scene returns a scene the caller may still
 * change, and zwackery_images assembles it and adds graphics and sound. In both, the program
 * copies palette and cells first, then the sprites, and makes the scene's own steps last, so those
 * steps can change what was copied.
 */
#include "mcr68_scenes.h"

#include <string>

#include "boardvideo/mcr.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"
#include "z80_board_scene.h"

namespace vt {

Mcr68Layout mcr68_layout(const char* game) {
    const std::string g = game;
    if (g == "trisport") return {0x100000, 0x160000, 0x140000, 0x120000, 0x1A0000};
    if (g == "pigskin") return {0x140000, 0x100000, 0x160000, 0x0C0000, 0x1A0000};
    return {0x060000, 0x070000, 0x080000, 0x090000, 0x0C0000};
}

// 83 is odd, so the nine-bit words do not repeat within the 64 colours. Word 1 is 88 (0x058): red
// level 1, blue 3, green 0.
uint16_t mcr68_palette_word(int n) { return static_cast<uint16_t>((n * 83 + 5) & 0x1FF); }

uint32_t mcr68_colour(int n) {
    const uint16_t w = mcr68_palette_word(n);
    return uint32_t(mcr_gun((w >> 6) & 7)) << 16 | uint32_t(mcr_gun(w & 7)) << 8 | mcr_gun((w >> 3) & 7);
}

std::vector<uint16_t> mcr68_sprite(int xbyte, int ybyte, bool high, uint16_t code) {
    return {uint16_t(ybyte), uint16_t(0x03 | (high ? 0x04 : 0)), code, uint16_t(xbyte)};
}

namespace {

// The code runs at 0x8000 but is stored from region offset 0x10000, which puts the reset vector at
// offset 0x17FFE. The low byte at 0x0101 is counted up, and the high byte at 0x0100 moves only
// when the low one wraps to 0.
void williams_program(std::vector<uint8_t>& rom) {
    M6809Emitter e(0x8000);
    e.lds_imm(0x0700);
    e.label("loop");
    e.inc_ext(0x0101);
    e.bne("loop");
    e.inc_ext(0x0100);
    e.bra("loop");
    e.org(0xFFFE);
    e.word(0x8000);
    const std::vector<uint8_t>& image = e.image();
    for (size_t i = 0; i < image.size() && 0x10000 + i < rom.size(); i++) rom[0x10000 + i] = image[i];
}

}  // namespace

RegionImages mcr68_images(const char* game, const Mcr68Scene& s) {
    const GameEntry* entry = game_list[find_game(game)];
    RegionImages im = blank_regions(entry);
    encode_gfx_set(im, entry, 0, mcr_tile_pen);
    encode_gfx_set(im, entry, 1, mcr_sprite_pen);
    for (uint8_t& b : im[MEMREGION_GFX1]) b = static_cast<uint8_t>(~b);  // the inits invert them back
    const Mcr68Layout l = mcr68_layout(game);
    M68kBoardScene m;
    m.ram = l.ram;
    std::vector<uint16_t> palette(64);
    for (int n = 0; n < 64; n++) palette[size_t(n)] = mcr68_palette_word(n);
    std::vector<uint16_t> cells = s.cells;
    if (cells.empty()) {
        cells.assign(2048, 0);
        // A cell takes two words, tile then attribute, so the 1024 cells fill the 2048 words.
        for (int c = 0; c < 1024; c++) {
            cells[size_t(2 * c)] = static_cast<uint16_t>(mcr_standard_tile(c));
            cells[size_t(2 * c + 1)] = 0x30;  // colour 0
        }
    }
    m.steps = {m68k_block_w(l.palette, palette), m68k_block_w(l.video, cells)};
    if (!s.sprites.empty()) m.steps.push_back(m68k_block_w(l.sprites, s.sprites));
    m.steps.insert(m.steps.end(), s.steps.begin(), s.steps.end());
    m.late_steps = s.late_steps;
    m.reads = s.reads;
    im[MEMREGION_CPU1] = build_m68k_scene(m, 0x40000);
    const CpuSlot& sound = entry->drv->cpu[1];
    if (sound.cpu_type == (CPU_M68000 | CPU_AUDIO_FLAG)) build_dac68k_program(s.dac, 0x060000, 0x070000, im[MEMREGION_CPU2]);
    if (sound.cpu_type == (CPU_M6809 | CPU_AUDIO_FLAG)) {
        // Two sound boards carry a 6809; the clock of 2000000 tells the Williams one from the DAC
        // board.
        if (sound.clock == 2000000)
            williams_program(im[MEMREGION_CPU2]);
        else
            build_dac6809_program(s.dac, im[MEMREGION_CPU2]);
    }
    return im;
}

uint16_t zwackery_palette_word(int n) { return static_cast<uint16_t>(~(n * 37 + 11)); }

// Works on the word before inversion, low 15 bits. For n = 1 that is 48: green 16, blue 1, red 0.
// Five bits widen as v x 8 + v / 4, so 31 reaches 255 and colour 1 is 0x008408.
uint32_t zwackery_colour(int n) {
    const uint32_t c = static_cast<uint32_t>(n * 37 + 11) & 0x7FFF;
    auto w = [](uint32_t v) { return v * 8 + v / 4; };
    return w((c >> 10) & 31) << 16 | w(c & 31) << 8 | w((c >> 5) & 31);
}

std::vector<uint16_t> zwackery_sprite(int xbyte, int ybyte, bool colour7, uint16_t code) {
    // The two attribute words differ in bits 2-4, all set for colour 0 and all clear for colour 7.
    return {uint16_t(ybyte), uint16_t(colour7 ? 0x60 : 0x7C), code, uint16_t(xbyte)};
}

M68kBoardScene zwackery_main_scene(const Mcr68Scene& s) {
    constexpr uint32_t RAM = 0x080000, PIA2 = 0x104000;
    M68kBoardScene m;
    m.ram = RAM;
    std::vector<uint16_t> palette(4096);
    for (int n = 0; n < 4096; n++) palette[size_t(n)] = zwackery_palette_word(n);
    std::vector<uint16_t> cells = s.cells;
    if (cells.empty()) cells.assign(2048, zwackery_cell(2, 1));
    m.steps = {m68k_write_b(PIA2 + 2, 0x07),  // CA1 rising edges interrupt
               m68k_block_w(0x802000, palette), m68k_block_w(0x800000, cells)};
    if (!s.sprites.empty()) m.steps.push_back(m68k_block_w(0xC00000, s.sprites));
    m.steps.insert(m.steps.end(), s.steps.begin(), s.steps.end());
    // This read of the PIA's port drops its interrupt request; without it level 5 would be taken
    // again straight after the routine returns.
    m.level_steps[5] = {m68k_copy_w(PIA2, RAM + 0x200)};  // acknowledges
    m.late_steps = s.late_steps;
    m.late_level = 5;
    m.reads = s.reads;
    return m;
}

RegionImages zwackery_images(const M68kBoardScene& main, const DacProgram& dac) {
    const GameEntry* entry = game_list[find_game("zwackery")];
    RegionImages im = blank_regions(entry);
    encode_gfx_set(im, entry, 0, [](int code, int x, int) -> uint8_t { return (code == 1 && x < 8) || code == 2 ? 255 : 0; });
    encode_gfx_set(im, entry, 1, mcr_sprite_pen);
    for (uint8_t& b : im[MEMREGION_GFX1]) b = static_cast<uint8_t>(~b);  // the init inverts them back
    std::vector<uint8_t>& colours = im[MEMREGION_GFX3];
    // Each tile has 32 colour bytes in pairs, the even one for clear pixels and the odd one for
    // set pixels. Tile 1 starts at byte 32 and tile 2 at 64; tile 0 is left as it was.
    for (size_t k = 0; k < 32; k++) {
        colours[32 + k] = k & 1 ? 0x85 : 0x05;
        colours[64 + k] = k & 1 ? 0x04 : 0x03;
    }
    im[MEMREGION_CPU1] = build_m68k_scene(main, 0x40000);
    build_dac68k_program(dac, 0x018000, 0x01C000, im[MEMREGION_CPU2]);
    return im;
}

}  // namespace vt
