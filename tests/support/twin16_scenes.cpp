/*
 * Assembles the ROM regions of a whole board from one Twin16Scene: a Z80 sound program, one or two
 * 68000 programs, sample data and graphics. twin16_images ties the builders together, starting
 * from blank regions whose sizes decide how much is generated. With two 68000s, the main program
 * points tile and sprite entries at graphics that the sub program writes, so the picture needs
 * both to run.
 */
#include "twin16_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

const GameEntry* entry(const std::string& name) {
    const int i = find_game(name.c_str());
    return i >= 0 ? game_list[i] : nullptr;
}

bool is_fround(const Twin16Scene& sc) { return sc.game == "fround"; }

std::vector<uint8_t> z80_program(const Twin16Scene& sc) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x8800);
    e.im(1);
    e.jp("start");
    // Interrupt mode 1 enters at 0x38, so the start code jumps past this routine. Only A and the
    // flags are used, so saving AF is enough.
    e.org(0x38);
    e.push_af();
    e.ld_a_mem(0x8000), e.byte(0x3C), e.ld_mem_a(0x8000);  // INC A
    e.ld_a_mem(0xA000), e.ld_mem_a(0x8001);
    // A still holds the command just stored at 0x8001.
    e.cp_n(0x55);
    e.jp_nz("done");
    e.ld_a_n(0x00), e.ld_mem_a(0x9000);  // the uPD7759's reset line low: stop
    e.label("done");
    e.pop_af();
    // EI takes effect only after the following instruction, so the return completes before another
    // interrupt can be taken.
    e.ei();
    e.reti();
    e.org(0x100);
    e.label("start");
    if (sc.ym2151) {
        // Operator registers of one channel lie 8 apart. The key-on pair, 0x08 with 0x78, comes
        // last so that the tone starts with its levels and envelopes already set.
        const uint8_t regs[][2] = {{0x20, 0xC7}, {0x28, 0x4A}, {0x60, 0x00}, {0x68, 0x00}, {0x70, 0x00},
                                   {0x78, 0x00}, {0x80, 0x1F}, {0x88, 0x1F}, {0x90, 0x1F}, {0x98, 0x1F},
                                   {0x40, 0x01}, {0x48, 0x01}, {0x50, 0x01}, {0x58, 0x01}, {0xE0, 0x0F},
                                   {0xE8, 0x0F}, {0xF0, 0x0F}, {0xF8, 0x0F}, {0x08, 0x78}};
        for (const auto& r : regs) e.ld_a_n(r[0]), e.ld_mem_a(0xC000), e.ld_a_n(r[1]), e.ld_mem_a(0xC001);
    }
    if (sc.k007232_channels) {
        e.ld_a_n(sc.k007232_volume), e.ld_mem_a(0xB00C);
        e.ld_a_n(0x03), e.ld_mem_a(0xB00D);
        for (int ch = 0; ch < 2; ch++) {
            if (!(sc.k007232_channels & (1 << ch))) continue;
            // Channel B's registers sit 6 above channel A's, so its block starts at 0xB006.
            const uint16_t b = static_cast<uint16_t>(0xB000 + 6 * ch);
            const uint8_t regs[][2] = {{0, static_cast<uint8_t>(sc.k007232_code & 0xFF)},
                                       {1, static_cast<uint8_t>(sc.k007232_code >> 8)}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
            for (const auto& r : regs) e.ld_a_n(r[1]), e.ld_mem_a(static_cast<uint16_t>(b + r[0]));
        }
    }
    if (sc.upd7759) {
        // The chip must leave reset before it is started, and the start line goes high first so
        // that the second write makes a falling edge.
        e.ld_a_n(0x02), e.ld_mem_a(0x9000);  // reset line high
        e.ld_a_n(0x00), e.ld_mem_a(0xD000);  // sample 0
        e.ld_a_n(0x00), e.ld_mem_a(0xE000);  // start line high
        e.ld_a_n(0x01), e.ld_mem_a(0xE000);  // and low
    }
    e.ei();
    // HALT ends at each interrupt, so the jump goes back to wait for the next.
    e.label("idle");
    e.halt();
    e.jr("idle");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

std::vector<uint8_t> k007232_samples(size_t size) {
    std::vector<uint8_t> s(size, 0);
    // A square wave with a period of 32 bytes, swinging 0x30 either side of 0x40, the middle of
    // the 7-bit range. The byte after it has bit 7 set, the chip's end mark, which makes a looping
    // channel return to its start.
    for (size_t i = 0; i < 256 && i < size; i++) s[i] = (i & 16) ? 0x70 : 0x10;
    if (size > 256) s[256] = 0x80;
    return s;
}

std::vector<uint8_t> upd7759_samples(size_t size) {
    std::vector<uint8_t> rom(size, 0);
    // A region too short for the sample stays all zero.
    if (size < 0x8100) return rom;
    rom[0] = 1;
    const uint8_t signature[] = {0x5A, 0xA5, 0x69, 0x55};
    std::copy(std::begin(signature), std::end(signature), rom.begin() + 1);
    // Table entries are big-endian word addresses: 0x0080 is byte 0x100, where sample 0 starts,
    // and 0x4080 is byte 0x8100, just past its data.
    rom[5] = 0x00, rom[6] = 0x80;
    rom[7] = 0x40, rom[8] = 0x80;
    rom[0x100] = 0x00, rom[0x101] = 0x53;
    for (size_t i = 0x102; i < 0x8100; i++) rom[i] = (i & 1) ? 0x7F : 0xF7;
    return rom;
}

}  // namespace

uint32_t twin16_scene_colour(int i) {
    // Widens 5 bits to 8 by repeating the top bits, so 31 becomes 255 and 16 becomes 132. Red is
    // in the lowest bits of the index.
    auto e = [](uint32_t v) { return (v << 3) | (v >> 2); };
    const uint32_t c = static_cast<uint32_t>(i) & 0x7FFF;
    return e(c & 31) << 16 | e((c >> 5) & 31) << 8 | e((c >> 10) & 31);
}

// Each coordinate is split over two words, its high byte in the low half of the first and its low
// byte in the high half of the second: x = 100 gives 0x0000, 0x6400, and -1 gives 0x00FF, 0xFF00.
std::vector<uint16_t> twin16_record(uint16_t control, uint16_t attr, uint16_t code, int x, int y) {
    const uint16_t ux = static_cast<uint16_t>(x), uy = static_cast<uint16_t>(y);
    return {control, 0, attr, code, static_cast<uint16_t>(ux >> 8), static_cast<uint16_t>((ux & 0xFF) << 8),
            static_cast<uint16_t>(uy >> 8), static_cast<uint16_t>((uy & 0xFF) << 8)};
}

M68kBoardScene twin16_main_scene(const Twin16Scene& sc) {
    M68kBoardScene s;
    s.ram = TWIN16_MAIN_RAM;
    s.reads = sc.reads;
    std::vector<uint16_t> palette(2048);
    // A colour takes two words with one byte in the low half of each: colour 0x123 is stored as
    // 0x0001, 0x0023.
    for (uint16_t i = 0; i < 1024; i++) palette[2 * i] = static_cast<uint16_t>(i >> 8), palette[2 * i + 1] = i & 0xFF;
    s.steps.push_back(m68k_block_w(0x080000, palette));
    s.steps.push_back(m68k_write_w(0x100000 + 2 * (4 * 64 + 4), 0x0601));
    // The first layer's 64 x 64 words take 0x2000 bytes, so the back layer starts right after
    // them.
    s.steps.push_back(m68k_fill_w(0x120000 + 0x2000, 0x0001, 4096));
    s.steps.push_back(m68k_write_w(0x120000 + 2 * (6 * 64 + 5), 0x2002));
    s.steps.push_back(m68k_block_w(0x140000, sc.records.empty() ? twin16_record(0x8000, 0x0002, 0x3001, 100, 120)
                                                                  : sc.records));
    if (!sc.table.empty()) s.steps.push_back(m68k_block_w(0x140000 + 2 * 0x1800, sc.table));
    s.steps.push_back(m68k_write_w(0x040000, 0x1234));
    s.steps.push_back(m68k_write_w(0x0A0000, sc.control));
    s.steps.insert(s.steps.end(), sc.steps.begin(), sc.steps.end());
    s.steps.push_back(m68k_write_w(0x0A0008, sc.sound_command));
    // The second write puts back sc.control, so a different control value written by the scene's
    // steps lasts only until the next level-5 interrupt.
    s.level_steps[5] = {m68k_write_w(0x0A0000, static_cast<uint16_t>(sc.control | 0x18)),
                        m68k_write_w(0x0A0000, sc.control)};
    s.setup = sc.setup;
    return s;
}

M68kBoardScene twin16_sub_scene(const Twin16Scene&) {
    M68kBoardScene s;
    s.ram = TWIN16_SUB_RAM;
    // Two 8 x 8 tiles of 16 words, two words a row. They are written 32 bytes in, which leaves
    // tile 0 untouched.
    std::vector<uint16_t> tiles(32, 0);
    for (int i = 0; i < 16; i++) tiles[static_cast<size_t>(i)] = 0x2222;
    for (int r = 0; r < 8; r++) tiles[static_cast<size_t>(16 + 2 * r)] = 0x5555;
    s.steps.push_back(m68k_block_w(0x500000 + 32, tiles));
    std::vector<uint16_t> sprite(64);
    // A 16 x 16 unit is 64 words, or 128 bytes, hence the offset of 128 for unit 1. The first word
    // of a row covers its 4 leftmost pixels.
    for (int r = 0; r < 16; r++)
        for (int k = 0; k < 4; k++) sprite[static_cast<size_t>(4 * r + k)] = k == 0 ? 0x9999 : 0x7777;
    s.steps.push_back(m68k_block_w(0x780000 + 128, sprite));
    s.steps.push_back(m68k_write_w(0x0A0000, 0x02));
    s.level_steps[5] = {m68k_write_w(0x0A0000, 0x03), m68k_write_w(0x0A0000, 0x02)};
    s.late_steps = {m68k_copy_w(0x040000, 0x060200), m68k_copy_w(0x600080, 0x060202), m68k_copy_w(0x080000, 0x060204)};
    return s;
}

RegionImages twin16_images(const Twin16Scene& sc) {
    const GameEntry* game = entry(sc.game);
    RegionImages r = blank_regions(game);
    const bool fround = is_fround(sc);
    r[MEMREGION_CPU1] = z80_program(sc);
    // The main program moves to CPU2 when there is no sub CPU. The region's present size is passed
    // in so that the image is built to fit it.
    r[fround ? MEMREGION_CPU2 : MEMREGION_CPU3] =
        build_m68k_scene(twin16_main_scene(sc), r[fround ? MEMREGION_CPU2 : MEMREGION_CPU3].size());
    if (!fround) r[MEMREGION_CPU2] = build_m68k_scene(twin16_sub_scene(sc), r[MEMREGION_CPU2].size());
    if (r.count(MEMREGION_SOUND1)) r[MEMREGION_SOUND1] = k007232_samples(r[MEMREGION_SOUND1].size());
    if (r.count(MEMREGION_SOUND2)) r[MEMREGION_SOUND2] = upd7759_samples(r[MEMREGION_SOUND2].size());
    // Text character 1: pen 4 with pen 1 in its top-left 2 x 2 (4 bits a
    // pixel, 4 bytes a row, first pixel in the high nibble).
    std::vector<uint8_t>& text = r[MEMREGION_GFX1];
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            const uint8_t pen = x < 2 && y < 2 ? 1 : 4;
            uint8_t& b = text[static_cast<size_t>(32 + 4 * y + x / 2)];
            // Replaces one nibble and keeps its neighbour, so row 0 ends as 0x11, 0x44, 0x44,
            // 0x44.
            b = static_cast<uint8_t>(x & 1 ? (b & 0xF0) | pen : (b & 0x0F) | pen << 4);
        }
    // Graphics ROM words after the join, as the CPUs see them.
    std::vector<uint16_t> words(0x100000, 0);
    // Word 0x40 is byte 0x80, matching the 0x600080 that the sub program copies.
    words[0x40] = 0xBEEF;
    for (uint32_t i = 0; i < 16; i++) words[0x10010 + i] = 0x3333, words[0x18010 + i] = 0x6666;
    std::vector<uint8_t>& g = r[MEMREGION_GFX2];
    if (g.size() >= 0x200000) {
        // Loaded word k and 0x80000 + k become joined words 2k + 1 and 2k.
        for (uint32_t k = 0; k < 0x80000; k++) {
            // Undoes the join: for k = 0x20 the 0xBEEF in words[0x40] is the high half and goes to
            // bytes 0x100040 and 0x100041.
            const uint16_t lo = words[2 * k + 1], hi = words[2 * k];
            g[2 * k] = static_cast<uint8_t>(lo >> 8), g[2 * k + 1] = static_cast<uint8_t>(lo);
            g[0x100000 + 2 * k] = static_cast<uint8_t>(hi >> 8), g[0x100000 + 2 * k + 1] = static_cast<uint8_t>(hi);
        }
        // Files loaded without the byte swap hold host-order words.
        const RomModule* rom = game->rom;
        bool no_swap = false;
        // The list ends at an entry with all four fields zero, so a nameless entry with other data
        // does not stop the search.
        for (; rom && (rom->name || rom->length || rom->offset || rom->crc); rom++)
            if (rom->name && (rom->length & LOADFLAG_NO_SWAP)) no_swap = true;
        if (no_swap) m68k_to_host_words(g);
    }
    return r;
}

}  // namespace vt
