/*
 * Turns a Dec0Scene into the 68000 program, sound program, graphics and samples of a dec0-family
 * game. The game name selects one of three address maps, and the board scene is written once
 * against that map, with an address of 0 meaning that the board lacks the feature. dec0_images
 * then assembles the program, picks the sound program by map and encodes four graphics sets. The
 * palette written by dec0_board_scene and the values from dec0_colour_rgb follow the same rule and
 * must change together.
 */
#include "dec0_scenes.h"

#include <cstring>
#include <stdexcept>

#include "core/driver.h"
#include "core/romload.h"
#include "deco_scenes.h"
#include "m6502_emitter.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

// The values are positional and must keep the member order of Dec0Addresses; each braced triple
// runs from playfield 1 to playfield 3.
const Dec0Addresses standard_map{0xFF9000,
                             0xFFC000,
                             0x310000,
                             0x314000,
                             {0x240000, 0x246000, 0x24C000},
                             {0x240010, 0x246010, 0x24C010},
                             {0x244000, 0x24A000, 0x24D000},
                             {0x242400, 0x248400, 0x24CC00},
                             {0x242000, 0x248000, 0x24C800},
                             0x30C010,
                             0x30C012,
                             0x30C014,
                             {0x30C000, 0x30C002, 0x30C004, 0x300000, 0x300008}};
// The two zeros stand for the blue palette and the sprite-buffer trigger, so dec0_board_scene
// leaves out both steps here, as it does for midres_map.
const Dec0Addresses slyspy_map{0x304000,
                           0x308000,
                           0x310000,
                           0,
                           {0x248000, 0x240000, 0x300000},
                           {0x248010, 0x240010, 0x300010},
                           {0x24E000, 0x246000, 0x301000},
                           {0x24C400, 0x242400, 0x300C00},
                           {0x24C000, 0x242000, 0x300800},
                           0x314002,
                           0,
                           0x314000,
                           {0x314008, 0x31400A, 0x31400C}};
const Dec0Addresses midres_map{0x100000,
                           0x120000,
                           0x140000,
                           0,
                           {0x300000, 0x200000, 0x280000},
                           {0x300010, 0x200010, 0x280010},
                           {0x320000, 0x220000, 0x2A0000},
                           {0x340400, 0x240400, 0x2C0400},
                           {0x340000, 0x240000, 0x2C0000},
                           0x160000,
                           0,
                           0x1A0000,
                           {0x180000, 0x180002, 0x180004, 0x180006, 0x180008}};

// The list ends with a null pointer; an unknown name gives nullptr, which dec0_images turns into
// an exception.
const GameEntry* dec0_entry(const char* game) {
    for (const GameEntry* const* g = game_list; *g; g++)
        if (std::strcmp((*g)->name, game) == 0) return *g;
    return nullptr;
}

// Pens of the synthetic elements of set s.
uint8_t dec0_pen_of(int set, int element, int x, int y) {
    // The key packs the set above the element, so element 1 of set 2 is case 33.
    switch (set * 16 + element) {
        case 0 * 16 + 1: return 1;
        case 0 * 16 + 2: return x < 4 && y < 4 ? 3 : 2;
        case 1 * 16 + 1: return 4;
        case 1 * 16 + 2: return x < 8 ? 5 : 12;
        case 2 * 16 + 1: return 6;
        case 2 * 16 + 2: return x < 8 && y < 8 ? 13 : 7;
        case 3 * 16 + 1: return x < 8 && y < 8 ? 10 : 9;
        case 3 * 16 + 2: return 14;
        default: return 0;
    }
}

// HuC6280 instructions beyond the 6502's, as bytes.
void dec0_tam(M6502Emitter& e, uint8_t mask) { e.op8(0x53, mask); }
// TAM copies A into each mapping register whose mask bit is set. Bit n covers the 8 KB from n *
// 0x2000, so mask 0x04 puts the bank at 0x4000. Bank 0xF8 is physical 0xF8 * 0x2000 = 0x1F0000. A
// is overwritten.
void dec0_bank(M6502Emitter& e, uint8_t bank, uint8_t mask) { e.lda_imm(bank), dec0_tam(e, mask); }

}  // namespace

Dec0Map dec0_map_of(const char* game) {
    const std::string g = game;
    // rfind with position 0 is a prefix test, so longer names that begin the same way share the
    // map; bouldash must match exactly. Unrecognised names fall through to the standard map.
    if (g.rfind("slyspy", 0) == 0 || g.rfind("secreta", 0) == 0 || g == "bouldash") return Dec0Map::SLYSPY;
    if (g.rfind("midres", 0) == 0) return Dec0Map::MIDRES;
    return Dec0Map::STANDARD;
}

const Dec0Addresses& dec0_addresses(Dec0Map m) {
    return m == Dec0Map::SLYSPY ? slyspy_map : m == Dec0Map::MIDRES ? midres_map : standard_map;
}

uint32_t dec0_colour_rgb(Dec0Map m, int i) {
    // Colour 0x2A5 gives red 0xA5, green 2 * 0x55 = 0xAA and blue 0x40, that is 0xA5AA40.
    if (m == Dec0Map::STANDARD) return static_cast<uint32_t>((i & 0xFF) << 16 | ((i >> 8) * 0x55) << 8 | 0x40);
    return deco_colour_rgb(i);
}

int dec0_first_colour(Dec0Map m, int set) {
    // The MIDRES table swaps the first colours of characters (set 0) and sprites (set 3).
    static constexpr int d1[4] = {0, 512, 768, 256}, d2[4] = {256, 512, 768, 0};
    return (m == Dec0Map::MIDRES ? d2 : d1)[set & 3];
}

Dec0Sprite dec0_sprite_at(int sx, int sy, uint16_t code, uint16_t colour, uint16_t extra_w0) {
    // Positions count backwards from 240 in nine bits: sx = 140 stores 100, and sx = 250 stores
    // -10 as 0x1F6.
    const uint16_t x = static_cast<uint16_t>((240 - sx) & 0x1FF), y = static_cast<uint16_t>((240 - sy) & 0x1FF);
    return {static_cast<uint16_t>(0x8000 | extra_w0 | y), code, static_cast<uint16_t>(colour << 12 | x)};
}

M68kBoardScene dec0_board_scene(Dec0Map m, const Dec0Scene& sc) {
    const Dec0Addresses& a = dec0_addresses(m);
    M68kBoardScene s;
    s.ram = a.ram;
    s.reads = a.inputs;
    std::vector<uint16_t> palette(1024);
    for (int i = 0; i < 1024; i++)
        palette[static_cast<size_t>(i)] =
            m == Dec0Map::STANDARD ? static_cast<uint16_t>((i & 0xFF) | ((i >> 8) * 0x55) << 8) : static_cast<uint16_t>(i);
    // On the split palette, word i holds green above red, and the fill below supplies the constant
    // blue 0x40 for every entry.
    s.steps.push_back(m68k_block_w(a.palette, palette));
    if (a.palette_b) s.steps.push_back(m68k_fill_w(a.palette_b, 0x0040, 1024));
    if (sc.markers) {
        s.steps.push_back(m68k_fill_w(a.data[2], 0x0001, 1024));
        s.steps.push_back(m68k_write_w(a.data[0] + 2 * 33, DEC0_PF1_MARKER));
        s.steps.push_back(m68k_write_w(a.data[1] + 2 * (3 * 16 + 2), DEC0_PF2_MARKER));
    }
    // The scene's steps come after the markers so that they can overwrite them, but before the
    // sprite table and priority, which replace whatever these steps wrote there.
    s.steps.insert(s.steps.end(), sc.steps.begin(), sc.steps.end());
    // The table is 256 records of four words. Unused records and each fourth word are zero, and
    // sprites past the 256th are dropped.
    std::vector<uint16_t> table(1024, 0);
    for (size_t i = 0; i < sc.sprites.size() && i < 256; i++) {
        table[4 * i] = sc.sprites[i].w0;
        table[4 * i + 1] = sc.sprites[i].w1;
        table[4 * i + 2] = sc.sprites[i].w2;
    }
    s.steps.push_back(m68k_block_w(a.sprites, table));
    s.steps.push_back(m68k_write_w(a.priority, sc.priority));
    // Triggered only once the table is complete, so the buffer takes the finished sprites.
    if (a.buffer) s.steps.push_back(m68k_write_w(a.buffer, 0));
    s.steps.push_back(m68k_write_w(a.sound, sc.sound_command));
    s.late_steps = sc.late_steps;
    s.setup = sc.setup;
    return s;
}

std::vector<uint8_t> dec0_h6280_sound_program(Dec0Map m) {
    const bool sly = m == Dec0Map::SLYSPY;
    // Banks of the YM3812, the YM2203, the OKIM6295 and the latch.
    const uint8_t opl = sly ? 0x48 : 0x84, opn = sly ? 0x58 : 0x8C, oki = sly ? 0x70 : 0x98, latch = sly ? 0x78 : 0x9C;
    M6502Emitter e(0xE000);
    e.label("reset");
    e.sei();
    // The HuC6280 keeps its zero page and stack in this page, so RAM has to be mapped before an
    // interrupt can push anything.
    dec0_bank(e, 0xF8, 0x02);   // bank 8 RAM at 0x2000
    e.ldx_imm(0xFF), e.txs();
    dec0_bank(e, 0xFF, 0x01);   // interrupt control at 0x1402
    dec0_bank(e, opl, 0x04);    // 0x4000
    dec0_bank(e, opn, 0x08);    // 0x6000
    dec0_bank(e, oki, 0x10);    // 0x8000
    dec0_bank(e, latch, 0x20);  // 0xA000
    // A zero in the interrupt disable register leaves every source enabled; SEI still holds off
    // the maskable ones until the timer is set.
    e.lda_imm(0x00), e.sta_abs(0x1402);
    // YM3812 timer 1 (80 us x 256), its interrupt unmasked, started.
    e.lda_imm(0x02), e.sta_abs(0x4000), e.lda_imm(0x00), e.sta_abs(0x4001);
    e.lda_imm(0x04), e.sta_abs(0x4000), e.lda_imm(0x01), e.sta_abs(0x4001);
    e.cli();
    e.label("loop");
    // Opcode 0x0D is ORA absolute, so status bits seen in any poll stay set at 0x2003.
    e.lda_abs(0x8000), e.op16(0x0D, 0x2003), e.sta_abs(0x2003);
    e.ldx_imm(0);  // a pause of 256 passes between the polls
    e.label("pause");
    e.dex();
    e.bne("pause");
    e.jmp("loop");

    e.label("nmi");
    // The handlers save only A because they leave X and Y alone; the pause loop relies on X.
    e.pha();
    e.lda_abs(0xA000), e.sta_abs(0x2000);
    e.inc_abs(0x2001);
    // The command becomes the fine tone period; the table then clears the coarse period, enables
    // tone A alone and sets full volume.
    e.lda_imm(0x00), e.sta_abs(0x6000), e.lda_abs(0x2000), e.sta_abs(0x6001);
    const uint8_t tone[][2] = {{1, 0x00}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& r : tone) e.lda_imm(r[0]), e.sta_abs(0x6000), e.lda_imm(r[1]), e.sta_abs(0x6001);
    // 0x81 selects sample 1, and 0x10 starts it on the first channel with no attenuation.
    e.lda_imm(0x81), e.sta_abs(0x8000), e.lda_imm(0x10), e.sta_abs(0x8000);
    e.pla();
    e.rti();

    e.label("irq2");
    e.pha();
    e.inc_abs(0x2004);
    // 0x80 clears the timer flag, without which the interrupt would be taken again after RTI.
    // Register 4 stays selected, so 0x01 can follow directly and restart the timer.
    e.lda_imm(0x04), e.sta_abs(0x4000), e.lda_imm(0x80), e.sta_abs(0x4001);
    e.lda_imm(0x01), e.sta_abs(0x4001);
    e.pla();
    e.rti();
    e.label("other");
    e.rti();
    e.org(0xFFF6);
    // Vector order is IRQ2, IRQ1, timer, NMI, reset. Reset maps bank 0 at 0xE000, which is why
    // this image sits at the start of the ROM.
    e.word(e.address_of("irq2")), e.word(e.address_of("other")), e.word(e.address_of("other"));
    e.word(e.address_of("nmi")), e.word(e.address_of("reset"));
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

RegionImages dec0_images(const char* game, const M68kBoardScene& scene) {
    const GameEntry* g = dec0_entry(game);
    if (!g) throw std::invalid_argument(std::string("dec0 scene: no game ") + game);
    RegionImages r = blank_regions(g);
    const Dec0Map m = dec0_map_of(game);
    r[MEMREGION_CPU1] = build_m68k_scene(scene, r[MEMREGION_CPU1].size());
    r[MEMREGION_CPU2] = m == Dec0Map::STANDARD ? deco_m6502_sound_program() : dec0_h6280_sound_program(m);
    const GraphicsDecodeEntry* d = g->drv->gfxdecodeinfo;
    for (int set = 0; set < 4; set++) {
        std::vector<uint8_t>& region = r[static_cast<uint32_t>(d[set].region)];
        encode_graphics_set(region, d[set], [set](int n, int x, int y) { return dec0_pen_of(set, n, x, y); });
    }
    r[MEMREGION_SOUND1] = deco_oki_samples(r[MEMREGION_SOUND1].size());
    return r;
}

RegionImages dec0_images(const char* game, const Dec0Scene& scene) {
    return dec0_images(game, dec0_board_scene(dec0_map_of(game), scene));
}

}  // namespace vt
