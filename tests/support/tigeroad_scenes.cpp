#include "tigeroad_scenes.h"

#include <string>
#include <vector>

#include "core/driver.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt::tigeroad {
namespace {

constexpr uint32_t PALETTE = 0xFF8200, TEXT_RAM = 0xFEC000, SPRITES = 0xFE0800;

uint32_t colour(int c) { return PALETTE + 2u * uint32_t(c); }

void encode_graphics(RegionImages& images, const GameEntry* game) {
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 3; });
    encode_gfx_set(images, game, 1, [](int code, int x, int) -> uint8_t {
        return code == 1 ? (x < 16 ? 2 : 10) : code == 1025 ? 5 : 0;
    });
    encode_gfx_set(images, game, 2, [](int code, int, int) -> uint8_t { return code == 1 || code == 0xFFF ? 4 : 15; });
    // Map rows go up from the bottom: row 4 is at y 96; columns 1 and 3 at x 32 and 96.
    std::vector<uint8_t>& map = images[0x8C];
    auto tile = [&](int row, int column, uint8_t code, uint8_t attr) {
        const uint32_t at = uint32_t((row & 7) << 4) + uint32_t((column & 7) << 1);
        map[at] = code, map[at + 1] = attr;
    };
    tile(4, 1, 1, 0x00);
    tile(4, 3, 1, 0x10);
}

std::vector<uint8_t> sound_program(const Scene& s) {
    Z80Emitter z(0);
    z.jp("start");
    auto ym = [&](int chip, uint8_t reg, uint8_t value) {
        const uint16_t base = chip ? 0xA000 : 0x8000;
        z.ld_a_n(reg), z.ld_mem_a(base), z.ld_a_n(value), z.ld_mem_a(uint16_t(base + 1));
    };
    z.org(0x38);
    z.push_af(), z.push_hl();
    z.ld_hl_mem(Z80_IRQS), z.inc_hl(), z.ld_mem_hl(Z80_IRQS);
    ym(0, 0x27, 0x15);  // timer A: flag reset, interrupt on, running
    z.pop_hl(), z.pop_af(), z.ei(), z.reti();
    z.org(0x100);
    z.label("start");
    z.di();
    z.ld_sp_nn(0xC7F0);
    z.im(1);
    z.ld_a_n(LATCH2_VALUE), z.out_n_a(0x7F);
    for (int chip = 0; chip < 2; chip++) {
        if (!s.tone[chip]) continue;
        ym(chip, 0x00, chip ? 0x80 : 0x00), ym(chip, 0x01, chip ? 0x00 : 0x01);
        ym(chip, 0x07, 0x3E), ym(chip, 0x08, 0x0F);
    }
    ym(0, 0x24, 0xC0), ym(0, 0x25, 0x00), ym(0, 0x27, 0x15);
    z.ei();
    z.label("poll");
    z.ld_a_mem(0xE000), z.ld_mem_a(Z80_COMMAND);
    z.jr("poll");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000, 0);
    return rom;
}

// No RAM on this CPU: the count lives in BC, latch 2 in E, the next
// nibble's sign in H; the interrupt routine jumps back to the idle loop.
std::vector<uint8_t> sample_program(const Scene& s) {
    Z80Emitter z(0);
    z.jp("start");
    z.org(0x38);
    z.byte(0x03);                               // INC BC
    z.byte(0xDB), z.byte(0x00), z.byte(0x5F);   // IN A,(0); LD E,A
    z.byte(0x7C), z.byte(0xEE), z.byte(0x08);   // LD A,H; XOR 8
    z.byte(0x67), z.byte(0xF6), z.byte(0x07);   // LD H,A; OR 7
    if (s.samples) z.out_n_a(0x01);
    z.ei();
    z.jp("idle");
    z.org(0x100);
    z.label("start");
    z.di();
    z.im(1);
    z.ld_bc_nn(0);
    z.ld_hl_nn(0);
    z.ei();
    z.label("idle");
    z.halt();
    z.jr("idle");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000, 0);
    return rom;
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    st.push_back(m68k_write_w(colour(2), 0x0F00));
    st.push_back(m68k_write_w(colour(10), 0x0FF0));
    st.push_back(m68k_write_w(colour(5), 0x00FF));
    st.push_back(m68k_write_w(colour(256 + 4), 0x000F));
    st.push_back(m68k_write_w(colour(512 + 1), 0x0FFF));
    st.push_back(m68k_write_w(0xFE4000, s.videoctrl));
    st.push_back(m68k_write_b(0xFE4001, 0xFF));  // the low byte alone: ignored
    st.push_back(m68k_write_w(0xFE4002, uint16_t(SOUND_COMMAND << 8)));
    st.push_back(m68k_write_w(TEXT_RAM + 2 * (32 * 25 + 2), 0x0001));
    // Sprites: code, attribute, y, x (drawn at 240 - y); the rest empty.
    st.push_back(m68k_fill_w(SPRITES, 0x0FFF, 0x500 / 2));
    st.push_back(m68k_block_w(SPRITES, {
        1, 0, 140, 40,       // over the tile without bit 4: at (40, 100)
        1, 0, 140, 104,      // over the tile with it: at (104, 100)
        0xFFF, 0, 140, 160,  // empty
        1, 0, 300, 200,      // y 300 - 512: at 452
    }));
    return m;
}

}  // namespace

RegionImages regions(const char* game_name, const Scene& scene) {
    const GameEntry* game = nullptr;
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == game_name) game = game_list[i];
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x40000);
    images[0x82] = sound_program(scene);
    if (images.count(0x83)) images[0x83] = sample_program(scene);
    encode_graphics(images, game);
    return images;
}

}  // namespace vt::tigeroad
