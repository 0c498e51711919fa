/*
 * Builds scenes for a board with four 68000 programs: main, two roads and sound. Palette, sprite
 * and road helpers turn readable values into memory-writing steps, with g.f1 choosing between two
 * palette maps and two road line formats. A test starts from blank_scenes or showcase, adds steps,
 * and passes the result to images, which assembles the programs and adds samples and
 * solid-coloured graphics.
 */
#include "cischeat_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"

namespace vt::cischeat {

namespace {
// A stretch of palette RAM as byte offsets, `end` excluded, with the number of its first colour.
// Colours take two bytes, so 0x1C00-0x2000 holds 512 and the next range starts at 512. Entries 3
// and 4 of each table serve the roads and entry 5 the sprites.
struct Range {
    uint32_t start, end;
    int first;
};
const Range cischeat_ranges[] = {{0x1C00, 0x2000, 0},    {0x2C00, 0x3000, 512},  {0x6C00, 0x7000, 1024},
                                 {0x3800, 0x4000, 1536}, {0x4800, 0x5000, 2560}, {0x5000, 0x6000, 3584}};
const Range f1gpstar_ranges[] = {{0x1E00, 0x2000, 0},   {0x2E00, 0x3000, 256},  {0x6E00, 0x7000, 512},
                                 {0x3800, 0x4000, 768}, {0x4800, 0x5000, 1792}, {0x5000, 0x6000, 2816}};
const Range* ranges(const Game& g) { return g.f1 ? f1gpstar_ranges : cischeat_ranges; }
}  // namespace

// Blue is 3, 7, 11 or 15, so no colour is black. For n = 0x123 the word is 0x3270, which
// colour_rgb turns into 0x302070. Numbers 1024 apart give the same colour.
uint16_t colour_word(uint32_t n) {
    const uint32_t r = n & 15, g = (n >> 4) & 15, b = 3 + 4 * ((n >> 8) & 3);
    return static_cast<uint16_t>(r << 12 | g << 8 | b << 4);
}

uint32_t colour_rgb(uint32_t n) {
    const uint16_t w = colour_word(n);
    return uint32_t((w >> 12) & 15) << 20 | uint32_t((w >> 8) & 15) << 12 | uint32_t((w >> 4) & 15) << 4;
}

std::vector<M68kStep> palette_steps(const Game& g) {
    std::vector<M68kStep> s;
    for (int i = 0; i < 6; i++) {
        const Range& r = ranges(g)[i];
        std::vector<uint16_t> words((r.end - r.start) / 2);
        for (size_t k = 0; k < words.size(); k++) words[k] = colour_word(uint32_t(r.first) + uint32_t(k));
        s.push_back(m68k_block_w(PALETTE + r.start, words));
    }
    return s;
}

int road_colour_base(const Game& g, int road) { return ranges(g)[3 + road].first; }
int sprite_colour_base(const Game& g) { return ranges(g)[5].first; }

// Pen 15 belongs to codes below 16 alone, since the remainder is at most 14; code 20 gives pen 5.
uint8_t road_pen(int code) { return static_cast<uint8_t>(code < 16 ? 15 : code % 15); }
uint8_t sprite_pen(int code) { return static_cast<uint8_t>(code % 15); }

// Each record is eight words. Sizes are stored less one in a nibble each, so 3 columns by 1 row
// gives 0x0002, and both must be 1-16. Coordinates wrap to 10 bits: x = -16 becomes 0x3F0. Zooms
// must stay below 0x1000, or they would run into the flip bits.
M68kStep sprite_steps(int record, const Sprite& s) {
    const uint16_t w0 = static_cast<uint16_t>((s.cols - 1) | (s.rows - 1) << 4 | (s.off ? 0x1000 : 0));
    const uint16_t w2 = static_cast<uint16_t>(s.xzoom | (s.flipx ? 0x1000 : 0));
    const uint16_t w4 = static_cast<uint16_t>(s.yzoom | (s.flipy ? 0x1000 : 0));
    return m68k_block_w(MAIN_RAM + 0x8000 + 16 * uint32_t(record),
                        {w0, w2, w4, static_cast<uint16_t>(s.x & 0x3FF), static_cast<uint16_t>(s.y & 0x3FF), 0, s.tile,
                         static_cast<uint16_t>(s.colour | s.priority << 8)});
}

// Sets the off bit in all 256 records of eight words. It has to come before any sprite_steps,
// whose records it would otherwise overwrite.
M68kStep sprites_off() { return m68k_fill_w(MAIN_RAM + 0x8000, 0x1000, 0x800); }

M68kStep road_steps(const Game& g, const std::vector<std::pair<int, RoadLine>>& lines) {
    std::vector<uint16_t> words(256 * 4, 0);
    // Lines the caller does not list keep priority 7 and zero in every other field.
    for (int y = 0; y < 256; y++) {
        if (g.f1) {
            words[4 * y] = 7 << 12;
        } else {
            words[4 * y + 2] = 7 << 8;
        }
    }
    // The line number is not checked and must be 0-255; a later entry for the same line replaces
    // the earlier one.
    for (const auto& [y, l] : lines) {
        uint16_t* w = &words[4 * size_t(y)];
        if (g.f1) {
            // The mask keeps the scroll out of the priority bits above it.
            w[0] = static_cast<uint16_t>((l.scroll & 0x7FF) | l.priority << 12);
            w[1] = l.zoom;
            w[2] = static_cast<uint16_t>(l.colour << 8);
            w[3] = l.group;
        } else {
            // This format has no zoom word, so l.zoom is ignored here.
            w[0] = l.group;
            w[1] = l.scroll;
            w[2] = static_cast<uint16_t>(l.colour | l.priority << 8);
        }
    }
    return m68k_block_w(g.road_ram(), words);
}

Scenes blank_scenes(const Game& g) {
    Scenes s;
    s.main.ram = MAIN_RAM;
    s.main.steps = {sprites_off()};
    for (int r = 0; r < 2; r++) s.road[r].ram = g.road_cpu_ram();
    s.sound.ram = g.sound_ram();
    s.sound.reads = {g.sound_latch()};
    // On its level 4 interrupt the sound program echoes the latch to the reply address, so a test
    // can follow a command there and back.
    s.sound.level_steps[4] = {m68k_copy_w(g.sound_latch(), g.sound_reply())};
    return s;
}

namespace {
// Encodes the first `count` elements of a set, each solid pen(element): the
// tests use no others, and the sets hold tens of thousands.
void encode_first(RegionImages& im, const GameEntry* e, int set, int count, uint8_t (*pen)(int)) {
    const GraphicsDecodeEntry& d = e->drv->gfxdecodeinfo[set];
    const GraphicsLayout& l = *d.layout;
    std::vector<uint8_t>& region = im[uint32_t(d.region)];
    std::vector<uint8_t> pens(size_t(l.width) * l.height);
    for (int c = 0; c < count; c++) {
        std::fill(pens.begin(), pens.end(), pen(c));
        // encode_element counts in bits: the byte offset of the set is multiplied by 8, while
        // charincrement is already in bits.
        encode_element(region.data(), uint32_t(d.start) * 8 + uint32_t(c) * l.charincrement, l.width, l.height,
                       l.planes, l.planeoffset, l.xoffset, l.yoffset, pens.data());
    }
}
uint8_t layer_pen(int code) { return static_cast<uint8_t>(code & 15); }
}  // namespace

RegionImages images(const Game& g, const Scenes& s) {
    const GameEntry* e = game_list[find_game(g.name())];
    RegionImages im = blank_regions(e);
    im[MEMREGION_CPU1] = build_m68k_scene(s.main, im[MEMREGION_CPU1].size());
    im[MEMREGION_CPU2] = build_m68k_scene(s.road[0], im[MEMREGION_CPU2].size());
    im[MEMREGION_CPU3] = build_m68k_scene(s.road[1], im[MEMREGION_CPU3].size());
    // The sample commands go into a copy, so the caller's scene is not changed.
    M68kBoardScene sound = s.sound;
    if (s.oki)
        for (uint32_t chip : {0x0A0000u, 0x0C0000u}) {
            // The order matters: 0x81 selects sample 1, then 0x10 starts it on the first voice
            // without attenuation.
            sound.steps.push_back(m68k_write_w(chip, 0x81));
            sound.steps.push_back(m68k_write_w(chip, 0x10));
        }
    im[MEMREGION_CPU4] = build_m68k_scene(sound, im[MEMREGION_CPU4].size());
    // Sample 1 in the upper 0x40000 bank of each chip's samples (a square
    // wave), the lower bank silent: only a bank switch makes it heard.
    for (uint32_t r : {MEMREGION_SOUND1, MEMREGION_SOUND2}) {
        std::vector<uint8_t>& smp = im[r];
        // Table entries are 8 bytes apart, so sample 1 is at offset 8. Its two 3-byte addresses,
        // high byte first, are 0x000400 and 0x0013FF, the span filled below.
        const uint8_t entry[] = {0x00, 0x04, 0x00, 0x00, 0x13, 0xFF};
        for (int i = 0; i < 6; i++) smp[0x40000 + 8 + uint32_t(i)] = entry[i];
        // Bit 4 of the address flips every 16 bytes, or 32 ADPCM samples: 0x77 climbs by the
        // largest steps and 0xFF falls by them.
        for (uint32_t a = 0x400; a < 0x1400; a++) smp[0x40000 + a] = ((a >> 4) & 1) ? 0x77 : 0xFF;
    }
    for (int set = 0; set < 3; set++) encode_first(im, e, set, 64, layer_pen);
    encode_first(im, e, 3, 128, road_pen);
    if (g.f1) encode_first(im, e, 4, 128, road_pen);
    encode_first(im, e, 5, 64, sprite_pen);
    return im;
}

Scenes showcase(const Game& g) {
    Scenes s = blank_scenes(g);
    // This assignment discards the steps from blank_scenes, so sprites_off is added again.
    s.main.steps = palette_steps(g);
    s.main.steps.push_back(sprites_off());
    // Layers in 8x8 mode: layer 0 transparent but for a band, layer 2 a row.
    for (int n = 0; n < 3; n++) {
        s.main.steps.push_back(m68k_fill_w(TILES[n], 0x000F, 0x800));
        s.main.steps.push_back(m68k_write_w(VREGS + (n == 2 ? 0x2104u : 0x2004u + 8u * uint32_t(n)), 0x0013));
    }
    // Cells run down the columns, 32 to each, so col * 32 + 6 is row 6. The colour sits from bit
    // 11 up: column 10 gets 0x1002, colour 2 and tile 2.
    for (int col = 2; col < 30; col++)
        s.main.steps.push_back(m68k_write_w(TILES[0] + 2 * uint32_t(col * 32 + 6), static_cast<uint16_t>(2 << 11 | (col & 7))));
    for (int col = 4; col < 28; col++)
        s.main.steps.push_back(m68k_write_w(TILES[2] + 2 * uint32_t(col * 32 + 27), static_cast<uint16_t>(5 << 11 | 9)));
    // Sprites: a 2 x 2 grid at natural size, a wide one zoomed in, a small one
    // zoomed out.
    s.main.steps.push_back(sprite_steps(0, {2, 2, 0x80, 0x80, false, false, 100, 100, 1, 3, 0}));
    s.main.steps.push_back(sprite_steps(1, {3, 1, 0xC0, 0xC0, false, false, 20, 200, 5, 9, 0}));
    s.main.steps.push_back(sprite_steps(2, {2, 2, 0x40, 0x40, true, false, 180, 60, 9, 20, 0}));
    // Road 0: a background road over the lower half, groups and colours by
    // line; road 1: a stripe above it.
    for (int r = 0; r < 2; r++) {
        std::vector<std::pair<int, RoadLine>> lines;
        for (int y = 16; y < 240; y++) {
            RoadLine l;
            l.group = static_cast<uint16_t>(1 + (y / 16) % 4);
            l.scroll = g.f1 ? static_cast<uint16_t>(200 + y) : static_cast<uint16_t>((y * 3) & 0x3FF);
            l.zoom = static_cast<uint16_t>(100 + 2 * y);
            l.colour = static_cast<uint16_t>((y / 8 + 20 * r) % 64);
            l.priority = r == 0 ? (y < 120 ? 7 : 5) : (y >= 60 && y < 80 ? 2 : 7);
            if (r == 1 && (y < 60 || y >= 80)) l.group = 0;
            lines.push_back({y, l});
        }
        s.road[r].steps = {road_steps(g, lines)};
    }
    return s;
}

}  // namespace vt::cischeat
