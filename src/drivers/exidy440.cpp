// Exidy 440: eleven sets on one machine, a banked 6809 with a light-gun
// beam, and a 6809 sound board streaming CVSD samples in stereo. No
// checksums are known for these files; the loader checks names and lengths.
#include "drivers/exidy440.h"

#include "boardsound/exidy440.h"
#include "boardvideo/exidy440.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"

namespace {

// Reads of 0x4000-0x7FFF see the selected 16K bank, while 0x8000-0xFFFF stays on the fixed
// program, so code that switches banks must not itself run from the window. Some addresses change
// meaning with direction: 0x2B01 reads the beam's x but a write there acknowledges vblank, and
// 0x2B03 reads switches but writes board control.
const ReadRange readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x209F, MAP_RAM},
    {0x20A0, 0x29FF, MAP_RAM},
    {0x2A00, 0x2AFF, exidy440_scanline_r},
    {0x2B00, 0x2B00, exidy440_beam_y_r},
    {0x2B01, 0x2B01, exidy440_beam_x_r},
    {0x2B02, 0x2B02, MAP_RAM},
    {0x2B03, 0x2B03, exidy440_switches_r},
    {0x2C00, 0x2DFF, exidy440_palette_r},
    {0x2E00, 0x2EFF, exidy440_io_page_r},
    {0x3000, 0x3FFF, MAP_RAM},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Reads of the window come straight from bank 1, but writes go through a handler, because the same
// addresses are ROM in banks 0 to 14 and battery RAM only in the upper half of bank 15. Plain bank
// memory here would let the program overwrite ROM data.
const WriteRange writemem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x209F, MAP_RAM},
    {0x20A0, 0x29FF, MAP_RAM},
    {0x2A00, 0x2AFF, exidy440_scanline_w},
    {0x2B01, 0x2B01, exidy440_vblank_ack_w},
    {0x2B02, 0x2B02, MAP_RAM},
    {0x2B03, 0x2B03, exidy440_board_control_w},
    {0x2C00, 0x2DFF, exidy440_palette_w},
    {0x2E00, 0x2EFF, exidy440_io_page_w},
    {0x3000, 0x3FFF, MAP_RAM},
    {0x4000, 0x7FFF, exidy440_bank_window_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The 8K at 0xE000 holds the one sound program file, with the 6809 vectors at its top. The volume
// bytes at 0x8400 read back as plain RAM although writes go to a handler, so that handler has to
// store a byte for a read to return it.
const ReadRange sound_readmem[] = {
    {0x8000, 0x8016, exidy440_dma_r},
    {0x8400, 0x8407, MAP_RAM},
    {0x8800, 0x8800, exidy440_sound_command_r},
    {0x9800, 0x9800, MAP_NOP},
    {0xA000, 0xBFFF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange sound_writemem[] = {
    {0x8000, 0x8016, exidy440_dma_w},
    {0x8400, 0x8407, exidy440_volume_w},
    {0x9400, 0x9403, MAP_RAM},
    {0x9800, 0x9800, exidy440_sound_irq_ack_w},
    {0xA000, 0xBFFF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // One vblank interrupt a frame at 60 frames a second leaves 1622400 / 60 = 27040 cycles
    // between interrupts. The sound CPU runs at exactly half this clock.
    m.cpu[0] = CpuSlot{CPU_M6809, 1622400, readmem, writemem, nullptr, nullptr, exidy440_vblank_interrupt, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 811200, sound_readmem, sound_writemem, nullptr, nullptr,
                       exidy440_sound_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = exidy440_machine_start;
    m.screen_width = 320;
    m.screen_height = 240;
    m.visible_area = {0, 319, 0, 239};
    // Pens run from 0 to 256, so the highest one doesn't fit in a byte.
    m.total_colors = 257;
    m.color_table_len = 512;
    // No palette set-up routine is given: the program writes its colours while it runs, through
    // 0x2C00-0x2DFF, and this flag tells the core to expect that.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = exidy440_video_start;
    m.vh_stop = exidy440_video_stop;
    m.vh_update = exidy440_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_CUSTOM, &exidy440_custom_interface};
    m.nvram_handler = exidy440_nvram_io;
    return m;
}

using namespace port_templates;

// Builds the entry that must directly follow an analogue bit() entry. The limits go in the first
// two fields, and sensitivity and key step are packed into the type word beside IPT_KEYS_FOLLOW,
// which marks it as an addition to the control before it.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// Makes three list entries for one switch bit. The default is the mask itself, which means Off, so
// a switch reads 0 when on. With its four switches at their defaults and the other bits idle at 0,
// port 0 reads 0x3C.
#define UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
// Port 0 (switches, 0x2B03): the trigger in bit 1, four switches in bits
// 2-5; bits 6 and 7 show the FIRQ sources. Port 1: coinage and free play.
// Port 2: the start button. Port 3: the coins, active low.
#define EXIDY440_PORTS_0_3                                                                                      \
    PORT_START, bit(0x01, 0x00, IPT_UNKNOWN), bit(0x02, 0x00, IPT_BUTTON1), UNKNOWN_SWITCH(0x04),               \
        UNKNOWN_SWITCH(0x08), UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20), bit(0xC0, 0x00, IPT_UNKNOWN),        \
        PORT_START, label(0x01, 0x01, "Coinage"), choice(0x01, "1 Coin/1 Credit"), choice(0x00, "2 Coins/1 Credit"), \
        label(0x02, 0x02, "Free Play"), choice(0x02, "Off"), choice(0x00, "On"), UNKNOWN_SWITCH(0x04),         \
        UNKNOWN_SWITCH(0x08), UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20), UNKNOWN_SWITCH(0x40),                \
        UNKNOWN_SWITCH(0x80), PORT_START, bit(0x01, 0x00, IPT_START1), bit(0xFE, 0x00, IPT_UNKNOWN), PORT_START, \
        bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0xFC, 0xFC, IPT_UNKNOWN)

}  // namespace

// Ports 4 and 5: where the gun points.
const InputPortTemplate input_ports_exidy440[] = {
    EXIDY440_PORTS_0_3,
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_X), analog_range(0x00, 0xFF, 50, 10),
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_Y), analog_range(0x00, 0xFF, 50, 10),
    LIST_END,
};

// Top Secret: port 4 a horizontal trackball, port 5 a button byte, port 6
// seven buttons.
const InputPortTemplate input_ports_topsecex[] = {
    EXIDY440_PORTS_0_3,
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X), analog_range(0x00, 0x00, 50, 10),
    PORT_START, bit(0x01, 0x00, IPT_BUTTON1), bit(0xFE, 0x00, IPT_UNKNOWN),
    PORT_START, bit(0x01, 0x00, IPT_BUTTON2), bit(0x02, 0x00, IPT_BUTTON3), bit(0x04, 0x00, IPT_BUTTON4),
    bit(0x08, 0x00, IPT_BUTTON5), bit(0x10, 0x00, IPT_BUTTON6), bit(0x20, 0x00, IPT_BUTTON7),
    bit(0x40, 0x00, IPT_BUTTON8), bit(0x80, 0x00, IPT_UNKNOWN),
    LIST_END,
};

#undef EXIDY440_PORTS_0_3
#undef UNKNOWN_SWITCH

// The eleven game entries all point at this one object. It is writable, so a change made to it for
// one set stays in place for the next unless it is put back.
MachineDescription machine_exidy440 = make_machine();

namespace {

// Fixed program 0x8000-0xFFFF in four files, the banks 0x10000-0x4DFFF in
// 31 (bank 15's battery half is RAM), the sound program, the samples in 16.
#define L(g, r, n, at) ROM_LOAD(#g "." #r "." #n, at, 0x2000, 0)
// Takes a bare set name, pastes it into the array name and turns it into text in L: crossbow gives
// rom_crossbow and files such as crossbow.81.0. Bank file n, from 4 on, lies at 0x10000 + (n - 4)
// * 0x2000, two files to a bank, so file 34 is at 0x4C000, the lower half of bank 15. No file
// covers 0x4E000-0x4FFFF, but the region has to include it for the battery RAM.
#define EXIDY440_ROMS(g)                                                                                        \
    const RomModule rom_##g[] = {                                                                               \
        ROM_REGION(0x50000, MEMREGION_CPU1),                                                                    \
        L(g, 81, 0, 0x8000), L(g, 81, 1, 0xA000), L(g, 81, 2, 0xC000), L(g, 81, 3, 0xE000),                    \
        L(g, 81, 4, 0x10000), L(g, 81, 5, 0x12000), L(g, 81, 6, 0x14000), L(g, 81, 7, 0x16000),                \
        L(g, 81, 8, 0x18000), L(g, 81, 9, 0x1A000), L(g, 81, 10, 0x1C000), L(g, 81, 11, 0x1E000),              \
        L(g, 81, 12, 0x20000), L(g, 81, 13, 0x22000), L(g, 81, 14, 0x24000), L(g, 81, 15, 0x26000),            \
        L(g, 81, 16, 0x28000), L(g, 81, 17, 0x2A000), L(g, 81, 18, 0x2C000), L(g, 81, 19, 0x2E000),            \
        L(g, 81, 20, 0x30000), L(g, 81, 21, 0x32000), L(g, 81, 22, 0x34000), L(g, 81, 23, 0x36000),            \
        L(g, 81, 24, 0x38000), L(g, 81, 25, 0x3A000), L(g, 81, 26, 0x3C000), L(g, 81, 27, 0x3E000),            \
        L(g, 81, 28, 0x40000), L(g, 81, 29, 0x42000), L(g, 81, 30, 0x44000), L(g, 81, 31, 0x46000),            \
        L(g, 81, 32, 0x48000), L(g, 81, 33, 0x4A000), L(g, 81, 34, 0x4C000),                                   \
        ROM_REGION(0x10000, MEMREGION_CPU2),                                                                    \
        L(g, 82, 0, 0xE000),                                                                                    \
        ROM_REGION(0x20000, MEMREGION_SOUND1),                                                                  \
        L(g, 92, 0, 0x00000), L(g, 92, 1, 0x02000), L(g, 92, 2, 0x04000), L(g, 92, 3, 0x06000),                \
        L(g, 92, 4, 0x08000), L(g, 92, 5, 0x0A000), L(g, 92, 6, 0x0C000), L(g, 92, 7, 0x0E000),                \
        L(g, 92, 8, 0x10000), L(g, 92, 9, 0x12000), L(g, 92, 10, 0x14000), L(g, 92, 11, 0x16000),              \
        L(g, 92, 12, 0x18000), L(g, 92, 13, 0x1A000), L(g, 92, 14, 0x1C000), L(g, 92, 15, 0x1E000),            \
        ROM_LIST_END()};

// The macro brings its own semicolon. A set needs its list here before its game entry below, which
// refers to rom_ plus the same name.
EXIDY440_ROMS(crossbow)
EXIDY440_ROMS(cheyenne)
EXIDY440_ROMS(combat)
EXIDY440_ROMS(cracksht)
EXIDY440_ROMS(claypign)
EXIDY440_ROMS(chiller)
EXIDY440_ROMS(topsecex)
EXIDY440_ROMS(hitnmiss)
EXIDY440_ROMS(hitnmis2)
EXIDY440_ROMS(whodunit)
EXIDY440_ROMS(showdown)

#undef EXIDY440_ROMS
#undef L

}  // namespace

// The name serves three times: for the entry's symbol, its text name and its ROM list. A const at
// namespace scope would be private to this file, so extern is what lets other files link to the
// entry.
#define EXIDY440_GAME(name, parent, title, year, ports, init, flags)                                           \
    extern const GameEntry driver_##name = {"exidy440", parent, #name, title, year, "Exidy", &machine_exidy440, \
                                            ports, init, rom_##name, flags};

// A parent has to be declared before its clone: hitnmis2 takes the address of driver_hitnmiss. It
// also shares init_hitnmiss but loads its own files. topsecex is the one set with a different port
// list.
EXIDY440_GAME(crossbow, &driver_root, "Crossbow (version 2.0)", "1983", input_ports_exidy440, init_crossbow, 0)
EXIDY440_GAME(cheyenne, &driver_root, "Cheyenne (version 1.0)", "1984", input_ports_exidy440, init_cheyenne, 0)
EXIDY440_GAME(combat, &driver_root, "Combat (version 3.0)", "1985", input_ports_exidy440, init_combat, 0)
EXIDY440_GAME(cracksht, &driver_root, "Crackshot (version 2.0)", "1985", input_ports_exidy440, init_cracksht, 0)
EXIDY440_GAME(claypign, &driver_root, "Clay Pigeon (version 2.0)", "1986", input_ports_exidy440, init_claypign, 0)
EXIDY440_GAME(chiller, &driver_root, "Chiller (version 3.0)", "1986", input_ports_exidy440, init_chiller, 0)
EXIDY440_GAME(topsecex, &driver_root, "Top Secret (Exidy) (version 1.0)", "1986", input_ports_topsecex,
              init_topsecex, 0)
EXIDY440_GAME(hitnmiss, &driver_root, "Hit 'n Miss (version 3.0)", "1987", input_ports_exidy440, init_hitnmiss, 0)
EXIDY440_GAME(hitnmis2, &driver_hitnmiss, "Hit 'n Miss (version 2.0)", "1987", input_ports_exidy440, init_hitnmiss,
              0)
EXIDY440_GAME(whodunit, &driver_root, "Who Dunit (version 8.0)", "1988", input_ports_exidy440, init_whodunit, 0)
EXIDY440_GAME(showdown, &driver_root, "Showdown (version 5.0)", "1988", input_ports_exidy440, init_showdown,
              GAME_BROKEN)

#undef EXIDY440_GAME
