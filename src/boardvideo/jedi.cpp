// Return of the Jedi video: see the header.
#include "boardvideo/jedi.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Keeps characters, background and objects in separate layers of raw pixel values and merges them
// into the screen at the end of each refresh. The write handlers update RAM, registers and dirty
// flags; the refresh redraws dirty characters and tiles, rebuilds the object layer and then
// combines all three. Scroll is applied only while combining, so changing it needs no redraw. The
// layers exist between a successful open and the close, and the refresh returns early without
// them.
uint8_t* jedi_backdrop_ram = nullptr;
int32_t jedi_backdrop_ram_size = 0;
uint8_t* jedi_color_register_ram = nullptr;
int32_t jedi_scroll_v = 0, jedi_scroll_h = 0;
int32_t jedi_text_page = 0;

namespace {

constexpr int BACKDROP_SIZE = 0x800;

// One flag per background RAM byte, so a tile has two: one for its code and one for its
// attributes. This buffer and the two layers below are owned here and released by free_layers.
uint8_t* jedi_backdrop_dirty = nullptr;
Bitmap* jedi_object_layer = nullptr;
Bitmap* jedi_backdrop_layer = nullptr;

// Replaces a graphics set's colour table during the refresh, so that drawgfx with colour 0 writes
// the pixel value itself instead of a pen.
constexpr uint16_t identity[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

void free_layers() {
    host_bitmap_free(jedi_object_layer);
    host_bitmap_free(jedi_backdrop_layer);
    std::free(jedi_backdrop_dirty);
    // Cleared pointers make the refresh return early and the background write handler skip its
    // flag once the layers are gone.
    jedi_object_layer = jedi_backdrop_layer = nullptr;
    jedi_backdrop_dirty = nullptr;
}

// The layers' pixels mixed into the screen: the index (object << 4) OR
// (character << 8) OR background picks the pen. Unrotated screens take
// whole rows; others go through the pixel functions, which place each pixel
// where the drawing primitives would.
template <typename T>
void combine_rows(Bitmap* bitmap, const uint16_t* pens) {
    for (int y = 0; y < bitmap->height && y < 240; y++) {
        const T* chr = reinterpret_cast<const T*>(video_temp_bitmap->line[y]);
        const T* obj = reinterpret_cast<const T*>(jedi_object_layer->line[y]);
        const T* bg = reinterpret_cast<const T*>(jedi_backdrop_layer->line[(jedi_scroll_v + y) & 0x1FF]);
        T* out = reinterpret_cast<T*>(bitmap->line[y]);
        const int width = bitmap->width < 296 ? bitmap->width : 296;
        for (int x = 0; x < width; x++) {
            // Object 3, character 1 and background 5 give 0x30 + 0x100 + 5 = 0x135. The three
            // fields don't overlap, and the largest index is 0x3FF.
            const uint32_t index =
                ((obj[x] & 15u) << 4) | ((chr[x] & 3u) << 8) | (bg[(jedi_scroll_h + x) & 0x1FF] & 15u);
            out[x] = static_cast<T>(pens[index]);
        }
    }
}

void combine(Bitmap* bitmap) {
    const uint16_t* pens = Machine->pens;
    if (!pens) return;
    // Direct row access needs an unrotated screen of at least 296 x 240 and a background of
    // exactly 512 x 512, because the masks in the row loop assume that size.
    if (Machine->orientation == 0 && bitmap->width >= 296 && bitmap->height >= 240 &&
        jedi_backdrop_layer->width == 512 && jedi_backdrop_layer->height == 512) {
        if (bitmap->depth == 16)
            combine_rows<uint16_t>(bitmap, pens);
        else
            combine_rows<uint8_t>(bitmap, pens);
        return;
    }
    if (!pixel_plot_current || !pixel_read_current) return;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 296; x++) {
            const uint32_t index =
                ((pixel_read_current(jedi_object_layer, x, y) & 15u) << 4) |
                ((pixel_read_current(video_temp_bitmap, x, y) & 3u) << 8) |
                (pixel_read_current(jedi_backdrop_layer, (jedi_scroll_h + x) & 0x1FF, (jedi_scroll_v + y) & 0x1FF) &
                 15u);
            pixel_plot_current(bitmap, x, y, pens[index]);
        }
}

}  // namespace

void jedi_text_page_w(uint32_t, uint32_t data) {
    // Bit 7 becomes 0 or 256, ready to be added to a character code. As this alters every cell's
    // code, a change marks them all dirty.
    const int32_t page = static_cast<int32_t>((data & 0x80) << 1);
    if (page == jedi_text_page) return;
    jedi_text_page = page;
    generic_mark_all_dirty();
}

void jedi_backdrop_ram_w(uint32_t offset, uint32_t data) {
    offset &= BACKDROP_SIZE - 1;
    if (!jedi_backdrop_ram || jedi_backdrop_ram[offset] == static_cast<uint8_t>(data)) return;
    jedi_backdrop_ram[offset] = static_cast<uint8_t>(data);
    // Before the open there are no flags to set; the byte is still stored, and the open marks
    // every tile dirty.
    if (jedi_backdrop_dirty) jedi_backdrop_dirty[offset] = 1;
}

void jedi_color_ram_w(uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (!jedi_color_register_ram) return;
    jedi_color_register_ram[offset] = static_cast<uint8_t>(data);
    const uint32_t colour = offset & 0x3FF;
    // A colour's low byte lies in the first 0x400 bytes and its high byte 0x400 above, so a write
    // to either half recomputes the whole colour.
    const uint32_t w = jedi_color_register_ram[colour] | (jedi_color_register_ram[colour | 0x400] << 8);
    // Intensity scales all three guns, with a maximum of 7 * 5 * 7 = 245, which fits a byte. The
    // word 0xFC0 has intensity 7 and red 7, giving 245, 0, 0.
    const uint32_t intensity = (w >> 9) & 7;
    palette_change_color(static_cast<int>(colour), static_cast<uint8_t>(((w >> 6) & 7) * 5 * intensity),
                         static_cast<uint8_t>(((w >> 3) & 7) * 5 * intensity),
                         static_cast<uint8_t>((w & 7) * 5 * intensity));
}

void jedi_scroll_v_w(uint32_t offset, uint32_t data) {
    // The address supplies bit 8 of the scroll: writing 0x20 at offset 1 gives 288.
    jedi_scroll_v = static_cast<int32_t>(((offset & 1) << 8) | (data & 0xFF));
}
void jedi_scroll_h_w(uint32_t offset, uint32_t data) {
    jedi_scroll_h = static_cast<int32_t>(((offset & 1) << 8) | (data & 0xFF));
}

int32_t jedi_video_open() {
    if (generic_vh_start() != 0) return 1;
    // The layers take the screen's depth because combine_rows reads them and writes the screen
    // through the same pixel type.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    jedi_backdrop_dirty = static_cast<uint8_t*>(std::malloc(BACKDROP_SIZE));
    jedi_object_layer = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    jedi_backdrop_layer = host_bitmap_alloc(512, 512, depth);
    // Any failed allocation undoes the others and the generic start, so a failed open leaves
    // nothing for the caller to close.
    if (!jedi_backdrop_dirty || !jedi_object_layer || !jedi_backdrop_layer) {
        free_layers();
        generic_vh_shutdown();
        return 1;
    }
    std::memset(jedi_backdrop_dirty, 1, BACKDROP_SIZE);
    return 0;
}

void jedi_video_close() {
    free_layers();
    generic_vh_shutdown();
}

void jedi_video_refresh(Bitmap* bitmap, int32_t) {
    GraphicsSet* sets[3] = {Machine->gfx[0], Machine->gfx[1], Machine->gfx[2]};
    if (!bitmap || !sets[0] || !sets[1] || !sets[2] || !video_temp_bitmap || !jedi_object_layer ||
        !jedi_backdrop_layer || !jedi_backdrop_dirty || !jedi_backdrop_ram || !videoram || !video_dirty_cells ||
        !spriteram)
        return;
    palette_reset_used_colors();
    // Combining picks pens directly by index, out of drawgfx's sight, so every colour is declared
    // in use by hand.
    if (colors_in_use)
        std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, size_t(Machine->drv->total_colors));
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        std::memset(jedi_backdrop_dirty, 1, BACKDROP_SIZE);
    }
    // Raw pixel values into the layers.
    uint16_t* saved[3];
    // The graphics sets are shared through Machine, so their tables must be put back below; a
    // return added between the two loops would leave them replaced.
    for (int k = 0; k < 3; k++) {
        saved[k] = sets[k]->colortable;
        sets[k]->colortable = const_cast<uint16_t*>(identity);
    }
    const ClipRect& visible = Machine->drv->visible_area;
    // 1984 cells are 31 rows of 64; a smaller video RAM lowers the limit.
    for (int cell = (videoram_size < 1984 ? videoram_size : 1984) - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[cell]) continue;
        video_dirty_cells[cell] = 0;
        drawgfx(video_temp_bitmap, sets[0], videoram[cell] + static_cast<uint32_t>(jedi_text_page), 0, 0, 0,
                (cell % 64) * 8, (cell / 64) * 8, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    for (int t = 1023; t >= 0; t--) {
        if (!jedi_backdrop_dirty[t] && !jedi_backdrop_dirty[t + 0x400]) continue;
        jedi_backdrop_dirty[t] = jedi_backdrop_dirty[t + 0x400] = 0;
        const uint32_t a = jedi_backdrop_ram[t + 0x400], b = jedi_backdrop_ram[t];
        // Attribute bits 0, 3 and 1 become code bits 8, 9 and 10, in that order. Code byte 0x34
        // with attribute 0x0B gives 0x734.
        const uint32_t code = b | ((a & 1) << 8) | ((a & 8) << 6) | ((a & 2) << 9);
        drawgfx(jedi_backdrop_layer, sets[1], code, 0, (a & 4) ? 1 : 0, 0, (t % 32) * 16, (t / 32) * 16, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
    // Objects have no dirty tracking, so their layer is rebuilt each time; value 0 adds nothing to
    // the combined index.
    bitmap_paint_rect(jedi_object_layer, 0, &visible);
    for (int i = 0; i < 48; i++) {
        const uint32_t a = spriteram[64 + i];
        // Attribute bits 1, 6 and 2 become code bits 8, 9 and 10: attribute 0x46 adds 7 * 256 =
        // 1792.
        uint32_t code = spriteram[i] + 256u * (((a >> 1) & 1) | ((a & 0x40) >> 5) | (a & 4));
        // A tall object uses an even and odd pair. Code 0x20 becomes 0x21 for the lower half, and
        // 0x20 is drawn 16 lines above it.
        if (a & 8) code |= 1;
        const int x = spriteram[256 + i] + 256 * static_cast<int>(a & 1);
        const int flipx = (a & 0x10) ? 1 : 0, flipy = (a & 0x20) ? 1 : 0;
        drawgfx(jedi_object_layer, sets[2], code, 0, flipx, flipy, x, 240 - spriteram[128 + i], &visible,
                TRANSPARENCY_ONE_PEN, 0);
        if (a & 8)
            drawgfx(jedi_object_layer, sets[2], code - 1, 0, flipx, flipy, x, 224 - spriteram[128 + i], &visible,
                    TRANSPARENCY_ONE_PEN, 0);
    }
    for (int k = 0; k < 3; k++) sets[k]->colortable = saved[k];
    combine(bitmap);
}

int jedi_backdrop_dirty_flag(int offset) {
    // Returns -1 when no flags are allocated, which differs from both a clean 0 and a dirty 1.
    return jedi_backdrop_dirty ? jedi_backdrop_dirty[offset & (BACKDROP_SIZE - 1)] : -1;
}

void jedi_video_reset_for_tests() {
    jedi_scroll_v = jedi_scroll_h = 0;
    jedi_text_page = 0;
}
