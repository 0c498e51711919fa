/*
 * Turns an HcastleScene into the programs and ROM data of the board, and predicts the pens and
 * colours that result. hcastle_images assembles the main program at 0x8000 and the sound program
 * at 0, then fills graphics, PROMs and samples. The same hcastle_pen and hcastle_colour_word feed
 * both the ROM data and the values a test compares with, so the two cannot drift apart.
 */
#include "hcastle_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// For i from 0 to 127 all words differ: red holds the low five bits of i and green's low two bits
// hold i >> 5. Colour 33 has r 1, g 1 | 4 = 5 and b 370 & 31 = 18, so the word is 0x48A1.
uint16_t hcastle_colour_word(int i) {
    const int r = i & 31, g = (i >> 5) | ((i * 5) & 0x1C), b = (i * 11 + 7) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

// Repeating the top bits at the bottom makes 31 reach 255; 18 becomes 148.
uint32_t hcastle_expand5(uint32_t v) { return (v << 3) | (v >> 2); }

std::vector<uint8_t> hcastle_sound_program(const HcastleScene& s) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x8800);
    e.im(1);
    e.ei();
    e.label("idle");
    e.jr("idle");
    e.org(0x38);
    e.push_af();
    e.push_hl();
    e.ld_hl_mem(HCASTLE_SOUND_COUNT);
    e.inc_hl();
    e.ld_mem_hl(HCASTLE_SOUND_COUNT);
    // The latch is read once and A survives the store, so the copy and the comparison see the same
    // command.
    e.ld_a_mem(0xD000);
    e.ld_mem_a(HCASTLE_SOUND_LATCH_COPY);
    e.cp_n(1);
    e.jp_nz("done");
    for (const KonamiStep& st : s.sound_on_1) {
        if (st.kind == KonamiStep::Kind::Copy)
            e.ld_a_mem(st.from);
        else
            e.ld_a_n(st.value);
        e.ld_mem_a(st.to);
    }
    e.label("done");
    e.pop_hl();
    e.pop_af();
    e.ei();
    e.reti();
    return e.image();
}

// The marked elements of a set: 1-599 and the same from 0x2000 and 0x4000.
void encode_set(std::vector<uint8_t>& region, const GraphicsDecodeEntry& entry) {
    const GraphicsLayout& l = *entry.layout;
    uint8_t pens[64];
    for (int first : {0, 0x2000, 0x4000})
        for (int e = first + 1; e < first + 600; e++) {
            // The pen depends on the full number e, so the ranges share their shape but not their
            // fill: element 1 is filled with pen 2, element 0x2001 with pen 4.
            for (int y = 0; y < 8; y++)
                for (int x = 0; x < 8; x++) pens[y * 8 + x] = hcastle_pen(e, x, y);
            encode_element(region.data(), static_cast<uint32_t>(e) * l.charincrement, 8, 8, 4, l.planeoffset,
                           l.xoffset, l.yoffset, pens);
        }
}

}  // namespace

uint8_t hcastle_pen(int e, int x, int y) {
    if ((e & 0x1FFF) == 0 || (e & 0x1FFF) >= 600) return 0;
    if (x < 2 && y < 2) return 15;
    if (x == 7) return 0;
    return static_cast<uint8_t>(1 + e % 13);
}

uint32_t hcastle_colour_rgb(int i) {
    const uint16_t w = hcastle_colour_word(i);
    return hcastle_expand5(w & 31) << 16 | hcastle_expand5((w >> 5) & 31) << 8 | hcastle_expand5((w >> 10) & 31);
}

std::vector<KonamiStep> hcastle_cell(uint16_t base, int col, int row, uint8_t code, uint8_t attr) {
    // Columns 32-63 lie in a second 32-column page 0x800 further on. Column 33, row 2 of base
    // 0x2000 has its attribute at 0x2841 and its code at 0x2C41.
    const uint16_t at = static_cast<uint16_t>(base + (col < 32 ? 0 : 0x800) + row * 32 + (col & 31));
    return {konami_write(static_cast<uint16_t>(at + 0x400), code), konami_write(at, attr)};
}

KonamiBoardScene hcastle_main_program(const HcastleScene& s) {
    KonamiBoardScene m;
    m.origin = 0x8000;
    m.ram = HCASTLE_RAM;
    std::vector<uint8_t> palette;
    for (int i = 0; i < 128; i++) {
        const uint16_t w = hcastle_colour_word(i);
        // The palette takes the high byte first. The block comes before the scene's steps, so
        // these can still change a colour.
        palette.push_back(static_cast<uint8_t>(w >> 8));
        palette.push_back(static_cast<uint8_t>(w & 0xFF));
    }
    m.steps.push_back(konami_block(0x0600, palette));
    m.steps.insert(m.steps.end(), s.main_steps.begin(), s.main_steps.end());
    m.late_steps = s.main_late;
    m.late_irq = s.late_irq;
    return m;
}

RegionImages hcastle_images(const HcastleScene& s, const char* name) {
    const GameEntry* game = game_list[find_game(name)];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_konami_scene(hcastle_main_program(s));
    std::copy(a.begin(), a.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    const std::vector<uint8_t> b = hcastle_sound_program(s);
    std::copy(b.begin(), b.end(), images[MEMREGION_CPU2].begin());
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_set(images[MEMREGION_GFX1], list[0]);
    encode_set(images[MEMREGION_GFX2], list[1]);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (size_t j = 0; j < 0x400; j++) {
        const bool tiles = (j >> 8) & 1;
        prom[j] = static_cast<uint8_t>(!tiles && (j & 15) == 5 ? 0 : (j & 15));
    }
    std::vector<uint8_t>& rom = images[MEMREGION_SOUND1];
    for (size_t i = 0; i < rom.size(); i++) rom[i] = (i >> 17) == 2 ? ((i & 8) ? 0x7F : 0x00) : 0x40;
    // The end marks must follow the fill, which would overwrite them. The sample values keep bit 7
    // clear, so 0x80 stands out as the last byte of a bank.
    for (size_t k = 1; k <= 4; k++) rom[k * 0x20000 - 1] = 0x80;
    return images;
}

}  // namespace vt
