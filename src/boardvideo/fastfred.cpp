// Fast Freddie video: see the header.
#include "boardvideo/fastfred.h"

#include "boardvideo/galaxian.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/prom_colours.h"

int32_t fastfred_flip_x = 0;
int32_t fastfred_flip_y = 0;
int32_t fastfred_charbank[2] = {0, 0};
int32_t fastfred_colorbank[2] = {0, 0};
int32_t fastfred_sprite_format = 0;

namespace {

const uint8_t* prom_base = nullptr;  // kept by the palette initialiser
int32_t prom_colours = 0;

// The sprite window leaves out the 16 pixels at the left edge; with x flipped the same band lies
// at the right, so 16-255 becomes 0-239.
constexpr ClipRect sprite_clip = {16, 255, 16, 239};
constexpr ClipRect sprite_clip_flipped = {0, 239, 16, 239};

// Stores bit 0 and repaints unless the byte written equals the stored bit.
void set_bank_bit(int32_t& bank, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    // The whole low byte is compared, not just bit 0: writing 3 over a stored 1 leaves the bank at
    // 1 but still repaints.
    const bool same = static_cast<int32_t>(data & 0xFF) == bank;
    bank = v;
    if (!same) generic_mark_all_dirty();
}

// The two bank bits sit above the 3-bit colour of an attribute or sprite byte: banks {1, 1} give
// 24, and colour 5 then becomes code 29.
uint32_t colour_bank() { return static_cast<uint32_t>(fastfred_colorbank[1] << 4 | fastfred_colorbank[0] << 3); }

}  // namespace

uint32_t fastfred_prom_color(int32_t i) {
    // Gives black before the palette initialiser has run and for an index past the palette, so a
    // register byte can be passed in unchecked.
    if (!prom_base || i < 0 || i >= prom_colours) return 0;
    const int32_t n = prom_colours;
    // The PROM data holds n red, n green and n blue levels in a row: with n = 256, colour 5 is
    // read from bytes 5, 261 and 517.
    return static_cast<uint32_t>(prom_level4(prom_base[i]) << 16 | prom_level4(prom_base[i + n]) << 8 |
                                 prom_level4(prom_base[i + 2 * n]));
}

void fastfred_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // Only the pointer is kept, and fastfred_background_color_w reads through it while the game
    // runs, so the PROM data must outlive this call. Both variables must be set before the loop,
    // because fastfred_prom_color checks them.
    prom_base = color_prom;
    prom_colours = Machine->drv ? Machine->drv->total_colors : 256;
    for (int32_t i = 0; i < prom_colours; i++) {
        const uint32_t c = fastfred_prom_color(i);
        palette[3 * i] = static_cast<uint8_t>(c >> 16);
        palette[3 * i + 1] = static_cast<uint8_t>(c >> 8);
        palette[3 * i + 2] = static_cast<uint8_t>(c);
    }
    // Both sets start at entry 0.
    for (int k = 0; k < 256; k++) colortable[k] = static_cast<uint16_t>((k & 7) ? k : 0);
}

// Machines without Jump Coaster's machine start draw 7-bit sprite codes.
int32_t fastfred_video_start() {
    fastfred_sprite_format = 0;
    return generic_vh_start();
}

// Has to run after fastfred_video_start, which puts the format back to 0.
void jumpcoas_machine_start() { fastfred_sprite_format = 1; }

void fastfred_charbank_w(uint32_t offset, uint32_t data) {
    if (offset < 2) set_bank_bit(fastfred_charbank[offset], data);
}

void fastfred_colorbank_w(uint32_t offset, uint32_t data) {
    if (offset < 2) set_bank_bit(fastfred_colorbank[offset], data);
}

void fastfred_flip_x_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (fastfred_flip_x == v) return;
    fastfred_flip_x = v;
    // Cell positions and tile flips are already drawn into the kept bitmap, so a new flip state
    // needs all cells redrawn.
    generic_mark_all_dirty();
}

void fastfred_flip_y_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (fastfred_flip_y == v) return;
    fastfred_flip_y = v;
    generic_mark_all_dirty();
}

void fastfred_background_color_w(uint32_t, uint32_t data) {
    // The byte picks a PROM colour that replaces palette entry 0. The colour table sends each
    // index with its low three bits clear to that entry, so one write changes pen 0 of all colour
    // codes.
    const uint32_t c = fastfred_prom_color(static_cast<int32_t>(data & 0xFF));
    palette_change_color(0, static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
}

void fastfred_draw_screen(Bitmap* bitmap, int32_t) {
    const uint8_t* attr = galaxian_attributesram;
    if (!video_temp_bitmap || !videoram || !attr || !video_dirty_cells) return;
    // Comes before the cell loop so that cells marked here are redrawn in the same frame.
    if (palette_apply_changes()) generic_mark_all_dirty();

    const GraphicsSet* chars = Machine->gfx[0];
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        // Cells run row by row, 32 to a row: offset 69 is column 5, row 2.
        const int col = offs & 31, row = offs >> 5;
        const uint32_t code =
            static_cast<uint32_t>(fastfred_charbank[1] << 9 | fastfred_charbank[0] << 8) | videoram[offs];
        // Each column has two attribute bytes: the even one is its scroll, the odd one its colour.
        const uint32_t colour = colour_bank() | (attr[2 * col + 1] & 7u);
        drawgfx(video_temp_bitmap, chars, code, colour, fastfred_flip_x, fastfred_flip_y,
                8 * (fastfred_flip_x ? 31 - col : col), 8 * (fastfred_flip_y ? 31 - row : row), nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }

    int scroll[32];
    for (int col = 0; col < 32; col++) {
        const int s = attr[2 * col];
        // Flipping x mirrors the column index and flipping y reverses the direction. The scroll is
        // applied while copying, so a scroll change needs no cell redraw.
        scroll[fastfred_flip_x ? 31 - col : col] = fastfred_flip_y ? s : -s;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);

    if (!spriteram) return;
    const GraphicsSet* sprites = Machine->gfx[1];
    // Runs from the last entry to the first, so sprites at lower addresses end up on top.
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const int x = s[3], y = s[0];
        uint32_t code;
        int flipx, flipy;
        // The same byte reads differently in the two formats: 0x45 is code 5 with no flips in
        // format 1, but code 0x45 with flipy set in format 0, where bit 7 works inverted.
        if (fastfred_sprite_format) {
            code = s[1] & 0x3Fu;
            flipx = !((s[1] >> 6) & 1);
            flipy = (s[1] >> 7) & 1;
        } else {
            code = s[1] & 0x7Fu;
            flipx = 0;
            flipy = !((s[1] >> 7) & 1);
        }
        int sx, sy;
        if (fastfred_flip_x) {
            // The increment wraps within a byte before it is mirrored: x = 15 is drawn at 16, or
            // at 225 when flipped, and x = 255 at 0 or 241.
            sx = 241 - ((x + 1) & 0xFF);
            flipx = !flipx;
        } else {
            sx = (x + 1) & 0xFF;
        }
        if (fastfred_flip_y) {
            sy = y;
            flipy = !flipy;
        } else {
            sy = 240 - y;
        }
        drawgfx(bitmap, sprites, code, colour_bank() | (s[2] & 7u), flipx, flipy, sx, sy,
                fastfred_flip_x ? &sprite_clip_flipped : &sprite_clip, TRANSPARENCY_ONE_PEN, 0);
    }
}
