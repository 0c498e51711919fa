/*
 * Turns a Scene into a full set of ROM regions: the main program that writes the scene to video
 * RAM, a sound program that measures the timer, graphics, PROMs and speech. regions() joins the
 * pieces, and main_scene only lists the writes that build_m6809_scene turns into code. The lookup
 * functions at the top serve both fill_proms and the expected-colour functions, so a change to
 * them reaches the image and the tests' expectations alike.
 */
#include "trackfld_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt::trackfld {

namespace {

// Keeps the low 8 bits; as 37 is odd, the 32 palette bytes all differ.
uint8_t prom_byte(int i) { return static_cast<uint8_t>(i * 37 + 11); }
// Pens other than 0 can land on 0 too: colour 5, pen 1 gives 16 % 16.
int char_lookup(int colour, int pen) { return pen == 0 ? 0 : (colour * 3 + pen) % 16; }
// Unlike the characters' lookup, only pen 0 gives 0 here; colour 2, pen 6 gives 1 + 16 % 15 = 2.
int sprite_lookup(int colour, int pen) { return pen == 0 ? 0 : 1 + (colour * 5 + pen) % 15; }

}  // namespace

// Three bits each for red and green, two for blue, which therefore stops at 222. Index 1 holds
// 0x30, bits 4 and 5, so its colour is 0x00DE00.
uint32_t colour_of(int index) {
    const int b = prom_byte(index);
    const auto bit = [b](int n) { return (b >> n) & 1; };
    const uint32_t r = static_cast<uint32_t>(33 * bit(0) + 71 * bit(1) + 151 * bit(2));
    const uint32_t g = static_cast<uint32_t>(33 * bit(3) + 71 * bit(4) + 151 * bit(5));
    const uint32_t bl = static_cast<uint32_t>(71 * bit(6) + 151 * bit(7));
    return r << 16 | g << 8 | bl;
}
// Characters take the upper 16 palette entries, sprites the lower 16.
uint32_t char_rgb(int colour, int pen) { return colour_of(16 + char_lookup(colour, pen)); }
uint32_t sprite_rgb(int colour, int pen) { return colour_of(sprite_lookup(colour, pen)); }

M6809BoardScene main_scene(const Scene& s) {
    M6809BoardScene m;
    m.origin = 0x6000;
    m.ram = RAM;
    m.steps.push_back(step_write(0x1087, s.irq_enable ? 1 : 0));
    for (const auto& [cell, code] : s.cells) m.steps.push_back(step_write(static_cast<uint16_t>(0x3000 + cell), code));
    for (const auto& [cell, a] : s.attrs) m.steps.push_back(step_write(static_cast<uint16_t>(0x3800 + cell), a));
    // A sprite is split over two RAM areas, two bytes in each: sprite 3 uses 0x1806-0x1807 and
    // 0x1C06-0x1C07. The limit of 32 keeps the list from running into the scroll bytes at 0x1840
    // and 0x1C40.
    for (size_t n = 0; n < s.sprites.size() && n < 32; n++) {
        const Sprite& sp = s.sprites[n];
        const uint16_t o = static_cast<uint16_t>(2 * n);
        m.steps.push_back(step_write(static_cast<uint16_t>(0x1800 + o), sp.attr));
        m.steps.push_back(step_write(static_cast<uint16_t>(0x1801 + o), sp.y));
        m.steps.push_back(step_write(static_cast<uint16_t>(0x1C00 + o), sp.x));
        m.steps.push_back(step_write(static_cast<uint16_t>(0x1C01 + o), sp.code));
    }
    for (size_t row = 0; row < s.scroll.size() && row < 32; row++) {
        // The low byte and the ninth bit go to separate areas: a scroll of 0x123 is stored as 0x23
        // and 0x01.
        m.steps.push_back(step_write(static_cast<uint16_t>(0x1840 + row), static_cast<uint8_t>(s.scroll[row])));
        m.steps.push_back(step_write(static_cast<uint16_t>(0x1C40 + row), static_cast<uint8_t>(s.scroll[row] >> 8)));
    }
    if (s.flip) m.steps.push_back(step_write(0x1080, 1));
    // Added last, so a test's own steps can overwrite what the set-up wrote.
    m.steps.insert(m.steps.end(), s.steps.begin(), s.steps.end());
    m.reads = s.reads;
    m.late_steps = s.late;
    m.irq_steps = {step_write(0x1000, 0)};
    return m;
}

std::vector<uint8_t> sound_program() {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    z.im(1);
    z.jp("main");
    // Interrupt mode 1 enters at 0x38, so the start-up code jumps over the routine.
    z.org(0x38);
    z.push_af();
    z.ld_a_mem(SOUND_IRQ_COUNT);
    // The count is one byte and wraps from 255 to 0.
    z.byte(0x3C);  // INC A
    z.ld_mem_a(SOUND_IRQ_COUNT);
    z.ld_a_mem(0x6000);
    z.ld_mem_a(SOUND_LATCH_COPY);
    z.pop_af();
    // EI takes effect after the following instruction, so RETI completes before another interrupt
    // is accepted.
    z.ei();
    z.reti();

    z.org(0x100);
    z.label("main");
    // 13 + 13 + 7 + (76 x 13 - 5) + 2 x 4 = 1,024 cycles per read.
    for (int k = 0; k < 20; k++) {
        z.ld_a_mem(0x8000);
        z.ld_mem_a(static_cast<uint16_t>(SOUND_TIMER_READS + k));
        // B must be loaded again for each read, as DJNZ leaves it at 0.
        z.byte(0x06), z.byte(76);    // LD B, 76
        z.byte(0x10), z.byte(0xFE);  // DJNZ $
        z.nop(), z.nop();
    }
    // Enabled only now: an interrupt among the reads would stretch their spacing.
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    return z.image();
}

void fill_proms(std::vector<uint8_t>& prom) {
    // A smaller region is left untouched. The layout is 32 palette bytes, sprite lookup from 0x20,
    // character lookup from 0x120.
    if (prom.size() < 0x220) return;
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = prom_byte(i);
    // The high digit of the entry number is the colour, the low digit the pen.
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = static_cast<uint8_t>(sprite_lookup(j / 16, j % 16));
    for (int k = 0; k < 256; k++) prom[static_cast<size_t>(0x120 + k)] = static_cast<uint8_t>(char_lookup(k / 16, k % 16));
}

void fill_speech(std::vector<uint8_t>& rom) {
    if (rom.size() < 0x40) return;
    // Phrase 0 at 0x0010: four voiced frames, then the end frame.
    rom[0] = 0x00, rom[1] = 0x10;
    const uint8_t frame[6] = {0x7A, 0x53, 0x9C, 0x21, 0x6E, 0x45};
    // The six-byte frames start at 0x10, 0x16, 0x1C and 0x22, which puts the end frame at 0x28.
    for (size_t f = 0; f < 4; f++) std::copy(frame, frame + 6, rom.begin() + static_cast<long>(0x10 + 6 * f));
    rom[0x10 + 24] = 0x03;
}

RegionImages regions(const char* game_name, const Scene& s) {
    const GameEntry* game = game_list[find_game(game_name)];
    RegionImages r = blank_regions(game);
    const std::vector<uint8_t> program = build_m6809_scene(main_scene(s));
    std::copy(program.begin(), program.end(), r[MEMREGION_CPU1].begin() + 0x6000);
    const std::vector<uint8_t> sound = sound_program();
    std::copy(sound.begin(), sound.end(), r[MEMREGION_CPU2].begin());

    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int e, int, int) { return static_cast<uint8_t>(char_pen(e)); });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int e, int x, int) {
        // Pens run 1-15 across the columns, and column 15 returns to pen 1.
        return static_cast<uint8_t>(e == 1 ? 1 + x % 15 : e == 2 ? 2 : 0);
    });
    fill_proms(r[MEMREGION_PROMS]);
    // Uses find because indexing the map would add an empty region to a game without one.
    auto speech = r.find(MEMREGION_SOUND1);
    if (speech != r.end()) fill_speech(speech->second);
    return r;
}

}  // namespace vt::trackfld
