#include "gaiden_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt::gaiden {

namespace {
uint16_t colour_word(uint32_t c) {
    const uint32_t r = c & 15, g = (c >> 4) & 15, b = 3 + 4 * ((c >> 8) & 3);
    return static_cast<uint16_t>(b << 8 | g << 4 | r);
}
}  // namespace

uint32_t colour_rgb(uint32_t c) {
    const uint16_t w = colour_word(c);
    return uint32_t(w & 15) * 0x11 << 16 | uint32_t((w >> 4) & 15) * 0x11 << 8 | uint32_t((w >> 8) & 15) * 0x11;
}

uint8_t sprite_pen(int element, int x, int y) {
    if (element == 1) return static_cast<uint8_t>(1 + (x / 8 + 2 * (y / 8)) % 15);
    return static_cast<uint8_t>(element & 15);
}

std::vector<M68kStep> base_steps(uint16_t back_code, uint16_t back_colour) {
    std::vector<uint16_t> palette(1024);
    for (uint32_t c = 0; c < 1024; c++) palette[c] = colour_word(c);
    return {m68k_block_w(0x078000, palette),
            m68k_fill_w(0x070000, 0, 2048),
            m68k_fill_w(0x072000, 0, 4096),
            m68k_fill_w(0x074000, static_cast<uint16_t>(back_colour << 4), 2048),
            m68k_fill_w(0x074000 + 4096, back_code, 2048)};
}

std::vector<M68kStep> cell(uint32_t ram, int col, int row, uint16_t code, uint16_t attr) {
    const bool text = ram == 0x070000;
    const uint32_t index = uint32_t(col + (text ? 32 : 64) * row), half = text ? 2048 : 4096;
    return {m68k_write_w(ram + 2 * index, attr), m68k_write_w(ram + half + 2 * index, code)};
}

std::vector<M68kStep> sprite(int index, uint16_t w0, uint16_t code, uint16_t w2, int x, int y) {
    return {m68k_block_w(0x076000 + 16 * uint32_t(index),
                         {w0, code, w2, static_cast<uint16_t>(y & 0x1FF), static_cast<uint16_t>(x & 0x1FF)})};
}

namespace {

std::vector<uint8_t> sound_program(const SoundOptions& o) {
    Z80Emitter z(0);
    auto reg = [&](uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.ld_mem_a(0xF810);
        z.ld_a_n(v);
        z.ld_mem_a(0xF811);
    };
    z.di();
    z.ld_sp_nn(0xF400);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(SOUND_IRQS);
    reg(0x27, 0x15);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_a_mem(0xFC20);
    z.ld_mem_a(SOUND_COMMAND);
    z.count_word(SOUND_NMIS);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(SOUND_NMIS);
    z.ld_mem_hl(SOUND_IRQS);
    z.ld_mem_hl(SOUND_COMMAND);
    z.ld_mem_hl(SOUND_STATUS - 1);
    if (o.oki_sample) {
        z.ld_a_n(0x81);
        z.ld_mem_a(0xF800);
        z.ld_a_n(0x10);
        z.ld_mem_a(0xF800);
    }
    reg(0x24, 0);
    reg(0x25, 0);
    reg(0x27, 0x15);
    reg(0, 0x40);
    reg(1, 0);
    reg(7, o.ssg_tone ? 0x3E : 0x3F);
    reg(8, o.ssg_tone ? 0x0F : 0x00);
    z.ei();
    z.label("loop");
    z.halt();  // one status reading per interrupt
    z.ld_a_mem(0xF800);
    z.ld_hl_nn(SOUND_STATUS);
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
    const uint8_t entry[] = {0x00, 0x04, 0x00, 0x00, 0x13, 0xFF};
    for (int i = 0; i < 6; i++) s[8 + i] = entry[i];
    for (uint32_t a = 0x400; a < 0x1400; a++) s[a] = ((a >> 4) & 1) ? 0x77 : 0xFF;
    encode_gfx_set(im, g, 0, [](int code, int, int) { return static_cast<uint8_t>(code & 15); });
    encode_gfx_set(im, g, 1, [](int code, int x, int y) {
        if (code == 0x10) return static_cast<uint8_t>(x < 8 && y < 8 ? 1 : 2);
        return static_cast<uint8_t>(code & 15);
    });
    encode_gfx_set(im, g, 2, [](int code, int, int) { return static_cast<uint8_t>(code & 15); });
    encode_gfx_set(im, g, 3, sprite_pen);
    return im;
}

M68kBoardScene showcase() {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = base_steps(0x10, 1);
    auto add = [&](const std::vector<M68kStep>& more) { s.steps.insert(s.steps.end(), more.begin(), more.end()); };
    for (int i = 0; i < 6; i++) add(cell(0x072000, 2 + 2 * i, 4 + i, static_cast<uint16_t>(3 + i), static_cast<uint16_t>(i << 4)));
    for (int i = 0; i < 10; i++) add(cell(0x070000, 4 + i, 24, static_cast<uint16_t>(1 + i), static_cast<uint16_t>((i & 7) << 4)));
    for (int i = 0; i < 4; i++)
        add(sprite(i, static_cast<uint16_t>(4 | i << 6 | (i & 1)), static_cast<uint16_t>(i == 0 ? 0x0043 : (i + 1) << 6),
                   static_cast<uint16_t>((1 + (i & 1)) | (i + 2) << 4), 30 + 50 * i, 60 + 30 * i));
    add({m68k_write_w(0x07A30C, 5), m68k_write_w(0x07A304, 3)});
    return s;
}

}  // namespace vt::gaiden
