// Break Thru board: see the header.
#include "boardvideo/brkthru.h"

#include "boardlogic/capbank.h"
#include "core/cpuint.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Holds the board's latches and draws the picture from them and video RAM. Writes to the 1800
// register pair set ROM bank, scroll, tile colour and flip; a new colour or flip marks every
// background cell dirty. The next screen draw repaints the flagged cells in the off-screen bitmap,
// copies it scrolled to the screen, then puts sprites and characters on top in that order. The
// interrupt generator reads the NMI flag, which two handlers set by different rules.
uint8_t* brkthru_fgvideoram = nullptr;
int32_t brkthru_fgvideoram_size = 0;
int32_t brkthru_nmi_enabled = 0;
int32_t brkthru_flip_screen = 0;
int32_t brkthru_bg_scroll = 0;
int32_t brkthru_bg_colour = 0;

namespace {

int32_t redraws = 0;

void mark_all_dirty() { generic_mark_all_dirty(); }

}  // namespace

void brkthru_reset_state() {
    brkthru_nmi_enabled = 0;
    brkthru_flip_screen = 0;
    brkthru_bg_scroll = 0;
    brkthru_bg_colour = 0;
    redraws = 0;
}

int32_t brkthru_take_redraw_count() {
    const int32_t n = redraws;
    redraws = 0;
    return n;
}

// Twice a frame: first an IRQ while a coin is held (port 2 bits 5-7 low),
// then an NMI when the game has enabled it.
int32_t brkthru_interrupt() {
    if (interrupt_loop_index() != 0) {
        if ((read_input_port(2) & 0xE0) != 0xE0) return interrupt_gen_irq();
        return interrupt_gen_none();
    }
    return brkthru_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none();
}

void brkthru_sound_command_w(uint32_t offset, uint32_t data) {
    // The latch is filled before the interrupt is raised, so the audio CPU finds the new command
    // when its handler runs.
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 4);  // the 6809's NMI
}

// Bit 0 is active low: writing 0 enables the NMI, writing 1 disables it.
void brkthru_nmi_enable_w(uint32_t, uint32_t data) { brkthru_nmi_enabled = !(data & 1); }

void darwin_0803_w(uint32_t, uint32_t data) {
    logerror("0803 %02X\n", data & 0xFF);
    // Here a nonzero byte enables the NMI; the interrupt generator tests the flag only for
    // nonzero.
    brkthru_nmi_enabled = static_cast<int32_t>(data & 0xFF);
}

void brkthru_ym3526_irq(int32_t state) { drive_irq_line(1, 0, state); }

// Bank 1 starts where a write of bank 0 puts it.
void brkthru_init_machine() { capcom_rom_bank(1, MEMREGION_CPU1, 0x10000, 0x2000); }

void brkthru_1800_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    // Even offsets replace the low eight scroll bits and keep bit 8. Odd offsets carry the rest:
    // 0xC9 selects the bank at 0x12000, colour 2, flip on and scroll bit 8 set. The colour is
    // always even, leaving bit 0 for the tile's attribute.
    if ((offset & 1) == 0) {
        brkthru_bg_scroll = (brkthru_bg_scroll & 0x100) | static_cast<int32_t>(data);
        return;
    }
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x2000 * (data & 7), 0x2000);
    const int32_t colour = static_cast<int32_t>((data & 0x38) >> 2);
    if (colour != brkthru_bg_colour) {
        brkthru_bg_colour = colour;
        // The off-screen tiles hold their old colour, so a new one shows only after a repaint.
        mark_all_dirty();
    }
    const int32_t flip = static_cast<int32_t>(data & 0x40);
    if (flip != brkthru_flip_screen) {
        brkthru_flip_screen = flip;
        mark_all_dirty();
    }
    brkthru_bg_scroll = (brkthru_bg_scroll & 0xFF) | static_cast<int32_t>((data & 0x80) << 1);
}

// The background bitmap is twice the screen's width; the dirty flags (one
// per video RAM byte) start set.
int32_t brkthru_video_start() {
    return generic_vh_start_sized(2 * Machine->drv->screen_width, Machine->drv->screen_height);
}

void brkthru_video_stop() { generic_vh_shutdown(); }

void brkthru_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        const uint8_t a = color_prom[i], b = color_prom[256 + i];
        palette[3 * i + 0] = prom_level4(a);
        palette[3 * i + 1] = prom_level4(a >> 4);
        palette[3 * i + 2] = prom_level4(b);
    }
    // Entries 0-7 map to colours 0-7, entries 8-71 to 64-127 and entries 72-199 to 128-255.
    for (int i = 0; i < 8; i++) colortable[i] = static_cast<uint16_t>(i);
    for (int i = 0; i < 128; i++) colortable[72 + i] = static_cast<uint16_t>(128 + i);
    for (int j = 0; j < 64; j++) colortable[8 + j] = static_cast<uint16_t>(64 + j);
}

void brkthru_draw_screen(Bitmap* bitmap, int32_t) {
    Bitmap* const temp_bitmap = video_temp_bitmap;
    uint8_t* const dirty = video_dirty_cells;
    if (!temp_bitmap || !dirty || !videoram || !spriteram || !brkthru_fgvideoram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = brkthru_flip_screen != 0;

    // Background: 512 two-byte cells, 32 columns of 16 rows.
    const int32_t cells = videoram_size / 2 < 512 ? videoram_size / 2 : 512;
    for (int32_t t = cells - 1; t >= 0; t--) {
        if (!dirty[2 * t] && !dirty[2 * t + 1]) continue;
        dirty[2 * t] = dirty[2 * t + 1] = 0;
        redraws++;
        const uint8_t code = videoram[2 * t], attr = videoram[2 * t + 1];
        // Attribute bits 0-1 and code bit 7 pick one of sets 1 to 8. Code 0x85 with attribute 5
        // gives set 4, tile 5 and the colour base plus 1.
        const int set = 1 + (((attr & 3) << 1) | (code >> 7));
        const int column = t >> 4, row = t & 15;
        const int sx = flip ? 16 * (31 - column) : 16 * column;
        const int sy = flip ? 16 * (15 - row) : 16 * row;
        drawgfx(temp_bitmap, Machine->gfx[set], code & 0x7Fu,
                static_cast<uint32_t>(brkthru_bg_colour + ((attr >> 2) & 1)), flip, flip, sx, sy, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
    // Flipped tiles are mirrored across the full 512 pixels, but the screen shows only 256, so the
    // mirrored scroll needs an extra 256 as well as the opposite sign.
    int scroll = flip ? brkthru_bg_scroll + 256 : -brkthru_bg_scroll;
    bitmap_blit_scrolled(bitmap, temp_bitmap, 1, &scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);

    // Sprites: 4-byte records, enabled by bit 0 of the attributes.
    for (int32_t offs = 0; offs + 3 < spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[0];
        if (!(a & 1)) continue;
        const uint32_t code = s[1] + 256u * ((a >> 1) & 3);
        const uint32_t colour = (a >> 5) & 7;
        // Positions above 247 wrap to the right edge: 250 gives -10, then 246, while 247 stays at
        // -7, partly off the left.
        int sx = 240 - s[3];
        if (s[3] > 247) sx += 256;
        int sy = 240 - s[2];
        if (flip) {
            sx = 240 - sx;
            sy = s[2];
        }
        const auto draw = [&](uint32_t c, int y) {
            drawgfx(bitmap, Machine->gfx[9], c, colour, flip, flip, sx, y, &visible, TRANSPARENCY_ONE_PEN, 0);
            drawgfx(bitmap, Machine->gfx[9], c, colour, flip, flip, sx, y + 256, &visible, TRANSPARENCY_ONE_PEN, 0);
        };
        // A double height sprite replaces bit 0 of its code to get an even and an odd half. The
        // even half is on top; on a flipped screen it goes below.
        if (a & 0x10) {
            draw(code & ~1u, flip ? sy + 16 : sy - 16);
            draw(code | 1u, sy);
        } else {
            draw(code, sy);
        }
    }

    // Characters, redrawn every frame.
    const int32_t chars = brkthru_fgvideoram_size < 0x400 ? brkthru_fgvideoram_size : 0x400;
    for (int32_t i = chars - 1; i >= 0; i--) {
        int sx = 8 * (i & 31), sy = 8 * (i >> 5);
        if (flip) sx = 8 * (31 - (i & 31)), sy = 8 * (31 - (i >> 5));
        drawgfx(bitmap, Machine->gfx[0], brkthru_fgvideoram[i], 0, flip, flip, sx, sy, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

