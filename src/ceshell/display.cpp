// The display: bitmap allocation for the core, the screen bitmap, the pen
// colour cache (raw colours, colours through the gamma table, RGB565 values),
// the dirty-line maps, and the per-frame blit of the screen bitmap into the
// device frame buffer through the RGB565 table.
//
// The screen bitmap has the machine's colour depth. At depth 8 a pixel is one
// of 256 pens; at depth 16 it is one of 65,536 pens with a colour cache of
// its own (no gamma or brightness at that depth), so palettes that change
// at run time work the same way at both depths.
#include "ceshell/display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VORN_GATHER_ROWS 1
#endif

#include "ceshell/pacing.h"
#include "ceshell/platform.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/ui_services.h"
#include "device/device.h"
#include "video/gfxdecode.h"

namespace {

struct DisplayState {
    int32_t options_depth = 8;
    int32_t depth = 8;
    int32_t dirty_line = 0;
    int32_t device_type = 0;
    int32_t device_bpp = 16;
    int32_t screen_width = 240;
    int32_t screen_height = 320;
    Bitmap* screen = nullptr;
    int32_t copy_columns = 0;
    int32_t copy_rows = 0;
    int32_t source_offset = 0;
    int32_t dest_column = 0;
    int32_t x_pitch = 1;
    int32_t y_pitch = 240;
    uint32_t video_attributes = 0;
    int32_t palette_dirty = 0;
    int32_t ui_white_pen = 0;
    double gamma = 1.0;
    int32_t brightness = 100;
    uint8_t raw[256][4] = {};
    uint8_t adjusted[256][4] = {};
    uint8_t gamma_table[256] = {};
    uint16_t rgb565[256] = {};
    // Two pens at once: entry (b << 8) | a holds the RGB565 values of pen a
    // (low half) and pen b, for rows read two pixels a step. Built at the
    // first frame after one with no palette change; any change drops it.
    std::vector<uint32_t> pen_pairs;
    bool pen_pairs_valid = false;
    // Depth 16: the colour of every pen and its RGB565 value.
    std::vector<uint8_t> raw16;
    std::vector<uint16_t> rgb565_16;
    // A pen's colour changed since the last frame shown: in dirty-line mode
    // every row is copied again, since unchanged pens now show other colours.
    bool colours_changed = false;
};

DisplayState display;
void build_gamma_table();
// Until the first display start, the display behaves as started with the
// default options (gamma 1.0, full brightness).
[[maybe_unused]] const bool display_defaults_ready = (build_gamma_table(), true);

struct DirtyMaps {
    int32_t mode = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<int32_t> a, b;
    bool current_a = true;
};

DirtyMaps dirty;

// The picture starts this many rows below the frame buffer's top.
constexpr int32_t PICTURE_TOP = 31;
// The model whose frame buffer is written at a fixed address, rotated.
constexpr int32_t FIXED_BUFFER_DEVICE_TYPE = 6;
constexpr int32_t FIXED_BUFFER_X_PITCH = -320;
constexpr int32_t FIXED_BUFFER_Y_PITCH = 1;
// Every bitmap keeps this many pixels of margin on each side.
constexpr int32_t BITMAP_MARGIN = 8;
// Pens of a 16-bit screen; the last one is the interface's white, which no
// palette reaches (they use at most 65,534 pens).
constexpr uint32_t PENS16 = 65536;
constexpr uint16_t UI_WHITE_PEN16 = 0xFFFF;

void build_gamma_table() {
    for (int i = 0; i < 256; i++) {
        double v = 255.0 * display.brightness / 100.0 * std::pow(i / 255.0, 1.0 / display.gamma);
        if (!(v > 0.0)) v = 0.0;  // also catches NaN
        if (v > 255.0) v = 255.0;
        display.gamma_table[i] = static_cast<uint8_t>(v);
    }
}

void set_cache_entry(int pen, uint8_t r, uint8_t g, uint8_t b) {
    display.raw[pen][0] = r;
    display.raw[pen][1] = g;
    display.raw[pen][2] = b;
    display.raw[pen][3] = 0;
    display.adjusted[pen][0] = display.gamma_table[r];
    display.adjusted[pen][1] = display.gamma_table[g];
    display.adjusted[pen][2] = display.gamma_table[b];
    display.adjusted[pen][3] = 0;
}

void reapply_palette() {
    if (display.depth != 8) return;
    for (int i = 0; i < 256; i++) {
        if (i == display.ui_white_pen) {
            std::memcpy(display.adjusted[i], display.raw[i], 4);
            continue;
        }
        for (int k = 0; k < 3; k++) display.adjusted[i][k] = display.gamma_table[display.raw[i][k]];
        display.adjusted[i][3] = 0;
    }
    display.palette_dirty = 1;
    display.colours_changed = true;
}

void set_pen16(uint32_t pen, uint8_t r, uint8_t g, uint8_t b) {
    uint8_t* c = &display.raw16[3 * pen];
    c[0] = r;
    c[1] = g;
    c[2] = b;
    const uint16_t v = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    if (display.rgb565_16[pen] != v) display.colours_changed = true;
    display.rgb565_16[pen] = v;
}

// Sets the depth; a 16-bit screen gets its pen tables, all black but the
// interface's white.
void use_depth(int32_t depth) {
    display.depth = depth;
    if (depth == 16) {
        display.raw16.assign(3 * PENS16, 0);
        display.rgb565_16.assign(PENS16, 0);
        set_pen16(UI_WHITE_PEN16, 255, 255, 255);
    } else {
        display.raw16 = {};
        display.rgb565_16 = {};
    }
}

uint8_t black_pen() {
    for (int i = 0; i < 256; i++)
        if (display.raw[i][0] == 0 && display.raw[i][1] == 0 && display.raw[i][2] == 0) return static_cast<uint8_t>(i);
    return 0;
}

void set_ui_font_colors(uint16_t black, uint16_t white) {
    GraphicsSet* font = Machine->uifont;
    if (!font || !font->colortable) return;
    font->colortable[0] = black;
    font->colortable[1] = white;
    font->colortable[2] = white;
    font->colortable[3] = black;
}

}  // namespace

int32_t display_start(const PortOptions* options) {
    display = DisplayState{};
    if (options) {
        display.dirty_line = options->dirty_line;
        display.options_depth = options->depth <= 8 ? 8 : 16;
        display.gamma = options->gamma < 0.0 ? 0.0 : options->gamma;
        display.brightness = options->brightness < 0 ? 0 : options->brightness;
        display.device_type = options->device_type;
    }
    use_depth(display.options_depth);
    pacing_start(options);
    build_gamma_table();
    return 0;
}

const uint16_t* display_rgb565_table() { return display.rgb565; }
Bitmap* display_screen_bitmap() { return display.screen; }
int32_t display_ui_white_pen() { return display.ui_white_pen; }
int32_t display_palette_dirty() { return display.palette_dirty; }

void display_push_palette() {
    if (display.device_bpp != 16) return;
    display.pen_pairs_valid = false;
    for (int i = 0; i < 256; i++) {
        const uint8_t* c = display.adjusted[i];
        display.rgb565[i] = static_cast<uint16_t>(((c[0] / 8) << 11) | ((c[1] / 4) << 5) | (c[2] >> 3));
    }
}

// ---------------------------------------------------------------------------
// Bitmaps
// ---------------------------------------------------------------------------

Bitmap* host_bitmap_alloc(int32_t width, int32_t height, int32_t depth) {
    if (Machine->orientation & ORIENTATION_SWAP_XY) std::swap(width, height);
    // Sizes beyond any screen are refused rather than overflowing the layout.
    if (width <= 0 || height <= 0 || width > 0x8000 || height > 0x8000 || (depth != 8 && depth != 16)) return nullptr;
    const int32_t m = BITMAP_MARGIN;
    const size_t stride = static_cast<size_t>((width + 7) & ~7) + 2 * m;  // pixels
    const size_t bytes_pp = static_cast<size_t>(depth / 8);
    auto* b = new (std::nothrow) Bitmap{};
    if (!b) return nullptr;
    b->pixel_memory = static_cast<uint8_t*>(std::calloc(stride * (height + 2 * m), bytes_pp));
    b->line = new (std::nothrow) uint8_t*[height];
    if (!b->pixel_memory || !b->line) {
        std::free(b->pixel_memory);
        delete[] b->line;
        delete b;
        return nullptr;
    }
    b->width = width;
    b->height = height;
    b->depth = depth;
    for (int32_t i = 0; i < height; i++)
        b->line[i] = b->pixel_memory + ((m + i) * stride + m) * bytes_pp;
    host_bitmap_clear(b);
    return b;
}

void host_bitmap_free(Bitmap* bitmap) {
    if (!bitmap) return;
    std::free(bitmap->pixel_memory);
    delete[] bitmap->line;
    delete bitmap;
}

void host_bitmap_clear(Bitmap* bitmap) {
    if (!bitmap) return;
    const size_t row_bytes = static_cast<size_t>(bitmap->width) * (bitmap->depth / 8);
    const uint8_t fill = bitmap->depth == 8 ? black_pen() : 0;
    for (int y = 0; y < bitmap->height; y++) std::memset(bitmap->line[y], fill, row_bytes);
    if (bitmap == Machine->scrbitmap) {
        full_refresh_pending = 1;
        host_dirty_mark(0, 0, bitmap->width - 1, bitmap->height - 1, 0);
    }
}

// ---------------------------------------------------------------------------
// The game display
// ---------------------------------------------------------------------------

Bitmap* host_display_create(int32_t width, int32_t height, int32_t depth, uint32_t video_attributes) {
    const DeviceScreenInfo info = device_screen_info();
    display.device_bpp = info.bits_per_pixel;
    display.screen_width = info.width;
    display.screen_height = info.height;
    display.video_attributes = video_attributes;
    // The screen takes the machine's colour depth, so that the pixel
    // functions chosen for that depth fit the bitmap they write.
    use_depth(depth == 16 ? 16 : 8);
    if (display.dirty_line) {
        if (Machine->orientation & ORIENTATION_SWAP_XY)
            dirty_map_init(height, width, 1);
        else
            dirty_map_init(width, height, 1);
    }
    display.screen = host_bitmap_alloc(width, height, display.depth);
    if (!display.screen) {
        dirty_map_close();
        return nullptr;
    }
    if (Machine->gamedrv && Machine->gamedrv->description) {
        std::string title = std::string(Machine->gamedrv->description) + " - VORNCE3";
        play_window_set_title(title.c_str());
    }
    if (display.device_type == FIXED_BUFFER_DEVICE_TYPE) {
        display.x_pitch = FIXED_BUFFER_X_PITCH;
        display.y_pitch = FIXED_BUFFER_Y_PITCH;
    } else {
        display.x_pitch = info.x_pitch;
        display.y_pitch = info.y_pitch;
    }
    // The play window comes up with its background erased.
    device_frame_buffer_clear();

    const int32_t w = display.screen->width, h = display.screen->height;
    const bool vector = (video_attributes & VIDEO_VECTOR_DISPLAY) != 0;
    display.source_offset = 0;
    display.dest_column = 0;
    if (!vector) {
        if (w > display.screen_width)
            display.source_offset = (w - display.screen_width) / 2;
        else if (w < display.screen_width)
            display.dest_column = (display.screen_width - w) / 2;
    }
    display.copy_columns = std::min(w, display.screen_width);
    display.copy_rows = std::min(h, display.screen_height - PICTURE_TOP);
    // The interface keeps to the columns and rows that reach the screen.
    const int32_t shown_left = display.source_offset, shown_right = display.source_offset + display.copy_columns - 1;
    const int32_t shown_bottom = display.copy_rows - 1;
    if (!vector)
        ui_set_visible_area(std::max(10, shown_left), 0, std::min(w - 10, shown_right), std::min(h - 1, shown_bottom));
    else
        ui_set_visible_area(std::max(15, shown_left), 0, std::min(w - 5, shown_right), std::min(h - 1, shown_bottom));
    return display.screen;
}

// One row of pens (8- or 16-bit) into consecutive frame-buffer pixels, eight
// at a time (the pointers never overlap: the table and the frame buffer are
// the display's and the device's, the row is the bitmap's). Not vectorised: a
// table look-up per pixel has no vector form here, and the compiler's
// attempt goes through the stack.
template <typename Pen>
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-vectorize")))
#endif
static void copy_row(uint16_t* __restrict d, const Pen* __restrict src, const uint16_t* __restrict table,
                     int32_t columns) {
    int32_t j = 0;
    for (; j + 8 <= columns; j += 8) {
        d[j] = table[src[j]];
        d[j + 1] = table[src[j + 1]];
        d[j + 2] = table[src[j + 2]];
        d[j + 3] = table[src[j + 3]];
        d[j + 4] = table[src[j + 4]];
        d[j + 5] = table[src[j + 5]];
        d[j + 6] = table[src[j + 6]];
        d[j + 7] = table[src[j + 7]];
    }
    for (; j < columns; j++) d[j] = table[src[j]];
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool PEN_PAIRS_USABLE = true;
#else
constexpr bool PEN_PAIRS_USABLE = false;
#endif

static void build_pen_pairs() {
    display.pen_pairs.resize(256 * 256);
    uint32_t* out = display.pen_pairs.data();
    for (uint32_t b = 0; b < 256; b++, out += 256) {
        const uint32_t high = static_cast<uint32_t>(display.rgb565[b]) << 16;
        for (uint32_t a = 0; a < 256; a++) out[a] = display.rgb565[a] | high;
    }
    display.pen_pairs_valid = true;
}

// The same row two pixels a step through the pen pairs (a little-endian
// load of two pens is the pair's index, its store the two pixels). Kept to
// one load and one store a pair: merged, they cost shifts and masks.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-vectorize", "no-store-merging")))
#endif
static void copy_row8_pairs(uint16_t* __restrict d, const uint8_t* __restrict src, const uint32_t* __restrict pairs,
                            const uint16_t* __restrict table, int32_t columns, int32_t j = 0) {
    for (; j + 8 <= columns; j += 8) {
        for (int32_t k = 0; k < 8; k += 2) {
            uint16_t two;
            std::memcpy(&two, src + j + k, sizeof two);
            const uint32_t pixels = pairs[two];
            std::memcpy(d + j + k, &pixels, sizeof pixels);
        }
    }
    for (; j < columns; j++) d[j] = table[src[j]];
}

#ifdef VORN_GATHER_ROWS
// The same row sixteen pixels a step where the processor gathers: eight pen
// pairs looked up in one instruction. The rest of the row (under sixteen
// pixels) goes through the pair copy above.
__attribute__((target("avx2"))) static void copy_row8_gather(uint16_t* __restrict d, const uint8_t* __restrict src,
                                                             const uint32_t* __restrict pairs,
                                                             const uint16_t* __restrict table, int32_t columns) {
    int32_t j = 0;
    for (; j + 16 <= columns; j += 16) {
        const __m128i pens = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + j));
        const __m256i two_pens = _mm256_cvtepu16_epi32(pens);
        const __m256i pixels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(pairs), two_pens, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + j), pixels);
    }
    copy_row8_pairs(d, src, pairs, table, columns, j);
}

// Asked once, at start-up (the processor's features read first: this may
// run before the library's own start-up code has read them).
static const bool gather_rows = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

static void copy_row8_paired(uint16_t* d, const uint8_t* src, const uint32_t* pairs, const uint16_t* table,
                             int32_t columns) {
#ifdef VORN_GATHER_ROWS
    if (gather_rows) return copy_row8_gather(d, src, pairs, table, columns);
#endif
    copy_row8_pairs(d, src, pairs, table, columns);
}

// Copies the screen bitmap into the frame buffer: the picture starts
// PICTURE_TOP rows down at dest_column, every pen through the RGB565 table
// of its depth, rows stepped by the model's pitches.
// In dirty-line mode, for machines that report their drawing, only rows
// marked in this or the previous shown frame are copied.
static bool blit_screen() {
    const Bitmap* b = display.screen;
    if (!b) return false;
    uint16_t* fb;
    const bool fixed = display.device_type == FIXED_BUFFER_DEVICE_TYPE;
    if (fixed) {
        fb = device_fixed_frame_buffer();
    } else {
        fb = device_frame_buffer_begin();
        if (!fb) return false;  // not drawable now; the next frame tries again
    }
    const std::ptrdiff_t xp = display.x_pitch, yp = display.y_pitch;
    uint16_t* row_start = fb + PICTURE_TOP * yp + display.dest_column * xp;
    const bool only_dirty =
        display.dirty_line && (display.video_attributes & VIDEO_DIRTY_LINES) && !display.colours_changed;
    const int32_t columns = display.copy_columns, offset = display.source_offset;
    const uint32_t* pairs = display.pen_pairs_valid ? display.pen_pairs.data() : nullptr;
    for (int32_t i = 0; i < display.copy_rows; i++, row_start += yp) {
        if (only_dirty && !dirty_map_row_dirty(i)) continue;
        uint16_t* d = row_start;
        if (b->depth == 8) {
            const uint8_t* src = b->line[i] + offset;
            const uint16_t* table = display.rgb565;
            if (xp == 1 && pairs)
                copy_row8_paired(d, src, pairs, table, columns);
            else if (xp == 1)
                copy_row(d, src, table, columns);
            else
                for (int32_t j = 0; j < columns; j++, d += xp) *d = table[src[j]];
        } else if (!display.rgb565_16.empty()) {
            const uint16_t* src = reinterpret_cast<const uint16_t*>(b->line[i]) + offset;
            const uint16_t* table = display.rgb565_16.data();
            if (xp == 1)
                copy_row(d, src, table, columns);
            else
                for (int32_t j = 0; j < columns; j++, d += xp) *d = table[src[j]];
        }
    }
    if (!fixed) device_frame_buffer_end();
    return true;
}

void display_draw() {
    if (display.palette_dirty)
        display_push_palette();
    else if (PEN_PAIRS_USABLE && !display.pen_pairs_valid && display.device_bpp == 16 && display.screen &&
             display.screen->depth == 8)
        build_pen_pairs();
    if (blit_screen()) display.colours_changed = false;
    display.palette_dirty = 0;
    const Bitmap* b = display.screen;
    if (b)
        device_frame_shown(b->width, b->height, b->depth, b->line);
    else
        device_frame_shown(0, 0, 8, nullptr);
    pump_messages();
}

void host_display_close() {
    dirty_map_close();
    host_bitmap_free(display.screen);
    display.screen = nullptr;
}

// ---------------------------------------------------------------------------
// Pens
// ---------------------------------------------------------------------------

int32_t host_colors_allocate(uint32_t total_colors, const uint8_t* palette, uint16_t* pens, int32_t) {
    if (display.depth != 8) {
        // Pen i shows colour i; the interface draws with pen 0 (black in
        // every palette) and its own white pen.
        if (display.raw16.empty() || total_colors > PENS16 - 1) return 1;
        for (uint32_t i = 0; i < total_colors; i++) {
            pens[i] = static_cast<uint16_t>(i);
            set_pen16(i, palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
        }
        display.ui_white_pen = UI_WHITE_PEN16;
        set_ui_font_colors(0, UI_WHITE_PEN16);
        return 0;
    }
    const uint32_t n = std::min<uint32_t>(total_colors, 256);
    if (n < 255) {
        for (uint32_t i = 0; i < n; i++) pens[i] = static_cast<uint16_t>(255 - i);
        set_cache_entry(0, 0, 0, 0);
        set_cache_entry(1, 255, 255, 255);
        display.ui_white_pen = 1;
        set_ui_font_colors(0, 1);
    } else {
        uint32_t darkest = 0, brightest = 0;
        int32_t dark_bound = 3 * 255 * 255, bright_bound = 0;
        for (uint32_t i = 0; i < n; i++) {
            const uint8_t* c = palette + 3 * i;
            const int32_t sum = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
            if (sum < dark_bound) {
                dark_bound = sum;
                darkest = i;
            }
            if (sum > bright_bound) {
                bright_bound = sum;
                brightest = i;
            }
        }
        for (uint32_t i = 0; i < n; i++) pens[i] = static_cast<uint16_t>(i);
        pens[darkest] = 0;
        pens[0] = static_cast<uint16_t>(darkest);
        set_ui_font_colors(pens[darkest], pens[brightest]);
        display.ui_white_pen = pens[brightest];
    }
    for (uint32_t i = 0; i < n; i++) set_cache_entry(pens[i], palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
    display_push_palette();
    display.colours_changed = true;
    return 0;
}

void host_pen_modify(int32_t pen, uint8_t r, uint8_t g, uint8_t b) {
    if (display.depth == 16) {
        // Taken at once: the blit reads the table every frame.
        if (pen >= 0 && pen < static_cast<int32_t>(UI_WHITE_PEN16) && !display.raw16.empty()) set_pen16(pen, r, g, b);
        return;
    }
    if (pen < 0 || pen > 255) return;
    const uint8_t* c = display.raw[pen];
    if (c[0] == r && c[1] == g && c[2] == b) return;
    set_cache_entry(pen, r, g, b);
    display.palette_dirty = 1;
    display.colours_changed = true;
}

void host_pen_query(int32_t pen, uint8_t* r, uint8_t* g, uint8_t* b) {
    if (display.depth == 8) {
        if (pen < 0 || pen >= 256) pen = 0;
        *r = display.raw[pen][0];
        *g = display.raw[pen][1];
        *b = display.raw[pen][2];
        return;
    }
    if (display.raw16.empty()) {
        *r = *g = *b = 0;
        return;
    }
    if (pen < 0 || pen >= static_cast<int32_t>(PENS16)) pen = 0;
    const uint8_t* c = &display.raw16[3 * static_cast<size_t>(pen)];
    *r = c[0];
    *g = c[1];
    *b = c[2];
}

void host_gamma_set(float gamma) {
    if (display.depth == 8) {
        display.gamma = std::clamp(static_cast<double>(gamma), 0.2, 3.0);
        build_gamma_table();
    }
    reapply_palette();
}

float host_gamma_get() { return static_cast<float>(display.gamma); }

void host_brightness_set(int32_t percent) {
    if (display.depth == 8) {
        display.brightness = percent;
        build_gamma_table();
    }
    reapply_palette();
}

int32_t host_brightness_get() { return display.brightness; }

// ---------------------------------------------------------------------------
// Dirty-line maps
// ---------------------------------------------------------------------------

void dirty_map_init(int32_t width, int32_t height, int32_t mode) {
    if (mode != 1 || width <= 0 || height <= 0) {
        dirty.mode = 0;
        return;
    }
    dirty.width = width;
    dirty.height = height;
    dirty.a.assign(height, 0);
    dirty.b.assign(height, 0);
    dirty.current_a = true;
    dirty.mode = 1;
    dirty_map_swap();
    dirty_map_swap();
}

void dirty_map_close() {
    dirty.a.clear();
    dirty.b.clear();
    dirty.mode = 0;
}

void dirty_map_swap() {
    if (dirty.mode != 1) return;
    dirty.current_a = !dirty.current_a;
    std::fill((dirty.current_a ? dirty.a : dirty.b).begin(), (dirty.current_a ? dirty.a : dirty.b).end(), 0);
}

int32_t dirty_map_row_dirty(int32_t y) {
    if (dirty.mode != 1 || y < 0 || y >= dirty.height) return 0;
    return (dirty.a[y] + dirty.b[y]) != 0;
}

void host_dirty_mark(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t) {
    if (!display.dirty_line || dirty.mode != 1) return;
    x1 = std::clamp(x1, 0, dirty.width - 1);
    x2 = std::clamp(x2, 0, dirty.width - 1);
    y1 = std::clamp(y1, 0, dirty.height - 1);
    y2 = std::clamp(y2, 0, dirty.height - 1);
    if (y2 < y1) return;
    std::vector<int32_t>& cur = dirty.current_a ? dirty.a : dirty.b;
    for (int32_t y = y1; y <= y2; y++) cur[y] += x2 - x1 + 1;
}

void dirty_map_mark_pixel(int32_t, int32_t y) {
    if (dirty.mode != 1) return;
    y = std::clamp(y, 0, dirty.height - 1);
    (dirty.current_a ? dirty.a : dirty.b)[y] += 1;
}
