// Naughty Boy and Pop Flamer video.
#include "boardvideo/naughtyb.h"

#include "boardsound/pleiads.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* naughtyb_bgram = nullptr;
uint8_t* naughtyb_scrollreg = nullptr;
int32_t naughtyb_palette_bank = 0;
int32_t naughtyb_char_bank = 0;
int32_t naughtyb_cells_repainted = 0;

namespace {

constexpr int CELL_BITMAP_WIDTH = 544;
constexpr int CELL_BITMAP_HEIGHT = 224;

int32_t videoreg = 0;

// The sound latch gets every write, but the banks change only when the low four bits differ, since
// both come from there. Data 0x06 gives palette bank 3 and character bank 1 with shift 2, or 0
// with shift 3; shift 2 shares its bit with the palette bank. A bank change outdates every cell in
// the cached bitmap, so all are marked.
void videoreg_common(uint32_t offset, uint32_t data, int char_bank_shift) {
    pleiads_sound_control_c_w(offset, data);
    if ((data & 0x0F) == (static_cast<uint32_t>(videoreg) & 0x0F)) return;
    videoreg = static_cast<int32_t>(data & 0xFF);
    naughtyb_palette_bank = static_cast<int32_t>((data >> 1) & 3);
    naughtyb_char_bank = static_cast<int32_t>((data >> char_bank_shift) & 1);
    generic_mark_all_dirty();
}

}  // namespace

void naughtyb_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        const uint8_t a = color_prom[i], b = color_prom[256 + i];
        // The first PROM weighs 0x55 and the second 0xAA, so both bits set give 0xFF. Green is bit
        // 2 and blue bit 1.
        palette[3 * i + 0] = static_cast<uint8_t>(0x55 * (a & 1) + 0xAA * (b & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(0x55 * ((a >> 2) & 1) + 0xAA * ((b >> 2) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(0x55 * ((a >> 1) & 1) + 0xAA * ((b >> 1) & 1));
    }
    for (int n = 0; n < 32; n++) {
        // n is the palette bank times 8 plus the top three bits of a character code, as the
        // refresh forms it. For n = 10 and pen 3 the entries are 64 + 2 + 24 = 90 and 122.
        const int m = n / 8, j = n & 7;
        for (int p = 0; p < 4; p++) {
            colortable[4 * n + p] = static_cast<uint16_t>(64 * m + j + 8 * p);
            colortable[128 + 4 * n + p] = static_cast<uint16_t>(64 * m + 32 + j + 8 * p);
        }
    }
}

int32_t naughtyb_video_start() {
    naughtyb_palette_bank = 0;
    naughtyb_char_bank = 0;
    videoreg = 0;
    return generic_vh_start_sized(CELL_BITMAP_WIDTH, CELL_BITMAP_HEIGHT);
}

void naughtyb_video_stop() { generic_vh_shutdown(); }

void naughtyb_bgram_w(uint32_t offset, uint32_t data) {
    if (!naughtyb_bgram || offset >= 0x800) return;
    if (naughtyb_bgram[offset] == static_cast<uint8_t>(data)) return;
    if (video_dirty_cells && static_cast<int32_t>(offset) < videoram_size) video_dirty_cells[offset] = 1;
    naughtyb_bgram[offset] = static_cast<uint8_t>(data);
}

void naughtyb_videoreg_w(uint32_t offset, uint32_t data) { videoreg_common(offset, data, 2); }
void popflame_videoreg_w(uint32_t offset, uint32_t data) { videoreg_common(offset, data, 3); }

void naughtyb_screen_refresh(Bitmap* bitmap, int32_t) {
    naughtyb_cells_repainted = 0;
    if (!video_dirty_cells || !video_temp_bitmap || !videoram || !naughtyb_bgram) return;
    const int32_t cells = videoram_size < 0x800 ? videoram_size : 0x800;
    for (int i = cells - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        naughtyb_cells_repainted++;
        int sx, sy;
        if (i < 0x700) {
            sx = 8 * (i & 63);
            sy = 8 * (i >> 6);
        } else {
            // Cell 0x705 lies in the strip at x = 520, y = 8. Cells from 0x770 on fall below the
            // 224-line bitmap.
            sx = 8 * (64 + (i & 3));
            sy = 8 * ((i - 0x700) >> 2);
        }
        const uint32_t bank = static_cast<uint32_t>(naughtyb_char_bank) * 256;
        const uint32_t palette = static_cast<uint32_t>(naughtyb_palette_bank) * 8;
        const uint8_t bg = naughtyb_bgram[i], fg = videoram[i];
        // The background goes first and opaque, replacing the old cell; the foreground then leaves
        // it visible through pen 0.
        drawgfx(video_temp_bitmap, Machine->gfx[0], bank + bg, palette + (bg >> 5), 0, 0, sx, sy, nullptr,
                TRANSPARENCY_OPAQUE, 0);
        drawgfx(video_temp_bitmap, Machine->gfx[1], bank + fg, palette + (fg >> 5), 0, 0, sx, sy, nullptr,
                TRANSPARENCY_ONE_PEN, 0);
    }
    const ClipRect left = {0, 15, 0, 223}, right = {272, 287, 0, 223}, middle = {16, 271, 0, 223};
    // Bitmap columns 528 to 543 become the left border, 512 to 527 the right.
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, -528, 0, &left, TRANSPARENCY_OPAQUE, 0);
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, -240, 0, &right, TRANSPARENCY_OPAQUE, 0);
    // A register value of 8 puts playfield column 8 at x = 16. Even 255 shows no column past 510,
    // so the strip from 512 on does not scroll in.
    const int scroll = 16 - (naughtyb_scrollreg ? naughtyb_scrollreg[0] : 0);
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scroll, 0, nullptr, &middle, TRANSPARENCY_OPAQUE, 0);
}
