// Relief Pitcher board: one 68000 at 7.16 MHz driving an OKIM6295 (eight
// 256 KB sample banks sharing one upper half) and a YM2413, an EEPROM read
// in the upper byte, the video of boardvideo/relief with its control block
// at two addresses.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/relief.h"

#include <cstring>
#include <initializer_list>

#include "boardlogic/atari_fm_volume.h"
#include "boardlogic/atari_support.h"
#include "boardvideo/relief.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"

namespace {

// Runs the sound control of a one-processor board and supplies its tables, inputs and start-up
// data. Writes by the 68000 reach the handlers here, which turn register bits into volumes and a
// sample bank held in the four variables below, then pass the results to the chips. Start-up comes
// in two stages: the game's init hook inverts the graphics and lays out the sample banks in the
// loaded regions, and relief_machine_init later resets the helpers and the sound state. The bank
// value the control register builds is an offset into the layout that the init hook made.
int32_t ym2413_level = 15;
int32_t master_volume = 127;
int32_t oki_bank = 0;
int32_t ym2413_percent = 100;

// Write data carries a mask in its upper 16 bits, where set bits mark a byte that was not written.
// A word write 0x00001234 passes both tests, while 0xFF000034 changes the low byte only.
bool low_byte_written(uint32_t data) { return !(data & 0x00FF0000u); }
bool high_byte_written(uint32_t data) { return !(data & 0xFF000000u); }

void set_ym2413_volume() {
    // 1905 is 15 times 127, the product of both maxima, so full level gives 100 percent.
    // Multiplying before dividing keeps the precision: level 8 and master 64 give 51200 / 1905,
    // cut to 26. The largest product, 190500, is far inside 32 bits.
    ym2413_percent = ym2413_level * master_volume * 100 / 1905;
    atari_set_fm_volume(ym2413_percent);
}

// The chips sit on the low byte of the bus, so the upper byte reads as ones; the OKIM6295 read
// does the same.
uint32_t relief_ym2413_r(uint32_t) { return (YM2413_status_0_r(0) & 0xFF) | 0xFF00; }
uint32_t relief_oki_r(uint32_t) { return (uint32_t(OKIM6295_status_r(0)) & 0xFF) | 0xFF00; }

void relief_ym2413_w(uint32_t offset, uint32_t data) {
    if (!low_byte_written(data)) return;
    // Offsets count bytes: 0x140000 selects the register and 0x140002 writes its data. A write to
    // the upper byte alone has been dropped before this.
    if (offset & 2) YM2413_data_0_w(0, data & 0xFF);
    else YM2413_address_0_w(0, data & 0xFF);
}

void relief_oki_w(uint32_t, uint32_t data) {
    if (low_byte_written(data)) OKIM6295_data_w(0, int32_t(data & 0xFF));
}

uint32_t relief_special_port2_r(uint32_t) {
    uint32_t v = read_input_port(2);
    // Bit 0 is an unused input that rests at 1, so flipping it reports blanking as 0. It flips
    // when the vertical blank bit 0x80 is low or the beam is in horizontal blank: an idle 0xFFFF
    // reads 0xFFFE in horizontal blank and 0xFF7E in vertical blank.
    if (!(v & 0x80) || atari_in_hblank()) v ^= 1;
    return v;
}

// Handed to atari_interrupt_reset as a callback. It ignores its argument and takes the decision
// from atari_scanline_int_state, so that flag must be up to date before the call.
void relief_update_interrupts(int32_t) {
    if (atari_scanline_int_state) drive_irq_line(0, 4, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

void relief_machine_init() {
    atari_eeprom_reset();
    atari_video_control_reset();
    atari_interrupt_reset(relief_update_interrupts);
    // The scanline callback is registered here because the machine has no frame interrupt.
    atari_scanline_timer_reset(relief_scanline_update, 8);
    // The voice base must agree with oki_bank, which is set to 0 below. The assignments repeat the
    // static initial values, so a reset in the middle of a game starts from the same sound state
    // as the first run.
    OKIM6295_set_voice_base(0, -1, 0);
    ym2413_level = 15;
    master_volume = 127;
    oki_bank = 0;
    ym2413_percent = 100;
}

// The video control block answers at 0x3EFFC0 and 0xFEFFC0 with one handler. MAP_BANK3 reads three
// blocks in one range that main_writemem splits into separate handlers, so those three must stay
// adjacent in memory and in order.
const ReadRange main_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x140000, 0x140003, relief_ym2413_r},
    {0x140010, 0x140011, relief_oki_r},
    {0x180000, 0x180FFF, atari_eeprom_upper_r},
    {0x260000, 0x260001, read_input_port_0_r},
    {0x260002, 0x260003, read_input_port_1_r},
    {0x260010, 0x260011, relief_special_port2_r},
    {0x260012, 0x260013, read_input_port_3_r},
    {0x3EFFC0, 0x3EFFFF, video_control_r},
    {0xFE0000, 0xFE0FFF, MAP_BANK1},
    {0xFEFFC0, 0xFEFFFF, video_control_r},
    {0xFF0000, 0xFF5FFF, MAP_BANK3},
    {0xFF6000, 0xFF7FFF, MAP_BANK4},
    {0xFF8000, 0xFF8FFF, MAP_BANK5},
    {0xFF9000, 0xFFFFFF, MAP_BANK6},
    {},
};

// The three ranges from 0xFF0000 to 0xFF5FFF need their own handlers and base pointers, while
// sprite, alpha and work RAM are plain banks. EEPROM writes at 0x180000 have a separate enable
// register at 0x1C0030.
const WriteRange main_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x140000, 0x140003, relief_ym2413_w},
    {0x140010, 0x140011, relief_oki_w},
    {0x140020, 0x140021, relief_volume_w},
    {0x140030, 0x140031, relief_audio_control_w},
    {0x180000, 0x180FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x1C0030, 0x1C0031, atari_eeprom_enable_w},
    {0x2A0000, 0x2A0001, watchdog_kick_w},
    {0x3EFFC0, 0x3EFFFF, video_control_w},
    {0xFE0000, 0xFE0FFF, atari_rgb666_palette_w, &atari_paletteram},
    {0xFEFFC0, 0xFEFFFF, video_control_w},
    {0xFF0000, 0xFF1FFF, relief_pf2ram_w, &relief_pf2_ram, &relief_pf2_ram_size},
    {0xFF2000, 0xFF3FFF, relief_pfram_w, &relief_pf_ram, &relief_pf_ram_size},
    {0xFF4000, 0xFF5FFF, relief_pf_colorram_w, &relief_colorram},
    {0xFF6000, 0xFF7FFF, MAP_BANK4, &relief_mo_ram, &relief_mo_ram_size},
    {0xFF8000, 0xFF8FFF, MAP_BANK5, &relief_alpha_ram, &relief_alpha_ram_size},
    {0xFF9000, 0xFFFFFF, MAP_BANK6},
    {},
};

constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 32768;
    l.planes = 4;
    // Each plane fills one 0x80000 byte file, last file first: 0xC00000 bits is byte 0x180000. The
    // file at 0x200000 lies beyond these planes.
    l.planeoffset[0] = 0xC00000;
    l.planeoffset[1] = 0x800000;
    l.planeoffset[2] = 0x400000;
    l.planeoffset[3] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        // Rows are 16 bits apart but only 8 bits wide, so a tile uses every second byte. The bytes
        // skipped belong to the second decode entry.
        l.yoffset[i] = i * 16;
    }
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout tile_layout = make_tile_layout();

// Both entries use the same layout and differ by a start of one byte: even bytes hold the first
// tile set, odd bytes the second. The first covers colours 0 to 1023 in 64 codes of 16, the second
// 256 to 511 in 16 codes.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &tile_layout, 0, 64},
    {int(MEMREGION_GFX1), 1, &tile_layout, 256, 16},
    {},
};

const OKIM6295Config okim6295_interface = {1, {7231}, {int32_t(MEMREGION_SOUND1)}, {75}};
// The YM2413 slot takes a YM3812Config. Its clock is exactly half the 7159090 Hz of the processor,
// and it has no interrupt callback.
const YM3812Config ym2413_interface = {1, 3579545, {75}, {nullptr}};

MachineDescription make_machine() {
    MachineDescription m;
    // There is no frame interrupt, since interrupts come from the scanline callback by way of
    // relief_update_interrupts. With a single processor, one slice a frame is enough.
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = relief_machine_init;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // 2048 colours match the 0x1000 bytes of palette RAM at 0xFE0000, one word each.
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = relief_video_start;
    m.vh_stop = relief_video_stop;
    m.vh_update = relief_video_update;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    m.sound[1] = SoundSlot{SOUND_YM2413, &ym2413_interface};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

// Makes an active low input: the mask is also the idle value, so an input at rest reads as ones.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}

// A player's upper byte: bit 8 button 4 and a start, bits 9-11 buttons 1-3,
// bits 12-15 right, left, down, up.
#define PLAYER(start, player)                                                                                 \
    lo(0x00FF, IPT_UNUSED), lo(0x0100, IPT_BUTTON4 | (player)), lo(0x0100, start),                            \
        lo(0x0200, IPT_BUTTON1 | (player)), lo(0x0400, IPT_BUTTON2 | (player)), lo(0x0800, IPT_BUTTON3 | (player)), \
        lo(0x1000, IPT_JOYSTICK_RIGHT | (player)), lo(0x2000, IPT_JOYSTICK_LEFT | (player)),                  \
        lo(0x4000, IPT_JOYSTICK_DOWN | (player)), lo(0x8000, IPT_JOYSTICK_UP | (player))

// The port order must follow the read map, where port 2 passes through relief_special_port2_r.
// That handler needs bit 0 unused and bit 7 as vertical blank. In the player ports, button 4 and
// start share bit 8, and either of them pulls it low.
const InputPortTemplate input_ports_relief[] = {
    PORT_START, PLAYER(IPT_START1, 0),
    PORT_START, PLAYER(IPT_START3, P2),
    PORT_START, lo(0x003F, IPT_UNUSED), label(0x0040, 0x0040, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2), choice(0x0040, "Off"), choice(0x0000, "On"), bit(0x0080, 0x0080, IPT_VBLANK),
    lo(0xFF00, IPT_UNUSED),
    PORT_START, lo(0x0001, IPT_COIN1), lo(0x0002, IPT_COIN2), lo(0x001C, IPT_UNUSED), lo(0x0020, IPT_SERVICE),
    lo(0xFFC0, IPT_UNUSED),
    LIST_END};

#undef PLAYER

// game_init passes on a bare pointer with no length, so the table must outlive the start-up and
// keep its closing 0x0000. The same goes for relief2_eeprom.
const uint16_t relief_eeprom[] = {
    0x0001,
    0x0166, 0x0128, 0x01E6, 0x0100, 0x012C, 0x0300, 0x0144, 0x0700, 0x01C0, 0x2F00, 0x01EC, 0x0B00, 0x0148, 0x0140,
    0x0100, 0x0124, 0x0188, 0x0120, 0x0600, 0x0196, 0x013C, 0x0192, 0x0150,
    0x0166, 0x0128, 0x01E6, 0x0100, 0x012C, 0x0300, 0x0144, 0x0700, 0x01C0, 0x2F00, 0x01EC, 0x0B00, 0x0148, 0x0140,
    0x0100, 0x0124, 0x0188, 0x0120, 0x0600, 0x0196, 0x013C, 0x0192, 0x0150,
    0xFF00, 0x9500,
    0x0000};

const uint16_t relief2_eeprom[] = {
    0x0001,
    0x01FD, 0x019F, 0x015E, 0x01FF, 0x019E, 0x03FF, 0x015F, 0x07FF, 0x01FD, 0x12FF, 0x01FC, 0x01FB, 0x07FF, 0x01F7,
    0x01FF, 0x01DF, 0x02FF, 0x017F, 0x03FF, 0x0300, 0x0110, 0x0300, 0x0140, 0x0300, 0x018E, 0x0400, 0x0180, 0x0101,
    0x0300, 0x0180, 0x0204, 0x0120, 0x0182, 0x0100, 0x0102, 0x0600, 0x01D5, 0x0138, 0x0192, 0x0150,
    0x01FD, 0x019F, 0x015E, 0x01FF, 0x019E, 0x03FF, 0x015F, 0x07FF, 0x01FD, 0x12FF, 0x01FC, 0x01FB, 0x07FF, 0x01F7,
    0x01FF, 0x01DF, 0x02FF, 0x017F, 0x03FF, 0x0300, 0x0110, 0x0300, 0x0140, 0x0300, 0x018E, 0x0400, 0x0180, 0x0101,
    0x0300, 0x0180, 0x0204, 0x0120, 0x0182, 0x0100, 0x0102, 0x0600, 0x01D5, 0x0138, 0x0192, 0x0150,
    0xE600, 0x01C3, 0x019D, 0x0131, 0x0100, 0x0116, 0x0100, 0x010A, 0x0190, 0x010E, 0x014A, 0x0200, 0x010B, 0x018D,
    0x0121, 0x0100, 0x0145, 0x0100, 0x0109, 0x0184, 0x012C, 0x0200, 0x0107, 0x01AA, 0x0149, 0x60FF, 0x3300,
    0x0000};

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Program files load in pairs, even bytes then odd, 0x40000 bytes a pair. The sample files go into
// the upper half of their region only; build_sample_banks fills the rest.
#define RELIEF_ROMS(g)                                                                                        \
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x20000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x20000 | ALT, 0), ROM_LOAD(g ".81.2", 0x40000, 0x20000 | ALT, 0),       \
        ROM_LOAD(g ".81.3", 0x40001, 0x20000 | ALT, 0),                                                       \
        ROM_REGION(0x240000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x000000, 0x80000, 0),  \
        ROM_LOAD(g ".89.1", 0x080000, 0x80000, 0), ROM_LOAD(g ".89.2", 0x100000, 0x80000, 0),                 \
        ROM_LOAD(g ".89.3", 0x180000, 0x80000, 0), ROM_LOAD(g ".89.4", 0x200000, 0x40000, 0),                 \
        ROM_REGION(0x200000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0x100000, 0x80000, 0),                    \
        ROM_LOAD(g ".92.1", 0x180000, 0x80000, 0), ROM_LIST_END()

const RomModule rom_relief[] = {RELIEF_ROMS("relief")};
const RomModule rom_relief2[] = {RELIEF_ROMS("relief2")};
#undef RELIEF_ROMS

// Eight 256 KB banks, each a 128 KB lower half and the common upper half.
void build_sample_banks() {
    uint8_t* base = memory_region_base(MEMREGION_SOUND1);
    // The copies below write the whole 2 MB, so a missing or shorter region is left as it is.
    if (!base || memory_region_size(MEMREGION_SOUND1) < 0x200000) return;
    constexpr uint32_t lower_from[8] = {0x100000, 0x100000, 0x140000, 0x160000,
                                        0x180000, 0x1A0000, 0x1C0000, 0x1E0000};
    // Bank order matters because banks 4 to 7 overwrite the loaded data they are built from. Bank
    // 4 lands on 0x100000, which banks 0 and 1 have already read, and bank 6 lands on 0x180000
    // after bank 4 has read it. Running the loop backwards would copy data already replaced.
    for (uint32_t b = 0; b < 8; b++) std::memmove(base + 0x40000 * b, base + lower_from[b], 0x20000);
    // This has to be a second pass: the upper halves cover 0x160000, 0x1A0000 and 0x1E0000,
    // sources of the first loop. Bank 4's upper half is 0x120000, the common source itself, and is
    // skipped.
    for (uint32_t b = 0; b < 8; b++)
        if (0x40000 * b + 0x20000 != 0x120000) std::memmove(base + 0x40000 * b + 0x20000, base + 0x120000, 0x20000);
}

void game_init(const uint16_t* eeprom) {
    atari_eeprom_default = eeprom;
    uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    // Inverts the whole region before the tiles are decoded. Doing it twice would undo it, and the
    // sample banks cannot be built twice either, so this must run once per load.
    for (int32_t i = 0; gfx && i < size; i++) gfx[i] = uint8_t(~gfx[i]);
    build_sample_banks();
}

void relief_init() { game_init(relief_eeprom); }
void relief2_init() { game_init(relief2_eeprom); }

}  // namespace

void relief_volume_w(uint32_t, uint32_t data) {
    if (!low_byte_written(data)) return;
    master_volume = int32_t(data & 0x7F);
    set_ym2413_volume();
    // The sample chip follows the master volume alone, so 64 gives 50 percent, while the FM chip
    // also depends on its own level.
    atari_set_oki6295_volume(master_volume * 100 / 127);
}

void relief_audio_control_w(uint32_t, uint32_t data) {
    if (low_byte_written(data)) {
        // Bits 1 to 4 are the FM level and bits 6 and 7 the lower bank bits. A word 0x01DE gives
        // level 15 and 0xC0000 here, then 0x100000 from the upper byte, which makes 0x1C0000, bank
        // 7.
        ym2413_level = int32_t((data >> 1) & 0xF);
        set_ym2413_volume();
        oki_bank = (oki_bank & 0x100000) | int32_t(((data >> 6) & 3) << 18);
    }
    // Each byte replaces its own part of oki_bank and keeps the other, so a byte write cannot
    // disturb the bits it does not carry.
    if (high_byte_written(data)) oki_bank = (oki_bank & 0xC0000) | int32_t(((data >> 8) & 1) << 20);
    OKIM6295_set_voice_base(0, -1, oki_bank);
}

int32_t relief_ym2413_level() { return ym2413_level; }
int32_t relief_master_volume() { return master_volume; }
int32_t relief_oki_bank() { return oki_bank; }
int32_t relief_ym2413_percent() { return ym2413_percent; }

MachineDescription machine_relief = make_machine();
// The list itself is local to this source file; the pointer lets others reach it.
const InputPortTemplate* const relief_input_list = input_ports_relief;

// Both sets share machine and inputs. They differ in ROM files and in the init hook, which picks
// the EEPROM contents.
extern const GameEntry driver_relief = {"relief", &driver_root, "relief", "Relief Pitcher (set 1)", "1992",
                                        "Atari Games", &machine_relief, input_ports_relief, relief_init, rom_relief, 0};
extern const GameEntry driver_relief2 = {"relief", &driver_relief, "relief2", "Relief Pitcher (set 2)", "1992",
                                         "Atari Games", &machine_relief, input_ports_relief, relief2_init,
                                         rom_relief2, 0};
