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

// One road line's road codes, with the second sprite list added where the
// road asks for it; `pixel` is called for every column from 8 to 255. The
// registers are copied first and the collisions gathered locally, so that
// the callers' pixel stores do not force them to be read again.
template <typename Pixel>
void walk_line(int y, uint32_t* buffer, const uint8_t* road, const uint8_t* proms, Pixel pixel) {
    const TurboRegisters& r = turbo_regs;
    int u = (y + r.road_offset) & 0xFF;
    if (!(r.road_bank & 0x80)) u ^= 0xFF;
    const int split = r.road_split;
    std::memset(buffer, 0, 256 * sizeof(uint32_t));
    draw_list(list1, buffer, 0, y);
    bool switched = false;
    const int bank = (r.road_bank << 5) & 0x7E0;
    const uint8_t* road_prom = proms + 0xB40;
    const uint8_t* collision_prom = proms + 0xB60;
    // The four thresholds of each side.
    int th[2][4];
    for (int side = 0; side < 2; side++) {
        const int k = side == 0 ? r.left_select : r.right_select;
        th[side][0] = road[u + (k & 0x0F) * 256];
        th[side][1] = road[0x1000 + u + (k & 0x0F) * 256];
        th[side][2] = road[0x2000 + u + (k >> 4) * 256];
        th[side][3] = road[0x3000 + u + (k >> 4) * 256];
    }
    uint8_t collision = 0;
    for (int q = 8; q < 256; q += 8) {
        uint32_t g = road[bank + 0x4000 + q / 8];
        for (int x = q; x < q + 8; x++, g <<= 1) {
            const bool left = x + split < 256;
            const int* t = th[left ? 0 : 1];
            const int code = road_prom[((g >> 7) & 1) << 4 | (x + t[3] >= 256) << 3 | (x + t[2] >= 256) << 2 |
                                       (x + t[1] >= 256) << 1 | (x + t[0] >= 256)];
            const uint32_t i = buffer[x];
            if (!switched && (code & 0x20)) {
                switched = true;
                draw_list(list2, buffer, x + 2, y);
            }
            collision |= collision_prom[((i >> 24) & 7) | ((code & 0x30) >> 1)];
            pixel(x, q, code, i, left);
        }
    }
    turbo_regs.collision |= collision;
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

void render(Bitmap* bitmap) {
    if (!regions_usable() || !Machine->pens) return;
    const uint8_t* road = memory_region_base(MEMREGION_GFX2);
    const uint8_t* proms = memory_region_base(MEMREGION_PROMS);
    const TurboRegisters& r = turbo_regs;
    const ColourChain chain{Machine->pens, 128 * ((r.palette_b >> 1) & 3), proms + 0x200 + 0x80 * (r.palette_a & 7),
                            proms + 0x600 + 0x200 * ((r.palette_a >> 3) & 1)};
    const uint8_t* fg_prom = proms + 0xA00;
    const uint16_t* back = back_table.get() + 16 * (r.palette_b & 1);
    const int back_colour[2] = {back[r.back_colours & 0x0F], back[r.back_colours >> 4]};
    // Pixels without sprite bits depend only on the side, the character
    // bank, four foreground bits and the road colour: worked out once.
    uint16_t plain[2][2][16][8];
    for (int side = 0; side < 2; side++)
        for (int cb = 0; cb < 2; cb++)
            for (int f = 0; f < 16; f++)
                for (int rc = 0; rc < 8; rc++) plain[side][cb][f][rc] = chain(0, f, back_colour[side], rc, cb << 4);
    const uint32_t orientation = Machine->orientation;
    const int bw = bitmap->width, bh = bitmap->height;
    const ptrdiff_t pitch = bitmap->height > 1 ? bitmap->line[1] - bitmap->line[0] : 0;
    const bool wide = bitmap->depth == 16;
    const int bytes = wide ? 2 : 1;
    uint32_t buffer[256];
    uint16_t line[256];
    for (int y = 4; y < 220; y++) {
        const int char_row = (y >> 3) - 1;
        uint32_t e = 0;
        int char_bank = 0, h = 0;
        walk_line(y, buffer, road, proms, [&](int x, int q, int code, uint32_t i, bool left) {
            if (x == q) {
                const int cell = char_row * 32 + q / 8 - 1;
                const int t = cell >= 0 && cell < videoram_size && videoram ? videoram[cell] : 0;
                e = fg_rows[t * 8 + (y & 7)];
                char_bank = (t >> 3) & 0x10;
                h = t & 0xFC;
            }
            const int f = fg_prom[h | (e & 3)];
            line[x] = i == 0 ? plain[left ? 0 : 1][char_bank >> 4][f & 15][code & 7]
                             : chain(i, f, back_colour[left ? 0 : 1], code & 7, char_bank);
            e >>= 2;
        });
        // Game pixels (8..255, y + 60) through the orientation: where the
        // first lands and how far one step in x moves.
        const int row = y + 60;
        int x0 = 8, y0 = row, x1 = 9, y1 = row;
        orient_point(orientation, bw, bh, x0, y0);
        orient_point(orientation, bw, bh, x1, y1);
        uint8_t* at = bitmap->line[y0] + x0 * bytes;
        const ptrdiff_t step = (y1 - y0) * pitch + (x1 - x0) * bytes;
        if (wide)
            for (int x = 8; x < 256; x++, at += step) *reinterpret_cast<uint16_t*>(at) = line[x];
        else
            for (int x = 8; x < 256; x++, at += step) *at = static_cast<uint8_t>(line[x]);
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
    back_table.reset(new (std::nothrow) uint16_t[32]);
    if (!sprite_data || !fg_rows || !back_table) {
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
        }
    for (int i = 0; i < 32; i++) back_table[i] = static_cast<uint16_t>(proms[0xB20 + i] << 8 | proms[0xB00 + i]);
    rendered = false;
    return 0;
}

void turbo_video_stop() {
    sprite_data.reset();
    fg_rows.reset();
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
    for (int y = 4; y < 220; y++) walk_line(y, buffer, road, proms, [](int, int, int, uint32_t, bool) {});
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
