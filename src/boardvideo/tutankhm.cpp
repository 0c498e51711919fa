// Tutankham bitmap video.
//
// Byte o holds line o / 128: its low nibble is pixel 2 x (o mod 128), its
// high nibble the pixel after it. Every write draws both pixels, changed or
// not. A flip change redraws the whole video RAM turned; the scroll moves
// 24 columns of 8 pixels (the left 192 pixels, or the right 192 with flip x)
// by the register, wrapping over the 256 lines.
#include "boardvideo/tutankhm.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/generic.h"
#include "video/palette.h"

uint8_t* tutankhm_scroll = nullptr;
int32_t tutankhm_flip[2] = {0, 0};

void tutankhm_plot_byte(uint32_t offset, uint32_t data) {
    if (!video_temp_bitmap || !Machine->pens) return;
    int y = static_cast<int>((offset >> 7) & 0xFF);
    int x0 = static_cast<int>((offset * 2) & 0xFF), x1 = x0 + 1;
    if (tutankhm_flip[0]) x0 = 255 - x0, x1 = 255 - x1;
    if (tutankhm_flip[1]) y = 255 - y;
    pixel_plot_current(video_temp_bitmap, x0, y, Machine->pens[data & 0x0F]);
    pixel_plot_current(video_temp_bitmap, x1, y, Machine->pens[(data >> 4) & 0x0F]);
}

void tutankhm_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || offset >= static_cast<uint32_t>(videoram_size)) return;
    videoram[offset] = static_cast<uint8_t>(data);
    tutankhm_plot_byte(offset, data);
}

namespace {

bool redraw_due = false;

void redraw_all() {
    if (!videoram || !Machine->pens) return;
    redraw_due = false;
    for (uint32_t o = 0; o < static_cast<uint32_t>(videoram_size); o++) tutankhm_plot_byte(o, videoram[o]);
}

}  // namespace

void tutankhm_flipscreen_w(uint32_t offset, uint32_t data) {
    const uint32_t which = offset & 1;
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (tutankhm_flip[which] == flip) return;
    tutankhm_flip[which] = flip;
    redraw_all();
}

int32_t tutankhm_video_start() {
    // The bitmap starts cleared, not in the colours of the video RAM: the
    // first update draws the whole picture.
    redraw_due = true;
    return generic_vh_start();
}

void tutankhm_reset_state() { tutankhm_flip[0] = tutankhm_flip[1] = 0; }

void tutankhm_video_update(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap) return;
    if (palette_apply_changes() || redraw_due) redraw_all();
    const int s = tutankhm_scroll ? *tutankhm_scroll : 0;
    const int value = tutankhm_flip[1] ? s : -s;
    int scroll[32];
    for (int col = 0; col < 32; col++) {
        const bool fixed = tutankhm_flip[0] ? col < 8 : col >= 24;
        scroll[col] = fixed ? 0 : value;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
}
