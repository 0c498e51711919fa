// Tehkan World Cup board video: see the header.
#include "boardvideo/tehkanwc.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Keeps the background RAM and the scroll and LED registers, and builds each frame from them.
// Writes to the background RAM set dirty flags; the draw redraws the flagged cells into a cached
// bitmap, blits that with the scroll, then adds characters, sprites, the remaining characters and
// the LED digits. The palette has to be settled before any of this, because a palette change makes
// the cached cells stale. Nothing is drawn until the start call has succeeded.
uint8_t* tehkanwc_bg_ram = nullptr;
int32_t tehkanwc_bg_ram_size = 0;
uint8_t tehkanwc_xscroll[2] = {0, 0};
uint8_t tehkanwc_yscroll = 0;
uint8_t tehkanwc_led[2] = {0, 0};
int32_t tehkanwc_bg_cells_drawn = 0;

const uint8_t tehkanwc_led_digits[10] = {0x86, 0xDB, 0xCF, 0xE6, 0xED, 0xFD, 0x87, 0xFF, 0xF3, 0xF1};

namespace {

// One flag per RAM byte, not per cell: a cell is a code byte and an attribute byte, and either
// flag redraws it.
uint8_t* bg_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;

uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    // The modulo keeps a code beyond the set inside the usage table. A set without a table counts
    // as using all 16 pens.
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : 0xFFFFu;
}

// Marks pens 0-15 of colour `base + 16 n` used by `pens`; pen 0 as `pen0`.
void mark(int base, const uint32_t* masks, int colours, uint8_t pen0) {
    const int total = Machine->drv->total_colors;
    for (int n = 0; n < colours; n++)
        for (int p = 0; p < 16; p++) {
            // Base 512, colour 3 and pen 5 give entry 512 + 48 + 5 = 565; entries past the
            // machine's colour total are skipped.
            const int c = base + 16 * n + p;
            if ((masks[n] >> p & 1) && c < total)
                colors_in_use[c] = p == 0 ? pen0 : COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        }
}

void mark_colours() {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    constexpr uint8_t SEE_THROUGH = USED | COLOR_USE_TRANSPARENT;
    uint32_t bg[16] = {}, sprites[8] = {}, chars[16] = {};
    for (int32_t j = 0; j + 1 < tehkanwc_bg_ram_size; j += 2) {
        const uint8_t a = tehkanwc_bg_ram[j + 1];
        // Attribute bits 4-5 extend the code: code byte 0x10 with attribute 0x25 is tile 0x10 +
        // 512 = 528 in colour 5. This must match the decoding in the draw, or tiles would appear
        // in colours never marked as used.
        bg[a & 15] |= usage(Machine->gfx[2], tehkanwc_bg_ram[j] + 256u * ((a >> 4) & 3));
    }
    if (spriteram)
        for (int32_t o = 0; o + 3 < spriteram_size; o += 4)
            sprites[spriteram[o + 1] & 7] |= usage(Machine->gfx[1], spriteram[o] + 256u * ((spriteram[o + 1] >> 3) & 1));
    for (int32_t i = 0; i < videoram_size; i++)
        chars[colorram[i] & 15] |= usage(Machine->gfx[0], videoram[i] + 256u * ((colorram[i] >> 4) & 1));
    // The LED digits are drawn opaque in colours 10 and 3.
    const int led0 = tehkanwc_led_character(tehkanwc_led[0]), led1 = tehkanwc_led_character(tehkanwc_led[1]);
    if (led0 >= 0) chars[10] |= usage(Machine->gfx[0], static_cast<uint32_t>(led0));
    if (led1 >= 0) chars[3] |= usage(Machine->gfx[0], static_cast<uint32_t>(led1));
    // The background is drawn opaque, so its pen 0 needs a real colour; pen 0 of sprites and
    // characters is marked transparent.
    mark(512, bg, 16, USED);
    mark(256, sprites, 8, SEE_THROUGH);
    mark(0, chars, 16, SEE_THROUGH);
}

// Draws the characters whose colour RAM bit 5 equals `under`: 1 for the pass before the sprites, 0
// for the pass after them.
void draw_characters(Bitmap* bitmap, int under) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        // The flags are cleared but not tested: the characters go straight to the screen and are
        // drawn every frame.
        video_dirty_cells[i] = 0;
        const uint8_t c = colorram[i];
        if (((c >> 5) & 1) != under) continue;
        drawgfx(bitmap, Machine->gfx[0], videoram[i] + 256u * ((c >> 4) & 1), c & 15u, (c >> 6) & 1, (c >> 7) & 1,
                8 * (i & 31), 8 * (i >> 5), &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void draw_led(Bitmap* bitmap, uint8_t value, int player) {
    const int ch = tehkanwc_led_character(value);
    if (ch < 0) {
        // A value with bit 7 clear is silently no digit; only an unknown pattern with bit 7 set is
        // logged.
        if (value & 0x80) logerror("unknown LED %02x for player %d\n", value & 0xFF, player);
        return;
    }
    const ClipRect& visible = Machine->drv->visible_area;
    if (player == 0)
        drawgfx(bitmap, Machine->gfx[0], static_cast<uint32_t>(ch), 10, 0, 0, 0, 232, &visible, TRANSPARENCY_OPAQUE, 0);
    else
        drawgfx(bitmap, Machine->gfx[0], static_cast<uint32_t>(ch), 3, 1, 1, 0, 16, &visible, TRANSPARENCY_OPAQUE, 0);
}

}  // namespace

int tehkanwc_led_character(uint8_t value) {
    if (!(value & 0x80)) return -1;
    for (int i = 0; i < 10; i++)
        if (tehkanwc_led_digits[i] == value) return 192 + i;
    return -1;
}

// Every write redraws its cell, even of the value held.
void tehkanwc_bg_ram_w(uint32_t offset, uint32_t data) {
    if (!tehkanwc_bg_ram || offset >= static_cast<uint32_t>(tehkanwc_bg_ram_size)) return;
    tehkanwc_bg_ram[offset] = static_cast<uint8_t>(data);
    if (bg_dirty) bg_dirty[offset] = 1;
}

uint32_t tehkanwc_bg_ram_r(uint32_t offset) {
    return tehkanwc_bg_ram && offset < static_cast<uint32_t>(tehkanwc_bg_ram_size) ? tehkanwc_bg_ram[offset] : 0;
}

void tehkanwc_xscroll_w(uint32_t offset, uint32_t data) { tehkanwc_xscroll[offset & 1] = static_cast<uint8_t>(data); }
uint32_t tehkanwc_xscroll_r(uint32_t offset) { return tehkanwc_xscroll[offset & 1]; }
void tehkanwc_yscroll_w(uint32_t, uint32_t data) { tehkanwc_yscroll = static_cast<uint8_t>(data); }
uint32_t tehkanwc_yscroll_r(uint32_t) { return tehkanwc_yscroll; }
void tehkanwc_led_p1_w(uint32_t, uint32_t data) { tehkanwc_led[0] = static_cast<uint8_t>(data); }
void tehkanwc_led_p2_w(uint32_t, uint32_t data) { tehkanwc_led[1] = static_cast<uint8_t>(data); }

int32_t tehkanwc_video_start() {
    if (generic_vh_start() != 0) return 1;
    // With no background RAM the flags stay null, so no bitmap is allocated and the start fails.
    if (tehkanwc_bg_ram_size > 0) bg_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(tehkanwc_bg_ram_size)));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg_bitmap =
        bg_dirty ? host_bitmap_alloc(2 * Machine->drv->screen_width, Machine->drv->screen_height, depth) : nullptr;
    if (!bg_bitmap) {
        // Also releases what generic_vh_start set up, so a failed start leaves nothing allocated
        // here.
        tehkanwc_video_stop();
        return 1;
    }
    // All flags start set, so the first draw fills the whole cached bitmap.
    std::memset(bg_dirty, 1, static_cast<size_t>(tehkanwc_bg_ram_size));
    return 0;
}

void tehkanwc_video_stop() {
    host_bitmap_free(bg_bitmap);
    bg_bitmap = nullptr;
    std::free(bg_dirty);
    bg_dirty = nullptr;
    generic_vh_shutdown();
}

void tehkanwc_draw_screen(Bitmap* bitmap, int32_t) {
    if (!bg_bitmap || !bg_dirty || !tehkanwc_bg_ram || !videoram || !colorram || !video_dirty_cells) return;
    mark_colours();
    // The cached background was drawn with the earlier pens, so a palette change forces every cell
    // to be redrawn.
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        std::memset(bg_dirty, 1, static_cast<size_t>(tehkanwc_bg_ram_size));
    }
    // Starts at the last whole byte pair; an odd final byte is ignored.
    for (int32_t j = (tehkanwc_bg_ram_size & ~1) - 2; j >= 0; j -= 2) {
        if (!bg_dirty[j] && !bg_dirty[j + 1]) continue;
        bg_dirty[j] = bg_dirty[j + 1] = 0;
        tehkanwc_bg_cells_drawn++;
        const uint8_t a = tehkanwc_bg_ram[j + 1];
        // There are 64 bytes to a row, so 32 cells of 16 x 8. Offset 70 is byte 6 of row 1 and
        // lands at x 48, y 8.
        drawgfx(bg_bitmap, Machine->gfx[2], tehkanwc_bg_ram[j] + 256u * ((a >> 4) & 3), a & 15u, (a >> 6) & 1,
                (a >> 7) & 1, 8 * (j & 63), 8 * (j >> 6), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    const ClipRect& visible = Machine->drv->visible_area;
    // The bitmap moves against the scroll: low byte 5 and high byte 1 make 261, so it is shifted
    // by -261.
    int sx = -(tehkanwc_xscroll[0] | tehkanwc_xscroll[1] << 8), sy = -tehkanwc_yscroll;
    bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);

    draw_characters(bitmap, 1);
    if (spriteram)
        for (int32_t o = 0; o + 3 < spriteram_size; o += 4) {
            const uint8_t* s = spriteram + o;
            // Later entries cover earlier ones. Attribute bit 5 adds 256 to x before 128 is taken
            // off: x byte 16 with the bit set gives 16 + 256 - 128 = 144.
            drawgfx(bitmap, Machine->gfx[1], s[0] + 256u * ((s[1] >> 3) & 1), s[1] & 7u, (s[1] >> 6) & 1,
                    (s[1] >> 7) & 1, s[2] + 256 * ((s[1] >> 5) & 1) - 128, s[3], &visible, TRANSPARENCY_ONE_PEN, 0);
        }
    draw_characters(bitmap, 0);
    draw_led(bitmap, tehkanwc_led[0], 0);
    draw_led(bitmap, tehkanwc_led[1], 1);
}

// Resets only the registers and the counter; the RAM pointer, dirty flags and bitmap belong to
// start and stop.
void tehkanwc_video_reset_state() {
    tehkanwc_xscroll[0] = tehkanwc_xscroll[1] = 0;
    tehkanwc_yscroll = 0;
    tehkanwc_led[0] = tehkanwc_led[1] = 0;
    tehkanwc_bg_cells_drawn = 0;
}
