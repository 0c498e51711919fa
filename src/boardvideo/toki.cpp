// Toki: inputs, the sound board's bank and ADPCM feed, the line table and
// the video.
#include "boardvideo/toki.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "boardlogic/z80_bank_window.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"

// Writes to the three tile RAMs set a dirty byte per changed word, and once a frame
// toki_video_update redraws the flagged tiles into cached bitmaps, then stacks backgrounds,
// sprites and text on the screen. During the frame toki_linescroll_w fills a 256-entry table of x
// offsets for background 2, toki_interrupt completes it, and the next update applies it. On the
// sound side toki_adpcm_int feeds the latched byte to the MSM5205 a nibble at a time and asks the
// second CPU for more. toki_video_start has to run before the caches exist; RAM writes made
// earlier are kept without being flagged.
uint8_t* toki_background1_ram = nullptr;
uint8_t* toki_background2_ram = nullptr;
uint8_t* toki_text_ram = nullptr;
int32_t toki_background1_size = 0, toki_background2_size = 0, toki_text_size = 0;
uint8_t* toki_scroll_ram = nullptr;
int8_t toki_line_table[256] = {};
uint8_t toki_line_value = 0;
int32_t toki_next_line = 0;
int32_t toki_adpcm_byte = 0, toki_adpcm_toggle = 0;
uint32_t toki_tiles_drawn = 0;

namespace {

// Each layer is a 32 x 32 map with one word per tile, so this is also the length of each dirty
// array.
constexpr int WORDS = 1024;
constexpr int32_t Z80_NMI = -2;
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;

Z80BankArena bank_arena;
Bitmap* text_bitmap = nullptr;
Bitmap* bg1_bitmap = nullptr;
Bitmap* bg2_bitmap = nullptr;
// One byte per tile word, nonzero when the cached picture is stale. The index is the layer number
// that layer_word and redraw use.
uint8_t* dirty[3] = {};  // text, background 1, background 2

// A null base or a size of 0 or less becomes 0, which makes the bounds checks in get_word and
// put_word reject the access.
uint32_t bytes(const uint8_t* base, int32_t size) { return base && size > 0 ? static_cast<uint32_t>(size) : 0; }

// An odd offset is rounded down to its word, and a word not wholly inside the RAM reads as 0.
uint16_t get_word(const uint8_t* base, uint32_t size, uint32_t offset) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

// The top half of data is a mask of the old bits to keep, and the low half must be 0 in those
// positions because it is simply ORed in. With 0x3456 stored, data 0x00FF1200 keeps 0x56 and gives
// 0x1256. An unchanged word returns before the flag is set, so rewriting the same tile costs no
// redraw.
void put_word(uint8_t* base, uint32_t size, uint8_t* flags, uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return;
    uint16_t old;
    std::memcpy(&old, base + offset, 2);
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (now == old) return;
    std::memcpy(base + offset, &now, 2);
    if (flags && offset / 2 < WORDS) flags[offset / 2] = 1;
}

uint16_t layer_word(int layer, int i) {
    switch (layer) {
        case 0: return get_word(toki_text_ram, bytes(toki_text_ram, toki_text_size), 2u * i);
        case 1: return get_word(toki_background1_ram, bytes(toki_background1_ram, toki_background1_size), 2u * i);
        default: return get_word(toki_background2_ram, bytes(toki_background2_ram, toki_background2_size), 2u * i);
    }
}

// Gives a mask with one bit per pen the tile uses. A set without usage data counts as using every
// pen, and a missing set as using none. The code wraps by the element count just as it does when
// the tile is drawn.
uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : ~0u;
}

uint32_t sprite_bytes() { return spriteram && spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0; }

// Fills from up to but not including to, clipped to the table. Bytes are stored as signed, so 0xFF
// becomes -1.
void fill_lines(int from, int to, uint8_t value) {
    for (int n = std::max(from, 0); n < to && n < 256; n++) toki_line_table[n] = static_cast<int8_t>(value);
}

// Gathers pen masks for 64 groups of 16 colours: sprites in groups 0-15, text in 16-31, background
// 1 in 32-47 and background 2 in 48-63. It scans the whole of each map, on screen or not, since
// the caches hold every tile.
void mark_colours() {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    uint32_t groups[64] = {};
    for (int i = 0; i < WORDS; i++) {
        const uint16_t t = layer_word(0, i), b1 = layer_word(1, i), b2 = layer_word(2, i);
        // The word's top four bits pick the colour: 0x3005 is tile 5 in group 19, which is colours
        // 304 to 319.
        groups[16 + (t >> 12)] |= usage(Machine->gfx[0], t & 0xFFFu);
        groups[32 + (b1 >> 12)] |= usage(Machine->gfx[2], b1 & 0xFFFu);
        groups[48 + (b2 >> 12)] |= usage(Machine->gfx[3], b2 & 0xFFFu);
    }
    const uint32_t size = sprite_bytes();
    for (uint32_t at = 0; at + 8 <= size; at += 8) {
        const uint16_t w0 = get_word(spriteram, size, at), w1 = get_word(spriteram, size, at + 2),
                       w2 = get_word(spriteram, size, at + 4);
        // The end marker and the empty-entry test match draw_sprites, so a sprite that is not
        // drawn claims no colours.
        if (w0 == 0xF100) break;
        if (w2) groups[w2 >> 12] |= usage(Machine->gfx[1], w1 & 0x1FFFu);
    }
    const int total = Machine->drv->total_colors;
    for (int g = 0; g < 64; g++) {
        for (int p = 0; p < 16 && 16 * g + p < total; p++) {
            uint8_t mark = 0;
            // Pen 15 of a group in use is marked transparent even if no tile contains it. The
            // layers rely on this: toki_video_update keys them on the backdrop pen, not on pen 15.
            if (groups[g]) mark = p == 15 ? uint8_t(COLOR_USE_TRANSPARENT | USED) : (groups[g] & (1u << p)) ? USED : 0;
            colors_in_use[16 * g + p] = mark;
        }
    }
}

// Tile i lands at column i % 32 and row i / 32, so background tile 37 is drawn at x 80, y 16. If
// the target or graphics set is missing the flags stay set and the tiles remain pending.
void redraw(int layer, Bitmap* target) {
    static const int sets[3] = {0, 2, 3};
    const GraphicsSet* g = Machine->gfx[sets[layer]];
    if (!target || !dirty[layer] || !g || g->total_elements <= 0) return;
    const int size = layer == 0 ? 8 : 16;
    for (int i = 0; i < WORDS; i++) {
        if (!dirty[layer][i]) continue;
        dirty[layer][i] = 0;
        toki_tiles_drawn++;
        const uint16_t w = layer_word(layer, i);
        drawgfx(target, g, (w & 0xFFFu) % uint32_t(g->total_elements), w >> 12, 0, 0, size * (i % 32),
                size * (i / 32), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

void dirty_all() {
    for (uint8_t* d : dirty)
        if (d) std::memset(d, 1, WORDS);
}

// Each entry is four words, and the list ends at a first word of 0xF100 or at the end of sprite
// RAM. Entries are drawn in list order, so later ones cover earlier ones.
void draw_sprites(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[1];
    if (!g || g->total_elements <= 0) return;
    const uint32_t size = sprite_bytes();
    for (uint32_t at = 0; at + 8 <= size; at += 8) {
        const uint16_t w0 = get_word(spriteram, size, at), w1 = get_word(spriteram, size, at + 2),
                       w2 = get_word(spriteram, size, at + 4), w3 = get_word(spriteram, size, at + 6);
        if (w0 == 0xF100) break;
        if (!w2) continue;
        int x = w3 & 0x1FF;
        // Nine-bit x values from 257 up are negative, letting a sprite slide in from the left: 511
        // becomes -1, while 256 stays 256.
        if (x >= 257) x -= 512;
        const int v = w0 & 0x1FF;
        // Y is counted upwards from 239 with the same wrap at 257: 16 gives 223, and 511, standing
        // for -1, gives 240.
        const int y = v >= 257 ? 751 - v : 239 - v;
        drawgfx(bitmap, g, (w1 & 0x1FFFu) % uint32_t(g->total_elements), w2 >> 12, (w1 >> 14) & 1, 0, x, y,
                &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 15);
    }
}

// Also cleans up after a start that failed halfway. Nulling the dirty pointers makes later RAM
// writes skip the flagging.
void free_all() {
    host_bitmap_free(text_bitmap);
    host_bitmap_free(bg1_bitmap);
    host_bitmap_free(bg2_bitmap);
    text_bitmap = bg1_bitmap = bg2_bitmap = nullptr;
    for (uint8_t*& d : dirty) {
        delete[] d;
        d = nullptr;
    }
}

}  // namespace

// Packs two 8-bit ports into one word, the lower-numbered port in the low byte. Offset 4 has a
// single port, and other offsets read 0.
uint32_t toki_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return (read_input_port(3) & 0xFF) | (read_input_port(4) & 0xFF) << 8;
        case 2: return (read_input_port(1) & 0xFF) | (read_input_port(2) & 0xFF) << 8;
        case 4: return read_input_port(0) & 0xFF;
        default: return 0;
    }
}

uint32_t toki_ffff_r(uint32_t) { return 0xFFFF; }

void toki_sound_command_w(uint32_t, uint32_t data) {
    // The latch is filled before the interrupt is raised, so the sound CPU finds the new command
    // when it responds.
    write_sound_latch1_w(0, data & 0xFF);
    raise_cpu_interrupt(1, 0xFF);
}

void toki_adpcm_control_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    const int32_t size = memory_region_size(MEMREGION_CPU2);
    // Bit 0 picks one of two 16 KB banks, at 0x10000 or 0x14000 in the sound CPU's region. Bit 3
    // drives the MSM5205 reset.
    const int32_t offset = 0x10000 + static_cast<int32_t>(data & 1) * 0x4000;
    bool outside = false;
    uint8_t* base = z80_bank_window(bank_arena, rom, size, offset, 0x4000, 0x8000, outside);
    if (outside) logerror("toki sound: bank at 0x%x past the program region\n", offset);
    set_memory_bank(1, base);
    MSM5205_reset_w(0, static_cast<int32_t>(data & 8));
}

void toki_adpcm_data_w(uint32_t, uint32_t data) { toki_adpcm_byte = static_cast<int32_t>(data & 0xFF); }

// Sends the low nibble first and raises the NMI on every second call. From the reset state the
// first call sends 0 and raises it; if the sound CPU then writes 0xA5, the second call sends 5
// without an NMI, and the third sends 0xA and asks for the next byte. The toggle must stay in
// step, or a new byte would replace one whose high nibble is still waiting.
void toki_adpcm_int(int32_t) {
    MSM5205_data_nibble_w(0, toki_adpcm_byte & 0x0F);
    toki_adpcm_byte >>= 4;
    const int32_t before = toki_adpcm_toggle;
    toki_adpcm_toggle ^= 1;
    if (before == 0) raise_cpu_interrupt(1, Z80_NMI);
}

uint32_t toki_background1_r(uint32_t offset) {
    return get_word(toki_background1_ram, bytes(toki_background1_ram, toki_background1_size), offset);
}
uint32_t toki_background2_r(uint32_t offset) {
    return get_word(toki_background2_ram, bytes(toki_background2_ram, toki_background2_size), offset);
}
uint32_t toki_text_r(uint32_t offset) { return get_word(toki_text_ram, bytes(toki_text_ram, toki_text_size), offset); }
void toki_background1_w(uint32_t offset, uint32_t data) {
    put_word(toki_background1_ram, bytes(toki_background1_ram, toki_background1_size), dirty[1], offset, data);
}
void toki_background2_w(uint32_t offset, uint32_t data) {
    put_word(toki_background2_ram, bytes(toki_background2_ram, toki_background2_size), dirty[2], offset, data);
}
void toki_text_w(uint32_t offset, uint32_t data) {
    put_word(toki_text_ram, bytes(toki_text_ram, toki_text_size), dirty[0], offset, data);
}

// Offset 2 ends the current run of lines and starts a new one with a 7-bit value; a nonzero write
// to offset 0 then adds the sign bit. So 0x7F followed by a nonzero sign write gives 0xFF, an
// offset of -1. The sign write has to come second, because offset 2 replaces the whole value.
void toki_linescroll_w(uint32_t offset, uint32_t data) {
    if (offset == 0) {
        if (data & 0xFFFF) toki_line_value |= 0x80;
        return;
    }
    if (offset != 2) return;
    const int n = std::min(current_scanline(), 256);
    // A scanline before the next line to fill means a new frame has begun, so the old value runs
    // to the table's end before filling restarts at 0.
    if (n < toki_next_line) {
        fill_lines(toki_next_line, 256, toki_line_value);
        toki_next_line = 0;
    }
    fill_lines(toki_next_line, n, toki_line_value);
    toki_next_line = n;
    toki_line_value = static_cast<uint8_t>(data & 0x7F);
}

int32_t toki_interrupt() {
    fill_lines(toki_next_line, 256, toki_line_value);
    toki_next_line = 0;
    return interrupt_gen_level1();
}

// Inverts every byte of GFX2 and reorders GFX3 and GFX4 in place. It must run once only, before
// the graphics are decoded, as a second run would undo the inversion and shuffle the tiles again.
void tokib_init() {
    uint8_t* gfx2 = memory_region_base(MEMREGION_GFX2);
    const int32_t gfx2_size = memory_region_size(MEMREGION_GFX2);
    for (int32_t i = 0; gfx2 && i < gfx2_size; i++) gfx2[i] = static_cast<uint8_t>(~gfx2[i]);
    std::vector<uint8_t> work;
    try {
        work.resize(0x20000);
    } catch (...) {
        return;
    }
    for (uint32_t region : {MEMREGION_GFX3, MEMREGION_GFX4}) {
        uint8_t* base = memory_region_base(region);
        const int32_t size = memory_region_size(region);
        for (int32_t block = 0; base && block + 0x20000 <= size; block += 0x20000) {
            std::memcpy(work.data(), base + block, 0x20000);
            // Each 0x2000 source unit splits into four 0x800 pieces, sent to the block's quarters
            // at 0, 0x10000, 0x8000 and 0x18000. For k = 1 the piece at 0x2800 goes to 0x10800.
            // The copy in work is needed because these targets overlap source data not yet moved.
            for (int k = 0; k < 16; k++) {
                const uint8_t* src = work.data() + 0x2000 * k;
                uint8_t* at = base + block + 0x800 * k;
                std::memcpy(at, src, 0x800);
                std::memcpy(at + 0x10000, src + 0x800, 0x800);
                std::memcpy(at + 0x8000, src + 0x1000, 0x800);
                std::memcpy(at + 0x18000, src + 0x1800, 0x800);
            }
        }
    }
}

// Background maps are 32 tiles of 16 pixels, 512 each way, hence bitmaps twice the screen size.
// Any failed allocation frees the rest and returns 1. The new dirty arrays hold no defined values
// until dirty_all fills them.
int32_t toki_video_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    text_bitmap = host_bitmap_alloc(w, h, depth);
    bg1_bitmap = host_bitmap_alloc(2 * w, 2 * h, depth);
    bg2_bitmap = host_bitmap_alloc(2 * w, 2 * h, depth);
    for (uint8_t*& d : dirty) d = new (std::nothrow) uint8_t[WORDS];
    if (!text_bitmap || !bg1_bitmap || !bg2_bitmap || !dirty[0] || !dirty[1] || !dirty[2]) {
        free_all();
        return 1;
    }
    dirty_all();
    return 0;
}

void toki_video_stop() { free_all(); }

void toki_video_update(Bitmap* bitmap, int32_t) {
    auto r = [](uint32_t n) { return static_cast<int>(get_word(toki_scroll_ram, toki_scroll_ram ? 8 : 0, 2 * n)); };
    // The complement equals -r - 1, so a y register of 16 scrolls by -17. A null scroll RAM reads
    // as zeros; otherwise it must hold four words.
    const int bg1_y = ~r(0), bg1_x = 259 - r(1), bg2_y = ~r(2), bg2_x = 257 - r(3);
    mark_colours();
    // The caches hold final pens, so when the palette reassigns them every tile has to be redrawn.
    // Colours must therefore be settled before the redraw calls below.
    if (palette_apply_changes()) dirty_all();
    redraw(0, text_bitmap);
    redraw(1, bg1_bitmap);
    redraw(2, bg2_bitmap);
    const ClipRect* clip = &Machine->drv->visible_area;
    const uint32_t backdrop = transparent_platform_pen;
    // Word 904 is row 28, column 8 of the text map. The value 68 puts background 1 behind and
    // background 2, with its line offsets, in front; any other value reverses them and leaves the
    // line table unused. The rear layer is copied opaque, so it needs no prior clear.
    if (layer_word(0, 904) == 68) {
        bitmap_blit_scrolled(bitmap, bg1_bitmap, 1, &bg1_x, 1, &bg1_y, clip, TRANSPARENCY_OPAQUE, 0);
        if (bg2_x != -0x8000 && bg2_bitmap) {
            int rows[512];
            // The bitmap has 512 rows and the table 256 entries, so the offsets repeat halfway
            // down. An entry of -1 gives bg2_x + 1.
            for (int n = 0; n < 512; n++) rows[n] = bg2_x - toki_line_table[n & 255];
            bitmap_blit_scrolled(bitmap, bg2_bitmap, 512, rows, 1, &bg2_y, clip, TRANSPARENCY_ONE_PEN, backdrop);
        }
    } else {
        bitmap_blit_scrolled(bitmap, bg2_bitmap, 1, &bg2_x, 1, &bg2_y, clip, TRANSPARENCY_OPAQUE, 0);
        bitmap_blit_scrolled(bitmap, bg1_bitmap, 1, &bg1_x, 1, &bg1_y, clip, TRANSPARENCY_ONE_PEN, backdrop);
    }
    draw_sprites(bitmap);
    if (text_bitmap) bitmap_blit(bitmap, text_bitmap, 0, 0, 0, 0, clip, TRANSPARENCY_ONE_PEN, backdrop);
}

// Resets the line-table fill, the ADPCM feed and the tile count only; RAM, bitmaps and dirty flags
// keep their contents.
void toki_reset_state() {
    std::memset(toki_line_table, 0, sizeof toki_line_table);
    toki_line_value = 0;
    toki_next_line = 0;
    toki_adpcm_byte = 0;
    toki_adpcm_toggle = 0;
    toki_tiles_drawn = 0;
}
