// Omega Race (1981): a Z80 that fills vector RAM and starts the digital
// vector generator through its ports, with 256 bytes of non-volatile RAM
// and a spinner read through a code table; a sound Z80 with two
// AY-3-8910s.
#include "drivers/omegrace.h"

#include "boardlogic/omegrace.h"
#include "boardvideo/avgdvg.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"

namespace {

// The empty row ends the list, as in the other maps here. Vector RAM at 0x8000 and vector ROM at
// 0x9000 lie back to back, 4 KB each.
const ReadRange readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4BFF, MAP_RAM},
    {0x5C00, 0x5CFF, MAP_RAM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x9FFF, MAP_ROM},
    {},
};

// The two rows with extra fields publish where their memory lies and how large it is: 0x100 bytes
// for the non-volatile RAM and 0x1000 for vector RAM. Moving a row moves what those pointers
// reach.
const WriteRange writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4BFF, MAP_RAM},
    {0x5C00, 0x5CFF, MAP_RAM, &omegrace_nvram, &omegrace_nvram_size},
    {0x8000, 0x8FFF, MAP_RAM, &vectorram, &vectorram_size},
    {0x9000, 0x9FFF, MAP_ROM},
    {},
};

// Port numbers do not follow input-port indexes: 0x11 reads input port 2 and 0x17 reads input port
// 1. The first dial, input port 4, has no direct row because 0x15 goes through
// omegrace_spinner1_r, while the second dial is read unconverted at 0x16.
const PortReadRange readport[] = {
    {0x08, 0x08, omegrace_vg_go_r},
    {0x09, 0x09, omegrace_watchdog_r},
    {0x0B, 0x0B, omegrace_vg_status_r},
    {0x10, 0x10, read_input_port_0_r},
    {0x11, 0x11, read_input_port_2_r},
    {0x12, 0x12, read_input_port_3_r},
    {0x15, 0x15, omegrace_spinner1_r},
    {0x16, 0x16, read_input_port_5_r},
    {0x17, 0x17, read_input_port_1_r},
    {},
};

// The byte written to 0x14 is the sound command; the sound Z80 picks it up on its own port 0.
const PortWriteRange writeport[] = {
    {0x0A, 0x0A, avgdvg_halt_w},
    {0x13, 0x13, omegrace_leds_w},
    {0x14, 0x14, omegrace_soundlatch_w},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x07FF, MAP_ROM},
    {0x1000, 0x13FF, MAP_RAM},
    {},
};

const WriteRange sound_writemem[] = {
    {0x0000, 0x07FF, MAP_ROM},
    {0x1000, 0x13FF, MAP_RAM},
    {},
};

const PortReadRange sound_readport[] = {
    {0x00, 0x00, read_sound_latch1_r},
    {},
};

// Each AY-3-8910 takes an address port and then a data port. The register number must be written
// first, since the data goes to whichever register was last selected.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {0x02, 0x02, AY8910_address_1_w},
    {0x03, 0x03, AY8910_data_1_w},
    {},
};

const AY8910Config ay8910_interface = {2, 1500000, {25, 25}, {}, {}, {}, {}};

// Fields not set here keep the defaults of MachineDescription. The description stores pointers to
// the tables above, so they must stay at namespace scope.
constexpr MachineDescription make_machine() {
    MachineDescription m;
    // The vblank interrupt pair is null and 0; the IRQ generator sits in the second pair instead,
    // so it is not tied to the 40 Hz frame.
    m.cpu[0] = CpuSlot{CPU_Z80, 3000000, readmem, writemem, readport, writeport, nullptr, 0, interrupt_gen_irq, 250,
                       nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1500000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, nullptr, 0, interrupt_gen_nmi, 250, nullptr};
    m.frames_per_second = 40.0f;
    m.vblank_duration = 0;
    // One slice per frame means about 3000000 / 40 = 75000 main cycles and 37500 sound cycles in a
    // frame.
    m.cpu_slices_per_frame = 1;
    m.init_machine = omegrace_machine_init;
    m.screen_width = 400;
    m.screen_height = 300;
    // These are vector coordinates in the order min x, max x, min y, max y, not pixels, so they
    // rightly exceed the 400 x 300 screen.
    m.visible_area = {0, 1020, -10, 1010};
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = avgdvg_white_palette_setup;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    m.vh_start = avgdvg_video_start_dvg;
    m.vh_stop = avgdvg_video_stop_dvg;
    m.vh_update = avgdvg_draw_screen_dvg;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    m.nvram_handler = omegrace_nvram_handler;
    return m;
}

using namespace port_templates;

// Builds the settings row of a dial. Its mask is 0 because it owns no port bits, and it must
// directly follow the IPT_DIAL row it tunes.
constexpr InputPortTemplate dial(uint32_t sensitivity, uint32_t speed) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// The eight 3-bit settings, moved to the switch's position by s. With s = 3, "1 Coin/1 Credit"
// becomes 7 << 3 = 0x38, which is the default of Coin B.
#define COIN_SETTINGS(s)                                                                                       \
    choice(6 << (s), "2 Coins/1 Credit"), choice(7 << (s), "1 Coin/1 Credit"),                                 \
        choice(3 << (s), "4 Coins/5 Credits"), choice(4 << (s), "3 Coins/4 Credits"),                          \
        choice(5 << (s), "2 Coins/3 Credits"), choice(0 << (s), "1 Coin/2 Credits"),                           \
        choice(1 << (s), "1 Coin/3 Credits"), choice(2 << (s), "1 Coin/5 Credits")

}  // namespace

MachineDescription machine_omegrace = make_machine();

// Ports 0 and 1 the switches; ports 2 and 3 (active low) the buttons,
// coins and starts; ports 4 and 5 the two dials.
const InputPortTemplate input_ports_omegrace[] = {
    PORT_START,
    label(0x03, 0x03, "1st Bonus Life"), choice(0x00, "40k"), choice(0x01, "50k"), choice(0x02, "70k"),
    choice(0x03, "100k"),
    label(0x0C, 0x0C, "2nd & 3rd Bonus Life"), choice(0x00, "150k 250k"), choice(0x04, "250k 500k"),
    choice(0x08, "500k 750k"), choice(0x0C, "750k 1500k"),
    label(0x30, 0x30, "Credit(s)/Ships"), choice(0x00, "1C/2S 2C/4S"), choice(0x10, "1C/2S 2C/5S"),
    choice(0x20, "1C/3S 2C/6S"), choice(0x30, "1C/3S 2C/7S"),
    label(0x40, 0x40, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x80, "On"),

    PORT_START,
    label(0x07, 0x07, "Coin A"), COIN_SETTINGS(0),
    label(0x38, 0x38, "Coin B"), COIN_SETTINGS(3),
    label(0x40, 0x00, "Free Play"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x0C, 0x0C, IPT_UNKNOWN), bit(0x10, 0x10, IPT_TILT),
    bit(0x20, 0x20, IPT_BUTTON2), bit(0x40, 0x40, IPT_BUTTON1),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),

    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON2 | IPF_PLAYER2), bit(0x02, 0x02, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_START3), bit(0x08, 0x08, IPT_START4), bit(0x30, 0x30, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_START2),

    PORT_START,
    bit(0x3F, 0x00, IPT_DIAL), dial(12, 10),

    PORT_START,
    bit(0x3F, 0x00, IPT_DIAL | IPF_PLAYER2), dial(12, 10),
    LIST_END,
};

#undef COIN_SETTINGS

namespace {

// Load offsets equal CPU addresses: four 4 KB files fill 0x0000-0x3FFF, and two 2 KB files fill
// the vector ROM at 0x9000-0x9FFF.
const RomModule rom_omegrace[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("omega.m7", 0x0000, 0x1000, 0x0424d46e), ROM_LOAD("omega.l7", 0x1000, 0x1000, 0xedcd7a7d),
    ROM_LOAD("omega.k7", 0x2000, 0x1000, 0x6d10f197), ROM_LOAD("omega.j7", 0x3000, 0x1000, 0x8e8d4b54),
    ROM_LOAD("omega.e1", 0x9000, 0x0800, 0x1d0fdf3a), ROM_LOAD("omega.f1", 0x9800, 0x0800, 0xd44c0814),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("sound.k5", 0x0000, 0x0800, 0x7d426017),
    ROM_LIST_END(),
};

}  // namespace

// A namespace-scope const is private to its file by default; extern makes this entry reachable
// from elsewhere.
extern const GameEntry driver_omegrace = {"omegrace", &driver_root, "omegrace", "Omega Race", "1981", "Midway",
                                          &machine_omegrace, input_ports_omegrace, nullptr, rom_omegrace, 0};
