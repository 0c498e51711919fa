/*
 * Builds ROM images for several arcade boards and computes the colours their palettes should give.
 * Each *_images function takes blank regions, lets the program builders assemble code into the CPU
 * regions, pads those to full size, then fills graphics and PROMs. The Z80 main programs set up
 * the scene with interrupts off, then idle or loop, copying port and memory reads to fixed RAM
 * addresses while their interrupt routines count there. The *_rgb functions repeat the bit layout
 * of the palette data, so data and formula must change together.
 */
#include "taito_z80_scenes.h"

#include "capcom_scenes.h"
#include "core/romload.h"
#include "m6805_emitter.h"
#include "m6809_emitter.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

namespace {

// Copies the code to the start of the region, growing it when it is too short but never shrinking
// it. Bytes past the code keep their old value, so callers pad with zeros afterwards.
void tz_place(const std::vector<uint8_t>& code, std::vector<uint8_t>& rom) {
    if (rom.size() < code.size()) rom.resize(code.size());
    for (size_t i = 0; i < code.size(); i++) rom[i] = code[i];
}

// Emits LD A and OUT, so A is lost. Interrupt routines that may land between the two must save AF.
void tz_out(Z80Emitter& z, uint8_t port, uint8_t value) {
    z.ld_a_n(value);
    z.out_n_a(port);
}

void tz_in_to(Z80Emitter& z, uint8_t port, uint16_t at) {
    z.byte(0xDB), z.byte(port);  // IN A,(n)
    z.ld_mem_a(at);
}

// Indexed by the low four bits of the sprite colour code. Entry 15 also serves pen 0 of every
// colour, see gsword_sprite_rgb.
constexpr uint8_t GSWORD_PALETTE_LOOKUP[16] = {0, 2, 5, 140, 73, 221, 183, 6, 213, 122, 133, 141, 39, 26, 3, 15};

// The loop writes 0 and then 1 to port 0x7F, and after each reads port 0x7E, into RAM + 0x10 and
// RAM + 0x11. Interrupt mode 1 enters at 0x38, so the count routine sits there and the main code
// starts at 0x200.
void gsword_main(const Z80BoardScene& s, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(s.ram + 0x400));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(scene_irq_count(s));
    z.pop_hl();
    z.pop_af();
    // EI takes effect after the instruction that follows it, so RETI completes before another
    // interrupt is accepted and the stack does not build up.
    z.ei();
    z.reti();

    z.org(0x200);
    z.label("main");
    z.im(1);
    // The count is cleared before EI, so it starts from zero and covers just the interrupts taken
    // after the scene is written.
    z.ld_hl_nn(0);
    z.ld_mem_hl(scene_irq_count(s));
    const SceneTables tables = emit_scene_writes(z, s.table_base, s.blocks, s.pokes, s.port_writes);
    tz_out(z, 0x7E, 0x5A);  // the block's second byte
    tz_out(z, 0x7F, 0x08);  // send the block to chip 1
    z.ei();
    z.label("loop");
    tz_out(z, 0x7F, 0x00);
    tz_in_to(z, 0x7E, static_cast<uint16_t>(s.ram + 0x10));
    tz_out(z, 0x7F, 0x01);
    tz_in_to(z, 0x7E, static_cast<uint16_t>(s.ram + 0x11));
    z.jp("loop");
    tz_place(z.image(), rom);
    // The tables go in after the code; in the other order the code image could overwrite them.
    place_scene_tables(tables, rom);
}

// Selects the register first, then writes its value. Chip 0 is at ports 0x60 and 0x61, any other
// number at 0x80 and 0x81.
void tz_ay(Z80Emitter& z, int chip, uint8_t reg, uint8_t value) {
    tz_out(z, chip ? 0x80 : 0x60, reg);
    tz_out(z, chip ? 0x81 : 0x61, value);
}

// Kept clear of 0x1DA and 0x726-0x727, which the machine init patches.
void gsword_sub(const GswordSub& p, std::vector<uint8_t>& rom) {
    // The NMI routine at 0x66 ends well before the patched bytes, and the main code starts at
    // 0x800, past them. DI does not hold off an NMI, so the stack pointer is set at once.
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    z.jp("main");
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(GSWORD_SUB_NMIS);
    // Compares the low byte of the NMI count: with stop_after 3, the third NMI writes 0x02 to port
    // A of AY 1. Zero leaves the test out. The routine touches AY 1 alone, so the register address
    // left in AY 0 survives for the loop to read back.
    if (p.stop_after) {
        z.ld_a_mem(GSWORD_SUB_NMIS);
        z.cp_n(p.stop_after);
        z.jp_nz("nmi_done");
        tz_ay(z, 1, 14, 0x02);
        z.label("nmi_done");
    }
    z.pop_hl();
    z.pop_af();
    z.retn();

    z.org(0x800);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(GSWORD_SUB_NMIS);
    // A negative tone_chip plays nothing. Otherwise channel A gets period 100, the mixer value
    // 0x3E enables tone A alone (a clear bit enables), and volume 15 is the loudest.
    if (p.tone_chip >= 0)
        for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
            tz_ay(z, p.tone_chip, reg, value);
    // This replaces the mixer value just written when the tone is on chip 1, so bit 0 must stay
    // clear in that case: 0x7E is 0x3E with bit 6 added. 0x7F silences all channels. Register 14
    // is written after it, once the port drives its pins.
    tz_ay(z, 1, 7, p.tone_chip == 1 ? 0x7E : 0x7F);  // port A an output
    tz_ay(z, 1, 14, p.nmi_control);
    // A negative command sends nothing, which leaves 0 free to be sent as a command.
    if (p.command >= 0) {
        z.ld_a_n(static_cast<uint8_t>(p.command));
        z.ld_mem_a(0x6000);
    }
    tz_out(z, 0x41, 0x08);  // send port 6 to the main CPU
    tz_out(z, 0x60, 0x07);  // AY 0's address, read back below
    z.label("loop");
    // 1, 2 and 4 set one select bit each, 3 sets two at once. The answer to selects[k] is stored
    // at offset k, so the fourth byte belongs to 3, not to 4.
    const uint8_t selects[4] = {1, 2, 4, 3};
    for (int k = 0; k < 4; k++) {
        tz_out(z, 0x00, selects[k]);
        tz_in_to(z, 0x00, static_cast<uint16_t>(GSWORD_SUB_CHIP2 + k));
        tz_out(z, 0x20, selects[k]);
        tz_in_to(z, 0x20, static_cast<uint16_t>(GSWORD_SUB_CHIP3 + k));
    }
    tz_out(z, 0x41, 0x01);
    tz_in_to(z, 0x40, GSWORD_SUB_LINK);
    tz_out(z, 0x41, 0x02);
    tz_in_to(z, 0x40, static_cast<uint16_t>(GSWORD_SUB_LINK + 1));
    tz_in_to(z, 0x60, GSWORD_SUB_AYADDR);
    z.jp("loop");
    tz_place(z.image(), rom);
}

// No RAM on the sound CPU: the NMI never returns, it jumps to the playing loop.
void gsword_sound(const GswordSub& p, std::vector<uint8_t>& rom) {
    // Runs without a stack: the hold loop repeats until an NMI arrives, and the routine leaves by
    // a jump. A later NMI enters at 0x66 again and restarts the playing loop from its first code.
    Z80Emitter z(0);
    z.di();
    z.jp("hold");
    z.org(0x66);
    // The value read is overwritten at once by the playing loop; just the read access itself
    // counts.
    z.ld_a_mem(0xA000);
    z.jp("play");
    z.org(0x100);
    z.label("hold");
    z.ld_a_n(0x20);  // reset held
    z.ld_mem_a(0x8000);
    z.jp("hold");
    z.label("play");
    // With toggle_vclk each code is written with bit 4 clear and then set, such as 0x07 then 0x17,
    // giving twenty rising edges per code. Without it the same value is written twice: the same
    // instructions run but bit 4 never moves.
    const uint8_t clock = p.toggle_vclk ? 0x10 : 0x00;
    for (uint8_t code : {uint8_t(0x07), uint8_t(0x0F)}) {
        for (int i = 0; i < 20; i++) {
            z.ld_a_n(code);
            z.ld_mem_a(0x8000);
            z.ld_a_n(static_cast<uint8_t>(code | clock));
            z.ld_mem_a(0x8000);
        }
    }
    z.jp("play");
    tz_place(z.image(), rom);
}

}  // namespace

// Bits 4-7 of i are the nibble in the second PROM, bits 0-3 the one in the first, as gsword_images
// fills them. Red is three bits of a, green takes the top bit of a and two of b, blue the last two
// of b. For i = 0x14, a is 1 and b is 4, giving red 33, green 0, blue 71: 0x210047.
uint32_t gsword_rgb(int i) {
    const int a = (i >> 4) & 15, b = i & 15;
    const uint32_t r = 33 * (a & 1) + 71 * ((a >> 1) & 1) + 151 * ((a >> 2) & 1);
    const uint32_t g = 33 * ((a >> 3) & 1) + 71 * (b & 1) + 151 * ((b >> 1) & 1);
    const uint32_t bl = 71 * ((b >> 2) & 1) + 151 * ((b >> 3) & 1);
    return r << 16 | g << 8 | bl;
}

// Mirrors the third PROM: pen 0 maps to entry 15, other pens to the low four bits of colour * 4 +
// pen. Colour 5, pen 2 gives k = 22, entry 6, which holds 183.
uint32_t gsword_sprite_rgb(int colour, int pen) {
    const int k = colour * 4 + pen;
    return gsword_rgb(GSWORD_PALETTE_LOOKUP[pen == 0 ? 15 : k & 15]);
}

RegionImages gsword_images(const GameEntry* game, const Z80BoardScene& scene, const GswordSub& sub) {
    RegionImages images = blank_regions(game);
    gsword_main(scene, images[MEMREGION_CPU1]);
    gsword_sub(sub, images[MEMREGION_CPU2]);
    gsword_sound(sub, images[MEMREGION_CPU3]);
    for (uint32_t r : {MEMREGION_CPU1, MEMREGION_CPU2, MEMREGION_CPU3}) images[r].resize(0x10000, 0);
    // Element 2 has pen 1 in its left four columns and pen 2 in the rest, so a horizontal flip
    // shows.
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return c == 2 ? uint8_t(x < 4 ? 1 : 2) : capcom_pen(c, x, 4, 0); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 4, 0, 2); });
    encode_gfx_set(images, game, 2, [](int c, int x, int) { return capcom_pen(c, x / 2, 4, 0, 2); });
    // Indexed without a resize, so the region must already hold at least 0x300 bytes.
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        proms[i] = uint8_t(i & 15);
        proms[0x100 + i] = uint8_t(i >> 4);
        proms[0x200 + i] = uint8_t((i & 3) == 0 ? 15 : i & 15);
    }
    return images;
}

}  // namespace vt


namespace vt {

namespace {

// Follows the same pattern as gsword_main, and adds a bank select plus reads at 0x6000 and 0x8000
// that show which ROM pages are in view.
void gladiatr_main(const GladiatrMain& p, std::vector<uint8_t>& rom) {
    const Z80BoardScene& s = p.scene;
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(s.ram + 0x400));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(scene_irq_count(s));
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(scene_irq_count(s));
    // Saves what 0xF000 held at start-up before the write of 0x5A replaces it; the order matters,
    // or the old content is lost. 0xF000 and 0xF3FF are the two ends of a 1 KB range.
    z.ld_a_mem(0xF000);
    z.ld_mem_a(static_cast<uint16_t>(s.ram + 0x15));
    z.ld_a_n(0x5A);
    z.ld_mem_a(0xF000);
    z.ld_a_n(0xA5);
    z.ld_mem_a(0xF3FF);
    const SceneTables tables = emit_scene_writes(z, s.table_base, s.blocks, s.pokes, s.port_writes);
    tz_out(z, 0x9F, 0x08);  // send chip 0's port to the sub CPU
    tz_out(z, 0x02, p.bank);
    if (p.irq_patch) tz_out(z, 0x04, 0);
    z.ei();
    z.label("loop");
    z.ld_a_mem(0x6000);
    z.ld_mem_a(static_cast<uint16_t>(s.ram + 0x10));
    z.ld_a_mem(0x8000);
    z.ld_mem_a(static_cast<uint16_t>(s.ram + 0x11));
    tz_in_to(z, 0x02, static_cast<uint16_t>(s.ram + 0x12));
    tz_out(z, 0x9F, 0x00);
    tz_in_to(z, 0x9E, static_cast<uint16_t>(s.ram + 0x13));
    tz_out(z, 0x9F, 0x01);
    tz_in_to(z, 0x9E, static_cast<uint16_t>(s.ram + 0x14));
    z.jp("loop");
    tz_place(z.image(), rom);
    place_scene_tables(tables, rom);
}

// Selects a register through port 0 and writes it through port 1. A is lost.
void ym(Z80Emitter& z, uint8_t reg, uint8_t value) {
    tz_out(z, 0x00, reg);
    tz_out(z, 0x01, value);
}

// Runs in interrupt mode 2 and keeps separate counts for NMIs, for vector 1 and for all other
// vectors, so an interrupt with an unexpected vector shows up in its own counter.
void gladiatr_sub(const GladiatrSub& p, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8400);
    z.jp("main");
    // Vector 0 reads 0x0031: it slides into the routine for other vectors.
    z.org(0x38);
    z.label("other");
    z.push_af();
    z.push_hl();
    z.count_word(GLADIATR_SUB_OTHER);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(GLADIATR_SUB_NMIS);
    ym(z, 0x27, 0x15);  // clear the flag, keep the timer running
    z.pop_hl();
    z.pop_af();
    z.retn();

    z.org(0x100);
    z.label("main");
    z.im(2);
    z.ld_a_n(0x10);
    z.byte(0xED), z.byte(0x47);  // LD I,A
    z.ld_hl_nn(0);
    for (uint16_t a : {GLADIATR_SUB_NMIS, GLADIATR_SUB_VECTOR1, GLADIATR_SUB_OTHER, uint16_t(0x8008), uint16_t(0x8013)})
        z.ld_mem_hl(a);
    if (p.ssg_tone)
        for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}}) ym(z, reg, value);
    // Timer A gets its value before register 0x27 starts it. 0x80 in the high eight bits and 0 in
    // the low two make 512 of 1024, so it overflows after 512 steps. 0x15 sets load, flag enable
    // and flag reset for timer A.
    if (p.timer) {
        ym(z, 0x24, 0x80);
        ym(z, 0x25, 0x00);
        ym(z, 0x27, 0x15);
    }
    if (p.command >= 0) tz_out(z, 0xE0, static_cast<uint8_t>(p.command));
    tz_out(z, 0x21, 0x08);  // send chip 1's port to the main CPU
    z.ei();
    z.label("loop");
    const uint8_t selects[3] = {1, 2, 4};
    for (int k = 0; k < 3; k++) {
        tz_out(z, 0x80, selects[k]);
        tz_in_to(z, 0x80, static_cast<uint16_t>(GLADIATR_SUB_CHIP3 + k));
    }
    // This read is ORed into its byte, so a bit seen set in any pass stays set. A plain store
    // would keep just the latest pass.
    tz_out(z, 0x80, 3);
    z.byte(0xDB), z.byte(0x80);  // IN A,(0x80)
    z.ld_hl_nn(static_cast<uint16_t>(GLADIATR_SUB_CHIP3 + 3));
    z.byte(0xB6);  // OR (HL)
    z.ld_ihl_a();
    tz_out(z, 0x60, 1);
    tz_in_to(z, 0x60, static_cast<uint16_t>(GLADIATR_SUB_CHIP3 + 4));
    tz_out(z, 0x21, 0x00);
    tz_in_to(z, 0x20, static_cast<uint16_t>(GLADIATR_SUB_CHIP3 + 5));
    tz_out(z, 0x00, 0x0F);
    tz_in_to(z, 0x01, static_cast<uint16_t>(GLADIATR_SUB_CHIP3 + 6));
    // Counts loop passes in the word at 0x8008 and sends the command when it equals 0x0400, the
    // 1024th pass. INC HL sets no flags, so both halves are compared through A. The count wraps,
    // so the command is sent again after another 65536 passes.
    if (p.second_command >= 0) {
        z.ld_hl_mem(0x8008);
        z.inc_hl();
        z.ld_mem_hl(0x8008);
        z.byte(0x7C);  // LD A,H
        z.cp_n(0x04);
        z.jp_nz("loop_end");
        z.byte(0x7D);  // LD A,L
        z.cp_n(0x00);
        z.jp_nz("loop_end");
        tz_out(z, 0xE0, static_cast<uint8_t>(p.second_command));
        z.label("loop_end");
    }
    z.jp("loop");
    // The interrupt table: vector 1 reads 0x3000, vector 2 0x3130, others 0x3131.
    z.org(0x1000);
    // 257 bytes are needed because vector 0xFF reads its address from 0x10FF and 0x1100.
    for (int i = 0; i < 0x101; i++) z.byte(i == 1 ? 0x00 : i == 2 ? 0x30 : 0x31);
    z.org(0x3000);
    z.push_af();
    z.push_hl();
    z.count_word(GLADIATR_SUB_VECTOR1);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x3130);
    // The NOP fills 0x3130, so an entry there falls into the jump at 0x3131, where the other
    // vectors enter directly.
    z.nop();
    z.jp("other");
    tz_place(z.image(), rom);
}

// Bank 5 (0xC000-0xFFFF) holds the program at both of its places.
void gladiatr_sound(std::vector<uint8_t>& rom) {
    // The 6809 ignores NMI until S is loaded, so LDS comes first. The hold loop then runs until
    // the NMI, whose routine copies 0x2000 to 0x1000 and drops into the playing loop without
    // returning.
    M6809Emitter m(0xC000);
    m.lds_imm(0x3000);  // arms the NMI; nothing is stacked anywhere
    m.label("hold");
    m.lda_imm(0x20);
    m.sta_ext(0x1000);
    m.bra("hold");
    m.label("nmi");
    m.lda_ext(0x2000);
    m.sta_ext(0x1000);
    m.label("play");
    for (uint16_t a = 0x4000; a < 0x4004; a++) {
        m.lda_ext(a);
        m.sta_ext(0x1000);
    }
    m.bra("play");
    // 0xFFFC is the NMI vector and 0xFFFE the reset vector. They end the image at exactly 16 KB,
    // which fills each half.
    m.org(0xFFFC);
    m.word(m.address_of("nmi"));
    m.word(0xC000);
    const std::vector<uint8_t>& code = m.image();
    if (rom.size() < 0x28000) rom.resize(0x28000, 0);
    for (uint32_t half : {0x20000u, 0x24000u})
        for (size_t i = 0; i < code.size(); i++) rom[half + i] = code[i];
    // The first three bits stay set while bit 4 toggles and bit 3 changes every second byte. The
    // page at 0x14000 holds a steady 0x60 instead, so the two pages can be told apart by what is
    // played.
    const uint8_t play[4] = {0x07, 0x17, 0x0F, 0x1F};
    for (int i = 0; i < 4; i++) rom[0x10000 + i] = play[i], rom[0x14000 + i] = 0x60;
}

}  // namespace

// Each gun has five bits: a nibble of a or b on top and one bit of b, from bit 4 up, as the
// lowest. expand repeats the top bits below, so 31 becomes 255. For a = 0x0F and b = 0x10, red is
// 31 and the result 0xFF0000.
uint32_t gladiatr_rgb(uint8_t a, uint8_t b) {
    auto expand = [](int v) { return uint32_t((v << 3) | (v >> 2)); };
    const int r = ((a & 0x0F) << 1) | ((b >> 4) & 1);
    const int g = ((a >> 4) << 1) | ((b >> 5) & 1);
    const int bl = ((b & 0x0F) << 1) | ((b >> 6) & 1);
    return expand(r) << 16 | expand(g) << 8 | expand(bl);
}

RegionImages gladiatr_images(const GameEntry* game, const GladiatrMain& main, const GladiatrSub& sub) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    gladiatr_main(main, cpu1);
    cpu1.resize(0x1C000, 0);
    // Four different markers, one per page start, written after the resize since the program alone
    // may not reach that far.
    cpu1[0x10000] = 0x11, cpu1[0x12000] = 0x22, cpu1[0x14000] = 0x33, cpu1[0x18000] = 0x44;
    gladiatr_sub(sub, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    gladiatr_sound(images[MEMREGION_CPU3]);
    encode_gfx_set(images, game, 0, [](int c, int, int) { return uint8_t(c != 0); });
    for (int set = 1; set <= 20; set++)
        encode_gfx_set(images, game, set, [](int c, int, int) { return uint8_t(gladiatr_piece_pen(c)); });
    return images;
}

}  // namespace vt


namespace vt {

namespace {

// The interrupt table at 0x7000 (I = 0x70): vector `vector` reads 0x6F00;
// the others read 0x0031 (which slides into "other" at 0x38), 0x3131 or
// 0x316F, both of which jump there.
void im2_table(Z80Emitter& z, uint8_t vector) {
    z.org(0x7000);
    // vector + 1 is computed as an int, so vector 0xFF correctly puts 0x6F in the last byte,
    // 0x100, instead of wrapping to 0.
    for (int i = 0; i < 0x101; i++) z.byte(i == vector ? 0x00 : i == vector + 1 ? 0x6F : 0x31);
    for (uint16_t at : {uint16_t(0x3131), uint16_t(0x316F)}) {
        z.org(at);
        z.jp("other");
    }
}

void bublbobl_main(const BublboblMain& p, std::vector<uint8_t>& rom) {
    const Z80BoardScene& s = p.scene;
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(s.ram + 0x400));
    z.jp("main");
    z.org(0x38);
    z.label("other");
    z.push_af();
    z.push_hl();
    // In mode 1 every interrupt is counted at RAM + 2. In mode 2 that word counts the expected
    // vector, through the routine at 0x6F00, and this routine counts the rest at RAM + 4.
    z.count_word(static_cast<uint16_t>(p.im2 ? s.ram + 4 : s.ram + 2));
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x200);
    z.label("main");
    z.ld_hl_nn(0);
    z.ld_mem_hl(static_cast<uint16_t>(s.ram + 2));
    z.ld_mem_hl(static_cast<uint16_t>(s.ram + 4));
    if (p.im2) {
        z.im(2);
        z.ld_a_n(0x70);
        z.byte(0xED), z.byte(0x47);  // LD I,A
    } else {
        z.im(1);
    }
    const SceneTables tables = emit_scene_writes(z, s.table_base, s.blocks, s.pokes, s.port_writes);
    z.ei();
    z.label("loop");
    // The read at index i lands at RAM + 0x10 + i. With no reads the loop is a bare jump.
    for (size_t i = 0; i < p.loop_reads.size(); i++) {
        z.ld_a_mem(p.loop_reads[i]);
        z.ld_mem_a(static_cast<uint16_t>(s.ram + 0x10 + i));
    }
    z.jp("loop");
    if (p.im2) {
        im2_table(z, p.vector);
        z.org(0x6F00);
        z.push_af();
        z.push_hl();
        z.count_word(static_cast<uint16_t>(s.ram + 2));
        z.pop_hl();
        z.pop_af();
        z.ei();
        z.reti();
    }
    tz_place(z.image(), rom);
    place_scene_tables(tables, rom);
}

// The sound CPU addresses that differ between the two boards; the rest of the sound program is
// common to both.
struct SoundMap {
    uint16_t latch, enable, ssg_address, ssg_data;
};

// The NMI routine counts at 0x8000 and copies the latch to 0x8004, the mode 1 interrupt counts at
// 0x8002, and 0x8008 counts loop passes for enable_after.
void bublbobl_sound(const BublboblSound& p, const SoundMap& map, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8800);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(0x8002);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(0x8000);
    z.ld_a_mem(map.latch);
    z.ld_mem_a(0x8004);
    z.pop_hl();
    z.pop_af();
    z.retn();

    auto reg = [&](uint16_t address, uint16_t data, uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.ld_mem_a(address);
        z.ld_a_n(v);
        z.ld_mem_a(data);
    };
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    for (uint16_t a : {uint16_t(0x8000), uint16_t(0x8002), uint16_t(0x8004), uint16_t(0x8008)}) z.ld_mem_hl(a);
    if (p.ssg)
        for (auto [r, v] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
            reg(map.ssg_address, map.ssg_data, r, v);
    // Both operators are set up before 0xB0, whose bit 5 keys the note on. The modulator is at its
    // quietest (0x3F) and the carrier at full level (0x00). 0x32 is key on, block 4 and frequency
    // high bits 2, so the frequency number is 0x200.
    if (p.opl)
        for (auto [r, v] : {std::pair<uint8_t, uint8_t>{0x20, 0x01}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00},
                            {0x60, 0xF0}, {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}, {0xC0, 0x00}, {0xA0, 0x00},
                            {0xB0, 0x32}})
            reg(0xA000, 0xA001, r, v);
    // Zero writes the enable address before the loop, a positive number after that many passes, a
    // negative one never. A is not loaded for this write, so its value is whatever came before.
    if (p.enable_after == 0) z.ld_mem_a(map.enable);
    z.ei();
    z.label("loop");
    // Both bytes of the pass count must match: for 0x0300, H equals 3 and L equals 0 on pass 768.
    if (p.enable_after > 0) {
        z.ld_hl_mem(0x8008);
        z.inc_hl();
        z.ld_mem_hl(0x8008);
        z.byte(0x7C);  // LD A,H
        z.cp_n(static_cast<uint8_t>(p.enable_after >> 8));
        z.jp_nz("loop");
        z.byte(0x7D);  // LD A,L
        z.cp_n(static_cast<uint8_t>(p.enable_after));
        z.jp_nz("loop");
        z.ld_mem_a(map.enable);
    }
    z.jp("loop");
    tz_place(z.image(), rom);
}

// Copies each listed address of the shared memory to 0xC10 onwards, through port A for address and
// data and port B for the strobes. Internal RAM from 0x20 holds the bytes and 0x30 the interrupt
// count, so more than 16 reads would overwrite the count.
void bublbobl_mcu(const BublboblMcu& p, std::vector<uint8_t>& rom) {
    using namespace m05;
    M6805Emitter m(0x80);
    const uint8_t PA = 0x00, PB = 0x01, DDRA = 0x04, DDRB = 0x05;
    // Both forms clear the bit and set it again, so every strobe rests high, as the 0xFF written
    // at reset leaves it.
    auto pulse_low = [&](int bit) { m.bclr(bit, PB), m.bset(bit, PB); };
    auto pulse_high = [&](int bit) { m.bclr(bit, PB), m.bset(bit, PB); };
    // Sends the low byte with bit 1 and the high byte with bit 2: for 0xC10, first 0x10, then
    // 0x0C. Port A must be an output when this runs.
    auto address = [&](uint16_t a) {
        m.imm(LDA, uint8_t(a)), m.dir(STA, PA), pulse_high(1);
        m.imm(LDA, uint8_t(a >> 8)), m.dir(STA, PA), pulse_high(2);
    };
    m.label("reset");
    m.inh(RSP);
    m.imm(LDA, 0xFF), m.dir(STA, DDRA), m.dir(STA, DDRB), m.dir(STA, PB);
    m.rmw_dir(CLR, 0x30);
    m.inh(CLI);
    m.label("loop");
    for (size_t k = 0; k < p.mcu_reads.size(); k++) {
        address(p.mcu_reads[k]);
        pulse_low(4);  // read (bit 3 set) into the latch
        pulse_low(0);  // the latch to port A's input
        // While port A is an output, reading it returns its own latch, so it is turned to input
        // for the read and back to output before the next address.
        m.rmw_dir(CLR, DDRA);
        m.dir(LDA, PA);
        m.dir(STA, uint8_t(0x20 + k));
        m.imm(LDA, 0xFF), m.dir(STA, DDRA);
        address(uint16_t(0xC10 + k));
        m.dir(LDA, uint8_t(0x20 + k)), m.dir(STA, PA);
        m.bclr(3, PB), pulse_low(4), m.bset(3, PB);  // write
    }
    m.jmp("loop");
    m.label("irq");
    // The 6805 stacks its registers by itself, so nothing is saved here. Bit set and clear are
    // single instructions, so this pulse cannot split a change the loop makes to port B.
    m.rmw_dir(INC, 0x30);
    pulse_low(5);
    m.inh(RTI);
    m.vector(0x7FA, "irq");
    m.vector(0x7FE, "reset");
    rom.assign(0x800, 0);
    m.copy_to(rom.data());
}

}  // namespace

// Two bytes per colour: red and green nibbles, then blue in the high nibble. n = 0x21 gives 0x12
// and 0x70, which bublbobl_rgb turns into 0x112277.
std::vector<uint8_t> bublbobl_palette_bytes() {
    std::vector<uint8_t> b(0x200);
    for (int n = 0; n < 256; n++) b[2 * n] = uint8_t((n & 15) << 4 | n >> 4), b[2 * n + 1] = uint8_t(((7 * n) & 15) << 4);
    return b;
}

uint32_t bublbobl_rgb(int n) {
    const uint32_t r = n & 15, g = (n >> 4) & 15, b = (7 * n) & 15;
    return (r * 17) << 16 | (g * 17) << 8 | (b * 17);
}

RegionImages bublbobl_images(const GameEntry* game, const BublboblMain& main, const BublboblSound& sound,
                             const BublboblMcu& mcu) {
    RegionImages images = blank_regions(game);
    const bool tokio = images[MEMREGION_CPU1].size() == 0x30000;
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    // Taken before the program is placed, since placing may grow the region; the resize below
    // restores the board's size.
    const size_t size = cpu1.size();
    bublbobl_main(main, cpu1);
    cpu1.resize(size, 0);
    // Bank markers: the first byte of every 16 KB page from 0x8000 on.
    for (size_t at = 0x8000, k = 0; at + 0x4000 <= size; at += 0x4000, k++) cpu1[at] = uint8_t(0x10 + k);
    Z80BoardScene sub;
    sub.ram = tokio ? 0x8800 : 0xE800;
    build_scene_program(sub, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    const SoundMap map = tokio ? SoundMap{0x9000, 0xA800, 0xB000, 0xB001} : SoundMap{0xB000, 0xB001, 0x9000, 0x9001};
    bublbobl_sound(sound, map, images[MEMREGION_CPU3]);
    images[MEMREGION_CPU3].resize(0x10000, 0);
    // count tests for the region without creating it, as images[...] would on a board that has no
    // such CPU.
    if (images.count(MEMREGION_CPU4)) bublbobl_mcu(mcu, images[MEMREGION_CPU4]);
    encode_gfx_set(images, game, 0, [](int c, int x, int) {
        if (c == 2) return uint8_t(x < 4 ? 1 : 2);
        return capcom_pen(c, x, 16, 0);
    });
    return images;
}

}  // namespace vt

namespace vt {

namespace {

// With exchange set, each pass sends an incremented byte to 0xD018, waits for the reply and
// records the status at 0xD00C along the way. The wait has no limit: if bit 7 never clears, the
// loop reads below do not run.
void arkanoid_main(const ArkanoidMain& p, std::vector<uint8_t>& rom) {
    const Z80BoardScene& s = p.scene;
    const uint16_t r = s.ram;
    auto at = [r](int k) { return static_cast<uint16_t>(r + k); };
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(at(0x400));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(at(2));
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    for (int k : {2, 0x30, 0x32}) z.ld_mem_hl(at(k));
    const SceneTables tables = emit_scene_writes(z, s.table_base, s.blocks, s.pokes, s.port_writes);
    z.ei();
    z.label("loop");
    if (p.exchange) {
        z.ld_a_mem(at(0x30));
        z.byte(0x3C);  // INC A
        z.ld_mem_a(at(0x30));
        z.ld_mem_a(0xD018);
        z.ld_a_mem(0xD00C);
        z.ld_mem_a(at(0x33));
        z.count_word(at(0x32));
        z.label("wait");
        z.ld_a_mem(0xD00C);
        z.byte(0xE6), z.byte(0x80);  // AND 0x80
        z.jp_nz("wait");
        z.ld_a_mem(0xD00C);
        z.ld_mem_a(at(0x34));
        z.ld_a_mem(0xD018);
        // The reply goes to L and the command to H, so one instruction stores both and no
        // interrupt can fall between them. With arkanoid_mcu answering command + 1, command 5
        // leaves 6 at RAM + 0x35 and 5 at RAM + 0x36.
        z.byte(0x6F);  // LD L,A
        z.ld_a_mem(at(0x30));
        z.byte(0x67);  // LD H,A
        z.ld_mem_hl(at(0x35));  // the reply and its command in one write
        z.ld_a_mem(0xD00C);
        z.ld_mem_a(at(0x37));
    }
    for (size_t i = 0; i < p.loop_reads.size(); i++) {
        z.ld_a_mem(p.loop_reads[i]);
        z.ld_mem_a(at(0x10 + int(i)));
    }
    z.jp("loop");
    tz_place(z.image(), rom);
    place_scene_tables(tables, rom);
}

void arkanoid_mcu(uint8_t delay, std::vector<uint8_t>& rom) {
    using namespace m05;
    M6805Emitter m(0x80);
    const uint8_t PA = 0x00, PC = 0x02, DDRA = 0x04, DDRC = 0x06;
    m.label("reset");
    m.inh(RSP);
    // Bits 2 and 3 become outputs that rest high; bit 0 stays an input, which the loop polls until
    // it is set.
    m.imm(LDA, 0x0C), m.dir(STA, DDRC), m.dir(STA, PC);
    m.rmw_dir(CLR, DDRA);
    m.rmw_dir(CLR, 0x20);
    m.label("loop");
    m.brclr(0, PC, "loop");
    // X is decremented before it is tested, so a delay of 0 runs 256 rounds, the longest wait, and
    // 1 is the shortest.
    m.imm(LDX, delay);
    m.label("idle");
    m.rmw_x(DEC);
    m.branch(BNE, "idle");
    m.bclr(2, PC), m.bset(2, PC);  // take the byte
    m.dir(LDA, PA);
    m.imm(ADD, 1);
    m.dir(STA, PA);
    m.rmw_dir(INC, 0x20);
    m.bclr(3, PC), m.bset(3, PC);  // answer
    m.jmp("loop");
    m.vector(0x7FE, "reset");
    rom.assign(0x800, 0);
    m.copy_to(rom.data());
}

}  // namespace

// Red, green and blue come from bits 0-3, 4-7 and 8 up, with weights that add up to 255. For i =
// 0x121 the guns are 14, 31 and 14: 0x0E1F0E.
uint32_t arkanoid_rgb(int i) {
    auto gun = [](int v) { return uint32_t(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1)); };
    return gun(i & 15) << 16 | gun((i >> 4) & 15) << 8 | gun(i >> 8);
}

RegionImages arkanoid_images(const GameEntry* game, const ArkanoidMain& main, uint8_t delay) {
    RegionImages images = blank_regions(game);
    arkanoid_main(main, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    if (images.count(MEMREGION_CPU2)) arkanoid_mcu(delay, images[MEMREGION_CPU2]);
    encode_gfx_set(images, game, 0, [](int c, int x, int) {
        if (c == 2) return uint8_t(x < 4 ? 1 : 2);
        return capcom_pen(c, x, 8, 0);
    });
    // Three 512-byte PROMs hold one nibble per gun, in the split that arkanoid_rgb undoes. The
    // region must already be 0x600 bytes long.
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    for (int i = 0; i < 512; i++)
        proms[i] = uint8_t(i & 15), proms[0x200 + i] = uint8_t((i >> 4) & 15), proms[0x400 + i] = uint8_t(i >> 8);
    return images;
}

}  // namespace vt

namespace vt {

namespace {

// Works like bublbobl_mcu, but with one-byte addresses: each listed address is copied to 0x10
// onwards. The same limit of 16 reads keeps the bytes at 0x20 clear of the interrupt count at
// 0x30.
void mexico86_mcu(const std::vector<uint8_t>& reads, std::vector<uint8_t>& rom) {
    using namespace m05;
    M6805Emitter m(0x80);
    const uint8_t PA = 0x00, PB = 0x01, DDRA = 0x04, DDRB = 0x05;
    auto pulse = [&](int bit) { m.bclr(bit, PB), m.bset(bit, PB); };
    auto address = [&](uint8_t a) { m.imm(LDA, a), m.dir(STA, PA), pulse(1); };
    m.label("reset");
    m.inh(RSP);
    m.imm(LDA, 0xFF), m.dir(STA, DDRA), m.dir(STA, DDRB);
    m.imm(LDA, 0xFB), m.dir(STA, PB);  // bit 4 set (read), bit 2 clear (the inputs)
    m.rmw_dir(CLR, 0x30);
    m.inh(CLI);
    m.label("loop");
    for (size_t k = 0; k < reads.size(); k++) {
        address(reads[k]);
        pulse(3);  // into the latch
        pulse(0);  // the latch to port A's input
        m.rmw_dir(CLR, DDRA);
        m.dir(LDA, PA);
        m.dir(STA, uint8_t(0x20 + k));
        m.imm(LDA, 0xFF), m.dir(STA, DDRA);
        address(uint8_t(0x10 + k));
        m.dir(LDA, uint8_t(0x20 + k)), m.dir(STA, PA);
        // Bit 4 is low just while bit 3 strobes the write, then high again so that the next
        // transfer is a read.
        m.bclr(4, PB), pulse(3), m.bset(4, PB);  // write
    }
    m.jmp("loop");
    m.label("irq");
    m.rmw_dir(INC, 0x30);
    m.bclr(5, PB), m.bset(5, PB);
    m.inh(RTI);
    m.vector(0x7FA, "irq");
    m.vector(0x7FE, "reset");
    rom.assign(0x800, 0);
    m.copy_to(rom.data());
}

}  // namespace

// The mask keeps blue at zero, in line with the third PROM, which mexico86_images fills with
// zeros.
uint32_t mexico86_rgb(int i) { return arkanoid_rgb(i & 0xFF); }

RegionImages mexico86_images(const GameEntry* game, const BublboblMain& main, const Z80BoardScene& sub,
                             const std::vector<uint8_t>& mcu_reads) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    bublbobl_main(main, cpu1);
    cpu1.resize(0x28000, 0);
    // Marks the first byte of six 16 KB pages with 0x10 to 0x15; the last page ends at 0x28000,
    // the size set above.
    for (uint32_t k = 0; k < 6; k++) cpu1[0x10000 + 0x4000 * k] = uint8_t(0x10 + k);
    build_scene_program(sub, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    mexico86_mcu(mcu_reads, images[MEMREGION_CPU3]);
    encode_gfx_set(images, game, 0, [](int c, int x, int) {
        if (c == 2) return uint8_t(x < 4 ? 1 : 2);
        return capcom_pen(c, x, 16, 0);
    });
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) proms[i] = uint8_t(i & 15), proms[0x100 + i] = uint8_t(i >> 4), proms[0x200 + i] = 0;
    return images;
}

}  // namespace vt

namespace vt {

namespace {

// OUT (C),A puts B on the upper address lines, so the full 16-bit port is reached. A and BC are
// lost, which is why the interrupt routine in sqix_main saves BC.
void out_c(Z80Emitter& z, uint16_t port, uint8_t value) {
    z.ld_bc_nn(port);
    z.ld_a_n(value);
    z.byte(0xED), z.byte(0x79);  // OUT (C),A
}

void sqix_main(const SqixMain& p, std::vector<uint8_t>& rom) {
    const Z80BoardScene& s = p.scene;
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(s.ram + 0x400));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.byte(0xC5);  // PUSH BC
    z.count_word(static_cast<uint16_t>(s.ram + 2));
    // Writes the late ports in the interrupt whose count has the low byte late_irq, so again every
    // 256 interrupts. The routine has to end before the NMI entry at 0x66, 46 bytes on from 0x38,
    // and each port takes 7 bytes, so the list must be short.
    if (!p.late_ports.empty()) {
        z.ld_a_mem(static_cast<uint16_t>(s.ram + 2));
        z.cp_n(p.late_irq);
        z.jp_nz("irq_done");
        for (auto [port, value] : p.late_ports) out_c(z, port, value);
        z.label("irq_done");
    }
    z.byte(0xC1);  // POP BC
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(s.ram);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(s.ram);
    z.ld_mem_hl(static_cast<uint16_t>(s.ram + 2));
    const SceneTables tables = emit_scene_writes(z, s.table_base, s.blocks, s.pokes, s.port_writes);
    for (auto [port, value] : p.ports) out_c(z, port, value);
    z.ei();
    z.label("loop");
    // The CPU sleeps here until an interrupt; after the routine returns, the jump brings it back
    // to HALT.
    z.halt();
    z.jr("loop");
    tz_place(z.image(), rom);
    place_scene_tables(tables, rom);
}

}  // namespace

std::vector<std::pair<uint16_t, uint8_t>> sqix_palette_ports() {
    std::vector<std::pair<uint16_t, uint8_t>> v;
    for (int n = 0; n < 256; n++) v.push_back({uint16_t(n), uint8_t(n)});
    return v;
}

// The low two bits of n are shared by all guns as their low bits; red, green and blue take their
// high bits from bits 2, 4 and 6 up. For n = 0x47 the guns are 7, 3 and 7, times 17: 0x773377.
uint32_t sqix_rgb(int n) {
    const uint32_t i = n & 3;
    auto gun = [&](int shift) { return ((((uint32_t(n) >> shift) & 3) << 2) | i) * 17; };
    return gun(2) << 16 | gun(4) << 8 | gun(6);
}

RegionImages superqix_images(const GameEntry* game, const SqixMain& main) {
    RegionImages images = blank_regions(game);
    sqix_main(main, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x20000, 0);
    for (int set = 0; set < 5; set++)
        encode_gfx_set(images, game, set, [set](int c, int x, int) {
            // Element 0 is blank and the others use pen set + 1, so the colour on screen tells
            // which set was drawn. Element 2 fills just its left four columns, which makes a
            // horizontal flip visible.
            if (c == 0) return uint8_t(0);
            if (c == 2) return uint8_t(x < 4 ? set + 1 : 0);
            return uint8_t(set + 1);
        });
    // Sprite element 2 is pen 6 in its top-left quarter and pen 3 elsewhere,
    // so that its flips show.
    encode_gfx_set(images, game, 5, [](int c, int x, int y) {
        if (c == 2) return uint8_t(x < 8 && y < 8 ? 6 : 3);
        return uint8_t(c ? 6 : 0);
    });
    return images;
}

}  // namespace vt
