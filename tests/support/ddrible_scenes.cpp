/*
 * Builds the ROM images a Double Dribble test runs and predicts the pixels they should give.
 * ddrible_images copies graphics, PROM and speech data that are made once, assembles three
 * programs from the scene and places them in the CPU regions. The same formulas feed both sides:
 * colour_word and prom_byte fill the palette and the PROM, and the RGB functions read them back as
 * expected colours. A change to a formula therefore moves the image and the expectation together.
 */
#include "ddrible_scenes.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

// Red and green repeat after 32 entries, but the (i >> 5) * 16 term shifts blue, so all 64 colours
// differ: entry 0 is (3, 5, 11) and entry 32 is (3, 5, 27).
uint16_t colour_word(int i) {
    const int r = (i * 7 + 3) & 31, g = (i * 13 + 5) & 31, b = ((i >> 5) * 16 + i * 3 + 11) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

// The top three bits are repeated at the bottom so that 31 becomes 255, not 248.
uint32_t expand5(uint32_t v) { return (v << 3) | (v >> 2); }

uint32_t colour_rgb(int i) {
    const uint16_t w = colour_word(i);
    return expand5(w & 31) << 16 | expand5((w >> 5) & 31) << 8 | expand5((w >> 10) & 31);
}

// Row c of the table is rotated by c, so pen p of code c reaches colour (c + p) & 15; k = 0x2F
// gives (15 + 2) & 15 = 1.
uint8_t prom_byte(int k) { return static_cast<uint8_t>(((k % 16) + (k / 16)) & 15); }

// About 40,000 cycles (a frame at 1.536 MHz is 25,600), then the late steps.
void wait_then(M6809Emitter& e, const std::vector<M6809Step>& late, const char* tag) {
    // LEAY takes 5 cycles and BNE 3, hence 5000 x 8 = 40,000. LEAY sets the Z flag that BNE tests.
    e.ldy_imm(5000);
    e.label(std::string(tag) + "_wait");
    e.indexed(0x31, M6809Indexed::off5(M6809Index::Y, -1));  // LEAY -1,Y
    e.bne(std::string(tag) + "_wait");
    for (const M6809Step& st : late) {
        if (st.copy)
            e.lda_ext(st.from);
        else
            e.lda_imm(st.value);
        e.sta_ext(st.to);
    }
}

const uint16_t SUB_PORTS[] = {0x2800, 0x2801, 0x2802, 0x2803, 0x2C00, 0x3000};

// Graphics, colour PROM and speech ROM: the same for every scene.
const RegionImages& base_images() {
    static const RegionImages images = [] {
        const GameEntry* game = game_list[find_game("ddribble")];
        RegionImages im = blank_regions(game);
        const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
        encode_graphics_set(im[MEMREGION_GFX1], list[0], ddrible_tile_pen);
        encode_graphics_set(im[MEMREGION_GFX2], list[1], ddrible_tile_pen);
        encode_graphics_set(im[MEMREGION_GFX1], list[2], ddrible_sprite_pen);
        encode_graphics_set(im[MEMREGION_GFX2], list[3], ddrible_sprite_pen);
        std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
        for (int k = 0; k < 256; k++) prom[static_cast<size_t>(k)] = prom_byte(k);
        std::vector<uint8_t>& speech = im[MEMREGION_SOUND1];
        // A phrase pointer is stored high byte first and counts from the start of its half: 0x0040
        // in the lower one, 0x0010 (byte 0x10010) in the upper.
        speech[0] = 0x00, speech[1] = 0x40, speech[0x40] = 0x03;
        speech[0x10000] = 0x00, speech[0x10001] = 0x10;
        const uint8_t frame[6] = {0x7A, 0x53, 0x9C, 0x21, 0x6E, 0x45};
        for (size_t f = 0; f < 4; f++) std::copy(frame, frame + 6, speech.begin() + static_cast<long>(0x10010 + 6 * f));
        speech[0x10010 + 24] = 0x03;
        return im;
    }();
    return images;
}

// Overwrites bytes without growing the region, which must already reach at + bytes.size().
void place(RegionImages& im, uint32_t region, uint32_t at, const std::vector<uint8_t>& bytes) {
    std::copy(bytes.begin(), bytes.end(), im[region].begin() + static_cast<long>(at));
}

}  // namespace

uint8_t ddrible_tile_pen(int e, int x, int y) {
    if (e % 1024 == 0) return 0;  // blank in every bank
    if (x < 2 && y < 2) return 15;
    // The result stays within 1-13, so it cannot be confused with the corner pen 15 or the blank
    // pen 0.
    return static_cast<uint8_t>(1 + e % 13);
}

uint8_t ddrible_sprite_pen(int s, int x, int y) {
    if (x < 2 && y < 2) return 15;
    return static_cast<uint8_t>(1 + s % 14);
}

uint32_t ddrible_fg_rgb(int pen) { return colour_rgb(48 + pen); }
uint32_t ddrible_bg_rgb(int pen) { return colour_rgb(16 + pen); }
uint32_t ddrible_list1_rgb(int pen) { return colour_rgb(32 + pen); }
uint32_t ddrible_list2_rgb(int c, int pen) { return colour_rgb(prom_byte(16 * c + pen)); }

std::vector<M6809Step> ddrible_cell(uint16_t base, int col, int row, uint8_t code, uint8_t attr) {
    // Columns 32-63 live 0x800 bytes further on: column 33, row 2 gives i = 0x841, so the
    // attribute goes to base + 0x841 and the code to base + 0xC41.
    const int i = col < 32 ? row * 32 + col : 0x800 + row * 32 + col - 32;
    return {step_write(static_cast<uint16_t>(base + 0x400 + i), code), step_write(static_cast<uint16_t>(base + i), attr)};
}

std::vector<M6809Step> ddrible_sprite(uint16_t base, int n, uint8_t b0, uint8_t b1, uint8_t y, uint8_t x, uint8_t b4) {
    const uint16_t at = static_cast<uint16_t>(base + 5 * n);
    return {step_write(at, b0), step_write(at + 1, b1), step_write(at + 2, y), step_write(at + 3, x),
            step_write(at + 4, b4)};
}

std::vector<M6809Step> ddrible_ym(uint8_t reg, uint8_t value) {
    return {step_write(0x1000, reg), step_write(0x1001, value)};
}

M6809BoardScene ddrible_main_program(const DdribleScene& s) {
    M6809BoardScene m;
    m.origin = 0xA000;
    m.ram = DDRIBLE_MAIN_RAM;
    for (int i = 0; i < 64; i++) {
        const uint16_t w = colour_word(i), at = static_cast<uint16_t>(0x1800 + 2 * i);
        m.steps.push_back(step_write(at, static_cast<uint8_t>(w >> 8)));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w & 0xFF)));
    }
    m.steps.insert(m.steps.end(), s.main_steps.begin(), s.main_steps.end());
    // The enables follow the palette and the scene's own steps, so interrupts start on a board
    // that is already set up.
    m.steps.push_back(step_write(0x0004, s.main_irq));
    m.steps.push_back(step_write(0x0804, s.sub_irq));
    // Copied so that the lambda does not refer to s, which may be gone when the returned scene is
    // built.
    const std::vector<M6809Step> late = s.main_late;
    m.setup = [late](M6809Emitter& e) {
        // Clears the F (0x40) and I (0x10) mask bits.
        e.andcc(0xAF);
        wait_then(e, late, "main");
    };
    return m;
}

M6809BoardScene ddrible_sub_program(const DdribleScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = DDRIBLE_SUB_RAM;
    m.steps = s.sub_steps;
    const std::vector<M6809Step> late = s.sub_late;
    const uint16_t copies = m6809_copy(m, 0);
    m.setup = [late, copies](M6809Emitter& e) {
        e.andcc(0xAF);
        wait_then(e, late, "sub");
        e.label("sub_ports");
        for (size_t i = 0; i < std::size(SUB_PORTS); i++) {
            e.lda_ext(SUB_PORTS[i]);
            e.sta_ext(static_cast<uint16_t>(copies + i));
        }
        e.bra("sub_ports");
    };
    return m;
}

M6809BoardScene ddrible_sound_program(const DdribleScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = DDRIBLE_SOUND_RAM;
    m.enable_interrupts = false;
    m.steps = s.sound_steps;
    const std::vector<M6809Step> late = s.sound_late;
    m.setup = [late](M6809Emitter& e) { wait_then(e, late, "sound"); };
    return m;
}

RegionImages ddrible_images(const DdribleScene& s) {
    RegionImages im = base_images();
    place(im, MEMREGION_CPU1, 0xA000, build_m6809_scene(ddrible_main_program(s)));
    place(im, MEMREGION_CPU2, 0x8000, build_m6809_scene(ddrible_sub_program(s)));
    place(im, MEMREGION_CPU3, 0x8000, build_m6809_scene(ddrible_sound_program(s)));
    return im;
}

}  // namespace vt
