// Synthetic scenes of the Data East 68000 boards of 1989-1991.
#include "deco68k_scenes.h"

#include <utility>

#include "core/romload.h"
#include "deco_scenes.h"
#include "drivers/cbuster.h"
#include "drivers/cninja.h"
#include "drivers/darkseal.h"
#include "drivers/supbtime.h"
#include "drivers/vaportra.h"
#include "m68000_emitter.h"
#include "m6502_emitter.h"
#include "z80_emitter.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

using E = M68kEmitter;

// Encodes element `code` of a decode entry with pens pen(x, y).
template <typename Pen>
void put_element(std::vector<uint8_t>& region, const GraphicsDecodeEntry& e, uint32_t code, Pen pen) {
    // The layout is copied because resolving its fractions changes it, and the decode table is
    // shared. The fractions are worked out from the region's size in bits, so a region must have
    // its final size before anything is drawn into it.
    GraphicsLayout l = *e.layout;
    gfx_layout_resolve_fractions(&l, static_cast<uint32_t>(region.size() * 8));
    // One byte per pixel, row by row: pixel (x, y) is at y * width + x, which is the form
    // encode_element is handed.
    std::vector<uint8_t> pens(static_cast<size_t>(l.width) * l.height);
    for (int y = 0; y < l.height; y++)
        for (int x = 0; x < l.width; x++) pens[static_cast<size_t>(y * l.width + x)] = pen(x, y);
    // The destination is a bit offset: the entry's start is in bytes and so is multiplied by 8,
    // while the low 16 bits of charincrement give the step in bits from one element to the next.
    encode_element(region.data(), static_cast<uint32_t>(e.start) * 8 + code * (l.charincrement & 0xFFFF), l.width,
                   l.height, l.planes, l.planeoffset, l.xoffset, l.yoffset, pens.data());
}

void put_solid(std::vector<uint8_t>& region, const GraphicsDecodeEntry& e, uint32_t code, uint8_t pen) {
    put_element(region, e, code, [pen](int, int) { return pen; });
}

// Pen `body` with `marker` in the top-left quadrant.
void put_marked(std::vector<uint8_t>& region, const GraphicsDecodeEntry& e, uint32_t code, uint8_t body,
                uint8_t marker) {
    // The marker breaks the symmetry: a horizontal flip moves it to the top right, a vertical flip
    // to the bottom left, so the orientation can be read from the pixels.
    put_element(region, e, code, [=](int x, int y) { return x < 8 && y < 8 ? marker : body; });
}

// Splits each test colour over two words: blue alone in one, green in the high byte and red in the
// low byte of the other. Colour 0x123 is RGB 0x233080, which gives 0x3023 with `blue` false and
// 0x0080 with it true.
std::vector<uint16_t> palette_words(int colours, bool blue) {
    std::vector<uint16_t> w(static_cast<size_t>(colours));
    for (int i = 0; i < colours; i++) {
        const uint32_t rgb = deco68k_colour_rgb(i);
        w[static_cast<size_t>(i)] = blue ? uint16_t(rgb & 0xFF) : uint16_t((rgb >> 16 & 0xFF) | (rgb >> 8 & 0xFF) << 8);
    }
    return w;
}

// Each sprite takes four words, the last of them 0, so two sprites give eight words. An empty list
// gives an empty block, which the callers leave out of their steps.
std::vector<uint16_t> sprite_words(const std::vector<Deco68kSprite>& sprites) {
    std::vector<uint16_t> w;
    for (const auto& s : sprites) w.insert(w.end(), {s.w0, s.w1, s.w2, 0});
    return w;
}

// The wait loop at `at`, every interrupt level open: the read of `address`
// into D1 starts at `at` and ends at at + 6. The stack moves below RAM + 0x3E0 first, so that
// the interrupts' frames stay clear of the writer's words at RAM + 0x3F0.
void idle_loop(E& e, uint32_t at, uint32_t address, uint32_t ram) {
    e.lea(E::absl(ram + 0x3E0), 7);
    // Supervisor mode with interrupt mask 0. An interrupt can be taken from here on, which is why
    // the stack has already been moved.
    e.move_to_sr(0x2000);
    e.jmp(E::absl(at));
    // The loop sits at a fixed address away from the set-up code, hence the jump to it. The
    // emitter's position is saved here and restored at the end, so that later code continues after
    // the jump and not after the loop.
    const uint32_t after = e.pc();
    e.org(at);
    e.label("scene_idle");
    e.move(E::W, E::absl(address), E::d(1));
    // RAM + 0x30 holds the last word read and RAM + 0x32 counts the passes. The count is a word,
    // so it wraps to 0 after 65536 passes.
    e.move(E::W, E::d(1), E::absl(ram + 0x30));
    e.addq(E::W, 1, E::absl(ram + 0x32));
    e.bra("scene_idle");
    e.org(after);
}

// The stack moved below RAM + 0x3E0, clear of the writer's words at
// RAM + 0x3F0 that the interrupts' frames would otherwise cover.
void low_stack(E& e, uint32_t ram) { e.lea(E::absl(ram + 0x3E0), 7); }

// HuC6280: A = bank, then TAM for the MMU registers of `mask`.
void h6280_map(M6502Emitter& e, uint8_t bank, uint8_t mask) { e.lda_imm(bank), e.op8(0x53, mask); }

}  // namespace

namespace {

// YM2151 channel 0 as a lone sine on operator M1 (connection 7), key code
// 0x4A (A, 440 Hz at 3.58 MHz).
constexpr uint8_t opm_voice[][2] = {{0x20, 0xC7}, {0x28, 0x4A}, {0x30, 0x00}, {0x40, 0x01}, {0x60, 0x00},
                                    {0x68, 0x7F}, {0x70, 0x7F}, {0x78, 0x7F}, {0x80, 0x1F}, {0xA0, 0x00},
                                    {0xC0, 0x00}, {0xE0, 0x0F}};

}  // namespace

// Builds the HuC6280 sound program. The reset code maps the chips, starts the YM2151 timer and
// then loops for ever; the work is done in two handlers. IRQ1 takes a command from the latch and
// starts the sounds, IRQ2 serves the timer and samples the OKI status. Results are left in RAM:
// the command at 0x2010, the IRQ1 count at 0x2011, the timer count at 0x2012 and the status bits
// at 0x2014 and 0x2015.
std::vector<uint8_t> deco68k_h6280_sound_program(bool ct1, bool opm_tone) {
    M6502Emitter e(0xE000);
    e.label("reset");
    e.sei();
    // Bit n of the mask maps the 8 KB page at n * 0x2000, so 0x02 is the page at 0x2000. The
    // HuC6280 keeps its stack at 0x2100-0x21FF, so this page must be mapped before the first push.
    // Bit 7 appears in none of the masks: the page at 0xE000, where this code runs, keeps its
    // mapping from reset.
    h6280_map(e, 0xF8, 0x02);  // bank 8 RAM at 0x2000
    e.ldx_imm(0xFF), e.txs();
    h6280_map(e, 0xFF, 0x01);  // timer and interrupt control at 0x0000
    h6280_map(e, 0x80, 0x04);  // YM2203 at 0x4000
    h6280_map(e, 0x88, 0x08);  // YM2151 at 0x6000
    h6280_map(e, 0x90, 0x10);  // OKIM6295 0 at 0x8000
    h6280_map(e, 0x98, 0x20);  // OKIM6295 1 at 0xA000
    h6280_map(e, 0xA0, 0x40);  // the sound latch at 0xC000
    // YM2151 timer A at 0: its interrupt every 64 x 1024 clocks.
    const uint8_t opm[][2] = {{0x10, 0x00}, {0x11, 0x00}, {0x14, 0x15}};
    // The register number goes to 0x6000, then its value to 0x6001. Value 0x15 in register 0x14
    // loads timer A, enables its interrupt and clears its flag, so the period in 0x10 and 0x11 is
    // written first.
    for (const auto& r : opm) e.lda_imm(r[0]), e.sta_abs(0x6000), e.lda_imm(r[1]), e.sta_abs(0x6001);
    // The top two bits of register 0x1B drive the YM2151's output pins, and 0x40 raises one of
    // them. cninja_images asks for this through oki_bank_1.
    if (ct1) e.lda_imm(0x1B), e.sta_abs(0x6000), e.lda_imm(0x40), e.sta_abs(0x6001);
    if (opm_tone)
        for (const auto& r : opm_voice) e.lda_imm(r[0]), e.sta_abs(0x6000), e.lda_imm(r[1]), e.sta_abs(0x6001);
    // Interrupts open only now, with the stack, the chip pages and the timer set up, since both
    // handlers use them.
    e.cli();
    e.label("loop");
    e.jmp("loop");

    // Only A is saved, as the handler changes no other register. The command is stored before
    // anything else because the tone below reads it back from 0x2010.
    e.label("irq1");
    e.pha();
    e.lda_abs(0xC000), e.sta_abs(0x2010);
    e.inc_abs(0x2011);
    if (opm_tone) {
        // 0x78 keys on the four operators of channel 0. The voice was loaded at reset but is
        // silent until this write.
        e.lda_imm(0x08), e.sta_abs(0x6000), e.lda_imm(0x78), e.sta_abs(0x6001);  // key on
    } else {
        // The command byte becomes the fine tone period of SSG channel A, so a larger command
        // gives a lower note. Registers 1, 7 and 8 then set the coarse period to 0, enable tone A
        // alone and set full volume.
        e.lda_imm(0x00), e.sta_abs(0x4000), e.lda_abs(0x2010), e.sta_abs(0x4001);
        const uint8_t tone[][2] = {{1, 0x00}, {7, 0x3E}, {8, 0x0F}};
        for (const auto& r : tone) e.lda_imm(r[0]), e.sta_abs(0x4000), e.lda_imm(r[1]), e.sta_abs(0x4001);
        // An OKIM6295 start takes two bytes: 0x80 plus the phrase number, here 1, then the channel
        // in the high nibble and the attenuation in the low one, here the first channel with none.
        e.lda_imm(0x81), e.sta_abs(0x8000), e.lda_imm(0x10), e.sta_abs(0x8000);
        e.lda_imm(0x81), e.sta_abs(0xA000), e.lda_imm(0x10), e.sta_abs(0xA000);
    }
    e.pla();
    e.rti();

    e.label("irq2");
    e.pha();
    e.inc_abs(0x2012);
    // Opcode 0x0D is ORA absolute. The status is ORed into the stored byte, so a channel seen busy
    // at one timer interrupt leaves its bit set after it has finished. The program does not clear
    // these bytes itself.
    e.lda_abs(0x8000), e.op16(0x0D, 0x2014), e.sta_abs(0x2014);
    e.lda_abs(0xA000), e.op16(0x0D, 0x2015), e.sta_abs(0x2015);
    // Without this write the YM2151 would hold its interrupt line and the handler would be entered
    // again right after RTI.
    e.lda_imm(0x14), e.sta_abs(0x6000), e.lda_imm(0x15), e.sta_abs(0x6001);  // clear the flag, run on
    e.pla();
    // The timer and NMI vectors point here too: they return at once, sharing the RTI that ends
    // irq2.
    e.label("other");
    e.rti();
    e.org(0xFFF6);
    // The HuC6280 vectors from 0xFFF6 upwards are IRQ2, IRQ1, timer, NMI and reset; the order of
    // these words must match.
    e.word(e.address_of("irq2")), e.word(e.address_of("irq1")), e.word(e.address_of("other"));
    e.word(e.address_of("other")), e.word(e.address_of("reset"));
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

// Red is the low byte of the index and green rises by 0x20 for each 256 colours, so every index
// from 0 to 2047 has a colour of its own. Index 0x123 gives 0x233080 and index 2047 gives
// 0xFFF080. From 2048 on, green would pass 0xFF and spill into red.
uint32_t deco68k_colour_rgb(int i) {
    const uint32_t r = static_cast<uint32_t>(i) & 0xFF, g = 0x10 + 0x20 * (static_cast<uint32_t>(i) >> 8);
    return r << 16 | g << 8 | 0x80;
}

// Assembles the main program as a list of writes. In the tile addresses a row is 32 words, so 2 *
// 2 + 3 * 64 is column 2, row 3; the character map has 64 words to a row, so 1 + 64 is column 1,
// row 1. The low digits of each tile word name an element that vaportra_images draws: 0x1008 is
// character 8.
M68kBoardScene vaportra_program(const VaportraScene& sc) {
    M68kBoardScene s;
    s.ram = VAPORTRA_RAM;
    s.steps = {
        m68k_block_w(0x300000, palette_words(1280, false)),
        m68k_block_w(0x304000, palette_words(1280, true)),
        m68k_fill_w(0x202000, 0x0001, 0x1000),
        m68k_write_w(0x200000 + 2 * 2 + 3 * 64, 0x1001),
        m68k_write_w(0x282000 + 4 * 2 + 3 * 64, 0x2001),
        m68k_write_w(0x280000 + 2 * (1 + 64), 0x1008),
        m68k_write_w(0x2C0000, sc.control1_word0),
        m68k_write_w(0x100000, sc.mode),
        m68k_write_w(0x100002, sc.split),
        m68k_write_w(0xFFC006, sc.idle_word),
    };
    if (!sc.sprites.empty()) s.steps.push_back(m68k_block_w(0xFF8000, sprite_words(sc.sprites)));
    // Kept after the sprite list, so that whatever this write sets off finds the list complete.
    s.steps.push_back(m68k_write_w(0x30C000, 0));
    s.reads = {0x100000, 0x100002, 0x100004};
    s.late_level = 6;
    s.late_steps = {m68k_write_w(0x100006, sc.sound_command)};
    // The scene's own late steps follow the sound command, in the order given.
    s.late_steps.insert(s.late_steps.end(), sc.late_steps.begin(), sc.late_steps.end());
    // The address is captured by value: the closure is returned inside the scene and may be run
    // after `sc` is gone. The wait loop reads 0xFFC006, where the steps above put idle_word.
    const uint32_t at = sc.idle_at;
    s.setup = [at](E& e) { idle_loop(e, at, 0xFFC006, VAPORTRA_RAM); };
    return s;
}

RegionImages vaportra_images(const VaportraScene& sc) {
    RegionImages r;
    r[MEMREGION_CPU1] = build_m68k_scene(vaportra_program(sc), 0x80000);
    r[MEMREGION_CPU2] = deco68k_h6280_sound_program();
    const GraphicsDecodeEntry* g = vaportra_gfxdecodeinfo;
    // The regions get their full size first, because put_element works out plane positions from
    // it. The playfields use pens 6, 5, 4 and 3 and the sprite 7 and 8, so a pixel's pen tells
    // which layer it came from.
    std::vector<uint8_t> gfx1(0x80000, 0), gfx2(0x100000, 0), gfx3(0x100000, 0);
    put_solid(gfx1, g[0], 8, 6);   // character 8 (bytes 128-143: clear of tile 1 of set 2)
    put_solid(gfx1, g[2], 1, 5);
    put_solid(gfx2, g[1], 1, 4);
    put_solid(gfx2, g[3], 1, 3);
    put_marked(gfx3, g[4], 1, 7, 8);
    r[MEMREGION_GFX1] = gfx1;
    r[MEMREGION_GFX2] = gfx2;
    r[MEMREGION_GFX3] = gfx3;
    r[MEMREGION_SOUND1] = deco_oki_samples(0x20000);
    r[MEMREGION_SOUND2] = deco_oki_samples(0x20000);
    return r;
}

}  // namespace vt

namespace vt {

RegionImages cbuster_images(const CbusterScene& sc) {
    M68kBoardScene s;
    s.ram = CBUSTER_RAM;
    // Cell (4, 3) is written at both 0x0A2000 and 0x0A8000, with elements 1 and 2, so two tiles
    // compete for the same place and layer_order has something to decide.
    s.steps = {
        m68k_block_w(0x0B8000, palette_words(2048, false)),
        m68k_block_w(0x0B9000, palette_words(2048, true)),
        m68k_fill_w(0x0AA000, 0x0001, 0x800),
        m68k_write_w(0x0A2000 + 2 * 2 + 3 * 64, 0x1001),
        m68k_write_w(0x0A2000 + 4 * 2 + 3 * 64, 0x1001),
        m68k_write_w(0x0A8000 + 4 * 2 + 3 * 64, 0x2002),
        m68k_write_w(0x0A0000 + 2 * (1 + 64), 0x1008),
        m68k_write_w(0x0B5000, sc.control0_word0),
        m68k_write_w(0x0BC004, sc.layer_order),
    };
    // Extra steps run after the standard writes and can therefore override them, but before the
    // sprite list and the write to 0x0BC000.
    s.steps.insert(s.steps.end(), sc.extra_steps.begin(), sc.extra_steps.end());
    if (!sc.sprites.empty()) s.steps.push_back(m68k_block_w(0x0B0000, sprite_words(sc.sprites)));
    s.steps.push_back(m68k_write_w(0x0BC000, 0));
    s.reads = {0x0BC000, 0x0BC002, 0x0BC006};
    s.late_level = 4;
    s.late_steps = {m68k_write_w(0x0BC002, sc.sound_command)};
    // Only the stack is moved; unlike the Vaportra scene, this one places no wait loop of its own.
    s.setup = [](E& e) { low_stack(e, CBUSTER_RAM); };

    RegionImages r;
    r[MEMREGION_CPU1] = build_m68k_scene(s, 0x80000);
    r[MEMREGION_CPU2] = deco68k_h6280_sound_program();
    const GraphicsDecodeEntry* g = cbuster_gfxdecodeinfo;
    std::vector<uint8_t> gfx1(0x20000, 0), gfx2(0x80000, 0), gfx3(0x80000, 0), gfx4(0x180000, 0);
    put_solid(gfx1, g[0], 8, 6);
    put_solid(gfx2, g[1], 1, 3);
    put_solid(gfx2, g[1], 2, 5);
    put_solid(gfx3, g[3], 1, 4);
    put_marked(gfx4, g[4], 1, 7, 8);
    put_solid(gfx4, g[4], 0x2000, 9);
    // The upper part of each half comes from four 64 KB files, a byte each
    // in turn.
    for (uint32_t i = 0; i < 0x10000; i++) {
        // Undoes the interleaving: even bytes from 0x80000 go to 0x140000 and odd ones to
        // 0x150000, so bytes 0x80000, 0x80001 and 0x80002 land at 0x140000, 0x150000 and 0x140001.
        // The other half goes from 0x120000 to 0x160000 and 0x170000 in the same way. This must
        // follow the drawing of the sprites, as it copies finished bytes.
        gfx4[0x140000 + i] = gfx4[0x80000 + 2 * i];
        gfx4[0x150000 + i] = gfx4[0x80001 + 2 * i];
        gfx4[0x160000 + i] = gfx4[0x120000 + 2 * i];
        gfx4[0x170000 + i] = gfx4[0x120001 + 2 * i];
    }
    r[MEMREGION_GFX1] = gfx1;
    r[MEMREGION_GFX2] = gfx2;
    r[MEMREGION_GFX3] = gfx3;
    r[MEMREGION_GFX4] = gfx4;
    r[MEMREGION_SOUND1] = deco_oki_samples(0x20000);
    r[MEMREGION_SOUND2] = deco_oki_samples(0x20000);
    return r;
}

}  // namespace vt

namespace vt {

RegionImages darkseal_images(const DarksealScene& sc) {
    M68kBoardScene s;
    s.ram = DARKSEAL_RAM;
    s.steps = {
        m68k_block_w(0x140000, palette_words(2048, false)),
        m68k_block_w(0x141000, palette_words(2048, true)),
        m68k_fill_w(0x202000, 0x0001, 0x1000),
        m68k_write_w(0x260000 + 2 * (3 * 32 + 2), 0x1001),
        m68k_write_w(0x262000 + 2 * (1 + 64), 0x1008),
        m68k_write_w(0x200000, 0x2002),
        m68k_write_w(0x240008, sc.pf3_scroll_y),
        m68k_write_w(0x100006, sc.idle_word),
    };
    // Placed after the standard writes, so that a scene can replace a tile or a scroll value set
    // above.
    s.steps.insert(s.steps.end(), sc.extra_steps.begin(), sc.extra_steps.end());
    if (!sc.sprites.empty()) s.steps.push_back(m68k_block_w(0x120000, sprite_words(sc.sprites)));
    // Optional, so a scene can also be built in which the list is written but this write never
    // follows. When present, it must come after the list.
    if (sc.buffer_sprites) s.steps.push_back(m68k_write_w(0x180006, 0));
    s.reads = {0x180000, 0x180002, 0x180004};
    s.late_level = 6;
    s.late_steps = {m68k_write_w(0x180008, sc.sound_command)};
    const uint32_t at = sc.idle_at;
    // The wait loop reads 0x100006, the word set to idle_word above, and leaves what it read at
    // RAM + 0x30.
    s.setup = [at](E& e) { idle_loop(e, at, 0x100006, DARKSEAL_RAM); };

    RegionImages r;
    r[MEMREGION_CPU1] = build_m68k_scene(s, 0x80000);
    r[MEMREGION_CPU2] = deco68k_h6280_sound_program();
    const GraphicsDecodeEntry* g = darkseal_gfxdecodeinfo;
    std::vector<uint8_t> gfx1(0x20000, 0), gfx2(0x80000, 0), gfx3(0x80000, 0), gfx4(0x100000, 0);
    put_solid(gfx1, g[0], 8, 6);
    put_solid(gfx2, g[1], 1, 4);
    put_solid(gfx3, g[2], 1, 3);
    put_solid(gfx3, g[2], 2, 5);
    put_marked(gfx4, g[3], 1, 7, 8);
    r[MEMREGION_GFX1] = gfx1;
    r[MEMREGION_GFX2] = gfx2;
    r[MEMREGION_GFX3] = gfx3;
    r[MEMREGION_GFX4] = gfx4;
    r[MEMREGION_SOUND1] = deco_oki_samples(0x20000);
    r[MEMREGION_SOUND2] = deco_oki_samples(0x20000);
    return r;
}

}  // namespace vt

namespace vt {

namespace {

// Each colour's word is its own index, so a pixel's colour gives back its palette entry through
// deco68k_xbgr_rgb.
std::vector<uint16_t> xbgr_words(int colours) {
    std::vector<uint16_t> w(static_cast<size_t>(colours));
    for (int i = 0; i < colours; i++) w[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
    return w;
}

// Pen `left` in columns 0-7, `right` in 8-15.
void put_halves(std::vector<uint8_t>& region, const GraphicsDecodeEntry& e, uint32_t code, uint8_t left,
                uint8_t right) {
    put_element(region, e, code, [=](int x, int) { return x < 8 ? left : right; });
}

}  // namespace

// Red is the lowest nibble, then green, then blue. Multiplying by 17 spreads 0-15 over 0-255
// exactly: index 0x123 gives red 51, green 34 and blue 17, or 0x332211. With 1024 colours blue
// goes no higher than 3 * 17 = 51.
uint32_t deco68k_xbgr_rgb(int i) {
    const uint32_t r = (i & 15) * 17u, g = ((i >> 4) & 15) * 17u, b = ((i >> 8) & 15) * 17u;
    return r << 16 | g << 8 | b;
}

RegionImages supbtime_images(const SupbtimeScene& sc) {
    M68kBoardScene s;
    s.ram = SUPBTIME_RAM;
    s.origin = 0x1000;  // clear of the wait loop below
    // The fill covers the map that the 0x1002 tile is then written into, so the fill has to come
    // first.
    s.steps = {
        m68k_block_w(0x140000, xbgr_words(1024)),
        m68k_fill_w(0x322000, 0x0001, 0x800),
        m68k_write_w(0x322000 + 2 * (3 * 32 + 2), 0x1002),
        m68k_write_w(0x320000 + 2 * (1 + 64), 0x1010),
        m68k_write_w(0x340008, sc.linescroll4),
        m68k_write_w(0x100000, sc.idle_word),
    };
    // Control words 1 to 6 go to 0x300002-0x30000C. Word 0 is skipped, so a value in sc.control[0]
    // has no effect.
    for (uint32_t i = 1; i < 7; i++) s.steps.push_back(m68k_write_w(0x300000 + 2 * i, sc.control[i]));
    if (!sc.sprites.empty()) s.steps.push_back(m68k_block_w(0x120000, sprite_words(sc.sprites)));
    // Zero means no early command, so a command of 0 cannot be sent from here.
    if (sc.first_command) s.steps.push_back(m68k_write_w(0x1A0000, sc.first_command));
    s.reads = {0x180000, 0x180002, 0x180008, 0x120000};
    s.late_level = 6;
    s.late_count = sc.late_count;
    // RAM + 0x32 is the wait loop's pass counter. Copying it to RAM + 0x40 right after the sound
    // command keeps its value at that moment, while the loop goes on counting.
    s.late_steps = {m68k_write_w(0x1A0000, sc.sound_command), m68k_copy_w(SUPBTIME_RAM + 0x32, SUPBTIME_RAM + 0x40)};
    const uint32_t at = sc.idle_at;
    s.setup = [at](E& e) { idle_loop(e, at, 0x100000, SUPBTIME_RAM); };

    RegionImages r;
    r[MEMREGION_CPU1] = build_m68k_scene(s, 0x40000);
    r[MEMREGION_CPU2] = deco68k_h6280_sound_program();
    const GraphicsDecodeEntry* g = supbtime_gfxdecodeinfo;
    std::vector<uint8_t> gfx1(0x80000, 0), gfx2(0x100000, 0);
    // Characters and tiles share this region, so the character must lie clear of tiles 1 and 2.
    // Its number has to agree with the 0x1010 written to the map above.
    put_solid(gfx1, g[0], 16, 6);
    put_solid(gfx1, g[1], 1, 3);
    put_halves(gfx1, g[1], 2, 4, 5);
    put_marked(gfx2, g[2], 1, 7, 8);
    // Eight consecutive elements with pens 1 to 8: element 0x1233 is pen 4. The pen shows which
    // element of a run was drawn at a given place.
    for (uint32_t k = 0; k < 8; k++) put_solid(gfx2, g[2], 0x1230 + k, static_cast<uint8_t>(k + 1));
    // Element 0 is given a visible pen, so a sprite record that names element 0 shows up instead
    // of drawing blank.
    put_solid(gfx2, g[2], 0, 9);
    r[MEMREGION_GFX1] = gfx1;
    r[MEMREGION_GFX2] = gfx2;
    r[MEMREGION_SOUND1] = deco_oki_samples(0x20000);
    return r;
}

RegionImages tumblep_images(const TumblepScene& sc) {
    M68kBoardScene s;
    s.ram = TUMBLEP_RAM;
    s.steps = {
        m68k_block_w(0x140000, xbgr_words(1024)),
        m68k_fill_w(0x322000, 0x0001, 0x800),
        m68k_write_w(0x322000 + 2 * (3 * 32 + 2), 0x1002),
        m68k_write_w(0x320000 + 2 * (3 * 32 + 4), 0x2000 | 300),
        m68k_write_w(0x320000 + 2 * 65, 0x1010),
        m68k_write_w(0x30000C, sc.control6),
    };
    // The sprite list's address depends on the board: 0x160000 on the bootleg, 0x1A0000 otherwise.
    if (!sc.sprites.empty())
        s.steps.push_back(m68k_block_w(sc.bootleg ? 0x160000 : 0x1A0000, sprite_words(sc.sprites)));
    s.reads = {0x180000, 0x180002, 0x180008};
    s.late_level = 6;
    // The bootleg scene has no sound program, so the main CPU writes the OKI start pair itself:
    // phrase 1, then the first channel. sound_command is not used in this case.
    if (sc.bootleg) s.late_steps = {m68k_write_w(0x100000, 0x81), m68k_write_w(0x100000, 0x10)};
    else s.late_steps = {m68k_write_w(0x100000, sc.sound_command)};
    s.setup = [](E& e) { low_stack(e, TUMBLEP_RAM); };

    RegionImages r;
    r[MEMREGION_CPU1] = build_m68k_scene(s, 0x80000);
    if (!sc.bootleg) r[MEMREGION_CPU2] = deco68k_h6280_sound_program();
    const GraphicsDecodeEntry* g = tumblep_gfxdecodeinfo;
    std::vector<uint8_t> gfx1(0x80000, 0), gfx2(0x100000, 0);
    put_solid(gfx1, g[0], 16, 6);
    put_solid(gfx1, g[1], 1, 3);
    put_halves(gfx1, g[1], 2, 4, 5);
    // All three sets must be drawn before the exchange below, which works on finished bytes. In
    // each 0x20000 quarter it swaps the 16-byte halves of the 32-byte groups from offset 32 up to
    // 8192: byte 32 trades places with byte 48, while bytes 0-31 stay put.
    put_halves(gfx1, g[2], 300, 6, 7);
    // The ROMs hold groups 1-255 of each quarter with their halves exchanged.
    for (uint32_t quarter = 0; quarter < 0x80000; quarter += 0x20000)
        for (uint32_t group = quarter + 32; group < quarter + 8192; group += 32)
            for (uint32_t i = 0; i < 16; i++) std::swap(gfx1[group + i], gfx1[group + 16 + i]);
    put_marked(gfx2, g[3], 1, 7, 8);
    r[MEMREGION_GFX1] = gfx1;
    r[MEMREGION_GFX2] = gfx2;
    r[MEMREGION_SOUND1] = deco_oki_samples(sc.bootleg ? 0x80000 : 0x20000);
    return r;
}

// The Z80 counterpart of the HuC6280 program: the NMI takes a command and starts the sounds, the
// maskable interrupt serves the YM2151 timer. The command is kept at 0x8010, the two counts at
// 0x8011 and 0x8012 and the gathered OKI status at 0x8014.
std::vector<uint8_t> stoneage_sound_program() {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x87F0);
    // Mode 1 sends each maskable interrupt to 0x38, and the NMI goes to 0x66. The start-up code
    // jumps to 0x100 to leave both addresses free.
    e.im(1);
    e.jp("init");
    e.org(0x38);
    e.jp("irq");
    e.org(0x66);
    e.jp("nmi");
    e.org(0x100);
    e.label("init");
    // Timer A at 0 with its interrupt; channel 0 a lone sine on operator M1
    // (connection 7), key code 0x4A (A, 440 Hz), keyed on.
    const uint8_t timer[][2] = {{0x10, 0x00}, {0x11, 0x00}, {0x14, 0x15}};
    for (const auto& r : timer) e.ld_a_n(r[0]), e.ld_mem_a(0x8800), e.ld_a_n(r[1]), e.ld_mem_a(0x8801);
    // The voice table is shared with the HuC6280 program. It does not write the key-on register,
    // so the tone starts with the first NMI.
    for (const auto& r : opm_voice) e.ld_a_n(r[0]), e.ld_mem_a(0x8800), e.ld_a_n(r[1]), e.ld_mem_a(0x8801);
    e.ei();
    e.label("loop");
    e.jr("loop");

    e.label("nmi");
    e.push_af();
    // Reads the latch once and keeps the byte; the sounds started below are the same whatever the
    // command is.
    e.ld_a_mem(0xA000), e.ld_mem_a(0x8010);
    e.ld_a_mem(0x8011), e.byte(0x3C), e.ld_mem_a(0x8011);  // INC A
    e.ld_a_n(0x81), e.ld_mem_a(0x9800), e.ld_a_n(0x10), e.ld_mem_a(0x9800);
    e.ld_a_n(0x08), e.ld_mem_a(0x8800), e.ld_a_n(0x78), e.ld_mem_a(0x8801);  // key on
    e.pop_af();
    e.retn();

    e.label("irq");
    e.push_af();
    e.ld_a_mem(0x8012), e.byte(0x3C), e.ld_mem_a(0x8012);
    // HL is overwritten without being saved. That holds only as long as neither the main loop nor
    // the NMI handler uses it.
    e.ld_a_mem(0x9800), e.byte(0x21), e.word(0x8014), e.byte(0xB6), e.ld_ihl_a();  // LD HL; OR (HL); LD (HL),A
    // Clears the timer flag before interrupts are enabled again; otherwise the line would still be
    // active and the handler would run again straight after its return.
    e.ld_a_n(0x14), e.ld_mem_a(0x8800), e.ld_a_n(0x15), e.ld_mem_a(0x8801);
    e.pop_af();
    // EI takes effect only after the instruction that follows it, so RETI completes before another
    // interrupt is accepted and the stack does not grow.
    e.ei();
    e.reti();
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

RegionImages cninja_images(const CninjaScene& sc) {
    M68kBoardScene s;
    s.ram = CNINJA_RAM;
    // The two words of a colour are adjacent here, blue first, where palette_words makes separate
    // blocks. Colour 1 fills words 2 and 3 with 0x0080 and 0x1001.
    std::vector<uint16_t> palette(4096);
    for (int i = 0; i < 2048; i++) {
        const uint32_t rgb = deco68k_colour_rgb(i);
        palette[size_t(2 * i)] = uint16_t(rgb & 0xFF);
        palette[size_t(2 * i + 1)] = uint16_t((rgb >> 16 & 0xFF) | (rgb >> 8 & 0xFF) << 8);
    }
    s.steps = {
        m68k_block_w(0x19C000, palette),
        m68k_fill_w(0x156000, 0x0001, 0x800),
        m68k_write_w(0x154000 + 2 * 4 + 3 * 64, 0x2002),
        m68k_write_w(0x146000 + 2 * 6 + 3 * 64, 0x1001),
        m68k_write_w(0x144000 + 2 * (1 + 64), 0x1008),
        m68k_write_w(0x140000, sc.pf12_word0),
        m68k_write_w(0x15000E, sc.pf34_word7),
    };
    s.steps.insert(s.steps.end(), sc.extra_steps.begin(), sc.extra_steps.end());
    if (!sc.sprites.empty()) s.steps.push_back(m68k_block_w(0x1A4000, sprite_words(sc.sprites)));
    s.steps.push_back(m68k_write_w(0x1B4000, 0));
    s.reads = {0x1BC036, 0x1BC1C8, 0x1BC22C};
    s.late_level = 5;
    s.late_steps = {m68k_write_w(0x1BC0A8, sc.sound_command)};
    s.setup = [](E& e) { low_stack(e, CNINJA_RAM); };

    RegionImages r;
    // Kept in a local because the patch words are written over the finished image; CNINJA_PATCH_AT
    // must therefore lie outside the generated code.
    std::vector<uint8_t> cpu1 = build_m68k_scene(s, 0xC0000);
    // Compare-and-branch sequences for the patch, away from the code.
    const uint16_t patch[] = {0x0C39, 0x0001, 0x0018, 0x4000, 0x66FF,   // patched
                              0x0839, 0x0002, 0x0018, 0x4000, 0x67FF,   // patched
                              0x0C39, 0x0001, 0x0018, 0x4000, 0x6600,   // not a match
                              0x4E75};
    // Sixteen words, stored high byte first as the 68000 reads them. The third sequence differs
    // from the first only in its last byte, 0x00 instead of 0xFF, so a patch that ignored that
    // byte would change it wrongly.
    for (size_t i = 0; i < sizeof patch / 2; i++) {
        cpu1[CNINJA_PATCH_AT + 2 * i] = uint8_t(patch[i] >> 8);
        cpu1[CNINJA_PATCH_AT + 2 * i + 1] = uint8_t(patch[i]);
    }
    r[MEMREGION_CPU1] = cpu1;
    // The CPU 2 image depends on the board: Z80 code for stoneage, HuC6280 code otherwise.
    // oki_bank_1 and opm_tone affect only the latter.
    r[MEMREGION_CPU2] = sc.stoneage ? stoneage_sound_program() : deco68k_h6280_sound_program(sc.oki_bank_1, sc.opm_tone);
    const GraphicsDecodeEntry* g = cninja_gfxdecodeinfo;
    std::vector<uint8_t> gfx1(0x20000, 0), gfx2(0x80000, 0), gfx3(0x80000, 0), gfx4(0x80000, 0), gfx5(0x200000, 0);
    put_solid(gfx1, g[0], 8, 6);
    put_solid(gfx2, g[1], 1, 3);
    put_solid(gfx3, g[2], 1, 10);
    put_solid(gfx3, g[2], 2, 5);
    put_halves(gfx4, g[3], 1, 3, 12);
    put_marked(gfx5, g[4], 1, 7, 8);
    put_solid(gfx5, g[4], 2, 9);
    put_solid(gfx5, g[4], 3, 11);
    r[MEMREGION_GFX1] = gfx1;
    r[MEMREGION_GFX2] = gfx2;
    r[MEMREGION_GFX3] = gfx3;
    r[MEMREGION_GFX4] = gfx4;
    r[MEMREGION_GFX5] = gfx5;
    if (sc.stoneage) {
        r[MEMREGION_SOUND1] = deco_oki_samples(0x40000);
    } else {
        r[MEMREGION_SOUND1] = deco_oki_samples(0x20000);
        std::vector<uint8_t> sound2(0x40000, 0);  // samples in the upper half only
        const std::vector<uint8_t> upper = deco_oki_samples(0x40000);
        // Appended after 0x40000 zero bytes, so the samples start at 0x40000. The lower half has
        // no phrases to play, which makes the selected bank audible.
        sound2.insert(sound2.end(), upper.begin(), upper.end());
        r[MEMREGION_SOUND2] = sound2;
    }
    return r;
}

}  // namespace vt
