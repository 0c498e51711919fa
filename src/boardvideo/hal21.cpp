// The ASO and HAL21 board: see the header.
#include "boardvideo/hal21.h"

#include "boardvideo/snk.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Latches sound commands, sync signals and video registers, and composes the picture from them.
// The register handlers only store a byte, so a change shows at the next hal21_video_update, which
// draws background, sprites and text in that order. The background is patched in the generic
// bitmap from its dirty cells and then copied with scroll, while sprites and text are drawn afresh
// each time. The shared and sprite RAM handlers check their pointers against CPU A's region. A
// video start has to come first, as the update returns early without the generic bitmap.
uint8_t hal21_sound_command = 0;
int hal21_sync_a = 0, hal21_sync_b = 0;
// Bits of hal21_attributes used here: 0 is bit 8 of the sprites' x scroll, 1 picks the
// background's x half, 3 is bit 8 of the sprites' y scroll, 4 that of the background's, and 6 the
// text bank.
uint8_t hal21_attributes = 0, hal21_sprite_scrolly = 0, hal21_sprite_scrollx = 0, hal21_bg_scrolly = 0,
        hal21_bg_scrollx = 0, hal21_bg_palette = 0;
uint8_t* hal21_shared_ram = nullptr;
uint8_t* hal21_shared_ram2 = nullptr;
int hal21_scroll_bias = -16;

namespace {

constexpr int CPU_A = 0, CPU_B = 1, SOUND_CPU = 2;
constexpr int BG_TILES = 4096;

// -1 cannot equal a 4-bit bank or colour, so the first draw after a start or reset redraws the
// whole background.
int last_bank = -1, last_colour = -1;
int tiles_redrawn = 0;

// A byte `offset` past a pointer into CPU A's region, or null when that is
// past the region's end (the pointers are filled by CPU A's write rows).
uint8_t* in_cpu_a(uint8_t* base, uint32_t offset) {
    const uint8_t* region = memory_region_base(MEMREGION_CPU1);
    if (!base || !region) return nullptr;
    const int64_t at = base - region;
    // Added in 64 bits, so a large offset cannot wrap round and pass the test.
    if (at < 0 || at + int64_t(offset) >= memory_region_size(MEMREGION_CPU1)) return nullptr;
    return base + offset;
}

// A read outside the region gives 0xFF; write_at drops such a write.
uint32_t read_at(uint8_t* base, uint32_t offset) {
    const uint8_t* p = in_cpu_a(base, offset);
    return p ? *p : 0xFF;
}

void write_at(uint8_t* base, uint32_t offset, uint32_t data) {
    if (uint8_t* p = in_cpu_a(base, offset)) *p = uint8_t(data);
}

// Whichever side arrives second raises the NMI and clears the state; the first only leaves its
// bit. Repeated arrivals of one side change nothing: with own bit 1, state goes 0, 1, 1 until the
// other side comes. The NMI goes to `cpu` whichever side completes the pair.
void rendezvous(int& state, int own_bit, int other_bit, int cpu) {
    if (state & other_bit) {
        raise_cpu_interrupt(cpu, z80_core_ops.nmi_int_code);
        state = 0;
    } else {
        state |= own_bit;
    }
}

void draw_background(Bitmap* bitmap) {
    const int bank = hal21_bg_palette >> 4, colour = hal21_bg_palette & 0x0F;
    // The palette register's handler marks nothing dirty, so a new bank or colour is caught here;
    // cells already drawn would otherwise keep the old one.
    if (bank != last_bank || colour != last_colour) {
        generic_mark_all_dirty();
        last_bank = bank;
        last_colour = colour;
    }
    tiles_redrawn = 0;
    const int cells = videoram_size < BG_TILES ? videoram_size : BG_TILES;
    for (int i = 0; i < cells; i++) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        tiles_redrawn++;
        // Cells run down the columns, 64 to a column: cell 131 lands at x 16, y 24. A palette byte
        // of 0x35 gives tiles from 768 up in colour 5.
        drawgfx(video_temp_bitmap, Machine->gfx[1], uint32_t(bank * 256 + videoram[i]), uint32_t(colour), 0, 0,
                8 * (i / 64), 8 * (i % 64), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    // Bit 1 works inverted: clear, it moves the layer 256 further left. With bias -16, bit 1 clear
    // and a scroll of 5 the result is 5 less than -240, so -245.
    const int scroll_x = -hal21_bg_scrollx - hal21_scroll_bias - ((hal21_attributes & 2) ? 0 : 256);
    const int scroll_y = 8 - ((hal21_attributes & 0x10) ? 256 : 0) - hal21_bg_scrolly;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scroll_x, 1, &scroll_y, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
}

void draw_sprites(Bitmap* bitmap) {
    // Testing the last byte of the 60 records once covers the whole loop.
    if (!in_cpu_a(spriteram, 4 * 60 - 1)) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const int scroll_x = 256 * (hal21_attributes & 1) + hal21_sprite_scrollx + 30;
    const int scroll_y = ((hal21_attributes & 8) ? 256 : 0) + hal21_sprite_scrolly + 9;
    for (int n = 0; n < 60; n++) {
        const uint8_t* s = spriteram + 4 * n;
        const uint8_t attr = s[3];
        // Bit 6 adds 256, but bit 5 adds 512 when clear: code byte 0x10 with attribute 0x40 gives
        // 16 + 256 + 512 = 784.
        const uint32_t code = s[1] + 256u * ((attr >> 6) & 1) + ((attr & 0x20) ? 0u : 512u);
        // x counts from the right, so a larger x byte moves the sprite left; y is not mirrored.
        // With scroll_x 30, an x byte of 100 and bit 7 clear, x is 256 - 70 = 186. The mask wraps
        // both into 0-511.
        const int x = (256 - (s[2] + 256 * (attr >> 7) - scroll_x)) & 0x1FF;
        const int y = (s[0] + 256 * ((attr >> 4) & 1) - scroll_y) & 0x1FF;
        drawgfx(bitmap, Machine->gfx[2], code, attr & 0x0Fu, 0, 0, x, y, &visible, TRANSPARENCY_ONE_PEN, 7);
    }
}

int32_t video_start(int bias) {
    hal21_scroll_bias = bias;
    last_bank = last_colour = -1;
    return generic_vh_start_sized(512, 512);
}

}  // namespace

void hal21_sound_command_w(uint32_t, uint32_t data) {
    // Stored before the interrupt is raised, so the sound CPU's handler finds the new command.
    hal21_sound_command = uint8_t(data);
    raise_cpu_interrupt(SOUND_CPU, z80_core_ops.irq_int_code);
}

uint32_t hal21_sound_command_r(uint32_t) {
    const uint8_t command = hal21_sound_command;
    // Reading consumes the command: a second read gives 0 until another is written.
    hal21_sound_command = 0;
    return command;
}

void hal21_cpu_a_sync_w(uint32_t, uint32_t) { rendezvous(hal21_sync_a, 1, 2, CPU_A); }
uint32_t hal21_cpu_b_sync_r(uint32_t) {
    // The read itself is the signal; the value returned carries nothing.
    rendezvous(hal21_sync_a, 2, 1, CPU_A);
    return 0xFF;
}
void hal21_cpu_b_sync_w(uint32_t, uint32_t) { rendezvous(hal21_sync_b, 1, 2, CPU_B); }
uint32_t hal21_cpu_a_sync_r(uint32_t) {
    rendezvous(hal21_sync_b, 2, 1, CPU_B);
    return 0xFF;
}

void hal21_attributes_w(uint32_t, uint32_t data) { hal21_attributes = uint8_t(data); }
void hal21_sprite_scrolly_w(uint32_t, uint32_t data) { hal21_sprite_scrolly = uint8_t(data); }
void hal21_sprite_scrollx_w(uint32_t, uint32_t data) { hal21_sprite_scrollx = uint8_t(data); }
void hal21_bg_scrolly_w(uint32_t, uint32_t data) { hal21_bg_scrolly = uint8_t(data); }
void hal21_bg_scrollx_w(uint32_t, uint32_t data) { hal21_bg_scrollx = uint8_t(data); }
void hal21_bg_palette_w(uint32_t, uint32_t data) { hal21_bg_palette = uint8_t(data); }

uint32_t hal21_shared_ram_r(uint32_t offset) { return read_at(hal21_shared_ram, offset); }
void hal21_shared_ram_w(uint32_t offset, uint32_t data) { write_at(hal21_shared_ram, offset, data); }
uint32_t hal21_shared_ram2_r(uint32_t offset) { return read_at(hal21_shared_ram2, offset); }
void hal21_shared_ram2_w(uint32_t offset, uint32_t data) { write_at(hal21_shared_ram2, offset, data); }
uint32_t hal21_spriteram_r(uint32_t offset) { return read_at(spriteram, offset); }
void hal21_spriteram_w(uint32_t offset, uint32_t data) { write_at(spriteram, offset, data); }

void hal21_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    auto b = [](uint8_t v, int n) { return (v >> n) & 1; };
    for (int i = 0; i < 1024; i++) {
        colortable[i] = uint16_t(i);
        const uint8_t p0 = prom[i], p1 = prom[i + 0x400], p2 = prom[i + 0x800];
        // The four weights add up to 255, and each gun's bits are spread over the PROMs: p0 = 0x0E
        // with p2 bit 2 clear gives red 31 + 67 + 143 = 241.
        palette[3 * i] = uint8_t(0x0E * b(p2, 2) + 0x1F * b(p0, 1) + 0x43 * b(p0, 2) + 0x8F * b(p0, 3));
        palette[3 * i + 1] = uint8_t(0x0E * b(p2, 1) + 0x1F * b(p1, 2) + 0x43 * b(p1, 3) + 0x8F * b(p0, 0));
        palette[3 * i + 2] = uint8_t(0x0E * b(p2, 0) + 0x1F * b(p2, 3) + 0x43 * b(p1, 0) + 0x8F * b(p1, 1));
    }
}

// The two biases differ by 256, half the bitmap's width.
int32_t aso_video_start() { return video_start(-16); }
int32_t hal21_video_start() { return video_start(240); }
void hal21_video_stop() { generic_vh_shutdown(); }

void hal21_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap) return;
    draw_background(bitmap);
    draw_sprites(bitmap);
    const int bank_bit = (hal21_attributes >> 6) & 1;
    uint8_t* text = in_cpu_a(memory_region_base(MEMREGION_CPU1), 0xF800);
    if (text && in_cpu_a(text, 0x3FF)) {
        snk_draw_text_layer(bitmap, bank_bit, text);
        snk_draw_text_columns(bitmap, bank_bit, text + 0x400);
    }
}

// The RAM pointers and the scroll bias stay as they were.
void hal21_reset_state() {
    hal21_sound_command = 0;
    hal21_sync_a = hal21_sync_b = 0;
    hal21_attributes = hal21_sprite_scrolly = hal21_sprite_scrollx = hal21_bg_scrolly = hal21_bg_scrollx =
        hal21_bg_palette = 0;
    last_bank = last_colour = -1;
    tiles_redrawn = 0;
}

int hal21_tiles_redrawn() { return tiles_redrawn; }
