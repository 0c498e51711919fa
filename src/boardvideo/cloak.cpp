// Cloak & Dagger video: see the header.
#include "boardvideo/cloak.h"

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

// Keeps two bitmap pages, one shown while the other is drawn, and composes them with a character
// layer and objects. Each page exists twice: as a byte store of raw pixel values, which the port
// reads, and as a bitmap of mapped pens, which the refresh copies. Port writes update both forms
// of the hidden page, and when the pen mapping changes the bitmaps are rebuilt from the stores.
// Page A's bitmap is video_temp_bitmap, so cloak_video_open has to run the generic start as well
// as make its own allocations.
int32_t cloak_page = 0;

namespace {

constexpr size_t STORE_SIZE = 0x10000;  // one byte per pixel, Y x 256 + X

uint8_t cloak_pixel_x = 0, cloak_pixel_y = 0;
uint8_t* cloak_page_a_store = nullptr;
uint8_t* cloak_page_b_store = nullptr;
Bitmap* cloak_char_layer = nullptr;
Bitmap* cloak_page_b_bitmap = nullptr;
// The pages are painted whole at the first frame, once the pens are mapped,
// so that empty pages show as transparent before any palette change.
int32_t cloak_first_frame = 0;

// Moves the pixel address after an access, in the direction given by the port offset. The
// coordinates are bytes and wrap: offset 2 at X = 0 leads to X = 255.
void cloak_step_pixel_xy(uint32_t k) {
    switch (k & 7) {
        case 0:
            cloak_pixel_x--, cloak_pixel_y++;
            break;
        case 1:
            cloak_pixel_y--;
            break;
        case 2:
            cloak_pixel_x--;
            break;
        case 4:
            cloak_pixel_x++, cloak_pixel_y++;
            break;
        case 5:
            cloak_pixel_y++;
            break;
        case 6:
            cloak_pixel_x++;
            break;
        default:
            break;  // 3 and 7 hold
    }
}

// Bitmap pixels use colours 16-23, so value 0 is colour 16, the one the refresh flags as
// transparent.
uint32_t pen(int value) { return Machine->pens ? Machine->pens[16 + (value & 7)] : 0; }

void plot(Bitmap* bitmap, int x, int y, int value) {
    // Stored X runs six pixels ahead of the screen: X = 6 lands at 0, and X = 2 wraps round to
    // 252. The stores keep the unshifted X.
    if (bitmap && pixel_plot_current) pixel_plot_current(bitmap, (x - 6) & 0xFF, y, pen(value));
}

void cloak_repaint_pages() {
    if (!cloak_page_a_store || !cloak_page_b_store) return;
    for (int y = 0; y < 256; y++)
        for (int x = 0; x < 256; x++) {
            plot(video_temp_bitmap, x, y, cloak_page_a_store[y * 256 + x]);
            plot(cloak_page_b_bitmap, x, y, cloak_page_b_store[y * 256 + x]);
        }
}

}  // namespace

// Reads the shown page, whereas writes go to the hidden one. The value is fetched before the
// address steps, and offsets 3 and 7 read without moving it.
uint32_t cloak_pixel_port_r(uint32_t offset) {
    const uint8_t* shown = cloak_page ? cloak_page_b_store : cloak_page_a_store;
    const uint32_t v = shown ? shown[cloak_pixel_y * 256 + cloak_pixel_x] : 0;
    cloak_step_pixel_xy(offset);
    return v;
}

void cloak_pixel_port_w(uint32_t offset, uint32_t data) {
    // Offsets 3 and 7 load X and Y and draw nothing; the other six draw a pixel and then step by
    // their own offset.
    const uint32_t k = offset & 7;
    if (k == 3) {
        cloak_pixel_x = static_cast<uint8_t>(data);
        return;
    }
    if (k == 7) {
        cloak_pixel_y = static_cast<uint8_t>(data);
        return;
    }
    const int v = static_cast<int>(data & 7);
    uint8_t* store = cloak_page ? cloak_page_a_store : cloak_page_b_store;
    plot(cloak_page ? video_temp_bitmap : cloak_page_b_bitmap, cloak_pixel_x, cloak_pixel_y, v);
    if (store) store[cloak_pixel_y * 256 + cloak_pixel_x] = static_cast<uint8_t>(v);
    cloak_step_pixel_xy(k);
}

void cloak_page_control_w(uint32_t, uint32_t data) {
    // The page is switched before the clear, so bit 1 wipes the page that has just become hidden
    // and not the one now on screen.
    cloak_page = static_cast<int32_t>(data & 1);
    if (!(data & 2)) return;
    // Clear the page now being written.
    Bitmap* bitmap = cloak_page ? video_temp_bitmap : cloak_page_b_bitmap;
    uint8_t* store = cloak_page ? cloak_page_a_store : cloak_page_b_store;
    if (bitmap) bitmap_paint_rect(bitmap, pen(0), &Machine->drv->visible_area);
    // The store is wiped along with the bitmap; otherwise port reads and the next repaint would
    // bring the old pixels back.
    if (store) std::memset(store, 0, STORE_SIZE);
}

void cloak_color_register_w(uint32_t offset, uint32_t data) {
    offset &= 0x7F;
    // Address bit 6 serves as a ninth data bit. The bits are active low, and a gun with its three
    // bits clear gets 33 + 71 + 151 = 255. Offset 0x45 with data 0x3F gives v = 0x13F: colour 5
    // with red 33 + 71 = 104, green 0 and blue 0.
    const uint32_t v = (data & 0xFF) | ((offset & 0x40) << 2);
    auto w = [v](int bit, int weight) { return ((v >> bit) & 1) ? 0 : weight; };
    palette_change_color(static_cast<int>(offset & 0x3F), static_cast<uint8_t>(w(6, 33) + w(7, 71) + w(8, 151)),
                         static_cast<uint8_t>(w(3, 33) + w(4, 71) + w(5, 151)),
                         static_cast<uint8_t>(w(0, 33) + w(1, 71) + w(2, 151)));
}

int32_t cloak_video_open() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    if (generic_vh_start() != 0) return 1;
    cloak_char_layer = host_bitmap_alloc(w, h, depth);
    cloak_page_b_bitmap = host_bitmap_alloc(w, h, depth);
    cloak_page_a_store = static_cast<uint8_t*>(std::calloc(STORE_SIZE, 1));
    cloak_page_b_store = static_cast<uint8_t*>(std::calloc(STORE_SIZE, 1));
    if (!cloak_char_layer || !cloak_page_b_bitmap || !cloak_page_a_store || !cloak_page_b_store) {
        // Some of the four allocations may have succeeded, so the common close releases them and
        // the generic state together.
        cloak_video_close();
        return 1;
    }
    cloak_first_frame = 1;
    return 0;
}

void cloak_video_close() {
    generic_vh_shutdown();
    host_bitmap_free(cloak_char_layer);
    host_bitmap_free(cloak_page_b_bitmap);
    std::free(cloak_page_a_store);
    std::free(cloak_page_b_store);
    // With the pointers cleared, a later refresh returns early and port accesses skip the stores.
    cloak_char_layer = cloak_page_b_bitmap = nullptr;
    cloak_page_a_store = cloak_page_b_store = nullptr;
}

void cloak_video_refresh(Bitmap* bitmap, int32_t) {
    const GraphicsSet* chars = Machine->gfx[0];
    const GraphicsSet* objects = Machine->gfx[1];
    if (!bitmap || !chars || !objects || !cloak_char_layer || !cloak_page_b_bitmap || !video_temp_bitmap || !videoram ||
        !video_dirty_cells)
        return;
    // Colour 16 is the palette's transparent colour.
    palette_reset_used_colors();
    if (colors_in_use) {
        std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, size_t(Machine->drv->total_colors));
        colors_in_use[16] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    }
    // palette_apply_changes stands first so that it runs on the first frame too; with the operands
    // swapped, the flag would short-circuit the call.
    if (palette_apply_changes() || cloak_first_frame) {
        generic_mark_all_dirty();
        cloak_repaint_pages();
        cloak_first_frame = 0;
    }
    const ClipRect& visible = Machine->drv->visible_area;
    // At most 1024 cells, the 32 x 32 screen, are visited. Cell 100 is column 4, row 3 and is
    // drawn at x 32, y 24.
    for (int cell = (videoram_size < 1024 ? videoram_size : 1024) - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[cell]) continue;
        video_dirty_cells[cell] = 0;
        drawgfx(cloak_char_layer, chars, videoram[cell], 0, 0, 0, (cell % 32) * 8, (cell / 32) * 8, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, cloak_char_layer, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    // Page 0 shows A and page 1 shows B, the opposite of the choice made for writing.
    bitmap_blit(bitmap, cloak_page ? cloak_page_b_bitmap : video_temp_bitmap, 0, 0, 0, 0, &visible,
                TRANSPARENCY_ONE_PEN, transparent_platform_pen);
    if (!spriteram) return;
    // Counting down draws object 0 last, on top. Sprite RAM holds parallel arrays: Y at 0, code
    // and flip at 64, X at 192.
    for (int n = 63; n >= 0; n--) {
        const uint8_t a = spriteram[64 + n];
        drawgfx(bitmap, objects, a & 0x7Fu, 0, (a & 0x80) ? 1 : 0, 0, spriteram[192 + n], 240 - spriteram[n], &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

uint8_t cloak_store_pixel(int page, int x, int y) {
    // Coordinates are masked to a byte, so x = -1 reads column 255.
    const uint8_t* store = page ? cloak_page_b_store : cloak_page_a_store;
    return store ? store[(y & 0xFF) * 256 + (x & 0xFF)] : 0;
}

void cloak_video_reset_for_tests() {
    // Page contents are left as they are; only the page selection and the pixel address go back to
    // zero.
    cloak_page = 0;
    cloak_pixel_x = cloak_pixel_y = 0;
}
