/*
 * Builds the Mikie board's ROM images and computes the colours its pictures should show.
 * mikie_images stores the character and sprite tables in the main ROM, and the setup code from
 * mikie_program copies them to RAM on the board. The PROM contents and the expected RGB values
 * come from the same small formulas, so a change to a formula alters both together.
 */
#include "mikie_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"
#include "timeplt_scenes.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// Three different pens on the corner, top row and left column make flips in x and in y
// distinguishable.
uint8_t mikie_marker(int x, int y) { return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0); }
uint8_t mikie_red(int i) { return static_cast<uint8_t>(i & 15); }
uint8_t mikie_green(int i) { return static_cast<uint8_t>(i >> 4); }
// Red and green are the two nibbles of the index, and blue mixes them up: colour 0x18 has red 8,
// green 1 and blue (24 x 5 + 1) & 15 = 9.
uint8_t mikie_blue(int i) { return static_cast<uint8_t>((i * 5 + 1) & 15); }
// The multiplier is odd, so the 16 pens of a colour code get 16 different colours. The RGB
// functions use only the low four bits of the entry.
uint8_t mikie_char_lookup(int k) { return static_cast<uint8_t>(0x70 | ((k * 3 + 2) & 15)); }
uint8_t mikie_sprite_lookup(int k) { return static_cast<uint8_t>(0x30 | ((k * 7 + 1) & 15)); }
// The four weights add up to 255, so 15 is full brightness; 9 gives 14 + 143 = 157.
uint32_t mikie_gun(uint8_t b) {
    return 14u * (b & 1) + 31u * ((b >> 1) & 1) + 67u * ((b >> 2) & 1) + 143u * ((b >> 3) & 1);
}
uint32_t mikie_colour(int i) { return mikie_gun(mikie_red(i)) << 16 | mikie_gun(mikie_green(i)) << 8 | mikie_gun(mikie_blue(i)); }

uint8_t mikie_char_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    if (code == 4) return mikie_marker(x, y);
    return 0;
}
uint8_t mikie_set1_pen(int code, int x, int y) { return code == 1 ? mikie_marker(x, y) : code == 2 ? 2 : 0; }
uint8_t mikie_set2_pen(int code, int, int) { return code == 1 ? 5 : code == 2 ? 6 : 0; }

constexpr uint16_t MIKIE_TABLES = 0xC000;  // attributes, codes, then sprites

}  // namespace

// Characters use the upper 16 of each bank's 32 colours, and 16 colour codes fill a bank. Code 1,
// pen 2 is entry 18, whose lookup is (18 x 3 + 2) & 15 = 8, so colour 24; code 17 gives colour 56.
uint32_t mikie_char_rgb(int colour_code, int pen) {
    const int e = colour_code * 16 + pen;
    return mikie_colour((mikie_char_lookup(e % 256) & 15) + 32 * (e / 256) + 16);
}

// Sprites use the lower 16 colours of a bank: code 1, pen 2 looks up (18 x 7 + 1) & 15 = 15, so
// colour 15.
uint32_t mikie_sprite_rgb(int colour_code, int pen) {
    const int e = colour_code * 16 + pen;
    return mikie_colour((mikie_sprite_lookup(e % 256) & 15) + 32 * (e / 256));
}

M6809BoardScene mikie_program(const MikieScene& s) {
    M6809BoardScene m;
    m.origin = 0x6000;
    m.ram = MIKIE_RAM;
    m.steps = {step_write(0x2007, 1), step_write(0x2006, s.flip ? 1 : 0), step_write(0x2200, s.bank)};
    m.reads = {0x2400, 0x2401, 0x2402, 0x2403, 0x2500, 0x2501};
    m.late_steps = s.late_steps;
    m.late_irq = s.late_irq;
    m.setup = [](M6809Emitter& e) {
        struct Copy {
            uint16_t from, to, end;
        };
        int n = 0;
        // The first copy moves 0x800 bytes of attributes and codes, the second 0x90 bytes, which
        // is 36 sprites of four bytes. The sprite copy ends below the scene's own RAM at 0x2900.
        for (const Copy& c : {Copy{MIKIE_TABLES, 0x3800, 0x4000}, Copy{MIKIE_TABLES + 0x800, 0x2800, 0x2890}}) {
            // Each loop needs its own label, as both are emitted into one program.
            const std::string loop = "copy" + std::to_string(n++);
            e.ldx_imm(c.from);
            e.ldy_imm(c.to);
            e.label(loop);
            e.indexed(0xA6, M6809Indexed::inc1(M6809Index::X));  // LDA ,X+
            e.indexed(0xA7, M6809Indexed::inc1(M6809Index::Y));  // STA ,Y+
            // Y has already moved on when it is compared, so the end address itself is not
            // written.
            e.immediate16(0x108C, c.end);                         // CMPY
            e.bne(loop);
        }
    };
    return m;
}

std::vector<uint8_t> mikie_sound_program() {
    Z80Emitter z(0);
    // Jumps over the interrupt routine, which mode 1 fixes at 0x38.
    z.byte(0xC3), z.word(0x0100);  // JP 0x0100
    z.org(0x38);
    z.byte(0xF5);  // PUSH AF
    z.ld_a_mem(MIKIE_SOUND_IRQS);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(MIKIE_SOUND_IRQS);
    z.byte(0xF1);  // POP AF
    z.ei();
    z.byte(0xED), z.byte(0x4D);  // RETI
    z.org(0x0100);
    z.di();
    z.ld_sp_nn(0x4400);
    z.im(1);
    z.ld_a_n(0);
    z.ld_mem_a(MIKIE_SOUND_IRQS);
    z.ei();
    // The reads are written out rather than looped to keep their spacing even: a 13-cycle load and
    // a 13-cycle store make 26. An interrupt taken among them widens that gap.
    for (int i = 0; i < 64; i++) {
        z.ld_a_mem(0x8005);
        z.ld_mem_a(static_cast<uint16_t>(MIKIE_TIMER_READS + i));
    }
    z.label("idle");
    z.jr("idle");
    return z.image();
}

RegionImages mikie_images(const GameEntry* game, const MikieScene& s, const std::vector<uint8_t>& sound) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6809_scene(mikie_program(s));
    for (size_t i = 0; i < program.size(); i++) cpu[0x6000 + i] = program[i];
    std::vector<uint8_t> v = s.video, a = s.attr;
    // Unless both tables have exactly 0x400 bytes, both are replaced by the standard pattern, even
    // if one was given in full.
    if (v.size() != 0x400 || a.size() != 0x400) {
        v.assign(0x400, 0), a.assign(0x400, 0);
        for (uint32_t o = 0; o < 0x400; o++)
            v[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), a[o] = static_cast<uint8_t>(tile_k(o) / 3);
    }
    for (size_t i = 0; i < 0x400; i++) cpu[MIKIE_TABLES + i] = a[i], cpu[MIKIE_TABLES + 0x400 + i] = v[i];
    // All 36 records are written, and those the scene doesn't give take the default that sits off
    // screen.
    for (size_t n = 0; n < 36; n++) {
        const MikieSprite sp = n < s.sprites.size() ? s.sprites[n] : MikieSprite{};
        const size_t at = MIKIE_TABLES + 0x800 + 4 * n;
        cpu[at] = sp.b0, cpu[at + 1] = sp.b1, cpu[at + 2] = sp.b2, cpu[at + 3] = sp.b3;
    }
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], mikie_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], mikie_set1_pen);
    // Both sprite sets share one region, each encoded where its own decode entry puts it.
    encode_graphics_set(images[MEMREGION_GFX2], list[2], mikie_set2_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // Five tables of 256 bytes: red, green, blue, then the character and sprite lookups.
    for (int i = 0; i < 256; i++) {
        prom[static_cast<size_t>(i)] = mikie_red(i);
        prom[static_cast<size_t>(0x100 + i)] = mikie_green(i);
        prom[static_cast<size_t>(0x200 + i)] = mikie_blue(i);
        prom[static_cast<size_t>(0x300 + i)] = mikie_char_lookup(i);
        prom[static_cast<size_t>(0x400 + i)] = mikie_sprite_lookup(i);
    }
    return images;
}

}  // namespace vt
