/*
 * Builds ROM images that run a test scene on emulated Konami boards. The *_program functions turn
 * a KonamiCpuScene into the main CPU's steps: palette first, then the frame interrupt where the
 * board has such a step, then the scene's own steps. The *_images functions start from blank
 * regions, put the assembled programs at the offsets matching their origins, and add graphics,
 * plus bank markers and samples where the board uses them. Tiles and sprite cells are first
 * encoded as the chip sees them, then taken apart in the reverse of the order in which loading and
 * joining put them together. The colour and pen functions are pure, so a test can compute the
 * expected picture from the same formulas.
 */
#include "konamicpu_scenes.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_board_scene.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// The bytes of every 16-bit word in the other order (an alternate-byte file).
void swap_byte_pairs(std::vector<uint8_t>& image) {
    // Testing i + 1 rather than size - 1 avoids unsigned wrap on an empty vector; an odd last byte
    // stays where it is.
    for (size_t i = 0; i + 1 < image.size(); i += 2) std::swap(image[i], image[i + 1]);
}

// Gives 2 * count bytes, high byte first: entry 0 is 1234 = 0x04D2, stored as 0x04, 0xD2. A
// nonzero first lets a palette be written in parts.
std::vector<uint8_t> palette_bytes(int first, int count) {
    std::vector<uint8_t> b;
    for (int i = first; i < first + count; i++) {
        const uint16_t w = konamicpu_colour_word(i);
        b.push_back(static_cast<uint8_t>(w >> 8));
        b.push_back(static_cast<uint8_t>(w));
    }
    return b;
}

// Widens 5 bits to 8 by repeating the top bits at the bottom, so 31 becomes 248 | 7 = 255 and 16
// becomes 128 | 4 = 132.
uint32_t expand5(uint32_t v) { return (v << 3) | (v >> 2); }

// Writes codes first to last inclusive, taking the pixels from pen. A row of 8 pixels is 32 bits,
// one byte for each of the four planes; planes gives the bit offset of those bytes within the row.
void encode(std::vector<uint8_t>& region, int first, int last, int size, const uint32_t planes[4],
            uint8_t (*pen)(int, int, int)) {
    // A 16 x 16 cell is four 8 x 8 blocks of 256 bits: top left, top right, bottom left, bottom
    // right. Pixel (9, 10) is at 257 + 576 = 833 bits, in the last block, before the plane offset
    // is added.
    uint32_t xo[16], yo[16];
    for (int i = 0; i < 8; i++) {
        xo[i] = static_cast<uint32_t>(i), xo[i + 8] = static_cast<uint32_t>(256 + i);
        yo[i] = static_cast<uint32_t>(32 * i), yo[i + 8] = static_cast<uint32_t>(512 + 32 * i);
    }
    const uint32_t bits = size == 8 ? 256 : 1024;
    std::vector<uint8_t> pens(static_cast<size_t>(size * size));
    for (int c = first; c <= last; c++) {
        // The 64-bit product keeps the size test from overflowing. Codes before the one that
        // throws have already been written.
        if (static_cast<uint64_t>(c + 1) * bits / 8 > region.size()) throw std::out_of_range("element past region");
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++) pens[static_cast<size_t>(y * size + x)] = pen(c, x, y);
        encode_element(region.data(), static_cast<uint32_t>(c) * bits, size, size, 4, planes, xo, yo, pens.data());
    }
}

void put(std::vector<uint8_t>& region, uint32_t at, const std::vector<uint8_t>& bytes) {
    // The region keeps its size, as fixed by the ROM list, so an image that does not fit throws
    // before any byte is copied.
    if (at + bytes.size() > region.size()) throw std::out_of_range("image past region");
    std::copy(bytes.begin(), bytes.end(), region.begin() + at);
}

void add(std::vector<KonamiStep>& to, const std::vector<KonamiStep>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Fills in what the Konami CPU boards share and leaves steps and reads to the caller. s.irq is not
// handled here because the enabling address and value differ by board. The origin must match the
// 0x8000 offset at which the image functions put the program.
KonamiBoardScene base_program(const KonamiCpuScene& s, uint16_t ram) {
    KonamiBoardScene m;
    m.origin = 0x8000;
    m.ram = ram;
    m.late_steps = s.late;
    m.late_irq = s.late_irq;
    m.enable_firq = s.firq;
    m.firq_steps = s.firq_steps;
    return m;
}

// The bank area's first bytes: 0xB0 + n at each 8 KB from `from`.
void mark_banks(std::vector<uint8_t>& region, uint32_t from) {
    // In a region of 0x28000 bytes, starting from 0x10000, this marks twelve banks, 0xB0 to 0xBB.
    // A region that ends at or before the start is left alone.
    for (uint32_t a = from, n = 0; a < region.size(); a += 0x2000, n++) region[a] = static_cast<uint8_t>(0xB0 + n);
}

}  // namespace

// Bit 15 stays clear. Entry 8 is 33032 + 1234 = 34266, which wraps to 1498.
uint16_t konamicpu_colour_word(int i) {
    // Multiplying by an odd number is one-to-one modulo 2^15: every entry differs.
    return static_cast<uint16_t>((i * 4129 + 1234) & 0x7FFF);
}

// Red is in the word's low five bits but ends up in the top byte of the result. Entry 0, 0x04D2,
// splits into red 18, green 6, blue 1, giving 0x943108.
uint32_t konamicpu_colour_rgb(int i) {
    const uint16_t w = konamicpu_colour_word(i);
    return expand5(w & 31) << 16 | expand5((w >> 5) & 31) << 8 | expand5((w >> 10) & 31);
}

// The remainder keeps the body pen within 1-14, so it never merges with the corner's 15: code 13
// gives 14 and code 14 gives 1 again. The single marked corner makes a flipped tile look different
// from an upright one.
uint8_t konamicpu_tile_pen(int code, int x, int y) {
    if (code == 0) return 0;
    return x < 2 && y < 2 ? 15 : static_cast<uint8_t>(1 + code % 14);
}

// Also used for the 16 x 16 zoom tiles, so sprites and zoom tiles with the same code look alike.
uint8_t konamicpu_cell_pen(int code, int x, int y) {
    if (code == 0) return 0;
    return x < 4 && y < 4 ? 15 : static_cast<uint8_t>(1 + code % 14);
}

// The plane offsets run opposite to those of the 051960 cells, so the same pen gives a row's four
// bytes in reverse order.
void encode_k052109_tiles(std::vector<uint8_t>& region, int first, int last) {
    const uint32_t planes[4] = {24, 16, 8, 0};
    encode(region, first, last, 8, planes, konamicpu_tile_pen);
}

void encode_k051960_cells(std::vector<uint8_t>& region, int first, int last) {
    const uint32_t planes[4] = {0, 8, 16, 24};
    encode(region, first, last, 16, planes, konamicpu_cell_pen);
}

// Same block layout as the 051960 cells, but with the plane order of the 052109 tiles.
void encode_k053245_cells(std::vector<uint8_t>& region, int first, int last) {
    const uint32_t planes[4] = {24, 16, 8, 0};
    encode(region, first, last, 16, planes, konamicpu_cell_pen);
}

// Moves the even-numbered 16-bit words to the first half and the odd ones to the second: words 0 1
// 2 3 become 0 2 1 3. The size should be a multiple of 4, since leftover bytes come out as zero. A
// second buffer is needed because writing in place would overwrite words not yet read.
void konami_unjoin_2(std::vector<uint8_t>& region) {
    const size_t words = region.size() / 2, half = words / 2;
    std::vector<uint8_t> out(region.size());
    for (size_t k = 0; k < half; k++) {
        out[2 * k] = region[4 * k], out[2 * k + 1] = region[4 * k + 1];
        out[2 * (half + k)] = region[4 * k + 2], out[2 * (half + k) + 1] = region[4 * k + 3];
    }
    region.swap(out);
}

// The attribute goes to the cell's address and the code 0x2000 above it. With base 0, layer 1,
// column 3 and row 2 that is 0x800 + 0x80 + 3 = 0x0883 and 0x2883. Nothing is range checked:
// column 64 lands on the next row.
std::vector<KonamiStep> k052109_cell(uint16_t base, int layer, int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t at = static_cast<uint16_t>(base + layer * 0x800 + row * 64 + col);
    return {konami_write(at, attr), konami_write(static_cast<uint16_t>(at + 0x2000), code)};
}

// Entries are 8 bytes apart, so entry 2 starts at base + 0x3C10. The bytes are written in
// ascending address order.
std::vector<KonamiStep> k051960_entry(uint16_t base, int entry, const std::array<uint8_t, 8>& bytes) {
    std::vector<KonamiStep> s;
    for (int i = 0; i < 8; i++)
        s.push_back(konami_write(static_cast<uint16_t>(base + 0x3C00 + 8 * entry + i), bytes[static_cast<size_t>(i)]));
    return s;
}

// Entries are 16 bytes apart and words go high byte first: word 2 of entry 1 is written to base +
// 0x14, then base + 0x15.
std::vector<KonamiStep> k053245_entry(uint16_t base, int entry, const std::array<uint16_t, 8>& words) {
    std::vector<KonamiStep> s;
    for (int i = 0; i < 8; i++) {
        const uint16_t at = static_cast<uint16_t>(base + 16 * entry + 2 * i), w = words[static_cast<size_t>(i)];
        s.push_back(konami_write(at, static_cast<uint8_t>(w >> 8)));
        s.push_back(konami_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w)));
    }
    return s;
}

// Execution starts at 0 and jumps over the two fixed interrupt entries to main, which clears the
// counters, makes the writes and then idles. Maskable interrupts stay off until the writes are
// finished, so the first one counted comes after them.
std::vector<uint8_t> build_konami_sound_z80(uint16_t latch, const std::vector<std::pair<uint16_t, uint8_t>>& writes) {
    Z80Emitter e(0);
    e.di();
    e.jp("main");
    // Mode 1 interrupts enter at 0x38. The routine uses A and changes the flags, hence the saved
    // AF; the count is one byte and wraps from 255 to 0.
    e.org(0x38);
    e.push_af();
    e.ld_a_mem(latch);
    e.ld_mem_a(KONAMI_SOUND_COMMAND);
    e.ld_a_mem(KONAMI_SOUND_IRQS);
    e.byte(0x3C);  // INC A
    e.ld_mem_a(KONAMI_SOUND_IRQS);
    e.pop_af();
    // EI takes effect only after the following instruction, so RETI completes before another
    // interrupt is accepted and the stack does not build up.
    e.ei();
    e.reti();
    // The NMI entry is fixed at 0x66. There is no EI here because RETN restores the interrupt
    // state from before the NMI.
    e.org(0x66);
    e.push_af();
    e.ld_a_mem(KONAMI_SOUND_NMIS);
    e.byte(0x3C);  // INC A
    e.ld_mem_a(KONAMI_SOUND_NMIS);
    e.pop_af();
    e.retn();
    e.org(0x100);
    e.label("main");
    // The stack grows down from 0x87FF, well away from the counters at 0x8000-0x8002.
    e.ld_sp_nn(0x8800);
    e.im(1);
    e.ld_a_n(0);
    e.ld_mem_a(KONAMI_SOUND_IRQS);
    e.ld_mem_a(KONAMI_SOUND_COMMAND);
    e.ld_mem_a(KONAMI_SOUND_NMIS);
    for (const auto& [at, value] : writes) {
        e.ld_a_n(value);
        e.ld_mem_a(at);
    }
    e.ei();
    e.label("idle");
    e.jr("idle");
    return e.image();
}

KonamiBoardScene blockhl_program(const KonamiCpuScene& s) {
    KonamiBoardScene m = base_program(s, BLOCKHL_RAM);
    // Lines 0x80: bank 0, the palette in the window; 0xA0: work RAM.
    m.steps = {konami_setlines(0x80), konami_block(0x5800, palette_bytes(0, 1024)), konami_setlines(0xA0)};
    // Comes before the scene's own steps, so a scene can still change the chip's interrupt
    // setting.
    if (s.irq) m.steps.push_back(konami_write(0x1D00, 0x04));
    add(m.steps, s.steps);
    m.reads = {0x1F94, 0x1F95, 0x1F96, 0x1F97, 0x1F98};
    return m;
}

// The 512 entries fill 0x0000-0x03FF. The first write to 0x5F88 brings the palette into that
// window and the last one takes it out again before the scene's steps run.
KonamiBoardScene aliens_program(const KonamiCpuScene& s) {
    KonamiBoardScene m = base_program(s, ALIENS_RAM);
    m.steps = {konami_write(0x5F88, 0x20), konami_block(0x0000, palette_bytes(0, 512)), konami_write(0x5F88, 0x00)};
    if (s.irq) m.steps.push_back(konami_write(0x7800, 0x01));
    add(m.steps, s.steps);
    m.reads = {0x5F80, 0x5F81, 0x5F82, 0x5F83, 0x5F84};
    return m;
}

// The 2048 entries do not fit the 2 KB window at once, so they go through it in two halves; the
// two select values differ in bit 2.
KonamiBoardScene surpratk_program(const KonamiCpuScene& s) {
    KonamiBoardScene m = base_program(s, SURPRATK_RAM);
    m.steps = {konami_write(0x5FC4, 0x02), konami_block(0x0000, palette_bytes(0, 1024)), konami_write(0x5FC4, 0x06),
               konami_block(0x0000, palette_bytes(1024, 1024)), konami_write(0x5FC4, 0x00)};
    if (s.irq) m.steps.push_back(konami_write(0x5D00, 0x04));
    add(m.steps, s.steps);
    m.reads = {0x5F8C, 0x5F8D, 0x5F8E, 0x5F8F, 0x5F90};
    return m;
}

RegionImages blockhl_images(const KonamiCpuScene& s, const char* game) {
    RegionImages images = blank_regions(game_list[find_game(game)]);
    mark_banks(images[MEMREGION_CPU1], 0x10000);
    put(images[MEMREGION_CPU1], 0x8000, build_konami_scene(blockhl_program(s)));
    put(images[MEMREGION_CPU2], 0, build_konami_sound_z80(0xA000, s.sound_writes));
    encode_k052109_tiles(images[MEMREGION_GFX1], 1, 255);
    encode_k051960_cells(images[MEMREGION_GFX2], 1, 255);
    // The encoders write the joined layout, so this must follow them. Loading undoes the byte swap
    // first and the join comes after, so the swap has to be the last step here.
    konami_unjoin_2(images[MEMREGION_GFX1]);
    konami_unjoin_2(images[MEMREGION_GFX2]);
    // The alternate-byte files load into each word's other byte.
    for (uint32_t r : {MEMREGION_GFX1, MEMREGION_GFX2}) swap_byte_pairs(images[r]);
    return images;
}

RegionImages aliens_images(const KonamiCpuScene& s, const char* game) {
    RegionImages images = blank_regions(game_list[find_game(game)]);
    mark_banks(images[MEMREGION_CPU1], 0x10000);
    put(images[MEMREGION_CPU1], 0x8000, build_konami_scene(aliens_program(s)));
    put(images[MEMREGION_CPU2], 0, build_konami_sound_z80(0xC000, s.sound_writes));
    encode_k052109_tiles(images[MEMREGION_GFX1], 1, 255);
    encode_k051960_cells(images[MEMREGION_GFX2], 1, 255);
    // Pens come from the full code, so these cells differ from those with the same low byte: cell
    // 1 has body pen 2 and cell 0x2001 has pen 4.
    encode_k051960_cells(images[MEMREGION_GFX2], 0x2001, 0x20FF);
    konami_unjoin_2(images[MEMREGION_GFX1]);
    konami_unjoin_2(images[MEMREGION_GFX2]);
    std::vector<uint8_t>& samples = images[MEMREGION_SOUND1];
    // Bit 3 of the index gives eight bytes of 0x00 then eight of 0x7F, a 16-byte period; from
    // 0x20000 on the level is constant.
    for (size_t i = 0; i < samples.size(); i++) samples[i] = i < 0x20000 ? ((i & 8) ? 0x7F : 0x00) : 0x40;
    // These are the only bytes with bit 7 set, one at the end of each 128 KB half. The region must
    // hold at least 0x40000 bytes.
    samples[0x1FFFF] = samples[0x3FFFF] = 0x80;
    return images;
}

// This board gets no Z80 program, so s.sound_writes has no effect.
RegionImages surpratk_images(const KonamiCpuScene& s) {
    RegionImages images = blank_regions(game_list[find_game("surpratk")]);
    mark_banks(images[MEMREGION_CPU1], 0x10000);
    put(images[MEMREGION_CPU1], 0x8000, build_konami_scene(surpratk_program(s)));
    encode_k052109_tiles(images[MEMREGION_GFX1], 1, 255);
    encode_k053245_cells(images[MEMREGION_GFX2], 1, 255);
    konami_unjoin_2(images[MEMREGION_GFX1]);
    konami_unjoin_2(images[MEMREGION_GFX2]);
    return images;
}

// Bit 0 of 0x1F80 is clear only while the 2 KB of palette is copied to 0x5800-0x5FFF.
KonamiBoardScene gbusters_program(const KonamiCpuScene& s) {
    KonamiBoardScene m = base_program(s, GBUSTERS_RAM);
    m.steps = {konami_write(0x1F80, 0x00), konami_block(0x5800, palette_bytes(0, 1024)), konami_write(0x1F80, 0x01)};
    if (s.irq) m.steps.push_back(konami_write(0x1D00, 0x04));
    add(m.steps, s.steps);
    m.reads = {0x1F90, 0x1F91, 0x1F92, 0x1F93, 0x1F94, 0x1F95};
    return m;
}

// No interrupt-enable step is added, so s.irq changes nothing here.
KonamiBoardScene crimfght_program(const KonamiCpuScene& s) {
    KonamiBoardScene m = base_program(s, CRIMFGHT_RAM);
    m.steps = {konami_setlines(0x20), konami_block(0x0000, palette_bytes(0, 512)), konami_setlines(0x00)};
    add(m.steps, s.steps);
    m.reads = {0x3F80, 0x3F81, 0x3F82, 0x3F83, 0x3F84, 0x3F85, 0x3F86, 0x3F87};
    return m;
}

namespace {

// Common image builder for boards with a Z80 sound CPU. The main program arrives already
// assembled, so Konami and 6809 programs can both be used. Callers add zoom tiles or replace
// samples in the returned images.
RegionImages z80_board_images(const char* game, const std::vector<uint8_t>& program, uint16_t latch,
                              const KonamiCpuScene& s, int alternate_files = 0) {
    RegionImages images = blank_regions(game_list[find_game(game)]);
    mark_banks(images[MEMREGION_CPU1], 0x10000);
    put(images[MEMREGION_CPU1], 0x8000, program);
    put(images[MEMREGION_CPU2], 0, build_konami_sound_z80(latch, s.sound_writes));
    encode_k052109_tiles(images[MEMREGION_GFX1], 1, 255);
    encode_k051960_cells(images[MEMREGION_GFX2], 1, 255);
    konami_unjoin_2(images[MEMREGION_GFX1]);
    konami_unjoin_2(images[MEMREGION_GFX2]);
    // The alternate-byte files (GFX1 when bit 0 is set, GFX2 bit 1) load
    // into each word's other byte.
    for (uint32_t r : {MEMREGION_GFX1, MEMREGION_GFX2})
        if (alternate_files & (r == MEMREGION_GFX1 ? 1 : 2)) swap_byte_pairs(images[r]);
    for (uint32_t r : {MEMREGION_SOUND1, MEMREGION_SOUND2}) {
        // A sample region the game lacks is skipped, and a short one gets only the end marks that
        // fall inside it.
        if (!images.count(r)) continue;
        std::vector<uint8_t>& samples = images[r];
        for (size_t i = 0; i < samples.size(); i++) samples[i] = i < 0x20000 ? ((i & 8) ? 0x7F : 0x00) : 0x40;
        for (size_t end : {0x1FFFF, 0x3FFFF})
            if (end < samples.size()) samples[end] = 0x80;
    }
    return images;
}

}  // namespace

RegionImages gbusters_images(const KonamiCpuScene& s, const char* game) {
    return z80_board_images(game, build_konami_scene(gbusters_program(s)), 0xA000, s);
}

RegionImages crimfght_images(const KonamiCpuScene& s, const char* game) {
    return z80_board_images(game, build_konami_scene(crimfght_program(s)), 0xC000, s);
}

// One opening value, 0x00, suits both boards; only the closing value depends on thunder.
KonamiBoardScene thunderx_program(const KonamiCpuScene& s, bool thunder) {
    KonamiBoardScene m = base_program(s, THUNDERX_RAM);
    // Super Contra: bit 4 clear shows the palette; Thunder Cross: bits 0 and 4 clear.
    m.steps = {konami_write(0x1F80, 0x00), konami_block(0x5800, palette_bytes(0, 1024)),
               konami_write(0x1F80, thunder ? 0x01 : 0x10)};
    if (s.irq) m.steps.push_back(konami_write(0x1D00, 0x04));
    add(m.steps, s.steps);
    m.reads = {0x1F90, 0x1F91, 0x1F92, 0x1F93, 0x1F94, 0x1F95};
    return m;
}

RegionImages thunderx_images(const KonamiCpuScene& s, const char* game) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "thunderx" passes and "scontra" does not.
    const bool thunder = std::string(game).rfind("th", 0) == 0;
    return z80_board_images(game, build_konami_scene(thunderx_program(s, thunder)), 0xA000, s, 3);
}

namespace {

// Translates steps one for one, in order. Any other kind of step throws while the images are being
// built, not when the program runs.
std::vector<M6809Step> m6809_steps(const std::vector<KonamiStep>& steps) {
    std::vector<M6809Step> out;
    for (const KonamiStep& k : steps) {
        if (k.kind == KonamiStep::Kind::Write) out.push_back(step_write(k.to, k.value));
        else if (k.kind == KonamiStep::Kind::Copy) out.push_back(step_copy(k.from, k.to));
        else throw std::invalid_argument("a 6809 scene takes writes and copies only");
    }
    return out;
}

// The palette written byte by byte through a window at `at`.
void palette_steps(std::vector<M6809Step>& to, uint16_t at, int colours) {
    // Each byte becomes its own step, so 1024 colours add 2048 steps to the program.
    const std::vector<uint8_t> bytes = palette_bytes(0, colours);
    for (size_t i = 0; i < bytes.size(); i++) to.push_back(step_write(static_cast<uint16_t>(at + i), bytes[i]));
}

// The palette (`colours`) at `palette`, between writes of `palette_on` and
// `palette_off` to `select` (none when 0), then the 052109's frame interrupt.
M6809BoardScene m6809_program(const KonamiCpuScene& s, uint16_t ram, uint16_t select, uint8_t palette_on,
                              uint8_t palette_off, uint16_t palette, int colours, uint16_t irq_enable) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = ram;
    m.late_irq = s.late_irq;
    m.late_steps = m6809_steps(s.late);
    // A select of 0 means the board has no such register, and both surrounding writes are left
    // out. s.firq and s.firq_steps are not used for these programs.
    if (select) m.steps.push_back(step_write(select, palette_on));
    palette_steps(m.steps, palette, colours);
    if (select) m.steps.push_back(step_write(select, palette_off));
    if (s.irq) m.steps.push_back(step_write(irq_enable, 0x04));
    const std::vector<M6809Step> own = m6809_steps(s.steps);
    m.steps.insert(m.steps.end(), own.begin(), own.end());
    return m;
}

}  // namespace

// Zoom tiles 1-255: 16 x 16, four bits a pixel, pixels in order.
void encode_k051316_tiles(std::vector<uint8_t>& zoom) {
    // The four bits of a pixel are adjacent, so a row takes 8 bytes and a tile 128. Pixel (5, 2)
    // starts at bit 20 + 128 = 148 of its tile.
    const uint32_t planes[4] = {0, 1, 2, 3};
    uint32_t xo[16], yo[16];
    for (uint32_t i = 0; i < 16; i++) xo[i] = 4 * i, yo[i] = 64 * i;
    std::vector<uint8_t> pens(256);
    // Stops quietly at the last tile that fits, where the other encoders throw: a 0x4000-byte
    // region gets codes 1 to 127.
    for (int c = 1; c < 256 && (c + 1) * 128u <= zoom.size(); c++) {
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) pens[static_cast<size_t>(y * 16 + x)] = konamicpu_cell_pen(c, x, y);
        encode_element(zoom.data(), static_cast<uint32_t>(c) * 1024, 16, 16, 4, planes, xo, yo, pens.data());
    }
}

// A speech ROM whose sample 0 runs from 0x100 to the end mark at 0x300.
void put_speech_sample(uint8_t* b) {
    const uint8_t table[] = {1, 0x5A, 0xA5, 0x69, 0x55, 0x00, 0x80, 0x01, 0x80};
    std::copy(std::begin(table), std::end(table), b);
    b[0x100] = 0x00, b[0x101] = 0x53;
    // The last byte written is 0x2FF. The end mark at 0x300 is the zero already in the buffer, so
    // callers must clear the region before calling this.
    for (size_t i = 0x102; i < 0x300; i++) b[i] = (i & 1) ? 0x7F : 0xF7;
}

// The interrupt enable is at 0x3D00 because the chips' window starts at 0x2000 on this board:
// 0x2000 + 0x1D00.
RegionImages spy_images(const KonamiCpuScene& s) {
    const M6809BoardScene m = m6809_program(s, SPY_RAM, 0x3F90, 0x10, 0x00, 0x0000, 1024, 0x3D00);
    return z80_board_images("spy", build_m6809_scene(m), 0xD000, s);
}

RegionImages bottom9_images(const KonamiCpuScene& s, const char* game) {
    // 0x1F90 bit 5 clear: the palette at 0x2000; set: the chips.
    const M6809BoardScene m = m6809_program(s, BOTTOM9_RAM, 0x1F90, 0x00, 0x20, 0x2000, 1024, 0x1D00);
    // The 3 swaps bytes in both graphics regions. Zoom tiles are neither unjoined nor swapped, so
    // they can be added afterwards.
    RegionImages images = z80_board_images(game, build_m6809_scene(m), 0xD000, s, 3);
    encode_k051316_tiles(images[MEMREGION_GFX3]);
    return images;
}

// There is no select register, so the 256 entries go straight to 0x5E00-0x5FFF. Only GFX1 is
// byte-swapped.
RegionImages mainevt_images(const KonamiCpuScene& s, const char* game) {
    const M6809BoardScene m = m6809_program(s, MAINEVT_RAM, 0, 0, 0, 0x5E00, 256, 0x1D00);
    RegionImages images = z80_board_images(game, build_m6809_scene(m), 0xA000, s, 1);
    if (images.count(MEMREGION_SOUND2)) {
        // Speech bank 0 (at 0x20000): sample 0 from 0x100 to the end mark at
        // 0x300; banks 1-3 filled with 0x11, 0x22, 0x33.
        std::vector<uint8_t>& rom = images[MEMREGION_SOUND2];
        // Clears the square wave that z80_board_images put here, which also supplies the sample's
        // zero end mark.
        std::fill(rom.begin(), rom.end(), 0);
        put_speech_sample(rom.data() + 0x20000);
        // Bank n starts at 0x20000 * (n + 1), so bank 3 ends at 0x9FFFF and the region must hold
        // at least 0xA0000 bytes.
        for (uint32_t bank = 1; bank < 4; bank++)
            std::fill(rom.begin() + 0x20000 * (bank + 1), rom.begin() + 0x20000 * (bank + 2), uint8_t(0x11 * bank));
    }
    return images;
}

// The palette takes 0x1000-0x1FFF and is not switched out afterwards; the program's RAM starts
// just above it, at 0x2000.
KonamiBoardScene k88games_program(const KonamiCpuScene& s) {
    KonamiBoardScene m = base_program(s, K88GAMES_RAM);
    // Lines 0x18: bank 0, the palette at 0x1000, work RAM at 0x3800.
    m.steps = {konami_setlines(0x18), konami_block(0x1000, palette_bytes(0, 2048))};
    if (s.irq) m.steps.push_back(konami_write(0x5D00, 0x04));
    add(m.steps, s.steps);
    m.reads = {0x5F94, 0x5F96, 0x5F97, 0x5F9B};
    return m;
}

RegionImages k88games_images(const KonamiCpuScene& s, const char* game) {
    RegionImages images = z80_board_images(game, build_konami_scene(k88games_program(s)), 0xA000, s, 3);
    std::vector<uint8_t>& rom = images[MEMREGION_CPU1];
    // The 0xB0 + n markers are at the start of the same 8 KB banks, so a read shows both the bank
    // and which 4 KB half is mapped.
    for (uint32_t n = 0; n < 8; n++) rom[0x11000 + 0x2000 * n] = static_cast<uint8_t>(0xC0 + n);
    encode_k051316_tiles(images[MEMREGION_GFX3]);
    for (uint32_t r : {MEMREGION_SOUND1, MEMREGION_SOUND2}) {
        // Replaces the square wave from z80_board_images; the zeros must be in place before the
        // sample is written.
        std::fill(images[r].begin(), images[r].end(), 0);
        put_speech_sample(images[r].data());
    }
    return images;
}

// Builds programs for three CPUs. The late, FIRQ and interrupt settings go to the Konami CPU only;
// the M6809 gets just s.video_steps, and these pass through m6809_steps, so they are limited to
// writes and copies.
RegionImages ajax_images(const KonamiCpuScene& s, const char* game) {
    RegionImages images = blank_regions(game_list[find_game(game)]);
    KonamiBoardScene main = base_program(s, AJAX_RAM);
    main.steps = {konami_block(0x1000, palette_bytes(0, 2048))};
    if (s.irq) main.steps.push_back(konami_write(0x0800, 0x01));
    add(main.steps, s.steps);
    main.reads = {0x01C0};
    mark_banks(images[MEMREGION_CPU1], 0x10000);
    put(images[MEMREGION_CPU1], 0x8000, build_konami_scene(main));
    M6809BoardScene video;
    // Must equal the offset used in the CPU2 region below, or the program's absolute addresses
    // would not match its place in ROM.
    video.origin = 0xA000;
    video.ram = AJAX_VIDEO_RAM;
    video.steps = m6809_steps(s.video_steps);
    mark_banks(images[MEMREGION_CPU2], 0x10000);
    put(images[MEMREGION_CPU2], 0xA000, build_m6809_scene(video));
    put(images[MEMREGION_CPU3], 0, build_konami_sound_z80(0xE000, s.sound_writes));
    encode_k052109_tiles(images[MEMREGION_GFX1], 1, 255);
    encode_k051960_cells(images[MEMREGION_GFX2], 1, 255);
    konami_unjoin_2(images[MEMREGION_GFX1]);
    konami_unjoin_2(images[MEMREGION_GFX2]);
    // Zoom tiles: 16 x 16, one byte a pixel, the pen in bits 0-6.
    std::vector<uint8_t>& zoom = images[MEMREGION_GFX3];
    // At one byte a pixel a tile takes 256 bytes, so tile 1 starts at 0x100 and the region must
    // hold at least 0x10000 bytes.
    for (int c = 1; c < 256; c++)
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) zoom[static_cast<size_t>(c * 256 + y * 16 + x)] = konamicpu_cell_pen(c, x, y);
    for (uint32_t r : {MEMREGION_SOUND1, MEMREGION_SOUND2}) {
        std::vector<uint8_t>& samples = images[r];
        for (size_t i = 0; i < samples.size(); i++) samples[i] = i < 0x20000 ? ((i & 8) ? 0x7F : 0x00) : 0x40;
        // Marks the end of every full 128 KB, not just the first two: a 512 KB region gets four
        // marks, the last at 0x7FFFF.
        for (size_t end = 0x1FFFF; end < samples.size(); end += 0x20000) samples[end] = 0x80;
    }
    return images;
}

}  // namespace vt
