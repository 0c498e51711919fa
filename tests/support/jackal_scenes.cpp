/*
 * Builds both CPU programs, the graphics and the PROM for a Jackal scene, and gives tests the pens
 * and colours to expect. The second CPU's program loads the palette from colour_word, the same
 * function jackal_colour_rgb expands, so loaded and expected colours stay in step. jackal_images
 * assembles each program, copies it into its CPU region, then encodes tiles and sprites into one
 * shared region.
 */
#include "jackal_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

uint16_t colour_word(int i) {
    // Each factor is odd, so any 32 consecutive entries give every channel all 32 levels, and the
    // pattern repeats after 32. Entry 1 has r 10, g 18 and b 14, making 0x3A4A.
    const int r = (i * 7 + 3) & 31, g = (i * 13 + 5) & 31, b = (i * 3 + 11) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

// Copies the top three bits into the low ones, so 0 stays 0 and 31 becomes 248 | 7 = 255.
uint32_t expand5(uint32_t v) { return (v << 3) | (v >> 2); }

std::vector<int> written_colours() {
    std::vector<int> c;
    for (int i = 0; i < 32; i++) c.push_back(i);
    for (int i = 256; i < 272; i++) c.push_back(i);
    return c;
}

}  // namespace

uint8_t jackal_tile_pen(int e, int x, int y) {
    if (x < 2 && y < 2) return 15;
    return static_cast<uint8_t>(1 + e % 13);
}

uint8_t jackal_small_pen(uint32_t s) { return static_cast<uint8_t>(1 + s % 15); }

uint32_t jackal_colour_rgb(int i) {
    const uint16_t w = colour_word(i);
    return expand5(w & 31) << 16 | expand5((w >> 5) & 31) << 8 | expand5((w >> 10) & 31);
}

std::vector<M6809Step> jackal_cell(int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t i = static_cast<uint16_t>(row * 32 + col);
    return {step_write(static_cast<uint16_t>(0x2400 + i), code), step_write(static_cast<uint16_t>(0x2000 + i), attr)};
}

std::vector<M6809Step> jackal_sprite(uint16_t base, int n, uint8_t b0, uint8_t b1, uint8_t y, uint8_t x, uint8_t b4) {
    const uint16_t at = static_cast<uint16_t>(base + 5 * n);
    return {step_write(at, b0), step_write(at + 1, b1), step_write(at + 2, y), step_write(at + 3, x),
            step_write(at + 4, b4)};
}

M6809BoardScene jackal_main_program(const JackalScene& s) {
    M6809BoardScene m;
    m.origin = 0xC000;
    m.ram = JACKAL_RAM;
    m.steps = s.main_steps;
    m.steps.push_back(step_write(0x0004, s.irq_byte));
    m.reads = {0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0018};
    m.late_steps = s.main_late;
    m.late_irq = s.late_irq;
    return m;
}

M6809BoardScene jackal_sound_program(const JackalScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = JACKAL_SOUND_RAM;
    m.enable_interrupts = false;
    for (int i : written_colours()) {
        const uint16_t w = colour_word(i), at = static_cast<uint16_t>(0x4000 + 2 * i);
        // Palette words go in low byte first: entry 1, 0x3A4A, puts 0x4A at 0x4002 and 0x3A at
        // 0x4003.
        m.steps.push_back(step_write(at, static_cast<uint8_t>(w & 0xFF)));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w >> 8)));
    }
    m.steps.insert(m.steps.end(), s.sound_steps.begin(), s.sound_steps.end());
    // The lambda leaves this function inside m, so it holds its own copy of the steps instead of
    // referring to s.
    const std::vector<M6809Step> late = s.sound_late;
    m.setup = [late](M6809Emitter& e) {
        // About 40,000 cycles (a frame at 2 MHz is 33,333), then the late steps.
        e.ldy_imm(5000);
        // LEAY takes 5 cycles and BNE 3, so 5000 rounds make the 40,000. LEAY sets the zero flag,
        // which is what BNE tests.
        e.label("wait");
        e.indexed(0x31, M6809Indexed::off5(M6809Index::Y, -1));  // LEAY -1,Y
        e.bne("wait");
        for (const M6809Step& st : late) {
            if (st.copy)
                e.lda_ext(st.from);
            else
                e.lda_imm(st.value);
            e.sta_ext(st.to);
        }
    };
    return m;
}

RegionImages jackal_images(const JackalScene& s, const char* name) {
    const GameEntry* game = game_list[find_game(name)];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(jackal_main_program(s));
    const std::vector<uint8_t> b = build_m6809_scene(jackal_sound_program(s));
    for (size_t i = 0; i < a.size(); i++) images[MEMREGION_CPU1][0xC000 + i] = a[i];
    for (size_t i = 0; i < b.size(); i++) images[MEMREGION_CPU2][0x8000 + i] = b[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], jackal_tile_pen);
    // The large elements hold the small ones: quarter q of element e is small code 4e + q.
    auto sprite_pen = [](int e, int x, int y) {
        // Element 5 at (10, 3) is small code 21, so its pen is 1 + 21 % 15 = 7.
        return jackal_small_pen(4u * static_cast<uint32_t>(e) + (x >= 8 ? 1 : 0) + (y >= 8 ? 2 : 0));
    };
    encode_graphics_set(images[MEMREGION_GFX1], list[1], sprite_pen);
    encode_graphics_set(images[MEMREGION_GFX1], list[2], sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // Every group of 16 entries maps its positions to 0-15 unchanged, so entry 0x125 holds 5.
    for (int k = 0; k < 0x200; k++) prom[static_cast<size_t>(k)] = static_cast<uint8_t>(k & 0x0F);
    return images;
}

}  // namespace vt
