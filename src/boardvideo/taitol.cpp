// Video of the Taito L system: see the header.
//
// Video RAM (0xC000 bytes, owned by the board logic): RAM characters 0-511
// at 0x0000, background 1 at 0x4000, background 2 at 0x5000, text at
// 0x6000 (cells of 2 bytes at 2 x col + 128 x row), sprites and scroll
// registers at 0x7000, RAM characters 512-1023 at 0x8000.
#include "boardvideo/taitol.h"

#include "boardlogic/taitol.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

namespace {

// Draws three tile maps and two groups of sprites from the shared video RAM. The page handlers
// ignore the data they are given and read the RAM instead, so the byte must be stored before they
// are called. They decode characters again, invalidate cells or set scroll values, and the tile
// callbacks later turn cells into codes and colours. Tile banks feed both backgrounds, so a bank
// change invalidates those two maps.
Tilemap* bg1 = nullptr;
Tilemap* bg2 = nullptr;
Tilemap* text = nullptr;
// Each entry is the byte written plus 4 x gfx_bank; both bank handlers must keep that sum.
int bank_word[4];
uint8_t control = 0;
int gfx_bank = 0;  // Horseshoes; kept across resets
int scroll_base[2] = {484, 474};
int32_t bg1_fetches = 0;
int32_t decoded = 0;

const uint8_t* cell(int layer_offset, int col, int row) {
    return taitol_videoram + layer_offset + 2 * col + 128 * row;
}

void background_info(int layer_offset, int col, int row) {
    const uint8_t* c = cell(layer_offset, col, row);
    // The cell gives ten bits and picks a bank for the rest: bytes 0x10, 0x06 with bank_word[1] =
    // 3 give 0x10 + 0x200 + 0xC00 = 0xE10.
    const uint32_t code = c[0] | (c[1] & 3u) << 8 | uint32_t(bank_word[(c[1] >> 2) & 3]) << 10;
    tile_info_set(Machine->gfx[0], code, c[1] >> 4);
}

void bg1_info(int col, int row) {
    bg1_fetches++;
    background_info(0x4000, col, row);
}
void bg2_info(int col, int row) { background_info(0x5000, col, row); }
void text_info(int col, int row) {
    const uint8_t* c = cell(0x6000, col, row);
    // Bit 0 of the second byte adds 256 and bit 2 adds 512; bit 1 has no effect.
    const uint32_t code = c[0] | (c[1] & 1u) << 8 | (c[1] & 4u) << 7;
    tile_info_set(Machine->gfx[2], code & 1023, c[1] >> 4);
}

const GraphicsLayout* ram_layout() {
    const GraphicsDecodeEntry* list = Machine->drv ? Machine->drv->gfxdecodeinfo : nullptr;
    return list ? list[2].layout : nullptr;
}

void decode_character(int n) {
    const GraphicsLayout* layout = ram_layout();
    if (!layout || !Machine->gfx[2] || !taitol_videoram || n < 0 || n >= 1024) return;
    // Characters 512-1023 lie 0x4000 further on (at 0x8000-0xBFFF).
    const uint32_t at = n < 512 ? 0 : 0x4000;
    // Character 512 starts at 512 x 32 + 0x4000 = 0x8000; the length passed shrinks by the same
    // shift to stay inside the RAM.
    gfx_set_decode_element(Machine->gfx[2], n, taitol_videoram + at, layout, 0xC000 - at);
    decoded++;
}

void char_write(int k, uint32_t offset) {
    // A character takes 32 bytes and a page holds 128 of them: offset 0x40 in page 1 is character
    // 130.
    decode_character(k + int(offset / 32));
    // It is not recorded which cells show a character, so the whole text map is invalidated.
    if (text) tilemap_invalidate_all_tiles(text);
}

void invalidate_cell(Tilemap* map, uint32_t offset) {
    // Either byte of a cell leads to the same tile: offsets 0x86 and 0x87 are column 3, row 1.
    if (map) tilemap_invalidate_tile(map, int((offset >> 1) & 0x3F), int((offset >> 7) & 0x1F));
}

void draw_sprites(Bitmap* bitmap, int priority) {
    const ClipRect& visible = Machine->drv->visible_area;
    // Drawn from last to first, so lower records end up on top. The 126 records end at 0x3F0,
    // where the scroll registers begin.
    for (int i = 125; i >= 0; i--) {
        const uint8_t* s = taitol_videoram + 0x7000 + 8 * i;
        // Each call draws one priority group; taitol_draw_screen calls this twice, with background
        // 1 in between.
        if (((s[2] >> 3) & 1) != priority) continue;
        drawgfx(bitmap, Machine->gfx[1], uint32_t(s[0] | s[1] << 8), s[2] & 0x0Fu, s[3] & 1, (s[3] >> 1) & 1,
                s[4] | s[5] << 8, s[6] | s[7] << 8, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

int32_t taitol_video_start() {
    bg1 = tilemap_new(bg1_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    bg2 = tilemap_new(bg2_info, TILEMAP_OPAQUE, 8, 8, 64, 32);
    text = tilemap_new(text_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    if (!bg1 || !bg2 || !text) return 1;
    for (int& w : bank_word) w = 0;
    control = 0;
    bg1->transparent_pen = 0;
    text->transparent_pen = 0;
    for (int c = 0; c < 256; c++) palette_change_color(c, 0, 0, 0);
    // The text layer has no scroll register here; its offset stays at 8.
    tilemap_change_scrollx(text, 0, 8);
    return 0;
}

void taitol_video_stop() {
    bg1 = bg2 = text = nullptr;  // the core frees the tile maps
    taitol_free_buffers();
}

void taitol_set_scroll_bases(int b1, int b2) { scroll_base[0] = b1, scroll_base[1] = b2; }

void taitol_decode_ram_characters() {
    // The text map is invalidated once after the loop, not once per character.
    for (int n = 0; n < 1024; n++) decode_character(n);
    if (text) tilemap_invalidate_all_tiles(text);
}

void taitol_charram_page0_w(uint32_t offset, uint32_t) { char_write(0, offset); }
void taitol_charram_page1_w(uint32_t offset, uint32_t) { char_write(128, offset); }
void taitol_charram_page2_w(uint32_t offset, uint32_t) { char_write(256, offset); }
void taitol_charram_page3_w(uint32_t offset, uint32_t) { char_write(384, offset); }
void taitol_charram_page4_w(uint32_t offset, uint32_t) { char_write(512, offset); }
void taitol_charram_page5_w(uint32_t offset, uint32_t) { char_write(640, offset); }
void taitol_charram_page6_w(uint32_t offset, uint32_t) { char_write(768, offset); }
void taitol_charram_page7_w(uint32_t offset, uint32_t) { char_write(896, offset); }
void taitol_bg1_page_w(uint32_t offset, uint32_t) { invalidate_cell(bg1, offset); }
void taitol_bg2_page_w(uint32_t offset, uint32_t) { invalidate_cell(bg2, offset); }
void taitol_text_page_w(uint32_t offset, uint32_t) { invalidate_cell(text, offset); }

void taitol_scroll_page_w(uint32_t offset, uint32_t) {
    // Below 0x3F0 the page holds sprites, which are read afresh each frame and need no action
    // here.
    if (offset < 0x3F0 || offset > 0x3FF || !bg1 || !bg2) return;
    const uint8_t* r = taitol_videoram + 0x7000;
    switch (offset & 0x0F) {
        case 0x4:
        // A write to either byte applies the whole 16-bit value: with base 484, a register of 100
        // gives 384.
        case 0x5: tilemap_change_scrollx(bg1, 0, scroll_base[0] - (r[0x3F4] | r[0x3F5] << 8)); break;
        case 0x6: tilemap_change_scrolly(bg1, 0, -r[0x3F6]); break;
        case 0xC:
        case 0xD: tilemap_change_scrollx(bg2, 0, scroll_base[1] - (r[0x3FC] | r[0x3FD] << 8)); break;
        case 0xE: tilemap_change_scrolly(bg2, 0, -r[0x3FE]); break;
        default: break;
    }
}

void taitol_bankc_w(uint32_t offset, uint32_t data) {
    const int w = int(data & 0xFF) + 4 * gfx_bank;
    // Writing the same bank again costs no redraw.
    if (bank_word[offset & 3] == w) return;
    bank_word[offset & 3] = w;
    if (bg1) tilemap_invalidate_all_tiles(bg1);
    if (bg2) tilemap_invalidate_all_tiles(bg2);
}
// Takes the Horseshoes part off again: 5 written with gfx_bank 2 is kept as 13 and read as 5.
uint32_t taitol_bankc_r(uint32_t offset) { return uint32_t(bank_word[offset & 3] - 4 * gfx_bank) & 0xFF; }

void horshoes_gfxbank_w(uint32_t, uint32_t data) {
    const int v = int(data & 0xFF);
    if (v == gfx_bank) return;
    // Moves all four entries by the difference, so the bytes written earlier still count: going
    // from 0 to 1 turns 5 into 9, which is 4096 tiles further.
    for (int& w : bank_word) w += (v - gfx_bank) * 4;
    gfx_bank = v;
    if (bg1) tilemap_invalidate_all_tiles(bg1);
    if (bg2) tilemap_invalidate_all_tiles(bg2);
}
uint32_t horshoes_gfxbank_r(uint32_t) { return uint32_t(gfx_bank); }
void taitol_control_w(uint32_t, uint32_t data) { control = uint8_t(data); }
uint32_t taitol_control_r(uint32_t) { return control; }

void taitol_draw_screen(Bitmap* bitmap, int32_t) {
    if (!bg1 || !bg2 || !text || !taitol_videoram) return;
    tilemap_fetch_tiles(nullptr);
    // Must come before painting: changed pens make the painted pixels stale, though the fetched
    // codes stay valid.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // Back to front: background 2, sprites with the priority bit set, background 1, the other
    // sprites, then text.
    tilemap_copy_to_bitmap(bitmap, bg2, 0);
    draw_sprites(bitmap, 1);
    tilemap_copy_to_bitmap(bitmap, bg1, 0);
    draw_sprites(bitmap, 0);
    tilemap_copy_to_bitmap(bitmap, text, 0);
}

void taitol_video_reset_state() { gfx_bank = 0; }
int32_t taitol_bg1_fetches() {
    const int32_t n = bg1_fetches;
    // Reading clears the count, so a call reports the fetches since the previous one.
    bg1_fetches = 0;
    return n;
}
int32_t taitol_characters_decoded() {
    const int32_t n = decoded;
    decoded = 0;
    return n;
}
