/*
 * Builds the programs and ROM regions of three Konami 68000 boards from scene descriptions. For
 * each board a program function puts palette and chip set-up ahead of the scene's own steps, and
 * an images function assembles that program, adds a Z80 sound program where the board has one to
 * run, and encodes graphics whose pens follow from the element code. Helpers for cells, sprites
 * and EEPROM commands return steps for a scene to append. The colour functions use the same
 * palette and pen formulas as the encoders, so both sides have to change together. Regions that
 * the game joins at start are encoded in their joined form first and unjoined last.
 */
#include "konami68k_scenes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

extern const GameEntry driver_ultraman;

namespace vt {

namespace {

// Repeats the top three bits at the bottom, so that 31 becomes 255 and 16 becomes 132.
uint32_t k68k_expand5(uint32_t v) { return (v << 3) | (v >> 2); }

// Pads the program with zeros to the region's size. A longer program throws, as cutting it would
// lose code without a sign.
std::vector<uint8_t> k68k_sized(std::vector<uint8_t> image, size_t size) {
    if (image.size() > size) throw std::length_error("program past its region");
    image.resize(size, 0);
    return image;
}

void k68k_add(std::vector<M68kStep>& to, const std::vector<M68kStep>& from) { to.insert(to.end(), from.begin(), from.end()); }

// Carries over the late and level steps but not s.steps: each board appends those itself, after
// its own set-up.
M68kBoardScene k68k_base_program(const Konami68kScene& s, uint32_t ram) {
    M68kBoardScene m;
    m.ram = ram;
    m.late_steps = s.late_steps;
    m.late_count = s.late_count;
    m.level_steps = s.level_steps;
    return m;
}

// Pens of 8 x 8 tile `code` and 16 x 16 cell `code`: code 0 blank, others
// pen 15 in the top-left corner (2 x 2, 4 x 4) and 1 + code % 14 elsewhere.
uint8_t k68k_tile_pen(int code, int x, int y) {
    if (code == 0) return 0;
    // The body pen stays within 1 to 14, so it is neither blank nor the corner's 15. Codes 14
    // apart look alike: 1 and 15 both give pen 2.
    return x < 2 && y < 2 ? 15 : static_cast<uint8_t>(1 + code % 14);
}
uint8_t k68k_cell_pen(int code, int x, int y) {
    if (code == 0) return 0;
    return x < 4 && y < 4 ? 15 : static_cast<uint8_t>(1 + code % 14);
}

// 051960 cells: four planes a byte apart, 16 x 16 as four 8 x 8 quarters.
void k68k_encode_k051960_cells(std::vector<uint8_t>& region, int first, int last) {
    const uint32_t planes[4] = {0, 8, 16, 24};
    uint32_t xo[16], yo[16];
    // Offsets are in bits. A quarter is eight rows of 32 bits, so the right half starts 256 bits
    // on and the lower half 512; a whole cell takes 1,024 bits, or 128 bytes.
    for (uint32_t i = 0; i < 8; i++) xo[i] = i, xo[i + 8] = 256 + i, yo[i] = 32 * i, yo[i + 8] = 512 + 32 * i;
    std::vector<uint8_t> pens(256);
    for (int c = first; c <= last; c++) {
        // Checked before encoding, since encode_element gets only a bare pointer and cannot see
        // the region's end.
        if ((static_cast<size_t>(c) + 1) * 128 > region.size()) throw std::out_of_range("cell past region");
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) pens[static_cast<size_t>(y * 16 + x)] = k68k_cell_pen(c, x, y);
        encode_element(region.data(), static_cast<uint32_t>(c) * 1024, 16, 16, 4, planes, xo, yo, pens.data());
    }
}

// 052109 tiles: four planes a byte apart, rows of four bytes.
void k68k_encode_k052109_tiles(std::vector<uint8_t>& region, int first, int last) {
    // The planes run in the opposite order to the 051960's. A tile takes 32 bytes, so the region
    // must hold at least (last + 1) * 32.
    const uint32_t planes[4] = {24, 16, 8, 0};
    uint32_t xo[8], yo[8];
    for (uint32_t i = 0; i < 8; i++) xo[i] = i, yo[i] = 32 * i;
    std::vector<uint8_t> pens(64);
    for (int c = first; c <= last; c++) {
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) pens[static_cast<size_t>(y * 8 + x)] = k68k_tile_pen(c, x, y);
        encode_element(region.data(), static_cast<uint32_t>(c) * 256, 8, 8, 4, planes, xo, yo, pens.data());
    }
}

// 053247 cells: 16 x 16, nibbles, rows of eight bytes.
void k68k_encode_k053247_cells(std::vector<uint8_t>& region, int first, int last) {
    const uint32_t planes[4] = {0, 1, 2, 3};
    // The two bytes of each 16-bit word are swapped: pixels 0 and 1 lie in byte 1, pixels 2 and 3
    // in byte 0.
    constexpr uint32_t XO[16] = {8, 12, 0, 4, 24, 28, 16, 20, 40, 44, 32, 36, 56, 60, 48, 52};
    uint32_t yo[16];
    for (uint32_t i = 0; i < 16; i++) yo[i] = 64 * i;
    std::vector<uint8_t> pens(256);
    for (int c = first; c <= last; c++) {
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) pens[static_cast<size_t>(y * 16 + x)] = k68k_cell_pen(c, x, y);
        encode_element(region.data(), static_cast<uint32_t>(c) * 1024, 16, 16, 4, planes, XO, yo, pens.data());
    }
}

// What a region must hold for one pass of the word join to give `region`.
void k68k_unjoin_2(std::vector<uint8_t>& region) {
    // Even 16-bit words go to the first half and odd ones to the second: bytes 0 1 2 3 4 5 6 7
    // become 0 1 4 5 2 3 6 7. The size must be a multiple of four, or the bytes left over come out
    // as zero.
    const size_t words = region.size() / 2, half = words / 2;
    std::vector<uint8_t> out(region.size());
    for (size_t k = 0; k < half; k++) {
        out[2 * k] = region[4 * k], out[2 * k + 1] = region[4 * k + 1];
        out[2 * (half + k)] = region[4 * k + 2], out[2 * (half + k) + 1] = region[4 * k + 3];
    }
    region.swap(out);
}

// An OKIM6295 ROM whose sample 1 runs from 0x400 to 0x5FF.
std::vector<uint8_t> k68k_oki_samples(size_t size) {
    std::vector<uint8_t> rom(size, 0);
    // The start and end addresses, three bytes each with the high byte first. Entries are eight
    // bytes long, which puts sample 1 at byte 8.
    const uint8_t entry[8] = {0x00, 0x04, 0x00, 0x00, 0x05, 0xFF, 0, 0};
    if (size >= 16) std::copy(entry, entry + 8, rom.begin() + 8);
    // Sixteen bytes of the largest step down, then sixteen of the largest step up, making a
    // triangle-like wave. Both bounds are tested so that a small region is not overrun.
    for (size_t i = 0x400; i < 0x600 && i < size; i++) rom[i] = (i / 16) % 2 ? 0x77 : 0xFF;
    return rom;
}

std::vector<uint16_t> k68k_palette_words(int count) {
    std::vector<uint16_t> w(static_cast<size_t>(count));
    for (int i = 0; i < count; i++) w[static_cast<size_t>(i)] = k68k_colour_word(i);
    return w;
}

}  // namespace

// The multiplier is odd, so entries below 32,768 all get different words and a wrong palette index
// shows as a wrong colour. Entry 1 is 5363, or 0x14F3.
uint16_t k68k_colour_word(int i) { return static_cast<uint16_t>((i * 4129 + 1234) & 0x7FFF); }

// Entry 1 splits into 5, 7 and 19, which expand to 0x29399C.
uint32_t k68k_colour_rgb(int i) {
    const uint16_t w = k68k_colour_word(i);
    return k68k_expand5((w >> 10) & 31) << 16 | k68k_expand5((w >> 5) & 31) << 8 | k68k_expand5(w & 31);
}

// Entry 1 gives 0x9C3929 here, red and blue changing places.
uint32_t k68k_colour_rgb_bgr(int i) {
    const uint16_t w = k68k_colour_word(i);
    return k68k_expand5(w & 31) << 16 | k68k_expand5((w >> 5) & 31) << 8 | k68k_expand5((w >> 10) & 31);
}

// Sixteen pens to a colour code: colour 2 with code 20 is entry 32 + 1 + 6 = 39. Code 0 is drawn
// blank, so the result does not apply to it.
uint32_t k68k_body(int colour_code, int code) { return k68k_colour_rgb(colour_code * 16 + 1 + code % 14); }
uint32_t k68k_corner(int colour_code) { return k68k_colour_rgb(colour_code * 16 + 15); }

std::vector<uint8_t> build_k68k_sound_z80(uint16_t ram, uint16_t latch, const Konami68kScene& s, bool irq) {
    Z80Emitter e(0);
    e.di();
    e.jp("main");
    // Emits the body shared by both interrupt routines. AF is saved because it is the only
    // register pair they change. The counter is one byte and goes from 255 back to 0.
    auto counting = [&](uint16_t counter) {
        counter = static_cast<uint16_t>(ram + counter);
        e.push_af();
        e.ld_a_mem(latch);
        e.ld_mem_a(static_cast<uint16_t>(ram + K68K_SOUND_COMMAND));
        e.ld_a_mem(counter);
        e.byte(0x3C);  // INC A
        e.ld_mem_a(counter);
        e.pop_af();
    };
    e.org(0x38);
    counting(K68K_SOUND_IRQS);
    // Taking an interrupt turns further ones off, so they must be enabled again. EI acts only
    // after the next instruction, which lets RETI finish first.
    e.ei();
    e.reti();
    e.org(0x66);
    counting(K68K_SOUND_NMIS);
    // No EI here: RETN restores the interrupt state from before the NMI, so a program built
    // without irq keeps its IRQs off.
    e.retn();
    e.org(0x100);
    e.label("main");
    // The stack grows down from here, well away from the counters at the base of RAM.
    e.ld_sp_nn(static_cast<uint16_t>(ram + 0x700));
    e.im(1);
    e.ld_a_n(0);
    for (uint16_t c : {K68K_SOUND_IRQS, K68K_SOUND_COMMAND, K68K_SOUND_NMIS}) e.ld_mem_a(static_cast<uint16_t>(ram + c));
    // Writes come first, then copies, and IRQs are enabled only after both, so an IRQ cannot split
    // a chip's register and data writes. An NMI still can come between them.
    for (const auto& [at, value] : s.sound_writes) {
        e.ld_a_n(value);
        e.ld_mem_a(at);
    }
    for (const auto& [from, to] : s.sound_copies) {
        e.ld_a_mem(from);
        e.ld_mem_a(to);
    }
    if (irq) e.ei();
    e.label("idle");
    e.jr("idle");
    return e.image();
}

void encode_k68k_zoom_tiles(std::vector<uint8_t>& region, int first, int last) {
    const uint32_t planes[4] = {0, 1, 2, 3};
    uint32_t xo[16], yo[16];
    // Pixels are packed nibbles in plain order, eight bytes to a row and 128 to a tile, with no
    // byte swap as in the 053247 cells.
    for (uint32_t i = 0; i < 16; i++) xo[i] = 4 * i, yo[i] = 64 * i;
    std::vector<uint8_t> pens(256);
    for (int c = first; c <= last; c++) {
        if ((static_cast<size_t>(c) + 1) * 128 > region.size()) throw std::out_of_range("tile past region");
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) pens[static_cast<size_t>(y * 16 + x)] = k68k_cell_pen(c, x, y);
        encode_element(region.data(), static_cast<uint32_t>(c) * 1024, 16, 16, 4, planes, xo, yo, pens.data());
    }
}

Z80Writes k68k_ym2151_a440(uint16_t at) {
    Z80Writes w;
    // Selects the register at the first port, then sends its value to the second; the pair must
    // stay together in this order.
    auto put = [&](uint8_t reg, uint8_t data) {
        w.push_back({at, reg});
        w.push_back({static_cast<uint16_t>(at + 1), data});
    };
    // Both outputs on, no feedback, and algorithm 7, in which all four operators are heard
    // directly.
    put(0x20, 0xC7);
    put(0x28, 0x4A);
    put(0x30, 0x00);
    for (uint8_t op : {0, 8, 16, 24}) {
        put(static_cast<uint8_t>(0x40 + op), 1);
        // Total level 0 is loudest and 0x7F quietest. Only the last operator is left audible,
        // which keeps the tone a plain sine.
        put(static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        put(static_cast<uint8_t>(0x80 + op), 0x1F);
        put(static_cast<uint8_t>(0xE0 + op), 0x0F);
    }
    // Keys on all four operators of channel 0. It comes last because the envelopes start here and
    // need their rates and levels already set.
    put(0x08, 0x78);
    return w;
}

// ---- Ultraman -------------------------------------------------------------

M68kBoardScene ultraman_program(const Konami68kScene& s) {
    M68kBoardScene m = k68k_base_program(s, ULTRAMAN_RAM);
    m.steps.push_back(m68k_block_w(0x180000, k68k_palette_words(4096)));
    for (uint32_t n = 0; n < 3; n++) {
        const uint32_t ctrl = 0x207F80 + 0x20 * n;
        // Clears the whole register block before the two increments are set; the other way round
        // would wipe them.
        for (uint32_t reg = 0; reg < 16; reg++) m.steps.push_back(m68k_write_w(ctrl + 2 * reg, 0));
        m.steps.push_back(m68k_write_w(ctrl + 2 * 2, 0x08));   // x increment 0x0800
        m.steps.push_back(m68k_write_w(ctrl + 2 * 10, 0x08));  // y increment 0x0800
    }
    // The scene's steps follow the set-up, so they may change the palette or the zoom registers.
    k68k_add(m.steps, s.steps);
    m.reads = {0x1C0000, 0x1C0002, 0x1C0004, 0x1C0006, 0x1C0008};
    return m;
}

std::vector<M68kStep> ultraman_zoom_cell(int layer, int col, int row, uint8_t code, uint8_t attr) {
    // Layers lie 0x1000 bytes apart with 32 cells to a row, the attributes 0x800 above the codes.
    // Layer 1, column 2, row 3 has its code at 0x2050C4 and its attribute at 0x2058C4.
    const uint32_t at = 0x204000 + 0x1000 * static_cast<uint32_t>(layer) + 2 * static_cast<uint32_t>(row * 32 + col);
    return {m68k_write_w(at, code), m68k_write_w(at + 0x800, attr)};
}

std::vector<M68kStep> ultraman_sprite(int entry, const std::array<uint8_t, 8>& bytes) {
    std::vector<M68kStep> s;
    // Each byte takes a word of its own, so entries are 16 bytes apart: entry 3 starts at
    // 0x304830.
    for (uint32_t i = 0; i < 8; i++)
        s.push_back(m68k_write_w(0x304800 + 2 * (8 * static_cast<uint32_t>(entry) + i), bytes[i]));
    return s;
}

RegionImages ultraman_images(const Konami68kScene& s) {
    RegionImages r = blank_regions(&driver_ultraman);
    r[MEMREGION_CPU1] = build_m68k_scene(ultraman_program(s), r[MEMREGION_CPU1].size());
    // Built without IRQs: on this board only the NMI counter moves, and the command is copied on
    // each NMI.
    r[MEMREGION_CPU2] = k68k_sized(build_k68k_sound_z80(ULTRAMAN_SOUND_RAM, 0xC000, s, false), r[MEMREGION_CPU2].size());
    k68k_encode_k051960_cells(r[MEMREGION_GFX1], 1, 255);
    k68k_unjoin_2(r[MEMREGION_GFX1]);
    for (uint32_t g : {MEMREGION_GFX2, MEMREGION_GFX3, MEMREGION_GFX4}) {
        encode_k68k_zoom_tiles(r[g], 1, 255);
        // Codes 2,048 apart never share a body pen, as 2,048 leaves 4 when divided by 14: tile 1
        // has pen 2 and tile 0x801 pen 6. A wrong tile bank therefore shows.
        encode_k68k_zoom_tiles(r[g], 0x801, 0x8FF);
    }
    r[MEMREGION_SOUND1] = k68k_oki_samples(r[MEMREGION_SOUND1].size());
    return r;
}

// ---- Gradius III ----------------------------------------------------------

M68kBoardScene gradius3_program_a(const Gradius3Scene& s) {
    M68kBoardScene m = k68k_base_program(s.a, GRADIUS3_RAM_A);
    m.steps.push_back(m68k_block_w(0x080000, k68k_palette_words(2048)));
    // The palette is complete before this word releases CPU B. With write_control off, the scene's
    // own steps have to make the write if CPU B is to run.
    if (s.write_control) m.steps.push_back(m68k_write_w(0x0C0000, s.control));
    k68k_add(m.steps, s.a.steps);
    m.reads = {0x0C8000, 0x0C8002, 0x0C8004, 0x0C8006, 0x0D0000, 0x0D0002};
    return m;
}

M68kBoardScene gradius3_program_b(const Gradius3Scene& s) {
    M68kBoardScene m;
    m.ram = GRADIUS3_RAM_B;
    // The mask goes first, so a scene step that writes the same address has the last word.
    m.steps.push_back(m68k_write_w(0x140000, s.b_mask));
    k68k_add(m.steps, s.b_steps);
    m.late_steps = s.b_late;
    m.late_count = s.b_late_count;
    m.late_level = 2;  // CPU B takes levels 1 and 2 each frame: count the frames
    m.level_steps = s.b_level_steps;
    return m;
}

std::vector<uint16_t> gradius3_char_words(int code) {
    std::vector<uint16_t> w;
    for (int y = 0; y < 8; y++)
        for (int half = 0; half < 2; half++) {
            uint16_t v = 0;
            // Four pixels to a word, the leftmost in the top nibble. Code 3 gives 0xFF44, 0x4444
            // for its first two rows and 0x4444, 0x4444 for the rest.
            for (int k = 0; k < 4; k++) v = static_cast<uint16_t>(v << 4 | k68k_tile_pen(code, 4 * half + k, y));
            w.push_back(v);
        }
    return w;
}

M68kStep gradius3_char(uint32_t gfxram, int code) {
    // A character is 32 bytes, so code 5 starts 0xA0 into the graphics RAM.
    return m68k_block_w(gfxram + 32 * static_cast<uint32_t>(code), gradius3_char_words(code));
}

std::vector<M68kStep> gradius3_cell(uint32_t base, int layer, int col, int row, uint8_t code, uint8_t attr) {
    // The chip offset counts bytes, but each one takes a word in the window, hence the doubling.
    // Layer 1, column 3, row 2 is offset 0x883: attribute at base + 0x1106, code at base + 0x5106.
    const uint32_t o = 0x800 * static_cast<uint32_t>(layer) + 64 * static_cast<uint32_t>(row) + static_cast<uint32_t>(col);
    return {m68k_write_w(base + 2 * o, attr), m68k_write_w(base + 2 * (o + 0x2000), code)};
}

std::vector<M68kStep> gradius3_sprite(int entry, const std::array<uint8_t, 8>& bytes) {
    std::vector<M68kStep> s;
    for (uint32_t i = 0; i < 8; i++)
        s.push_back(m68k_write_w(0x2C0800 + 2 * (8 * static_cast<uint32_t>(entry) + i), bytes[i]));
    return s;
}

RegionImages gradius3_images(const Gradius3Scene& s, const char* game) {
    const int index = find_game(game);
    // An unknown name throws here, before a negative index can reach game_list.
    if (index < 0) throw std::invalid_argument("no such game");
    RegionImages r = blank_regions(game_list[index]);
    r[MEMREGION_CPU1] = build_m68k_scene(gradius3_program_a(s), r[MEMREGION_CPU1].size());
    r[MEMREGION_CPU2] = build_m68k_scene(gradius3_program_b(s), r[MEMREGION_CPU2].size());
    r[MEMREGION_CPU3] =
        k68k_sized(build_k68k_sound_z80(GRADIUS3_SOUND_RAM, 0xF010, s.a, true), r[MEMREGION_CPU3].size());
    // The sprite cells: 16 x 16 as four 8 x 8 quarters (left-top, right-top,
    // left-bottom, right-bottom), pixels as the characters'.
    std::vector<uint8_t>& gfx = r[MEMREGION_GFX2];
    const uint32_t planes[4] = {0, 1, 2, 3};
    constexpr uint32_t xq[8] = {8, 12, 0, 4, 24, 28, 16, 20};
    uint32_t xo[16], yo[16];
    for (uint32_t i = 0; i < 8; i++) xo[i] = xq[i], xo[i + 8] = 256 + xq[i], yo[i] = 32 * i, yo[i + 8] = 512 + 32 * i;
    std::vector<uint8_t> pens(256);
    // Cell 0 is skipped and keeps only the four marker bytes set below.
    for (int c = 1; c < 256; c++) {
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) pens[static_cast<size_t>(y * 16 + x)] = k68k_cell_pen(c, x, y);
        encode_element(gfx.data(), static_cast<uint32_t>(c) * 1024, 16, 16, 4, planes, xo, yo, pens.data());
    }
    // The marker is set before the unjoin, so that it reads 0x12, 0x34, 0x56, 0x78 once the game
    // has joined the region.
    gfx[0] = 0x12, gfx[1] = 0x34, gfx[2] = 0x56, gfx[3] = 0x78;
    k68k_unjoin_2(gfx);
    std::vector<uint8_t>& samples = r[MEMREGION_SOUND1];
    // Eight samples low and eight high make a period of 16. Bit 7 stays clear throughout, as the
    // K007232 takes it as the end of a sample.
    for (size_t i = 0; i < samples.size(); i++) samples[i] = i < 0x20000 ? ((i & 8) ? 0x7F : 0x00) : 0x40;
    return r;
}

// ---- X-Men ----------------------------------------------------------------

M68kBoardScene xmen_program(const Konami68kScene& s) {
    M68kBoardScene m = k68k_base_program(s, XMEN_RAM);
    m.steps.push_back(m68k_block_w(0x104000, k68k_palette_words(2048)));
    m.steps.push_back(m68k_write_w(0x18FA00, 0x0004));
    k68k_add(m.steps, s.steps);
    m.reads = {0x10A000, 0x10A002, 0x108054};
    return m;
}

std::vector<M68kStep> xmen_cell(int layer, int col, int row, uint8_t code, uint8_t attr) {
    // The same cell map as gradius3_cell, with the window fixed at 0x18C000.
    const uint32_t o = 0x800 * static_cast<uint32_t>(layer) + 64 * static_cast<uint32_t>(row) + static_cast<uint32_t>(col);
    return {m68k_write_w(0x18C000 + 2 * o, attr), m68k_write_w(0x18C000 + 2 * (o + 0x2000), code)};
}

std::vector<M68kStep> xmen_eeprom_bits(const std::string& bits) {
    // Dropping the select line (0x10) ends any command before this one. In the writes that follow,
    // 0x04 is the data bit and 0x08 the clock. The chip is left selected with the clock high, so
    // the caller has to deselect it or go on clocking.
    std::vector<M68kStep> s = {m68k_write_w(0x108000, 0x00), m68k_write_w(0x108000, 0x10)};
    for (char c : bits) {
        const uint16_t d = c == '1' ? 0x04 : 0x00;
        s.push_back(m68k_write_w(0x108000, 0x10 | d));
        s.push_back(m68k_write_w(0x108000, 0x18 | d));
    }
    return s;
}

namespace {
// Highest bit first, with bits above the width dropped: 5 in seven bits is 0000101.
std::string k68k_binary(int value, int bits) {
    std::string s;
    for (int b = bits - 1; b >= 0; b--) s += (value >> b) & 1 ? '1' : '0';
    return s;
}
}  // namespace

std::vector<M68kStep> xmen_eeprom_write(int address, uint8_t value, bool unlock) {
    std::vector<M68kStep> s;
    if (unlock) k68k_add(s, xmen_eeprom_bits("0100110000000"));
    // Address 5 and value 0xA7 are sent as 011100 0000101 10100111. Each command starts by
    // deselecting the chip, which closes the one before it.
    k68k_add(s, xmen_eeprom_bits("011100" + k68k_binary(address, 7) + k68k_binary(value, 8)));
    k68k_add(s, xmen_eeprom_bits("0100000000000"));
    // The lock command has no successor to close it, so the chip is deselected here.
    s.push_back(m68k_write_w(0x108000, 0x00));
    return s;
}

std::vector<M68kStep> xmen_eeprom_read(int address, uint32_t to) {
    std::vector<M68kStep> s = xmen_eeprom_bits("011000" + k68k_binary(address, 7));
    // These clocks are written directly because xmen_eeprom_bits would deselect the chip and
    // abandon the read. Each copy keeps the whole input word for one bit, so `to` needs 16 bytes
    // of room.
    for (uint32_t k = 0; k < 8; k++) {
        s.push_back(m68k_write_w(0x108000, 0x10));
        s.push_back(m68k_write_w(0x108000, 0x18));
        s.push_back(m68k_copy_w(0x10A004, to + 2 * k));
    }
    s.push_back(m68k_write_w(0x108000, 0x00));
    return s;
}

RegionImages xmen_images(const Konami68kScene& s, const char* game) {
    const int index = find_game(game);
    if (index < 0) throw std::invalid_argument("no such game");
    RegionImages r = blank_regions(game_list[index]);
    r[MEMREGION_CPU1] = build_m68k_scene(xmen_program(s), r[MEMREGION_CPU1].size());
    std::vector<uint8_t>& z80 = r[MEMREGION_CPU2];
    const std::vector<uint8_t> program = build_k68k_sound_z80(XMEN_SOUND_RAM, 0xF002, s, true);
    // Copied over the start of the region, whose size does not change; the byte at 0x1C000 is set
    // afterwards.
    std::copy(program.begin(), program.end(), z80.begin());
    // The file is loaded at 0 and again at 0x10000: bank 7 (0x2C000) is its 0x1C000.
    z80[0x1C000] = 0xB7;
    k68k_encode_k052109_tiles(r[MEMREGION_GFX1], 1, 255);
    k68k_unjoin_2(r[MEMREGION_GFX1]);
    std::vector<uint8_t>& sprites = r[MEMREGION_GFX2];
    k68k_encode_k053247_cells(sprites, 1, 255);
    sprites[0] = 0x12, sprites[1] = 0x34, sprites[2] = 0x56, sprites[3] = 0x78;
    // This region is joined twice, so it is unjoined twice. Eight words 0 to 7 end up as 0 4 1 5 2
    // 6 3 7, each quarter holding every fourth word.
    k68k_unjoin_2(sprites);
    k68k_unjoin_2(sprites);
    return r;
}

}  // namespace vt
