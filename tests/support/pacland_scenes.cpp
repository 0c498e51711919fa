/*
 * Builds the ROM images of a Pac-Land scene: graphics, colour PROMs and programs for the main CPU
 * and the MCU. The colour functions fill the PROMs and also give tests the expected values, so
 * both follow one set of formulas. The MCU leaves its input readings in shared RAM, and the main
 * loop copies them into its own RAM, while each CPU's interrupt handler keeps a count.
 */
#include "pacland_scenes.h"

#include <string>

#include "core/romload.h"
#include "namco_mcu_scenes.h"

namespace vt::pacland {

using namespace namco_mcu;

namespace {
// Neighbouring colours differ strongly in red.
int red_nibble(int i) { return (i * 7) & 15; }
// Colour 0xD5 gets green 13 - 12 = 1 and red 3, the same as colour 0x15.
int green_nibble(int i) { return i >= 0xC0 && i < 0xF0 ? (i >> 4) - 12 : i >> 4; }

// The tile layout's bit offsets: 2 planes at 0 and 4, the left half of each
// row in the element's second 8 bytes.
void encode_tile(std::vector<uint8_t>& rom, int code, const uint8_t* pens) {
    // A tile is 128 bits, or 16 bytes, so tile 4 starts at byte 64. Pixels 0 to 3 of a row come
    // from bit 64 onwards and pixels 4 to 7 from bit 0.
    const uint32_t planes[2] = {0, 4};
    uint32_t xs[8], ys[8];
    for (uint32_t i = 0; i < 4; i++) {
        xs[i] = 64 + i;
        xs[4 + i] = i;
    }
    for (uint32_t i = 0; i < 8; i++) ys[i] = 8 * i;
    encode_element(rom.data(), static_cast<uint32_t>(code) * 128, 8, 8, 2, planes, xs, ys, pens);
}

// Pen bits 3 and 2 fill the nibbles of the first 0x4000 bytes, bits 1 and 0 those of the second.
// Pen 6 writes 0x0F in the first half and 0xF0 in the second.
void solid_sprite(std::vector<uint8_t>& rom, int code, int pen) {
    for (size_t b = 0; b < 64; b++) {
        rom[static_cast<size_t>(code) * 64 + b] = static_cast<uint8_t>((pen & 8 ? 0xF0 : 0) | (pen & 4 ? 0x0F : 0));
        rom[0x4000 + static_cast<size_t>(code) * 64 + b] =
            static_cast<uint8_t>((pen & 2 ? 0xF0 : 0) | (pen & 1 ? 0x0F : 0));
    }
}
}  // namespace

uint32_t colour_rgb(int i, int bank) {
    if (i == 127) return 0x080808;
    return static_cast<uint32_t>(colour_level(red_nibble(i)) << 16 | colour_level(green_nibble(i)) << 8 |
                                 colour_level(bank));
}

// Visible foreground pens stay within 0x80-0xBF and repeat every 16 codes: code 17 pen 2 gives
// 0x86.
int fg_colour(int a, int p) { return p == 0 ? 127 : 0x80 + ((a * 4 + p) & 0x3F); }
// Background colours span 0x40-0x7F, so code 15 pen 3 lands on colour 127.
int bg_colour(int a, int p) { return 0x40 + ((a * 4 + p) & 0x3F); }
int sprite_colour(int c, int p) {
    if (p == 0) return 255;
    if (c == 2) return p == 1 ? 127 : p == 2 ? 245 : p == 3 ? 40 : 0x10 + p;
    // The result stays within 0x10-0x6F and so never meets colours 127 or 255. Code 5 pen 7 gives
    // 0x67; code 6 pen 1 wraps to 0x11.
    return 0x10 + ((c * 16 + p) % 0x60);
}

std::vector<Poke> sprite(int n, uint8_t code, uint8_t colour, int x, int y, uint8_t flags) {
    const uint16_t o = static_cast<uint16_t>(2 * n);
    // Positions are stored with an offset, y counting upwards. The ninth bit of x goes in a
    // separate byte: x 220 becomes 268, stored as 0x0C with bit 1.
    const int xv = x + 48, yv = 233 - y;
    return {{static_cast<uint16_t>(0x2700 + o), code},
            {static_cast<uint16_t>(0x2701 + o), colour},
            {static_cast<uint16_t>(0x2F00 + o), static_cast<uint8_t>(yv)},
            {static_cast<uint16_t>(0x2F01 + o), static_cast<uint8_t>(xv)},
            {static_cast<uint16_t>(0x3700 + o), flags},
            {static_cast<uint16_t>(0x3701 + o), static_cast<uint8_t>((xv >> 8) & 1)}};
}

RegionImages board_images(const GameEntry* game, const Scene& sc) {
    RegionImages img = blank_regions(game);

    // Tiles: solid pens 0-3, then the marker.
    for (uint32_t region : {MEMREGION_GFX1, MEMREGION_GFX2}) {
        std::vector<uint8_t>& rom = img[region];
        uint8_t pens[64];
        for (int n = 0; n < 4; n++) {
            for (uint8_t& p : pens) p = static_cast<uint8_t>(n);
            encode_tile(rom, n, pens);
        }
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++)
                pens[y * 8 + x] = (x < 3 && y < 3) ? 2 : (x == 0 || y == 0 || x == 7 || y == 7) ? 3 : 1;
        encode_tile(rom, 4, pens);
    }
    for (int n = 0; n < 16; n++) {
        // The two sets use opposite pens, so a sprite's colour shows which set it was drawn from.
        solid_sprite(img[MEMREGION_GFX3], n, n);
        solid_sprite(img[MEMREGION_GFX4], n, 15 - n);
    }

    std::vector<uint8_t>& prom = img[MEMREGION_PROMS];
    for (int b = 0; b < 4; b++)
        for (int i = 0; i < 256; i++) {
            prom[static_cast<size_t>(b * 256 + i)] = static_cast<uint8_t>(red_nibble(i) | green_nibble(i) << 4);
            // Blue holds only the bank number, so the four banks share red and green and differ in
            // blue.
            prom[0x400 + static_cast<size_t>(b * 256 + i)] = static_cast<uint8_t>(b);
        }
    for (int c = 0; c < 64; c++)
        for (int p = 0; p < 16; p++)
            prom[0x800 + static_cast<size_t>(c * 16 + p)] = static_cast<uint8_t>(sprite_colour(c, p));
    for (int a = 0; a < 256; a++)
        for (int p = 0; p < 4; p++) {
            prom[0xC00 + static_cast<size_t>(a * 4 + p)] = static_cast<uint8_t>(fg_colour(a, p));
            prom[0x1000 + static_cast<size_t>(a * 4 + p)] = static_cast<uint8_t>(bg_colour(a, p));
        }

    std::vector<uint8_t>& cpu1 = img[MEMREGION_CPU1];
    for (int k = 0; k < 8; k++) cpu1[0x10000 + static_cast<size_t>(k) * 0x2000] = static_cast<uint8_t>(0xB0 + k);

    // Main CPU.
    M6809Emitter m(0x8000);
    m.lds_imm(0x2600);
    // A negative bank leaves the latch unwritten, so a test can see the state before its first
    // write.
    if (sc.bank >= 0) {
        m.lda_imm(static_cast<uint8_t>(sc.bank));
        m.sta_ext(0x3C00);
    }
    int n = 0;
    // Each fill needs its own label. The code is the high byte, so it lands at the even address
    // and the attribute after it.
    for (const Fill& f : sc.fills) {
        emit_word_fill(m, "fill" + std::to_string(n++), f.base, f.length,
                       static_cast<uint16_t>(f.code << 8 | f.attr));
    }
    emit_pokes(m, sc.pokes);
    // Clears the IRQ mask once the fills and pokes are done, so the handler cannot run during
    // setup.
    m.andcc(0xEF);
    m.label("loop");
    emit_pokes(m, sc.loop_pokes);
    for (uint16_t k = 1; k <= 5; k++) {
        m.lda_ext(static_cast<uint16_t>(0x6940 + k));
        m.sta_ext(static_cast<uint16_t>(0x2010 + k));
    }
    m.lda_ext(0x4000);
    m.sta_ext(0x2016);
    m.bra("loop");
    m.label("irq");
    emit_count16(m, 0x2000);
    n = 0;
    for (const TimedPoke& t : sc.timed) {
        const std::string l = "timed" + std::to_string(n++);
        // Only the byte at 0x2001 is compared, not the whole 16-bit count, so a timed poke recurs
        // when that byte comes round to its frame. The count is raised first, so it includes the
        // current interrupt.
        m.lda_ext(0x2001);
        m.immediate8(0x81, t.frame);  // CMPA #
        m.bne(l);
        m.lda_imm(t.value);
        m.sta_ext(t.address);
        m.label(l);
    }
    m.rti();
    install(cpu1, m, 0x8000);

    // MCU at 0xF000.
    M6800Emitter u(0xF000);
    u.imm16(m68::LDS, 0x00FF);
    u.ext(m68::INC, 0x1140);
    // The scene's MCU pokes run before CLI, so they are in place when the first interrupt is
    // taken.
    emit_pokes(u, sc.mcu_pokes);
    u.inh(m68::CLI);
    u.label("loop");
    const uint16_t reads[5][2] = {
        {0xD003, 0x1141}, {0x0002, 0x1142}, {0xD000, 0x1143}, {0xD001, 0x1144}, {0xD002, 0x1145}};
    for (const auto& r : reads) {
        u.ext(m68::LDAA, r[0]);
        u.ext(m68::STAA, r[1]);
    }
    u.branch(m68::BRA, "loop");
    emit_irq_count(u, 0x1146);
    install(img[MEMREGION_CPU2], u, 0xF000);
    return img;
}

}  // namespace vt::pacland
