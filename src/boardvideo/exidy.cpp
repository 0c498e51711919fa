// Exidy 6502 board logic and video.
//
// Character shapes live in RAM: a write that changes a byte marks its
// character, which is decoded again when a cell showing it is drawn. The
// characters go into a temporary bitmap, which is copied to the screen; the
// collision check then compares sprite 1's image with the characters on the
// screen and with sprite 2, before the sprites are drawn over them. Each
// colliding pixel is remembered so that Venture's interrupt slots can raise
// one IRQ for it.
#include "boardvideo/exidy.h"

#include <algorithm>
#include <cstring>

#include "boardsound/exidy.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Holds the board state that the interrupt handlers, the port read and the video update share. A
// game's init function picks the collision mask and colour tables, and has to run before
// exidy_palette_init, which otherwise falls back to defaults. Each video update redraws changed
// characters, then looks for collisions and leaves them as condition bits and a pixel count. The
// interrupt handlers filter the bits through the mask, exidy_port2_r reports and clears them, and
// venture_interrupt spends the count.
ExidyState exidy;

namespace {

constexpr uint8_t palette_sidetrac[24] = {0, 0, 0, 0, 0, 0, 0, 255, 0, 255, 255, 255,
                                          255, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255};
constexpr uint8_t palette_targ[24] = {0, 0, 255, 0, 255, 255, 255, 255, 0, 255, 255, 255,
                                      255, 0, 0, 0, 255, 255, 255, 255, 255, 0, 255, 0};
constexpr uint8_t palette_spectar[24] = {0, 0, 255, 0, 255, 0, 0, 255, 0, 255, 255, 255,
                                         255, 0, 0, 0, 255, 0, 255, 255, 0, 0, 255, 0};
constexpr uint8_t palette_later[24] = {0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 255, 255,
                                       255, 0, 0, 255, 0, 255, 255, 255, 0, 255, 255, 255};
// exidy_palette_init copies exactly 20 entries, so both tables must keep that length.
constexpr uint16_t colortable_1bit[20] = {0, 4, 0, 3, 0, 2, 0, 1, 0, 7, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr uint16_t colortable_2bit[20] = {0, 0, 4, 3, 0, 0, 4, 3, 0, 0, 2, 1, 0, 0, 2, 1, 0, 7, 0, 6};

// 0 is unchanged, 1 is changed but not yet decoded, 2 is decoded during the current update with
// other cells perhaps still to redraw.
uint8_t char_dirty[256];
Bitmap* work[2] = {nullptr, nullptr};
uint8_t color_latch[3] = {};

uint8_t* cpu_ram() { return memory_region_base(MEMREGION_CPU1); }
// Reads the last byte stored in CPU memory, or 0 if the region is missing or too short.
uint8_t reg(uint32_t address) {
    const uint8_t* r = cpu_ram();
    return r && static_cast<int32_t>(address) < memory_region_size(MEMREGION_CPU1) ? r[address] : 0;
}

void init_common(int32_t mask, const uint8_t* palette, const uint16_t* colortable) {
    exidy.collision_mask = mask;
    exidy.palette = palette;
    exidy.colortable = colortable;
}

void init_targ_family(const uint8_t* palette, int32_t type) {
    init_common(0x00, palette, colortable_1bit);
    // With bit 4 set, sprite 1 passes the display test in exidy_video_update whatever bit 7 holds.
    if (uint8_t* r = cpu_ram()) r[0x5101] = 0x10;
    targ_type = type;
}

// Sprite 1's image (numbers low nibble, plus 16 with control bit 5).
uint32_t sprite1_code() { return (reg(0x5100) & 0x0F) + ((reg(0x5101) & 0x20) ? 16 : 0); }
uint32_t sprite2_code() { return (reg(0x5100) >> 4) + 32; }
bool sprite2_off() { return reg(0x5101) & 0x40; }

void collision_check(Bitmap* bitmap) {
    // Hits last until the next check at most, even if the port was never read.
    exidy.int_condition &= ~0x14;
    if (!work[0] || !work[1] || !Machine->gfx[1]) return;
    const uint32_t background = Machine->pens[0];
    // Sprite 1 sits at the origin of its work bitmap and sprite 2 is placed relative to it. With
    // 100 at 0x5000 and 104 at 0x5080, sx is 132 and sprite 2 lands at x = -4, overlapping columns
    // 0-11.
    const int sx = 232 - reg(0x5000), sy = 240 - reg(0x5040);
    const ClipRect whole{0, 15, 0, 15};
    bitmap_paint_rect(work[0], background, nullptr);
    bitmap_paint_rect(work[1], background, nullptr);
    drawgfx(work[0], Machine->gfx[1], sprite1_code(), 0, 0, 0, 0, 0, &whole, TRANSPARENCY_OPAQUE, 0);
    if (!sprite2_off())
        drawgfx(work[1], Machine->gfx[1], sprite2_code(), 1, 0, 0, 232 - reg(0x5080) - sx, 240 - reg(0x50C0) - sy,
                &whole, TRANSPARENCY_OPAQUE, 0);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // Drawing was opaque, so a sprite pixel in the background colour counts as empty.
            if (pixel_read_current(work[0], x, y) == background) continue;
            const int px = sx + x, py = sy + y;
            // sx can go down to 232 - 255 = -23, so the screen is read only inside its bounds.
            // Pixels outside can still hit sprite 2.
            const bool inside = px >= 0 && py >= 0 && px < Machine->drv->screen_width && py < Machine->drv->screen_height;
            bool hit = false;
            if (inside && pixel_read_current(bitmap, px, py) != background) exidy.int_condition |= 0x04, hit = true;
            if (pixel_read_current(work[1], x, y) != background) exidy.int_condition |= 0x10, hit = true;
            // Counts a pixel once even when it touches both a character and sprite 2.
            if (hit) exidy.collision_count++;
        }
}

}  // namespace

void exidy_reset_for_test() {
    exidy = ExidyState{};
    std::memset(color_latch, 0, sizeof color_latch);
}

int32_t exidy_interrupt() {
    // The mask decides what survives: 0x14 keeps the collision bits and drops 0x80, 0x80 does the
    // reverse, and 0 clears everything.
    exidy.int_condition = (exidy.int_condition | 0x80) & exidy.collision_mask;
    if (exidy.pending_nmi) {
        exidy.pending_nmi = 0;
        return m6502_core_ops.nmi_int_code;
    }
    return interrupt_gen_irq();
}

// A pending NMI goes first and does not advance the counter. Of the other calls, every 32nd gives
// an IRQ with bit 7 of the condition cleared; the rest leave that bit to the mask and raise an IRQ
// only while collisions are left, so 5 colliding pixels give 5 IRQs spread over later slots.
int32_t venture_interrupt() {
    exidy.int_condition = (exidy.int_condition | 0x80) & exidy.collision_mask;
    if (exidy.venture_pending_nmi) {
        exidy.venture_pending_nmi = 0;
        return m6502_core_ops.nmi_int_code;
    }
    exidy.venture_int_counter = (exidy.venture_int_counter + 1) % 32;
    if (exidy.venture_int_counter == 0) {
        exidy.int_condition &= ~0x80;
        return interrupt_gen_irq();
    }
    if (exidy.collision_count > 0) {
        exidy.collision_count--;
        return interrupt_gen_irq();
    }
    return interrupt_gen_none();
}

uint32_t exidy_port2_r(uint32_t) {
    // Masked again because collision_check may have set bits since the last interrupt. The value
    // is taken before the clear below, so each hit is reported by one read only; bit 7 is not
    // cleared here.
    const uint32_t value = read_input_port(2) | static_cast<uint32_t>(exidy.int_condition & exidy.collision_mask);
    exidy.int_condition &= ~0x14;
    return value & 0xFF;
}

void exidy_charram_w(uint32_t offset, uint32_t data) {
    const GraphicsDecodeEntry* entry = Machine->drv ? Machine->drv->gfxdecodeinfo : nullptr;
    uint8_t* ram = cpu_ram();
    if (!entry || !ram) return;
    const uint32_t at = static_cast<uint32_t>(entry->start) + (offset & 0xFFF);
    // Rewriting the same byte returns here, which spares a decode.
    if (static_cast<int32_t>(at) >= memory_region_size(MEMREGION_CPU1) || ram[at] == static_cast<uint8_t>(data)) return;
    ram[at] = static_cast<uint8_t>(data);
    // Eight bytes make a character, and offsets 0x800 apart mark the same one: 0x123 and 0x923
    // both mark 0x24.
    char_dirty[(offset / 8) & 0xFF] = 1;
}

void exidy_color_latch_w(uint32_t offset, uint32_t data) {
    color_latch[offset % 3] = static_cast<uint8_t>(data);
    // Bit i of each latch belongs to colour i, so one write can alter all eight: 0x81 in latch 2
    // turns the first gun on for colours 0 and 7 only.
    for (int i = 0; i < 8; i++)
        palette_change_color(i, (color_latch[2] >> i) & 1 ? 255 : 0, (color_latch[1] >> i) & 1 ? 255 : 0,
                             (color_latch[0] >> i) & 1 ? 255 : 0);
}

void fax_bank_w(uint32_t, uint32_t data) {
    const uint32_t n = data & 0x1F;
    if (n > 23) logerror("Banking to unpopulated ROM bank %02X!\n", n);
    uint8_t* rom = cpu_ram();
    // Banks are 8 KB each and start at 0x10000, so bank 3 is at 0x16000. The region size, not the
    // number 23, decides whether a bank is mapped from ROM.
    const int64_t at = 0x10000 + static_cast<int64_t>(n) * 0x2000;
    if (rom && at + 0x2000 <= memory_region_size(MEMREGION_CPU1)) {
        set_memory_bank(1, rom + at);
    } else {
        set_memory_bank(1, memory_ff_page(0x2000));  // what Fax's unpopulated banks show
    }
    set_bank_read_handler(1, MAP_BANK1);
    set_bank_write_handler(1, MAP_ROM);
}

void exidy_machine_start() {}

void init_sidetrac() { init_targ_family(palette_sidetrac, 1); }
void init_targ() { init_targ_family(palette_targ, 1); }
void init_spectar() { init_targ_family(palette_spectar, 0); }
void init_mtrap() { init_common(0x14, palette_later, colortable_1bit); }
void init_venture() { init_common(0x80, palette_later, colortable_1bit); }
void init_pepper2() { init_common(0x14, palette_later, colortable_2bit); }
void init_fax() {
    init_common(0x00, palette_later, colortable_2bit);
    // Gives the bank window a mapping before the program makes its first bank write.
    fax_bank_w(0, 0);
}

void exidy_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    const uint8_t* p = exidy.palette ? exidy.palette : palette_later;
    const uint16_t* t = exidy.colortable ? exidy.colortable : colortable_1bit;
    std::memcpy(palette, p, 24);
    std::memcpy(colortable, t, 20 * sizeof(uint16_t));
}

int32_t exidy_video_start() {
    exidy.collision_count = 0;
    std::memset(char_dirty, 0, sizeof char_dirty);
    if (generic_vh_start() != 0) return 1;
    // The work bitmaps take the screen's depth so that collision_check can compare pixels of both
    // with the same background pen.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    work[0] = host_bitmap_alloc(16, 16, depth);
    work[1] = host_bitmap_alloc(16, 16, depth);
    if (!work[0] || !work[1]) {
        // Frees whichever work bitmap was allocated, and the generic video memory too.
        exidy_video_stop();
        return 1;
    }
    return 0;
}

void exidy_video_stop() {
    for (Bitmap*& b : work) {
        if (b) host_bitmap_free(b);
        // Clearing the pointer makes a second stop harmless and lets collision_check return early.
        b = nullptr;
    }
    generic_vh_shutdown();
}

void exidy_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !Machine->gfx[0] || !Machine->pens) return;
    const int cells = std::min(videoram_size, 1024);
    if (palette_apply_changes() || full_refresh)
        for (int i = 0; i < cells; i++) video_dirty_cells[i] = 1;
    const GraphicsDecodeEntry& entry = Machine->drv->gfxdecodeinfo[0];
    const uint8_t* ram = cpu_ram();
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = cells - 1; i >= 0; i--) {
        const uint8_t code = videoram[i];
        if (!video_dirty_cells[i] && !char_dirty[code]) continue;
        // Decodes at the first cell that shows the character; state 2 then makes the remaining
        // cells with this code redraw without decoding again.
        if (char_dirty[code] == 1 && ram && entry.start < size) {
            gfx_set_decode_element(Machine->gfx[0], code, ram + entry.start, entry.layout,
                                   static_cast<uint32_t>(size - entry.start));
            char_dirty[code] = 2;
            exidy.char_decodes++;
        }
        video_dirty_cells[i] = 0;
        // The top two bits of the code choose the colour: code 0x9A is colour 2.
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, code / 64u, 0, 0, (i % 32) * 8, (i / 32) * 8, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
    // Characters still at 1 were not on screen; they stay pending until a cell shows them.
    for (uint8_t& d : char_dirty)
        if (d == 2) d = 0;
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    // Must come between the character copy and the sprite draws, or the sprites' own pixels would
    // count as hits.
    collision_check(bitmap);
    if (!Machine->gfx[1]) return;
    if (!sprite2_off())
        drawgfx(bitmap, Machine->gfx[1], sprite2_code(), 1, 0, 0, 232 - reg(0x5080), 240 - reg(0x50C0), &visible,
                TRANSPARENCY_ONE_PEN, 0);
    const uint8_t control = reg(0x5101);
    // Only bit 7 set with bit 4 clear hides sprite 1: 0x80 hides it, 0x90 and 0x10 show it. It is
    // drawn last, so it covers sprite 2.
    if (!((control & 0x80) && !(control & 0x10)))
        drawgfx(bitmap, Machine->gfx[1], sprite1_code(), 0, 0, 0, 232 - reg(0x5000), std::max(0, 240 - reg(0x5040)),
                &visible, TRANSPARENCY_ONE_PEN, 0);
}
