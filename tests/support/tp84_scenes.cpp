/*
 * Builds the three programs, the graphics and the colour PROMs of a test board, and computes the
 * colours a test should expect from them. tp84_images lays CPU A's program and its data tables
 * into one ROM; at start-up that program copies the tables to video and sprite RAM, so table
 * layout and copy ranges must change together. The PROM contents and the expected colours come
 * from the same small formulas, which keeps the two in step.
 */
#include "tp84_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"
#include "timeplt_scenes.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

uint8_t tp84_marker(int x, int y) { return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0); }
uint8_t tp84_red(int i) { return static_cast<uint8_t>(i & 15); }
uint8_t tp84_green(int i) { return static_cast<uint8_t>(i >> 4); }
uint8_t tp84_blue(int i) { return static_cast<uint8_t>((i * 7 + 3) & 15); }
// Since 5 is odd, 16 entries in a row give 16 different values, so the four pens of a colour code
// never share a colour: entries 0-3 give 3, 8, 13 and 2.
uint8_t tp84_char_lookup(int i) { return static_cast<uint8_t>((i * 5 + 3) & 15); }
// The four weights add up to 255; a value of 5 gives 14 + 66 = 80.
uint32_t tp84_gun(uint8_t b) { return 14u * (b & 1) + 31u * ((b >> 1) & 1) + 66u * ((b >> 2) & 1) + 144u * ((b >> 3) & 1); }

uint8_t tp84_char_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    if (code == 4) return tp84_marker(x, y);
    if (code == 514) return 1;
    return 0;
}

uint8_t tp84_sprite_pen(int code, int x, int y) {
    switch (code) {
        case 1: return tp84_marker(x, y);
        case 2: return 2;
        case 3: return 15;
        default: return 0;
    }
}

constexpr uint16_t TP84_TABLES = 0xC000;   // four character RAMs, copied to 0x4000-0x4FFF
constexpr uint16_t TP84_SPRITES = 0xD000;  // 376 bytes, copied to 0x5000-0x5177

}  // namespace

// Pens 0 and 15 look up 0, which tp84_sprite_rgb treats apart; the others stay within 1-15. Entry
// 18 (colour 1, pen 2) gives 1 + 55 % 15 = 11.
uint8_t tp84_sprite_lookup(int j) {
    const int pen = j & 15;
    return static_cast<uint8_t>(pen == 0 || pen == 15 ? 0 : 1 + (j * 3 + 1) % 15);
}

uint32_t tp84_colour(int i) { return tp84_gun(tp84_red(i)) << 16 | tp84_gun(tp84_green(i)) << 8 | tp84_gun(tp84_blue(i)); }

// The lookup holds 256 entries, so higher colour codes reuse it and move on by 16 colours;
// characters use colours from 128 up. Code 65, pen 2 is entry 262: lookup 6 gives 1, hence colour
// 1 + 16 + 128 = 145.
uint32_t tp84_char_rgb(int colour_code, int pen) {
    const int e = colour_code * 4 + pen;
    return tp84_colour(tp84_char_lookup(e % 256) + 16 * (e / 256) + 128);
}

// A lookup of 0 stays colour 0 in whatever bank, while other values move with it: code 17, pen 2
// is entry 274, lookup 18 gives 11, hence colour 27.
uint32_t tp84_sprite_rgb(int colour_code, int pen) {
    const int e = colour_code * 16 + pen;
    const uint8_t v = tp84_sprite_lookup(e % 256);
    return tp84_colour(v ? v + 16 * (e / 256) : 0);
}

M6809BoardScene tp84_program(const Tp84Scene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = TP84_RAM;
    m.steps = {step_write(0x2800, s.bank), step_write(0x3C00, s.scroll_x), step_write(0x3E00, s.scroll_y)};
    // The order fixes where a test finds each copy. 0x5123 lies inside the copied sprite list:
    // byte 291, the y byte of sprite 72.
    m.reads = {0x2800, 0x2820, 0x2840, 0x2860, 0x3000, 0x5123};
    m.late_steps = s.late_steps;
    m.late_irq = s.late_irq;
    m.setup = [](M6809Emitter& e) {
        struct Copy {
            uint16_t from, to, end;
        };
        int n = 0;
        for (const Copy& c : {Copy{TP84_TABLES, 0x4000, 0x5000}, Copy{TP84_SPRITES, 0x5000, 0x5178}}) {
            // Each loop needs a label of its own within the one program.
            const std::string loop = "copy" + std::to_string(n++);
            e.ldx_imm(c.from);
            e.ldy_imm(c.to);
            e.label(loop);
            e.indexed(0xA6, M6809Indexed::inc1(M6809Index::X));  // LDA ,X+
            e.indexed(0xA7, M6809Indexed::inc1(M6809Index::Y));  // STA ,Y+
            // Y has already moved past the byte just stored, so the end is exclusive: the last
            // bytes written are 0x4FFF and 0x5177.
            e.immediate16(0x108C, c.end);                         // CMPY
            e.bne(loop);
        }
    };
    return m;
}

M6809BoardScene tp84_cpub_program(const Tp84Scene& s) {
    M6809BoardScene m;
    m.origin = 0xE000;
    m.ram = TP84_CPUB_RAM;
    m.late_steps = s.cpub_late_steps;
    m.late_irq = 8;  // after CPU A's table copies
    m.setup = [at = s.cpub_wait_write](M6809Emitter& e) {
        e.ldd_imm(0);
        e.std_ext(TP84_CPUB_ROUNDS);
        e.andcc(0xAF);
        // The loop is placed at a chosen address, so a jump has to bridge the gap; that address
        // must leave room for the code before it.
        e.jmp("wait");
        e.org(at);
        e.label("wait");
        // A is the high half of D, the round count, so the first 256 writes store 0 and the next
        // ones 1.
        e.sta_ext(0x4000);
        e.ldd_ext(TP84_CPUB_ROUNDS);
        e.immediate16(0xC3, 1);  // ADDD #1
        e.std_ext(TP84_CPUB_ROUNDS);
        e.bra("wait");
    };
    return m;
}

std::vector<uint8_t> tp84_sound_program(int chip, uint16_t period, uint16_t filter_address) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    if (chip >= 0) {
        // A negative chip plays nothing. The period has 10 bits: the first byte selects channel
        // 0's tone with the low four, the second carries the upper six, and 0x90 sets attenuation
        // 0. Period 0x1AC is sent as 0x8C, 0x1A, 0x90.
        const uint16_t port = chip == 0 ? 0xC001 : chip == 1 ? 0xC003 : 0xC004;
        for (uint8_t b : {static_cast<uint8_t>(0x80 | (period & 15)), static_cast<uint8_t>((period >> 4) & 0x3F),
                          static_cast<uint8_t>(0x90)}) {
            z.ld_a_n(b);
            z.ld_mem_a(port);
        }
    }
    if (filter_address) z.ld_mem_a(filter_address);
    // Unrolled, so that no counter or jump adds cycles between the reads.
    for (int i = 0; i < 64; i++) {
        z.ld_a_mem(0x8000);
        z.ld_mem_a(static_cast<uint16_t>(TP84_TIMER_READS + i));
    }
    z.label("idle");
    z.jr("idle");
    return z.image();
}

RegionImages tp84_images(const GameEntry* game, const Tp84Scene& s, const std::vector<uint8_t>& sound) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6809_scene(tp84_program(s));
    for (size_t i = 0; i < program.size(); i++) cpu[0x8000 + i] = program[i];
    std::vector<uint8_t> v = s.video, a = s.attr, v2 = s.video2, a2 = s.attr2;
    // Codes and attributes go as a pair: unless both hold 0x400 bytes, both are replaced. A tile_k
    // of 17 gives character 3 in colour code 5.
    if (v.size() != 0x400 || a.size() != 0x400) {
        v.assign(0x400, 0), a.assign(0x400, 0);
        for (uint32_t o = 0; o < 0x400; o++)
            v[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), a[o] = static_cast<uint8_t>(tile_k(o) / 3);
    }
    if (v2.size() != 0x400 || a2.size() != 0x400) v2.assign(0x400, 4), a2.assign(0x400, 9);
    // The tables keep the RAM's order, codes of both layers before attributes of both: 0x4000,
    // 0x4400, 0x4800 and 0x4C00 after the copy.
    for (size_t i = 0; i < 0x400; i++)
        cpu[TP84_TABLES + i] = v[i], cpu[TP84_TABLES + 0x400 + i] = v2[i], cpu[TP84_TABLES + 0x800 + i] = a[i],
                   cpu[TP84_TABLES + 0xC00 + i] = a2[i];
    // All 94 records are written, the missing ones as off-screen defaults; entries past the 94th
    // are ignored.
    for (size_t n = 0; n < 94; n++) {
        const Tp84Sprite sp = n < s.sprites.size() ? s.sprites[n] : Tp84Sprite{};
        cpu[TP84_SPRITES + 4 * n] = sp.x, cpu[TP84_SPRITES + 4 * n + 1] = sp.code, cpu[TP84_SPRITES + 4 * n + 2] = sp.attr,
                          cpu[TP84_SPRITES + 4 * n + 3] = sp.y;
    }
    const std::vector<uint8_t> cpub = build_m6809_scene(tp84_cpub_program(s));
    for (size_t i = 0; i < cpub.size(); i++) images[MEMREGION_CPU2][0xE000 + i] = cpub[i];
    // Clipped to the region's size; an empty program leaves the region as blank_regions made it.
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU3].size(); i++) images[MEMREGION_CPU3][i] = sound[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], tp84_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], tp84_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        prom[static_cast<size_t>(i)] = tp84_red(i);
        prom[static_cast<size_t>(0x100 + i)] = tp84_green(i);
        prom[static_cast<size_t>(0x200 + i)] = tp84_blue(i);
        prom[static_cast<size_t>(0x300 + i)] = tp84_char_lookup(i);
        prom[static_cast<size_t>(0x400 + i)] = tp84_sprite_lookup(i);
    }
    return images;
}

}  // namespace vt
