// Atari Football, Baseball and Soccer video. The panels are drawn straight
// into the screen as their bytes change (a byte with bit 7 set leaves its
// cell as it was); the playfield is drawn into the temporary bitmap shifted
// by the scroll and copied between the panels; the objects go over it. On the
// football and baseball boards the plays the two sides chose are written in
// the top pixel row with the machine's UI font.
#include "boardvideo/atarifb.h"

#include <cstring>
#include <new>

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// The panel and scroll handlers only store a value and raise dirty flags; the refresh does the
// drawing, clears the flags it has served, and then puts the objects and play texts on top. The
// panel sizes must be set before the video is opened, because the flag arrays are sized from them,
// and the refresh draws nothing until those arrays exist. The scroll is part of a cell's position
// in the temporary bitmap, so changing it flags the whole playfield instead of moving a finished
// picture.
int32_t atarifb_board_type = 1;
int32_t atarifb_play_right = 0, atarifb_play_left = 0;
int32_t atarifb_scroll_pos = 0;
uint8_t* atarifb_panel1_ram = nullptr;
uint8_t* atarifb_panel2_ram = nullptr;
int32_t atarifb_panel1_size = 0, atarifb_panel2_size = 0;
uint8_t* atarifb_panel1_dirty = nullptr;
uint8_t* atarifb_panel2_dirty = nullptr;

namespace {

constexpr uint8_t PALETTE[4][3] = {{0, 0, 0}, {0x80, 0x80, 0x80}, {0xFF, 0xFF, 0xFF}, {0x40, 0x40, 0x40}};
// The entries are indexes into PALETTE, so the leading pair 2, 0 stands for white and black.
constexpr uint16_t COLOUR_TABLE[12] = {2, 0, 3, 2, 3, 0, 3, 1, 3, 0, 3, 2};
constexpr const char* BLANK = "                    ";

// Setting the pointers to null lets this run twice in a row, and it also stops the refresh, which
// returns early when either array is missing.
void free_flags() {
    delete[] atarifb_panel1_dirty;
    delete[] atarifb_panel2_dirty;
    atarifb_panel1_dirty = atarifb_panel2_dirty = nullptr;
}

// Only a byte that really changes is flagged, so rewriting the same value costs no redraw. The
// byte is stored even while there are no flags; opening the video marks both panels whole, so
// early writes still get drawn.
void panel_write(uint8_t* ram, int32_t size, uint8_t* dirty, uint32_t offset, uint32_t data) {
    if (!ram || int32_t(offset) >= size || ram[offset] == uint8_t(data)) return;
    ram[offset] = uint8_t(data);
    if (dirty) dirty[offset] = 1;
}

void draw_panel(Bitmap* bitmap, const uint8_t* ram, int32_t size, uint8_t* dirty, int32_t x0, const ClipRect& clip) {
    if (!ram || !dirty) return;
    for (int32_t i = size - 1; i >= 0; i--) {
        if (!dirty[i]) continue;
        // The flag is dropped even if bit 7 then skips the cell, so the byte is not looked at
        // again until it changes or a full refresh flags it.
        dirty[i] = 0;
        const uint8_t b = ram[i];
        if (b & 0x80) continue;
        const int flip = (b >> 6) & 1;
        drawgfx(bitmap, Machine->gfx[0], b & 0x3F, 0, flip, flip, (i / 32) * 8 + x0, (i % 32) * 8 + 8, &clip,
                TRANSPARENCY_OPAQUE, 0);
    }
}

void draw_text(Bitmap* bitmap, const char* text, int32_t x0) {
    if (!Machine->uifont) return;
    // Characters are placed 6 pixels apart, so the last of 20 starts 114 pixels after x0.
    for (int32_t j = 0; j < 20 && text[j]; j++)
        drawgfx(bitmap, Machine->uifont, uint32_t(uint8_t(text[j])), 0, 0, 0, x0 + 6 * j, 0, nullptr,
                TRANSPARENCY_OPAQUE, 0);
}

}  // namespace

void atarifb_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (const auto& c : PALETTE)
        for (uint8_t v : c) *palette++ = v;
    for (uint16_t v : COLOUR_TABLE) *colortable++ = v;
}

int32_t atarifb_video_open() {
    if (generic_vh_start()) return 1;
    free_flags();
    // A panel of size 0 still gets a one-byte array, which keeps the pointer non-null for the
    // check in the refresh.
    atarifb_panel1_dirty = new (std::nothrow) uint8_t[size_t(atarifb_panel1_size > 0 ? atarifb_panel1_size : 1)];
    atarifb_panel2_dirty = new (std::nothrow) uint8_t[size_t(atarifb_panel2_size > 0 ? atarifb_panel2_size : 1)];
    // Either allocation may have succeeded alone, so both are released and the generic video is
    // shut down before failure is reported.
    if (!atarifb_panel1_dirty || !atarifb_panel2_dirty) {
        free_flags();
        generic_vh_shutdown();
        return 1;
    }
    std::memset(atarifb_panel1_dirty, 1, size_t(atarifb_panel1_size > 0 ? atarifb_panel1_size : 1));
    std::memset(atarifb_panel2_dirty, 1, size_t(atarifb_panel2_size > 0 ? atarifb_panel2_size : 1));
    return 0;
}

void atarifb_video_close() {
    free_flags();
    generic_vh_shutdown();
}

// The register holds the scroll plus 8: writing 0x10 stores 8, and writing 3 wraps to 251. An
// unchanged value returns before the whole playfield is flagged.
void atarifb_scroll_reg_w(uint32_t, uint32_t data) {
    if (int32_t(data & 0xFF) == ((atarifb_scroll_pos + 8) & 0xFF)) return;
    atarifb_scroll_pos = int32_t((data - 8) & 0xFF);
    if (video_dirty_cells) std::memset(video_dirty_cells, 1, size_t(videoram_size));
}

void atarifb_panel1_w(uint32_t offset, uint32_t data) {
    panel_write(atarifb_panel1_ram, atarifb_panel1_size, atarifb_panel1_dirty, offset, data);
}
void atarifb_panel2_w(uint32_t offset, uint32_t data) {
    panel_write(atarifb_panel2_ram, atarifb_panel2_size, atarifb_panel2_dirty, offset, data);
}

// Board 1 compares the whole code while boards 2 and 3 mask it first: 0x21 is blank on board 1 but
// becomes 1, SLANT OUT, on board 2. Two play bits set together also give blank. Blank is 20
// spaces, not an empty string, because it has to paint over the previous text.
const char* atarifb_play_text(int32_t code) {
    switch (atarifb_board_type) {
        case 1:
            switch (code) {
                case 1: return "SWEEP               ";
                case 2: return "KEEPER              ";
                case 4: return "BOMB                ";
                case 8: return "DOWN & OUT          ";
                default: return BLANK;
            }
        case 2:
            switch (code & 0x1F) {
                case 1: return "SLANT OUT           ";
                case 2: return "SLANT IN            ";
                case 4: return "BOMB                ";
                case 8: return "DOWN & OUT          ";
                case 16: return "KICK                ";
                default: return BLANK;
            }
        case 3:
            switch (code & 0x0F) {
                case 1: return "RT SWING/FASTBALL   ";
                case 2: return "LT SWING/CHANGE-UP  ";
                case 4: return "RT BUNT/CURVE BALL  ";
                case 8: return "LT BUNT/KNUCKLE BALL";
                default: return BLANK;
            }
        default: return "";
    }
}

void atarifb_video_refresh(Bitmap* bitmap, int32_t full_refresh) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !spriteram || !atarifb_panel1_dirty ||
        !atarifb_panel2_dirty || !Machine->gfx[1])
        return;
    const bool soccer = atarifb_board_type == 4;
    // Unchanged panel cells exist only in the screen bitmap, so they need their flags again when
    // the screen has to be rebuilt.
    if (full_refresh) {
        std::memset(video_dirty_cells, 1, size_t(videoram_size));
        std::memset(atarifb_panel1_dirty, 1, size_t(atarifb_panel1_size));
        std::memset(atarifb_panel2_dirty, 1, size_t(atarifb_panel2_size));
    }
    draw_panel(bitmap, atarifb_panel1_ram, atarifb_panel1_size, atarifb_panel1_dirty, 280, ClipRect{272, 303, 0, 255});
    draw_panel(bitmap, atarifb_panel2_ram, atarifb_panel2_size, atarifb_panel2_dirty, 0, ClipRect{0, 23, 0, 255});
    for (int32_t k = videoram_size - 1; k >= 0; k--) {
        if (!video_dirty_cells[k]) continue;
        video_dirty_cells[k] = 0;
        const uint8_t b = videoram[k];
        const int32_t y = (k / 32) * 8 + 8 + (soccer ? 8 : 0);
        // The mask wraps the columns within 256 pixels: on football, column 0 with a scroll of 16
        // goes to x 240.
        const int32_t x = ((k % 32) * 8 - atarifb_scroll_pos - (atarifb_board_type == 3 ? 8 : 0)) & 0xFF;
        drawgfx(video_temp_bitmap, Machine->gfx[1], b & 0x3F, 0, (b >> 6) & 1, b >> 7, x, y, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
    // The clip keeps the copy off both panels. Replacing the whole field on each refresh also
    // removes the objects drawn there last time.
    const ClipRect field{32, 271, 0, 255};
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 24, 0, &field, TRANSPARENCY_OPAQUE, 0);
    for (int n = 0; n < 16; n++) {
        const uint8_t v = spriteram[2 * n + 1];
        if (!v) continue;
        const uint8_t p = spriteram[2 * n];
        const int32_t x = spriteram[2 * n + 32] + 24, y = 255 - v;
        const int fx = (p >> 6) & 1, fy = p >> 7;
        // Soccer draws an object from two sets at the same place, the second over the first. A
        // colour byte of 0x0D gives colour 5 in set 3 and colour 1 in set 2.
        if (soccer) {
            const uint8_t colour = spriteram[2 * n + 33];
            if (Machine->gfx[3]) drawgfx(bitmap, Machine->gfx[3], p & 0x3F, colour & 7, fx, fy, x, y, &field, TRANSPARENCY_ONE_PEN, 0);
            if (Machine->gfx[2]) drawgfx(bitmap, Machine->gfx[2], p & 0x3F, (colour >> 3) & 1, fx, fy, x, y, &field, TRANSPARENCY_ONE_PEN, 0);
            continue;
        }
        drawgfx(bitmap, Machine->gfx[1], p & 0x3F, 0, fx, fy, x, y, &field, TRANSPARENCY_ONE_PEN, 0);
        if ((p & 0x3F) == 0x11 && v == 248)
            drawgfx(bitmap, Machine->gfx[1], p & 0x3F, 0, fx, fy, x, 241, &field, TRANSPARENCY_ONE_PEN, 0);
    }
    if (soccer) return;
    // The texts come last because the field copy above overwrites part of the top row on every
    // refresh.
    draw_text(bitmap, atarifb_play_text(atarifb_play_right), 192);
    draw_text(bitmap, atarifb_play_text(atarifb_play_left), 0);
}
