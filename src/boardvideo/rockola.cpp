// The SNK 6502 board's video: see the header.
#include "boardvideo/rockola.h"

#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

uint8_t* rockola_fg_videoram = nullptr;
uint8_t* rockola_char_ram = nullptr;
uint8_t* rockola_scroll_x = nullptr;
uint8_t* rockola_scroll_y = nullptr;
int rockola_flip = 0;
int rockola_bg_color_bank = 0;
int rockola_char_bank = 0;

namespace {

constexpr int CELLS = 0x400;
constexpr uint32_t CHAR_RAM_BYTES = 0x1000;

// Set when a character's bytes change and cleared when the character is decoded again.
uint8_t char_dirty[256];
int chars_redecoded = 0;

// The first pass of the interrupt loop raises the IRQ. Later passes look at the coin bits of port
// 3 and raise an NMI while any of them is set.
int32_t vblank(uint32_t coin_bits) {
    if (interrupt_loop_index() != 0)
        return (read_input_port(3) & coin_bits) ? interrupt_gen_nmi() : interrupt_gen_none();
    return interrupt_gen_irq();
}

// Background pen 0 of every colour code takes `pen_colour`'s pen.
void set_background_pen0(int codes, int pen_colour) {
    GraphicsSet* g = Machine->gfx[1];
    if (!g || !g->colortable || !Machine->pens) return;
    // Each colour code has four entries, so 0, 4, 8 and so on are the pen 0 entries. Pixels
    // already in the cached bitmap keep the old pen, which is why callers mark all cells dirty
    // afterwards.
    for (int c = 0; c < codes; c++) g->colortable[4 * c] = Machine->pens[pen_colour];
}

uint8_t rgb_gun(uint8_t b, int w0, int w1, int w2) {
    return uint8_t(w0 * (b & 1) + w1 * ((b >> 1) & 1) + w2 * ((b >> 2) & 1));
}

// Bits 0-2 are red, 3-5 green and 6-7 blue. Blue lacks the weakest weight and peaks at 222: 0xC7
// gives 255, 0, 222.
void prom_colours(uint8_t* palette, const uint8_t* prom, int count) {
    for (int i = 0; i < count; i++) {
        const uint8_t b = prom[i];
        palette[3 * i] = rgb_gun(b, 33, 71, 151);
        palette[3 * i + 1] = rgb_gun(uint8_t(b >> 3), 33, 71, 151);
        palette[3 * i + 2] = uint8_t(71 * ((b >> 6) & 1) + 151 * ((b >> 7) & 1));
    }
}

// What differs between the boards that share the update routine. Both colour masks apply to the
// same colour RAM byte: with shift 3 and masks of 7, 0x2B gives background colour 5 and foreground
// colour 3.
struct Board {
    int colour_shift, colour_mask;  // background colour from colorram
    int fg_colour_mask;
    bool banks, scrolled;
};

// Redraws dirty background cells into the temporary bitmap, copies it out, scrolled or not, then
// draws the whole foreground over it with pen 0 see-through.
void update(Bitmap* bitmap, const Board& b) {
    if (!videoram || !colorram || !rockola_fg_videoram || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const bool short_screen = visible.max_y == 223;
    // Flipped, the scrolled background keeps all 32 rows (its copy is moved
    // up 32 lines on a 224-line screen), so it lines up with the foreground's
    // rows 27 - r there.
    const int bg_last_row = b.scrolled ? 31 : 27;
    const int fg_last_row = b.scrolled && !short_screen ? 31 : 27;
    const int cells = videoram_size < CELLS ? videoram_size : CELLS;
    for (int i = cells - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        int c = i % 32, r = i / 32;
        if (rockola_flip) c = 31 - c, r = bg_last_row - r;
        const uint32_t code = (b.banks ? rockola_char_bank * 256u : 0u) + videoram[i];
        // A scrolled background is drawn unclipped, because scrolling can bring rows from outside
        // the visible area into view.
        drawgfx(video_temp_bitmap, Machine->gfx[1], code, uint32_t((colorram[i] >> b.colour_shift) & b.colour_mask),
                rockola_flip, rockola_flip, 8 * c, 8 * r, b.scrolled ? nullptr : &visible, TRANSPARENCY_OPAQUE, 0);
    }
    if (b.scrolled) {
        const int sx = rockola_scroll_x ? *rockola_scroll_x : 0, sy = rockola_scroll_y ? *rockola_scroll_y : 0;
        // The registers move the picture left and up, or right and down when flipped. With sy = 10
        // the vertical shift is -10, flipped 10, and flipped on a 224-line screen -22.
        int scroll_x = -sx, scroll_y = -sy;
        if (rockola_flip) scroll_x = sx, scroll_y = short_screen ? sy - 32 : sy;
        bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scroll_x, 1, &scroll_y, &visible, TRANSPARENCY_OPAQUE, 0);
    } else {
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    const GraphicsDecodeEntry& fg = Machine->drv->gfxdecodeinfo[0];
    for (int i = CELLS - 1; i >= 0; i--) {
        const uint8_t ch = rockola_fg_videoram[i];
        // Characters are decoded only when a foreground cell uses them; a changed one that is not
        // on screen keeps its flag until it appears.
        if (char_dirty[ch] && rockola_char_ram) {
            gfx_set_decode_element(Machine->gfx[0], ch, rockola_char_ram, fg.layout, CHAR_RAM_BYTES);
            char_dirty[ch] = 0;
            chars_redecoded++;
        }
        int c = i % 32, r = i / 32;
        if (rockola_flip) c = 31 - c, r = fg_last_row - r;
        drawgfx(bitmap, Machine->gfx[0], ch, uint32_t(colorram[i] & b.fg_colour_mask), rockola_flip, rockola_flip,
                8 * c, 8 * r, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

int32_t sasuke_vblank_irq() { return vblank(0x01); }
int32_t vanguard_vblank_irq() { return vblank(0x03); }

// Both 0x800-byte halves hold eight bytes for each character, so the index wraps at 256: offsets
// 0x008 and 0x808 both flag character 1.
void rockola_char_ram_w(uint32_t offset, uint32_t data) {
    if (!rockola_char_ram || offset >= CHAR_RAM_BYTES) return;
    if (rockola_char_ram[offset] == uint8_t(data)) return;
    char_dirty[(offset / 8) & 0xFF] = 1;
    rockola_char_ram[offset] = uint8_t(data);
}

void satansat_control_w(uint32_t, uint32_t data) {
    const int flip = data & 1;
    if (flip != rockola_flip) {
        rockola_flip = flip;
        generic_mark_all_dirty();
    }
    // Passed on with every write, whether or not the flip changed.
    irq_enable_latch_w(0, (data >> 1) & 1);
}

void satansat_bgcolor_w(uint32_t, uint32_t data) {
    const int bank = int(data & 3);
    if (bank == rockola_bg_color_bank) return;
    rockola_bg_color_bank = bank;
    set_background_pen0(4, 16 + bank);
    generic_mark_all_dirty();
}

// Bits 0-2 choose the background's pen 0, bit 3 the character bank and bit 7 the flip. 0x0A
// selects colour 32 + 4 * 2 = 40 and bank 0. Each part is compared on its own, so repeating a
// value redraws nothing.
void rockola_video_control_w(uint32_t, uint32_t data) {
    const int bank = int(data & 7);
    if (bank != rockola_bg_color_bank) {
        rockola_bg_color_bank = bank;
        set_background_pen0(8, 32 + 4 * bank);
        generic_mark_all_dirty();
    }
    // The bit is inverted: clear selects bank 1, which adds 256 to the background codes.
    const int char_bank = (data & 0x08) ? 0 : 1;
    if (char_bank != rockola_char_bank) {
        rockola_char_bank = char_bank;
        generic_mark_all_dirty();
    }
    const int flip = (data >> 7) & 1;
    if (flip != rockola_flip) {
        rockola_flip = flip;
        generic_mark_all_dirty();
    }
}

void vanguard_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    prom_colours(palette, prom, 64);
    // Must agree with the table built below, whose background pen 0 entries hold colour 32, the
    // choice for bank 0; the control handler skips a bank equal to this one.
    rockola_bg_color_bank = 0;
    for (int i = 0; i < 32; i++) colortable[i] = uint16_t(i);
    for (int j = 0; j < 32; j++) colortable[32 + j] = uint16_t((j & 3) ? j + 32 : 32);
}

void satansat_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    prom_colours(palette, prom, 32);
    rockola_bg_color_bank = 0;
    // The PROM order is transposed: entry 6 is pen 2 of colour 1 and takes colour 4 * 2 + 1 = 9.
    // The background does the same from 16 up, with its pen 0 entries fixed at 16.
    for (int i = 0; i < 16; i++) colortable[i] = uint16_t(4 * (i & 3) + (i >> 2));
    for (int j = 0; j < 16; j++) colortable[16 + j] = uint16_t((j & 3) ? 4 * (j & 3) + (j >> 2) + 16 : 16);
}

void vanguard_video_update(Bitmap* bitmap, int32_t) { update(bitmap, {3, 7, 7, true, true}); }
void satansat_video_update(Bitmap* bitmap, int32_t) { update(bitmap, {2, 3, 3, false, false}); }

void rockola_reset_state() {
    rockola_flip = 0;
    rockola_bg_color_bank = 0;
    rockola_char_bank = 0;
    std::memset(char_dirty, 0, sizeof char_dirty);
    chars_redecoded = 0;
}

int rockola_chars_redecoded() { return chars_redecoded; }
