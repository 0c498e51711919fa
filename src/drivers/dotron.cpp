// Discs of Tron: the mcr3 main board with the two-AY and speech sound
// boards, an 800 x 600 screen holding the game picture over an optional
// backdrop lit by the lamps of port 4, and a trackball read as the two aim
// buttons of port 2. Game entries, machine description, ROM lists, input
// ports and the game's own handlers. No checksums are known for these files;
// the loader checks names and lengths.
#include "boardlogic/mcr.h"
#include "boardlogic/z80fmly.h"
#include "boardsound/mcr.h"
#include "boardvideo/mcr.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/mcr.h"
#include "drivers/mcr3_scroll.h"
#include "drivers/mcr_ports.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"

// Joins the shared mcr3 board code to one game. dotron_init picks the sound boards and hooks a
// reader on input port 2 and a writer on output port 0, and dotron_machine gathers the processors,
// sound chips, screen and video calls. The reader, dotron_aim_r, turns trackball travel into short
// button presses and keeps its running state in the variables below, so each read of the port
// moves that state on. dotron_reset_file_state puts these variables back to their starting values.
uint8_t dotron_lights = 0;
int dotron_aim_mask = 0xFF;
int dotron_aim_hold = 0;
int dotron_aim_sum = 0;
uint8_t dotron_last_ball = 0;

void dotron_reset_file_state() {
    dotron_lights = 0;
    dotron_aim_mask = 0xFF;
    dotron_aim_hold = 0;
    dotron_aim_sum = 0;
    dotron_last_ball = 0;
}

// ---------------------------------------------------------------------------
// Handlers

// CTC trigger 2 once a frame, then the frame's trigger 3.
int32_t dotron_interrupt() {
    // High then low makes a full pulse and leaves the trigger low, so that the 1 of the next frame
    // is a change again.
    CTC_chip0_trigger2_w(0, 1);
    CTC_chip0_trigger2_w(0, 0);
    return mcr_z80_vblank_interrupt();
}

void dotron_output_w(uint32_t offset, uint32_t data) {
    // Bits 7 and 6 become a value from 0 to 3: 0xC5 gives 3, 0x40 gives 1. The speech command
    // below still gets the data unchanged, these bits included.
    dotron_lights = static_cast<uint8_t>((data & 0xFF) >> 6);
    mcr_speech_command_w(offset, data);
}

// Trackball movement adds up; six steps one way press "Aim Down" (bit 4),
// six the other way "Aim Up" (bit 5). The press shows on the read that
// crosses the threshold and on the five reads after it: the hold left from
// earlier reads is counted down before a new press is taken.
uint32_t dotron_aim_r(uint32_t) {
    const uint32_t port = read_input_port(2);
    const uint8_t ball = static_cast<uint8_t>(read_input_port(6));
    // Both positions are taken as signed, so a move across zero stays small: from 0xFE to 0x02 is
    // 2 - (-2) = 4 steps.
    dotron_aim_sum += static_cast<int8_t>(ball) - static_cast<int8_t>(dotron_last_ball);
    dotron_last_ball = ball;
    // A press sets the hold to 5. The next five reads bring it to 0 with the mask still in force,
    // and the sixth finds 0 and releases the button. The count runs in reads of the port, not in
    // frames.
    if (dotron_aim_hold <= 0) {
        dotron_aim_mask = 0xFF;
        dotron_aim_hold = 0;
    } else {
        dotron_aim_hold--;
    }
    // The thresholds are tested during a hold too, so a new press can replace the old one and
    // start another five reads. Clearing the sum drops the excess: a jump of 20 gives one press,
    // not three.
    if (dotron_aim_sum >= 6) {
        dotron_aim_mask = 0xEF;
        dotron_aim_sum = 0;
        dotron_aim_hold = 5;
    } else if (dotron_aim_sum < -5) {
        dotron_aim_mask = 0xDF;
        dotron_aim_sum = 0;
        dotron_aim_hold = 5;
    }
    // The buttons are active low, so clearing a bit presses it: 0xEF clears bit 4, 0xDF bit 5. The
    // AND leaves the aim buttons of port 2 itself working beside the ball.
    return port & static_cast<uint32_t>(dotron_aim_mask);
}

void dotron_init() {
    // Must come first, because the lines after it replace some of the defaults.
    mcr_config_defaults();
    // The range 0xE000 to 0xE7FF starts directly after the last program ROM, which ends at 0xDFFF.
    mcr_config.nvram_offset = 0xE000;
    mcr_config.nvram_size = 2048;
    mcr_sound_boards = MCR_SOUND_TWO_AY | MCR_SOUND_SPEECH;
    mcr_config.input_handlers[2] = dotron_aim_r;
    mcr_config.output_handlers[0] = dotron_output_w;
    // The masks keep codes within 512 tiles and 128 sprites: tile code 600 becomes 88.
    mcr3_tile_code_mask = 511;
    mcr3_sprite_code_mask = 127;
}

// ---------------------------------------------------------------------------
// Machine

namespace {

MachineDescription dotron_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 5000000, mcr3_readmem, mcr3_writemem, mcr_z80_readport, mcr3_z80_writeport,
                       dotron_interrupt, 1, nullptr, 0, mcr_daisy_chain};
    // The two sound processor slots are copied by value when machine_dotron is initialised, so
    // they must hold their settings by then. The sound chip settings below are passed by address
    // instead.
    m.cpu[1] = mcr_two_ay_cpu_slot;
    m.cpu[2] = mcr_speech_cpu_slot;
    m.sound[0] = SoundSlot{SOUND_AY8910, &mcr_two_ay_config};
    m.sound[1] = SoundSlot{SOUND_TMS5220, &mcr_tms5220_config};
    m.frames_per_second = 30.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = mcr_z80_machine_start;
    m.screen_width = 800;
    m.screen_height = 600;
    m.visible_area = {0, 799, 0, 599};
    m.gfxdecodeinfo = mcr3_gfxdecodeinfo;
    m.total_colors = 254;
    m.color_table_len = 64;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = dotron_video_start;
    m.vh_stop = dotron_video_stop;
    m.vh_update = dotron_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.nvram_handler = mcr_board_nvram_io;
    return m;
}

}  // namespace

MachineDescription machine_dotron = dotron_machine();

// ---------------------------------------------------------------------------
// Input ports

namespace {

using namespace mcr_ports;

}  // namespace

// The order of the PORT_START entries gives the port numbers dotron_aim_r relies on: 2 for the
// buttons, 6 for the trackball. The ball starts at 0x00, equal to the starting dotron_last_ball,
// so an unmoved ball adds nothing on the first read.
const InputPortTemplate input_ports_dotron[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2),
    lo(0x10, IPT_BUTTON1), lo(0x20, IPT_TILT), lo(0x40, IPT_COIN3), MCR_SERVICE(0x80),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION), analog(0, 0, 50, 10), keys(KEYCODE_Z),
    keys(KEYCODE_X),
    PORT_START, lo(0x01, IPT_JOYSTICK_LEFT), lo(0x02, IPT_JOYSTICK_RIGHT), lo(0x04, IPT_JOYSTICK_UP),
    lo(0x08, IPT_JOYSTICK_DOWN), bit(0x10, 0x10, IPT_BUTTON3, "Aim Down"), keys(KEY_SEQ_USE_DEFAULT, KEY_SEQ_USE_DEFAULT),
    bit(0x20, 0x20, IPT_BUTTON4, "Aim Up"), keys(KEY_SEQ_USE_DEFAULT, KEY_SEQ_USE_DEFAULT), lo(0x40, IPT_BUTTON2),
    label(0x80, 0x00, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Environmental"),
    PORT_START, label(0x01, 0x01, "Coin Meters"), choice(0x01, "1"), choice(0x00, "2"), unk(0xFE),
    PORT_START, nc(0xFF),
    PORT_START, unk(0xFF),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y), analog(0, 0, 100, 10),
    LIST_END,
};

// ---------------------------------------------------------------------------
// ROM lists

namespace {

#define L(name, at, size) ROM_LOAD(name, at, size, 0)
// Carries the closing ROM_LIST_END, so it must be the last item of a list.
#define DOTRON_REST                                                                                           \
    ROM_REGION(0x10000, MEMREGION_CPU3), L("pre.u3", 0xD000, 0x1000), L("pre.u4", 0xE000, 0x1000),              \
        L("pre.u5", 0xF000, 0x1000), ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE),                    \
        L("loc-bg2.6f", 0x0000, 0x2000), L("loc-bg1.5f", 0x4000, 0x2000),                                       \
        ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE), L("loc-g.cp4", 0x00000, 0x2000),                \
        L("loc-h.cp3", 0x02000, 0x2000), L("loc-e.cp6", 0x10000, 0x2000), L("loc-f.cp5", 0x12000, 0x2000),       \
        L("loc-c.cp8", 0x20000, 0x2000), L("loc-d.cp7", 0x22000, 0x2000), L("loc-a.cp0", 0x30000, 0x2000),       \
        L("loc-b.cp9", 0x32000, 0x2000), ROM_LIST_END()
#define PROGRAM(a, b, c, d)                                                                                   \
    ROM_REGION(0x10000, MEMREGION_CPU1), L(a, 0x0000, 0x4000), L(b, 0x4000, 0x4000), L(c, 0x8000, 0x4000),      \
        L(d, 0xC000, 0x2000)
#define SOUND(a, b, c, d)                                                                                     \
    ROM_REGION(0x10000, MEMREGION_CPU2), L(a, 0x0000, 0x1000), L(b, 0x1000, 0x1000), L(c, 0x2000, 0x1000),      \
        L(d, 0x3000, 0x1000)

const RomModule rom_dotron[] = {
    PROGRAM("loc-pg0.1c", "loc-pg1.2c", "loc-pg2.3c", "loc-pg1.4c"),
    SOUND("sound0.a7", "sound1.a8", "sound2.a9", "sound3.a10"),
    DOTRON_REST,
};

const RomModule rom_dotrone[] = {
    PROGRAM("loc-cpu1", "loc-cpu2", "loc-cpu3", "loc-cpu4"),
    SOUND("loc-a", "loc-b", "loc-c", "loc-d"),
    DOTRON_REST,
};

#undef L
#undef DOTRON_REST
#undef PROGRAM
#undef SOUND

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_dotron = {"mcr3", &driver_root, "dotron", "Discs of Tron (Upright)", "1983",
                                        "Bally Midway", &machine_dotron, input_ports_dotron, dotron_init,
                                        rom_dotron, 0x1};
// Shares machine, inputs and setup with the upright set; the Cabinet switch starts at
// Environmental for both.
extern const GameEntry driver_dotrone = {"mcr3", &driver_dotron, "dotrone", "Discs of Tron (Environmental)", "1983",
                                         "Bally Midway", &machine_dotron, input_ports_dotron, dotron_init,
                                         rom_dotrone, 0x1};
