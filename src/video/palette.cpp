// Palette management: tables, pen set-up for each palette mode, the colour
// table remap and run-time colour changes.
#include "video/palette.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/ui_services.h"
#include "core/video_services.h"
#include "video/artwork.h"
#include "video/palette_internal.h"

// Turns the game's colours into platform pens in one of three modes and keeps them current as
// colours change. palette_alloc_tables picks the mode and sizes the shared tables, then
// palette_setup_pens fills them, obtains the pens from the host and writes Machine->pens and the
// remapped colour table. After that palette_change_color hands each change to the routine of the
// current mode. Setup needs the allocated tables, and changes are accepted only for dynamic
// palettes.
int palette_mode = PALETTE_MODE_PENS8;
uint8_t* palette_rgb = nullptr;
uint8_t* pen_rgb = nullptr;
uint16_t* pen_table = nullptr;
uint16_t* color_pen_map = nullptr;
uint16_t* pen_usage_count = nullptr;
uint16_t* pen_remap_a = nullptr;
uint16_t* pen_remap_b = nullptr;
int pen_remap_entries = 0;
uint8_t* colors_in_use = nullptr;
uint8_t* colors_in_use_previous = nullptr;
uint8_t* palette_changed = nullptr;
// New values of colours in use on screen, three bytes each, held back in pens8 mode; color_dirty
// tells which entries count.
uint8_t* palette_rgb_pending = nullptr;
uint8_t* color_dirty = nullptr;
int32_t* color_usage_visible = nullptr;
int32_t* color_usage_cached = nullptr;
uint8_t* color_usage_marks = nullptr;
uint8_t* palette_rgb_lookup = nullptr;
int transparent_color_index = -1;
uint16_t transparent_platform_pen = 0;
// Set at the end of a successful pen set-up for a dynamic palette, and cleared when the tables are
// freed.
bool palette_setup_pens_live = false;

namespace {
// The tables cut from this block must not be freed on their own; palette_free_tables releases the
// block through this pointer.
uint8_t* dynamic_bytes = nullptr;  // colors_in_use .. color_dirty, color_usage_marks
uint8_t* dynamic_counters = nullptr;  // the two usage counters
int pen_count = 0;

// Asks for at least one byte, so that an empty palette isn't mistaken for a failed allocation by
// the null checks.
void* alloc_zeroed(size_t bytes) { return std::calloc(bytes ? bytes : 1, 1); }
}  // namespace

int palette_total_colors() { return Machine->drv && Machine->drv->total_colors > 0 ? Machine->drv->total_colors : 0; }
int palette_table_length() {
    return Machine->drv && Machine->drv->color_table_len > 0 ? Machine->drv->color_table_len : 0;
}
// The table itself serves as the flag: it is allocated only for drivers with
// VIDEO_MODIFIES_PALETTE and set to null when freed.
bool palette_is_dynamic() { return colors_in_use != nullptr; }

int palette_pen_count() { return pen_count; }

// The index keeps the top bits of each part, 5-5-5 at 16 bits and 3-3-2 otherwise, in the order
// palette_setup_pens fills the cube. (255, 128, 0) gives 31 * 1024 + 16 * 32 = 32256, or 7 * 32 +
// 4 * 4 = 240.
uint32_t palette_cube_index(uint8_t r, uint8_t g, uint8_t b) {
    if (Machine->color_depth == 16) return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    return (r & 0xE0) | ((g >> 5) << 2) | (b >> 6);
}

// Maps the raw table again after Machine->pens has changed. An entry naming a colour outside the
// palette keeps the value it had.
void palette_rebuild_colortable() {
    const int t = palette_table_length(), n = palette_total_colors();
    uint16_t* raw = Machine->game_colortable;
    uint16_t* out = Machine->remapped_colortable;
    if (!raw || !out || !Machine->pens) return;
    for (int i = 0; i < t; i++)
        if (raw[i] < n) out[i] = Machine->pens[raw[i]];
}

// Also the clean-up for an allocation that failed halfway: free accepts null, and clearing the
// pointers afterwards lets it be called again.
void palette_free_tables() {
    std::free(palette_rgb);
    std::free(pen_rgb);
    std::free(pen_table);
    std::free(color_pen_map);
    std::free(pen_usage_count);
    std::free(pen_remap_a);  // one block holding both remap tables
    std::free(dynamic_bytes);
    std::free(dynamic_counters);
    std::free(palette_rgb_lookup);
    std::free(Machine->pens);
    // Both names may point to one table, which must be freed once only.
    if (Machine->game_colortable != Machine->remapped_colortable) std::free(Machine->remapped_colortable);
    std::free(Machine->game_colortable);
    palette_rgb = pen_rgb = nullptr;
    pen_table = color_pen_map = pen_usage_count = pen_remap_a = pen_remap_b = nullptr;
    pen_remap_entries = 0;
    dynamic_bytes = dynamic_counters = nullptr;
    colors_in_use = colors_in_use_previous = palette_changed = palette_rgb_pending = color_dirty = nullptr;
    color_usage_visible = color_usage_cached = nullptr;
    color_usage_marks = nullptr;
    palette_setup_pens_live = false;
    palette_rgb_lookup = nullptr;
    Machine->pens = nullptr;
    Machine->game_colortable = Machine->remapped_colortable = nullptr;
    pen_count = 0;
}

int32_t palette_alloc_tables() {
    artwork_black_pens_forget();
    const int n = palette_total_colors(), t = palette_table_length();
    const bool dynamic = Machine->drv && (Machine->drv->video_attributes & VIDEO_MODIFIES_PALETTE);
    const bool wants16 = Machine->gamedrv && (Machine->gamedrv->flags & GAME_PREFERS_16BIT);
    const int depth = Machine->color_depth == 16 ? 16 : 8;
    // Failures are gathered here and handled once at the end, so the code in between must not
    // write through an unchecked pointer.
    bool ok = true;

    palette_rgb = static_cast<uint8_t*>(alloc_zeroed(3u * n));
    color_pen_map = static_cast<uint16_t*>(alloc_zeroed(2u * n));
    ok = ok && palette_rgb && color_pen_map;
    if (t > 0) {
        Machine->game_colortable = static_cast<uint16_t*>(alloc_zeroed(2u * t));
        Machine->remapped_colortable = static_cast<uint16_t*>(alloc_zeroed(2u * t));
        ok = ok && Machine->game_colortable && Machine->remapped_colortable;
    }

    // An 8-bit screen gets the colour cube only when the game prefers 16 bits. A 16-bit screen
    // gets a pen per colour unless there are more than 65532 colours; at that limit the two extra
    // pens make 65534, which still fits the 16-bit tables.
    if (depth == 16 || wants16)
        palette_mode = (depth == 8 || n > 0xFFFC) ? PALETTE_MODE_DIRECT : PALETTE_MODE_PALETTIZED;
    else
        palette_mode = PALETTE_MODE_PENS8;
    switch (palette_mode) {
        case PALETTE_MODE_PENS8: pen_count = dynamic ? DYNAMIC_PENS : 256; break;
        // Sized for the 16-bit cube in either depth; an 8-bit screen fills only the first 256
        // entries.
        case PALETTE_MODE_DIRECT: pen_count = 32768; break;
        // Pens 0 and 1 belong to no colour, so colour i sits on pen i + 2.
        default: pen_count = n + 2; break;
    }
    pen_table = static_cast<uint16_t*>(alloc_zeroed(2u * pen_count));
    pen_rgb = static_cast<uint8_t*>(alloc_zeroed(3u * pen_count));
    Machine->pens = static_cast<uint16_t*>(alloc_zeroed(2u * n));
    pen_usage_count = static_cast<uint16_t*>(alloc_zeroed(2u * 256));
    ok = ok && pen_table && pen_rgb && Machine->pens && pen_usage_count;

    if (dynamic) {
        // Eight bytes per colour: five tables of one byte and the pending colours of three. With
        // 100 colours the pending ones start at 300, color_dirty at 600 and the marks at 700.
        dynamic_bytes = static_cast<uint8_t*>(alloc_zeroed(8u * n));
        dynamic_counters = static_cast<uint8_t*>(alloc_zeroed(8u * n));
        // Checked at once, unlike the others, because the block is cut up and written to just
        // below.
        if (!dynamic_bytes || !dynamic_counters) {
            palette_free_tables();
            return 1;
        }
        colors_in_use = dynamic_bytes;
        colors_in_use_previous = dynamic_bytes + n;
        palette_changed = dynamic_bytes + 2 * n;
        palette_rgb_pending = dynamic_bytes + 3 * n;
        color_dirty = dynamic_bytes + 6 * n;
        color_usage_marks = dynamic_bytes + 7 * n;
        // Until told otherwise, each colour counts as both visible and cached.
        std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, n);
        // The counters are the two halves of the second block; calloc'd
        // memory holds no object yet, so it may be used as int32_t.
        color_usage_visible = reinterpret_cast<int32_t*>(dynamic_counters);
        color_usage_cached = reinterpret_cast<int32_t*>(dynamic_counters) + n;
    }

    pen_remap_entries = depth == 16 ? 65536 : 256;
    // Two tables of 16-bit entries in one block, the second starting halfway; only the first
    // pointer is ever freed.
    pen_remap_a = static_cast<uint16_t*>(std::malloc(2u * 2u * pen_remap_entries));
    if (pen_remap_a) {
        pen_remap_b = pen_remap_a + pen_remap_entries;
        for (int i = 0; i < pen_remap_entries; i++) pen_remap_a[i] = pen_remap_b[i] = static_cast<uint16_t>(i);
    }
    ok = ok && pen_remap_a;
    if (!ok) {
        palette_free_tables();
        return 1;
    }
    return 0;
}

int32_t palette_setup_pens() {
    const int n = palette_total_colors(), t = palette_table_length();
    const bool dynamic = palette_is_dynamic();
    if (!palette_rgb || !pen_table || !Machine->pens) return 1;

    // Default colours from the low three bits of the index, for drivers that don't set their own:
    // colour 5 has bits 0 and 2, giving (255, 0, 255).
    for (int i = 0; i < n; i++) {
        palette_rgb[3 * i + 0] = (i & 1) ? 255 : 0;
        palette_rgb[3 * i + 1] = (i & 2) ? 255 : 0;
        palette_rgb[3 * i + 2] = (i & 4) ? 255 : 0;
    }
    // The default table runs through the colours in turn; the test for n avoids a division by zero
    // with an empty palette.
    for (int i = 0; i < t; i++) Machine->game_colortable[i] = static_cast<uint16_t>(n ? i % n : 0);
    // Reset before the driver's callback, so that an index set there is kept.
    transparent_color_index = -1;
    if (Machine->drv && Machine->drv->vh_init_palette)
        Machine->drv->vh_init_palette(palette_rgb, Machine->game_colortable, memory_region_base(MEMREGION_PROMS));

    if (palette_mode == PALETTE_MODE_DIRECT) {
        int count;
        if (Machine->color_depth == 16) {
            count = 32768;
            for (int r = 0; r < 32; r++)
                for (int g = 0; g < 32; g++)
                    for (int b = 0; b < 32; b++) {
                        uint8_t* p = pen_rgb + 3 * (r * 1024 + g * 32 + b);
                        // The top bits are repeated in the low ones to span the full range: 31
                        // becomes 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
                        p[0] = static_cast<uint8_t>((r << 3) | (r >> 2));
                        p[1] = static_cast<uint8_t>((g << 3) | (g >> 2));
                        p[2] = static_cast<uint8_t>((b << 3) | (b >> 2));
                    }
        } else {
            count = 256;
            for (int r = 0; r < 8; r++)
                for (int g = 0; g < 8; g++)
                    for (int b = 0; b < 4; b++) {
                        uint8_t* p = pen_rgb + 3 * (r * 32 + g * 4 + b);
                        // Three bits are repeated to fill eight: 7 gives 224 | 28 | 3 = 255, and 4
                        // gives 128 | 16 | 2 = 146. Blue has two bits, hence the steps of 85.
                        p[0] = static_cast<uint8_t>((r << 5) | (r << 2) | (r >> 1));
                        p[1] = static_cast<uint8_t>((g << 5) | (g << 2) | (g >> 1));
                        p[2] = static_cast<uint8_t>(b * 0x55);
                    }
        }
        if (host_colors_allocate(count, pen_rgb, pen_table, 0) != 0) return 1;
        // Each colour takes the cube entry its top bits select, so colours that differ only in the
        // low bits share a pen.
        for (int i = 0; i < n; i++) {
            const uint8_t* c = palette_rgb + 3 * i;
            Machine->pens[i] = pen_table[palette_cube_index(c[0], c[1], c[2])];
        }
        transparent_platform_pen = pen_table[0];
    } else if (palette_mode == PALETTE_MODE_PALETTIZED) {
        // The first two pens are black; the colours follow from byte 6.
        std::memset(pen_rgb, 0, 6);
        std::memcpy(pen_rgb + 6, palette_rgb, 3u * n);
        if (host_colors_allocate(n + 2, pen_rgb, pen_table, dynamic ? 1 : 0) != 0) return 1;
        for (int i = 0; i < n; i++) Machine->pens[i] = pen_table[i + 2];
        transparent_platform_pen = pen_table[1];
    } else {
        std::memset(pen_rgb, 0, 3u * pen_count);
        int32_t result;
        if (dynamic) {
            std::memset(pen_usage_count, 0, 2u * 256);
            // Pens 0 and 1 start with a use of their own, and no colour is put on them here.
            pen_usage_count[0] = pen_usage_count[1] = 1;
            // When every colour fits in the dynamic pens, each starts on a pen
            // of its own showing it, so that what is drawn before the first
            // recalculation shows right and stays right through it. Larger
            // palettes wait on pens 8-15 for the recalculation to share out.
            const bool all_fit = n <= DYNAMIC_PENS - 2;
            // At most 252 colours fit, the last on pen 253. In a larger palette colour 300 waits
            // on pen (300 & 7) | 8 = 12, which is black for now because only the fitting case
            // copies colours in.
            for (int i = 0; i < n; i++) {
                color_pen_map[i] = static_cast<uint16_t>(all_fit ? i + 2 : (i & 7) | 8);
                if (all_fit) std::memcpy(pen_rgb + 3 * (i + 2), palette_rgb + 3 * i, 3);
            }
            result = host_colors_allocate(DYNAMIC_PENS, pen_rgb, pen_table, 1);
        } else {
            logerror("shrinking %d colors palette...\n", n);
            int k = 0;
            // Gives each distinct colour one pen, in order of first appearance; k counts the pens
            // so far, and equal colours share the one found by the search.
            for (int i = 0; i < n; i++) {
                const uint8_t* c = palette_rgb + 3 * i;
                int found = -1;
                for (int j = 0; j < k; j++)
                    if (std::memcmp(pen_rgb + 3 * j, c, 3) == 0) {
                        found = j;
                        break;
                    }
                if (found >= 0) {
                    color_pen_map[i] = static_cast<uint16_t>(found);
                    continue;
                }
                // With 256 pens taken, a further new colour falls back to pen 255. The loop goes
                // on, since later colours may still match an existing pen.
                if (k + 1 > 256) {
                    color_pen_map[i] = 255;
                    ui_message_printf("cannot shrink static palette");
                    logerror("error: ran out of free pens to shrink the palette.\n");
                    continue;
                }
                k++;
                std::memcpy(pen_rgb + 3 * (k - 1), c, 3);
                color_pen_map[i] = static_cast<uint16_t>(k - 1);
            }
            logerror("shrinked palette uses %d colors\n", k);
            result = host_colors_allocate(k, pen_rgb, pen_table, 0);
        }
        if (result != 0) return 1;
        // Two steps: color_pen_map gives the palette pen, pen_table the platform's number for it.
        for (int i = 0; i < n; i++) Machine->pens[i] = pen_table[color_pen_map[i]];
        transparent_platform_pen = pen_table[1];
    }

    // Needs the finished Machine->pens. An entry out of range is reported and left at the zero it
    // was allocated with.
    for (int i = 0; i < t; i++) {
        const uint16_t raw = Machine->game_colortable[i];
        if (raw < n)
            Machine->remapped_colortable[i] = Machine->pens[raw];
        else
            ui_message_printf("colortable[%d] (=%d) out of range (total_colors = %d)", i, raw, n);
    }
    palette_setup_pens_live = dynamic;
    return 0;
}

// ---------------------------------------------------------------------------
// Run-time colour changes
// ---------------------------------------------------------------------------

void palette_change_color_pens8(int color, uint8_t r, uint8_t g, uint8_t b) {
    // The transparent pen is a host pen apart from the colour's own, so it is set at once, even
    // when the colour proves unchanged below.
    if (color == transparent_color_index) host_pen_modify(transparent_platform_pen, r, g, b);
    uint8_t* c = palette_rgb + 3 * color;
    if (c[0] == r && c[1] == g && c[2] == b) {
        color_dirty[color] = 0;  // a waiting change back to another colour is dropped
        return;
    }
    // A colour that was visible keeps its present value in palette_rgb, and the new one waits in
    // the pending table. A colour not on screen can take its value directly.
    if (colors_in_use_previous[color] & COLOR_USE_VISIBLE) {
        uint8_t* p = palette_rgb_pending + 3 * color;
        p[0] = r;
        p[1] = g;
        p[2] = b;
        color_dirty[color] = 1;
    } else {
        c[0] = r;
        c[1] = g;
        c[2] = b;
    }
}

void palette_change_color_direct(int color, uint8_t r, uint8_t g, uint8_t b) {
    const int n = palette_total_colors();
    // Cube pens have fixed colours, so a new transparent colour means another pen rather than a
    // changed one. Visible colours used as transparent are flagged because what was drawn with
    // them holds the old pen.
    if (color == transparent_color_index) {
        transparent_platform_pen = pen_table[palette_cube_index(r, g, b)];
        for (int i = 0; i < n; i++) {
            const uint8_t u = colors_in_use_previous[i];
            if ((u & COLOR_USE_VISIBLE) && (u & COLOR_USE_TRANSPARENT)) colors_in_use_previous[i] |= COLOR_USE_REMAP;
        }
    }
    uint8_t* c = palette_rgb + 3 * color;
    if (c[0] == r && c[1] == g && c[2] == b) return;
    c[0] = r;
    c[1] = g;
    c[2] = b;
    // Only the flag records that this colour needs another pen; Machine->pens isn't touched here.
    // A colour that wasn't visible gets its new value without a flag.
    if (colors_in_use_previous[color] & COLOR_USE_VISIBLE) colors_in_use_previous[color] |= COLOR_USE_REMAP;
}

void palette_change_color_palettized(int color, uint8_t r, uint8_t g, uint8_t b) {
    if (color == transparent_color_index) host_pen_modify(transparent_platform_pen, r, g, b);
    uint8_t* c = palette_rgb + 3 * color;
    if (c[0] == r && c[1] == g && c[2] == b) return;
    // Each colour has a pen to itself, so changing that pen recolours pixels already drawn and
    // nothing needs a remap. Colour 10 is pen 12.
    host_pen_modify(pen_table[color + 2], r, g, b);
    c[0] = r;
    c[1] = g;
    c[2] = b;
}

// The checks here guard the three routines below, which index the tables without testing the
// colour themselves.
void palette_change_color(int color, uint8_t r, uint8_t g, uint8_t b) {
    if (!Machine->drv || !(Machine->drv->video_attributes & VIDEO_MODIFIES_PALETTE) || !palette_is_dynamic()) {
        logerror("Error: palette_change_color() called, but VIDEO_MODIFIES_PALETTE not set.\n");
        return;
    }
    const int n = palette_total_colors();
    // The unsigned comparison also catches negative colours: -1 becomes a huge number and fails
    // the same test.
    if (static_cast<unsigned>(color) >= static_cast<unsigned>(n)) {
        logerror("error: palette_change_color() called with color %d, but only %d allocated.\n", color, n);
        return;
    }
    switch (palette_mode) {
        case PALETTE_MODE_PENS8: palette_change_color_pens8(color, r, g, b); break;
        case PALETTE_MODE_DIRECT: palette_change_color_direct(color, r, g, b); break;
        default: palette_change_color_palettized(color, r, g, b); break;
    }
}
