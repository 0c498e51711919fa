// The 68000 MCR boards: see the header. Game entries, machine descriptions,
// maps, graphics layouts, ROM lists, input ports, the game inits with their
// sound-ROM preparation and the games' control and input handlers. No
// checksums are known for these files; the loader checks names and lengths.
#include "drivers/mcr68.h"

#include <cstring>

#include "boardlogic/mcr.h"
#include "boardsound/mcr.h"
#include "boardlogic/6821pia.h"
#include "boardsound/williams.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "drivers/mcr.h"
#include "drivers/mcr_ports.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The clock has two uses: it runs the main 68000, and a tenth of it, 772,380, is the rate by which
// mcr68_setup divides its count k. Changing it therefore moves the frame signal lead of the games
// set up there as well as the processor speed.
constexpr int32_t CLOCK = 7723800;
// Zwackery's slower clock replaces the shared one in zwackery_machine and sets the lead in
// zwackery_init. The two uses must stay in step.
constexpr int32_t ZWACKERY_CLOCK = 7652400;
// One 16-bit word for each even address of the 64 KB control window. The words persist between
// writes because a byte write has to merge with the half it leaves alone, and because the port
// multiplexer of spyhunt2_port0_r reads word 0 later.
uint16_t control_area[0x8000] = {};

// The upper half of `data` is a mask of the bits to keep and the lower half holds the new bits,
// which must be zero wherever the mask is set because the two are ORed. With 0x1234 stored, data
// 0xFF000056 gives 0x1256; with a zero upper half the whole word is replaced. The offset counts
// bytes, so it is halved, and the index wraps inside the array.
uint16_t control_store(uint32_t offset, uint32_t data) {
    uint16_t& w = control_area[(offset / 2) & 0x7FFF];
    w = static_cast<uint16_t>((w & (data >> 16)) | (data & 0xFFFF));
    return w;
}

// A joystick direction pair of an active-high port as the 8-way codes the
// games read: the first bit gives `a`, else the second gives `b`.
uint32_t pick(uint32_t port, uint32_t first, uint32_t second, uint32_t a, uint32_t b) {
    // The first direction wins when both bits are set, so opposite directions never mix their
    // codes; with neither bit set the pair adds nothing to the caller's OR.
    if (port & first) return a;
    if (port & second) return b;
    return 0;
}

}  // namespace

// Returns the word at offset 0 alone, while the write handlers decode whichever word of the window
// was just written.
uint16_t mcr68_control_word() { return control_area[0]; }

// The array is static and outlives a game, so without this a stored word, including the bits that
// select an analog port, would carry over into the next run.
void mcr68_reset_file_state() { std::memset(control_area, 0, sizeof control_area); }

// ---------------------------------------------------------------------------
// Control and input handlers

void xenophob_control_w(uint32_t offset, uint32_t data) {
    // The board takes the command rotated: bits 0-3 move up one place and bit 4 drops to bit 0. A
    // word of 0x0013 gives (3 << 1) | 1 = 7. The merged word is used, not the raw data, so a byte
    // write still yields a full command.
    const uint16_t w = control_store(offset, data);
    mcr_dac68k_b_command_w(0, ((w & 0x0F) << 1) | ((w & 0x10) >> 4));
}

// Here the command sits in bits 8-12 with no reordering, so 0x1500 sends 0x15. A write that
// changes just the low byte sends the stored command again.
void blasted_control_w(uint32_t offset, uint32_t data) {
    const uint16_t w = control_store(offset, data);
    mcr_dac68k_b_command_w(0, (w >> 8) & 0x1F);
    logerror("extcontrol = %04X\n", w);
}

// Board B's 68000 runs a stub that the game never needs: it stops for good
// at the first control word.
void spyhunt2_control_w(uint32_t offset, uint32_t data) {
    // The same bits 8-12 as in blasted_control_w, but sent to the 6809 board, which is processor 1
    // in this machine.
    const uint16_t w = control_store(offset, data);
    mcr_dac6809_command_w(0, (w >> 8) & 0x1F);
    // Processor 2 is board B, as placed by the Sound::dac6809_b case of mcr68_machine; the index
    // has to follow any change there. Later control writes repeat the request, and nothing in this
    // handler lifts the suspension.
    timer_cpu_suspend_reason(2, 1, SUSPEND_DISABLED);
}

// Bit 10 low holds the board in reset; the low ten bits are its command.
void williams_control_w(uint32_t offset, uint32_t data) {
    // Inverting the word first makes the reset argument nonzero exactly when bit 10 is clear.
    // 0x0412 passes 0 and then command 0x012, while 0x0012 passes 0x400 and then the same command.
    // The reset state is handed over before the command on each write.
    const uint16_t w = control_store(offset, data);
    williams_cvsd_board_reset_w(~w & 0x400);
    williams_cvsd_board_command_w(0, w & 0x3FF);
}

// Bits 3-4 of the control word pick a pedal or a wheel for the upper byte.
uint32_t spyhunt2_port0_r(uint32_t) {
    // The two select bits give an index from 3 to 6, matching the order of the analog ports in
    // input_ports_spyhunt2: a control word of 0x0010 selects 2, hence port 5, player 2's wheel.
    // Port 0 declares its upper byte as zero so that the OR can drop the analog value in
    // unchanged.
    return (read_input_port(0) | (read_input_port(3 + ((control_area[0] >> 3) & 3)) << 8)) & 0xFFFF;
}

// Builds the whole word from port 3, where each player has four active-high bits, and leaves port
// 1 unread. Player 1 fills the lower byte and player 2 the upper, each with one nibble for up/down
// and one for left/right. Player 1 holding up and left gives 0x40 | 0x04 = 0x44; player 2 holding
// down and right gives 0x9900; centred sticks give 0.
uint32_t archrivl_port1_r(uint32_t) {
    const uint32_t s = read_input_port(3);
    return pick(s, 0x01, 0x02, 0x40, 0x90) | pick(s, 0x04, 0x08, 0x04, 0x09) | pick(s, 0x10, 0x20, 0x4000, 0x9000) |
           pick(s, 0x40, 0x80, 0x0400, 0x0900);
}

// Player 1's stick is coded into the upper byte beside player 2's buttons from port 1. Port 3
// lists right, left, up, down here, so right and up together give 0x4000 | 0x0400 = 0x4400. An OR
// can only add bits, so the port's own upper byte must read as zero.
uint32_t pigskin_port1_r(uint32_t) {
    const uint32_t s = read_input_port(3);
    return read_input_port(1) | pick(s, 0x01, 0x02, 0x4000, 0x9000) | pick(s, 0x04, 0x08, 0x0400, 0x0900);
}

// The same coding for player 2, taken from the upper nibble of port 3 and placed above the DIP
// switches of port 2.
uint32_t pigskin_port2_r(uint32_t) {
    const uint32_t s = read_input_port(3);
    return read_input_port(2) | pick(s, 0x10, 0x20, 0x4000, 0x9000) | pick(s, 0x40, 0x80, 0x0400, 0x0900);
}

// Takes bits 2-5 of each trackball axis: X lands in bits 8-11 and Y in bits 12-15. An X count of
// 0x14 becomes 0x0500. Dropping the two lowest bits means four counts make one step, and the 4-bit
// result wraps every 64 counts.
uint32_t trisport_port1_r(uint32_t) {
    return (read_input_port(1) | ((read_input_port(3) & 0x3C) << 6) | ((read_input_port(4) & 0x3C) << 10)) & 0xFFFF;
}

// ---------------------------------------------------------------------------
// Game inits

namespace {

// Shared start of every init here except Zwackery's. Each mask is the number of pictures in the
// game's ROMs less one, so it must agree with the ROM list: two 32 KB tile ROMs hold 2,048 tiles
// and two of 64 KB hold 4,096.
void mcr68_setup(uint8_t boards, int k, uint16_t tile_mask, uint16_t sprite_mask, int8_t xoffset, uint8_t xclip) {
    // The defaults go in first so that the values assigned below are the ones that stand.
    mcr_config_defaults();
    mcr_sound_boards = boards;
    // Turns k periods of a tenth of the processor clock into a time: 272 / 772,380 is about
    // 0.000352 and 115 / 772,380 about 0.000149. The cast keeps the quotient from being an integer
    // zero.
    mcr_config.frame_signal_lead = static_cast<double>(k) / (CLOCK / 10);
    mcr68_tile_code_mask = tile_mask;
    mcr68_sprite_code_mask = sprite_mask;
    mcr68_sprite_xoffset = xoffset;
    mcr68_sprite_xclip = xclip;
    mcr3_invert_background();
}

// Copies inside the sound region, so that the Williams board's banks see
// mirrored images; a copy past the region is left out.
void sound_copy(uint32_t from, uint32_t to, uint32_t length) {
    uint8_t* r = memory_region_base(MEMREGION_CPU2);
    const uint32_t size = static_cast<uint32_t>(memory_region_size(MEMREGION_CPU2));
    // A copy may end exactly at the region's end, as the last one for the third ROM does: 0x60000
    // + 0x10000 = 0x70000. A missing region is skipped the same way, without an error.
    if (!r || from + length > size || to + length > size) return;
    std::memmove(r + to, r + from, length);
}

// Replaces the upper-lane timer handlers that xenophob_readmem and xenophob_writemem name. It is
// done at init because those tables are constant and shared with games that keep the upper lane.
void timer_on_lower_lane() {
    install_new_read_handler(0, 0x0A0000, 0x0A000F, mcr68_ptm_lower_r);
    install_new_write_handler(0, 0x0A0000, 0x0A000F, mcr68_ptm_lower_w);
}

}  // namespace

void xenophob_init() {
    // The sprite mask is 511 because this game's sprite ROMs are 64 KB each, half of what the
    // layout allows; at 128 bytes a sprite in each ROM that makes 512 sprites.
    mcr68_setup(MCR_SOUND_DAC68K_B, 272, 2047, 511, 0, 0);
    // The map holds a do-nothing entry over this window; the game's own handler takes its place,
    // which lets several games share one map.
    install_new_write_handler(0, 0x0C0000, 0x0CFFFF, xenophob_control_w);
}

// Board B's program is replaced by a stub: every exception vector 0x100,
// where a branch to itself waits (host-order words, as the region holds them).
void spyhunt2_init() {
    // Both sound boards are flagged, in line with the two sound processors of machine_spyhunt2.
    // This is the one init here that passes a sprite offset other than zero.
    mcr68_setup(MCR_SOUND_DAC6809 | MCR_SOUND_DAC68K_B, 272, 2047, 1023, -6, 0);
    install_new_write_handler(0, 0x0C0000, 0x0CFFFF, spyhunt2_control_w);
    install_new_read_handler(0, 0x0D0000, 0x0DFFFF, spyhunt2_port0_r);
    uint8_t* r = memory_region_base(MEMREGION_CPU3);
    // The stub's last word covers bytes 0x100 and 0x101, hence the minimum size of 0x102. The
    // handlers above are already installed, so leaving here skips only the stub.
    if (!r || memory_region_size(MEMREGION_CPU3) < 0x102) return;
    // Copying the two bytes avoids an unaligned or wrongly typed access through the byte pointer.
    auto put = [r](uint32_t at, uint16_t w) { std::memcpy(r + at, &w, 2); };
    // A vector is four bytes, its high word first, so each pair of writes forms the address
    // 0x00000100. The 64 vectors fill bytes 0x00-0xFF and end right where the branch begins.
    // Vector 0, the starting stack pointer, gets the same value.
    for (uint32_t i = 0; i < 64; i++) put(4 * i, 0x0000), put(4 * i + 2, 0x0100);
    // The branch's displacement byte 0xFE is -2, counted from the address after the instruction:
    // 0x102 - 2 = 0x100.
    put(0x100, 0x60FE);
}

void blasted_init() {
    // Runs on machine_xenophob, so its differences are made here: 1,024 sprites from full-size
    // ROMs, its own command bits and the lower timer lane.
    mcr68_setup(MCR_SOUND_DAC68K_B, 272, 2047, 1023, 0, 0);
    install_new_write_handler(0, 0x0C0000, 0x0CFFFF, blasted_control_w);
    timer_on_lower_lane();
}

void archrivl_init() {
    // The tile ROMs are 64 KB each, which doubles the tile codes to 4,096.
    mcr68_setup(MCR_SOUND_WILLIAMS, 272, 4095, 1023, 0, 16);
    install_new_write_handler(0, 0x0C0000, 0x0CFFFF, williams_control_w);
    install_new_read_handler(0, 0x0E0000, 0x0EFFFF, archrivl_port1_r);
    timer_on_lower_lane();
    // Each 32 KB ROM is first doubled to fill 64 KB, and that block is then copied to the next 64
    // KB. The order matters, since the second copy must take the doubled image. For i = 1 the ROM
    // at 0x30000 goes to 0x38000, then 0x30000-0x3FFFF goes to 0x40000.
    for (uint32_t i = 0; i < 3; i++) {
        sound_copy(i * 0x20000 + 0x10000, i * 0x20000 + 0x18000, 0x8000);
        sound_copy(i * 0x20000 + 0x10000, i * 0x20000 + 0x20000, 0x10000);
    }
}

void trisport_init() {
    mcr68_setup(MCR_SOUND_WILLIAMS, 115, 4095, 1023, 0, 0);
    // This board's control window lies at 0x1A0000, where its write map has the do-nothing entry.
    // The port handlers need no install, as the map names them itself.
    install_new_write_handler(0, 0x1A0000, 0x1AFFFF, williams_control_w);
    // The first two ROMs already fill 64 KB and are copied once. The third is 32 KB, so it is
    // doubled at 0x58000 before its 64 KB block is copied to 0x60000.
    sound_copy(0x10000, 0x20000, 0x10000);
    sound_copy(0x30000, 0x40000, 0x10000);
    sound_copy(0x50000, 0x58000, 0x8000);
    sound_copy(0x50000, 0x60000, 0x10000);
}

void pigskin_init() {
    mcr68_setup(MCR_SOUND_WILLIAMS, 115, 4095, 1023, 0, 16);
    install_new_write_handler(0, 0x1A0000, 0x1AFFFF, williams_control_w);
    // All three sound ROMs are 64 KB, so no doubling step is needed, just the copy into the
    // following 64 KB.
    for (uint32_t i = 0; i < 3; i++) sound_copy(i * 0x20000 + 0x10000, i * 0x20000 + 0x20000, 0x10000);
}

// Leaves mcr68_setup aside because the lead has to be worked out from the slower clock. It sets no
// tile or sprite masks and installs no handlers: the Zwackery maps serve this game alone and name
// theirs directly.
void zwackery_init() {
    mcr_config_defaults();
    mcr_sound_boards = MCR_SOUND_DAC68K_A;
    // The divisor is the integer 765,240, and 272.0 keeps the division in floating point: about
    // 0.000355.
    mcr_config.frame_signal_lead = 272.0 / (ZWACKERY_CLOCK / 10);
    mcr3_invert_background();
}

// Charges the 68000 core 14 extra cycles for each timer read before passing the read on. Writes go
// straight to mcr68_ptm_upper_w without the charge. If the core or its cycle counter is absent,
// the read still works and just costs nothing extra.
uint32_t zwackery_ptm_r(uint32_t offset) {
    const CpuCoreOps* ops = cpu_type_table[CPU_M68000];
    if (ops && ops->icount) *ops->icount -= 14;
    return mcr68_ptm_upper_r(offset);
}

// ---------------------------------------------------------------------------
// Maps

namespace {

// Serves Xenophobe, Spy Hunter 2, Blasted and Arch Rivals; an address that differs between them is
// overridden in their inits, not here. Bank numbers must pair with xenophob_writemem so that reads
// return what was written. The empty entry ends the list.
const ReadRange xenophob_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x060000, 0x063FFF, MAP_BANK2},
    {0x070000, 0x070FFF, MAP_BANK3},
    {0x071000, 0x071FFF, MAP_BANK4},
    {0x080000, 0x080FFF, MAP_BANK5},
    {0x0A0000, 0x0A000F, mcr68_ptm_upper_r},
    {0x0D0000, 0x0DFFFF, read_input_port_0_r},
    {0x0E0000, 0x0EFFFF, read_input_port_1_r},
    {0x0F0000, 0x0FFFFF, read_input_port_2_r},
    {},
};

// Video RAM and the palette are written through handlers, while sprite RAM is a plain bank. The
// extra pointers tie the videoram and spriteram globals to these ranges. The entry at 0x0C0000 is
// the place the inits fill with a control handler.
const WriteRange xenophob_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x060000, 0x063FFF, MAP_BANK2},
    {0x070000, 0x070FFF, mcr68_videoram_write, &videoram, &videoram_size},
    {0x071000, 0x071FFF, MAP_BANK4},
    {0x080000, 0x080FFF, MAP_BANK5, &spriteram, &spriteram_size},
    {0x090000, 0x09007F, mcr68_palette_w},
    {0x0A0000, 0x0A000F, mcr68_ptm_upper_w},
    {0x0B0000, 0x0BFFFF, watchdog_kick_w},
    {0x0C0000, 0x0CFFFF, MAP_NOP},
    {},
};

// The same kinds of device as in the Xenophobe map at other addresses, with sprite RAM of half the
// size (0x800 bytes). The trackball handler is named directly because no other game uses this
// table.
const ReadRange trisport_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x08FFFF, trisport_port1_r},
    {0x0A0000, 0x0AFFFF, read_input_port_2_r},
    {0x100000, 0x103FFF, MAP_BANK2},
    {0x140000, 0x1407FF, MAP_BANK3},
    {0x160000, 0x160FFF, MAP_BANK4},
    {0x180000, 0x18000F, mcr68_ptm_upper_r},
    {0x1E0000, 0x1EFFFF, read_input_port_0_r},
    {},
};

// The 0x1A0000 entry is replaced by williams_control_w in trisport_init.
const WriteRange trisport_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x103FFF, MAP_BANK2},
    {0x120000, 0x12007F, mcr68_palette_w},
    {0x140000, 0x1407FF, MAP_BANK3, &spriteram, &spriteram_size},
    {0x160000, 0x160FFF, mcr68_videoram_write, &videoram, &videoram_size},
    {0x180000, 0x18000F, mcr68_ptm_upper_w},
    {0x1A0000, 0x1AFFFF, MAP_NOP},
    {0x1C0000, 0x1CFFFF, watchdog_kick_w},
    {},
};

// Ports 1 and 2 both pass through handlers that add the coded joysticks; port 0 is read as it is.
const ReadRange pigskin_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x08FFFF, pigskin_port1_r},
    {0x0A0000, 0x0AFFFF, pigskin_port2_r},
    {0x100000, 0x100FFF, MAP_BANK2},
    {0x140000, 0x143FFF, MAP_BANK3},
    {0x160000, 0x1607FF, MAP_BANK4},
    {0x180000, 0x18000F, mcr68_ptm_upper_r},
    {0x1E0000, 0x1EFFFF, read_input_port_0_r},
    {},
};

// Video RAM, palette and watchdog sit elsewhere than on the Tri-Sports map, but the control window
// is again 0x1A0000, so both inits install at the same address.
const WriteRange pigskin_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x0C0000, 0x0C007F, mcr68_palette_w},
    {0x0E0000, 0x0EFFFF, watchdog_kick_w},
    {0x100000, 0x100FFF, mcr68_videoram_write, &videoram, &videoram_size},
    {0x140000, 0x143FFF, MAP_BANK3},
    {0x160000, 0x1607FF, MAP_BANK4, &spriteram, &spriteram_size},
    {0x180000, 0x18000F, mcr68_ptm_upper_w},
    {0x1A0000, 0x1AFFFF, MAP_NOP},
    {},
};

// ROM ends at 0x37FFF, the extent of the fourteen 16 KB program chips. No range reads an input
// port directly; the three PIA chips are mapped instead. The palette is readable here, unlike in
// the other maps.
const ReadRange zwackery_readmem[] = {
    {0x000000, 0x037FFF, MAP_ROM},
    {0x080000, 0x080FFF, MAP_BANK2},
    {0x084000, 0x084FFF, MAP_BANK3},
    {0x100000, 0x10000F, zwackery_ptm_r},
    {0x104000, 0x104007, PIA6821_chip2_r},
    {0x108000, 0x108007, PIA6821_chip3_r},
    {0x10C000, 0x10C007, PIA6821_chip4_r},
    {0x800000, 0x800FFF, MAP_BANK4},
    {0x802000, 0x803FFF, zwackery_palette_r},
    {0xC00000, 0xC00FFF, MAP_BANK5},
    {},
};

// Sprite RAM is written through a handler, where the other boards use a plain bank. The palette
// window of 0x2000 bytes has room for 4,096 words, the same number as total_colors in
// zwackery_machine.
const WriteRange zwackery_writemem[] = {
    {0x000000, 0x037FFF, MAP_ROM},
    {0x080000, 0x080FFF, MAP_BANK2},
    {0x084000, 0x084FFF, MAP_BANK3},
    {0x100000, 0x10000F, mcr68_ptm_upper_w},
    {0x104000, 0x104007, PIA6821_chip2_w},
    {0x108000, 0x108007, PIA6821_chip3_w},
    {0x10C000, 0x10C007, PIA6821_chip4_w},
    {0x800000, 0x800FFF, zwackery_videoram_write, &videoram, &videoram_size},
    {0x802000, 0x803FFF, zwackery_palette_w},
    {0xC00000, 0xC00FFF, zwackery_spriteram_write, &spriteram, &spriteram_size},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

constexpr GraphicsLayout tile_layout() {
    // Each tile is stored as 8 x 8 pixels and shown at 16 x 16. Two planes come from each half of
    // the region: 0x80000 bits are 0x10000 bytes, which is where the TILES macros load the second
    // ROM.
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 4096;
    l.planes = 4;
    l.planeoffset[0] = 0x80000;
    l.planeoffset[1] = 0x80001;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 1;
    // Halving i before scaling repeats each stored column and row: i = 4 and i = 5 both read
    // column bit 4 and row bit 32. Columns are two bits apart because two planes are interleaved,
    // and a row is 16 bits.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = (i / 2) * 2, l.yoffset[i] = (i / 2) * 16;
    // Eight stored rows of 16 bits make 128 bits, or 16 bytes a tile in each ROM.
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout sprite_layout() {
    // A sprite takes 128 bytes from each of four ROMs, so 1,024 sprites fill the 0x80000 bytes of
    // the region.
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    l.total = 1024;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Pixels go in pairs, two to a byte, and successive pairs come from successive ROMs, which lie
    // 0x100000 bits (0x20000 bytes) apart. For x = 13 the pair number is 6, so ROM 2, byte 1 of
    // the row and its second nibble: 0x200000 + 8 + 4 = 0x20000C.
    for (uint32_t x = 0; x < 32; x++) l.xoffset[x] = ((x >> 1) & 3) * 0x100000 + (x >> 3) * 8 + (x & 1) * 4;
    for (uint32_t y = 0; y < 32; y++) l.yoffset[y] = 32 * y;
    l.charincrement = 1024;
    return l;
}

// 1-bit tiles: every plane reads the same bit, so a pixel is 0 or 255 until
// the palette set-up colours it.
constexpr GraphicsLayout zwackery_tile_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 1024;
    // Only the plane count is set; planeoffset stays at its default, which gives all eight planes
    // the same source bit.
    l.planes = 8;
    // X reverses the four pixels inside a nibble and steps a byte for each group. Y alternates
    // between the two 16 KB ROMs, 0x20000 bits apart, and adds 4 to reach the other nibble. Pixel
    // 5 of row 1 is 10 + 0x20004 = 0x2000E. The largest offset within a ROM is 100 + 27 = 127, so
    // a tile stays inside its 128 bits.
    constexpr uint32_t X[16] = {3, 2, 1, 0, 11, 10, 9, 8, 19, 18, 17, 16, 27, 26, 25, 24};
    constexpr uint32_t Y[16] = {4,  0x20004, 0,  0x20000, 36,  0x20024, 32, 0x20020,
                                68, 0x20044, 64, 0x20040, 100, 0x20064, 96, 0x20060};
    for (int i = 0; i < 16; i++) l.xoffset[i] = X[i], l.yoffset[i] = Y[i];
    l.charincrement = 128;
    return l;
}

// The layouts are named objects rather than temporaries because the decode tables below hold their
// addresses.
constexpr GraphicsLayout mcr68_tiles = tile_layout();
constexpr GraphicsLayout zwackery_tiles = zwackery_tile_layout();
constexpr GraphicsLayout mcr68_sprites = sprite_layout();

// The order of the entries fixes the set numbers: tiles are set 0 and sprites set 1. Both start at
// colour 0 and so share the same colours.
const GraphicsDecodeEntry mcr68_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &mcr68_tiles, 0, 4},
    {MEMREGION_GFX2, 0, &mcr68_sprites, 0, 4},
    {},
};

// Set 2 is the foreground copy of set 0 (the palette set-up keeps only its
// colours 128-255).
const GraphicsDecodeEntry zwackery_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &zwackery_tiles, 0, 16},
    {MEMREGION_GFX2, 0, &mcr68_sprites, 2048, 32},
    {MEMREGION_GFX1, 0, &zwackery_tiles, 0, 16},
    {},
};

// ---------------------------------------------------------------------------
// Machines

enum class Sound { board_b, dac6809_b, williams };

// The empty slot ends the list, and the copy loop in mcr68_machine depends on it.
const SoundSlot board_b_sound[] = {{SOUND_DAC, &mcr_one_dac_config}, {}};
const SoundSlot two_dac_sound[] = {{SOUND_DAC, &mcr_two_dac_config}, {}};

// Builds the description common to all these boards; the memory maps and the sound hardware are
// the parameters. It returns a value, so zwackery_machine can alter its copy without touching the
// others.
MachineDescription mcr68_machine(const ReadRange* readmem, const WriteRange* writemem, Sound sound) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, CLOCK, readmem, writemem, nullptr, nullptr, mcr68_vblank_interrupt, 1};
    const SoundSlot* slots = board_b_sound;
    // Slot 1 gets the sound processor in each case. The 6809 case also puts board B in slot 2,
    // which is why spyhunt2_init patches MEMREGION_CPU3 and spyhunt2_control_w suspends processor
    // 2.
    switch (sound) {
    case Sound::board_b: m.cpu[1] = mcr_dac68k_b_cpu_slot; break;
    case Sound::dac6809_b:
        m.cpu[1] = mcr_dac6809_cpu_slot;
        m.cpu[2] = mcr_dac68k_b_cpu_slot;
        slots = two_dac_sound;
        break;
    case Sound::williams:
        m.cpu[1] = williams_cvsd_cpu;
        slots = williams_cvsd_sound;
        break;
    }
    // Stops at the empty slot or when the description is full, whichever comes first.
    for (int i = 0; i < MAX_SOUND && slots[i].sound_type; i++) m.sound[i] = slots[i];
    m.frames_per_second = 30.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = mcr68_machine_start;
    m.screen_width = 512;
    m.screen_height = 480;
    // The bounds are inclusive: 0-511 by 0-479 is the full 512 x 480 screen.
    m.visible_area = {0, 511, 0, 479};
    m.gfxdecodeinfo = mcr68_gfxdecodeinfo;
    m.total_colors = 128;
    m.color_table_len = 128;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = mcr68_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.nvram_handler = mcr_board_nvram_io;
    return m;
}

MachineDescription zwackery_machine() {
    // Starts from the common machine for its screen, timing, interrupt and single-DAC sound list;
    // the lines below replace what differs. The board B processor chosen by this argument is
    // overwritten with board A's.
    MachineDescription m = mcr68_machine(zwackery_readmem, zwackery_writemem, Sound::board_b);
    m.cpu[0].clock = ZWACKERY_CLOCK;
    m.cpu[1] = mcr_dac68k_a_cpu_slot;
    // Takes the place of mcr68_machine_start, as this machine is the one with the PIA chips in its
    // map.
    m.init_machine = mcr68_pia_machine_start;
    m.gfxdecodeinfo = zwackery_gfxdecodeinfo;
    m.total_colors = 4096;
    m.color_table_len = 4096;
    m.vh_init_palette = zwackery_palette_init;
    m.vh_update = zwackery_video_update;
    return m;
}

}  // namespace

MachineDescription machine_zwackery = zwackery_machine();
// Also used by Blasted, so a change here affects both games. What sets them apart is done in
// xenophob_init and blasted_init.
MachineDescription machine_xenophob = mcr68_machine(xenophob_readmem, xenophob_writemem, Sound::board_b);
MachineDescription machine_spyhunt2 = mcr68_machine(xenophob_readmem, xenophob_writemem, Sound::dac6809_b);
MachineDescription machine_archrivl = mcr68_machine(xenophob_readmem, xenophob_writemem, Sound::williams);
MachineDescription machine_trisport = mcr68_machine(trisport_readmem, trisport_writemem, Sound::williams);
MachineDescription machine_pigskin = mcr68_machine(pigskin_readmem, pigskin_writemem, Sound::williams);

// ---------------------------------------------------------------------------
// Input ports

namespace {

using namespace mcr_ports;

// ORed into an input type to assign it to a player; inputs without such a flag, or with a macro
// argument of 0, belong to player 1.
constexpr uint32_t P2 = IPF_PLAYER2, P3 = IPF_PLAYER3;

// The switch is active low: the bit reads 1 when off, which is also the default.
#define RACK_ADVANCE                                                                                           \
    label(0x80, 0x80, "Rack Advance", IPF_CHEAT_ONLY), keys(KEYCODE_F1), choice(0x80, "Off"), choice(0x00, "On")
#define COINAGE_3                                                                                              \
    label(0x03, 0x03, "Coinage"), choice(0x02, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),             \
        choice(0x01, "1 Coin/2 Credits")
// One player's eight bits, moved by `shift` to the lower or upper byte of a port. Button 3 comes
// before button 2 in bit order, and the top bit is unused.
#define XENO_PLAYER(shift, player)                                                                             \
    lo(0x01 << (shift), IPT_JOYSTICK_UP | (player)), lo(0x02 << (shift), IPT_JOYSTICK_DOWN | (player)),          \
        lo(0x04 << (shift), IPT_JOYSTICK_LEFT | (player)), lo(0x08 << (shift), IPT_JOYSTICK_RIGHT | (player)),    \
        lo(0x10 << (shift), IPT_BUTTON1 | (player)), lo(0x20 << (shift), IPT_BUTTON3 | (player)),                 \
        lo(0x40 << (shift), IPT_BUTTON2 | (player)), nc(0x80 << (shift))
// Active-high bits, as pick() tests for set bits. The order of directions is an argument because
// the port handlers of Arch Rivals and Pigskin assign different meanings to the same bits.
#define STICKS_HIGH(first, second, third, fourth, player)                                                      \
    hi(0x01, first | (player)), hi(0x02, second | (player)), hi(0x04, third | (player)), hi(0x08, fourth | (player))
// Separate from MCR_SERVICE because these boards have the switch at bit 5 instead of bit 7.
#define TRISPORT_SERVICE                                                                                       \
    label(0x20, 0x20, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x20, "Off"), choice(0x00, "On")

}  // namespace

// Three players in two ports: player 1 is in the upper byte of port 0, player 3 in the lower byte
// of port 1 and player 2 in its upper byte.
const InputPortTemplate input_ports_xenophob[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_COIN3), nc(0x18), unk(0x20), lo(0x40, IPT_TILT),
    MCR_SERVICE(0x80), XENO_PLAYER(8, 0),
    PORT_START, XENO_PLAYER(0, P3), XENO_PLAYER(8, P2),
    PORT_START, nc(0x03), label(0x04, 0x04, "Free Play"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Coins per Life Unit"), choice(0x08, "1"), choice(0x00, "2"),
    label(0x10, 0x10, "Life Unit"), choice(0x10, "1000"), choice(0x00, "2000"),
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0xC0, 0x00, "Difficulty"), choice(0x40, "Easy"), choice(0x00, "Medium"), choice(0x80, "Hard"), nc(0xFF00),
    LIST_END,
};

// Ports 3 to 6 must stay in this order, pedals before wheels and player 2 before player 1, because
// spyhunt2_port0_r picks them by number. Inserting a port ahead of them would shift the selection.
const InputPortTemplate input_ports_spyhunt2[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2),
    lo(0x10, IPT_TILT), unk(0x20), lo(0x40, IPT_SERVICE), MCR_SERVICE(0x80), bit(0xFF00, 0x0000, IPT_UNKNOWN),
    PORT_START, lo(0x01, IPT_BUTTON5 | P2), lo(0x02, IPT_BUTTON6 | P2), lo(0x04, IPT_BUTTON7 | P2), nc(0x08),
    lo(0x10, IPT_BUTTON5), lo(0x20, IPT_BUTTON6), lo(0x40, IPT_BUTTON7), nc(0x80), lo(0x100, IPT_BUTTON3 | P2),
    lo(0x200, IPT_BUTTON2 | P2), lo(0x400, IPT_BUTTON1 | P2), lo(0x800, IPT_BUTTON4 | P2), lo(0x1000, IPT_BUTTON3),
    lo(0x2000, IPT_BUTTON2), lo(0x4000, IPT_BUTTON1), lo(0x8000, IPT_BUTTON4),
    PORT_START, COINAGE_3, label(0x04, 0x04, "Free Play"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x18, 0x08, "Point Threshholds"), choice(0x08, "Easy"), choice(0x18, "Medium"), choice(0x10, "Hard"),
    choice(0x00, "Hardest"),
    label(0x60, 0x60, "Free Timer After"), choice(0x00, "30 sec"), choice(0x40, "45 sec"), choice(0x60, "60 sec"),
    choice(0x20, "90 sec"), RACK_ADVANCE, nc(0xFF00),
    PORT_START, bit(0xFF, 0x30, IPT_PEDAL | IPF_REVERSE_DIRECTION | P2), analog(48, 255, 100, 10),
    PORT_START, bit(0xFF, 0x30, IPT_PEDAL | IPF_REVERSE_DIRECTION), analog(48, 255, 100, 10),
    PORT_START, bit(0xFF, 0x80, IPT_PADDLE | IPF_REVERSE_DIRECTION | P2), analog(16, 240, 80, 10),
    PORT_START, bit(0xFF, 0x80, IPT_PADDLE | IPF_REVERSE_DIRECTION), analog(16, 240, 80, 10),
    LIST_END,
};

// Bits 0x100 and 0x200 each appear twice, so a player's fire button and start key act on the same
// bit.
const InputPortTemplate input_ports_blasted[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), nc(0x04), nc(0x08), lo(0x10, IPT_TILT), nc(0x20),
    lo(0x40, IPT_COIN4), MCR_SERVICE(0x80), lo(0x100, IPT_BUTTON1), lo(0x100, IPT_START1),
    lo(0x200, IPT_BUTTON1 | P2), lo(0x200, IPT_START2), nc(0x400), nc(0x800), nc(0xF000),
    PORT_START, lo(0x01, IPT_JOYSTICK_UP), lo(0x02, IPT_JOYSTICK_RIGHT), lo(0x04, IPT_JOYSTICK_DOWN),
    lo(0x08, IPT_JOYSTICK_LEFT), lo(0x10, IPT_JOYSTICK_UP | P2), lo(0x20, IPT_JOYSTICK_RIGHT | P2),
    lo(0x40, IPT_JOYSTICK_DOWN | P2), lo(0x80, IPT_JOYSTICK_LEFT | P2), nc(0xFF00),
    PORT_START, COINAGE_3, label(0x0C, 0x00, "Difficulty"), choice(0x08, "Easy"), choice(0x00, "Medium"),
    choice(0x04, "Hard"), label(0x20, 0x20, "Dollar Receptor"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"), RACK_ADVANCE, nc(0xFF00),
    LIST_END,
};

// Port 1 is blank because archrivl_port1_r answers at its address. Port 3 is not mapped for the
// 68000; it only feeds that handler, which expects up, down, left, right from bit 0 for each
// player.
const InputPortTemplate input_ports_archrivl[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), nc(0x0C), lo(0x10, IPT_TILT), nc(0x20), lo(0x40, IPT_COIN4),
    MCR_SERVICE(0x80), lo(0x100, IPT_START1), lo(0x200, IPT_START2), nc(0xC00), lo(0x1000, IPT_BUTTON1),
    lo(0x2000, IPT_BUTTON2), lo(0x4000, IPT_BUTTON1 | P2), lo(0x8000, IPT_BUTTON2 | P2),
    PORT_START, nc(0xFFFF, true),
    PORT_START, label(0x03, 0x03, "Game Time"), choice(0x03, "Preset Time"), choice(0x02, "Preset + 10sec"),
    choice(0x01, "Preset + 20sec"), choice(0x00, "Preset + 30sec"),
    label(0x1C, 0x1C, "Coinage"), choice(0x14, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"),
    choice(0x1C, "1 Coin/1 Credit"), choice(0x10, "2 Coins/3 Credits"), choice(0x0C, "1 Coin/2 Credits"),
    choice(0x08, "1 Coin/3 Credits"), choice(0x04, "1 Coin/5 Credits"), choice(0x00, "1 Coin/6 Credits"),
    label(0x20, 0x20, "Team Names"), choice(0x20, "Default"), choice(0x00, "Hometown Heroes"),
    label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Free Play"), choice(0x80, "Off"), choice(0x00, "On"), nc(0xFF00),
    PORT_START, STICKS_HIGH(IPT_JOYSTICK_UP, IPT_JOYSTICK_DOWN, IPT_JOYSTICK_LEFT, IPT_JOYSTICK_RIGHT, 0),
    hi(0x10, IPT_JOYSTICK_UP | P2), hi(0x20, IPT_JOYSTICK_DOWN | P2), hi(0x40, IPT_JOYSTICK_LEFT | P2),
    hi(0x80, IPT_JOYSTICK_RIGHT | P2),
    LIST_END,
};

// Ports 3 and 4 are the two trackball axes that trisport_port1_r folds into the upper byte of port
// 1. Button 1 and start share bit 0x1000.
const InputPortTemplate input_ports_trisport[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), nc(0x0C), lo(0x10, IPT_TILT), TRISPORT_SERVICE,
    lo(0x40, IPT_COIN4), unk(0x80), nc(0xF00), lo(0x1000, IPT_BUTTON1), lo(0x1000, IPT_START1),
    lo(0x2000, IPT_BUTTON2), nc(0xC000),
    PORT_START, nc(0xFF), nc(0xFF00, true),
    PORT_START, label(0x07, 0x07, "Coinage"), choice(0x02, "4 Coins/1 Credit"), choice(0x03, "3 Coins/1 Credit"),
    choice(0x06, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"), choice(0x05, "1 Coin/2 Credits"),
    choice(0x04, "1 Coin/3 Credits"), choice(0x01, "Free Play"), choice(0x00, "Battery Options"),
    label(0x18, 0x18, "Pool Turns"), choice(0x10, "5"), choice(0x08, "6"), choice(0x18, "7"), choice(0x00, "8"),
    label(0x20, 0x20, "Bowling Difficulty"), choice(0x20, "Standard"), choice(0x00, "Advanced"),
    label(0x40, 0x40, "Shot Timer"), choice(0x00, "Slower"), choice(0x40, "Standard"),
    label(0x80, 0x80, "Golf Holes"), choice(0x80, "3"), choice(0x00, "4"), nc(0xFF00),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X), analog(0, 0, 100, 20),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y | IPF_REVERSE_DIRECTION), analog(0, 0, 100, 20),
    LIST_END,
};

// Player 1's stick appears twice: as four active-low bits in port 0 and, through port 3, as the
// code that pigskin_port1_r builds. In port 3 the order is right, left, up, down, and the handlers
// depend on it.
const InputPortTemplate input_ports_pigskin[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2),
    lo(0x10, IPT_TILT), TRISPORT_SERVICE, lo(0x40, IPT_COIN4), unk(0x80), lo(0x100, IPT_JOYSTICK_UP),
    lo(0x200, IPT_JOYSTICK_DOWN), lo(0x400, IPT_JOYSTICK_LEFT), lo(0x800, IPT_JOYSTICK_RIGHT),
    lo(0x1000, IPT_BUTTON1), lo(0x2000, IPT_BUTTON2), lo(0x4000, IPT_BUTTON3), nc(0x8000),
    PORT_START, nc(0x0F), lo(0x10, IPT_BUTTON1 | P2), lo(0x20, IPT_BUTTON2 | P2), lo(0x40, IPT_BUTTON3 | P2),
    nc(0x80), nc(0xFF00, true),
    PORT_START, label(0x03, 0x03, "Game Time"), choice(0x00, "Shortest"), choice(0x02, "Short"),
    choice(0x03, "Medium"), choice(0x01, "Long"),
    label(0x0C, 0x0C, "Coinage"), choice(0x08, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"),
    choice(0x00, "Free Play"), choice(0x04, "Set Your Own"),
    label(0x10, 0x10, "Demo Sounds"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x20, "Test Switch"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Coin Chutes"), choice(0x00, "Individual"), choice(0x40, "Common"),
    label(0x80, 0x80, "Joystick"), choice(0x80, "Standard"), choice(0x00, "Rotated"), nc(0xFF00, true),
    PORT_START, STICKS_HIGH(IPT_JOYSTICK_RIGHT, IPT_JOYSTICK_LEFT, IPT_JOYSTICK_UP, IPT_JOYSTICK_DOWN, 0),
    hi(0x10, IPT_JOYSTICK_RIGHT | P2), hi(0x20, IPT_JOYSTICK_LEFT | P2), hi(0x40, IPT_JOYSTICK_UP | P2),
    hi(0x80, IPT_JOYSTICK_DOWN | P2),
    LIST_END,
};

// No range of the Zwackery maps reads these ports, so their order matters to whatever code reads
// them by number. The last port is a dial, with Z and X given as its keys.
const InputPortTemplate input_ports_zwackery[] = {
    PORT_START, lo(0x01, IPT_START1), lo(0x02, IPT_START2), lo(0x04, IPT_COIN1), lo(0x08, IPT_COIN2),
    label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x10, "Off"), choice(0x00, "On"),
    lo(0x20, IPT_COIN4), lo(0x40, IPT_TILT), lo(0x80, IPT_BUTTON1),
    PORT_START, lo(0x01, IPT_JOYSTICK_LEFT), lo(0x02, IPT_JOYSTICK_RIGHT), lo(0x04, IPT_JOYSTICK_DOWN),
    lo(0x08, IPT_JOYSTICK_UP), nc(0xF0, true),
    PORT_START, lo(0x01, IPT_BUTTON3), nc(0x3E, true), lo(0x40, IPT_BUTTON2), lo(0x80, IPT_BUTTON4),
    PORT_START, nc(0xFF),
    PORT_START, label(0x07, 0x00, "Coinage"), choice(0x05, "6 Coins/1 Credit"), choice(0x04, "5 Coins/1 Credit"),
    choice(0x03, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x07, "Free Play"),
    label(0x38, 0x00, "Buy-in"), choice(0x00, "1 coin"), choice(0x08, "2 coins"), choice(0x10, "3 coins"),
    choice(0x18, "4 coins"), choice(0x20, "5 coins"), choice(0x28, "6 coins"), choice(0x30, "7 coins"),
    choice(0x38, "None"),
    label(0xC0, 0x00, "Difficulty"), choice(0xC0, "Easier"), choice(0x00, "Normal"), choice(0x40, "Harder"),
    choice(0x80, "Hardest"),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION), analog(0, 0, 50, 10), keys(KEYCODE_Z),
    keys(KEYCODE_X),
    LIST_END,
};

#undef RACK_ADVANCE
#undef COINAGE_3
#undef XENO_PLAYER
#undef STICKS_HIGH
#undef TRISPORT_SERVICE

// ---------------------------------------------------------------------------
// ROM lists

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The last argument is the checksum, left at 0 for each file.
#define L(name, at, size) ROM_LOAD(name, at, size, 0)
// Interleaves two pairs of 64 KB ROMs: `a` supplies the bytes at even addresses from 0 and `b`
// those at odd ones, then `c` and `d` do the same from 0x20000. Together they fill 0x40000 bytes.
// Swapping the names of a pair would swap the bytes of every word.
#define WORDS4(region, size, a, b, c, d)                                                                       \
    ROM_REGION(size, region), L(a, 0x00000, 0x10000 | ALT), L(b, 0x00001, 0x10000 | ALT),                      \
        L(c, 0x20000, 0x10000 | ALT), L(d, 0x20001, 0x10000 | ALT)
#define PROGRAM(a, b, c, d) WORDS4(MEMREGION_CPU1, 0x40000, a, b, c, d)
#define TILES ROM_REGION(0x20000, MEMREGION_GFX1 | MEMREGION_DISPOSE)
// The second ROM goes to 0x10000 even at 32 KB, because tile_layout looks for its planes there.
// The gap after each ROM is kept out of reach by the tile mask of 2047.
#define TILES_32K(a, b) TILES, L(a, 0x00000, 0x8000), L(b, 0x10000, 0x8000)
#define TILES_64K(a, b) TILES, L(a, 0x00000, 0x10000), L(b, 0x10000, 0x10000)
#define SPRITES ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE)
// The 0x20000 spacing is the 0x100000-bit ROM step in sprite_layout; the two have to change
// together.
#define SPRITES_128K(a, b, c, d)                                                                                \
    SPRITES, L(a, 0x00000, 0x20000), L(b, 0x20000, 0x20000), L(c, 0x40000, 0x20000), L(d, 0x60000, 0x20000)
// Leaves the 64 KB after each ROM free for the copies the inits make with sound_copy. The third
// size is an argument because that ROM is 32 KB in one game and 64 KB in another.
#define WILLIAMS(a, b, c, size_c)                                                                               \
    ROM_REGION(0x70000, MEMREGION_CPU2), L(a, 0x10000, 0x10000), L(b, 0x30000, 0x10000), L(c, 0x50000, size_c)

// The sprite ROMs are half size but keep the full spacing, so sprite codes above 511 would fall
// into the gaps; xenophob_init masks them off.
const RomModule rom_xenophob[] = {
    PROGRAM("xeno_pro.3c", "xeno_pro.3b", "xeno_pro.2c", "xeno_pro.2b"),
    WORDS4(MEMREGION_CPU2, 0x40000, "xeno_snd.u7", "xeno_snd.u17", "xeno_snd.u8", "xeno_snd.u18"),
    TILES_32K("xeno_bg.11d", "xeno_bg.12d"),
    SPRITES, L("xeno_fg.7j", 0x00000, 0x10000), L("xeno_fg.8j", 0x20000, 0x10000), L("xeno_fg.9j", 0x40000, 0x10000),
    L("xeno_fg.10j", 0x60000, 0x10000),
    ROM_LIST_END(),
};

// The 6809's two ROMs fill the top half of its 64 KB space. Board B's program is loaded in full,
// then spyhunt2_init overwrites its first 0x102 bytes.
const RomModule rom_spyhunt2[] = {
    PROGRAM("3c", "3b", "2c", "2b"),
    ROM_REGION(0x10000, MEMREGION_CPU2), L("turbo-cs.u5", 0x08000, 0x4000), L("turbo-cs.u4", 0x0C000, 0x4000),
    WORDS4(MEMREGION_CPU3, 0x40000, "u7", "u17", "u8", "u18"),
    TILES_32K("bg0.11d", "bg1.12d"),
    SPRITES_128K("fg0.7j", "fg1.8j", "fg2.9j", "fg3.10j"),
    ROM_LIST_END(),
};

const RomModule rom_blasted[] = {
    PROGRAM("3c", "3b", "2c", "2b"),
    WORDS4(MEMREGION_CPU2, 0x40000, "blasted.u7", "blasted.u17", "blasted.u8", "blasted.u18"),
    TILES_32K("11d", "12d"),
    SPRITES_128K("fg0", "fg1", "fg2", "fg3"),
    ROM_LIST_END(),
};

// All three sound ROMs are 32 KB, which the WILLIAMS macro does not cover, as it takes the first
// two as 64 KB. archrivl_init doubles them.
const RomModule rom_archrivl[] = {
    PROGRAM("3c-rev2", "3b-rev2", "2c-rev2", "2b-rev2"),
    ROM_REGION(0x70000, MEMREGION_CPU2), L("u4.snd", 0x10000, 0x8000), L("u19.snd", 0x30000, 0x8000),
    L("u20.snd", 0x50000, 0x8000),
    TILES_64K("11d-rev1", "12d-rev1"),
    SPRITES_128K("7j-rev1", "8j-rev1", "9j-rev1", "10j-rev1"),
    ROM_LIST_END(),
};

// Differs from rom_archrivl in the program ROMs alone, so both sets can share the machine, ports
// and init.
const RomModule rom_archriv2[] = {
    PROGRAM("archrivl.4", "archrivl.2", "archrivl.3", "archrivl.1"),
    ROM_REGION(0x70000, MEMREGION_CPU2), L("u4.snd", 0x10000, 0x8000), L("u19.snd", 0x30000, 0x8000),
    L("u20.snd", 0x50000, 0x8000),
    TILES_64K("11d-rev1", "12d-rev1"),
    SPRITES_128K("7j-rev1", "8j-rev1", "9j-rev1", "10j-rev1"),
    ROM_LIST_END(),
};

// The third sound ROM is 32 KB, matching the extra doubling step in trisport_init.
const RomModule rom_trisport[] = {
    PROGRAM("la3.a5", "la3.b5", "la3.a6", "la3.b6"),
    WILLIAMS("sl1-snd.u4", "sl1-snd.u19", "sl1-snd.u20", 0x8000),
    TILES_64K("la2.e2", "la2.e1"),
    SPRITES_128K("la2.h15", "la2.h17", "la2.h18", "la2.h14"),
    ROM_LIST_END(),
};

const RomModule rom_pigskin[] = {
    PROGRAM("pigskin.a5", "pigskin.b5", "pigskin.a6", "pigskin.b6"),
    WILLIAMS("pigskin.u4", "pigskin.u19", "pigskin.u20", 0x10000),
    TILES_64K("pigskin.e2", "pigskin.e1"),
    SPRITES_128K("pigskin.h15", "pigskin.h17", "pigskin.h18", "pigskin.h14"),
    ROM_LIST_END(),
};

// Seven interleaved pairs of 16 KB chips make up the program, to 0x37FFF. The tile chips lie
// 0x4000 bytes apart, as zwackery_tile_layout expects. Each sprite slot holds two 16 KB chips,
// enough for 256 sprites. MEMREGION_GFX3 lacks the dispose flag the other graphics regions carry.
const RomModule rom_zwackery[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), L("pro0.bin", 0x00000, 0x4000 | ALT), L("pro1.bin", 0x00001, 0x4000 | ALT),
    L("pro2.bin", 0x08000, 0x4000 | ALT), L("pro3.bin", 0x08001, 0x4000 | ALT), L("pro4.bin", 0x10000, 0x4000 | ALT),
    L("pro5.bin", 0x10001, 0x4000 | ALT), L("pro6.bin", 0x18000, 0x4000 | ALT), L("pro7.bin", 0x18001, 0x4000 | ALT),
    L("pro8.bin", 0x20000, 0x4000 | ALT), L("pro9.bin", 0x20001, 0x4000 | ALT), L("pro10.bin", 0x28000, 0x4000 | ALT),
    L("pro11.bin", 0x28001, 0x4000 | ALT), L("pro12.bin", 0x30000, 0x4000 | ALT),
    L("pro13.bin", 0x30001, 0x4000 | ALT),
    ROM_REGION(0x20000, MEMREGION_CPU2), L("csd7.bin", 0x0000, 0x2000 | ALT), L("csd17.bin", 0x0001, 0x2000 | ALT),
    L("csd8.bin", 0x4000, 0x2000 | ALT), L("csd18.bin", 0x4001, 0x2000 | ALT),
    ROM_REGION(0x20000, MEMREGION_GFX1 | MEMREGION_DISPOSE), L("tileh.bin", 0x0000, 0x4000), L("tileg.bin", 0x4000, 0x4000),
    ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE), L("spr6h.bin", 0x00000, 0x4000),
    L("spr7h.bin", 0x04000, 0x4000), L("spr6j.bin", 0x20000, 0x4000), L("spr7j.bin", 0x24000, 0x4000),
    L("spr10h.bin", 0x40000, 0x4000), L("spr11h.bin", 0x44000, 0x4000), L("spr10j.bin", 0x60000, 0x4000),
    L("spr11j.bin", 0x64000, 0x4000),
    ROM_REGION(0x8000, MEMREGION_GFX3), L("tilef.bin", 0x0001, 0x4000 | ALT), L("tilee.bin", 0x0000, 0x4000 | ALT),
    ROM_LIST_END(),
};

#undef L
#undef WORDS4
#undef PROGRAM
#undef TILES
#undef TILES_32K
#undef TILES_64K
#undef SPRITES
#undef SPRITES_128K
#undef WILLIAMS

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(id, parent, desc, year, machine, ports, init, flags)                                           \
    extern const GameEntry driver_##id = {"mcr68", parent, #id, desc, year, "Bally Midway", &machine, ports, init, \
                                          rom_##id, flags};

// The id is pasted into both names, so an entry needs a matching rom_ list and yields a driver_
// object. Arch Rivals rev 2.0 refers to driver_archrivl and must come after it.
VORN_GAME(xenophob, &driver_root, "Xenophobe", "1987", machine_xenophob, input_ports_xenophob, xenophob_init, 0)
VORN_GAME(spyhunt2, &driver_root, "Spy Hunter 2", "1987", machine_spyhunt2, input_ports_spyhunt2, spyhunt2_init, 0)
VORN_GAME(blasted, &driver_root, "Blasted", "1988", machine_xenophob, input_ports_blasted, blasted_init, 0)
VORN_GAME(archrivl, &driver_root, "Arch Rivals (rev 4.0)", "1989", machine_archrivl, input_ports_archrivl,
          archrivl_init, 0)
VORN_GAME(archriv2, &driver_archrivl, "Arch Rivals (rev 2.0)", "1989", machine_archrivl, input_ports_archrivl,
          archrivl_init, 0)
VORN_GAME(trisport, &driver_root, "Tri-Sports", "1989", machine_trisport, input_ports_trisport, trisport_init, 0x6)
VORN_GAME(zwackery, &driver_root, "Zwackery", "1984", machine_zwackery, input_ports_zwackery, zwackery_init, 0)
VORN_GAME(pigskin, &driver_root, "Pigskin 621AD", "1990", machine_pigskin, input_ports_pigskin, pigskin_init, 0)

#undef VORN_GAME
