// Red Alert video. Cells are drawn into the temporary bitmap when dirty
// (or when their character was redefined), bitmap cells decoded from the
// bitmap RAM and characters from the character RAM as they change; the
// temporary bitmap is copied to the screen every frame.
#include "boardvideo/redalert.h"

#include "core/machine.h"
#include "core/driver.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Builds each screen cell from two pictures held in RAM, a bitmap cell and a character. The write
// handlers only store bytes and raise flags in redalert_video and video_dirty_cells; decoding and
// drawing wait for redalert_video_update. There a cell is redrawn if its own flag or its
// character's flag is up, and changed graphics are decoded just before they are first drawn. RAM
// changed without going through these handlers raises no flag here, so the old decoded graphics
// would stay in use.
uint8_t* redalert_backram = nullptr;
uint8_t* redalert_characterram = nullptr;
uint8_t* redalert_characterram2 = nullptr;
uint8_t* redalert_spriteram1 = nullptr;
RedalertVideoState redalert_video;

// Indexed by the full character code, even where the graphics set is indexed by the code less 128.
const uint8_t redalert_char_color[256] = {
    // 0x00-0x0B 1, 0x0C-0x0F 3
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3,
    // 0x10-0x17 1, 0x18-0x2F 3
    1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    // 0x30-0x39 1, 0x3A-0x3F 3
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3,
    // 0x40-0x59 1, 0x5A-0x5F 3
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3,
    // 0x60-0x7F 0
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0x80-0x87 1, 0x88-0xA3 2
    1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    // 0xA4-0xB9 1, 0xBA-0xFF 3
    2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
};

void redalert_video_reset_for_test() { redalert_video = RedalertVideoState{}; }

void redalert_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static constexpr uint8_t colours[9][3] = {{64, 128, 255}, {0, 0, 255},   {255, 0, 255},
                                              {0, 255, 255},  {255, 0, 0},   {255, 128, 0},
                                              {255, 255, 0},  {255, 255, 255}, {0, 0, 0}};
    for (int n = 0; n < 9; n++)
        for (int c = 0; c < 3; c++) palette[3 * n + c] = colours[n][c];
    // Each entry is an index, 0 to 8, into the nine colours above.
    static constexpr uint16_t table[32] = {0, 7, 0, 6, 0, 2, 0, 4, 0, 3, 0, 6, 0, 1, 0, 8,
                                           0, 8, 8, 8, 0, 6, 4, 7, 0, 6, 4, 1, 0, 8, 5, 1};
    if (colortable)
        for (int i = 0; i < 32; i++) colortable[i] = table[i];
}

// Recolours nothing by itself: the value waits here until a bitmap write copies it to the cell
// being written.
void redalert_c040_w(uint32_t, uint32_t data) { redalert_video.color_register = data & 7; }

void redalert_backram_w(uint32_t offset, uint32_t data) {
    if (!redalert_backram || offset >= 0x2000) return;
    const uint32_t cell = offset / 8;
    // An unchanged byte still counts as a change if the colour register differs from the cell's
    // colour, because one write recolours all eight bytes. Offset 0x109 is in cell 33, so the
    // whole of cell 33 takes the current colour.
    if (redalert_backram[offset] == data && redalert_video.backcolor[cell] == redalert_video.color_register) return;
    // This flag makes the update redraw the cell; backdirty makes it decode the cell's bytes
    // first. The array here is bounded by videoram_size, while backdirty and backcolor are covered
    // by the offset check, as 0x1FFF / 8 is 1023.
    if (video_dirty_cells && static_cast<int32_t>(cell) < videoram_size) video_dirty_cells[cell] = 1;
    redalert_video.backdirty[cell] = 1;
    redalert_video.backcolor[cell] = redalert_video.color_register;
    redalert_backram[offset] = static_cast<uint8_t>(data);
}

namespace {

// Both planes of characters 128-255 pass the same first value, so a write to either marks the same
// character: offset 0x10A is character 128 + 33 = 161. Cells are not marked here, since the update
// finds them by the character they show.
void char_write(uint8_t* ram, uint32_t offset, uint32_t data, uint32_t first) {
    if (!ram || offset >= 0x400 || ram[offset] == data) return;
    ram[offset] = static_cast<uint8_t>(data);
    redalert_video.chardirty[first + ((offset / 8) & 0x7F)] = 1;
}

}  // namespace

void redalert_characterram_w(uint32_t offset, uint32_t data) { char_write(redalert_characterram, offset, data, 128); }
void redalert_characterram2_w(uint32_t offset, uint32_t data) { char_write(redalert_characterram2, offset, data, 128); }
void redalert_spriteram1_w(uint32_t offset, uint32_t data) { char_write(redalert_spriteram1, offset, data, 0); }

void redalert_video_update(Bitmap* bitmap, int32_t) {
    GraphicsSet* const back = Machine->gfx[0];
    GraphicsSet* const chars1 = Machine->gfx[1];
    GraphicsSet* const chars2 = Machine->gfx[2];
    // Leaving here clears no flag, so pending changes are still drawn by a later frame.
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !back || !chars1 || !chars2 || !redalert_backram ||
        !redalert_spriteram1 || !redalert_characterram || !redalert_characterram2)
        return;
    const GraphicsDecodeEntry* decode = Machine->drv->gfxdecodeinfo;
    // The two planes of characters 128-255 lie 0x800 bytes apart: plane 0 at
    // 0x4400, plane 1 at 0x4C00, both inside the main CPU's region.
    const int cells = videoram_size < 1024 ? videoram_size : 1024;
    const ClipRect& visible = Machine->drv->visible_area;
    auto& v = redalert_video;
    for (int i = cells - 1; i >= 0; i--) {
        const uint8_t a = videoram[i];
        // The character's flag is tested as well because redefining a character affects every cell
        // that shows it, though none of those cells was written.
        if (!video_dirty_cells[i] && !v.chardirty[a]) continue;
        if (v.backdirty[i] == 1) {
            gfx_set_decode_element(back, i, redalert_backram, decode[0].layout, 0x2000);
            v.backdirty[i] = 2;
        }
        // The flag goes to 2 instead of 0 so that the character is decoded once but still counts
        // as changed. If cells 900 and 10 both show it, cell 900 decodes it and cell 10, reached
        // later, is still redrawn.
        if (v.chardirty[a] == 1) {
            if (a < 128)
                gfx_set_decode_element(chars1, a, redalert_spriteram1, decode[1].layout, 0x400);
            else
                gfx_set_decode_element(chars2, a - 128, redalert_characterram, decode[2].layout, 0xC00);
            v.chardirty[a] = 2;
            v.char_decodes++;
        }
        video_dirty_cells[i] = 0;
        // Cells run down the screen first, then leftwards from the right edge: cell 0 is at (248,
        // 0), cell 33 at (240, 8).
        const int x = 248 - 8 * (i >> 5), y = 8 * (i & 31);
        // The first draw of a cell must be opaque to wipe what the temporary bitmap held there;
        // the second lets it show through.
        if (a >= 192) {
            drawgfx(video_temp_bitmap, chars2, a - 128, redalert_char_color[a], 0, 0, x, y, &visible,
                    TRANSPARENCY_OPAQUE, 0);
            drawgfx(video_temp_bitmap, back, i, v.backcolor[i], 0, 0, x, y, &visible, TRANSPARENCY_ONE_COLOR, 0);
        } else {
            drawgfx(video_temp_bitmap, back, i, v.backcolor[i], 0, 0, x, y, &visible, TRANSPARENCY_OPAQUE, 0);
        }
        if (a < 128)
            drawgfx(video_temp_bitmap, chars1, a, redalert_char_color[a], 0, 0, x, y, &visible, TRANSPARENCY_ONE_COLOR,
                    0);
        else if (a < 192)
            drawgfx(video_temp_bitmap, chars2, a - 128, redalert_char_color[a], 0, 0, x, y, &visible,
                    TRANSPARENCY_ONE_COLOR, 0);
    }
    // Only flags at 2 are cleared. A changed character that no cell showed keeps its 1, and is
    // decoded when it first appears.
    for (uint8_t& d : v.chardirty)
        if (d == 2) d = 0;
    for (uint8_t& d : v.backdirty)
        if (d == 2) d = 0;
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
}
