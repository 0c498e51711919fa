/*
 * Builds the main program and ROM images of a Roc'n Rope test scene, and predicts its character
 * and sprite colours. The scene's video and sprite data go into tables in the program ROM, and a
 * copy loop in the program moves them to RAM, so the table offsets in rocnrope_program and
 * rocnrope_images must agree. The lookup functions both fill the PROMs and give the predicted
 * colours, which keeps the two in step.
 */
#include "rocnrope_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"
#include "timeplt_scenes.h"
#include "tutankhm_scenes.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

// The corner is tested first because it also lies on the top row and the left column.
uint8_t rocnrope_marker(int x, int y) { return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0); }

// The odd factor keeps bytes 0-30 distinct after wrapping (i = 7 gives 270, stored as 14), and
// none of them is 0xFF.
uint8_t rocnrope_colour_byte(int i) { return i == 31 ? 0xFF : static_cast<uint8_t>(i * 37 + 11); }

// The tables the program copies: attributes, codes, sprite RAM 2, sprite RAM.
constexpr uint16_t ROCNROPE_TABLES = 0xC000;

}  // namespace

uint8_t rocnrope_char_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    if (code == 4) return rocnrope_marker(x, y);
    // 258 is 0x102, so a code that lost bit 8 would show character 2's pen 2 instead.
    if (code == 258) return 9;
    return 0;
}

uint8_t rocnrope_sprite_pen(int code, int x, int y) {
    switch (code) {
        case 1: return rocnrope_marker(x, y);
        case 2: return 2;
        case 3: return 1;
        case 5: return 7;
        default: return 0;
    }
}

uint8_t rocnrope_sprite_lookup(int code, int pen) {
    // The 1 + n % 15 form keeps the other pens off colour 0: code 2, pen 1 gives 1 + 12 = 13,
    // stored as 0xAD. The colour functions mask off the high nibble.
    return static_cast<uint8_t>(0xA0 | (pen == 0 || pen == 7 ? 0 : 1 + (3 * code + pen + 5) % 15));
}
uint8_t rocnrope_char_lookup(int code, int pen) { return static_cast<uint8_t>(0x50 | ((3 * code + pen) & 15)); }

uint32_t rocnrope_colour(int i) { return konami_rgb(rocnrope_colour_byte(i)); }
uint32_t rocnrope_char_rgb(int code, int pen) { return rocnrope_colour(rocnrope_char_lookup(code, pen) & 15); }
uint32_t rocnrope_sprite_rgb(int code, int pen) { return rocnrope_colour(rocnrope_sprite_lookup(code, pen) & 15); }

M6809BoardScene rocnrope_program(const RocnropeScene& s) {
    M6809BoardScene m;
    m.origin = 0x6000;
    m.ram = ROCNROPE_RAM;
    m.steps = {step_write(0x8087, 1), step_write(0x8080, static_cast<uint8_t>(s.flip_byte))};
    m.steps.insert(m.steps.end(), s.steps.begin(), s.steps.end());
    m.reads = {0x3080, 0x3081, 0x3082, 0x3083, 0x3000, 0x3100};
    m.late_steps = s.late_steps;
    m.late_irq = s.late_irq;
    m.irq_steps = s.irq_steps;
    m.setup = [](M6809Emitter& e) {
        struct Copy {
            uint16_t from, to, end;
        };
        int n = 0;
        // The first copy fills attribute and code RAM in one run, as their tables are adjacent.
        // Each end is exclusive and is tested after the byte is stored, so a copy must be at least
        // one byte long.
        for (const Copy& c : {Copy{ROCNROPE_TABLES, 0x4800, 0x5000}, Copy{ROCNROPE_TABLES + 0x800, 0x4000, 0x4040},
                              Copy{ROCNROPE_TABLES + 0x840, 0x4400, 0x4440}}) {
            const std::string loop = "copy" + std::to_string(n++);
            e.ldx_imm(c.from);
            e.ldy_imm(c.to);
            e.label(loop);
            e.indexed(0xA6, M6809Indexed::inc1(M6809Index::X));  // LDA ,X+
            e.indexed(0xA7, M6809Indexed::inc1(M6809Index::Y));  // STA ,Y+
            e.immediate16(0x108C, c.end);                         // CMPY
            e.bne(loop);
        }
    };
    return m;
}

RegionImages rocnrope_images(const GameEntry* game, const RocnropeScene& s, const std::vector<uint8_t>& sound) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6809_scene(rocnrope_program(s));
    // The tables and the second IRQ routine are written over this region later, so the program's
    // code must stay clear of 0xB000-0xB003 and 0xC000-0xC87F.
    for (size_t i = 0; i < program.size(); i++) cpu[0x6000 + i] = program[i];
    std::vector<uint8_t> v = s.video, a = s.attr;
    // Unless both vectors hold exactly 0x400 bytes, both are replaced by the standard pattern.
    if (v.size() != 0x400 || a.size() != 0x400) {
        v.assign(0x400, 0), a.assign(0x400, 0);
        for (uint32_t o = 0; o < 0x400; o++)
            v[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), a[o] = static_cast<uint8_t>(tile_k(o) / 3);
    }
    for (size_t i = 0; i < 0x400; i++) cpu[ROCNROPE_TABLES + i] = a[i], cpu[ROCNROPE_TABLES + 0x400 + i] = v[i];
    for (size_t n = 0; n < 32; n++) {
        const RocnropeSprite sp = n < s.sprites.size() ? s.sprites[n] : RocnropeSprite{0, 0, 0x80, 0xF8};
        cpu[ROCNROPE_TABLES + 0x800 + 2 * n] = sp.attr, cpu[ROCNROPE_TABLES + 0x801 + 2 * n] = sp.y;
        cpu[ROCNROPE_TABLES + 0x840 + 2 * n] = sp.x, cpu[ROCNROPE_TABLES + 0x841 + 2 * n] = sp.code;
    }
    // The second IRQ routine: INC ROCNROPE_ALT_COUNT + 1 (a 16-bit count's low byte); RTI.
    const uint8_t alt[] = {0x7C, ROCNROPE_ALT_COUNT >> 8, (ROCNROPE_ALT_COUNT & 0xFF) + 1, 0x3B};
    // INC changes only the low byte, so the count returns to 0 after 255.
    for (size_t i = 0; i < sizeof alt; i++) cpu[ROCNROPE_ALT_IRQ + i] = alt[i];
    // Sound code longer than the region is cut off at its end.
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], rocnrope_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], rocnrope_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = rocnrope_colour_byte(i);
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = rocnrope_sprite_lookup(j / 16, j % 16);
    // Character code 5, pen 3 lands at 0x120 + 0x53 = 0x173 and holds 0x52, colour 2.
    for (int k = 0; k < 256; k++) prom[static_cast<size_t>(0x120 + k)] = rocnrope_char_lookup(k / 16, k % 16);
    return images;
}

}  // namespace vt
