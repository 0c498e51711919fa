// The Pit board's video and sound latches.
//
// Colour RAM byte of a cell: bits 0-2 the colour code, bits 4-6 the primary
// its pen 0 shows, bit 7 set keeps the cell out of the second pass. The
// second pass draws a blank character (pen 0 only) over every cell with bit
// 7 clear and a primary other than black, hiding the priority-0 sprites
// there. Sprites: byte 0 y, byte 1 code (bits 0-5) and flips (bit 6 x, bit 7
// y), byte 2 colour (bits 0-2) and priority (bit 3), byte 3 x.
#include "boardvideo/thepit.h"

#include "boardvideo/galaxian.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "soundchips/ay8910.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Holds the flip, bank and sound latches and draws the screen in four steps: scrolled characters,
// priority-0 sprites, blank characters that restore marked backgrounds, then priority-1 sprites.
// Characters are cached in the temporary bitmap and redrawn only when dirty, so a flip or bank
// change has to dirty every cell. The sound latch decides whether writes reach the two sound
// chips.
int32_t thepit_flip_x = 0, thepit_flip_y = 0;
int32_t thepit_graphics_bank = 0;
int32_t thepit_sound_enable = 0;

namespace {

// Limits the missing-blank message to one per video start.
bool blank_missing_logged = false;

constexpr ClipRect sprite_clip{17, 255, 16, 239};
// The mirror image of sprite_clip: 255 - 17 = 238.
constexpr ClipRect sprite_clip_flipped{0, 238, 16, 239};
constexpr ClipRect whole_screen{0, 255, 0, 255};

void set_flag(int32_t& flag, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    // Only a change of bit 0 dirties the screen, so repeated writes of one value cost no redraw.
    if (flag == v) return;
    flag = v;
    generic_mark_all_dirty();
}

// The bank's character set: sets 2 and 3 only where the machine has them.
int32_t bank() { return Machine->gfx[2] && Machine->gfx[3] ? thepit_graphics_bank : 0; }

void set_background(GraphicsSet* gfx, uint32_t colour, uint32_t primary) {
    if (!gfx || !gfx->colortable || colour >= static_cast<uint32_t>(gfx->total_colors)) return;
    // Overwrites pen 0 of a colour that many cells share, so it must run just before each cell's
    // drawgfx. The mask drops colour RAM bit 7, which callers leave in after their shift.
    gfx->colortable[colour * static_cast<uint32_t>(gfx->color_granularity)] = Machine->pens[primary & 7];
}

// The first element of set 0 that uses no pen but 0; -1 when there is none.
int blank_element(const GraphicsSet* gfx) {
    if (!gfx->pen_usage) return -1;
    for (int e = 0; e < gfx->total_elements; e++)
        if (gfx->pen_usage[e] <= 1) return e;
    return -1;
}

void draw_characters(Bitmap* bitmap, int pass) {
    const ClipRect& visible = Machine->drv->visible_area;
    const uint8_t* attr = galaxian_attributesram;
    if (pass == 0) {
        GraphicsSet* chars = Machine->gfx[bank()];
        for (int32_t j = videoram_size - 1; j >= 0; j--) {
            if (!video_dirty_cells[j]) continue;
            video_dirty_cells[j] = 0;
            const uint32_t b = colorram[j];
            const int col = j & 31, row = j >> 5;
            set_background(chars, b & 7, b >> 4);
            // The flip is baked into the cached bitmap: with x flipped, column 3 is drawn at 8 *
            // 28 = 224.
            drawgfx(video_temp_bitmap, chars, videoram[j], b & 7, thepit_flip_x, thepit_flip_y,
                    thepit_flip_x ? 8 * (31 - col) : 8 * col, thepit_flip_y ? 248 - 8 * row : 8 * row, &whole_screen,
                    TRANSPARENCY_OPAQUE, 0);
        }
        int scroll[32];
        for (int col = 0; col < 32; col++) {
            const int s = attr[2 * col];
            // Each column's scroll is the even byte of its attribute pair. As the cached bitmap is
            // already flipped, x flip mirrors the column index and y flip reverses the direction.
            scroll[thepit_flip_x ? 31 - col : col] = thepit_flip_y ? s : -s;
        }
        bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &visible, TRANSPARENCY_OPAQUE, 0);
        return;
    }
    GraphicsSet* set0 = Machine->gfx[0];
    int blank = -2;  // not looked for yet
    for (int32_t j = videoram_size - 1; j >= 0; j--) {
        const uint32_t b = colorram[j];
        if ((b & 0x80) || !(b & 0x70)) continue;
        video_dirty_cells[j] = 0;
        // The set is searched only once a cell needs the blank, and at most once a pass.
        if (blank == -2) {
            blank = blank_element(set0);
            if (blank < 0 && !blank_missing_logged) {
                blank_missing_logged = true;
                logerror("The Pit video: character set 0 has no blank element; the background pass is skipped\n");
            }
        }
        if (blank < 0) return;
        const int col = j & 31, row = j >> 5;
        set_background(set0, b & 7, b >> 4);
        // This pass draws straight to the screen, so it applies the column scroll itself to line
        // up with the blit above. Row 1 with scroll 20 gives 8 - 20 = -12, which wraps to 244, or
        // 248 - 244 = 4 when flipped.
        const int y = (8 * row - attr[2 * col]) & 0xFF;
        drawgfx(bitmap, set0, static_cast<uint32_t>(blank), b & 7, thepit_flip_x, thepit_flip_y,
                thepit_flip_x ? 8 * (31 - col) : 8 * col, thepit_flip_y ? 248 - y : y, &whole_screen,
                TRANSPARENCY_OPAQUE, 0);
    }
}

void draw_sprites(Bitmap* bitmap, int priority) {
    // Sprites use the set after the characters: set 1 with bank 0, set 3 with bank 2.
    GraphicsSet* sprites = Machine->gfx[bank() + 1];
    const ClipRect* clip = thepit_flip_x ? &sprite_clip_flipped : &sprite_clip;
    // Runs from the last whole entry to the first, so entries at lower offsets end up on top.
    for (int32_t offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        // A zero y or x byte hides the sprite.
        if (((s[2] >> 3) & 1) != priority || !s[0] || !s[3]) continue;
        int flipx = (s[1] >> 6) & 1, flipy = (s[1] >> 7) & 1;
        // x wraps at 256, so byte 255 lands at 0. Byte 99 gives 100, or 242 - 100 = 142 when
        // flipped.
        int x = (s[3] + 1) & 0xFF, y = 240 - s[0];
        if (thepit_flip_x) x = 242 - x, flipx ^= 1;
        if (thepit_flip_y) y = s[0], flipy ^= 1;
        // The first four entries sit one line lower, whichever way the screen is flipped.
        if (offs < 16) y++;
        drawgfx(bitmap, sprites, s[1] & 0x3Fu, s[2] & 7u, flipx, flipy, x, y, clip, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void thepit_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    const int total = Machine->drv->total_colors;
    // Entries 0-7 are the pure primaries that set_background picks from; PROM colours follow from
    // entry 8.
    for (int i = 0; i < 8 && i < total; i++) {
        palette[3 * i] = i & 4 ? 255 : 0;
        palette[3 * i + 1] = i & 2 ? 255 : 0;
        palette[3 * i + 2] = i & 1 ? 255 : 0;
    }
    for (int i = 8; i < total; i++) {
        const uint32_t v = color_prom ? color_prom[i - 8] : 0;
        auto bit = [v](int n) { return (v >> n) & 1; };
        // The three weights add up to 255. PROM byte 0x0B has bits 0, 1 and 3 set: red 33 + 71 =
        // 104, green 33, blue 0.
        palette[3 * i] = static_cast<uint8_t>(33 * bit(0) + 71 * bit(1) + 151 * bit(2));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * bit(3) + 71 * bit(4) + 151 * bit(5));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * bit(6) + 151 * bit(7));
    }
    // Skips the eight primaries; set_background later replaces pen 0 cell by cell.
    for (int i = 0; i < Machine->drv->color_table_len; i++) colortable[i] = static_cast<uint16_t>(8 + i);
}

void intrepid_graphics_bank_w(uint32_t, uint32_t data) {
    // Bit 0 selects 0 or 2, the index of the character set.
    const int32_t b = static_cast<int32_t>((data & 1) << 1);
    if (b == thepit_graphics_bank) return;
    thepit_graphics_bank = b;
    generic_mark_all_dirty();
}

void thepit_flip_x_w(uint32_t, uint32_t data) { set_flag(thepit_flip_x, data); }
void thepit_flip_y_w(uint32_t, uint32_t data) { set_flag(thepit_flip_y, data); }

uint32_t thepit_input_port_0_r(uint32_t offset) {
    return thepit_flip_x ? read_input_port_3_r(offset) : read_input_port_0_r(offset);
}

void thepit_sound_enable_w(uint32_t, uint32_t data) {
    // The chip is reset only on the change from on to off; any nonzero value counts as on.
    if (thepit_sound_enable && !data) AY8910_reset_chip(0);
    thepit_sound_enable = static_cast<int32_t>(data);
}

void thepit_ay0_w(uint32_t offset, uint32_t data) {
    // While sound is off even register selections are dropped, so a register must be selected
    // again after enabling. Odd offsets carry data, even ones the register address.
    if (!thepit_sound_enable) return;
    if (offset & 1)
        AY8910_data_0_w(offset, data);
    else
        AY8910_address_0_w(offset, data);
}

void thepit_ay1_w(uint32_t offset, uint32_t data) {
    if (!thepit_sound_enable) return;
    if (offset & 1)
        AY8910_data_1_w(offset, data);
    else
        AY8910_address_1_w(offset, data);
}

int32_t thepit_vh_start() {
    blank_missing_logged = false;
    return generic_vh_start();
}

// Sets the latches directly and, unlike the write handlers, marks no cells dirty.
void thepit_reset_state() {
    thepit_flip_x = thepit_flip_y = 0;
    thepit_graphics_bank = 0;
    thepit_sound_enable = 0;
}

void thepit_video_update(Bitmap* bitmap, int32_t) {
    // Sets 0 and 1 are enough to draw, because bank() falls back to 0 unless sets 2 and 3 both
    // exist.
    if (!videoram || !colorram || !spriteram || !galaxian_attributesram || !video_dirty_cells || !video_temp_bitmap ||
        !Machine->gfx[0] || !Machine->gfx[1])
        return;
    draw_characters(bitmap, 0);
    draw_sprites(bitmap, 0);
    draw_characters(bitmap, 1);
    draw_sprites(bitmap, 1);
}
