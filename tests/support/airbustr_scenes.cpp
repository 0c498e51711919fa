/*
 * Builds ROM images for three Z80 processors plus tiles and one sound sample. airbustr_images
 * emits each program, pads the program regions and stamps bank markers, then encodes graphics with
 * airbustr_pen and fills in the sample. airbustr_sprite only queues pokes, so it must run before
 * airbustr_images. airbustr_rgb decodes the same words that sub_program loads into the palette.
 */
#include "airbustr_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

namespace {

// The product wraps at 16 bits. The multiplier is odd, so the 0x300 palette words stay distinct
// even with bit 15 ignored, as airbustr_rgb does.
uint16_t ab_colour_word(int i) { return static_cast<uint16_t>(0x1357 * i); }

void ab_place(const std::vector<uint8_t>& code, std::vector<uint8_t>& rom) {
    if (rom.size() < code.size()) rom.resize(code.size());
    std::copy(code.begin(), code.end(), rom.begin());
}

void ab_in_a(Z80Emitter& z, uint8_t port) { z.byte(0xDB), z.byte(port); }

// CPU 2. Its main code starts at 0x300, clear of the byte the game init
// patches at 0x258.
void sub_program(const AirbustrScene& s, std::vector<uint8_t>& rom) {
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<uint8_t> palette(0x600), fg(0x800), bg(0x800);
    for (int i = 0; i < 0x300; i++) palette[2 * i] = uint8_t(ab_colour_word(i)), palette[2 * i + 1] = uint8_t(ab_colour_word(i) >> 8);
    for (int c = 0; c < 0x400; c++) fg[c] = s.fg_fill, fg[0x400 + c] = s.fg_attr, bg[c] = s.bg_fill, bg[0x400 + c] = s.bg_attr;
    // Single cells override the fill, and a repeated cell takes the last entry. Only the code half
    // changes unless the cell is 0x400 or more, which reaches the attributes.
    for (auto [cell, code] : s.fg) fg[cell] = code;
    for (auto [cell, code] : s.bg) bg[cell] = code;
    blocks = {{0xD000, palette}, {0xC000, fg}, {0xC800, bg}};

    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xE800);
    z.jp("main");
    // The handlers differ in address, counter and return. The one at 0x38 must end before 0x66,
    // and each listed read takes six bytes of that gap, so sub_reads must stay short.
    for (int nmi = 0; nmi < 2; nmi++) {
        z.org(nmi ? 0x66 : 0x38);
        z.push_af();
        z.push_hl();
        z.count_word(nmi ? AIRBUSTR_SUB_RAM : AIRBUSTR_SUB_RAM + 2);
        for (size_t i = 0; i < s.sub_reads.size(); i++) {
            z.ld_a_mem(s.sub_reads[i]);
            z.ld_mem_a(static_cast<uint16_t>(AIRBUSTR_SUB_RAM + 4 + i));
        }
        z.pop_hl();
        z.pop_af();
        if (nmi) {
            z.retn();
        } else {
            z.ei();
            z.reti();
        }
    }
    z.org(0x300);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(AIRBUSTR_SUB_RAM);
    z.ld_mem_hl(AIRBUSTR_SUB_RAM + 2);
    const SceneTables tables = emit_scene_writes(z, 0x1000, blocks, s.sub_pokes, s.sub_ports);
    size_t reads = 0;
    int waits = 0;
    for (const AirbustrPortStep& st : s.sub_steps) {
        if (st.kind == AirbustrPortStep::WRITE) {
            z.ld_a_n(st.value);
            z.out_n_a(st.port);
        } else if (st.kind == AirbustrPortStep::READ) {
            ab_in_a(z, st.port);
            z.ld_mem_a(airbustr_step_read(reads++));
        } else {
            const std::string l = "wait" + std::to_string(waits++);
            z.label(l.c_str());
            ab_in_a(z, st.port);
            // Loops until all masked bits read 0, with no timeout. IRQs are still off here, so a
            // bit that stays set keeps CPU 2 from enabling them.
            z.byte(0xE6), z.byte(st.value);  // AND n
            z.jp_nz(l.c_str());
        }
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    ab_place(z.image(), rom);
    place_scene_tables(tables, rom);
}

void sound_program(const AirbustrScene& s, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xD000);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(AIRBUSTR_SOUND_RAM + 2);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(AIRBUSTR_SOUND_RAM);
    ab_in_a(z, 0x06);
    z.ld_mem_a(AIRBUSTR_SOUND_RAM + 4);
    // The answer wraps, so command 0xFF is answered with 0x00.
    z.byte(0x3C);  // INC A
    z.out_n_a(0x06);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(AIRBUSTR_SOUND_RAM);
    z.ld_mem_hl(AIRBUSTR_SOUND_RAM + 2);
    for (auto [port, value] : s.sound_ports) {
        z.ld_a_n(value);
        z.out_n_a(port);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    ab_place(z.image(), rom);
}

}  // namespace

void airbustr_sprite(AirbustrScene& s, int index, uint8_t attr, uint8_t x, uint8_t y, uint8_t code, uint8_t high) {
    // The low eight bits pick the entry, and 256 upwards picks the second bank: index 258 gives
    // base 0xC802, with its five bytes at 0xCB02, 0xCC02, 0xCD02, 0xCE02 and 0xCF02.
    const uint16_t base = static_cast<uint16_t>(0xC000 + (index >= 256 ? 0x800 : 0) + (index & 0xFF));
    const uint8_t bytes[5] = {attr, x, y, code, high};
    for (int k = 0; k < 5; k++) s.main.pokes.push_back({static_cast<uint16_t>(base + 0x300 + 0x100 * k), bytes[k]});
}

uint32_t airbustr_rgb(int colour) {
    const uint16_t w = ab_colour_word(colour);
    const int lo = w & 0xFF, hi = w >> 8;
    // Red is bits 9-5, green 14-10, blue 4-0. Colour 1 is 0x1357: red 26, green 4, blue 23, scaled
    // to 0xD520BD.
    const int r = ((hi & 3) << 3) | (lo >> 5), g = (hi >> 2) & 0x1F, b = lo & 0x1F;
    return uint32_t(r * 255 / 31) << 16 | uint32_t(g * 255 / 31) << 8 | uint32_t(b * 255 / 31);
}

uint8_t airbustr_pen(int code, int x, int y) {
    if (code == 0) return 0;
    if (code == 5) return static_cast<uint8_t>(1 + (x >= 8) + 2 * (y >= 8));
    return static_cast<uint8_t>(code % 15 + 1);
}

RegionImages airbustr_images(const AirbustrScene& s) {
    const GameEntry* g = game_list[find_game("airbustr")];
    RegionImages im = blank_regions(g);
    Z80BoardScene main = s.main;
    build_scene_program(main, im[MEMREGION_CPU1]);
    sub_program(s, im[MEMREGION_CPU2]);
    sound_program(s, im[MEMREGION_CPU3]);
    // Bank markers: the last byte of bank n reads 0xA0 + n.
    for (uint32_t region : {MEMREGION_CPU1, MEMREGION_CPU2, MEMREGION_CPU3}) {
        std::vector<uint8_t>& rom = im[region];
        rom.resize(0x24000, 0);
        // Offsets 0xC000-0xFFFF are skipped: bank 2 ends at 0xBFFF, bank 3 at 0x13FFF and bank 7
        // at 0x23FFF, the last byte of the resized region.
        for (int n = 0; n < 8; n++) rom[(n < 3 ? n * 0x4000 : 0x4000 + n * 0x4000) + 0x3FFF] = uint8_t(0xA0 + n);
    }
    encode_gfx_set(im, g, 0, airbustr_pen);
    encode_gfx_set(im, g, 1, airbustr_pen);
    // The game init swaps the tile ROM's nibbles back.
    for (uint8_t& b : im[MEMREGION_GFX1]) b = static_cast<uint8_t>(b << 4 | b >> 4);
    // OKIM6295 sample 1: 0x400-0x1FFF, a swinging ADPCM pattern.
    std::vector<uint8_t>& oki = im[MEMREGION_SOUND1];
    // Big-endian start and end addresses, 0x000400 and 0x001FFF, for the second eight-byte table
    // entry.
    const uint8_t entry[6] = {0x00, 0x04, 0x00, 0x00, 0x1F, 0xFF};
    for (int i = 0; i < 6; i++) oki[8 + i] = entry[i];
    for (size_t i = 0x400; i < 0x2000; i++) oki[i] = (i / 16) % 2 ? 0x77 : 0xFF;
    return im;
}

}  // namespace vt
