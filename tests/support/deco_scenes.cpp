/*
 * Builds ROM images that give emulated HuC6280 boards a known picture and known sounds. For a game
 * scene, main_program emits the code that copies data out of ROM and place_data puts that data at
 * the same image offsets, so the two have to change together. The HuC6280 programs map their
 * memory windows and stack first and enable interrupts last, because their handlers rely on them.
 * The element functions draw the few graphics codes that the scene data refers to.
 */
#include "deco_scenes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "core/romload.h"
#include "m6502_emitter.h"

namespace vt {

namespace {

// HuC6280 instructions beyond the 6502's, as bytes.
void tam(M6502Emitter& e, uint8_t mask) { e.op8(0x53, mask); }
void tii(M6502Emitter& e, uint16_t src, uint16_t dst, uint16_t len) {
    e.byte(0x73), e.word(src), e.word(dst), e.word(len);
}
// A = bank, then MMU registers of `mask` = A.
void map(M6502Emitter& e, uint8_t bank, uint8_t mask) { e.lda_imm(bank), tam(e, mask); }

// TAM takes a bit mask: bit n loads MMU register n, which maps the 8 KB at n x 0x2000. MMR3 is
// thus a window at 0x6000 and MMR4 one at 0x8000.
constexpr uint8_t MMR0 = 0x01, MMR1 = 0x02, MMR2 = 0x04, MMR3 = 0x08, MMR4 = 0x10;

// Where the scene's data sits in the main CPU's ROM (physical).
constexpr uint32_t PF1_IMAGE = 0x2000;    // bank 1
constexpr uint32_t TEXT_IMAGE = 0x4000;   // bank 2
constexpr uint32_t PALETTE_IMAGE = 0x4800;
constexpr uint32_t SPRITE_IMAGE = 0x6000;  // bank 3
constexpr uint32_t CONTROL_IMAGE = 0x6800;  // pf1 registers, pf2 registers, row scroll

// The byte members are bank numbers, physical address >> 13, so 0x30 stands for 0x060000. pf1_size
// is in bytes and may not exceed 0x2000, one window.
struct Board {
    uint8_t pf1_control, pf1_data, pf2_control, pf2_data, sprites, buffer, palette, sound;
    uint16_t pf1_size;
};
constexpr Board actfancr_board{0x30, 0x31, 0x38, 0x39, 0x80, 0x88, 0x90, 0xA8, 0x2000};
constexpr Board triothep_board{0x30, 0x32, 0x20, 0x22, 0x90, 0x88, 0x98, 0x80, 0x800};

// Copies len bytes from ROM (physical src) to bank:offset of the board.
void copy(M6502Emitter& e, uint32_t src, uint8_t bank, uint16_t offset, uint16_t len) {
    // Each window shows one 8 KB bank, so neither range may cross a bank end. For CONTROL_IMAGE +
    // 0x20 = 0x6820 the source is bank 3, seen at 0x8820. MMR3, MMR4 and A are changed for the
    // caller.
    map(e, static_cast<uint8_t>(src >> 13), MMR4);
    map(e, bank, MMR3);
    tii(e, static_cast<uint16_t>(0x8000 | (src & 0x1FFF)), static_cast<uint16_t>(0x6000 | offset), len);
}

void put16(std::vector<uint8_t>& v, size_t at, uint16_t w) {
    v[at] = static_cast<uint8_t>(w), v[at + 1] = static_cast<uint8_t>(w >> 8);
}

std::vector<uint8_t> main_program(const DecoScene& sc) {
    const Board& b = sc.trio ? triothep_board : actfancr_board;
    M6502Emitter e(0xE000);
    e.label("reset");
    e.sei(), e.cld();
    // The HuC6280 keeps its zero page at 0x2000 and its stack at 0x2100, so this bank must be
    // mapped before an interrupt pushes anything.
    map(e, 0xF8, MMR1);  // work RAM at 0x2000: zero page and stack
    e.ldx_imm(0xFF), e.txs();
    copy(e, PALETTE_IMAGE, b.palette, 0, 0x600);
    copy(e, PF1_IMAGE, b.pf1_data, 0, b.pf1_size);
    copy(e, TEXT_IMAGE, b.pf2_data, 0, 0x800);
    copy(e, SPRITE_IMAGE, b.sprites, 0, 0x800);
    copy(e, CONTROL_IMAGE, b.pf1_control, 0, 0x20);
    copy(e, CONTROL_IMAGE + 0x20, b.pf2_control, 0, 0x20);
    if (sc.trio) copy(e, CONTROL_IMAGE + 0x40, 0x33, 0x400, 0x40);  // row scroll at 0x066400
    map(e, b.buffer, MMR3);
    e.sta_abs(0x6000);  // sprite RAM into the buffer
    map(e, b.sound, MMR3);
    e.lda_imm(sc.sound_command), e.sta_abs(0x6000);
    if (sc.trio) {
        map(e, 0xFF, MMR2);  // 0x1FE000: selector at 0x5000, interrupt control at 0x5402
        e.lda_imm(0x00), e.sta_abs(0x5402);  // all three interrupt sources enabled
    } else {
        map(e, 0x98, MMR0);  // controls at 0x0000
        map(e, 0xA0, MMR2);  // system port at 0x4000
    }
    // irq1 reads the inputs through the windows mapped just above, so interrupts stay off until
    // here.
    e.cli();
    // LDA abs is 3 bytes long, so idle_pc = 0xE29A puts the loop at 0xE297. Set-up code that has
    // already passed this point would collide with the loop, hence the throw.
    const uint16_t loop = static_cast<uint16_t>(sc.idle_pc - 3);
    if (e.pc() > loop) throw std::logic_error("deco scene: set-up code too long");
    e.org(loop);
    e.label("main");
    e.lda_abs(0x2026);  // the idle read: PC is idle_pc when it happens
    e.sta_abs(0x2030);
    e.lda_abs(0x2027), e.sta_abs(0x2031);
    // INC gives zero only when 0xFF wraps, so each higher byte moves once per 256 steps of the one
    // below: a 24-bit count.
    e.inc_abs(0x2032);
    e.bne("main");
    e.inc_abs(0x2033);
    e.bne("main");
    e.inc_abs(0x2034);
    e.jmp("main");

    e.label("irq1");
    e.pha();
    e.inc_abs(0x2000);
    e.bne("counted");
    e.inc_abs(0x2001);
    e.label("counted");
    if (sc.release_idle) e.lda_imm(0x5A), e.sta_abs(0x2026), e.lda_imm(0xA5), e.sta_abs(0x2027);
    if (sc.trio) {
        for (uint8_t s = 0; s < 6; s++) e.lda_imm(s), e.sta_abs(0x5000), e.lda_abs(0x5000), e.sta_abs(0x2010 + s);
    } else {
        for (uint16_t i = 0; i < 4; i++) e.lda_abs(i), e.sta_abs(0x2010 + i);
        e.lda_abs(0x4000), e.sta_abs(0x2014);
    }
    e.pla();
    e.rti();
    e.label("other");
    e.rti();

    // The HuC6280 has five vectors from 0xFFF6 with reset last, unlike the 6502's three from
    // 0xFFFA.
    e.org(0xFFF6);
    e.word(e.address_of("other"));  // IRQ2
    e.word(e.address_of("irq1"));
    e.word(e.address_of("other"));  // timer
    e.word(e.address_of("other"));  // NMI
    e.word(e.address_of("reset"));
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

// The scene's data images placed after the program (bank 0).
void place_data(std::vector<uint8_t>& rom, const DecoScene& sc) {
    // Palette: colour i = xBGR word i.
    for (int i = 0; i < 768; i++) put16(rom, PALETTE_IMAGE + 2 * i, static_cast<uint16_t>(i));
    // Playfield: tile 1 colour 0 everywhere, tile 2 colour 1 at (2, 3).
    const uint16_t pf1_size = sc.trio ? 0x800 : 0x2000;
    for (uint16_t o = 0; o < pf1_size; o += 2) put16(rom, PF1_IMAGE + o, 0x0001);
    // Trio The Punch has plain rows of 32 bytes; Act-Fancer has 512-byte blocks of 16 x 16 tiles,
    // chosen by column / 16. Column 2, row 3 comes to 4 + 96 = 100 in both.
    const uint32_t marker = sc.trio ? 2 * 2 + 3 * 32 : (2 / 16) * 512 + (2 % 16) * 2 + 3 * 32;
    put16(rom, PF1_IMAGE + marker, 0x1002);
    // Text: character 1 at cell 0, character 0 in colour 1 at cell 33.
    put16(rom, TEXT_IMAGE + 0, 0x1001);
    put16(rom, TEXT_IMAGE + 2 * 33, 0x1000);
    // The cap of 256 entries keeps the table within its 0x800 bytes; one more would overwrite
    // CONTROL_IMAGE. The fourth word of an entry stays 0.
    for (size_t i = 0; i < sc.sprites.size() && i < 256; i++) {
        put16(rom, SPRITE_IMAGE + 8 * i, sc.sprites[i].w0);
        put16(rom, SPRITE_IMAGE + 8 * i + 2, sc.sprites[i].w1);
        put16(rom, SPRITE_IMAGE + 8 * i + 4, sc.sprites[i].w2);
    }
    put16(rom, CONTROL_IMAGE + 0x10, sc.scroll_x);
    put16(rom, CONTROL_IMAGE + 0x12, sc.scroll_y);
    rom[CONTROL_IMAGE + 0x20] = static_cast<uint8_t>((sc.flip ? 0x80 : 0) | (sc.row_scroll ? 0x04 : 0));
    put16(rom, CONTROL_IMAGE + 0x40 + 2 * 3, 496);
}

// The boards' layouts (bits; most significant plane first).
constexpr uint32_t char_planes[4] = {0x40000, 0xC0000, 0, 0x80000};
// In bits: the planes lie 0xC0000 bits = 0x18000 bytes apart, so four of them fill the
// 0x60000-byte sprite region.
constexpr uint32_t sprite_planes[4] = {0, 0xC0000, 0x180000, 0x240000};
constexpr uint32_t tile_planes[4] = {0, 0x80000, 0x100000, 0x180000};
constexpr uint32_t x8[8] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint32_t y8[8] = {0, 8, 16, 24, 32, 40, 48, 56};
// The left 8 pixels of a row start at bit 128 and the right 8 at bit 0: pixel (0, 2) is bit 144,
// pixel (8, 2) is bit 16.
constexpr uint32_t x16[16] = {128, 129, 130, 131, 132, 133, 134, 135, 0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint32_t y16[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120};

// The marker pen fills the top-left 4 x 4 and pen the rest, so equal values give a solid
// character. A character takes 64 bits of each plane, so code 1 starts at bit 64.
void element8(std::vector<uint8_t>& rom, int code, uint8_t pen, uint8_t marker) {
    uint8_t pens[64];
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) pens[8 * y + x] = x < 4 && y < 4 ? marker : pen;
    encode_element(rom.data(), 64u * code, 8, 8, 4, char_planes, x8, y8, pens);
}
void element16(std::vector<uint8_t>& rom, const uint32_t* planes, int code, uint8_t pen, uint8_t marker) {
    uint8_t pens[256];
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) pens[16 * y + x] = x < 8 && y < 8 ? marker : pen;
    encode_element(rom.data(), 256u * code, 16, 16, 4, planes, x16, y16, pens);
}

}  // namespace

// last is clamped to the data, and an empty range gives 0.0. Subtracting the mean makes a
// one-sided wave swing around zero: equal numbers of 0 and 1000 become -500 and 500. pcm itself is
// left alone.
double centred_period(const std::vector<int16_t>& pcm, size_t first, size_t last) {
    last = std::min(last, pcm.size());
    if (first >= last) return 0.0;
    double sum = 0;
    for (size_t i = first; i < last; i++) sum += pcm[i];
    const double mean = sum / static_cast<double>(last - first);
    std::vector<int16_t> centred(pcm.begin() + static_cast<std::ptrdiff_t>(first), pcm.begin() + static_cast<std::ptrdiff_t>(last));
    for (auto& s : centred) s = static_cast<int16_t>(std::lround(s - mean));
    return mean_period(centred, 0, centred.size());
}

// The factor 17 spreads 0-15 over 0-255. Colour 0x2F3 has red 3, green 15 and blue 2, which gives
// 0x33FF22.
uint32_t deco_colour_rgb(int i) {
    return static_cast<uint32_t>((i & 15) * 17) << 16 | static_cast<uint32_t>(((i >> 4) & 15) * 17) << 8 |
           static_cast<uint32_t>(((i >> 8) & 15) * 17);
}

// The emitter starts at 0, so image offsets equal CPU addresses. The loop and the two handlers
// write separate RAM bytes, and both handlers restore A, so they can interrupt the loop between
// its read and its store.
std::vector<uint8_t> deco_m6502_sound_program() {
    M6502Emitter e(0);
    e.org(0x8000);
    e.label("reset");
    e.sei(), e.cld();
    e.ldx_imm(0xFF), e.txs();
    // YM3812 timer 1 (80 us x 256), its interrupt unmasked, started.
    e.lda_imm(0x02), e.sta_abs(0x1000), e.lda_imm(0x00), e.sta_abs(0x1001);
    e.lda_imm(0x04), e.sta_abs(0x1000), e.lda_imm(0x01), e.sta_abs(0x1001);
    e.cli();
    e.label("loop");
    // The status is OR-ed into the old value, so a voice's bit stays set after its sample has
    // ended.
    e.lda_abs(0x3800);
    e.op16(0x0D, 0x0203);  // ORA abs
    e.sta_abs(0x0203);
    e.jmp("loop");

    e.label("nmi");
    e.pha();
    e.lda_abs(0x3000), e.sta_abs(0x0200);
    e.inc_abs(0x0201);
    // Register 1 clears the high period bits, register 7 = 0x3E enables the tone of channel A
    // alone and register 8 = 0x0F gives it full volume. Command 0x40 therefore plays period 64.
    const uint8_t tone[][2] = {{1, 0x00}, {7, 0x3E}, {8, 0x0F}};
    e.lda_imm(0x00), e.sta_abs(0x0800), e.lda_abs(0x0200), e.sta_abs(0x0801);
    for (const auto& r : tone) e.lda_imm(r[0]), e.sta_abs(0x0800), e.lda_imm(r[1]), e.sta_abs(0x0801);
    e.lda_imm(0x81), e.sta_abs(0x3800), e.lda_imm(0x10), e.sta_abs(0x3800);  // sample 1 on voice 0
    e.pla();
    e.rti();

    e.label("irq");
    e.pha();
    e.inc_abs(0x0204);
    // The interrupt line stays active until the flags are cleared, so without this the handler
    // would be entered again right after RTI. Register 4 remains selected, so the next line sends
    // only data.
    e.lda_imm(0x04), e.sta_abs(0x1000), e.lda_imm(0x80), e.sta_abs(0x1001);  // clear the flags
    e.lda_imm(0x01), e.sta_abs(0x1001);                                      // timer 1 on again
    e.pla();
    e.rti();

    e.org(0xFFFA);
    e.word(e.address_of("nmi"));
    e.word(e.address_of("reset"));
    e.word(e.address_of("irq"));
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

std::vector<uint8_t> deco_oki_samples(size_t size) {
    std::vector<uint8_t> rom(size, 0);
    // Sample 1: 0x400 to 0x5FF (1,024 samples), alternating nibbles.
    const uint8_t entry[8] = {0x00, 0x04, 0x00, 0x00, 0x05, 0xFF, 0, 0};
    // Table entries are 8 bytes, so sample 1's is at 8: start 0x000400, then end 0x0005FF, 3 bytes
    // each, high byte first.
    for (int i = 0; i < 8; i++) rom[8 + i] = entry[i];
    // Sixteen bytes hold 32 ADPCM nibbles, so the wave falls for 32 samples (0xF) and rises for 32
    // (0x7).
    for (size_t i = 0x400; i < 0x600 && i < size; i++) rom[i] = (i / 16) % 2 ? 0x77 : 0xFF;
    return rom;
}

namespace {

void vectors(M6502Emitter& e, const char* irq2, const char* irq1, const char* timer, const char* nmi) {
    e.org(0xFFF6);
    e.word(e.address_of(irq2)), e.word(e.address_of(irq1)), e.word(e.address_of(timer));
    e.word(e.address_of(nmi)), e.word(e.address_of("reset"));
}

// Counts a 16-bit value at `at`, acknowledges the timer and returns.
void timer_routine(M6502Emitter& e, uint16_t at) {
    e.label("timer");
    e.pha();
    e.inc_abs(at);
    e.bne("timer_counted");
    e.inc_abs(static_cast<uint16_t>(at + 1));
    e.label("timer_counted");
    e.sta_abs(0x1403);  // interrupt control offset 1: timer acknowledge
    e.pla();
    e.rti();
}

std::vector<uint8_t> h6280_main_program(uint8_t first, uint8_t second) {
    M6502Emitter e(0xE000);
    e.label("reset");
    e.sei();
    map(e, 0xF8, MMR1);  // RAM at 0x2000
    e.ldx_imm(0xFF), e.txs();
    map(e, 0xFF, MMR0);  // timer at 0x0C00, interrupt control at 0x1400
    map(e, 0xF9, MMR2);  // the command writer at 0x4000
    e.lda_imm(0x7F), e.sta_abs(0x0C00);
    e.lda_imm(0x01), e.sta_abs(0x0C01);
    e.cli();
    e.label("loop");
    e.jmp("loop");
    e.label("irq1");
    e.pha();
    // The count is one byte and wraps, so both commands come round again every 256 interrupts:
    // first is sent at the 3rd and at the 259th.
    e.inc_abs(0x2000);
    e.lda_abs(0x2000);
    e.op8(0xC9, 3);  // CMP #3
    e.bne("not3");
    e.lda_imm(first), e.sta_abs(0x4000);
    e.label("not3");
    e.op8(0xC9, 10);
    e.bne("not10");
    e.lda_imm(second), e.sta_abs(0x4000);
    e.label("not10");
    e.pla();
    e.rti();
    timer_routine(e, 0x2002);
    e.label("other");
    e.rti();
    vectors(e, "other", "irq1", "timer", "other");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

// Each chip gets a window of its own, so the handlers never remap anything and may interrupt the
// loop at any point.
std::vector<uint8_t> h6280_sound_program() {
    M6502Emitter e(0xE000);
    e.label("reset");
    e.sei();
    map(e, 0xF8, MMR1);  // bank 8 RAM at 0x2000
    e.ldx_imm(0xFF), e.txs();
    map(e, 0xFF, MMR0);  // timer and interrupt control
    map(e, 0x80, MMR2);  // YM2203 at 0x4000
    map(e, 0x88, MMR3);  // YM2151 at 0x6000
    map(e, 0x90, MMR4);  // OKIM6295 0 at 0x8000
    map(e, 0x98, 0x20);  // OKIM6295 1 at 0xA000
    map(e, 0xA0, 0x40);  // the sound latch at 0xC000
    e.lda_imm(0x3F), e.sta_abs(0x0C00);
    e.lda_imm(0x01), e.sta_abs(0x0C01);
    // YM2151 timer A at 0: its interrupt every 64 x 1024 clocks.
    const uint8_t opm[][2] = {{0x10, 0x00}, {0x11, 0x00}, {0x14, 0x15}};
    for (const auto& r : opm) e.lda_imm(r[0]), e.sta_abs(0x6000), e.lda_imm(r[1]), e.sta_abs(0x6001);
    e.cli();
    e.label("loop");
    e.lda_abs(0x8000), e.op16(0x0D, 0x2014), e.sta_abs(0x2014);
    e.lda_abs(0xA000), e.op16(0x0D, 0x2015), e.sta_abs(0x2015);
    e.jmp("loop");

    e.label("irq1");
    e.pha();
    e.lda_abs(0xC000), e.sta_abs(0x2010);
    e.inc_abs(0x2011);
    e.lda_imm(0x00), e.sta_abs(0x4000), e.lda_abs(0x2010), e.sta_abs(0x4001);
    const uint8_t tone[][2] = {{1, 0x00}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& r : tone) e.lda_imm(r[0]), e.sta_abs(0x4000), e.lda_imm(r[1]), e.sta_abs(0x4001);
    e.lda_imm(0x81), e.sta_abs(0x8000), e.lda_imm(0x10), e.sta_abs(0x8000);
    e.lda_imm(0x81), e.sta_abs(0xA000), e.lda_imm(0x10), e.sta_abs(0xA000);
    e.pla();
    e.rti();

    e.label("irq2");
    e.pha();
    e.inc_abs(0x2012);
    // 0x15 sets bit 0 (run timer A), bit 2 (its interrupt on) and bit 4 (clear its flag). A flag
    // left set would keep IRQ2 active.
    e.lda_imm(0x14), e.sta_abs(0x6000), e.lda_imm(0x15), e.sta_abs(0x6001);  // clear the flag, run on
    e.pla();
    e.rti();
    timer_routine(e, 0x2000);
    e.label("other");
    e.rti();
    vectors(e, "irq2", "irq1", "timer", "other");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

}  // namespace

RegionImages deco_h6280_sound_images(uint8_t first, uint8_t second) {
    RegionImages r;
    r[MEMREGION_CPU1] = h6280_main_program(first, second);
    r[MEMREGION_CPU2] = h6280_sound_program();
    r[MEMREGION_SOUND1] = deco_oki_samples();
    r[MEMREGION_SOUND2] = deco_oki_samples();
    return r;
}

RegionImages deco_board_images(const DecoScene& sc) {
    RegionImages r;
    std::vector<uint8_t> cpu1 = main_program(sc);
    // main_program's code fills only the first 8 KB, so the data, from 0x2000 up, lands in zero
    // padding.
    cpu1.resize(0x200000, 0);
    place_data(cpu1, sc);
    r[MEMREGION_CPU1] = cpu1;
    r[MEMREGION_CPU2] = deco_m6502_sound_program();
    std::vector<uint8_t> chars(0x20000, 0);
    element8(chars, 0, 2, 2);
    element8(chars, 1, 6, 5);
    r[MEMREGION_GFX1] = chars;
    std::vector<uint8_t> sprites(0x60000, 0);
    element16(sprites, sprite_planes, 1, 7, 8);
    element16(sprites, sprite_planes, 2, 9, 9);
    // Codes 4 and 5 are the halves of the height 2 sprite; their different pens show which half
    // was drawn where.
    element16(sprites, sprite_planes, 4, 10, 10);
    element16(sprites, sprite_planes, 5, 11, 11);
    r[MEMREGION_GFX2] = sprites;
    std::vector<uint8_t> tiles(0x40000, 0);
    element16(tiles, tile_planes, 1, 3, 3);
    element16(tiles, tile_planes, 2, 4, 4);
    r[MEMREGION_GFX3] = tiles;
    r[MEMREGION_SOUND1] = deco_oki_samples();
    return r;
}

}  // namespace vt
