// Video of the Gladiator board: see the header.
#include "boardvideo/gladiatr.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/overlay.h"
#include "video/palette.h"
#include "video/paletteram.h"

// Composes the screen from a scrolled background, sprites and a text layer, steered by three
// latched registers. Background tiles are cached in video_temp_bitmap and text cells in an
// overlay, while sprites are drawn afresh each frame. Palette writes recompute a colour at once;
// the frame then marks the colours in use, applies the changes and throws both caches away if pens
// moved. Register A's threshold of 208 is shared by the sprite, text and scroll code, so those
// three places must agree.
uint8_t* gladiatr_textram = nullptr;
uint8_t gladiatr_video_attributes = 0;
uint8_t gladiatr_register_a = 0;
uint8_t gladiatr_register_b = 0;
int32_t gladiatr_sprite_bank = 2;

namespace {

// The bank the cached tiles were drawn with; a different one forces a full redraw.
int32_t background_bank = 0;  // 0 or 0x800

// The text layer stays drawn: a cell is drawn again when its code changes,
// all of them when the pens or the layer's position move.
CellOverlay text_layer;
int text_x0 = 0;

// Repeating the top bits at the bottom stretches 0-31 over the full 0-255: 31 gives 255 and 10
// gives 82.
uint8_t five_to_eight(int v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }

void update_colour(uint32_t n) {
    if (!palette_ram || !palette_ram_upper) return;
    // Each channel has four bits in a nibble and its lowest bit in bits 4-6 of the upper byte.
    // With a = 0x5F and b = 0x13, red is 31, green 10 and blue 6.
    const uint8_t a = palette_ram[n], b = palette_ram_upper[n];
    const int r = ((a & 0x0F) << 1) | ((b >> 4) & 1);
    const int g = ((a >> 4) << 1) | ((b >> 5) & 1);
    const int bl = ((b & 0x0F) << 1) | ((b >> 6) & 1);
    palette_change_color(static_cast<int>(n), five_to_eight(r), five_to_eight(g), five_to_eight(bl));
    // The text layer's two pens.
    palette_change_color(512, 0, 0, 0);
    palette_change_color(513, 255, 255, 255);
}

// Indexed by column + 4 * row. Pieces are numbered in 2 x 2 blocks, so a 16 x 16 sprite uses 0-3
// and a 32 x 32 one joins four such blocks.
constexpr uint8_t PIECE_ORDER[16] = {0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15};

void draw_sprites(Bitmap* bitmap, const ClipRect& clip) {
    if (!spriteram) return;
    // A sprite has two bytes in each of three areas: code and colour, then y and x, then
    // attributes and the ninth bit of x.
    const uint8_t* plane0 = spriteram;
    const uint8_t* plane1 = spriteram + 0x400;
    const uint8_t* plane2 = spriteram + 0x800;
    for (int k = 0; k < 512; k++) {
        const uint8_t attr = plane2[2 * k];
        const int bank = (attr & 2) ? gladiatr_sprite_bank : 0;
        // One code stands for four pieces. Attribute bit 0 is code bit 8 and the bank is added
        // above it: code 0x10 with attribute 3 and bank 2 gives 0x310 * 4 = 0xC40.
        const uint32_t base = ((((attr & 1u) + uint32_t(bank)) << 8) | plane0[2 * k]) * 4u;
        const uint32_t colour = (plane0[2 * k + 1] & 0x1Fu) | 0x20u;
        int x = ((plane2[2 * k + 1] << 8) & 0x1FF) | plane1[2 * k + 1];
        if ((gladiatr_video_attributes & 4) && gladiatr_register_a < 208)
            x -= 64;
        else
            x += gladiatr_register_a - 264;
        // y counts up from the bottom. A large sprite starts 16 lines higher, so both sizes end at
        // the same lower edge, 256 - y.
        const int y = 240 - plane1[2 * k] - (attr & 0x10);
        const bool flipx = attr & 4, flipy = attr & 8;
        const int n = (attr & 0x10) ? 4 : 2;
        // A sprite wholly outside the clip draws nothing.
        if (x + 8 * n <= clip.min_x || x > clip.max_x || y + 8 * n <= clip.min_y || y > clip.max_y) continue;
        for (int i = 0; i < n; i++) {
            for (int j = 0; j < n; j++) {
                // drawgfx mirrors only the pixels inside a piece, so the order of the pieces has
                // to be reversed here as well.
                const uint32_t piece = base + PIECE_ORDER[(flipx ? n - 1 - j : j) + 4 * (flipy ? n - 1 - i : i)];
                // Pieces lie in sets of 512 from gfx 9 on, and the remainder keeps the index
                // within 9-20. Piece 0xC40 is element 0x40 of gfx 15.
                drawgfx(bitmap, Machine->gfx[9 + (piece >> 9) % 12], piece & 0x1FF, colour, flipx, flipy, x + 8 * j,
                        y + 8 * i, &clip, TRANSPARENCY_ONE_PEN, 0);
            }
        }
    }
}

void draw_text(Bitmap* bitmap, const ClipRect& clip, int scroll) {
    if (!gladiatr_textram) return;
    const uint32_t high = (gladiatr_video_attributes & 3u) << 8;
    // A text row is 64 bytes, of which 32 are shown. Attribute bit 3 holds the view on the left
    // half.
    const bool right_half = gladiatr_register_a >= 208 && !(gladiatr_video_attributes & 8);
    // The text moves with the background below the threshold and stands still from 208 on.
    const int x0 = gladiatr_register_a < 208 ? scroll : 0;
    const bool kept = overlay_usable(text_layer, bitmap);
    if (kept) {
        if (x0 != text_x0) overlay_invalidate(text_layer);
        text_x0 = x0;
        overlay_begin(text_layer);
    }
    for (int row = 0; row < 32; row++) {
        for (int c = 0; c < 32; c++) {
            // The full code takes in the bank bits and the chosen half, so a switch of either
            // shows up as changed cells in the overlay.
            const uint32_t code = high | gladiatr_textram[row * 64 + c + (right_half ? 32 : 0)];
            if (kept)
                overlay_cell(text_layer, 32 * row + c, code, Machine->gfx[0], code, 0, x0 + 8 * c, 8 * row, 8, 8, clip,
                             0);
            else
                drawgfx(bitmap, Machine->gfx[0], code, 0, 0, 0, x0 + 8 * c, 8 * row, &clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }
    if (kept) overlay_copy(text_layer, bitmap, clip);
}

// Every pen of the background's colours (cached), of the sprites' colours
// but pen 0, and the text's white; then the changes can be applied.
void mark_colours() {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    bool used[64] = {};
    // The inverted colour number must match the one the background draw uses, or pens in use would
    // go unmarked.
    for (int32_t i = 0; i < 2048 && i < videoram_size; i++) used[31 - (colorram[i] >> 3)] = true;
    if (spriteram)
        for (int k = 0; k < 512; k++) used[(spriteram[2 * k + 1] & 0x1F) | 0x20] = true;
    for (int c = 0; c < 64; c++) {
        if (!used[c]) continue;
        // Pen 0 of a sprite colour is transparent and needs no entry, while the background is
        // opaque and uses all eight.
        for (int p = c < 32 ? 0 : 1; p < 8; p++) colors_in_use[8 * c + p] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    }
    colors_in_use[513] = COLOR_USE_VISIBLE;
}

}  // namespace

void gladiatr_video_reset_state() {
    gladiatr_video_attributes = gladiatr_register_a = gladiatr_register_b = 0;
    gladiatr_sprite_bank = 2;
    background_bank = 0;
}

int32_t gladiatr_video_start() {
    gladiatr_sprite_bank = 2;
    background_bank = 0;
    if (generic_vh_start_sized(512, 256) != 0) return 1;
    overlay_start(text_layer, 1024);  // a help only: without it the text is drawn cell by cell
    return 0;
}

void gladiatr_video_stop() {
    overlay_stop(text_layer);
    generic_vh_shutdown();
}

void gladiatr_spritebank_w(uint32_t, uint32_t data) { gladiatr_sprite_bank = (data & 0xFF) ? 4 : 2; }

uint32_t gladiatr_video_registers_r(uint32_t offset) {
    switch (offset) {
        case 0x080: return gladiatr_video_attributes;
        case 0x100: return gladiatr_register_a;
        case 0x300: return gladiatr_register_b;
        default: return 0;
    }
}

void gladiatr_video_registers_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 0x080: gladiatr_video_attributes = static_cast<uint8_t>(data); break;
        case 0x100: gladiatr_register_a = static_cast<uint8_t>(data); break;
        case 0x300: gladiatr_register_b = static_cast<uint8_t>(data); break;
        default: break;
    }
}

void gladiatr_palette_ram_rg_w(uint32_t offset, uint32_t data) {
    if (!palette_ram || offset >= 0x200) return;
    palette_ram[offset] = static_cast<uint8_t>(data);
    // A write to either palette RAM rebuilds the whole colour, since each channel draws on both or
    // on the upper byte alone.
    update_colour(offset);
}

void gladiatr_palette_ram_b_w(uint32_t offset, uint32_t data) {
    if (!palette_ram_upper || offset >= 0x200) return;
    palette_ram_upper[offset] = static_cast<uint8_t>(data);
    update_colour(offset);
}

// The last two cases meet at the threshold. With register B at 20, register A at 100 gives 188 and
// at 220 gives 200.
int gladiatr_scroll() {
    const bool fixed = gladiatr_video_attributes & 4;
    if (!fixed) return -gladiatr_register_b - 48;
    return gladiatr_register_a < 208 ? 208 - gladiatr_register_b : gladiatr_register_a - gladiatr_register_b;
}

void gladiatr_draw_screen(Bitmap* bitmap, int32_t) {
    // With attribute bit 5 clear the bitmap is left as it was.
    if (!(gladiatr_video_attributes & 0x20)) return;
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram) return;
    // Colours are marked before the changes are applied, and both come before any drawing, because
    // cached pixels hold pens that a palette change can make stale.
    mark_colours();
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        overlay_invalidate(text_layer);
    }
    const int32_t bank = (gladiatr_video_attributes & 0x10) ? 0x800 : 0;
    if (bank != background_bank) {
        background_bank = bank;
        generic_mark_all_dirty();
    }
    for (int32_t i = 0; i < videoram_size && i < 2048; i++) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        // A 12-bit code spread over gfx 1-8 in sets of 512: 0xA34 is element 0x34 of gfx 6.
        const uint32_t code = videoram[i] + ((colorram[i] & 7u) << 8) + uint32_t(bank);
        drawgfx(video_temp_bitmap, Machine->gfx[1 + (code >> 9)], code & 0x1FF, 31u - (colorram[i] >> 3), 0, 0,
                8 * (i & 63), 8 * (i >> 6), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    const ClipRect& visible = Machine->drv->visible_area;
    const int scroll = gladiatr_scroll();
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
    draw_sprites(bitmap, visible);
    draw_text(bitmap, visible, scroll);
}
