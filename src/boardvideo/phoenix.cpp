// Phoenix and Pleiads video.
#include "boardvideo/phoenix.h"

#include <cstdlib>
#include <cstring>

#include "boardsound/pleiads.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// The CPU writes into one of two pages, and a register picks the page and the palette bank.
// Background bytes that change are flagged, and the refresh repaints just those cells in a cached
// bitmap, copies it to the screen with the scroll applied, and draws the foreground over it from
// the start of the same page. The start call must succeed first: without a page, reads give 0,
// writes are dropped and the refresh draws nothing.
int32_t phoenix_bank_bit = -1;
int32_t phoenix_palette_bank = 0;
int32_t phoenix_scroll = 0;
int32_t phoenix_cells_repainted = 0;

namespace {

constexpr int32_t PAGE_SIZE = 0x1000;
constexpr int32_t LAYER_CELLS = 832;  // 32 x 26
// The foreground sits at offset 0 of a page and the background here, both in the same cell order.
constexpr int32_t BACKGROUND = 0x800;

uint8_t* page_a = nullptr;
uint8_t* page_b = nullptr;
uint8_t* page = nullptr;  // the selected one

void mark_all_dirty() {
    if (video_dirty_cells) std::memset(video_dirty_cells, 1, LAYER_CELLS);
}

}  // namespace

void phoenix_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        const uint8_t a = color_prom[i], b = color_prom[256 + i];
        // Each channel has two bits: the first PROM's adds 0x55 and the second's 0xAA, so both
        // together reach 0xFF. Red is bit 0, blue bit 1 and green bit 2.
        palette[3 * i + 0] = static_cast<uint8_t>(0x55 * (a & 1) + 0xAA * (b & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(0x55 * ((a >> 2) & 1) + 0xAA * ((b >> 2) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(0x55 * ((a >> 1) & 1) + 0xAA * ((b >> 1) & 1));
    }
    for (int n = 0; n < 16; n++) {
        for (int p = 0; p < 4; p++) {
            // The four pens of a code lie 8 colours apart, and the second table is the first plus
            // 32. Code 9, pen 2 gives 64 + 1 + 16 = 81 here and 113 in the second table.
            colortable[4 * n + p] = static_cast<uint16_t>((n < 8 ? n : 64 + n - 8) + 8 * p);
            colortable[64 + 4 * n + p] = static_cast<uint16_t>((n < 8 ? 32 + n : 96 + n - 8) + 8 * p);
        }
    }
}

int32_t phoenix_video_start() {
    page_a = static_cast<uint8_t*>(std::calloc(PAGE_SIZE, 1));
    page_b = static_cast<uint8_t*>(std::calloc(PAGE_SIZE, 1));
    if (!page_a || !page_b) {
        phoenix_video_stop();
        return 1;
    }
    // Page A until the program picks one.
    page = page_a;
    // This value equals neither bank, so the first register write counts as a change and marks the
    // whole layer.
    phoenix_bank_bit = -1;
    videoram_size = LAYER_CELLS;
    if (generic_vh_start() != 0) {
        std::free(page_a);
        std::free(page_b);
        page = page_a = page_b = nullptr;
        return 1;
    }
    return 0;
}

void phoenix_video_stop() {
    std::free(page_a);
    std::free(page_b);
    // With the pointers cleared, later accesses fail the page test instead of reaching freed
    // memory.
    page = page_a = page_b = nullptr;
    generic_vh_shutdown();
}

uint32_t phoenix_videoram_r(uint32_t offset) { return page && offset < PAGE_SIZE ? page[offset] : 0; }

void phoenix_videoram_w(uint32_t offset, uint32_t data) {
    if (!page || offset >= PAGE_SIZE) return;
    const uint8_t d = static_cast<uint8_t>(data);
    // The comparison has to come before the store below. Foreground bytes need no flag, since that
    // layer is drawn afresh each frame.
    if (offset >= BACKGROUND && offset < BACKGROUND + LAYER_CELLS && page[offset] != d && video_dirty_cells)
        video_dirty_cells[offset - BACKGROUND] = 1;
    page[offset] = d;
}

void phoenix_videoreg_w(uint32_t offset, uint32_t data) {
    const int32_t bank = static_cast<int32_t>(data & 1);
    if (bank != phoenix_bank_bit) {
        phoenix_bank_bit = bank;
        page = bank ? page_b : page_a;
        // The cached bitmap still shows the other page, so no cell in it can be kept.
        mark_all_dirty();
    }
    const int32_t palette = static_cast<int32_t>((data >> 1) & 1);
    if (palette != phoenix_palette_bank) {
        phoenix_palette_bank = palette;
        mark_all_dirty();
    }
    pleiads_sound_control_c_w(offset, data);
}

void phoenix_scroll_w(uint32_t, uint32_t data) { phoenix_scroll = static_cast<int32_t>(data & 0xFF); }

void phoenix_screen_refresh(Bitmap* bitmap, int32_t) {
    // Cleared before the early return, so a refresh that cannot draw reports 0.
    phoenix_cells_repainted = 0;
    if (!page || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = LAYER_CELLS - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        phoenix_cells_repainted++;
        const uint32_t code = page[BACKGROUND + i];
        // The top three bits of the code choose the colour within the bank: code 0x47 in bank 1
        // uses colour 8 + 2 = 10.
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, static_cast<uint32_t>(phoenix_palette_bank * 8) + (code >> 5),
                0, 0, 8 * (i & 31), 8 * (i / 32), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    const int scroll = -phoenix_scroll;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int i = LAYER_CELLS - 1; i >= 0; i--) {
        const uint32_t code = page[i];
        // Column 0 is drawn opaque and so hides the scrolled background there; elsewhere pen 0
        // lets it show.
        drawgfx(bitmap, Machine->gfx[1], code, static_cast<uint32_t>(phoenix_palette_bank * 8) + (code >> 5), 0, 0,
                8 * (i & 31), 8 * (i / 32), &visible, (i & 31) == 0 ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
    }
}
