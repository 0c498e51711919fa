// Atari System 2 board and video.
//
// Video RAM bank: on the real board the bank the T-11 sees at 0x2000-0x3FFF
// is chosen through a protection chip on the program ROM's bus, whose access
// sequences are not documented here. This board takes the simplest rule that
// serves programs written for it: a data read or write anywhere in
// 0x8000-0x81FF selects bank (offset >> 1) & 3. Opcode fetches go through the
// T-11's own fetch banks and select nothing. No original program is expected
// to follow this rule, which is why the game entries have no ROM list.
#include "drivers/atarisy2.h"

#include <cstring>
#include <vector>

#include "boardlogic/atari_support.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/t11/t11.h"
#include "drivers/unknown_roms.h"
#include "soundchips/pokey.h"
#include "soundchips/tms5220.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/palette.h"

namespace {

// ---------------------------------------------------------------------------
// Board state.

uint8_t* t11_ram = nullptr;  // 0x0000-0x0FFF; the enable word at 0x1600 lives beside it
// Bit 0 enables the command-read interrupt, bit 1 the reply, bit 2 the scanline and bit 3 the
// vblank. The bits are looked at when an event happens.
uint16_t interrupt_enable = 0;
// Set when the 6502 fetches a command, cleared by the T-11's acknowledge at offset 0.
int32_t command_read_int_state = 0;
// Set when the 6502 posts a reply, cleared when the T-11 reads it.
int32_t result_int_state = 0;
int32_t adc_channel = 0;
// How many of the first ADC channels are inverted. It is compared as a signed byte, and -1 means
// that the 6502 reads a 16-bit spinner instead of four ports.
int32_t pedal_count = 0;
bool has_tms5220 = false;
// Holds the speech byte until the strobe goes low.
uint8_t speech_latch = 0;
// Last strobe level; starting at 1 lets the first low write count as an edge.
int32_t strobe_state = 1;
// Wraps object codes to the graphics a game has.
int32_t mo_code_mask = 0x7FF;
// Kept whole because a byte write has to be merged with the other half of the earlier word.
uint16_t bank_words[2] = {0, 0};

// The upper 16 bits of data are the bits to keep: old 0x1234 with data 0xFF000056 becomes 0x1256.
inline uint16_t combine(uint16_t old, uint32_t data) {
    const uint16_t keep = uint16_t(data >> 16);
    return uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
}

// Each source owns a line, so all four are driven on every call and several can be asserted
// together.
void atarisy2_update_interrupts(int32_t) {
    drive_irq_line(0, 3, atari_video_int_state ? LINE_ASSERT : LINE_CLEAR);
    drive_irq_line(0, 2, atari_scanline_int_state ? LINE_ASSERT : LINE_CLEAR);
    drive_irq_line(0, 1, result_int_state ? LINE_ASSERT : LINE_CLEAR);
    drive_irq_line(0, 0, command_read_int_state ? LINE_ASSERT : LINE_CLEAR);
}

// Raises the vblank state through the update routine; the generator itself
// raises nothing (a plain 0 would be taken as line 0 on this CPU).
int32_t atarisy2_vblank_int_gen() {
    if (interrupt_enable & 8) atari_video_int_gen();
    return interrupt_gen_none();
}

// ---------------------------------------------------------------------------
// Video state.

uint16_t* video_ram = nullptr;  // 0x4000 words: four banks of 0x1000
// Bank 0 holds the alpha map in words 0-0xBFF and the object list from 0xC00; banks 2 and 3
// together hold the 128 x 64 playfield.
int32_t video_bank = 0;
uint16_t xscroll_word = 0, yscroll_word = 0;
int32_t pending_vscroll = 0;
// param0 and param1 are the two tile banks; bit 0x400 of a playfield word picks between them.
AtariPlayfieldState pf_state{};
// The words as written, kept because the intensity and gun bits cannot be read back from the
// finished colours.
uint16_t palette_words[256];

const uint16_t intensity_table[16] = {0, 124, 132, 141, 152, 161, 169, 178, 193, 202, 210, 219, 230, 239, 247, 256};
const uint16_t gun_scale[16] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15, 15};

void atarisy2_video_scanline_update(int32_t line) {
    if (!video_ram) return;
    if (line == 0) {
        // A vertical scroll that was held back takes effect here, before the state for the top
        // line is recorded.
        pf_state.vscroll = pending_vscroll;
        atari_pf_update(&pf_state, 0);
    }
    if (line < 384) atari_mo_update(reinterpret_cast<const uint8_t*>(video_ram + 0xC00), 0, line);
}

void atarisy2_scanline_update(int32_t line) {
    if (line < 384) atarisy2_video_scanline_update(line);
    if (line <= 384 && line % 64 == 0 && (interrupt_enable & 4)) atari_scanline_int_gen(0);
}

// ---------------------------------------------------------------------------
// T-11 handlers.

uint32_t atarisy2_adc_r(uint32_t) {
    const uint32_t v = read_input_port(3 + adc_channel) & 0xFFFF;
    // The first pedal_count channels are complemented: port value 0x0030 returns 0xFFCF, where
    // another channel returns 0xFF30. With -1 no channel is inverted.
    if (adc_channel < int8_t(pedal_count)) return ~v & 0xFFFF;
    return v | 0xFF00;
}

// Only the address counts; channels 0-3 stand for input ports 3-6.
void atarisy2_adc_strobe_w(uint32_t offset, uint32_t) { adc_channel = int32_t((offset >> 1) & 3); }

// Bits 10-15 of the word choose an 8 KB page, but not in linear order: the lowest two bits count
// 32 KB steps backwards, the next two pick the page inside the 32 KB, and the top two pick the 128
// KB block. Word 0 gives 0x28000 and word 0x0400 gives 0x20000.
uint32_t bank_offset_for(uint16_t word) {
    const uint32_t i = (word >> 10) & 0x3F;
    return 0x10000 + 0x20000 * (i >> 4) + 0x8000 * (3 - (i & 3)) + 0x2000 * ((i >> 2) & 3);
}

// Offset 0 moves the window at 0x4000, offset 2 the one at 0x6000.
void atarisy2_bankselect_w(uint32_t offset, uint32_t data) {
    const int32_t which = (offset & 2) ? 1 : 0;
    bank_words[which] = combine(bank_words[which], data);
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    const uint32_t at = bank_offset_for(bank_words[which]);
    uint8_t* base;
    // The formula can reach 0x8E000, so the page is checked against the loaded region before it is
    // mapped.
    if (rom && int64_t(at) + 0x2000 <= size) {
        base = rom + at;
    } else {
        logerror("atarisy2: program bank 0x%05X lies past the program region; reading 0xFF\n", unsigned(at));
        base = memory_ff_page(0x2000);
    }
    set_memory_bank(1 + which, base);
    // Data accesses and opcode fetches use separate base pointers. Both have to move together, or
    // the T-11 would run code from one page and read data from another.
    t11_set_bank_base(which ? 0x6000u : 0x4000u, base);
}

void atarisy2_int_ack_w(uint32_t offset, uint32_t data) {
    // Address bits 5 and 6 split the 128-byte range into four functions.
    switch (offset & 0x60) {
        case 0x00:
            if (offset == 0) {
                command_read_int_state = 0;
                atari_update_interrupts(0);
            }
            break;
        case 0x20:
            // A clear mask means that byte is being written. Writing the high byte holds the 6502
            // in reset and writing the low byte releases it; a full word does both in that order,
            // which pulses the reset.
            if (!(data & 0xFF000000u)) drive_reset_line(1, LINE_ASSERT);
            if (!(data & 0x00FF0000u)) drive_reset_line(1, LINE_CLEAR);
            break;
        case 0x40: atari_scanline_int_ack_w(offset, data); break;
        default: atari_video_int_ack_w(offset, data); break;
    }
}

// States already latched are neither raised nor dropped by a change of the enable bits.
void atarisy2_enable_w(uint32_t, uint32_t data) { interrupt_enable = combine(interrupt_enable, data); }

// Port 1 forms the low byte and port 2 the high byte; bits 5 and 4 are flipped while a command or
// a reply is waiting.
uint32_t atarisy2_switch_r(uint32_t) {
    uint32_t v = (read_input_port(1) & 0xFF) | ((read_input_port(2) & 0xFF) << 8);
    if (atari_main_to_sound_ready) v ^= 0x20;
    if (atari_sound_to_main_ready) v ^= 0x10;
    return v;
}

uint32_t atarisy2_sound_r(uint32_t offset) {
    result_int_state = 0;
    atari_update_interrupts(0);
    return atari_sound_r(offset) | 0xFF00;
}

uint32_t atarisy2_videoram_r(uint32_t offset) {
    if (!video_ram) return 0xFFFF;
    // The CPU window covers 0x1000 words of the selected bank: offset 0x1806 in bank 0 is word
    // 0xC03.
    return video_ram[video_bank * 0x1000 + ((offset >> 1) & 0xFFF)];
}

// A machine that reports its drawing line by line (description 3) has the
// whole screen repainted when a scroll register changes: the playfield copy
// itself reports nothing.
void mark_screen_dirty() {
    if (!Machine->drv || !(Machine->drv->video_attributes & VIDEO_DIRTY_LINES)) return;
    const ClipRect& v = Machine->drv->visible_area;
    host_dirty_mark(v.min_x, v.min_y, v.max_x, v.max_y, 0);
}

}  // namespace

void atarisy2_videoram_w(uint32_t offset, uint32_t data) {
    if (!video_ram) return;
    const uint32_t index = uint32_t(video_bank) * 0x1000 + ((offset >> 1) & 0xFFF);
    const uint16_t old = video_ram[index];
    const uint16_t now = combine(old, data);
    video_ram[index] = now;
    if (video_bank >= 2) {
        // The top two bits only hold priority, which does not alter the drawn tile, so a change
        // there needs no redraw. Playfield words start at 0x2000, and 0xFF matches no tile bank
        // (0-15).
        if (((old ^ now) & 0x3FFF) && atari_pf_dirty) atari_pf_dirty[index - 0x2000] = 0xFF;
    } else if (video_bank == 0 && (offset & 0x1FFE) == 0x1806) {
        // Offset 0x1806 is the fourth word of the first object entry. Writing it records the list
        // again from the next line on, so a program can change its objects partway down the frame.
        atari_mo_update(reinterpret_cast<const uint8_t*>(video_ram + 0xC00), 0, current_scanline() + 1);
    }
}

void atarisy2_xscroll_w(uint32_t, uint32_t data) {
    const uint16_t old = xscroll_word;
    xscroll_word = combine(xscroll_word, data);
    // Bits 6-15 are the scroll in pixels and bits 0-3 a tile bank: 0x0A43 means scroll 41 and bank
    // 3.
    pf_state.hscroll = xscroll_word >> 6;
    pf_state.param0 = xscroll_word & 15;
    // The lines up to the current one keep the old state; the change counts from the next line.
    atari_pf_update(&pf_state, current_scanline() + 1);
    if (xscroll_word != old) mark_screen_dirty();
}

void atarisy2_yscroll_w(uint32_t, uint32_t data) {
    const uint16_t old = yscroll_word;
    yscroll_word = combine(yscroll_word, data);
    pending_vscroll = (yscroll_word >> 6) & 0x1FF;
    if (!(yscroll_word & 0x10)) pf_state.vscroll = pending_vscroll;
    pf_state.param1 = yscroll_word & 15;
    atari_pf_update(&pf_state, current_scanline() + 1);
    if (yscroll_word != old) mark_screen_dirty();
}

namespace {

uint32_t atarisy2_palette_r(uint32_t offset) { return palette_words[(offset >> 1) & 0xFF]; }

// Three 4-bit guns lie in bits 4-15 and a shared intensity in bits 0-3.
void atarisy2_palette_ram_w(uint32_t offset, uint32_t data) {
    const uint32_t i = (offset >> 1) & 0xFF;
    const uint16_t word = palette_words[i] = combine(palette_words[i], data);
    const uint32_t level = intensity_table[word & 15];
    const auto gun = [level](uint32_t v) {
        // Worked example for gun 8 at intensity 7: 178 * 10 >> 4 is 111. Full gun and full
        // intensity give 256 * 15 >> 4, which is 240.
        const uint32_t c = (level * gun_scale[v & 15]) >> 4;
        return uint8_t(c > 255 ? 255 : c);
    };
    palette_change_color(int(i), gun(word >> 12), gun(word >> 8), gun(word >> 4));
}

// Data accesses to the first 512 bytes of the fixed ROM: the ROM word, and the
// video RAM bank (see the note at the top).
uint32_t atarisy2_rom_select_r(uint32_t offset) {
    // Address 0x8002 selects bank 1 and 0x8008 bank 0 again. This happens even when there is no
    // ROM to return.
    video_bank = int32_t((offset >> 1) & 3);
    const uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (!rom || memory_region_size(MEMREGION_CPU1) < 0x8200) return 0xFFFF;
    const uint32_t at = 0x8000 + (offset & 0x1FE);
    // The low byte comes first, in the T-11's byte order.
    return rom[at] | (rom[at + 1] << 8);
}

// A write leaves the ROM alone and only selects the bank.
void atarisy2_rom_select_w(uint32_t offset, uint32_t) { video_bank = int32_t((offset >> 1) & 3); }

// ---------------------------------------------------------------------------
// 6502 handlers.

uint32_t atarisy2_6502_input_r(uint32_t offset) {
    // Normally the two low address bits pick input ports 7-10. For a spinner, port 7 is 16 bits
    // wide and is split, high byte at offset 0 and low byte at offset 1.
    if (int8_t(pedal_count) != -1) return read_input_port(7 + (offset & 3)) & 0xFF;
    const uint32_t spinner = read_input_port(7) & 0xFFFF;
    if ((offset & 3) == 0) return spinner >> 8;
    if ((offset & 3) == 1) return spinner & 0xFF;
    return 0xFF;
}

uint32_t atarisy2_6502_switch_r(uint32_t) {
    uint32_t v = read_input_port(0) & 0xFF;
    if (atari_main_to_sound_ready) v ^= 0x01;
    if (atari_sound_to_main_ready) v ^= 0x02;
    // A machine without the speech chip reads the same as one whose ready line is 1.
    if (!has_tms5220 || TMS5220_ready_line_r()) v ^= 0x04;
    // Follows bit 7 of port 2, so the T-11's switch is visible to the 6502 too.
    if (!(read_input_port(2) & 0x80)) v ^= 0x10;
    return v;
}

uint32_t atarisy2_6502_sound_r(uint32_t offset) {
    // Tells the T-11 that its command was taken, if bit 0 is enabled. It is an assignment, so with
    // the bit off it also drops an older pending state.
    command_read_int_state = interrupt_enable & 1;
    atari_update_interrupts(0);
    return atari_6502_sound_r(offset);
}

void atarisy2_6502_sound_w(uint32_t offset, uint32_t data) {
    // The same scheme for a reply, gated by bit 1.
    result_int_state = (interrupt_enable >> 1) & 1;
    atari_update_interrupts(0);
    atari_6502_sound_w(offset, data);
}

void atarisy2_tms5220_latch_w(uint32_t, uint32_t data) { speech_latch = uint8_t(data); }

void atarisy2_tms5220_strobe_w(uint32_t offset, uint32_t) {
    // An even address drives the strobe low, an odd one high. The latched byte is sent on the
    // change from high to low, so two even writes in a row send it once.
    if (!(offset & 1) && strobe_state == 1 && has_tms5220) TMS5220_data_byte_w(0, speech_latch);
    strobe_state = int32_t(offset & 1);
}

void atarisy2_mixer_w(uint32_t, uint32_t data) {
    // The fields are 3, 2 and 3 bits wide, each scaled to 0-100 percent: 0x49 gives the YM2151 14,
    // the POKEYs 33 and the speech chip 28.
    atari_set_ym2151_volume(int32_t(data & 7) * 100 / 7);
    atari_set_pokey_volume(int32_t((data >> 3) & 3) * 100 / 3);
    atari_set_tms5220_volume(int32_t((data >> 5) & 7) * 100 / 7);
}

void atarisy2_tms5220_clock_w(uint32_t, uint32_t data) {
    // Bit 5 set gives 833333 Hz; clear gives 625000 Hz, the rate in tms5220_interface.
    if (has_tms5220) TMS5220_set_clock((5000000 / ((data & 0x20) ? 3 : 4)) / 2);
}

// ---------------------------------------------------------------------------
// Video start, stop and update.

int32_t atarisy2_video_start() {
    // The trailing parentheses zero the memory; a failed allocation gives null and ends the start
    // with 1.
    video_ram = new (std::nothrow) uint16_t[0x4000]();
    if (!video_ram) return 1;
    video_bank = 0;
    xscroll_word = yscroll_word = 0;
    pending_vscroll = 0;
    pf_state = {};
    std::memset(palette_words, 0, sizeof palette_words);
    if (colors_in_use) {
        std::memset(colors_in_use, 3, 256);
        // The transparent pens get a further flag: pen 15 of the four object palettes here, then
        // pen 0 of the eight alpha palettes (64, 68, up to 92).
        for (int32_t i = 15; i < 64; i += 16) colors_in_use[i] = 7;
        for (int32_t i = 64; i <= 92; i += 4) colors_in_use[i] = 7;
    }
    static const AtariPlayfieldDesc pf_desc = {8, 8, 128, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 3, 3, 3, 0xFF, 0, 4};
    if (atari_pf_init(&pf_desc) || atari_mo_init(&mo_desc)) {
        atari_pf_free();
        atari_mo_free();
        delete[] video_ram;
        // Null tells the handlers and the update that there is no video memory to touch.
        video_ram = nullptr;
        return 1;
    }
    return 0;
}

void atarisy2_video_stop() {
    atari_pf_free();
    atari_mo_free();
    delete[] video_ram;
    video_ram = nullptr;
}

// Draws the dirty playfield tiles of one band into the playfield bitmap, then
// copies the band scrolled onto the frame.
void playfield_band(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    Bitmap* frame = static_cast<Bitmap*>(param);
    const int32_t cmask = atari_pf_column_mask(), rmask = atari_pf_row_mask();
    // Rows and columns wrap, so the loops stop on the last masked index and not on a comparison.
    // With 128 columns, a band from 120 to 185 visits 120-127 and then 0-56.
    for (int32_t row = tiles->min_y;; row = (row + 1) & rmask) {
        for (int32_t col = tiles->min_x;; col = (col + 1) & cmask) {
            const int32_t offs = row * 128 + col;
            const uint16_t data = video_ram[0x2000 + offs];
            const int32_t bank = (data & 0x400) ? state->param1 : state->param0;
            // The dirty byte remembers the tile bank a tile was last drawn with. A rewritten tile
            // (0xFF) and a changed bank register therefore both fail this test and cause a redraw.
            if (atari_pf_dirty[offs] != bank) {
                drawgfx(atari_pf_bitmap, Machine->gfx[0], uint32_t((bank << 10) | (data & 0x3FF)),
                        (data >> 11) & 7, 0, 0, col * 8, row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
                atari_pf_dirty[offs] = uint8_t(bank);
            }
            if (col == ((tiles->max_x - 1) & cmask)) break;
        }
        if (row == ((tiles->max_y - 1) & rmask)) break;
    }
    const int x = -state->hscroll, y = -state->vscroll;
    bitmap_blit_scrolled(frame, atari_pf_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
}

// One context serves a whole frame. next_x carries the position from one object to the next, so
// objects have to be drawn in list order.
struct ObjectContext {
    Bitmap* frame;
    int32_t next_x;
};

// A playfield tile covers an object of priority `priority` when the sum with
// its own priority bits reaches 4; only its pens 8-15 are drawn over it.
struct PriorityPass {
    int32_t priority;
    Bitmap* frame;  // null: only find whether any tile covers
    bool covered;
};

void playfield_over_object(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state,
                           void* param) {
    PriorityPass* pass = static_cast<PriorityPass*>(param);
    const GraphicsSet* gfx = Machine->gfx[0];
    const int32_t cmask = atari_pf_column_mask(), rmask = atari_pf_row_mask();
    for (int32_t row = tiles->min_y;; row = (row + 1) & rmask) {
        for (int32_t col = tiles->min_x;; col = (col + 1) & cmask) {
            const uint16_t data = video_ram[0x2000 + row * 128 + col];
            // The tile's bits 14-15 are inverted and become 7, 5, 3 or 1; the object adds 0, 2, 4
            // or 6. The test looks at bit 2 of the sum alone: tile 7 with object 0 gives 7 and
            // covers, while tile 7 with object 2 gives 9 and does not.
            if ((pass->priority + ((((~data) >> 13) & 6) | 1)) & 4) {
                const int32_t bank = (data & 0x400) ? state->param1 : state->param0;
                // The remainder keeps the index inside pen_usage.
                const uint32_t code = uint32_t((bank << 10) | (data & 0x3FF)) % uint32_t(gfx->total_elements);
                // Tiles without any pen from 8 to 15 have nothing to draw over the object. Without
                // usage data the tile is assumed to have some.
                if (!gfx->pen_usage || (gfx->pen_usage[code] & 0xFF00)) {
                    pass->covered = true;
                    if (pass->frame) {
                        const int32_t x = (col * 8 - state->hscroll) & 0x1FF;
                        // Adding and subtracting 128 maps y to -128..383, so a tile that is cut
                        // off by the top edge gets a small negative position, not one near 511.
                        const int32_t y = ((row * 8 - state->vscroll + 128) & 0x1FF) - 128;
                        drawgfx(pass->frame, gfx, code, (data >> 11) & 7, 0, 0, x, y, clip,
                                TRANSPARENCY_PEN_MASK, 0x00FF);
                    }
                }
            }
            if (col == ((tiles->max_x - 1) & cmask)) break;
        }
        if (row == ((tiles->max_y - 1) & rmask)) break;
    }
}

// Draws one object as a column of 16 x 16 tiles, then puts back the playfield parts that belong in
// front. That order is required, as the second step paints over the first.
void draw_object(const uint16_t* words, const ClipRect* clip, void* param) {
    ObjectContext* ctx = static_cast<ObjectContext*>(param);
    int32_t x = (words[1] & 0x8000) ? ctx->next_x : (words[2] >> 6);
    // Set before the off-screen returns, so a following object that chains to this one lines up
    // even when this one is not drawn.
    ctx->next_x = x + 16;
    x &= 0x3FF;
    // x is a 10-bit value with sign: 1020 becomes -4.
    if (x >= 512) x -= 1024;
    if (x < -15) return;
    const int32_t h = (words[1] >> 11) & 7;
    int32_t top = (-(words[0] >> 6) - 16 * (h + 1)) & 0x1FF;
    if (top >= 384) top -= 512;
    if (!(clip->min_x - 16 < x && x <= clip->max_x)) return;
    const uint32_t code = ((uint32_t(words[0] & 7) << 11) + (words[1] & 0x7FF)) & uint32_t(mo_code_mask);
    const uint32_t color = (words[3] >> 12) & 3;
    const int flip = (words[1] >> 14) & 1;
    for (int32_t i = 0; i <= h; i++) {
        const int32_t y = top + 16 * i;
        // Tiles run downwards, so the first one below the clip area ends the loop, while those
        // above it are merely skipped.
        if (y > clip->max_y) break;
        if (y <= clip->min_y - 16) continue;
        // Tiles of a column have consecutive codes, and pen 15 is transparent.
        drawgfx(ctx->frame, Machine->gfx[1], code + uint32_t(i), color, flip, 0, x, y, clip, TRANSPARENCY_ONE_PEN, 15);
    }
    // Playfield pens 8-15 of the tiles whose priority beats the object's are
    // drawn back over it, inside the object's rectangle.
    ClipRect rect{x, x + 15, top, top + 16 * h + 15};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    if (rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    // The object's priority bits are shifted to 0, 2, 4 or 6, which leaves bit 0 free for the 1
    // that the tile side adds.
    PriorityPass pass{(words[3] >> 13) & 6, nullptr, false};
    // The first pass only searches; the drawing pass runs when at least one tile covers the
    // object.
    atari_pf_process(playfield_over_object, &pass, &rect);
    if (!pass.covered) return;
    pass.frame = ctx->frame;
    atari_pf_process(playfield_over_object, &pass, &rect);
}

void atarisy2_video_update(Bitmap* bitmap, int32_t) {
    if (!video_ram || !atari_pf_dirty || !atari_pf_bitmap) return;
    // The playfield bitmap keeps pixels from earlier frames, so after a palette change every tile
    // has to be drawn again.
    if (palette_apply_changes()) std::memset(atari_pf_dirty, 0xFF, 128 * 64);
    const ClipRect& visible = Machine->drv->visible_area;
    // Painted from back to front: playfield, objects, then the alpha layer and any warning text.
    atari_pf_process(playfield_band, bitmap, &visible);
    ObjectContext ctx{bitmap, 0};
    atari_mo_process(draw_object, &ctx);
    for (int32_t row = 0; row < 48; row++) {
        for (int32_t col = 0; col < 64; col++) {
            const uint16_t data = video_ram[row * 64 + col];
            // Code 0 counts as blank whatever its colour bits are.
            if (!(data & 0x3FF)) continue;
            drawgfx(bitmap, Machine->gfx[2], data & 0x3FF, data >> 13, 0, 0, col * 8, row * 8, &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        }
    }
    atari_update_warnings(bitmap);
}

void atarisy2_machine_init() {
    atari_eeprom_reset();
    atari_interrupt_reset(atarisy2_update_interrupts);
    atari_scanline_timer_reset(atarisy2_scanline_update, 8);
    atari_sound_io_reset(1);
    strobe_state = 1;
    command_read_int_state = result_int_state = 0;
    adc_channel = 0;
    interrupt_enable = 0;
    bank_words[0] = bank_words[1] = 0;
    // Calling the handler, not just clearing the words, also moves the data and fetch bases. With
    // data 0 nothing is kept, and both windows show the page at 0x28000.
    atarisy2_bankselect_w(0, 0);
    atarisy2_bankselect_w(2, 0);
}

// ---------------------------------------------------------------------------
// Memory maps.

const ReadRange t11_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x11FF, atarisy2_palette_r},
    {0x1400, 0x1403, atarisy2_adc_r},
    {0x1800, 0x1801, atarisy2_switch_r},
    {0x1C00, 0x1C01, atarisy2_sound_r},
    {0x2000, 0x3FFF, atarisy2_videoram_r},
    {0x4000, 0x5FFF, MAP_BANK1},
    {0x6000, 0x7FFF, MAP_BANK2},
    {0x8000, 0x81FF, atarisy2_rom_select_r},
    {0x8200, 0xFFFF, MAP_ROM},
    {},
};

// Addresses can mean different things by direction: 0x1400 reads the ADC but writes the bank
// registers, and 0x1800 reads switches but kicks the watchdog.
const WriteRange t11_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM, &t11_ram},
    {0x1000, 0x11FF, atarisy2_palette_ram_w},
    {0x1400, 0x1403, atarisy2_bankselect_w},
    {0x1480, 0x148F, atarisy2_adc_strobe_w},
    {0x1580, 0x15FF, atarisy2_int_ack_w},
    {0x1600, 0x1601, atarisy2_enable_w},
    {0x1680, 0x1681, atari_sound_w},
    {0x1700, 0x1701, atarisy2_xscroll_w},
    {0x1780, 0x1781, atarisy2_yscroll_w},
    {0x1800, 0x1801, watchdog_kick_w},
    {0x2000, 0x3FFF, atarisy2_videoram_w},
    {0x4000, 0x7FFF, MAP_ROM},
    {0x8000, 0x81FF, atarisy2_rom_select_w},
    {0x8200, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x17FF, MAP_RAM},
    {0x1800, 0x180F, POKEY_registers_0_r},
    {0x1810, 0x1813, atarisy2_6502_input_r},
    {0x1830, 0x183F, POKEY_registers_1_r},
    {0x1840, 0x1840, atarisy2_6502_switch_r},
    {0x1850, 0x1851, YM2151_status_0_r},
    {0x1860, 0x1860, atarisy2_6502_sound_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The 0x1000-0x17FF RAM is handed to the shared EEPROM variables, so the sound CPU owns the memory
// behind the NVRAM handler.
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x17FF, MAP_RAM, &atari_eeprom, &atari_eeprom_size},
    {0x1800, 0x180F, POKEY_registers_0_w},
    {0x1830, 0x183F, POKEY_registers_1_w},
    {0x1850, 0x1850, YM2151_register_port_0_w},
    {0x1851, 0x1851, YM2151_data_port_0_w},
    {0x1870, 0x1870, atarisy2_tms5220_latch_w},
    {0x1872, 0x1873, atarisy2_tms5220_strobe_w},
    {0x1874, 0x1874, atarisy2_6502_sound_w},
    {0x1876, 0x1876, MAP_NOP},
    {0x1878, 0x1878, atari_6502_irq_ack_w},
    {0x187A, 0x187A, atarisy2_mixer_w},
    {0x187C, 0x187C, atarisy2_tms5220_clock_w},
    {0x187E, 0x187E, MAP_NOP},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// Graphics, sound and machine descriptions.

constexpr GraphicsLayout make_layout(int32_t size, uint32_t total, uint32_t planes, uint32_t half) {
    // Planes come in pairs, two per nibble-packed byte. For four planes, half is the bit offset of
    // the second pair: 16384 tiles of 128 bits give 0x200000.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = planes;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    if (planes == 4) {
        l.planeoffset[2] = half;
        l.planeoffset[3] = half + 4;
    }
    // Four pixels share a byte, so pixel 5 lies at bit offset 9.
    for (int32_t x = 0; x < size; x++) l.xoffset[x] = uint32_t((x / 4) * 8 + (x & 3));
    for (int32_t y = 0; y < size; y++) l.yoffset[y] = uint32_t(y * size * 2);
    l.charincrement = uint32_t(size * size * 2);
    return l;
}
constexpr GraphicsLayout pf_layout = make_layout(8, 16384, 4, 0x200000);
constexpr GraphicsLayout mo_layout = make_layout(16, 8192, 4, 0x400000);
constexpr GraphicsLayout alpha_layout = make_layout(8, 1024, 2, 0);

// The colours split into objects 0-63, alpha 64-95 and playfield 128-255; atarisy2_video_start
// relies on the same split.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &pf_layout, 128, 8},
    {MEMREGION_GFX2, 0, &mo_layout, 0, 4},
    {MEMREGION_GFX3, 0, &alpha_layout, 64, 8},
    {},
};

constexpr int32_t level(int32_t percent, int32_t pan) { return percent | (pan << 8); }
constexpr int32_t pair(int32_t first, int32_t second) { return first | (second << 16); }

const YM2151Config ym2151_interface = {
    1, 3579545, {pair(level(80, MIXER_PAN_LEFT), level(80, MIXER_PAN_RIGHT))}, {}, {}};
const POKEYConfig pokey_interface = {
    2, 1789772, {level(60, MIXER_PAN_LEFT), level(60, MIXER_PAN_RIGHT)}, {}, {}, {}, {}, {}};
const TMS5220Config tms5220_interface = {625000, 100, nullptr};

// About 244 interrupts a second for the 6502, independent of the frame rate.
constexpr int32_t SOUND_IRQ_PERIOD_NS = 4096000;

// The three descriptions differ in little: 2 runs the 6502 at 2 MHz, and 3 has no speech chip and
// reports its drawing by lines.
MachineDescription make_machine(int32_t description) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_T11, 10000000, t11_readmem, t11_writemem, nullptr, nullptr,
                       atarisy2_vblank_int_gen, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, description == 2 ? 2000000 : 1789772, sound_readmem,
                       sound_writemem, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen, SOUND_IRQ_PERIOD_NS,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = atarisy2_machine_init;
    m.screen_width = 512;
    m.screen_height = 384;
    m.visible_area = {0, 511, 0, 383};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = atarisy2_video_start;
    m.vh_stop = atarisy2_video_stop;
    m.vh_update = atarisy2_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_POKEY, &pokey_interface};
    // The handlers test has_tms5220, not the machine, so the flag given to atarisy2_board_init
    // must agree with this slot.
    if (description != 3) m.sound[2] = SoundSlot{SOUND_TMS5220, &tms5220_interface};
    if (description == 3) m.video_attributes |= VIDEO_DIRTY_LINES;
    m.nvram_handler = atari_nvram_handler;
    return m;
}

}  // namespace

MachineDescription machine_atarisy2_1 = make_machine(1);
MachineDescription machine_atarisy2_2 = make_machine(2);
MachineDescription machine_atarisy2_3 = make_machine(3);

int32_t atarisy2_video_bank() { return video_bank; }

// Stores the settings that differ between games and complements the object graphics in place. It
// must run once per load, since a second call would turn the graphics back.
void atarisy2_board_init(const uint16_t* default_eeprom, int32_t code_mask, int32_t pedals, bool tms5220,
                         int32_t speedup_pc1, int32_t speedup_pc2) {
    atari_eeprom_default = default_eeprom;
    mo_code_mask = code_mask;
    pedal_count = pedals;
    has_tms5220 = tms5220;
    atari_6502_speedup_init(1, speedup_pc1, speedup_pc2);
    atari_show_sound_warning();
    uint8_t* mo = memory_region_base(MEMREGION_GFX2);
    const int32_t size = memory_region_size(MEMREGION_GFX2);
    for (int32_t i = 0; mo && i < size; i++) mo[i] = uint8_t(~mo[i]);
}

MachineDescription machine_atarisy2_unknown_roms = make_unknown_roms_machine(512, 384, {0, 511, 0, 383});

// ---------------------------------------------------------------------------
// Game entries. Their ROM lists, default EEPROM images and input lists are not
// known here, so each entry is listed and refuses to start with the message.

extern const GameEntry driver_paperboy = {"atarisy2", &driver_root, "paperboy", "Paperboy", "1984", "Atari Games",
                                          &machine_atarisy2_unknown_roms, nullptr, nullptr, nullptr, 0};
extern const GameEntry driver_720 = {"atarisy2", &driver_root, "720", "720 Degrees (set 1)", "1986", "Atari Games",
                                     &machine_atarisy2_unknown_roms, nullptr, nullptr, nullptr, 0};
// A second set names the first set's entry as its parent, so that entry has to stand above it.
extern const GameEntry driver_720b = {"atarisy2", &driver_720, "720b", "720 Degrees (set 2)", "1986", "Atari Games",
                                      &machine_atarisy2_unknown_roms, nullptr, nullptr, nullptr, 0};
extern const GameEntry driver_ssprint = {"atarisy2", &driver_root, "ssprint", "Super Sprint", "1986", "Atari Games",
                                         &machine_atarisy2_unknown_roms, nullptr, nullptr, nullptr, 0};
extern const GameEntry driver_csprint = {"atarisy2", &driver_root, "csprint", "Championship Sprint", "1986",
                                         "Atari Games", &machine_atarisy2_unknown_roms, nullptr, nullptr, nullptr, 0};
extern const GameEntry driver_apb = {"atarisy2", &driver_root, "apb", "APB - All Points Bulletin (set 1)", "1987",
                                     "Atari Games", &machine_atarisy2_unknown_roms, nullptr, nullptr, nullptr, 6};
extern const GameEntry driver_apb2 = {"atarisy2", &driver_apb, "apb2", "APB - All Points Bulletin (set 2)", "1987",
                                      "Atari Games", &machine_atarisy2_unknown_roms, nullptr, nullptr, nullptr, 6};
