// Liberator video. The pixel store keeps one byte a pixel (colour << 5) so
// the planet can be drawn only where the bitmap is 0. Each planet is built
// at video start into 256 lists, one a rotation, of per-row colour runs.
#include "boardvideo/liberatr.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/palette.h"

// CPU writes land in the pixel store and on the screen bitmap at once, so an update repaints the
// bitmap layer only after a palette change or on a full refresh. The planet is drawn on every
// update from the list picked by the select and frame bytes. Video start does the costly work of
// building all 512 lists, and it must succeed before anything is drawn, since the store and the
// lists stay null otherwise.
uint8_t* liberatr_bitmapram = nullptr;
uint8_t* liberatr_base_ram = nullptr;
uint8_t* liberatr_planet_frame = nullptr;
uint8_t* liberatr_planet_select = nullptr;
uint8_t* liberatr_control = nullptr;

namespace {

constexpr uint32_t PLANET_REGION = 0x89;

// Scale of each of the 128 planet lines, from 37 at top and bottom to 255 in the middle, which
// gives the round outline.
constexpr uint8_t row_width[128] = {
    37,  58,  74,  85,  95,  106, 117, 122, 128, 138, 143, 149, 154, 160, 165, 170, 176, 181, 181, 186, 192, 192,
    197, 202, 202, 207, 207, 213, 213, 218, 218, 223, 223, 229, 229, 229, 234, 234, 234, 239, 239, 239, 239, 245,
    245, 245, 245, 250, 250, 250, 250, 250, 250, 250, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    255, 255, 255, 255, 255, 255, 255, 255, 250, 250, 250, 250, 250, 250, 250, 245, 245, 245, 245, 239, 239, 239,
    239, 234, 234, 234, 229, 229, 229, 223, 223, 218, 218, 213, 213, 207, 207, 202, 202, 197, 192, 192, 186, 181,
    181, 176, 170, 165, 160, 154, 149, 143, 138, 128, 122, 117, 106, 95,  85,  74,  58,  37};

// Turns an angle in half steps into a horizontal position, closely spaced at both edges and widest
// apart in the middle. The last five entries are 255, past the end of any line.
constexpr uint8_t projection[256] = {
    0,   0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   2,   2,   2,   2,   3,   3,   3,   4,   4,   5,   5,
    5,   6,   6,   7,   7,   8,   8,   9,   9,   10,  10,  11,  11,  12,  12,  13,  14,  14,  15,  16,  16,  17,
    18,  18,  19,  20,  21,  21,  22,  23,  24,  25,  25,  26,  27,  28,  29,  30,  31,  31,  32,  33,  34,  35,
    36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  55,  56,  57,  58,
    59,  60,  61,  62,  64,  65,  66,  67,  68,  69,  70,  72,  73,  74,  75,  76,  78,  79,  80,  81,  82,  84,
    85,  86,  87,  88,  90,  91,  92,  93,  95,  96,  97,  98,  99,  101, 102, 103, 104, 106, 107, 108, 109, 111,
    112, 113, 114, 115, 117, 118, 119, 120, 121, 123, 124, 125, 126, 127, 129, 130, 131, 132, 133, 134, 135, 137,
    138, 139, 140, 141, 142, 143, 144, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160,
    161, 162, 163, 164, 165, 166, 167, 168, 168, 169, 170, 171, 172, 173, 174, 174, 175, 176, 177, 178, 178, 179,
    180, 181, 181, 182, 183, 183, 184, 185, 185, 186, 187, 187, 188, 188, 189, 189, 190, 190, 191, 191, 192, 192,
    193, 193, 194, 194, 194, 195, 195, 196, 196, 196, 197, 197, 197, 197, 198, 198, 198, 198, 198, 199, 199, 199,
    199, 199, 199, 199, 199, 199, 199, 199, 199, 255, 255, 255, 255, 255};

std::unique_ptr<uint8_t[]> pixel_store;
// planets[p][f]: the list for rotation f.
std::unique_ptr<std::vector<uint8_t>[]> planets[2];

int screen_width() { return Machine->drv ? Machine->drv->screen_width : 256; }

// Coordinates wrap at 256, so any x and y reach a valid byte of the 256 x 256 area.
uint8_t& store_at(int x, int y) { return pixel_store[static_cast<size_t>((y & 0xFF) * 256 + (x & 0xFF))]; }

void plot(Bitmap* bitmap, int x, int y, int colour) {
    if (!bitmap || !Machine->pens) return;
    pixel_plot_current(bitmap, x & 0xFF, y & 0xFF, Machine->pens[colour & 31]);
}

// Each line becomes a segment count, a starting x and then pairs of colour and length.
// draw_planet() relies on exactly this layout.
std::vector<uint8_t> build_list(const uint8_t* hi, const uint8_t* lo, int f) {
    std::vector<uint8_t> out;
    // Room for the largest list: 32 pairs and 2 leading bytes on each of 128 lines.
    out.reserve(128 * 2 * 32 + 256);
    const int width = screen_width();
    for (int k = 0; k < 128; k++) {
        const int w_row = row_width[k];
        int x_end[32], colour[32];
        int start = 31;
        for (int s = 0; s < 32; s++) {
            const uint32_t w = static_cast<uint32_t>(hi[32 * k + s]) << 8 | lo[32 * k + s];
            // Adding the rotation can carry into bit 8, which marks a segment that has come round
            // past the start.
            const uint32_t lon = (static_cast<uint32_t>(f) + (w & 0xFF) + (w >> 15)) & 0xFFFF;
            const bool back = (lon >> 8) & 1;
            // With f = 0 and w = 0x0340, lon is 0x40, the index is 128 + 1 and the table gives
            // 108. On a line of width 255 that ends the segment at 108, in colour 3.
            const int e = (lon & 0x80) ? 255 : projection[((lon & 0x7F) << 1) + ((!(w & 0x8000) && !back) ? 1 : 0)];
            x_end[s] = (w_row * e + 128) >> 8;
            colour[s] = static_cast<int>((w >> 8) & 15);
            // The first wrapped segment is where the visible line begins; without one, the walk
            // begins at segment 31.
            if (back && start == 31 && s < 31) start = s;
        }
        // Line length in half pixels, rounded up to even: width 255 gives 191, then 192.
        int line = (w_row * 192) >> 8;
        if (line & 1) line++;
        std::vector<std::pair<int, int>> segments;  // colour, clipped end
        int cur = start;
        // Walks round the ring of 32 segments, joining neighbours of equal colour, until one
        // reaches beyond the line. The limit of 32 ends the walk when none does.
        while (segments.size() < 32) {
            int last = cur, next = (cur + 1) & 31;
            while (next != start && colour[next] == colour[cur]) {
                last = next;
                next = (next + 1) & 31;
            }
            segments.emplace_back(colour[cur], std::min(line, x_end[last]));
            if (x_end[last] > line) break;
            cur = next;
        }
        out.push_back(static_cast<uint8_t>(segments.size()));
        // Centres the line: on a 256-pixel screen the length 192 starts at x = 80 and covers 96
        // pixels.
        out.push_back(static_cast<uint8_t>(width / 2 - (line + 2) / 4));
        int previous = 0;
        for (const auto& [c, end] : segments) {
            out.push_back(static_cast<uint8_t>(c));
            // Lengths are differences of rounded ends, so rounding errors do not add up: ends 5
            // and 8 give lengths 3 and 1.
            out.push_back(static_cast<uint8_t>((end + 1) / 2 - previous));
            previous = (end + 1) / 2;
        }
    }
    return out;
}

void draw_planet(Bitmap* bitmap) {
    if (!planets[0] || !planets[1] || !liberatr_planet_frame || !liberatr_planet_select || !liberatr_base_ram) return;
    // Bit 4 of the select byte picks the planet. The frame byte can be used unchecked because
    // there are 256 lists.
    const std::vector<uint8_t>& list = planets[(*liberatr_planet_select >> 4) & 1][*liberatr_planet_frame];
    size_t at = 0;
    for (int i = 0; i < 128 && at + 2 <= list.size(); i++) {
        const int y = (i + 64) & 0xFF;
        // One base colour serves eight lines, with its low four bits inverted like the low pens in
        // liberatr_colorram_w().
        const int base = (liberatr_base_ram[i >> 3] ^ 15) & 15;
        const int segments = list[at];
        int x = list[at + 1];
        at += 2;
        for (int n = 0; n < segments && at + 2 <= list.size(); n++, at += 2) {
            int sc = list[at];
            // Colours 12-15 are not used as such; they take the base colour of the line.
            if ((sc & 0x0C) == 0x0C) sc = base;
            for (int p = list[at + 1]; p > 0; p--) {
                if (store_at(x, y) == 0) plot(bitmap, x, y, sc);
                // x moves on even where a bitmap pixel hides the planet, so the rest of the run
                // keeps its place.
                x = (x + 1) & 0xFF;
            }
        }
    }
}

void set_pixel(int x, int y, uint32_t data) {
    if (!pixel_store) return;
    // Only the top three bits are kept; they select pens 16-23, clear of the planet's pens 0-15.
    store_at(x, y) = static_cast<uint8_t>(data & 0xE0);
    plot(Machine->scrbitmap, x, y, 16 + static_cast<int>((data >> 5) & 7));
}

}  // namespace

void liberatr_bitmap_w(uint32_t offset, uint32_t data) {
    if (liberatr_bitmapram) liberatr_bitmapram[offset & 0x3FFF] = static_cast<uint8_t>(data);
    const int x = static_cast<int>((offset << 2) & 0xFF), y = static_cast<int>((offset >> 6) & 0xFF);
    for (int i = 0; i < 4; i++) set_pixel(x + i, y, data);
}

// The first two bytes of bitmap RAM serve as the x and y of the pixel read here and written by
// liberatr_bitmap_xy_w().
uint32_t liberatr_bitmap_xy_r(uint32_t) {
    if (!pixel_store || !liberatr_bitmapram) return 0;
    return store_at(liberatr_bitmapram[0], liberatr_bitmapram[1]);
}

void liberatr_bitmap_xy_w(uint32_t, uint32_t data) {
    if (liberatr_bitmapram) set_pixel(liberatr_bitmapram[0], liberatr_bitmapram[1], data);
}

void liberatr_colorram_w(uint32_t offset, uint32_t data) {
    static constexpr int high_pens[8] = {16, 18, 20, 22, 17, 19, 21, 23};
    const int pen = (offset & 0x10) ? high_pens[offset & 7] : static_cast<int>((offset & 15) ^ 15);
    // The data is active low: 0xFF gives black and 0x00 gives 255, 255, 219. Blue has only two
    // bits, so its largest level is 6 rather than 7.
    const uint32_t n = ~data;
    auto field = [](uint32_t v) { return static_cast<uint8_t>(v == 0 ? 0 : v * 36 + 3); };
    palette_change_color(pen, field((n >> 3) & 7), field(n & 7), field((n >> 5) & 6));
}

int32_t liberatr_video_start() {
    // Dropping earlier buffers first lets the start run again without a stop in between.
    liberatr_video_stop();
    const uint8_t* rom = memory_region_base(PLANET_REGION);
    if (!rom || memory_region_size(PLANET_REGION) < 0x4000) {
        logerror("liberatr: the planet ROMs are missing\n");
        return 1;
    }
    const int w = screen_width(), h = Machine->drv ? Machine->drv->screen_height : 256;
    // At least 256 x 256 whatever the screen size, because store_at() addresses that whole area.
    // It starts zeroed, so the planet shows everywhere at first.
    pixel_store.reset(new (std::nothrow) uint8_t[static_cast<size_t>(std::max(w, 256) * std::max(h, 256))]());
    for (int p = 0; p < 2 && pixel_store; p++) planets[p].reset(new (std::nothrow) std::vector<uint8_t>[256]);
    if (!pixel_store || !planets[0] || !planets[1]) {
        liberatr_video_stop();
        return 1;
    }
    for (int p = 0; p < 2; p++) {
        // Planet 1 comes first in the ROM. Each planet has 4 KB of high bytes followed by 4 KB of
        // low bytes, 32 for each line.
        const uint8_t* hi = rom + (p == 1 ? 0x0000 : 0x2000);
        for (int f = 0; f < 256; f++) planets[p][f] = build_list(hi, hi + 0x1000, f);
    }
    return 0;
}

void liberatr_video_stop() {
    pixel_store.reset();
    planets[0].reset();
    planets[1].reset();
}

void liberatr_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!pixel_store) return;
    // The palette call stands first so that pending changes are applied on a full refresh too.
    if (palette_apply_changes() || full_refresh) {
        const ClipRect& v = Machine->drv->visible_area;
        for (int y = v.min_y; y <= v.max_y; y++)
            for (int x = v.min_x; x <= v.max_x; x++) {
                const uint8_t s = store_at(x, y);
                plot(bitmap, x, y, 16 + (s >> 5));
            }
    }
    draw_planet(bitmap);
}

uint8_t liberatr_pixel_store(int x, int y) { return pixel_store ? store_at(x, y) : 0; }

// The pointer leads into the stored list and holds only until the next video start or stop.
const uint8_t* liberatr_planet_list(int p, int f, int32_t* length) {
    if (!planets[p & 1]) {
        *length = 0;
        return nullptr;
    }
    const std::vector<uint8_t>& l = planets[p & 1][f & 0xFF];
    *length = static_cast<int32_t>(l.size());
    return l.data();
}
