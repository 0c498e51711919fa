// Pocket Gal board: see the header.
#include "boardvideo/pcktgal.h"

#include <algorithm>

#include "boardlogic/capbank.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Two writes pick which parts of the 6502 ROMs show through the banked windows, and a third passes
// commands to the audio CPU. Sample data is pulled: the audio CPU stores a byte, the sample clock
// sends its nibbles to the MSM5205, and the interrupt raised on every second tick asks for the
// next byte. Drawing repaints only changed cells in the cached bitmap, copies that to the screen
// and lays the sprites on top.
int32_t pcktgal_adpcm_byte = 0;
int32_t pcktgal_adpcm_toggle = 0;

void pcktgal_reset_state() { pcktgal_adpcm_byte = pcktgal_adpcm_toggle = 0; }

// The banks start where writes of 0 put them.
void pcktgal_init_machine() {
    pcktgal_bank_w(0, 0);
    pcktgal_sound_bank_w(0, 0);
}

void pcktgal_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 2);  // the 6502's NMI
}

void pcktgal_bank_w(uint32_t, uint32_t data) {
    // A set bit selects the lower address. Data 1 puts window 1 at 0x4000 and leaves window 2 at
    // 0x12000.
    capcom_rom_bank(1, MEMREGION_CPU1, (data & 1) ? 0x4000 : 0x10000, 0x2000);
    capcom_rom_bank(2, MEMREGION_CPU1, (data & 2) ? 0x6000 : 0x12000, 0x2000);
}

void pcktgal_sound_bank_w(uint32_t, uint32_t data) {
    capcom_rom_bank(3, MEMREGION_CPU2, (data & 4) ? 0x14000 : 0x10000, 0x4000);
}

void pcktgal_adpcm_data_w(uint32_t, uint32_t data) { pcktgal_adpcm_byte = static_cast<int32_t>(data & 0xFF); }

uint32_t pcktgal_adpcm_reset_r(uint32_t) {
    // The read itself is the trigger; the 0 returned carries no status.
    MSM5205_reset_w(0, 0);
    return 0;
}

// High nibble first; zero nibbles once both are out. The audio CPU gets an
// IRQ every second sample clock, when the toggle was clear.
void pcktgal_adpcm_vclk(int32_t) {
    // Byte 0xA7 sends 0xA and becomes 0x70, then sends 7 and becomes 0. The mask keeps the value
    // in 8 bits, so the shift yields 0-15.
    MSM5205_data_nibble_w(0, pcktgal_adpcm_byte >> 4);
    pcktgal_adpcm_byte = (pcktgal_adpcm_byte << 4) & 0xFF;
    const int32_t was = pcktgal_adpcm_toggle;
    pcktgal_adpcm_toggle = 1 - pcktgal_adpcm_toggle;
    // The old toggle value is tested, so the first tick after a reset interrupts. A byte stored in
    // response replaces what is left of the old one and goes out on the next two ticks.
    if (was == 0) raise_cpu_interrupt(1, 1);
}

// The two 16-byte halves of every 32-byte block of the tile ROM exchanged.
void pcktgal_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    if (!rom) return;
    // The exchange is done in place, so a second run over the same region would undo it. A tail
    // shorter than 32 bytes stays as it is.
    for (int32_t i = 0; i + 32 <= size; i += 32) std::swap_ranges(rom + i, rom + i + 16, rom + i + 16);
}

void pcktgal2_game_init() { pcktgal_game_init(); }

void ghostb_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    const int n = Machine->drv->total_colors;
    for (int i = 0; i < n; i++) {
        // The second PROM follows the first directly, so its bytes start at n.
        const uint8_t a = color_prom[i], b = color_prom[n + i];
        palette[3 * i + 0] = prom_level4(a);
        palette[3 * i + 1] = prom_level4(a >> 4);
        palette[3 * i + 2] = prom_level4(b);
    }
}

void pcktgal_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t t = videoram_size / 2 - 1; t >= 0; t--) {
        // A cell is two bytes, each with its own flag. Either one forces a repaint, and both are
        // cleared together.
        if (!video_dirty_cells[2 * t] && !video_dirty_cells[2 * t + 1]) continue;
        video_dirty_cells[2 * t] = video_dirty_cells[2 * t + 1] = 0;
        // Bytes 0x25 and 0x10 give code 0x510 in colour 2.
        const uint8_t hi = videoram[2 * t], lo = videoram[2 * t + 1];
        drawgfx(video_temp_bitmap, Machine->gfx[0], ((hi & 0x0Fu) << 8) | lo, hi >> 4, 0, 0, 8 * (t & 31),
                8 * (t >> 5), &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int32_t offs = 0; offs + 3 < spriteram_size && offs < 4 * 128; offs += 4) {
        const uint8_t* s = spriteram + offs;
        // A first byte of 0xF8 marks an entry that is not drawn.
        if (s[0] == 0xF8) continue;
        const uint8_t a = s[1];
        drawgfx(bitmap, Machine->gfx[1], s[3] + 256u * (a & 1), (a >> 4) & 7u, (a >> 2) & 1, (a >> 1) & 1,
                240 - s[2], 240 - s[0], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
