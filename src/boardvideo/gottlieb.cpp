// Gottlieb video: see the header.
#include "boardvideo/gottlieb.h"

#include <cstring>
#include <new>

#include "boardsound/gottlieb.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"

uint8_t* gottlieb_charram = nullptr;
int32_t gottlieb_charram_size = 0;
uint8_t gottlieb_paletteram[32] = {};

namespace gottlieb {

uint8_t* char_dirty = nullptr;
int32_t background_priority = 0;
int32_t flip_x = 0;
int32_t flip_y = 0;
int32_t sprite_bank = 0;
int32_t video_control = 0;

}  // namespace gottlieb

using namespace gottlieb;

namespace {

constexpr int CHARACTER_BYTES = 32;

// Boards with character RAM decode set 0 from the 8086's own memory; the
// others have their characters in ROM, which RAM writes never replace.
bool ram_characters() {
    const GraphicsDecodeEntry* list = Machine->drv ? Machine->drv->gfxdecodeinfo : nullptr;
    return list && list[0].region == 0 && list[0].layout;
}

// Flags stay set here on purpose: draw_characters reads them next to find the cells that show a
// changed character, and gottlieb_vh_update clears them once both steps are done.
void decode_dirty_characters() {
    const GraphicsSet* set = Machine->gfx[0];
    if (!set || !char_dirty || !gottlieb_charram || !ram_characters()) return;
    const GraphicsLayout* layout = Machine->drv->gfxdecodeinfo[0].layout;
    const int count = set->total_elements < 256 ? set->total_elements : 256;
    for (int i = 0; i < count; i++) {
        // A character is decoded only if its 32 bytes lie wholly inside the RAM. With 4096 bytes,
        // code 127 ends exactly at the limit, while code 128 would need 4128 bytes and is skipped.
        if (!char_dirty[i] || CHARACTER_BYTES * (i + 1) > gottlieb_charram_size) continue;
        gfx_set_decode_element(Machine->gfx[0], i, gottlieb_charram, layout,
                               static_cast<uint32_t>(gottlieb_charram_size));
    }
}

void draw_characters() {
    const GraphicsSet* chars = Machine->gfx[0];
    if (!chars || !videoram || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        const uint8_t code = videoram[i];
        // A cell is stale for either of two reasons: its code or the whole layer changed, or the
        // character it shows has new pixels. The second case leaves the cell's own flag at 0.
        if (!video_dirty_cells[i] && !(char_dirty && char_dirty[code])) continue;
        video_dirty_cells[i] = 0;
        // Flips move the cell as well as turning its image. Cell 33 is column 1, row 1 and goes to
        // (8, 8); with both flips it goes to (240, 224), as the layer is 32 columns by 30 rows.
        const int column = i & 31, row = i / 32;
        drawgfx(video_temp_bitmap, chars, code, 0, flip_x, flip_y, 8 * (flip_x ? 31 - column : column),
                8 * (flip_y ? 29 - row : row), &visible, TRANSPARENCY_OPAQUE, 0);
    }
}

// 62 sprites of 4 bytes: y, x, code (inverted), unused. A sprite at (0, 0)
// is switched off.
void draw_sprites(Bitmap* bitmap) {
    const GraphicsSet* sprites = Machine->gfx[1];
    if (!sprites || !spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const int32_t end = spriteram_size < 256 ? spriteram_size : 256;
    // The bound of 248 bytes gives the 62 sprites, the last at offset 244. The test on i + 2 keeps
    // the code byte inside a shorter sprite RAM.
    for (int32_t i = 0; i < 256 - 8 && i + 2 < end; i += 4) {
        const int y = spriteram[i], x = spriteram[i + 1];
        if (x == 0 && y == 0) continue;
        // A code byte of 0xFE inverts to 1, so with sprite bank 1 the element drawn is 257.
        const uint32_t code = static_cast<uint32_t>(sprite_bank * 256) + (spriteram[i + 2] ^ 0xFFu);
        const int sx = flip_x ? 237 - x : x - 4;
        const int sy = flip_y ? 241 - y : y - 13;
        // With the priority bit set, what is already in the bitmap decides where a sprite shows,
        // so the character layer must have been copied there first.
        if (background_priority)
            drawgfx(bitmap, sprites, code, 0, flip_x, flip_y, sx, sy, &visible, TRANSPARENCY_THROUGH,
                    Machine->pens ? Machine->pens[0] : 0);
        else
            drawgfx(bitmap, sprites, code, 0, flip_x, flip_y, sx, sy, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

// The four weights add up to 255, so 15 gives full brightness; 5 gives 16 + 70 = 86. Bits above
// the low four are ignored.
uint8_t gottlieb_gun(uint32_t v) {
    return static_cast<uint8_t>(16 * (v & 1) + 33 * ((v >> 1) & 1) + 70 * ((v >> 2) & 1) + 136 * ((v >> 3) & 1));
}

// Clearing the latch also means that a knock needs bit 5 to be written as 1 again before its next
// fall.
void gottlieb_video_control_reset() {
    background_priority = flip_x = flip_y = sprite_bank = video_control = 0;
}

int32_t gottlieb_vh_start() {
    gottlieb_video_control_reset();
    if (generic_vh_start() != 0) return 1;
    // The nothrow form returns null instead of throwing, so the generic buffers can be given back
    // and a failed start reported with 1.
    char_dirty = new (std::nothrow) uint8_t[256];
    if (!char_dirty) {
        generic_vh_shutdown();
        return 1;
    }
    std::memset(char_dirty, 0, 256);
    return 0;
}

void gottlieb_vh_stop() {
    delete[] char_dirty;
    char_dirty = nullptr;
    generic_vh_shutdown();
}

// The order matters. A palette change marks cells before they are drawn, and characters are
// decoded before cells use them. Sprites go straight onto the screen bitmap after the copy, so the
// cached layer never holds them and needs no repair when they move.
void gottlieb_vh_update(Bitmap* bitmap, int32_t) {
    if (palette_apply_changes()) generic_mark_all_dirty();
    decode_dirty_characters();
    draw_characters();
    if (char_dirty) std::memset(char_dirty, 0, 256);
    if (video_temp_bitmap)
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
    draw_sprites(bitmap);
}

void gottlieb_palette_w(uint32_t offset, uint32_t data) {
    if (offset >= sizeof gottlieb_paletteram) return;
    gottlieb_paletteram[offset] = static_cast<uint8_t>(data);
    // Either byte of a pair rebuilds the whole colour from both stored bytes. A write to offset 5
    // updates colour 2 from bytes 4 and 5, so between two writes the colour mixes new and old
    // guns.
    const uint32_t n = offset / 2;
    const uint8_t gb = gottlieb_paletteram[2 * n], r = gottlieb_paletteram[2 * n + 1];
    palette_change_color(static_cast<int>(n), gottlieb_gun(r & 0x0Fu), gottlieb_gun(gb >> 4u), gottlieb_gun(gb & 0x0Fu));
}

void gottlieb_charram_w(uint32_t offset, uint32_t data) {
    if (!gottlieb_charram || offset >= static_cast<uint32_t>(gottlieb_charram_size)) return;
    // Rewriting the same value sets no flag, which saves a decode and the redraw of the cells
    // using that character.
    if (gottlieb_charram[offset] == (data & 0xFF)) return;
    // Offset 0x45 is byte 69, which belongs to character 2. The mask keeps the index inside the
    // 256 flags.
    if (char_dirty) char_dirty[(offset / CHARACTER_BYTES) & 0xFF] = 1;
    gottlieb_charram[offset] = static_cast<uint8_t>(data);
}

void gottlieb_video_control_w(uint32_t, uint32_t data) {
    background_priority = static_cast<int32_t>(data & 1);
    const int32_t new_flip_x = static_cast<int32_t>((data >> 1) & 1);
    const int32_t new_flip_y = static_cast<int32_t>((data >> 2) & 1);
    // The cached cells were drawn with the old flips, so the comparison has to come before the new
    // values are stored.
    if (new_flip_x != flip_x || new_flip_y != flip_y) generic_mark_all_dirty();
    flip_x = new_flip_x;
    flip_y = new_flip_y;
    sprite_bank = static_cast<int32_t>((data >> 4) & 1);
    // The knock fires on the fall of bit 5: 0x20 followed by 0x00 triggers it, 0x20 twice does
    // not. The previous write is needed for this, so the latch is updated last.
    if ((video_control & 0x20) && !(data & 0x20)) gottlieb_knock();
    video_control = static_cast<int32_t>(data & 0xFF);
}

// Here the sprite bank is bit 1 instead of bit 4. The flips and the stored latch are left alone,
// and no knock is produced.
void usvsthem_video_control_w(uint32_t, uint32_t data) {
    background_priority = static_cast<int32_t>(data & 1);
    sprite_bank = static_cast<int32_t>((data >> 1) & 1);
}
