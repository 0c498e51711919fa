// Data East 8-bit boards: see the header.
#include "boardvideo/dec8.h"

#include <cstring>

#include "boardlogic/capbank.h"
#include "boardlogic/dec8mcu.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/video_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

uint8_t* ghostb_row_scroll = nullptr;

namespace {

constexpr int PF_BYTES = 4096;
constexpr int PF_WORDS = 2048;

uint8_t* pf_ram = nullptr;
uint8_t* pf_dirty = nullptr;
Bitmap* pf_bitmap = nullptr;
int32_t pf2_control[4] = {};
int32_t pf2_scroll[4] = {};  // x high, x low, y high, y low

// Draws the dirty tile words of [first, last) in halves: words 0-511 the
// left half, 512-1023 the right one, 16 columns of 32 rows each.
void draw_dirty_halves(Bitmap* dest, const GraphicsSet* gfx, int first, int last) {
    for (int w = first; w < last; w++) {
        if (!pf_dirty[w]) continue;
        pf_dirty[w] = 0;
        const uint8_t hi = pf_ram[2 * w], lo = pf_ram[2 * w + 1];
        const int local = w - first;
        const int x = 16 * (local & 15) + ((local & 512) ? 256 : 0);
        const int y = 16 * ((local & 511) >> 4);
        drawgfx(dest, gfx, ((hi & 0x0Fu) << 8) | lo, hi >> 4, 0, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

// Wide sprite records: 8 bytes each; pass 0 all, 1 colour bit 3 clear, 2 set.
void draw_wide_sprites(Bitmap* bitmap, int pass) {
    const uint8_t* s = spriteram_buffered;
    if (!s) return;
    const GraphicsSet* gfx = Machine->gfx[1];
    for (int32_t offs = 0; offs + 7 < spriteram_size && offs < 256 * 8; offs += 8) {
        const uint8_t* r = s + offs;
        const int yword = r[0] << 8 | r[1];
        const uint8_t flags = r[3];
        if (!(yword & 0x8000) || !(flags & 1)) continue;
        const uint8_t colour = r[6] >> 4;
        if ((pass == 1 && (colour & 8)) || (pass == 2 && !(colour & 8))) continue;
        const int xword = r[4] << 8 | r[5];
        const bool tall = flags & 0x10;
        const int fy = (flags >> 1) & 1, fx = (flags >> 2) & 1;
        const uint32_t code = ((r[6] & 0x0Fu) << 8) | r[7];
        const int x = 256 - (((xword & 0x1FF) + 16) & 0x1FF);
        const int y = 256 - ((((yword + (tall ? 16 : 0)) & 0x1FF) + 16) & 0x1FF);
        if (!tall) {
            drawgfx(bitmap, gfx, code, colour, fx, fy, x, y, nullptr, TRANSPARENCY_ONE_PEN, 0);
            continue;
        }
        const uint32_t even = code & ~1u, odd = code | 1u;
        drawgfx(bitmap, gfx, fy ? odd : even, colour, fx, fy, x, y, nullptr, TRANSPARENCY_ONE_PEN, 0);
        drawgfx(bitmap, gfx, fy ? even : odd, colour, fx, fy, x, y + 16, nullptr, TRANSPARENCY_ONE_PEN, 0);
    }
}

// Text: 1,024 big-endian words of video RAM; code 0 is not drawn.
void draw_text(Bitmap* bitmap, uint32_t mask, int shift) {
    if (!videoram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const int words = videoram_size / 2 < 1024 ? videoram_size / 2 : 1024;
    for (int w = words - 1; w >= 0; w--) {
        const uint8_t hi = videoram[2 * w], lo = videoram[2 * w + 1];
        const uint32_t code = ((hi & 0x0Fu) << 8) | lo;
        if (!code) continue;
        drawgfx(bitmap, Machine->gfx[0], code, (hi & mask) >> shift, 0, 0, 8 * (w & 31), 8 * (w >> 5), &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void dec8_reset_state() {
    for (int i = 0; i < 4; i++) pf2_control[i] = pf2_scroll[i] = 0;
}

// The bank starts where a write of 0 puts it.
void dec8_init_machine() { capcom_rom_bank(1, MEMREGION_CPU1, 0x10000, 0x4000); }

void ghostb_bank_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>(data >> 4), 0x4000);
    dec8_mcu_irq_enabled = static_cast<int32_t>(data & 1);
    dec8_nmi_enabled = static_cast<int32_t>((data >> 1) & 1);
}

void dec8_sound_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 2);  // the 6502's NMI
}

void dec8_sound_irq(int32_t state) { drive_irq_line(1, 0, state); }

void dec8_end_of_frame() { generic_spriteram_buffer_w(0, 0); }

// PROM bytes 0x20-0xFF hold nothing the palette may use.
void ghostb_game_init() {
    uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    if (prom && memory_region_size(MEMREGION_PROMS) >= 0x100) std::memset(prom + 0x20, 0, 0xE0);
}

void meikyuh_game_init() { ghostb_game_init(); }

uint32_t dec8_pf_r(uint32_t offset) { return pf_ram && offset < PF_BYTES ? pf_ram[offset] : 0xFF; }

void dec8_pf_w(uint32_t offset, uint32_t data) {
    if (!pf_ram || offset >= PF_BYTES || pf_ram[offset] == static_cast<uint8_t>(data)) return;
    pf_ram[offset] = static_cast<uint8_t>(data);
    pf_dirty[offset >> 1] = 1;
}

void dec8_pf2_control_log_w(uint32_t offset, uint32_t data) {
    logerror("Write %d to playfield 2 register %d\n", data & 0xFF, offset);
    if (offset <= 6 && !(offset & 1)) pf2_control[offset >> 1] = static_cast<int32_t>(data & 0xFF);
}

void dec8_pf2_scroll_w(uint32_t offset, uint32_t data) {
    if (offset < 4) pf2_scroll[offset] = static_cast<int32_t>(data & 0xFF);
}

int32_t dec8_video_start() {
    pf_bitmap = host_bitmap_alloc(512, 512, Machine->color_depth);
    pf_ram = new (std::nothrow) uint8_t[PF_BYTES]();
    pf_dirty = new (std::nothrow) uint8_t[PF_WORDS];
    if (!pf_bitmap || !pf_ram || !pf_dirty) {
        dec8_video_stop();
        return 1;
    }
    std::memset(pf_dirty, 1, PF_WORDS);
    return 0;
}

void dec8_video_stop() {
    if (pf_bitmap) host_bitmap_free(pf_bitmap);
    pf_bitmap = nullptr;
    delete[] pf_ram;
    pf_ram = nullptr;
    delete[] pf_dirty;
    pf_dirty = nullptr;
}

void ghostb_draw_screen(Bitmap* bitmap, int32_t) {
    if (!pf_bitmap || !pf_ram) return;
    draw_dirty_halves(pf_bitmap, Machine->gfx[2], 0, 1024);
    const ClipRect& visible = Machine->drv->visible_area;
    const int x = pf2_scroll[0] * 256 + pf2_scroll[1];
    int y = -(pf2_scroll[2] * 256 + pf2_scroll[3]);
    if ((pf2_control[0] & 4) && ghostb_row_scroll) {
        int rows[256];
        for (int k = 0; k < 256; k++) rows[k] = -(ghostb_row_scroll[2 * k] << 8 | ghostb_row_scroll[2 * k + 1]) - x;
        bitmap_blit_scrolled(bitmap, pf_bitmap, 256, rows, 1, &y, &visible, TRANSPARENCY_OPAQUE, 0);
    } else {
        int sx = -x;
        bitmap_blit_scrolled(bitmap, pf_bitmap, 1, &sx, 1, &y, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    draw_wide_sprites(bitmap, 0);
    draw_text(bitmap, 0x0C, 2);
}
