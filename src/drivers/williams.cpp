// The Williams boards: a 6809 main CPU at 1 MHz drawing into a 4-bit bitmap
// (with a blitter from Robotron on), a 6808 sound CPU with a DAC behind a
// 6821 PIA, and a CMOS RAM. Defender and its clones, Mayday and Colony 7 on
// the Defender board; Stargate, Robotron, Joust, Bubbles, Splat and Sinistar
// (with speech) on the second board; Blaster; and the second generation
// (Mystic Marathon, Turkey Shoot, Inferno, Joust 2 with its CVSD board).
// Game entries, machines, maps, ROM lists and input ports. No file names or
// checksums are known: the files follow the <game>.<region>.<n> scheme and
// are checked by length.
#include "drivers/williams.h"

#include "boardlogic/6821pia.h"
#include "boardlogic/williams.h"
#include "boardsound/williams.h"
#include "boardvideo/williams.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/hc55516.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// ---------------------------------------------------------------------------
// Main CPU maps

const ReadRange defender_readmem[] = {
    {0x0000, 0x97FF, MAP_BANK1},
    {0x9800, 0xBFFF, MAP_RAM},
    {0xC000, 0xCFFF, MAP_BANK2},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};
// Reads and writes at one address can go to different places. Writes to 0000-97FF go to
// williams_videoram_w whatever bank 1 shows to reads, and writes to D000-DFFF select a bank while
// reads there return fixed ROM. The short C000-C00F entry overlaps the bank 2 window and ties
// palette_ram to the first 16 bytes of it.
const WriteRange defender_writemem[] = {
    {0x0000, 0x97FF, williams_videoram_w, nullptr, &williams_videoram_size},
    {0x9800, 0xBFFF, MAP_RAM},
    {0xC000, 0xCFFF, MAP_BANK2},
    {0xC000, 0xC00F, MAP_RAM, &palette_ram},
    {0xD000, 0xDFFF, defender_bank_select_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// Bank 1 is a read window only, as writes to the same range have their own handler in the write
// map. WILLIAMS_ROMS and SINISTAR_ROMS load 0x9000 bytes at 0000, so the banked ROM ends at 8FFF
// although the window runs on to 97FF.
const ReadRange williams_readmem[] = {
    {0x0000, 0x97FF, MAP_BANK1},
    {0x9800, 0xBFFF, MAP_RAM},
    {0xC804, 0xC807, PIA6821_chip0_r},
    {0xC80C, 0xC80F, PIA6821_chip1_r},
    {0xCB00, 0xCB00, williams_video_counter_r},
    {0xCC00, 0xCFFF, MAP_RAM},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};
// Writes below 9800 reach the video RAM handler even while reads of the same addresses show ROM,
// so a program can draw from ROM data without switching back first. Unlike Defender's, the 16
// palette bytes have a handler of their own, and the two PIAs and the blitter sit at fixed
// addresses outside any bank.
const WriteRange williams_writemem[] = {
    {0x0000, 0x97FF, williams_videoram_w, nullptr, &williams_videoram_size},
    {0x9800, 0xBFFF, MAP_RAM},
    {0xC000, 0xC00F, palette_ram_bgr233_w, &palette_ram},
    {0xC804, 0xC807, PIA6821_chip0_w},
    {0xC80C, 0xC80F, PIA6821_chip1_w},
    {0xC900, 0xC900, williams_vram_select_w},
    {0xCA00, 0xCA07, williams_blitter_w, &williams_blitterram},
    {0xCBFF, 0xCBFF, watchdog_kick_w},
    {0xCC00, 0xCFFF, MAP_RAM},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};

// The low window is split at 4000 so that its two parts can show different banks at the same time.
// It also ends at 96FF, one 256-byte page earlier than on the Williams map, and RAM starts at
// 9700; the write map has to keep the same border.
const ReadRange blaster_readmem[] = {
    {0x0000, 0x3FFF, MAP_BANK1},
    {0x4000, 0x96FF, MAP_BANK2},
    {0x9700, 0xBFFF, MAP_RAM},
    {0xC804, 0xC807, PIA6821_chip0_r},
    {0xC80C, 0xC80F, PIA6821_chip1_r},
    {0xCB00, 0xCB00, williams_video_counter_r},
    {0xCC00, 0xCFFF, MAP_RAM},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};
// BB00 and BC00 are ordinary RAM to the CPU. They have entries of their own, 256 bytes each, only
// to give blaster_color_bytes and blaster_line_flags their addresses, and the RAM entries on both
// sides keep 9700-BFFF writable without a gap.
const WriteRange blaster_writemem[] = {
    {0x0000, 0x96FF, williams_videoram_w, nullptr, &williams_videoram_size},
    {0x9700, 0xBAFF, MAP_RAM},
    {0xBB00, 0xBBFF, MAP_RAM, &blaster_color_bytes},
    {0xBC00, 0xBCFF, MAP_RAM, &blaster_line_flags},
    {0xBD00, 0xBFFF, MAP_RAM},
    {0xC000, 0xC00F, palette_ram_bgr233_w, &palette_ram},
    {0xC804, 0xC807, PIA6821_chip0_w},
    {0xC80C, 0xC80F, PIA6821_chip1_w},
    {0xC900, 0xC900, blaster_vram_select_w},
    {0xC940, 0xC940, blaster_remap_select_w},
    {0xC980, 0xC980, blaster_bank_select_w},
    {0xC9C0, 0xC9C0, blaster_video_control_w, &blaster_video_control},
    {0xCA00, 0xCA07, williams_blitter_w, &williams_blitterram},
    {0xCBFF, 0xCBFF, watchdog_kick_w},
    {0xCC00, 0xCFFF, MAP_RAM},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};

// Three windows cover 0000-8FFF, and RAM follows at 9000. PIA chip 1 comes before chip 0 here, the
// reverse of the earlier boards, so the C980 and C984 entries must not be put into the usual
// order.
const ReadRange williams2_readmem[] = {
    {0x0000, 0x7FFF, MAP_BANK1},
    {0x8000, 0x87FF, MAP_BANK2},
    {0x8800, 0x8FFF, MAP_BANK3},
    {0x9000, 0xC7FF, MAP_RAM},
    {0xC980, 0xC983, PIA6821_chip1_r},
    {0xC984, 0xC987, PIA6821_chip0_r},
    {0xCBE0, 0xCBE0, williams_video_counter_r},
    {0xCC00, 0xCFFF, MAP_RAM},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};
// One handler takes all writes to 0000-8FFF, across the three read windows, so it has to tell from
// the offset and the current bank what is being written. The scroll and blit window registers are
// plain RAM bytes reached through pointers, and no handler runs when they change.
const WriteRange williams2_writemem[] = {
    {0x0000, 0x8FFF, williams2_videoram_w, nullptr, &williams_videoram_size},
    {0x9000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC800, williams2_bank_select_w},
    {0xC880, 0xC887, williams_blitter_w, &williams_blitterram},
    {0xC900, 0xC900, watchdog_kick_w},
    {0xC980, 0xC983, PIA6821_chip1_w},
    {0xC984, 0xC987, PIA6821_chip0_w},
    {0xC98C, 0xC98C, williams2_7segment_w},
    {0xCB00, 0xCB00, williams2_fg_select_w},
    {0xCB20, 0xCB20, williams2_bg_select_w},
    {0xCB40, 0xCB40, MAP_RAM, &williams2_scroll_lo},
    {0xCB60, 0xCB60, MAP_RAM, &williams2_scroll_hi},
    {0xCB80, 0xCB80, MAP_RAM},
    {0xCBA0, 0xCBA0, MAP_RAM, &williams2_blit_window},
    {0xCC00, 0xCFFF, MAP_RAM},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// Sound CPU maps

const ReadRange sound_readmem[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x0400, 0x0403, PIA6821_chip2_r},
    {0x8400, 0x8403, PIA6821_chip2_r},
    {0xB000, 0xFFFF, MAP_ROM},
    {},
};
// The PIA answers at 0400 and at 8400 and both entries lead to the same chip 2, so a change to one
// must be made to the other, and in the read map too. The ROM range starts at B000 because
// Sinistar loads a 0x4000-byte file there; the other games on this map fill only the top of it.
const WriteRange sound_writemem[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x0400, 0x0403, PIA6821_chip2_w},
    {0x8400, 0x8403, PIA6821_chip2_w},
    {0xB000, 0xFFFF, MAP_ROM},
    {},
};
// The second generation's sound board has twice the RAM, one PIA address range at 2000 and 8 KB of
// ROM at E000, which matches the 0x2000-byte sound file in WILLIAMS2_ROMS.
const ReadRange sound2_readmem[] = {
    {0x0000, 0x00FF, MAP_RAM},
    {0x2000, 0x2003, PIA6821_chip2_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};
// Only chip 2 is mapped here, as on the older sound board; chips 0 and 1 belong to the main CPU.
const WriteRange sound2_writemem[] = {
    {0x0000, 0x00FF, MAP_RAM},
    {0x2000, 0x2003, PIA6821_chip2_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// Graphics: 24 x 16 tiles of packed nibbles, pixel pairs taken from the
// region's three thirds in turn.

constexpr GraphicsLayout make_tile_layout() {
    // All offsets are in bits. One tile takes 64 bytes in each third of the region, so 256 tiles
    // take 0x4000 bytes, which is exactly one of the three graphics files in WILLIAMS2_ROMS. The
    // tile count, the file size and the 0x20000 below depend on each other.
    GraphicsLayout l;
    l.width = 24;
    l.height = 16;
    l.total = 256;
    l.planes = 4;
    // The four planes are neighbouring bits, so a pixel is one whole nibble.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t x = 0; x < 24; x++) {
        const uint32_t group = x / 6, in = x % 6;
        // Each group of six pixels takes one byte from each third, and each byte holds two pixels.
        // For x = 9, group is 1 and in is 3, which gives 0x20000 + 8 + 4: the second nibble of
        // byte 1 in the second third. The step 0x20000 is 0x4000 bytes in bits.
        l.xoffset[x] = (in / 2) * 0x20000 + group * 8 + (in & 1) * 4;
    }
    // A row has four groups of one byte in each third, hence 32 bits from one row to the next; 16
    // such rows make the 512 bits between tiles.
    for (uint32_t y = 0; y < 16; y++) l.yoffset[y] = y * 32;
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout williams2_tile_layout = make_tile_layout();

// The tile colors start at entry 16, after the 16 bitmap colors. Eight sets of 16 colors then end
// at 16 + 8 * 16 = 144, the total_colors that make_williams2 sets.
const GraphicsDecodeEntry williams2_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &williams2_tile_layout, 16, 8},
    {},
};

// ---------------------------------------------------------------------------
// Machines

const DACConfig dac_interface = {1, {50}};
// Used by make_sinistar only. Joust 2 gets its sound slots from the williams_cvsd_sound table.
const HC55516Config hc55516_interface = {1, {80}};

// Builds the description that every machine below starts from. The other makers call it, directly
// or through make_williams2, and then overwrite what differs, so a change here reaches each board
// that does not replace the field.
constexpr MachineDescription make_first(const ReadRange* readmem, const WriteRange* writemem,
                                        void (*init)()) {
    MachineDescription m;
    // Neither CPU slot has an interrupt generator, so any interrupt has to be raised by other
    // code.
    m.cpu[0] = CpuSlot{CPU_M6809, 1000000, readmem, writemem, nullptr, nullptr, interrupt_gen_none, 1};
    // The CPU_AUDIO_FLAG marks this as a sound CPU. make_williams2 later swaps the two maps but
    // keeps the type and the clock.
    m.cpu[1] = CpuSlot{CPU_M6808 | CPU_AUDIO_FLAG, 894750, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = init;
    // At two pixels a byte, 304 x 256 needs 0x9800 bytes, the size of the video RAM range
    // 0000-97FF in the maps.
    m.screen_width = 304;
    m.screen_height = 256;
    // The bounds are inclusive and given as x then y: 6 to 297 is 292 pixels and 7 to 246 is 240
    // lines.
    m.visible_area = {6, 297, 7, 246};
    m.total_colors = 16;
    m.color_table_len = 16;
    // Blaster and the second generation replace these flags and drop VIDEO_DIRTY_LINES, so only
    // machines that keep the settings of this function have it.
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    // The video functions are overridden one by one: Blaster replaces start and update but keeps
    // this stop, while the second generation replaces start and stop but keeps this update. The
    // ones that stay therefore have to work with the ones that are swapped in.
    m.vh_start = williams_video_start;
    m.vh_stop = williams_board_video_stop;
    m.vh_update = williams_draw_screen;
    m.sound[0] = SoundSlot{SOUND_DAC, &dac_interface};
    m.nvram_handler = williams_nvram_handler;
    return m;
}

// The speech chip goes into slot 1, next to the DAC that make_first put into slot 0. The maps are
// the standard ones, and only the ROM list adds the speech data.
constexpr MachineDescription make_sinistar() {
    MachineDescription m = make_first(williams_readmem, williams_writemem, williams_machine_init);
    m.sound[1] = SoundSlot{SOUND_HC55516, &hc55516_interface};
    return m;
}

constexpr MachineDescription make_blaster() {
    MachineDescription m = make_first(blaster_readmem, blaster_writemem, williams_machine_init);
    // 256 colors more than the 16 of the base machine. total_colors and color_table_len are
    // changed together here and in make_williams2.
    m.total_colors = 272;
    m.color_table_len = 272;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = blaster_video_start;
    m.vh_update = blaster_draw_screen;
    return m;
}

// The init function is a parameter because Joust 2 needs its own while it shares all the rest of
// this setup.
constexpr MachineDescription make_williams2(void (*init)()) {
    MachineDescription m = make_first(williams2_readmem, williams2_writemem, init);
    m.cpu[1].read_map = sound2_readmem;
    m.cpu[1].write_map = sound2_writemem;
    // 288 x 256 at two pixels a byte is 0x9000 bytes, the range 0000-8FFF of the write map. The
    // visible part is 284 x 240.
    m.screen_width = 288;
    m.visible_area = {4, 287, 8, 247};
    m.gfxdecodeinfo = williams2_gfxdecodeinfo;
    m.total_colors = 144;
    m.color_table_len = 144;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = williams2_video_start;
    m.vh_stop = williams2_board_video_stop;
    return m;
}

// Unlike the other makers this one is not constexpr, and it copies from tables that belong to the
// CVSD board. williams_cvsd_cpu and williams_cvsd_sound must hold their values before it runs to
// fill machine_joust2.
MachineDescription make_joust2() {
    MachineDescription m = make_williams2(joust2_machine_init);
    m.cpu[2] = williams_cvsd_cpu;
    // Clears every slot first, so that the DAC entry inherited from make_first cannot stay behind
    // the board's own list.
    for (int i = 0; i < MAX_SOUND; i++) m.sound[i] = SoundSlot{};
    // The copy ends at the first entry with a sound_type of zero, or at MAX_SOUND if the table has
    // no such entry before that.
    for (int i = 0; i < MAX_SOUND && williams_cvsd_sound[i].sound_type; i++) m.sound[i] = williams_cvsd_sound[i];
    return m;
}

}  // namespace

// The game entries hold the addresses of these objects, and several games share one: Mayday,
// Colony 7 and the Defender clones all use this machine and differ by ROMs, ports and init
// function. The objects are not const, so a change made at run time would show in each game that
// shares the machine.
MachineDescription machine_defender = make_first(defender_readmem, defender_writemem, defender_machine_init);
MachineDescription machine_williams = make_first(williams_readmem, williams_writemem, williams_machine_init);
MachineDescription machine_sinistar = make_sinistar();
MachineDescription machine_blaster = make_blaster();
// Shared by Mystic Marathon, Turkey Shoot and Inferno.
MachineDescription machine_williams2 = make_williams2(williams2_machine_init);
MachineDescription machine_joust2 = make_joust2();

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

namespace {

// Combined with an input type to give it to the second player; a type without it belongs to the
// first.
constexpr uint32_t P2 = IPF_PLAYER2;
constexpr uint32_t UNUSED = IPT_UNUSED | IPF_IGNORED;

// A keys entry applies to the bit just before it, so the pairs must stay together. The macro ends
// without a comma because it is used as one item in a port list, and it leaves bit 0x80
// undeclared.
#define SERVICE_PORT                                                                                          \
    PORT_START, bit(0x01, 0, IPT_UNUSED, "Auto Up"), keys(KEYCODE_F1), bit(0x02, 0, IPT_UNUSED, "Advance"),   \
        keys(KEYCODE_F2), bit(0x04, 0, IPT_COIN3), bit(0x08, 0, IPT_UNUSED, "High Score Reset"),              \
        keys(KEYCODE_7), bit(0x10, 0, IPT_COIN1), bit(0x20, 0, IPT_COIN2), bit(0x40, 0, IPT_TILT)
// The second generation's version. The first two bits are the same, but High Score Reset moves to
// 0x04 and the coins to 0x08, 0x10 and 0x20, so the two macros cannot stand in for each other.
#define SERVICE_PORT2                                                                                         \
    PORT_START, bit(0x01, 0, IPT_UNUSED, "Auto Up"), keys(KEYCODE_F1), bit(0x02, 0, IPT_UNUSED, "Advance"),   \
        keys(KEYCODE_F2), bit(0x04, 0, IPT_UNUSED, "High Score Reset"), keys(KEYCODE_7),                      \
        bit(0x08, 0, IPT_COIN1), bit(0x10, 0, IPT_COIN2), bit(0x20, 0, IPT_COIN3), bit(0x40, 0, IPT_TILT),     \
        bit(0x80, 0, UNUSED)
// Makes two ports, X and then Y. The entry after each stick bit belongs to it and holds the range
// 0x00 to 0x6F; the resting value 0x38 is its middle, 56 of 111. y_flags goes to the Y stick only,
// and both users pass IPF_REVERSE_DIRECTION.
#define STICK_PORTS(y_flags)                                                                                  \
    PORT_START, bit(0xFF, 0x38, IPT_AD_STICK_X), {0x00, 0x6F, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(10), nullptr}, \
        PORT_START, bit(0xFF, 0x38, IPT_AD_STICK_Y | (y_flags)),                                              \
        {0x00, 0x6F, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(10), nullptr}
// p is 0 or the player 2 flag and goes on the sticks only. The start bits stay without it, because
// both starts are present in each copy of the port when Splat uses the macro twice.
#define ROBOTRON_PORT0(p)                                                                                     \
    PORT_START, bit(0x01, 0, IPT_JOYSTICKLEFT_UP | (p)), bit(0x02, 0, IPT_JOYSTICKLEFT_DOWN | (p)),           \
        bit(0x04, 0, IPT_JOYSTICKLEFT_LEFT | (p)), bit(0x08, 0, IPT_JOYSTICKLEFT_RIGHT | (p)),                \
        bit(0x10, 0, IPT_START1), bit(0x20, 0, IPT_START2), bit(0x40, 0, IPT_JOYSTICKRIGHT_UP | (p)),         \
        bit(0x80, 0, IPT_JOYSTICKRIGHT_DOWN | (p))
// The right stick is split over two ports: up and down are the top bits of port 0, left and right
// the low bits of this one. The two macros therefore belong together and need the same p.
#define ROBOTRON_PORT1(p)                                                                                     \
    PORT_START, bit(0x01, 0, IPT_JOYSTICKRIGHT_LEFT | (p)), bit(0x02, 0, IPT_JOYSTICKRIGHT_RIGHT | (p)),      \
        bit(0xFC, 0, IPT_UNKNOWN)
// b4 and b6 are the input types for bits 0x08 and 0x40, the two places left open between the fixed
// controls.
#define DEFENDER_PORT0(b4, b6)                                                                                \
    PORT_START, bit(0x01, 0, IPT_BUTTON1, "Fire"), bit(0x02, 0, IPT_BUTTON2, "Thrust"),                       \
        bit(0x04, 0, IPT_BUTTON3, "Smart Bomb"), bit(0x08, 0, b4), bit(0x10, 0, IPT_START2),                  \
        bit(0x20, 0, IPT_START1), bit(0x40, 0, b6), bit(0x80, 0, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY)
// An additional port that gives left and right as cheat inputs, since the cabinet itself steers
// with Thrust and Reverse buttons. It comes after the service port, so the three ports of the
// board keep their numbers.
#define DEFENDER_STICK                                                                                        \
    PORT_START, bit(0x02, 0, IPT_JOYSTICK_RIGHT | IPF_CHEAT_ONLY), bit(0x40, 0, IPT_JOYSTICK_LEFT | IPF_CHEAT_ONLY)

}  // namespace

// Ports are numbered by the order of their PORT_START entries: 0 and 1 are controls, 2 is service
// and 3 the cheat stick. Adding a port in the middle would renumber those after it. The Defender
// clones and both Mayday sets use this list too.
const InputPortTemplate input_ports_defender[] = {
    DEFENDER_PORT0(IPT_BUTTON4, IPT_BUTTON6),
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_UP | IPF_FOUR_WAY), bit(0xFE, 0, IPT_UNKNOWN),
    SERVICE_PORT,
    DEFENDER_STICK,
    LIST_END,
};

// Same board as Defender but with other wiring: the four stick directions fill the low bits of
// port 0 and there is no cheat stick. The two coins stay at 0x10 and 0x20 of port 2, as in
// SERVICE_PORT.
const InputPortTemplate input_ports_colony7[] = {
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY), bit(0x02, 0, IPT_JOYSTICK_RIGHT | IPF_FOUR_WAY),
    bit(0x04, 0, IPT_JOYSTICK_LEFT | IPF_FOUR_WAY), bit(0x08, 0, IPT_JOYSTICK_UP | IPF_FOUR_WAY),
    bit(0x10, 0, IPT_START2), bit(0x20, 0, IPT_START1), bit(0x40, 0, IPT_BUTTON1), bit(0x80, 0, IPT_BUTTON2),
    PORT_START, bit(0x01, 0, IPT_BUTTON3), bit(0xFE, 0, IPT_UNKNOWN),
    PORT_START, bit(0x0F, 0, IPT_UNKNOWN), bit(0x10, 0, IPT_COIN1), bit(0x20, 0, IPT_COIN2),
    bit(0xC0, 0, IPT_UNKNOWN),
    LIST_END,
};

// Close to Defender, but bit 0x08 is button 6 and bit 0x40 is button 4, while input_ports_defender
// has them the other way round. This list therefore writes the port out, which also lets it name
// them.
const InputPortTemplate input_ports_stargate[] = {
    PORT_START, bit(0x01, 0, IPT_BUTTON1, "Fire"), bit(0x02, 0, IPT_BUTTON2, "Thrust"),
    bit(0x04, 0, IPT_BUTTON3, "Smart Bomb"), bit(0x08, 0, IPT_BUTTON6, "Hyperspace"), bit(0x10, 0, IPT_START2),
    bit(0x20, 0, IPT_START1), bit(0x40, 0, IPT_BUTTON4, "Reverse"), bit(0x80, 0, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY),
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_UP | IPF_FOUR_WAY), bit(0x02, 0, IPT_BUTTON5, "Inviso"),
    bit(0xFC, 0, IPT_UNKNOWN),
    SERVICE_PORT,
    DEFENDER_STICK,
    LIST_END,
};

const InputPortTemplate input_ports_robotron[] = {
    ROBOTRON_PORT0(0), ROBOTRON_PORT1(0), SERVICE_PORT, LIST_END,
};

// Player 2 is port 0 and player 1 is port 3. Both have the same bit layout with the start buttons
// repeated, so a start button reads the same from either port.
const InputPortTemplate input_ports_joust[] = {
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_LEFT | P2), bit(0x02, 0, IPT_JOYSTICK_RIGHT | P2),
    bit(0x04, 0, IPT_BUTTON1 | P2), bit(0x08, 0, UNUSED), bit(0x10, 0, IPT_START2), bit(0x20, 0, IPT_START1),
    bit(0xC0, 0, UNUSED),
    PORT_START, bit(0xFF, 0, UNUSED),
    SERVICE_PORT,
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_LEFT), bit(0x02, 0, IPT_JOYSTICK_RIGHT), bit(0x04, 0, IPT_BUTTON1),
    bit(0x08, 0, UNUSED), bit(0x10, 0, IPT_START2), bit(0x20, 0, IPT_START1), bit(0xC0, 0, UNUSED),
    LIST_END,
};

// The stick has no IPF_FOUR_WAY flag, unlike Defender's, so diagonals are allowed.
const InputPortTemplate input_ports_bubbles[] = {
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_UP), bit(0x02, 0, IPT_JOYSTICK_DOWN), bit(0x04, 0, IPT_JOYSTICK_LEFT),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_START2), bit(0x20, 0, IPT_START1),
    PORT_START, bit(0xFF, 0, IPT_UNKNOWN),
    SERVICE_PORT,
    LIST_END,
};

// Robotron's pair of control ports twice, with player 2 at ports 0 and 1 and player 1 at 3 and 4.
// The service port stays at number 2 between them, as on the other games of this board.
const InputPortTemplate input_ports_splat[] = {
    ROBOTRON_PORT0(P2), ROBOTRON_PORT1(P2), SERVICE_PORT, ROBOTRON_PORT0(0), ROBOTRON_PORT1(0), LIST_END,
};

// The empty first port keeps the buttons at port 1 and the service switches at port 2; the sticks
// follow as 3 and 4. Start 1 is the lower bit here, the opposite of Joust and Robotron.
const InputPortTemplate input_ports_sinistar[] = {
    PORT_START, bit(0xFF, 0, UNUSED),
    PORT_START, bit(0x01, 0, IPT_BUTTON1), bit(0x02, 0, IPT_BUTTON2), bit(0x10, 0, IPT_START1),
    bit(0x20, 0, IPT_START2),
    SERVICE_PORT,
    STICK_PORTS(IPF_REVERSE_DIRECTION),
    LIST_END,
};

// The port order is Sinistar's, but buttons 1 and 2 change places: bit 0x01 is button 2 and bit
// 0x02 is button 1.
const InputPortTemplate input_ports_blaster[] = {
    PORT_START, bit(0xFF, 0, UNUSED),
    PORT_START, bit(0x01, 0, IPT_BUTTON2), bit(0x02, 0, IPT_BUTTON1), bit(0x04, 0, IPT_BUTTON3),
    bit(0x08, 0, IPT_UNKNOWN), bit(0x10, 0, IPT_START1), bit(0x20, 0, IPT_START2), bit(0xC0, 0, IPT_UNKNOWN),
    SERVICE_PORT,
    STICK_PORTS(IPF_REVERSE_DIRECTION),
    LIST_END,
};

// The directions run clockwise from up, not in the up, down, left, right order of Bubbles, so the
// two lists cannot share a port.
const InputPortTemplate input_ports_mysticm[] = {
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_UP), bit(0x02, 0, IPT_JOYSTICK_RIGHT), bit(0x04, 0, IPT_JOYSTICK_DOWN),
    bit(0x08, 0, IPT_JOYSTICK_LEFT), bit(0x10, 0, IPT_START1), bit(0x20, 0, IPT_START2), bit(0x40, 0, UNUSED),
    bit(0x80, 0, IPT_BUTTON1),
    PORT_START, bit(0xFF, 0, UNUSED),
    SERVICE_PORT2,
    LIST_END,
};

// Each gun axis shares a port with a trigger. The low six bits hold a position from 0 to 0x3F that
// rests at 0x20, and bits 0x40 and 0x80 are set at rest, so pulling a trigger clears its bit. The
// range entry must directly follow its axis. Player 1's trigger is with the Y axis and player 2's
// with the X axis.
const InputPortTemplate input_ports_tshoot[] = {
    PORT_START, bit(0x3F, 0x20, IPT_AD_STICK_Y),
    {0x00, 0x3F, IPT_KEYS_FOLLOW | ipf_sensitivity(25) | ipf_key_step(10), nullptr},
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON1),
    PORT_START, bit(0x01, 0, IPT_BUTTON2), bit(0x02, 0, IPT_BUTTON3), bit(0x3C, 0, UNUSED),
    bit(0x40, 0, IPT_START1), bit(0x80, 0, IPT_START2),
    SERVICE_PORT2,
    PORT_START, bit(0x3F, 0x20, IPT_AD_STICK_X),
    {0x00, 0x3F, IPT_KEYS_FOLLOW | ipf_sensitivity(25) | ipf_key_step(10), nullptr},
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON1 | P2),
    LIST_END,
};

// These inputs are active low: each default equals its mask, so an idle port reads 0xFF, and
// pushing the left stick up gives 0xFE.
#define INFERNO_STICKS(p)                                                                                     \
    PORT_START, bit(0x01, 1, IPT_JOYSTICKLEFT_UP | (p)), bit(0x02, 2, IPT_JOYSTICKLEFT_LEFT | (p)),           \
        bit(0x04, 4, IPT_JOYSTICKLEFT_RIGHT | (p)), bit(0x08, 8, IPT_JOYSTICKLEFT_DOWN | (p)),                \
        bit(0x10, 0x10, IPT_JOYSTICKRIGHT_UP | (p)), bit(0x20, 0x20, IPT_JOYSTICKRIGHT_LEFT | (p)),           \
        bit(0x40, 0x40, IPT_JOYSTICKRIGHT_RIGHT | (p)), bit(0x80, 0x80, IPT_JOYSTICKRIGHT_DOWN | (p))

// Only the stick ports are active low. The buttons and starts in port 1 rest at 0 and are set when
// pressed. Player 1's sticks are port 0 and player 2's port 3, the reverse of Joust.
const InputPortTemplate input_ports_inferno[] = {
    INFERNO_STICKS(0),
    PORT_START, bit(0x01, 0, IPT_BUTTON1), bit(0x02, 0, IPT_BUTTON1 | P2), bit(0x3C, 0, UNUSED),
    bit(0x40, 0, IPT_START1), bit(0x80, 0, IPT_START2),
    SERVICE_PORT2,
    INFERNO_STICKS(P2),
    LIST_END,
};

// Both player ports idle at 0xFF and clear a bit when pressed, unlike the first Joust, and player
// 1 comes first. Button 2 of each player is repeated at the same bits, 0x10 and 0x20, in both
// ports.
const InputPortTemplate input_ports_joust2[] = {
    PORT_START, bit(0x01, 1, IPT_JOYSTICK_LEFT), bit(0x02, 2, IPT_JOYSTICK_RIGHT), bit(0x04, 4, IPT_BUTTON1),
    bit(0x08, 8, UNUSED), bit(0x10, 0x10, IPT_BUTTON2 | P2), bit(0x20, 0x20, IPT_BUTTON2),
    bit(0xC0, 0xC0, UNUSED),
    PORT_START, bit(0xFF, 0, UNUSED),
    SERVICE_PORT2,
    PORT_START, bit(0x01, 1, IPT_JOYSTICK_LEFT | P2), bit(0x02, 2, IPT_JOYSTICK_RIGHT | P2),
    bit(0x04, 4, IPT_BUTTON1 | P2), bit(0x08, 8, UNUSED), bit(0x10, 0x10, IPT_BUTTON2 | P2),
    bit(0x20, 0x20, IPT_BUTTON2), bit(0xC0, 0xC0, UNUSED),
    LIST_END,
};

#undef SERVICE_PORT
#undef SERVICE_PORT2
#undef STICK_PORTS
#undef ROBOTRON_PORT0
#undef ROBOTRON_PORT1
#undef DEFENDER_PORT0
#undef DEFENDER_STICK
#undef INFERNO_STICKS

// ---------------------------------------------------------------------------
// ROM lists: one file per region part, named <game>.<region>.<n>. The
// banked regions reach 64 KB past the lowest address of each bank window,
// since the CPU fetches through a bank's base until its next jump.

namespace {

// Joins string literals, so g must be a literal and r and n plain numbers: L("joust", 82, 0, ...)
// names "joust.82.0". The number has to be written to suit the region that precedes it: 81, 82 and
// 83 go with the three CPUs, 89 with graphics and 91 with PROMs.
#define L(g, r, n, at, size) ROM_LOAD(g "." #r "." #n, at, size, 0)
// File 0 is the fixed ROM at D000, and files 1 to 4 are 4 KB banks for the window at C000. The
// last bank starts at 0x13000, so the CPU's address 0 would lie at 0x13000 - 0xC000 = 0x7000, and
// 64 KB from there ends at 0x17000, the size passed in by each user.
#define DEFENDER_ROMS(g, size)                                                                              \
    ROM_REGION(size, MEMREGION_CPU1), L(g, 81, 0, 0xD000, 0x3000), L(g, 81, 1, 0x10000, 0x1000),             \
        L(g, 81, 2, 0x11000, 0x1000), L(g, 81, 3, 0x12000, 0x1000), L(g, 81, 4, 0x13000, 0x1000),           \
        ROM_REGION(0x10000, MEMREGION_CPU2), L(g, 82, 0, 0xF800, 0x800), ROM_LIST_END()
// The 0x9000 bytes at 0000 are seen through bank 1 and the 0x3000 bytes at D000 are always
// visible. Nothing is placed above 64 KB, so the plain region size is enough.
#define WILLIAMS_ROMS(g)                                                                                    \
    ROM_REGION(0x10000, MEMREGION_CPU1), L(g, 81, 0, 0x0000, 0x9000), L(g, 81, 1, 0xD000, 0x3000),           \
        ROM_REGION(0x10000, MEMREGION_CPU2), L(g, 82, 0, 0xF000, 0x1000), ROM_LIST_END()
// The fixed program ROM is only 0x2000 bytes, at E000. The sound CPU gets an extra file that fills
// B000-EFFF, right below the usual sound ROM at F000.
#define SINISTAR_ROMS(g)                                                                                    \
    ROM_REGION(0x10000, MEMREGION_CPU1), L(g, 81, 0, 0x0000, 0x9000), L(g, 81, 1, 0xE000, 0x2000),           \
        ROM_REGION(0x10000, MEMREGION_CPU2), L(g, 82, 0, 0xB000, 0x4000), L(g, 82, 1, 0xF000, 0x1000),      \
        ROM_LIST_END()
// The four 32 KB banks stand 64 KB apart, and the last, at 0x40000, needs the region to reach
// 0x50000. The three graphics files are the thirds that the tile layout reads in turn. There is no
// ROM_LIST_END, so that a game can add regions; each user has to end the list itself.
#define WILLIAMS2_ROMS(g)                                                                                   \
    ROM_REGION(0x50000, MEMREGION_CPU1), L(g, 81, 0, 0xD000, 0x3000), L(g, 81, 1, 0x10000, 0x8000),          \
        L(g, 81, 2, 0x20000, 0x8000), L(g, 81, 3, 0x30000, 0x8000), L(g, 81, 4, 0x40000, 0x8000),           \
        ROM_REGION(0x10000, MEMREGION_CPU2), L(g, 82, 0, 0xE000, 0x2000),                                   \
        ROM_REGION(0xC000, MEMREGION_GFX1 | MEMREGION_DISPOSE), L(g, 89, 0, 0x0000, 0x4000),                \
        L(g, 89, 1, 0x4000, 0x4000), L(g, 89, 2, 0x8000, 0x4000)

const RomModule rom_defender[] = {DEFENDER_ROMS("defender", 0x17000)};
const RomModule rom_defendg[] = {DEFENDER_ROMS("defendg", 0x17000)};
const RomModule rom_defendw[] = {DEFENDER_ROMS("defendw", 0x17000)};
const RomModule rom_defndjeu[] = {DEFENDER_ROMS("defndjeu", 0x17000)};
const RomModule rom_defcmnd[] = {DEFENDER_ROMS("defcmnd", 0x17000)};
const RomModule rom_defcomnd[] = {DEFENDER_ROMS("defcomnd", 0x17000)};
const RomModule rom_defence[] = {DEFENDER_ROMS("defence", 0x17000)};
const RomModule rom_mayday[] = {DEFENDER_ROMS("mayday", 0x17000)};
const RomModule rom_maydaya[] = {DEFENDER_ROMS("maydaya", 0x17000)};
const RomModule rom_colony7[] = {DEFENDER_ROMS("colony7", 0x17000)};
const RomModule rom_colony7a[] = {DEFENDER_ROMS("colony7a", 0x17000)};
const RomModule rom_stargate[] = {WILLIAMS_ROMS("stargate")};
const RomModule rom_robotron[] = {WILLIAMS_ROMS("robotron")};
const RomModule rom_robotryo[] = {WILLIAMS_ROMS("robotryo")};
const RomModule rom_joust[] = {WILLIAMS_ROMS("joust")};
const RomModule rom_joustr[] = {WILLIAMS_ROMS("joustr")};
const RomModule rom_joustwr[] = {WILLIAMS_ROMS("joustwr")};
const RomModule rom_bubbles[] = {WILLIAMS_ROMS("bubbles")};
const RomModule rom_bubblesr[] = {WILLIAMS_ROMS("bubblesr")};
const RomModule rom_splat[] = {WILLIAMS_ROMS("splat")};
const RomModule rom_sinistar[] = {SINISTAR_ROMS("sinistar")};
const RomModule rom_sinista1[] = {SINISTAR_ROMS("sinista1")};
const RomModule rom_sinista2[] = {SINISTAR_ROMS("sinista2")};
// The banked file runs from 0x10000 to 0x3BFFF. A last 0x4000-byte bank at 0x38000 plus 64 KB
// gives 0x48000, the region size. The first two files cover 0000-8FFF without a gap, split at 4000
// like the two bank windows.
const RomModule rom_blaster[] = {
    ROM_REGION(0x48000, MEMREGION_CPU1), L("blaster", 81, 0, 0x0000, 0x4000), L("blaster", 81, 1, 0x4000, 0x5000),
    L("blaster", 81, 2, 0xD000, 0x3000), L("blaster", 81, 3, 0x10000, 0x2C000),
    ROM_REGION(0x10000, MEMREGION_CPU2), L("blaster", 82, 0, 0xF000, 0x1000),
    ROM_REGION(0x800, MEMREGION_PROMS), L("blaster", 91, 0, 0x000, 0x800),
    ROM_LIST_END(),
};
// The closing ROM_LIST_END is needed because WILLIAMS2_ROMS leaves the list open.
const RomModule rom_mysticm[] = {WILLIAMS2_ROMS("mysticm"), ROM_LIST_END()};
const RomModule rom_tshoot[] = {WILLIAMS2_ROMS("tshoot"), ROM_LIST_END()};
const RomModule rom_inferno[] = {WILLIAMS2_ROMS("inferno"), ROM_LIST_END()};
// Adds a region for the third CPU, which make_joust2 puts into slot 2. The three 32 KB files start
// 0x20000 apart.
const RomModule rom_joust2[] = {
    WILLIAMS2_ROMS("joust2"),
    ROM_REGION(0x70000, MEMREGION_CPU3), L("joust2", 83, 0, 0x10000, 0x8000), L("joust2", 83, 1, 0x30000, 0x8000),
    L("joust2", 83, 2, 0x50000, 0x8000),
    ROM_LIST_END(),
};

#undef L
#undef DEFENDER_ROMS
#undef WILLIAMS_ROMS
#undef SINISTAR_ROMS
#undef WILLIAMS2_ROMS

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_defender;
// Declared ahead so that a clone can point to its parent wherever either stands in the list below.
extern const GameEntry driver_mayday;
extern const GameEntry driver_colony7;
extern const GameEntry driver_robotron;
extern const GameEntry driver_joust;
extern const GameEntry driver_bubbles;
extern const GameEntry driver_sinistar;

namespace {
constexpr uint32_t ROT = 6;  // flip Y plus swap X/Y
}  // namespace

// One name yields the driver symbol, the game's name string and the ROM list, so a rom_ list with
// the same name must exist. The extern is needed because a const object at namespace scope is
// otherwise private to its file. The macro brings its own semicolon.
#define VORN_GAME(name, parent, desc, year, maker, machine, ports, init, flags)                                \
    extern const GameEntry driver_##name = {"williams", parent, #name, desc, year, maker, &machine_##machine,  \
                                            input_ports_##ports, init, rom_##name, flags};

// Originals have driver_root as parent and clones point to the original's entry. Clones mostly
// share the parent's machine, ports and init function, so their ROM list is the main difference;
// defndjeu is the one entry with a null init, and it is marked broken.
VORN_GAME(defender, &driver_root, "Defender (Red label)", "1980", "Williams", defender, defender, defender_init, 0)
VORN_GAME(defendg, &driver_defender, "Defender (Green label)", "1980", "Williams", defender, defender,
          defender_init, 0)
VORN_GAME(defendw, &driver_defender, "Defender (White label)", "1980", "Williams", defender, defender,
          defender_init, 0)
VORN_GAME(defndjeu, &driver_defender, "Defender ? (bootleg)", "1980", "Jeutel", defender, defender, nullptr,
          GAME_BROKEN)
VORN_GAME(defcmnd, &driver_defender, "Defense Command (set 1)", "1980", "bootleg", defender, defender,
          defender_init, 0)
VORN_GAME(defcomnd, &driver_defender, "Defense Command (set 2)", "1980", "<unknown>", defender, defender,
          defender_init, GAME_BROKEN)
VORN_GAME(defence, &driver_defender, "Defence Command", "1981", "Outer Limits", defender, defender, defender_init,
          0)
VORN_GAME(mayday, &driver_root, "Mayday (set 1)", "1980", "<unknown>", defender, defender, mayday_init, 0)
VORN_GAME(maydaya, &driver_mayday, "Mayday (set 2)", "1980", "<unknown>", defender, defender, mayday_init, 0)
VORN_GAME(colony7, &driver_root, "Colony 7 (set 1)", "1981", "Taito", defender, colony7, colony7_init, ROT)
VORN_GAME(colony7a, &driver_colony7, "Colony 7 (set 2)", "1981", "Taito", defender, colony7, colony7_init, ROT)
VORN_GAME(stargate, &driver_root, "Stargate", "1981", "Williams", williams, stargate, stargate_init, 0)
VORN_GAME(robotron, &driver_root, "Robotron (Solid Blue label)", "1982", "Williams", williams, robotron,
          robotron_init, 0)
VORN_GAME(robotryo, &driver_robotron, "Robotron (Yellow/Orange label)", "1982", "Williams", williams, robotron,
          robotron_init, 0)
VORN_GAME(joust, &driver_root, "Joust (White/Green label)", "1982", "Williams", williams, joust, joust_init, 0)
VORN_GAME(joustr, &driver_joust, "Joust (Solid Red label)", "1982", "Williams", williams, joust, joust_init, 0)
VORN_GAME(joustwr, &driver_joust, "Joust (White/Red label)", "1982", "Williams", williams, joust, joust_init, 0)
VORN_GAME(bubbles, &driver_root, "Bubbles", "1982", "Williams", williams, bubbles, bubbles_init, 0)
VORN_GAME(bubblesr, &driver_bubbles, "Bubbles (Solid Red label)", "1982", "Williams", williams, bubbles,
          bubbles_init, 0)
VORN_GAME(splat, &driver_root, "Splat!", "1982", "Williams", williams, splat, splat_init, 0)
VORN_GAME(sinistar, &driver_root, "Sinistar (revision 3)", "1982", "Williams", sinistar, sinistar, sinistar_init,
          ROT)
VORN_GAME(sinista1, &driver_sinistar, "Sinistar (prototype version)", "1982", "Williams", sinistar, sinistar,
          sinistar_init, ROT)
VORN_GAME(sinista2, &driver_sinistar, "Sinistar (revision 2)", "1982", "Williams", sinistar, sinistar,
          sinistar_init, ROT)
VORN_GAME(blaster, &driver_root, "Blaster", "1983", "Williams", blaster, blaster, blaster_init, 0)
VORN_GAME(mysticm, &driver_root, "Mystic Marathon", "1983", "Williams", williams2, mysticm, mysticm_init, 0)
VORN_GAME(tshoot, &driver_root, "Turkey Shoot", "1984", "Williams", williams2, tshoot, tshoot_init, 0)
VORN_GAME(inferno, &driver_root, "Inferno", "1984", "Williams", williams2, inferno, inferno_init,
          GAME_SOUND_INEXACT)
VORN_GAME(joust2, &driver_root, "Joust 2 - Survival of the Fittest (set 1)", "1986", "Williams", joust2, joust2,
          joust2_init, ROT)

#undef VORN_GAME
