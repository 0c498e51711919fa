// Turbo video.
//
// Every sprite ROM nibble is expanded at start into a 32-bit word with one
// plane per byte, shifted left by the ROM part (0-7) it comes from, so that
// ORing sprites into a line buffer keeps each part's pixel in its own bit;
// nibbles 4-7 end a sprite line. A line of the road is worked out from four
// threshold tables chosen by the left or right road select (the split
// decides which), and a PROM gives the road's code and colour. The sprites
// are drawn in two lists; the second is added once the road code asks for
// it. Sprite, character, background and road bits then pick the pixel's
// colour through the multiplexer PROMs, among the 512 PROM colours.
//
// A sprite line reads its part's expanded data modulo 0x8000 words, so a
// walk that runs on to x = 256 never leaves the part. Character reads above
// the top row read character 0.
#include "boardvideo/turbo.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "boardlogic/turbo.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/pixel_row.h"

uint8_t* turbo_spriteram = nullptr;
int32_t turbo_spriteram_size = 0;
uint8_t* turbo_sprite_position = nullptr;

namespace {

constexpr uint32_t END_MARKER = 0x12345678;
constexpr int PART_WORDS = 0x8000;

struct SpriteRecord {
    const uint32_t* data;
    int32_t start, row_step, first, end, y_scale, x_step, x_start;
};

std::unique_ptr<uint32_t[]> sprite_data;  // 8 parts of 0x8000 words
std::unique_ptr<uint16_t[]> fg_rows;      // 256 characters x 8 rows
// The same rows through the foreground PROM: byte j is (f & 15) << 3 for
// the row's pixel j.
std::unique_ptr<uint64_t[]> fg_keys;
std::unique_ptr<uint16_t[]> back_table;   // 32 entries
SpriteRecord sprites[16];
bool rendered = false;

constexpr int list1[6] = {0, 8, 1, 9, 2, 10};
constexpr int list2[10] = {3, 11, 4, 12, 5, 13, 6, 14, 7, 15};

template <size_t N>
void draw_list(const int (&list)[N], uint32_t* buffer, int min_x, int y) {
    for (int n : list)
        if (sprites[n].first <= y && y < sprites[n].end) turbo_draw_sprite_line(n, buffer, min_x, y);
}

// Byte j of entry v is 0x10 when bit 7 - j of v is set: a road bit byte
// spread over its eight columns.
const struct RoadBitSpread {
    uint64_t of[256];
    RoadBitSpread() : of() {
        for (int v = 0; v < 256; v++)
            for (int j = 0; j < 8; j++)
                if (v >> (7 - j) & 1) of[v] |= uint64_t{0x10} << (8 * j);
    }
} road_bit_spread;

// One road line: the road code of every column from 8 to 255 in codes[],
// the sprites of the line in buffer[] (the second list added from two
// columns past the first road code asking for it) and the line's sprite/road
// collisions added to the register. Returns the first column right of the
// split, which takes the right road select's thresholds.
int road_line(int y, uint32_t* buffer, uint8_t* codes, const uint8_t* road, const uint8_t* proms) {
    const TurboRegisters& r = turbo_regs;
    int u = (y + r.road_offset) & 0xFF;
    if (!(r.road_bank & 0x80)) u ^= 0xFF;
    std::memset(buffer, 0, 256 * sizeof(uint32_t));
    draw_list(list1, buffer, 0, y);
    const uint8_t* road_bits = road + ((r.road_bank << 5) & 0x7E0) + 0x4000;
    const uint8_t* road_prom = proms + 0xB40;
    const uint8_t* collision_prom = proms + 0xB60;
    const int right = std::max(8, 256 - r.road_split);
    // The road PROM's index: the road bit (0x10) and four threshold bits,
    // bit k set where x + threshold k reaches 256.
    uint8_t index[256];
    for (int c = 1; c < 32; c++) std::memcpy(index + 8 * c, &road_bit_spread.of[road_bits[c]], 8);
    for (int side = 0; side < 2; side++) {
        const int k = side == 0 ? r.left_select : r.right_select;
        const int threshold[4] = {road[u + (k & 0x0F) * 256], road[0x1000 + u + (k & 0x0F) * 256],
                                  road[0x2000 + u + (k >> 4) * 256], road[0x3000 + u + (k >> 4) * 256]};
        const int from = side == 0 ? 8 : right, to = side == 0 ? right : 256;
        for (int n = 0; n < 4; n++)
            for (int x = std::max(from, 256 - threshold[n]); x < to; x++) index[x] |= static_cast<uint8_t>(1 << n);
    }
    for (int x = 8; x < 256; x++) codes[x] = road_prom[index[x]];
    for (int x = 8; x < 256; x++)
        if (codes[x] & 0x20) {
            draw_list(list2, buffer, x + 2, y);
            break;
        }
    // The collision PROM's entries seen on the line: sprite bits 24-26 and
    // road code bits 4-5.
    uint32_t seen = 0;
    for (int x = 8; x < 256; x++) seen |= 1u << (((buffer[x] >> 24) & 7) | ((codes[x] & 0x30) >> 1));
    uint8_t collision = 0;
    for (int n = 0; n < 32; n++)
        if (seen >> n & 1) collision |= collision_prom[n];
    turbo_regs.collision |= collision;
    return right;
}

bool regions_usable() {
    return memory_region_size(MEMREGION_GFX2) >= 0x4800 && memory_region_size(MEMREGION_PROMS) >= 0xB80 &&
           memory_region_base(MEMREGION_GFX2) && memory_region_base(MEMREGION_PROMS);
}

// The pen of one pixel from its sprite bits i, foreground PROM value f,
// background colour a, road colour and character bank.
struct ColourChain {
    const uint16_t* pens;
    int pen_base;
    const uint8_t* mux1;
    const uint8_t* mux2;
    uint16_t operator()(uint32_t i, int f, int a, int road_colour, int char_bank) const {
        const int m = mux2[(mux1[i >> 25] & 7) | ((i >> 21) & 8) | char_bank | ((f << 2) & 0x20) | (road_colour << 6)];
        const uint32_t x1w = static_cast<uint32_t>((a & 0x1F) << 13 | 0x40000 | (f & 1) << 12) | ((i << 4) & 0xFF0);
        const uint32_t x2w = static_cast<uint32_t>((a & 0x3E0) << 9 | 0x80000 | (f & 2) << 12) | ((i >> 3) & 0x1FE0);
        const uint32_t x3w = static_cast<uint32_t>((a & 0x7C00) << 5 | 0x100000 | (f & 4) << 12) | ((i >> 10) & 0x3FC0);
        const int s = m & 31;
        const int colour = m | ((x1w >> s) & 0x10) | ((x2w >> s) & 0x20) | ((x3w >> s) & 0x40);
        return pens[(pen_base + colour) & 0x1FF];
    }
};

// The colour chain with its frame-constant parts in tables, for a pixel's
// key: side (right of the split) << 7 | (f & 15) << 3 | road colour, the
// only parts of f the chain uses. The multiplexer value m picks, by its low
// five bits s, one bit of each of three words of sprite plane byte,
// foreground bit, five background bits and a one: below 8 a bit of the
// sprite byte, from 8 on a bit that does not depend on the sprites.
struct FrameColours {
    uint16_t pens[256];        // by colour
    uint8_t top[256];          // mux2 index bits from sprite bits 24-31
    uint16_t mux_index[2][256];  // the other mux2 index bits, by character bank and key
    uint8_t high[32][32];      // colour bits 4-6 for s >= 8, by key >> 3 and s
    uint16_t plain[2][256];    // the pen without sprite bits, by character bank and key
    const uint8_t* mux2;

    FrameColours(const ColourChain& chain, const int (&back_colour)[2]) : mux2(chain.mux2) {
        for (int c = 0; c < 256; c++) pens[c] = chain.pens[(chain.pen_base + c) & 0x1FF];
        for (int t = 0; t < 256; t++) top[t] = static_cast<uint8_t>((chain.mux1[t >> 1] & 7) | (t & 1) << 3);
        for (int h = 0; h < 32; h++) {
            const uint32_t a = static_cast<uint32_t>(back_colour[h >> 4]), f = static_cast<uint32_t>(h & 7);
            const uint32_t x1w = (a & 0x1F) << 13 | 0x40000 | (f & 1) << 12;
            const uint32_t x2w = (a & 0x3E0) << 9 | 0x80000 | (f & 2) << 12;
            const uint32_t x3w = (a & 0x7C00) << 5 | 0x100000 | (f & 4) << 12;
            for (int s = 0; s < 32; s++)
                high[h][s] = static_cast<uint8_t>(
                    s < 8 ? 0 : ((x1w >> s) & 0x10) | ((x2w >> s) & 0x20) | ((x3w >> s) & 0x40));
        }
        for (int cb = 0; cb < 2; cb++)
            for (int k = 0; k < 256; k++) {
                const int f = (k >> 3) & 15, rc = k & 7;
                mux_index[cb][k] = static_cast<uint16_t>(cb << 4 | ((f << 2) & 0x20) | rc << 6);
                plain[cb][k] = chain(0, f, back_colour[k >> 7], rc, cb << 4);
            }
    }

    // A pixel with sprite bits (i != 0).
    uint16_t sprite(uint32_t i, int key, const uint16_t* index) const {
        const int m = mux2[top[i >> 24] | index[key]];
        const int s = m & 31;
        const uint32_t v = (i >> (s & 7)) & 0x010101u;
        const uint32_t from_sprite = ((v | v >> 7 | v >> 14) & 7) << 4;
        return pens[m | (s < 8 ? from_sprite : high[key >> 3][s])];
    }
};

void render(Bitmap* bitmap) {
    if (!regions_usable() || !Machine->pens) return;
    const uint8_t* road = memory_region_base(MEMREGION_GFX2);
    const uint8_t* proms = memory_region_base(MEMREGION_PROMS);
    const TurboRegisters& r = turbo_regs;
    const ColourChain chain{Machine->pens, 128 * ((r.palette_b >> 1) & 3), proms + 0x200 + 0x80 * (r.palette_a & 7),
                            proms + 0x600 + 0x200 * ((r.palette_a >> 3) & 1)};
    const uint16_t* back = back_table.get() + 16 * (r.palette_b & 1);
    const int back_colour[2] = {back[r.back_colours & 0x0F], back[r.back_colours >> 4]};
    const FrameColours colours(chain, back_colour);
    const uint32_t orientation = Machine->orientation;
    uint32_t buffer[256];
    uint8_t codes[256];
    uint8_t key[256];
    uint16_t line[256];
    for (int y = 4; y < 220; y++) {
        const int right = road_line(y, buffer, codes, road, proms);
        for (int x = 8; x < 256; x++) key[x] = static_cast<uint8_t>((x >= right) << 7 | (codes[x] & 7));
        const int char_row = (y >> 3) - 1;
        for (int q = 8; q < 256; q += 8) {
            const int cell = char_row * 32 + q / 8 - 1;
            const int t = cell >= 0 && cell < videoram_size && videoram ? videoram[cell] : 0;
            uint64_t keys;
            std::memcpy(&keys, key + q, 8);
            keys |= fg_keys[t * 8 + (y & 7)];
            std::memcpy(key + q, &keys, 8);
            const int bank = (t >> 7) & 1;
            const uint16_t* plain = colours.plain[bank];
            const uint16_t* index = colours.mux_index[bank];
            for (int x = q; x < q + 8; x++) {
                const uint32_t i = buffer[x];
                line[x] = i == 0 ? plain[key[x]] : colours.sprite(i, key[x], index);
            }
        }
        // Game pixels 8..255 of row y + 60, through the orientation.
        pixel_row_store(oriented_row_span(bitmap, orientation, 8, y + 60), 248, [&](int k) { return line[8 + k]; });
    }
}

void draw_dashboard(Bitmap* bitmap) {
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* digits = Machine->gfx[0];
    const GraphicsSet* bar = Machine->gfx[1];
    const GraphicsSet* chars = Machine->gfx[2];
    if (!digits || !bar || !chars) return;
    const uint8_t* d = turbo_regs.display;
    for (int k = 0; k < 5; k++) drawgfx(bitmap, digits, d[31 - k], 0, 0, 0, 112, 16 + 8 * k, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int g = 0; g < 5; g++)
        for (int k = 0; k < 5; k++)
            drawgfx(bitmap, digits, d[6 + 5 * g - k], 0, 0, 0, 160 + 16 * g, 16 + 8 * k, &visible, TRANSPARENCY_OPAQUE, 0);
    static constexpr int bar_colour[11] = {2, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0};
    for (int i = 0; i < 22; i++) {
        const ClipRect clip{40, 41 + i / 3, visible.min_y, visible.max_y};
        drawgfx(bitmap, bar, turbo_regs.tachometer < i / 2 ? 1 : 0, static_cast<uint32_t>(bar_colour[i / 2]), 0, 0, 40,
                8 + 2 * i, &clip, TRANSPARENCY_OPAQUE, 0);
    }
    const bool shifted = read_input_port(0) & 0x04;
    drawgfx(bitmap, chars, shifted ? 72 : 76, 0, 0, 0, 16, 24, &visible, TRANSPARENCY_OPAQUE, 0);
    drawgfx(bitmap, chars, shifted ? 73 : 79, 0, 0, 0, 16, 32, &visible, TRANSPARENCY_OPAQUE, 0);
}

}  // namespace

void turbo_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    for (int i = 0; i < 512; i++) {
        const uint8_t v = prom[i];
        const int c = i ^ 0x70;
        auto b = [v](int n) { return (v >> n) & 1; };
        palette[3 * c] = static_cast<uint8_t>(33 * b(0) + 71 * b(1) + 151 * b(2));
        palette[3 * c + 1] = static_cast<uint8_t>(33 * b(3) + 71 * b(4) + 151 * b(5));
        palette[3 * c + 2] = static_cast<uint8_t>(71 * b(6) + 151 * b(7));
    }
    static constexpr uint8_t extra[6][3] = {{0, 0, 0}, {255, 0, 0}, {0, 0, 0}, {255, 255, 0}, {0, 0, 0}, {0, 255, 0}};
    for (int i = 0; i < 6; i++) std::memcpy(palette + 3 * (512 + i), extra[i], 3);
}

int32_t turbo_video_start() {
    const uint8_t* rom = memory_region_base(MEMREGION_GFX1);
    const int32_t rom_size = memory_region_size(MEMREGION_GFX1);
    const uint8_t* fg = memory_region_base(MEMREGION_GFX3);
    const uint8_t* proms = memory_region_base(MEMREGION_PROMS);
    if (!rom || rom_size < 0x20000 || !fg || memory_region_size(MEMREGION_GFX3) < 0x1000 || !proms ||
        memory_region_size(MEMREGION_PROMS) < 0xB40 || !regions_usable())
        return 1;
    sprite_data.reset(new (std::nothrow) uint32_t[8 * PART_WORDS]);
    fg_rows.reset(new (std::nothrow) uint16_t[256 * 8]);
    fg_keys.reset(new (std::nothrow) uint64_t[256 * 8]);
    back_table.reset(new (std::nothrow) uint16_t[32]);
    if (!sprite_data || !fg_rows || !fg_keys || !back_table) {
        turbo_video_stop();
        return 1;
    }
    for (int part = 0; part < 8; part++)
        for (int b = 0; b < 0x4000; b++) {
            const uint8_t v = rom[part * 0x4000 + b];
            for (int half = 0; half < 2; half++) {
                const int n = half == 0 ? v >> 4 : v & 0x0F;
                uint32_t w = static_cast<uint32_t>((n & 1) | ((n >> 1) & 1) << 8 | ((n >> 2) & 1) << 16 |
                                                   ((n >> 3) & 1) << 24);
                w = (n >= 4 && n <= 7) ? END_MARKER : w << part;
                sprite_data[part * PART_WORDS + 2 * b + half] = w;
            }
        }
    for (int t = 0; t < 256; t++)
        for (int row = 0; row < 8; row++) {
            const uint8_t p0 = fg[t * 8 + row], p1 = fg[0x800 + t * 8 + row];
            uint16_t word = 0;
            for (int j = 0; j < 8; j++)
                word |= static_cast<uint16_t>((((p0 >> (7 - j)) & 1) | ((p1 >> (7 - j)) & 1) << 1) << (2 * j));
            fg_rows[t * 8 + row] = word;
            uint64_t keys = 0;
            for (int j = 0; j < 8; j++)
                keys |= uint64_t((proms[0xA00 + ((t & 0xFC) | ((word >> (2 * j)) & 3))] & 15) << 3) << (8 * j);
            fg_keys[t * 8 + row] = keys;
        }
    for (int i = 0; i < 32; i++) back_table[i] = static_cast<uint16_t>(proms[0xB20 + i] << 8 | proms[0xB00 + i]);
    rendered = false;
    return 0;
}

void turbo_video_stop() {
    sprite_data.reset();
    fg_rows.reset();
    fg_keys.reset();
    back_table.reset();
}

void turbo_prepare_sprites() {
    for (int n = 0; n < 16; n++) {
        SpriteRecord& s = sprites[n];
        const uint8_t* b = turbo_spriteram && turbo_spriteram_size >= 256 ? turbo_spriteram + 16 * n : nullptr;
        s.data = sprite_data ? sprite_data.get() + (n & 7) * PART_WORDS : nullptr;
        if (!b) {
            s = SpriteRecord{s.data, 0, 0, 0, 0, 0, 0, -1};
            continue;
        }
        s.start = (b[6] | b[7] << 8) & 0x7FFF;
        s.row_step = static_cast<int16_t>(b[4] | b[5] << 8);
        s.first = b[0];
        s.end = b[1];
        s.y_scale = 0x40000 / (b[3] + 4);
        s.x_step = ((1280 - 4 * b[2]) << 16) / 1280;
        s.x_start = -1;
    }
    if (!turbo_sprite_position) return;
    for (int i = 0; i < 512; i++) {
        const uint8_t v = turbo_sprite_position[i];
        for (int j = 0; j < 8; j++)
            if (v & (1 << j)) sprites[i >= 256 ? 8 + j : j].x_start = i & 0xFF;
    }
}

void turbo_draw_sprite_line(int n, uint32_t* buffer, int min_x, int y) {
    const SpriteRecord& s = sprites[n & 15];
    if (s.x_start < 0 || !s.data) return;
    const int offset = (s.start + s.row_step * (((s.y_scale * (y - s.first)) >> 16) + 1)) & 0x7FFF;
    int x = s.x_start > min_x ? s.x_start : min_x;
    uint32_t p = s.x_start < min_x ? static_cast<uint32_t>(s.x_step * (min_x - s.x_start)) & 0xFFFF : 0;
    for (; x < 256; x++, p += static_cast<uint32_t>(s.x_step)) {
        const uint32_t w = s.data[(offset + (p >> 16)) & (PART_WORDS - 1)];
        if (w == END_MARKER) break;
        buffer[x] |= w;
    }
}

void turbo_collision_pass() {
    if (!regions_usable()) return;
    const uint8_t* road = memory_region_base(MEMREGION_GFX2);
    const uint8_t* proms = memory_region_base(MEMREGION_PROMS);
    uint32_t buffer[256];
    uint8_t codes[256];
    for (int y = 4; y < 220; y++) road_line(y, buffer, codes, road, proms);
}

void turbo_draw_screen(Bitmap* bitmap, int32_t) {
    turbo_prepare_sprites();
    render(bitmap);
    draw_dashboard(bitmap);
    rendered = true;
}

void turbo_eof() {
    if (!rendered) {
        turbo_prepare_sprites();
        turbo_collision_pass();
    }
    rendered = false;
}
