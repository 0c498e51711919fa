// The Slap Fight and Tiger Heli boards: see the header.
#include "boardvideo/slapfght.h"

#include "boardlogic/z80_bank_window.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* slapfght_sharedram = nullptr;
uint8_t* slapfght_textram = nullptr;
uint8_t* slapfght_textcolorram = nullptr;
uint8_t* slapfght_scroll_lo = nullptr;
uint8_t* slapfght_scroll_hi = nullptr;
uint8_t* slapfght_scroll_y = nullptr;

namespace {

// Gate for the sub CPU's NMI: opened by a write to the enable port, closed by machine init and by
// a sub CPU reset.
int sub_nmi_enable = 0;
Z80BankArena arena;

// Maps the bank at this offset of the main CPU's region into memory bank 1. An offset outside the
// region is logged, but the bank is still set to what the window helper returned.
void select_bank(int32_t offset) {
    bool outside = false;
    set_memory_bank(1, z80_bank_window(arena, memory_region_base(MEMREGION_CPU1), memory_region_size(MEMREGION_CPU1),
                                       offset, 0x4000, 0x8000, outside));
    if (outside) logerror("bank at %05x lies past its region\n", unsigned(offset));
}

}  // namespace

void slapfght_machine_init() {
    sub_nmi_enable = 0;
    drive_reset_line(1, 1);
}

// The NMI gate closes along with the reset, so after its release the sub CPU gets no NMI until the
// enable port is written again.
void slapfght_reset_sub_w(uint32_t, uint32_t) {
    drive_reset_line(1, 1);
    sub_nmi_enable = 0;
}
void slapfght_release_sub_w(uint32_t, uint32_t) { drive_reset_line(1, 0); }
void slapfght_irq_disable_w(uint32_t, uint32_t) { irq_enable_latch_w(0, 0); }
void slapfght_irq_enable_w(uint32_t, uint32_t) { irq_enable_latch_w(0, 1); }
void slapfght_bank0_w(uint32_t, uint32_t) { select_bank(0x10000); }
void slapfght_bank1_w(uint32_t, uint32_t) { select_bank(0x14000); }

uint32_t slapfght_sharedram_r(uint32_t offset) {
    return slapfght_sharedram && offset < 16 ? slapfght_sharedram[offset] : 0xFF;
}
void slapfght_sharedram_w(uint32_t offset, uint32_t data) {
    if (slapfght_sharedram && offset < 16) slapfght_sharedram[offset] = uint8_t(data);
}

// The write itself opens the gate; the data value is only logged, so writing 0 enables too.
void slapfght_sound_nmi_enable_w(uint32_t, uint32_t data) {
    sub_nmi_enable = 1;
    logerror("cpu #1 PC=%d: %d written to a0e0\n", int(active_cpu_pc()), int(data & 0xFF));
}

int32_t slapfght_sound_interrupt() { return sub_nmi_enable ? interrupt_gen_nmi() : interrupt_gen_none(); }

void slapfght_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    prom_rgb4_colours(palette, prom, 256);
}

void slapfght_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !spriteram || !slapfght_textram ||
        !slapfght_textcolorram || !slapfght_scroll_lo || !slapfght_scroll_hi || !slapfght_scroll_y)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 64 * 32 - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        // The colour byte's low nibble extends the tile number and its high nibble is the colour:
        // 0x35 with tile byte 0x12 draws tile 0x512 in colour 3. No clip is given, because
        // scrolling can bring any part of the temporary bitmap into view.
        drawgfx(video_temp_bitmap, Machine->gfx[1], (colorram[i] & 0x0Fu) << 8 | videoram[i], colorram[i] >> 4u, 0, 0,
                8 * (i % 64), 8 * (i / 64), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    const int scroll_x = -(*slapfght_scroll_lo + 256 * *slapfght_scroll_hi);
    const int scroll_y = 1 - *slapfght_scroll_y;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scroll_x, 1, &scroll_y, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int n = 0; n < 512; n++) {
        const uint8_t* s = spriteram + 4 * n;
        // Attribute 0x43 adds 256 to the code, selects colour 1 and adds 256 to x. Later entries
        // cover earlier ones.
        drawgfx(bitmap, Machine->gfx[2], s[0] + 256u * (s[2] >> 6), (s[2] >> 1) & 0x0Fu, 0, 0,
                s[1] + 256 * (s[2] & 1) - 13, s[3], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
    // Text goes straight onto the screen over the sprites, so it has no dirty cells and is redrawn
    // in full. Colour byte 0x0E picks character bank 2 and colour 3.
    for (int i = 64 * 32 - 1; i >= 0; i--) {
        const uint8_t c = slapfght_textcolorram[i];
        drawgfx(bitmap, Machine->gfx[0], (c & 3u) << 8 | slapfght_textram[i], c >> 2u, 0, 0, 8 * (i % 64),
                8 * (i / 64), &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
