// Williams bitmap video and blitter. Video RAM byte column x 256 + line holds
// pixels 2 x column (upper nibble) and 2 x column + 1 (lower nibble) of that
// line. The picture is drawn in bands of 16 lines from the board's scanline
// timers, so it shows video RAM as the beam found it. The first generation
// redraws only lines marked dirty by video RAM writes and blits; Blaster and
// the second generation redraw every line of a band.
//
// The blitter runs a whole blit inside the write to its control register; it
// charges no CPU time and does not hold the CPU.
#include "boardvideo/williams.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/pixel_row.h"
#include "video/drawgfx.h"
#include "video/palette.h"
#include "video/paletteram.h"

// Keeps a bitmap video RAM that CPU writes and blits fill, and turns it into screen pixels sixteen
// lines at a time. The start functions allocate the buffers and choose the blitter variant from
// the configuration, which must therefore be set beforehand; the two special starts run the common
// one first and add their own tables. Blits write straight into video RAM below a limit and
// through the memory handlers above it. The draw-screen functions only settle the palette and
// per-frame state, while the band functions put the pixels into the screen bitmap.
WilliamsVideoConfig williams_video_config;
uint8_t* williams_blitterram = nullptr;
int32_t williams_videoram_size = 0;
uint8_t* blaster_color_bytes = nullptr;
uint8_t* blaster_line_flags = nullptr;
uint8_t* blaster_video_control = nullptr;
uint8_t* williams2_scroll_lo = nullptr;
uint8_t* williams2_scroll_hi = nullptr;
uint8_t* williams2_blit_window = nullptr;
// In the clipping variant, blitter writes at or above this address are dropped; CPU writes are not
// tested against it.
uint32_t williams_clip_address = 0xFFFF;
// When the low two bits are 3, palette RAM takes the place of video RAM for writes.
uint8_t williams2_bank = 0;

namespace {

// 152 columns of 256 lines, which is 304 pixels across.
constexpr uint32_t VRAM_BYTES = 0x9800;
// The CPU may run code from the banks over video RAM and palette RAM, and it
// keeps fetching through a bank's base until its next jump, up to address
// 0xFFFF: both buffers reach that far behind the addresses they start at.
constexpr uint32_t VRAM_ALLOC = 0x10000;
constexpr uint32_t PALETTE_ALLOC = 0x8000;

// The blitter variants. SET_CLIP tests the clip address, SET_BLASTER passes pixels through the
// remap table, and SET_SECOND follows the bank and the window register.
enum BlitSet { SET_FIRST, SET_CLIP, SET_BLASTER, SET_SECOND };

uint8_t* vram = nullptr;
// Indexed by screen line, which is the low byte of a video RAM address.
uint8_t line_dirty[256];
BlitSet blit_set = SET_FIRST;

// Blaster.
uint8_t* remap_tables = nullptr;  // 256 x 256
const uint8_t* remap = nullptr;   // the selected table; null: identity
uint8_t erase_flag = 0;
// Palette entry shown for pixel value 0. It carries over from line to line and band to band until
// a flagged line changes it, and returns to 0 in blaster_draw_screen.
int32_t color0_entry = 0;

// Second generation.
uint8_t* paletteram2 = nullptr;  // 1,024 two-byte entries
// Both count groups of 16 palette entries, so bank 3 starts at entry 48.
int32_t fg_bank = 0, bg_bank = 0;

// Multiplier for a 4-bit gun: the top value 17 takes 15 to 255, while 0 makes the colour black.
constexpr uint8_t intensity[16] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// ---------------------------------------------------------------------------
// Blitter

uint32_t direct_limit() {
    // Addresses below the result are video RAM the blitter may touch directly. With the palette
    // bank selected the limit is 0, so every byte goes through the memory handlers instead.
    switch (blit_set) {
        case SET_BLASTER: return 0x9700;
        case SET_SECOND: return (williams2_bank & 3) == 3 ? 0 : 0x9000;
        default: return 0x9800;
    }
}

uint8_t dest_read(uint32_t a, uint32_t limit) {
    // Blit addresses are summed in 32 bits and may run past 0xFFFF; the mask wraps them to the
    // 16-bit address space.
    a &= 0xFFFF;
    if (a < limit) return vram[a];
    return static_cast<uint8_t>(mem_read_byte_a16(a));
}

void dest_write(uint32_t a, uint32_t limit, uint8_t v) {
    a &= 0xFFFF;
    if (blit_set == SET_CLIP && a >= williams_clip_address) return;
    if (a < limit) {
        vram[a] = v;
        return;
    }
    // A nonzero window register protects 0x9000-0xBFFF from the blitter in the second generation.
    if (blit_set == SET_SECOND && a >= 0x9000 && a <= 0xBFFF && williams2_blit_window && *williams2_blit_window)
        return;
    mem_write_byte_a16(a, v);
}

// One destination byte from the source pixels that land on it: `even` and
// `odd` are (source byte, position in it) or absent.
struct Incoming {
    bool present = false;
    uint8_t value = 0;  // the raw source nibble
    int pos = 0;        // 0 the source's even pixel, 1 its odd pixel
};

void put_byte(uint32_t a, uint32_t limit, uint8_t k, uint8_t solid, Incoming even, Incoming odd, bool last_shifted) {
    // Bits of k used here: 0x08 skips zero pixels, 0x10 writes the solid colour instead of the
    // source, 0x80 suppresses the even source pixel and 0x40 the odd one.
    const bool transparent = k & 0x08, solid_mode = k & 0x10;
    uint8_t ve = even.value, vo = odd.value;
    if (blit_set == SET_BLASTER && remap) {
        // The table maps a pair of pixels at once, and a missing pixel counts as 0 in the index.
        const uint8_t m = remap[(even.present ? even.value << 4 : 0) | (odd.present ? odd.value : 0)];
        ve = m >> 4;
        vo = m & 15;
    }
    const auto writes = [&](const Incoming& p, uint8_t v) {
        if (!p.present) return false;
        // Suppression follows the place of the pixel in the source byte, not where it lands, so in
        // a shifted blit bit 0x80 blocks the lower nibble of the destination.
        if (p.pos == 0 ? (k & 0x80) : (k & 0x40)) return false;
        // Zero is tested after the remap but before the solid colour is put in, so the source
        // still gives the shape of a solid blit.
        return !(transparent && v == 0);
    };
    const bool we = writes(even, ve), wo = writes(odd, vo);
    // A byte with nothing to draw is neither read nor written when transparent. Otherwise it is
    // written back even if unchanged, which counts where the address belongs to a memory handler.
    // The extra last byte of a shifted Blaster blit is written back as well.
    if (transparent && !we && !wo && !(blit_set == SET_BLASTER && last_shifted)) return;
    const auto out = [&](const Incoming& p, uint8_t v) -> uint8_t {
        return solid_mode ? (p.pos == 0 ? solid >> 4 : solid & 15) : v;
    };
    uint8_t d = dest_read(a, limit);
    // The even pixel is the upper nibble: 0x34 with only an even 7 arriving becomes 0x74, and the
    // other pixel is kept.
    if (we) d = static_cast<uint8_t>((d & 0x0F) | out(even, ve) << 4);
    if (wo) d = static_cast<uint8_t>((d & 0xF0) | out(odd, vo));
    dest_write(a, limit, d);
}

}  // namespace

void williams_blit(uint8_t k, uint8_t solid, uint16_t source, uint16_t dest, uint8_t wreg, uint8_t hreg) {
    // Copies a rectangle of w x h bytes. Sizes come XORed with a value from the configuration, and
    // the destination bytes are merged by put_byte.
    const uint32_t xv = williams_video_config.blitter_xor;
    uint32_t w = (wreg ^ xv) & 0xFF, h = (hreg ^ xv) & 0xFF;
    // After the XOR, 0 counts as 1 and 0xFF as 256. With an XOR value of 4, register value 4 means
    // 1 and 0xFB means 256.
    w = w == 0 ? 1 : w == 0xFF ? 256 : w;
    h = h == 0 ? 1 : h == 0xFF ? 256 : h;
    // With both pixels suppressed no nibble could change, so the transfer is skipped; the lines
    // are still marked below.
    if (vram && (k & 0xC0) != 0xC0) {
        // Bit 0 for the source and bit 1 for the destination choose the layout. When set, bytes
        // step by 256, one screen column, and rows by 1, one line; when clear, the data is one run
        // of consecutive bytes.
        const uint32_t sbyte = (k & 1) ? 256 : 1, srow = (k & 1) ? 1 : w;
        const uint32_t dbyte = (k & 2) ? 256 : 1, drow = (k & 2) ? 1 : w;
        const uint32_t limit = direct_limit();
        for (uint32_t r = 0; r < h; r++) {
            const uint32_t s = source + r * srow, d = dest + r * drow;
            if (!(k & 0x20)) {
                for (uint32_t i = 0; i < w; i++) {
                    const uint8_t b = static_cast<uint8_t>(mem_read_byte_a16((s + i * sbyte) & 0xFFFF));
                    put_byte(d + i * dbyte, limit, k, solid, {true, static_cast<uint8_t>(b >> 4), 0},
                             {true, static_cast<uint8_t>(b & 15), 1}, false);
                }
                continue;
            }
            // Shifted by one pixel, w source bytes spread over w + 1 destination bytes. Source
            // 0x12 0x34 puts 1 in the lower nibble of the first, 2 and 3 in the second, and 4 in
            // the upper nibble of the third.
            uint8_t prev = 0;
            for (uint32_t i = 0; i <= w; i++) {
                Incoming even, odd;
                // This must read prev before the next source byte replaces it below.
                if (i > 0) even = {true, static_cast<uint8_t>(prev & 15), 1};
                if (i < w) {
                    prev = static_cast<uint8_t>(mem_read_byte_a16((s + i * sbyte) & 0xFFFF));
                    odd = {true, static_cast<uint8_t>(prev >> 4), 0};
                }
                put_byte(d + i * dbyte, limit, k, solid, even, odd, i == w);
            }
        }
    }
    // Lines that may have changed. A screen-shaped blit touches h of them; a linear one can touch
    // a new line with each byte, and the added w also covers the extra byte of a shifted blit.
    // Beyond 256 every line is marked already.
    uint32_t n = (k & 2) ? h : w + w * h;
    n = std::min<uint32_t>(n, 256);
    // The line number wraps within the column: 20 lines from 0x12F8 mark 0xF8-0xFF and then
    // 0x00-0x0B.
    for (uint32_t i = 0; i < n; i++) line_dirty[(dest + i) & 0xFF] = 1;
}

void williams_blitter_w(uint32_t offset, uint32_t data) {
    // The blitter's own writes may land on its registers: they are stored,
    // but the start register does not start another blit while one runs.
    static bool blitting = false;
    offset &= 7;
    if (!williams_blitterram) return;
    williams_blitterram[offset] = static_cast<uint8_t>(data);
    // Only register 0 starts a blit, so the other seven must be written before it.
    if (offset != 0 || blitting) return;
    const uint8_t* r = williams_blitterram;
    logerror("---------- Blit %02X--------------PC: %04X\n", r[0], active_cpu_pc());
    logerror("Source : %02X %02X\n", r[2], r[3]);
    logerror("Dest   : %02X %02X\n", r[4], r[5]);
    logerror("W H    : %02X %02X (%d,%d)\n", r[6], r[7], r[6] ^ 4, r[7] ^ 4);
    logerror("Mask   : %02X\n", r[1]);
    blitting = true;
    // The registers are passed by value: a blit that overwrites them does not alter its own size
    // or addresses.
    williams_blit(r[0], r[1], static_cast<uint16_t>(r[2] << 8 | r[3]), static_cast<uint16_t>(r[4] << 8 | r[5]),
                  r[6], r[7]);
    blitting = false;
}

namespace {
void set_color2(int color, uint32_t entry);
void reload_bg();
}  // namespace

// ---------------------------------------------------------------------------
// Start and stop

uint8_t* williams_videoram() { return vram; }
uint8_t* williams_line_dirty() { return line_dirty; }
uint8_t* williams2_paletteram() { return paletteram2; }

int32_t williams_video_start() {
    vram = new (std::nothrow) uint8_t[VRAM_ALLOC];
    if (!vram) return 1;
    std::memset(vram, 0, VRAM_ALLOC);
    // All lines begin dirty so that the first frame is drawn in full.
    std::memset(line_dirty, 1, sizeof line_dirty);
    const WilliamsVideoConfig& c = williams_video_config;
    // Clipping takes precedence if both options are set. williams2_video_start replaces this
    // choice after the call.
    blit_set = c.blitter_clip ? SET_CLIP : c.blaster ? SET_BLASTER : SET_FIRST;
    remap = nullptr;
    erase_flag = 0;
    color0_entry = 0;
    williams_clip_address = 0xFFFF;
    if (colors_in_use)
        for (int i = 0; i < 16; i++) colors_in_use[i] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    return 0;
}

void williams_video_stop() {
    // Deleting null is allowed, so this also serves as cleanup for a start that failed halfway.
    // The selected table points into the freed block and is cleared with it.
    delete[] remap_tables;
    remap_tables = nullptr;
    remap = nullptr;
    delete[] vram;
    vram = nullptr;
}

int32_t blaster_video_start() {
    if (williams_video_start()) return 1;
    remap_tables = new (std::nothrow) uint8_t[256 * 256];
    if (!remap_tables) {
        williams_video_stop();
        return 1;
    }
    const uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    const int32_t prom_size = memory_region_size(MEMREGION_PROMS);
    const auto p = [&](int row, int col) -> uint8_t {
        // Entries past the end of the PROM, or all of them if it is absent, read as 0.
        const int at = row * 16 + col;
        return prom && at < prom_size ? prom[at] : 0;
    };
    // Each PROM row maps 16 pixel values. Expanding it to all 256 pixel pairs lets the blitter
    // translate a byte in one lookup: if the row takes 1 to 9 and 2 to 5, then 0x12 becomes 0x95.
    // Tables 128-255 repeat the first 128.
    for (int t = 0; t < 256; t++)
        for (int v = 0; v < 256; v++)
            remap_tables[t * 256 + v] = static_cast<uint8_t>(p(t & 0x7F, v & 15) | p(t & 0x7F, v >> 4) << 4);
    if (colors_in_use) {
        // Pens 16-271 are one background colour for each screen line, and only those of visible
        // lines need a real colour.
        const ClipRect& vis = Machine->drv->visible_area;
        for (int n = 0; n < 256; n++)
            colors_in_use[16 + n] = (n >= vis.min_y && n <= vis.max_y) ? COLOR_USE_VISIBLE | COLOR_USE_CACHED : 0;
    }
    return 0;
}

int32_t williams2_video_start() {
    if (williams_video_start()) return 1;
    // Set after the common start, which picks a first-generation variant from the configuration.
    blit_set = SET_SECOND;
    paletteram2 = new (std::nothrow) uint8_t[PALETTE_ALLOC];
    if (!paletteram2) {
        williams_video_stop();
        return 1;
    }
    // The colours loaded below are read from this buffer, so it must be cleared before they are.
    std::memset(paletteram2, 0, PALETTE_ALLOC);
    fg_bank = bg_bank = 0;
    williams2_bank = 0;
    if (colors_in_use)
        for (int i = 0; i < 144; i++) colors_in_use[i] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    // Every colour starts from the (zeroed) palette RAM.
    for (int k = 0; k < 16; k++) set_color2(k, static_cast<uint32_t>(k));
    reload_bg();
    return 0;
}

void williams2_video_stop() {
    delete[] paletteram2;
    paletteram2 = nullptr;
    williams_video_stop();
}

// ---------------------------------------------------------------------------
// CPU side

void williams_videoram_w(uint32_t offset, uint32_t data) {
    if (!vram || offset >= VRAM_BYTES) return;
    // An unchanged byte does not mark its line, so rewriting the same picture causes no redraw.
    if (vram[offset] == static_cast<uint8_t>(data)) return;
    vram[offset] = static_cast<uint8_t>(data);
    line_dirty[offset & 0xFF] = 1;
}

uint32_t williams_video_counter_r(uint32_t) { return static_cast<uint32_t>(current_scanline()) & 0xFC; }

void blaster_remap_select_w(uint32_t, uint32_t data) {
    // Until the first select, blits use no table at all; after it even number 0 is a table from
    // the PROM, not the identity.
    if (remap_tables) remap = remap_tables + (data & 0xFF) * 256;
}

void blaster_video_control_w(uint32_t, uint32_t data) {
    if (blaster_video_control) *blaster_video_control = static_cast<uint8_t>(data);
    // Bit 1 makes williams_draw_band erase video RAM after showing it. Bit 0 is read there from
    // the stored byte.
    erase_flag = data & 2;
}

namespace {

void set_color2(int color, uint32_t entry) {
    if (!paletteram2) return;
    // The entry wraps at 1024. Its first byte holds red in the low nibble and green in the high
    // one, its second blue and intensity. Bytes 0x2F 0x81 use multiplier 10 and give red 150,
    // green 20, blue 10.
    const uint8_t* p = paletteram2 + (entry & 1023) * 2;
    const uint8_t t = intensity[p[1] >> 4];
    const auto gun = [t](int n) { return static_cast<uint8_t>((n * t) & 0xFF); };
    palette_change_color(color, gun(p[0] & 15), gun(p[0] >> 4), gun(p[1] & 15));
}

void reload_bg() {
    // With two banks, colours 16-31 come from the chosen group and 32-47 from the odd group of its
    // pair; otherwise 128 consecutive entries fill colours 16-143.
    if (williams_video_config.two_bank) {
        for (int k = 0; k < 16; k++) set_color2(16 + k, bg_bank * 16 + k);
        for (int k = 0; k < 16; k++) set_color2(32 + k, (bg_bank | 1) * 16 + k);
    } else {
        for (int k = 0; k < 128; k++) set_color2(16 + k, bg_bank * 16 + k);
    }
}

}  // namespace

void williams2_videoram_w(uint32_t offset, uint32_t data) {
    // While palette RAM is selected, video RAM cannot be written here, and only offsets
    // 0x8000-0x87FF have an effect.
    if ((williams2_bank & 3) != 3) {
        if (vram && offset < 0x9000) vram[offset] = static_cast<uint8_t>(data);
        return;
    }
    if (offset < 0x8000 || offset > 0x87FF || !paletteram2) return;
    const uint32_t a = offset - 0x8000;
    paletteram2[a] = static_cast<uint8_t>(data);
    const int32_t e = static_cast<int32_t>(a / 2);
    // One palette entry can be on view in the foreground and the background at once, so each range
    // is tested separately.
    if (e >= fg_bank * 16 && e < fg_bank * 16 + 16) set_color2(e - fg_bank * 16, e);
    if (williams_video_config.two_bank) {
        if (e >= bg_bank * 16 && e < bg_bank * 16 + 16) set_color2(e - bg_bank * 16 + 16, e);
        const int32_t b1 = (bg_bank | 1) * 16;
        if (e >= b1 && e < b1 + 16) set_color2(e - b1 + 32, e);
    } else {
        // The background range may run past entry 1023 and continue at 0, as it does in reload_bg.
        // With bank 60, which starts at 960, entry 10 is at distance 74 and sets colour 90.
        const int32_t k = (e - bg_bank * 16 + 1024) % 1024;
        if (k < 128) set_color2(16 + k, e);
    }
}

void williams2_fg_select_w(uint32_t, uint32_t data) {
    if (static_cast<int32_t>(data) == fg_bank) return;
    // Six bits select one of 64 groups of 16 entries, which covers the 1,024 entries of palette
    // RAM.
    fg_bank = static_cast<int32_t>(data & 0x3F);
    for (int k = 0; k < 16; k++) set_color2(k, fg_bank * 16 + k);
}

void williams2_bg_select_w(uint32_t, uint32_t data) {
    if (static_cast<int32_t>(data) == bg_bank) return;
    bg_bank = static_cast<int32_t>(data & 0x3F);
    // The background colours are copies taken from palette RAM, so a new bank has to load them
    // again.
    reload_bg();
}

// ---------------------------------------------------------------------------
// Drawing

void williams_draw_screen(Bitmap*, int32_t full_refresh) {
    // Drawn pixels hold pens, so a palette change can make any line wrong. Marking them all leaves
    // the redraw to the next bands.
    if (palette_apply_changes() || full_refresh) std::memset(line_dirty, 1, sizeof line_dirty);
}

void blaster_draw_screen(Bitmap*, int32_t) {
    // Colour bytes are stored inverted, and line n uses entry 16 + n. They are loaded before the
    // palette is applied so that this frame shows them.
    if (blaster_color_bytes)
        for (int n = 0; n < 256; n++) palette_ram_bgr233_w(16 + n, ~blaster_color_bytes[n] & 0xFF);
    palette_apply_changes();
    color0_entry = 0;
}

namespace {

struct Band {
    int first, last;  // lines, clipped to the visible area
    int col0, cols;
};

bool band_of(int32_t s, Band& b) {
    if (!vram || !Machine->drv || !Machine->scrbitmap) return false;
    const ClipRect& v = Machine->drv->visible_area;
    const int end = (s & 0xFF) == 0 ? 256 : (s & 0xFF);
    b.first = std::max(end - 16, v.min_y);
    b.last = std::min(end - 1, v.max_y);
    // Columns are pairs of pixels, so the horizontal limits are halved.
    b.col0 = v.min_x / 2;
    b.cols = (v.max_x - v.min_x + 1) / 2;
    return b.first <= b.last;
}

// Two pixels a video RAM byte along a span, pen 0 being the line's zero pen.
template <typename Pixel>
void store_columns(const PixelRowSpan& span, const uint8_t* column, int cols, const uint16_t* pens, int zero_pen) {
    // A private copy of the pens with entry 0 replaced spares the loop a test for zero at each
    // pixel.
    Pixel line_pens[16];
    line_pens[0] = static_cast<Pixel>(zero_pen);
    for (int k = 1; k < 16; k++) line_pens[k] = static_cast<Pixel>(pens[k]);
    uint8_t* at = span.first;
    const std::ptrdiff_t step = span.step;
    for (int c = 0; c < cols; c++, at += 2 * step) {
        // The next column to the right is 256 bytes on in video RAM.
        const uint8_t v = column[c * 256];
        *reinterpret_cast<Pixel*>(at) = line_pens[v >> 4];
        *reinterpret_cast<Pixel*>(at + step) = line_pens[v & 15];
    }
}

void draw_line(Bitmap* bitmap, const Band& b, int line, const uint16_t* pens, int zero_pen, bool skip_zero) {
    const uint8_t* src = vram + line;
    // Limited to the 152 columns that video RAM has, which also keeps the row buffer below within
    // its size.
    const int cols = std::max(0, std::min(b.col0 + b.cols, 0x98) - b.col0);
    PixelRowSpan span;
    // The direct path writes every pixel. It cannot leave zero pixels untouched, so a line drawn
    // over a background takes the slower path.
    if (!skip_zero && cols > 0 && current_row_span(bitmap, 2 * b.col0, line, span)) {
        if (span.depth == 16)
            store_columns<uint16_t>(span, src + b.col0 * 256, cols, pens, zero_pen);
        else
            store_columns<uint8_t>(span, src + b.col0 * 256, cols, pens, zero_pen);
        return;
    }
    uint32_t row[2 * 0x98];
    int n = 0;
    // PEN_SKIP leaves the pixel already in the bitmap, so the background tiles show through.
    const uint32_t zero = skip_zero ? PEN_SKIP : static_cast<uint32_t>(zero_pen);
    for (int c = b.col0; c < b.col0 + cols; c++) {
        const uint8_t v = src[c * 256];
        const int hi = v >> 4, lo = v & 15;
        row[n++] = hi ? pens[hi] : zero;
        row[n++] = lo ? pens[lo] : zero;
    }
    pixel_plot_row(bitmap, 2 * b.col0, line, row, n);
}

}  // namespace

void williams_draw_band(int32_t scanline) {
    Band b;
    if (!band_of(scanline, b)) return;
    Bitmap* bitmap = Machine->scrbitmap;
    const uint16_t* pens = Machine->pens;
    if (blit_set != SET_BLASTER) {
        for (int line = b.first; line <= b.last; line++) {
            if (!line_dirty[line]) continue;
            // The mark is cleared as the line is drawn; a later write to the line sets it again
            // for the next pass.
            line_dirty[line] = 0;
            draw_line(bitmap, b, line, pens, pens[0], false);
        }
        return;
    }
    const uint8_t control = blaster_video_control ? *blaster_video_control : 0;
    for (int line = b.first; line <= b.last; line++) {
        // With bit 0 of the control byte clear, value 0 shows entry 0. Otherwise a flagged line
        // switches to its own colour, or back to entry 0 if its byte is 0xFF, and an unflagged
        // line keeps the one before.
        if (!(control & 1)) {
            color0_entry = 0;
        } else if (blaster_line_flags && (blaster_line_flags[line] & 1)) {
            color0_entry = blaster_color_bytes && blaster_color_bytes[line] == 0xFF ? 0 : 16 + line;
        }
        draw_line(bitmap, b, line, pens, pens[color0_entry], false);
    }
    const int end = (scanline & 0xFF) == 0 ? 256 : (scanline & 0xFF);
    if (erase_flag && end - 1 >= 25) {
        const int from = std::max(end - 16, 24);
        // At most 0x9700 bytes, 151 columns, are erased, so what lies beyond them in the buffer
        // survives.
        const int columns = std::min<int>(williams_videoram_size > 0 ? williams_videoram_size : 0x9700, 0x9700) / 256;
        for (int c = 0; c < columns; c++)
            std::memset(vram + c * 256 + from, 0, static_cast<size_t>(end - from));
    }
}

void williams2_draw_band(int32_t scanline) {
    Band b;
    if (!band_of(scanline, b)) return;
    Bitmap* bitmap = Machine->scrbitmap;
    const int end = (scanline & 0xFF) == 0 ? 256 : (scanline & 0xFF);
    // Row of background tiles for this band, 0-15; a band is exactly one tile row high.
    const int r = (end - 16) / 16;
    const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    const WilliamsVideoConfig& c = williams_video_config;
    // The tile map is read from CPU memory at 0xC000-0xC7FF, so a region that ends before 0xD000
    // means no background.
    if (ram && memory_region_size(MEMREGION_CPU1) >= 0xD000 && Machine->gfx[0]) {
        const uint8_t lo = williams2_scroll_lo ? *williams2_scroll_lo : 0;
        const uint8_t hi = williams2_scroll_hi ? *williams2_scroll_hi : 0;
        // The scroll is split over two bytes: 0-7 pixels in the low bits, 6 more in bit 7, 12 more
        // in bit 0 of the high byte, and whole 24-pixel columns above that. Bytes 0x83 and 0x05
        // shift by 3 + 6 + 12 = 21 pixels, plus the configured offset, from column 2.
        const int x0 = -((lo >> 7) * 6) - ((hi & 1) * 12) - c.x_offset - (lo & 7);
        for (int k = 0; k < 13; k++) {
            // The map is stored by columns of 16 tiles and wraps after 128 columns. Thirteen tiles
            // of 24 pixels span 312.
            const uint8_t t = ram[0xC000 + ((((hi >> 1) + k) * 16) & 0x7FF) + r];
            drawgfx(bitmap, Machine->gfx[0], t & c.tile_mask, c.row_colors[r & 15], (t & c.flip_bit) ? 1 : 0, 0,
                    x0 + 24 * k, end - 16, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
        }
    }
    // Video RAM goes on top of the tiles, with zero pixels skipped, so it must be drawn after
    // them.
    for (int line = b.first; line <= b.last; line++) draw_line(bitmap, b, line, Machine->pens, 0, true);
}
