/*
 * Builds the ROM images for a board with a 68000 and a sound Z80, and the drawing steps that its
 * scenes share. The address and colour helpers say where a pixel lies and what it should look
 * like, base_steps sets up the palette and overlay, and a scene adds its own steps after those.
 * images then assembles the scene, the sound program and one ADPCM sample. The sound program
 * leaves its counts, last command and sample status in RAM.
 */
#include "blockout_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt::blockout {

// Blue is 2 or 7 for colours below 512, so none of them is black. Colour 0x123 gives 0x0723, and
// 512, the overlay's, gives 0x0F00.
uint16_t colour_word(uint32_t n) {
    const uint32_t r = n & 15, g = (n >> 4) & 15, b = n == 512 ? 15 : 2 + 5 * ((n >> 8) & 1);
    return static_cast<uint16_t>(b << 8 | g << 4 | r);
}

uint32_t colour_rgb(uint32_t n) {
    const uint16_t w = colour_word(n);
    // The four weights add up to 255, so a component of 15 is full brightness and one of 7 is 14 +
    // 31 + 67 = 112. Bits above the low four are ignored, which lets the caller pass the shifted
    // word unmasked.
    auto weigh = [](uint32_t v) { return 14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1); };
    return weigh(w) << 16 | weigh(w >> 4) << 8 | weigh(w >> 8);
}

std::vector<M68kStep> base_steps() {
    std::vector<uint16_t> palette(512);
    for (uint32_t c = 0; c < 512; c++) palette[c] = colour_word(c);
    // The planes start cleared.
    return {m68k_block_w(0x280200, palette), m68k_write_w(0x280002, colour_word(512)), m68k_fill_w(0x200000, 0, 0x4000)};
}

// A plane holds one byte a pixel and 512 bytes a line, so a word write covers two pixels.
uint32_t front_at(int x, int y) { return 0x180000 + uint32_t(y) * 512 + uint32_t(x); }
uint32_t back_at(int x, int y) { return 0x1A0000 + uint32_t(y) * 512 + uint32_t(x); }
uint32_t overlay_at(int k, int y) { return 0x200000 + uint32_t(y) * 128 + 2 * uint32_t(k); }

namespace {

// Changes HL, so both interrupt routines save it first.
void count_word(Z80Emitter& z, uint16_t at) {
    z.ld_hl_mem(at);
    z.inc_hl();
    z.ld_mem_hl(at);
}

std::vector<uint8_t> sound_program(const SoundOptions& o) {
    Z80Emitter z(0);
    auto opm = [&](uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.ld_mem_a(0x8800);
        z.ld_a_n(v);
        z.ld_mem_a(0x8801);
    };
    z.di();
    z.ld_sp_nn(0x87F0);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    count_word(z, SOUND_IRQS);
    // Clears timer A's flag and keeps the timer and its interrupt on; with the flag left set, the
    // interrupt line would stay active after the return.
    opm(0x14, 0x15);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_a_mem(0xA000);
    z.ld_mem_a(SOUND_COMMAND);
    count_word(z, SOUND_NMIS);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(SOUND_NMIS);
    z.ld_mem_hl(SOUND_IRQS);
    // The 16-bit store also clears SOUND_STATUS, the byte after the command, before the loop
    // starts to gather bits there.
    z.ld_mem_hl(SOUND_COMMAND);
    if (o.sample) {
        // Asks the OKIM6295 for phrase 1, then starts it on the first channel without attenuation.
        z.ld_a_n(0x81);
        z.ld_mem_a(0x9800);
        z.ld_a_n(0x10);
        z.ld_mem_a(0x9800);
    }
    if (o.tone) {
        opm(0x20, 0xC7);
        for (uint8_t slot = 0; slot < 32; slot += 8) {
            opm(static_cast<uint8_t>(0x40 + slot), 0x01);
            // With algorithm 7 all four operators are heard directly, so the other three are
            // turned down fully to leave one sine.
            opm(static_cast<uint8_t>(0x60 + slot), slot == 0 ? 0x00 : 0x7F);
            opm(static_cast<uint8_t>(0x80 + slot), 0x1F);
            opm(static_cast<uint8_t>(0xA0 + slot), 0x00);
            opm(static_cast<uint8_t>(0xC0 + slot), 0x00);
            opm(static_cast<uint8_t>(0xE0 + slot), 0x0F);
        }
        opm(0x28, 0x4A);
        opm(0x30, 0x00);
        // Keys on just the first operator of channel 0, the one left audible.
        opm(0x08, 0x08);
    }
    opm(0x10, 0x00);
    opm(0x11, 0x00);
    opm(0x14, 0x15);
    z.ei();
    z.label("loop");
    z.halt();
    z.ld_a_mem(0x9800);
    z.ld_hl_nn(SOUND_STATUS);
    // Status bits are gathered rather than replaced, so a channel seen playing at one wake-up
    // still shows after its sample has ended.
    z.byte(0xB6);  // OR (HL)
    z.ld_ihl_a();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000, 0);
    return rom;
}

}  // namespace

RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    if (scene.ram == 0) scene.ram = RAM;
    im[MEMREGION_CPU1] = build_m68k_scene(scene, im[MEMREGION_CPU1].size());
    im[MEMREGION_CPU2] = sound_program(sound);
    std::vector<uint8_t>& s = im[MEMREGION_SOUND1];
    // Phrase 1's table entry, at 8 bytes a phrase: start 0x000400 and end 0x0013FF. The data
    // alternates 16 bytes of rising steps with 16 of falling ones.
    const uint8_t entry[] = {0x00, 0x04, 0x00, 0x00, 0x13, 0xFF};
    for (int i = 0; i < 6; i++) s[8 + i] = entry[i];
    for (uint32_t a = 0x400; a < 0x1400; a++) s[a] = ((a >> 4) & 1) ? 0x77 : 0xFF;
    return im;
}

M68kBoardScene showcase() {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = base_steps();
    // Back plane: horizontal bands; front plane: a block of colours; the
    // overlay: a frame.
    for (int y = 8; y < 248; y += 4)
        s.steps.push_back(m68k_fill_w(back_at(0, y), static_cast<uint16_t>(((y / 16) & 15) * 0x0101 + 0x1020), 160));
    for (int y = 60; y < 140; y += 2)
        for (int x = 80; x < 240; x += 16)
            s.steps.push_back(m68k_write_w(front_at(x, y), static_cast<uint16_t>((1 + (x / 16 + y / 20) % 40) * 0x0101)));
    for (int k = 0; k < 40; k++) s.steps.push_back(m68k_write_w(overlay_at(k, 30), 0x00FF));
    for (int y = 30; y < 200; y += 3) s.steps.push_back(m68k_write_w(overlay_at(2, y), 0x0080));
    return s;
}

}  // namespace vt::blockout
