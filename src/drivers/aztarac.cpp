// Aztarac (1983): a 68000 at 8 MHz drawing vectors from an object list in
// RAM, a Z80 with four AY-3-8910s, and a 4-bit NVRAM. Game entry, machine,
// maps, input list and ROM list.
#include "drivers/aztarac.h"

#include "boardlogic/nibble_nvram.h"
#include "boardvideo/aztarac.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"

namespace {

// The tables below tie two processors to one board. The 68000 fills the object list through bank
// 1, whose base and size the write map hands out as aztarac_vectorram, and reaches the sound side
// at 027008; the Z80 has its own end of that exchange at 8800 and 9000. make_machine binds maps,
// interrupts, video and sound into machine_aztarac, and driver_aztarac joins that with the input
// and ROM lists.
const ReadRange main_readmem[] = {
    {0x000000, 0x00BFFF, MAP_ROM},
    {0x022000, 0x022FFF, nibble_nvram_r},
    {0x027000, 0x027001, aztarac_joystick_r},
    {0x027004, 0x027005, read_input_port_3_r},
    {0x027008, 0x027009, aztarac_sound_r},
    {0x02700C, 0x02700D, read_input_port_2_r},
    {0x02700E, 0x02700F, watchdog_kick_r},
    {0xFF8000, 0xFFAFFF, MAP_BANK1},
    {0xFFE000, 0xFFFFFF, MAP_BANK2},
    {},
};
const WriteRange main_writemem[] = {
    {0x000000, 0x00BFFF, MAP_ROM},
    {0x022000, 0x022FFF, nibble_nvram_w},
    {0x027008, 0x027009, aztarac_sound_w},
    {0xFF8000, 0xFFAFFF, MAP_BANK1, &aztarac_vectorram, &aztarac_vectorram_size},
    {0xFFB000, 0xFFB001, aztarac_ubr_w},
    {0xFFE000, 0xFFFFFF, MAP_BANK2},
    {},
};
// Both addresses of a pair read the same chip's data, while the write map splits them: the even
// one writes data, the odd one selects the register. To read a register of chip 2, write its
// number to 8C05, then read 8C04 or 8C05.
const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x8800, aztarac_snd_command_r},
    {0x8C00, 0x8C01, AY8910_data_0_r},
    {0x8C02, 0x8C03, AY8910_data_1_r},
    {0x8C04, 0x8C05, AY8910_data_2_r},
    {0x8C06, 0x8C07, AY8910_data_3_r},
    {0x9000, 0x9000, aztarac_snd_status_r},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8C00, 0x8C00, AY8910_data_0_w},
    {0x8C01, 0x8C01, AY8910_address_0_w},
    {0x8C02, 0x8C02, AY8910_data_1_w},
    {0x8C03, 0x8C03, AY8910_address_1_w},
    {0x8C04, 0x8C04, AY8910_data_2_w},
    {0x8C05, 0x8C05, AY8910_address_2_w},
    {0x8C06, 0x8C06, AY8910_data_3_w},
    {0x8C07, 0x8C07, AY8910_address_3_w},
    {0x9000, 0x9000, aztarac_snd_status_w},
    {},
};

const AY8910Config ay8910_interface = {4, 2000000, {15, 15, 15, 15}, {}, {}, {}, {}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, main_readmem, main_writemem, nullptr, nullptr, aztarac_interrupt, 1,
                       nullptr, 0, nullptr};
    // The Z80 has no per-frame interrupt. Its timed one runs apart from the frame: 100 a second is
    // 2.5 for a 40 Hz frame, which a whole count per frame could not give.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 2000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                       aztarac_snd_timed_irq, 100, nullptr};
    m.frames_per_second = 40.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 400;
    m.screen_height = 300;
    // Vector coordinates, 1024 by 768, not pixels of the 400 x 300 screen; both have the same 4:3
    // shape.
    m.visible_area = {0, 1023, 0, 767};
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = aztarac_palette_init;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    m.vh_start = aztarac_vh_start;
    m.vh_stop = aztarac_vh_stop;
    m.vh_update = aztarac_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    m.nvram_handler = nibble_nvram_handler;
    return m;
}

}  // namespace

MachineDescription machine_aztarac = make_machine();

using namespace port_templates;

namespace {
// Second record of an analog control, placed straight after its bit() entry: the fields that hold
// mask and default there carry the lower and upper limits here.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
}  // namespace

// Each PORT_START opens the next port number, so the order must match the handlers in the main
// map: port 2 is the dial, port 3 the buttons. The sticks rest at 0x0F in a range of 0 to 0x1E, 15
// steps either way. Buttons idle at 1 and read 0 when pressed.
const InputPortTemplate input_ports_aztarac[] = {
    PORT_START,
    bit(0x1F, 0x0F, IPT_AD_STICK_X | IPF_RECENTRE), analog_range(0, 0x1E, 100, 1),
    PORT_START,
    bit(0x1F, 0x0F, IPT_AD_STICK_Y | IPF_RECENTRE | IPF_REVERSE_DIRECTION), analog_range(0, 0x1E, 100, 1),
    PORT_START,
    bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION), analog_range(0, 0, 25, 10),
    keys(static_cast<InputCode>(25), static_cast<InputCode>(23)),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON2), bit(0x02, 0x02, IPT_BUTTON1), bit(0x04, 0x04, IPT_START1),
    bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_COIN1), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2),
    LIST_END,
};

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// Two 4 KB chips fill 8 KB by turns, so `at` rises by 0x2000 a pair. Byte 1 of l7_7.bin lands at
// 0x2002, byte 1 of n7_1.bin at 0x2003.
#define PAIR(even, odd, at, ce, co) ROM_LOAD(even, at, 0x1000 | ALT, ce), ROM_LOAD(odd, (at) + 1, 0x1000 | ALT, co)

const RomModule rom_aztarac[] = {
    ROM_REGION(0xC000, MEMREGION_CPU1),
    PAIR("l8_6.bin", "n8_0.bin", 0x0000, 0x25F8DA18, 0x04E20626),
    PAIR("l7_7.bin", "n7_1.bin", 0x2000, 0x230E244C, 0x37B12697),
    PAIR("l6_8.bin", "n6_2.bin", 0x4000, 0x1293FB9D, 0x712C206A),
    PAIR("l5_9.bin", "n5_3.bin", 0x6000, 0x743A6501, 0xA65CBF99),
    PAIR("l4_a.bin", "n4_4.bin", 0x8000, 0x9CF1B0A1, 0x5F0080D5),
    PAIR("l3_b.bin", "n3_5.bin", 0xA000, 0x8CC7F7FA, 0x40452376),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("j4_c.bin", 0x0000, 0x1000, 0xE897DFCD),
    ROM_LOAD("j3_d.bin", 0x1000, 0x1000, 0x4016DE77),
    ROM_LIST_END(),
};

#undef PAIR

}  // namespace

extern const GameEntry driver_aztarac = {"aztarac", &driver_root, "aztarac", "Aztarac", "1983", "Centuri",
                                         &machine_aztarac, input_ports_aztarac, aztarac_game_init, rom_aztarac, 0};
