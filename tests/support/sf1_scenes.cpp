#include "sf1_scenes.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/driver.h"
#include "video/gfxdecode.h"
#include "m68000_board_scene.h"
#include "m68000_emitter.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt::sf1 {
namespace {

constexpr uint32_t PALETTE = 0xB00000, TEXT_RAM = 0x800000, SPRITES = 0xFFE000;

uint32_t colour(int c) { return PALETTE + 2u * uint32_t(c); }
uint32_t text_cell(int col, int row) { return TEXT_RAM + 2u * uint32_t(col + 64 * row); }

// Encodes only the listed elements of decode entry `set`; the rest of the
// region keeps what it holds.
void encode_elements(RegionImages& images, const GameEntry* game, int set, std::initializer_list<int> codes,
                     const std::function<uint8_t(int, int, int)>& pen) {
    const GraphicsDecodeEntry& e = game->drv->gfxdecodeinfo[set];
    std::vector<uint8_t>& region = images[uint32_t(e.region)];
    GraphicsLayout l = *e.layout;
    gfx_layout_resolve_fractions(&l, uint32_t(region.size() * 8));
    std::vector<uint8_t> pens(size_t(l.width) * l.height);
    for (int code : codes) {
        for (int y = 0; y < l.height; y++)
            for (int x = 0; x < l.width; x++) pens[size_t(y * l.width + x)] = pen(code, x, y);
        encode_element(region.data(), uint32_t(e.start) * 8 + uint32_t(code) * l.charincrement, l.width, l.height,
                       l.planes, l.planeoffset, l.xoffset, l.yoffset, pens.data());
    }
}

// Sprite elements 0x40, 0x41, 0x48, 0x49, 0x50 and 0x51 are solid in pens
// 1-6; every other sprite and foreground element is transparent (all bits
// set: pen 15).
void encode_graphics(RegionImages& images, const GameEntry* game) {
    encode_elements(images, game, 0, {1}, [](int, int, int) -> uint8_t { return 1; });
    std::fill(images[0x8A].begin(), images[0x8A].end(), 0xFF);
    std::fill(images[0x8B].begin(), images[0x8B].end(), 0xFF);
    encode_elements(images, game, 1, {1}, [](int, int, int) -> uint8_t { return 2; });
    encode_elements(images, game, 2, {0x40, 0x41, 0x48, 0x49, 0x50, 0x51}, [](int code, int, int) -> uint8_t {
        switch (code) {
            case 0x40: return 1;
            case 0x41: return 2;
            case 0x48: return 3;
            case 0x49: return 4;
            case 0x50: return 5;
            default: return 6;
        }
    });
    encode_gfx_set(images, game, 3, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 3; });
    // Tile maps: index (column x 32 + row x 2 + 128); background element
    // low bytes at +1, foreground's at 0x20001 +.
    std::vector<uint8_t>& map = images[0x8D];
    for (int row = 0; row < 16; row++) {
        map[uint32_t(1 * 32 + row * 2 + 128) + 1] = 1;
        map[0x20001 + uint32_t(3 * 32 + row * 2 + 128)] = 1;
    }
}

std::vector<uint8_t> music_program(const Scene& s) {
    Z80Emitter z(0);
    z.jp("start");
    auto ym = [&](uint8_t reg, uint8_t value) { z.ld_a_n(reg), z.ld_mem_a(0xE000), z.ld_a_n(value), z.ld_mem_a(0xE001); };
    z.org(0x38);
    z.push_af(), z.push_hl();
    z.ld_hl_mem(Z80_IRQS), z.inc_hl(), z.ld_mem_hl(Z80_IRQS);
    ym(0x14, 0x15);  // timer A flag reset, its interrupt on, running
    z.pop_hl(), z.pop_af(), z.ei(), z.reti();
    z.org(0x66);
    z.push_af(), z.push_hl();
    z.ld_hl_mem(Z80_NMIS), z.inc_hl(), z.ld_mem_hl(Z80_NMIS);
    z.ld_a_mem(0xC800), z.ld_mem_a(Z80_LATCH);
    z.pop_hl(), z.pop_af(), z.retn();
    z.org(0x100);
    z.label("start");
    z.di();
    z.ld_sp_nn(0xC7F0);
    z.im(1);
    if (s.ym_note) {
        ym(0x20, 0xC7), ym(0x28, 0x4A), ym(0x30, 0);
        for (uint8_t op = 0; op < 4; op++) {
            const uint8_t o = uint8_t(8 * op);
            ym(uint8_t(0x40 + o), 1), ym(uint8_t(0x60 + o), op == 0 ? 0 : 0x7F), ym(uint8_t(0x80 + o), 0x1F);
            ym(uint8_t(0xA0 + o), 0), ym(uint8_t(0xC0 + o), 0), ym(uint8_t(0xE0 + o), 0x0F);
        }
        ym(0x08, 0x78);
    }
    ym(0x10, 0xC0), ym(0x11, 0), ym(0x14, 0x15);
    z.ei();
    z.label("idle");
    z.halt();
    z.jr("idle");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000, 0);
    return rom;
}

// No RAM on this CPU: the count lives in BC, the next nibble's sign in H,
// and the interrupt routine jumps back to the idle loop instead of
// returning. D and E keep the bank-7 and bank-0 bytes.
std::vector<uint8_t> sample_program(const Scene& s) {
    Z80Emitter z(0);
    z.jp("start");
    z.org(0x38);
    z.byte(0x03);                 // INC BC
    z.byte(0x7C);                 // LD A,H
    z.byte(0xEE), z.byte(0x08);   // XOR 8
    z.byte(0x67);                 // LD H,A
    z.byte(0xF6), z.byte(0x07);   // OR 7: 0x07 or 0x0F, reset bit clear
    if (s.sample_chip[0]) z.out_n_a(0x00);
    if (s.sample_chip[1]) z.out_n_a(0x01);
    z.ei();
    z.jp("idle");
    z.org(0x100);
    z.label("start");
    z.di();
    z.im(1);
    z.ld_a_n(7), z.out_n_a(0x02);
    z.ld_a_mem(0x8000), z.byte(0x57);  // LD D,A
    z.byte(0xAF), z.out_n_a(0x02);     // XOR A; bank 0
    z.ld_a_mem(0x8000), z.byte(0x5F);  // LD E,A
    z.ld_bc_nn(0);
    z.ld_hl_nn(0);
    z.ei();
    z.label("idle");
    z.halt();
    z.jr("idle");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x40000, 0);
    rom[0x8000] = BANK0_BYTE;
    return rom;
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    m.reads = {0xC00004, 0xC00006, 0xC0000E};
    auto& st = m.steps;
    st.push_back(m68k_write_w(colour(1), 0x0F00));
    st.push_back(m68k_write_w(colour(256 + 2), 0x00F0));
    st.push_back(m68k_write_w(colour(512 + 1), 0x0F0F));
    st.push_back(m68k_write_w(colour(512 + 2), 0x0FF0));
    st.push_back(m68k_write_w(colour(512 + 3), 0x00FF));
    st.push_back(m68k_write_w(colour(512 + 4), 0x0FFF));
    st.push_back(m68k_write_w(colour(512 + 5), 0x0800));
    st.push_back(m68k_write_w(colour(512 + 6), 0x0080));
    st.push_back(m68k_write_w(colour(512 + 80 + 1), 0x0F80));
    st.push_back(m68k_write_w(colour(768 + 1), 0x0888));
    // Background, foreground, text and sprites on; then a low byte of 0, ignored.
    st.push_back(m68k_write_w(0xC0001A, 0x00E8));
    st.push_back(m68k_write_w(0xC0001A, 0x1100));
    st.push_back(m68k_write_w(s.bg_scroll_address, s.bg_scroll));
    // Text element 1 at RAM columns 8 (shown at x 0), 7 and 56 of row 5.
    for (int col : {8, 7, 56}) st.push_back(m68k_write_w(text_cell(col, 5), 1));
    st.push_back(m68k_copy_w(text_cell(7, 5), TEXT_COPIES));
    st.push_back(m68k_copy_w(text_cell(56, 5), TEXT_COPIES + 2));
    // Sprites: code, attribute, y, x.
    st.push_back(m68k_block_w(SPRITES, {
        0x40, 0x0700, 100, 200,  // 32 x 32, both flips, drawn at (136, 100)
        0x40, 0x0000, 160, 414,  // the last x shown: at (350, 160)
        0x40, 0x0005, 190, 415,  // not shown (colour 5)
        0x40, 0x0006, 100, 32,   // not shown (colour 6)
        0x40, 0x0007, 0, 200,    // not shown (colour 7)
        0x40, 0x0008, 256, 200,  // not shown (colour 8)
    }));
    st.push_back(m68k_write_w(0xC0001C, 0xFFFF));
    st.push_back(m68k_write_w(0xC0001C, 0x0042));
    if (s.busy_word) st.push_back(m68k_write_w(0xFF8006, 0x0100));
    if (s.idle_pc) {
        const uint32_t loop = s.idle_pc - 2;  // MOVE.W D0,(A0) is one word
        const uint16_t sr = s.idle_sr;
        m.setup = [loop, sr](M68kEmitter& e) {
            using E = M68kEmitter;
            e.lea(E::absl(0xFF8000), 0);
            e.moveq(0, 0);
            e.move_to_sr(sr);
            e.jmp(E::absl(loop));
            const uint32_t back = e.pc();
            e.org(loop);
            e.label("idle_loop");
            e.move(E::W, E::d(0), E::ind(0));
            e.addq(E::W, 1, E::absl(IDLE_LOOPS));
            e.bra("idle_loop");
            e.org(back);
        };
    }
    return m;
}

}  // namespace

RegionImages regions(const char* game_name, const Scene& scene) {
    const GameEntry* game = nullptr;
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == game_name) game = game_list[i];
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x60000);
    images[0x82] = music_program(scene);
    images[0x83] = sample_program(scene);
    encode_graphics(images, game);
    return images;
}

}  // namespace vt::sf1
