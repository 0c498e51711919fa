#include "polepos_scenes.h"

#include <functional>
#include <string>
#include <utility>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/polepos.h"
#include "namco_mcu_scenes.h"
#include "video/gfxdecode.h"
#include "z8000_emitter.h"
#include "z80_emitter.h"

namespace vt::polepos {

uint32_t colour_rgb(int c) {
    using namco_mcu::colour_level;
    return uint32_t(colour_level(c & 15) << 16 | colour_level((c >> 4) & 15) << 8 | colour_level(5));
}
// The PROM values: text and sprite pen 0 give 15 (transparent).
int text_value(int code, int pen) { return pen == 0 ? 15 : (code + pen) % 15; }
int sprite_value(int code, int pen) { return pen == 0 ? 15 : (code + pen) % 15; }
int text_colour(int code, int pen, bool lower) { return text_value(code, pen) + (lower ? 96 : 32); }
int view_colour(int code, int pen) { return (code * 4 + pen) & 15; }
int sprite_colour(int code, int pen, bool lower) { return sprite_value(code, pen) + (lower ? 80 : 16); }
int road_colour(int group, int index) { return ((group + index) & 15) + 64; }

std::vector<WordPoke> sprite(int n, bool large, int code, int colour, int x, int y, int zx, int zy, bool flipx) {
    const uint16_t base = 0x8000;
    auto at = [&](int word) { return uint16_t(base + 2 * word); };
    return {{at(0x380 + 2 * n), uint16_t(~(y - 4) & 0x1FF)},
            {at(0x381 + 2 * n), uint16_t(x + 64)},
            {at(0x780 + 2 * n), uint16_t((large ? 0x8000 : 0) | zy << 8 | (flipx ? 0x80 : 0) | code)},
            {at(0x781 + 2 * n), uint16_t(zx << 8 | colour)}};
}

namespace {

// A Z8002 program: reset words, a program status area with the NVI entry,
// the fills and pokes, the enable and EI NVI, then a loop; the NVI routine
// counts and re-enables.
std::vector<uint8_t> z8002_rom(const Z8002Program& p, int n) {
    const uint16_t enable = uint16_t(0x6000 + 2 * n);
    const uint16_t count = uint16_t(0x8000 + 2 * (Z8002_COUNT_WORD + n));
    Z8000Emitter e(0);
    e.word(0).word(0x4000).address("start");
    while (e.here() < 0x0200 + 24) e.word(0);
    e.word(0x4000).address("nvi");  // PSAP + 24
    e.label("start");
    e.word(0x2101).word(0x0200);  // LD R1,#PSA
    e.word(0x7D1D);               // LDCTL PSAP,R1
    e.word(0x210F).word(uint16_t(0x8400 + 0x100 * n));  // LD R15,#stack
    int k = 0;
    for (const WordFill& f : p.fills) {
        const std::string loop = "fill" + std::to_string(k++);
        e.word(0x2101).word(f.base).word(0x2102).word(f.count).word(0x2100).word(f.value);
        e.label(loop);
        e.word(0x2F10);  // LD @R1,R0
        e.word(0xA911);  // INC R1,#2
        e.word(0xF283);  // DJNZ R2,loop
    }
    for (const WordPoke& w : p.pokes) e.word(0x2100).word(w.value).word(0x6F00).word(w.address);
    e.word(0x2100).word(1).word(0x6F00).word(enable);  // enable the frame interrupt
    e.word(0x7C06);                                     // EI NVI
    e.label("idle");
    e.word(0x7A00);  // HALT until the frame interrupt
    e.word(0xE8FE);  // JR idle
    e.label("nvi");
    e.word(0x93F0);                                     // PUSH @R15,R0
    e.word(0x2100).word(0).word(0x6F00).word(enable);  // clears the line
    // The clear reaches the line at the next slice: wait past it.
    e.word(0x93F2).word(0x2102).word(64);  // PUSH @R15,R2; LD R2,#64
    e.label("wait");
    e.word(0xF281);  // DJNZ R2,wait
    e.word(0x97F2);  // POP R2,@R15
    e.word(0x6900).word(count);                         // INC count,#1
    if (p.disable_after) {
        e.word(0x6100).word(count);                 // LD R0,count
        e.word(0x0B00).word(p.disable_after);       // CP R0,#n
        e.word(0xE604);                             // JR EQ over the re-enable
    }
    e.word(0x2100).word(1).word(0x6F00).word(enable);
    e.word(0x97F0);  // POP R0,@R15
    e.word(0x7B00);  // IRET
    std::vector<uint8_t> rom = e.bytes();
    rom.resize(0x10000, 0);
    return rom;
}

std::vector<uint8_t> z80_rom(const Scene& sc) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8300);
    z.im(1);
    z.jp("main");
    z.org(0x0038);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(Z80_IRQS);
    z.inc_hl();
    z.ld_mem_hl(Z80_IRQS);
    z.ld_a_mem(0xA000);  // 0xF5 below line 128
    z.cp_n(0xF5);
    z.jp_nz("upper");
    z.ld_hl_mem(Z80_LOWER_IRQS);
    z.inc_hl();
    z.ld_mem_hl(Z80_LOWER_IRQS);
    z.label("upper");
    z.ld_a_n(0);
    z.ld_mem_a(0xA000);  // clears the IRQ line
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x0066);
    z.push_hl();
    z.ld_hl_mem(Z80_NMIS);
    z.inc_hl();
    z.ld_mem_hl(Z80_NMIS);
    z.pop_hl();
    z.retn();
    z.label("main");
    z.ld_a_mem(Z80_BOOTS);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(Z80_BOOTS);
    z.ld_a_n(1);
    if (sc.release[0]) z.ld_mem_a(0xA004);  // release the Z8002s
    if (sc.release[1]) z.ld_mem_a(0xA005);
    if (sc.tone_left || sc.tone_right) {
        const std::pair<uint16_t, uint8_t> regs[] = {
            {0x83C8, 0x00}, {0x83C9, 0x10}, {0x83CA, uint8_t(sc.tone_left << 4 | sc.tone_right)}, {0x83CB, 0}, {0x83EB, 0}};
        for (auto [a, v] : regs) {
            z.ld_a_n(v);
            z.ld_mem_a(a);
        }
        z.ld_a_n(1);
    }
    if (sc.engine) {
        z.ld_a_n(0x00);
        z.ld_mem_a(0xA300);
        z.ld_a_n(0x01);
        z.ld_mem_a(0xA200);
    }
    if (sc.z80_io) {
        z.ld_mem_a(0xA001);  // custom I/O on
        z.ld_a_n(0x72);
        z.ld_mem_a(0x9100);
        z.ld_a_mem(0x9000);  // steering
        z.ld_mem_a(Z80_READS);
        for (int sel = 0; sel < 2; sel++) {
            z.ld_a_n(uint8_t(sel));
            z.ld_mem_a(0xA003);
            z.byte(0xDB), z.byte(0x00);  // IN A,(0)
            z.ld_mem_a(uint16_t(Z80_READS + 1 + sel));
        }
        z.ld_a_n(0x91);
        z.ld_mem_a(0x9100);
        z.ld_a_mem(0x9000);  // credits with no coinage
        z.ld_mem_a(uint16_t(Z80_READS + 3));
        z.ld_a_n(0x84);
        z.ld_mem_a(0x9100);
        z.ld_a_n(2);
        z.ld_mem_a(0x9000);  // speech phrase 1
        z.ld_a_n(0x91);
        z.ld_mem_a(0x9100);  // a mode left running: its NMI stream goes on
        z.ld_a_n(0x00);
        z.ld_mem_a(0xA300);  // engine registers
        z.ld_a_n(0x01);
        z.ld_mem_a(0xA200);
    }
    z.ei();
    z.label("loop");
    z.jp("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000, 0);
    return rom;
}

void encode(RegionImages& img, int set, const std::function<uint8_t(int, int, int)>& pen) {
    const GraphicsDecodeEntry& entry = machine_polepos.gfxdecodeinfo[set];
    encode_graphics_set(img[uint32_t(entry.region)], entry, pen);
}

}  // namespace

RegionImages board_images(const GameEntry* game, const Scene& sc) {
    RegionImages img = blank_regions(game);
    img[MEMREGION_CPU1] = z80_rom(sc);
    img[MEMREGION_CPU2] = z8002_rom(sc.cpu[0], 0);
    img[MEMREGION_CPU3] = z8002_rom(sc.cpu[1], 1);
    auto cell = [](int e, int x, int) -> uint8_t {
        if (e < 4) return uint8_t(e);
        if (e == 5) return x < 4 ? 1 : 2;
        if (e == 17 || e == 24) return 1;
        if (e == 18) return 2;
        if (e == 21) return 3;
        return 0;
    };
    encode(img, 0, cell);
    encode(img, 1, cell);
    encode(img, 2, [](int e, int, int) { return uint8_t(e & 15); });
    encode(img, 3, [](int e, int, int) { return uint8_t(e & 15); });

    std::vector<uint8_t>& prom = img[MEMREGION_PROMS];
    prom.assign(0x7000, 0);
    for (int i = 0; i < 128; i++) {
        prom[size_t(i)] = uint8_t(i & 15);
        prom[0x100 + size_t(i)] = uint8_t(i >> 4);
        prom[0x200 + size_t(i)] = 5;
    }
    for (int j = 0; j < 256; j++) prom[0x300 + size_t(j)] = uint8_t(text_value(j / 4, j % 4));
    for (int k = 0; k < 256; k++) prom[0x400 + size_t(k)] = uint8_t(k & 15);
    for (int y = 0; y < 256; y++) {  // the road line table T[y] = y
        prom[0x500 + size_t(y)] = uint8_t(y & 15);
        prom[0x600 + size_t(y)] = uint8_t(y >> 4);
    }
    for (int m = 0; m < 1024; m++) prom[0x800 + size_t(m)] = uint8_t(((m / 64) + (m % 64)) & 15);
    for (int l = 0; l < 1024; l++) prom[0xC00 + size_t(l)] = uint8_t(sprite_value(l / 16, l % 16));
    for (int p = 0; p < 0x2000; p++) prom[0x2000 + size_t(p)] = 0x85;  // index 5, bits none
    std::vector<uint8_t>& sound = img[MEMREGION_SOUND1];
    for (int i = 0; i < 32; i++) sound[size_t(i)] = i < 16 ? 0x0F : 0x00;  // waveform 0: a square
    for (int i = 0; i < 0x800; i++) sound[0x1000 + size_t(i)] = (i & 31) < 16 ? 0xFF : 0x00;  // engine bank 0
    return img;
}

}  // namespace vt::polepos
