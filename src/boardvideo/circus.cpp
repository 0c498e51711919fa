// Circus family video and handlers. Characters are drawn straight into the
// screen bitmap when their cell is dirty; the object is drawn over them each
// frame and the cells under it are marked dirty so that the next frame
// erases it. The playfield lines are drawn every frame; on Circus the
// overlay then tints every lit pixel by its band.
#include "boardvideo/circus.h"

#include "core/cpuint.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/artwork.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

// Keeps the object's position and image as the CPU writes them, drives the sound level, and
// redraws the picture each frame from that stored state. The three update functions share one
// order: draw_characters first, then the lines where there are some, then the object, then its
// cells are marked. Marking has to follow draw_characters because both work on the same dirty
// flags and draw_characters clears them. Only the Circus start, stop and update functions use the
// overlay.
CircusState circus;

namespace {

Artwork* overlay = nullptr;

// No length is passed along with this list, so the record with -1 in its first field must stay
// last.
const OverlayElement circus_overlay[] = {
    {0, 256, 0, 256, 0xFF, 0xFF, 0xFF, OVERLAY_OPAQUE},
    {0, 256, 20, 36, 0x20, 0x20, 0xFF, OVERLAY_OPAQUE},
    {0, 256, 36, 48, 0x20, 0xFF, 0x20, OVERLAY_OPAQUE},
    {0, 256, 48, 64, 0xFF, 0xFF, 0x20, OVERLAY_OPAQUE},
    {-1, 0, 0, 0, 0, 0, 0, 0},
};

// Draws horizontal or vertical lines only, stepping back from the second end, so x2 >= x1 and y2
// >= y1 must hold or nothing is drawn. Dots are counted from that far end: 0 to 255 dotted plots
// 255, 253 and so on down to 1.
void draw_line(Bitmap* bitmap, int x1, int y1, int x2, int y2, bool dotted) {
    const uint32_t pen = Machine->pens[1];
    const int step = dotted ? 2 : 1;
    if (x1 == x2)
        for (int y = y2; y >= y1; y -= step) pixel_plot_current(bitmap, x1, y, pen);
    else
        for (int x = x2; x >= x1; x -= step) pixel_plot_current(bitmap, x, y1, pen);
}

// Steps 1-2: the dirty characters, opaque, into the screen.
bool draw_characters(Bitmap* bitmap, int32_t full_refresh) {
    // A false result makes the callers skip the rest of the frame, including marking cells through
    // video_dirty_cells.
    if (!videoram || !video_dirty_cells || !Machine->gfx[0] || !Machine->pens) return false;
    const int cells = videoram_size < 1024 ? videoram_size : 1024;
    if (full_refresh) {
        // Black where no cell is drawn (the columns right of the visible
        // area), so that the overlay leaves it alone.
        bitmap_paint_rect(bitmap, Machine->pens[0], nullptr);
        // The paint above wiped every character, so clean cells must be drawn again as well.
        for (int i = 0; i < cells; i++) video_dirty_cells[i] = 1;
    }
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = cells - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        // Cell 33 is column 1, row 1 and lands at pixel (8, 8).
        drawgfx(bitmap, Machine->gfx[0], videoram[i], 0, 0, 0, (i % 32) * 8, (i / 32) * 8, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
    return true;
}

// Step 4: the cells under the object at (x, y) are drawn again next frame.
void mark_object_cells(int x, int y) {
    // Two cells cover 16 pixels, and a third is added when the position is not a multiple of 16: y
    // = 20 gives rows 2 to 4, pixels 16 to 39. Positions can be as low as -15, where the first row
    // is -1 and the bounds test below drops it.
    const int row0 = y / 8, rows = (y & 0x0F) ? 3 : 2;
    const int col0 = x / 8, cols = (x & 0x0F) ? 3 : 2;
    for (int r = row0; r < row0 + rows; r++)
        for (int c = col0; c < col0 + cols; c++)
            if (r >= 0 && r < 32 && c >= 0 && c < 32 && r * 32 + c < videoram_size) video_dirty_cells[r * 32 + c] = 1;
}

void draw_object(Bitmap* bitmap, int x, int y) {
    if (!Machine->gfx[1]) return;
    // Pen 0 is see-through, so characters and lines show around the object.
    drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>(circus.object_image), 0, 0, 0, x, y,
            &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
}

// The line at y + 10 starts at x + 8, which leaves the left column open down to the bottom edge.
void robotbwl_draw_box(Bitmap* bitmap, int x, int y) {
    const int r = x + 24;
    draw_line(bitmap, x, y, r, y, false);
    draw_line(bitmap, x, y + 26, r, y + 26, false);
    draw_line(bitmap, x, y, x, y + 26, false);
    draw_line(bitmap, r, y, r, y + 26, false);
    draw_line(bitmap, x + 8, y + 10, r, y + 10, false);
    draw_line(bitmap, x + 8, y, x + 8, y + 10, false);
    draw_line(bitmap, x + 16, y, x + 16, y + 10, false);
}

}  // namespace

void circus_reset_for_test() { circus = CircusState{}; }

// Signed arithmetic lets the object slide off the edge: data 0 gives 240, data 255 gives -15.
void circus_object_y_w(uint32_t, uint32_t data) { circus.object_y = 240 - static_cast<int32_t>(data & 0xFF); }
void circus_object_x_w(uint32_t, uint32_t data) { circus.object_x = 240 - static_cast<int32_t>(data & 0xFF); }

void circus_object_image_w(uint32_t, uint32_t data) {
    circus.object_image = static_cast<int32_t>(data & 0x0F);
    // Values 2 to 7 leave the DAC at its last level. Data 0x15 selects image 5 and level 127.
    switch ((data >> 4) & 7) {
        case 0: DAC_write_8bit_unipolar(0, 0); break;
        case 1: DAC_write_8bit_unipolar(0, 127); break;
        default: break;
    }
}

uint32_t circus_port2_r(uint32_t) {
    circus.circus_int++;
    logerror("circus_int: %02x\n", circus.circus_int & 0xFF);
    return read_input_port(2);
}

int32_t ripcord_interrupt() {
    // Restarts the count that circus_port2_r logs.
    circus.circus_int = 0;
    return interrupt_gen_none();
}

void robotbwl_init() {
    uint8_t* gfx = memory_region_base(MEMREGION_GFX2);
    const int32_t n = memory_region_size(MEMREGION_GFX2);
    // The inversion is done in place, so a second call on the same data would undo it.
    for (int32_t i = 0; gfx && i < n; i++) gfx[i] = static_cast<uint8_t>(~gfx[i]);
}

void circus_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    palette[0] = palette[1] = palette[2] = 0;
    palette[3] = palette[4] = palette[5] = 255;
}

int32_t circus_video_start() {
    if (generic_vh_start() != 0) return 1;
    // Colours 0 and 1 are the black and white of circus_palette_init, so the overlay gets the
    // range from 2 up.
    overlay = overlay_build_from_elements(circus_overlay, 2, Machine->drv->total_colors - 2);
    if (!overlay) {
        generic_vh_shutdown();
        return 1;
    }
    return 0;
}

void circus_video_stop() {
    if (overlay) artwork_release(overlay);
    overlay = nullptr;
    generic_vh_shutdown();
}

void circus_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (palette_apply_changes()) {
        // Pixels already on screen may hold outdated pens, so everything is redrawn and the
        // overlay's pens are recomputed before use.
        full_refresh = 1;
        if (overlay) overlay_recompute_pens(overlay);
    }
    if (!draw_characters(bitmap, full_refresh)) return;
    static constexpr struct {
        int x1, y1, x2, y2;
        bool dotted;
    } lines[] = {
        {0, 18, 255, 18, false},    {0, 249, 255, 249, true},   {0, 18, 0, 248, false},
        {247, 18, 247, 248, false}, {0, 137, 17, 137, false},   {231, 137, 248, 137, false},
        {0, 193, 17, 193, false},   {231, 193, 248, 193, false},
    };
    for (const auto& l : lines) draw_line(bitmap, l.x1, l.y1, l.x2, l.y2, l.dotted);
    draw_object(bitmap, circus.object_x, circus.object_y);
    mark_object_cells(circus.object_x, circus.object_y);
    // Comes last so that the lines and the object are tinted too.
    if (overlay) overlay_paint_lit_pixels(bitmap, overlay);
}

void robotbwl_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!draw_characters(bitmap, full_refresh)) return;
    // Boxes are 24 wide, so neighbours share an edge (15 + 24 = 39). The second call repeats each
    // box 152 pixels to the right.
    for (int a : {15, 39, 63})
        for (int y : {31, 63, 95}) {
            robotbwl_draw_box(bitmap, a, y);
            robotbwl_draw_box(bitmap, a + 152, y);
        }
    robotbwl_draw_box(bitmap, 39, 127);
    // Closes the left column that robotbwl_draw_box leaves open: 127 + 10 = 137, from x = 39 to
    // 47.
    draw_line(bitmap, 39, 137, 47, 137, false);
    robotbwl_draw_box(bitmap, 191, 127);
    draw_line(bitmap, 191, 137, 199, 137, false);
    draw_line(bitmap, 103, 17, 103, 205, false);
    draw_line(bitmap, 111, 17, 111, 203, true);
    draw_line(bitmap, 152, 17, 152, 205, false);
    draw_line(bitmap, 144, 17, 144, 203, true);
    draw_object(bitmap, circus.object_x + 8, circus.object_y + 8);
    mark_object_cells(circus.object_x, circus.object_y);
}

void crash_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!draw_characters(bitmap, full_refresh)) return;
    draw_object(bitmap, circus.object_x, circus.object_y);
    mark_object_cells(circus.object_x, circus.object_y);
}
