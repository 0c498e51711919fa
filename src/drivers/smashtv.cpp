// The Midway TMS34010 boards: a TMS34010 drawing through a DMA blitter into
// a 16-bit video RAM, with a Williams sound board. Maps, machine
// descriptions, input ports, ROM lists and game entries of the Smash T.V.
// board (first generation, CVSD sound).
#include "drivers/smashtv.h"

#include "boardlogic/wms.h"
#include "boardsound/williams.h"
#include "boardvideo/wms.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/tms34010/tms34010.h"
#include "drivers/unknown_roms.h"

namespace {

// Addresses count bytes, while the TMS34010 itself addresses single bits, so chip addresses appear
// here divided by eight: its I/O registers at bit 0xC0000000 stand at 0x18000000. Bank 1 covers
// the top 0x100000 bytes of the space, which includes the reset vector, and is as large as the
// MEMREGION_CPU1 region of the ROM lists below. Bank 8 spans 0x800000 bytes, the size of the
// graphics regions of the boards that use this map. The empty entry ends the list.
const ReadRange gen1_readmem[] = {
    {0x000000, 0x03FFFF, wms_bitmap_r},
    {0x200000, 0x21FFFF, MAP_BANK2},
    {0x280000, 0x281FFF, wms_cmos_r},
    {0x300000, 0x33FFFF, MAP_BANK4},
    {0x350000, 0x350003, wms_dma_status_r},
    {0x380000, 0x38000B, wms_input_r},
    {0x38000C, 0x38000F, wms_read_ffff_r},
    {0x400000, 0xBFFFFF, MAP_BANK8},
    {0x18000000, 0x1800003F, tms34010_ioreg_r},
    {0x1FF00000, 0x1FFFFFFF, MAP_BANK1},
    {},
};

// Pairs with gen1_readmem: both must name the same bank for a range, or the program would read
// back something other than what it wrote. The lines with two extra fields name the pointer and
// size variables for scratch RAM, image memory and program, which the second generation map
// shares. The blitter registers answer at 0x340000 and 0x350000 through one handler, while the
// status is read at 0x350000 alone. At 0x38000C a write goes to the CMOS enable, yet a read there
// goes to a different handler.
const WriteRange gen1_writemem[] = {
    {0x000000, 0x03FFFF, wms_bitmap_w},
    {0x200000, 0x21FFFF, MAP_BANK2, &wms_scratch_ram, &wms_scratch_size},
    {0x280000, 0x281FFF, wms_cmos_w},
    {0x300000, 0x33FFFF, MAP_BANK4},
    {0x340000, 0x340013, wms_dma_w},
    {0x350000, 0x350013, wms_dma_w},
    {0x38000C, 0x38000F, wms_cmos_enable_w},
    {0x3C0000, 0x3C0003, MAP_NOP},
    {0x3E0000, 0x3E0003, wms_control_w},
    {0x400000, 0xBFFFFF, MAP_BANK8, &wms_image_memory, &wms_image_size},
    {0x18000000, 0x1800003F, tms34010_ioreg_w},
    {0x1FF00000, 0x1FFFFFFF, MAP_BANK1, &wms_program_copy, &wms_program_size},
    {},
};

// Compared with the first generation, the bitmap and CMOS windows are twice as large, the inputs
// move from 0x380000 to 0x2C0000, and bank 8 grows to 0xC00000 bytes, the size of the graphics
// regions in rom_mk and rom_mk2. The bank 7 range lies wholly inside bank 8, so the order of those
// two lines should not be changed without checking how the memory core settles overlaps.
const ReadRange gen2_readmem[] = {
    {0x000000, 0x07FFFF, wms_bitmap_r},
    {0x200000, 0x27FFFF, MAP_BANK2},
    {0x280000, 0x283FFF, wms_cmos_r},
    {0x2C0000, 0x2C001F, wms_input_r},
    {0x300000, 0x33FFFF, MAP_BANK4},
    {0x350000, 0x350003, wms_dma_status_r},
    {0x362800, 0x3647FF, MAP_BANK3},
    {0x3A0000, 0x3A0003, MAP_NOP},
    {0x400000, 0xFFFFFF, MAP_BANK8},
    {0x800000, 0xBFFFFF, MAP_BANK7},
    {0x18000000, 0x1800003F, tms34010_ioreg_r},
    {0x1FF00000, 0x1FFFFFFF, MAP_BANK1},
    {},
};

// Blitter writes go to wms_dma2_w here, with a separate bank register at 0x360000. The CMOS enable
// stays at 0x38000C although the inputs have moved away from that block. There is no bank 7 line,
// so writes from 0x800000 to 0xBFFFFF belong to bank 8. The four bytes at 0x3A0204 lie inside the
// wms_unk2_w range, another overlap whose order matters.
const WriteRange gen2_writemem[] = {
    {0x000000, 0x07FFFF, wms_bitmap_w},
    {0x200000, 0x27FFFF, MAP_BANK2, &wms_scratch_ram, &wms_scratch_size},
    {0x280000, 0x283FFF, wms_cmos_w},
    {0x300000, 0x33FFFF, MAP_BANK4},
    {0x350000, 0x35001F, wms_dma2_w},
    {0x360000, 0x360003, wms_dma_bank_w},
    {0x362800, 0x3647FF, MAP_BANK3},
    {0x38000C, 0x38000F, wms_cmos_enable_w},
    {0x3A0200, 0x3A021F, wms_unk2_w},
    {0x3A0204, 0x3A0207, MAP_NOP},
    {0x3B020C, 0x3B020F, MAP_NOP},
    {0x3E0000, 0x3E0003, wms_control2_w},
    {0x400000, 0xFFFFFF, MAP_BANK8, &wms_image_memory, &wms_image_size},
    {0x18000000, 0x1800003F, tms34010_ioreg_w},
    {0x1FF00000, 0x1FFFFFFF, MAP_BANK1, &wms_program_copy, &wms_program_size},
    {},
};

// One configuration serves every TMS34010 slot built by make_gen1, which stores its address, so it
// has to live as long as the machines do. Its hooks let the video code carry out the chip's shift
// register transfers and follow display address changes and display interrupts. This is how screen
// timing reaches the video code, since the frame interrupt slot of the main CPU is left empty.
const TMS34010Config cpu_config = {0, nullptr, wms_to_shiftreg, wms_from_shiftreg, wms_display_addr_changed,
                                   wms_display_interrupt};

// Frame rate shared by make_gen1 and the placeholder machines below; make_narc replaces it with
// its own.
constexpr float FPS_53 = 53.204948f;

// Builds the common base of all the real machines here: a TMS34010 in slot 0, a sound CPU in slot
// 1 and the shared video and NVRAM callbacks. make_narc and make_gen2 call it first and then
// overwrite what differs, so a change to a default here reaches them too unless they set that
// field themselves. The visible area must fit inside 512 by height.
constexpr MachineDescription make_gen1(int32_t clock, const CpuSlot& sound_cpu, const SoundSlot* sound,
                                       void (*init)(), int32_t height, ClipRect visible) {
    MachineDescription m;
    // The interrupt generator does nothing and its count is 0, because display interrupts arrive
    // through cpu_config.
    m.cpu[0] = CpuSlot{CPU_TMS34010, clock, gen1_readmem, gen1_writemem, nullptr, nullptr, interrupt_gen_none, 0,
                       nullptr, 0, &cpu_config};
    // The whole slot is copied before its interrupt fields are set; in the other order the copy
    // would wipe them out.
    m.cpu[1] = sound_cpu;
    m.cpu[1].vblank_interrupt = interrupt_gen_none;
    m.cpu[1].vblank_interrupts_per_frame = 1;
    m.frames_per_second = FPS_53;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = init;
    m.screen_width = 512;
    m.screen_height = height;
    m.visible_area = visible;
    // One entry for each value of a 16-bit colour, 2 to the power 16.
    m.total_colors = 65536;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_eof_callback = wms_end_of_frame;
    m.vh_start = wms_video_start;
    m.vh_stop = wms_video_stop;
    m.vh_update = wms_video_update;
    m.sound_attributes = 1;
    // Copying stops at MAX_SOUND entries, at a null list or at the first entry whose sound_type is
    // zero, whichever comes first. The null test must stay ahead of the sound[i] access. Slots not
    // reached keep their default, so a shorter list needs a zero entry at its end.
    for (int i = 0; i < MAX_SOUND && sound && sound[i].sound_type; i++) m.sound[i] = sound[i];
    m.nvram_handler = wms_nvram_handler;
    return m;
}

}  // namespace

MachineDescription machine_wms_smashtv = make_gen1(6250000, williams_cvsd_cpu, williams_cvsd_sound,
                                                   smashtv_machine_init, 288, {0, 395, 20, 275});

namespace {
// Extends the first generation base with a third CPU, since the Narc sound board runs a master and
// a slave. The master takes slot 1 through the make_gen1 argument and the slave takes slot 2, in
// line with the MEMREGION_CPU2 and MEMREGION_CPU3 regions of rom_narc. The picture is larger than
// on the other boards, 512 by 400 visible pixels.
constexpr MachineDescription make_narc() {
    MachineDescription m = make_gen1(6000000, williams_narc_master_cpu, williams_narc_sound, narc_machine_init, 432,
                                     {0, 511, 27, 426});
    // make_gen1 prepares only slots 0 and 1, so the interrupt fields of this slot have to be set
    // here, again after the copy.
    m.cpu[2] = williams_narc_slave_cpu;
    m.cpu[2].vblank_interrupt = interrupt_gen_none;
    m.cpu[2].vblank_interrupts_per_frame = 1;
    m.frames_per_second = 57.0f;
    return m;
}
}  // namespace

MachineDescription machine_wms_narc = make_narc();

namespace {
// Starts from a first generation machine with ADPCM sound and swaps in the second generation maps
// and video start. The CPU configuration, the other video callbacks and the NVRAM handler stay as
// make_gen1 left them. With sound false, the sound hardware is taken out again and a different
// init routine is chosen.
constexpr MachineDescription make_gen2(bool sound) {
    MachineDescription m = make_gen1(6250000, williams_adpcm_cpu, williams_adpcm_sound, mk_machine_init, 512,
                                     {54, 452, 0, 255});
    // Both maps have to change together, because the inputs, the blitter and the image bank sit at
    // different addresses or have different sizes on this board.
    m.cpu[0].read_map = gen2_readmem;
    m.cpu[0].write_map = gen2_writemem;
    m.vh_start = wms_video_start2;
    if (!sound) {
        // An empty slot removes the sound CPU. rom_mk2, the list used with this variant,
        // accordingly has no MEMREGION_CPU2 region.
        m.cpu[1] = CpuSlot{};
        // make_gen1 has already copied the ADPCM entries, so every slot is reset rather than just
        // the first.
        for (auto& slot : m.sound) slot = SoundSlot{};
        m.sound_attributes = 0;
        // Replaces the mk_machine_init passed above, so the silent machine does not run the init
        // routine meant for the one with a sound CPU.
        m.init_machine = mk2_machine_init;
    }
    return m;
}
}  // namespace

MachineDescription machine_wms_mk = make_gen2(true);
MachineDescription machine_wms_mk2 = make_gen2(false);

// Same clock, sound and picture as the Smash T.V. machine; the init routine is the one difference.
MachineDescription machine_wms_trog = make_gen1(6250000, williams_cvsd_cpu, williams_cvsd_sound, trog_machine_init,
                                                288, {0, 395, 20, 275});
MachineDescription machine_wms_term2 = make_gen1(6250000, williams_adpcm_cpu, williams_adpcm_sound,
                                                 term2_machine_init, 304, {0, 399, 27, 281});

// Also serves Total Carnage, whose entry pairs it with the Smash T.V. input list. A change made
// here for one game therefore affects the other.
MachineDescription machine_wms_mkla = make_gen1(6000000, williams_adpcm_cpu, williams_adpcm_sound,
                                                mkla_machine_init, 304, {0, 399, 27, 281});

namespace {
// Placeholder machines for the entries without a ROM list. Each repeats the screen size, visible
// area and frame rate of a real machine above, here those of make_narc, and nothing ties the two
// sets of numbers together, so a change to one has to be copied to the other by hand.
MachineDescription machine_narc_unknown = make_unknown_roms_machine(512, 432, {0, 511, 27, 426}, 57.0f);
MachineDescription machine_gen2_unknown = make_unknown_roms_machine(512, 512, {54, 452, 0, 255}, FPS_53);
MachineDescription machine_mkla_unknown = make_unknown_roms_machine(512, 304, {0, 399, 27, 281}, FPS_53);
MachineDescription machine_smashtv_unknown = make_unknown_roms_machine(512, 288, {0, 395, 20, 275}, FPS_53);
}  // namespace

using namespace port_templates;

namespace {
// Player flags to be combined with an input type. Player one is 0, so combining it changes nothing
// and the macros below can take any player in the same way.
constexpr uint32_t P1 = 0, P2 = IPF_PLAYER2, P3 = IPF_PLAYER3, P4 = IPF_PLAYER4;
// Makes the extra entry that follows an analog bit and describes its travel. The first two fields,
// which hold mask and default in a normal entry, carry the lowest and highest position instead,
// and IPT_KEYS_FOLLOW marks the entry as a continuation. It must come directly after the bit it
// belongs to.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
// For bits that nothing drives. The named Test and Service Credit bits use plain IPT_UNUSED
// instead, because they are followed by a key of their own.
constexpr uint32_t UNUSED = IPT_UNUSED | IPF_IGNORED;

// The third port, shared by every list here except the Narc one. Each default equals its mask, so
// the idle port reads 0xFF and an active input shows as a 0. A keys entry applies to the bit just
// before it, so the two must not be separated. The service key is a parameter because
// input_ports_trog uses 9 where the others use 7.
#define WMS_PORT2(service_key)                                                                                   \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_START1),             \
        bit(0x08, 0x08, IPT_TILT), bit(0x10, 0x10, IPT_UNUSED, "Test"), keys(KEYCODE_F2),                        \
        bit(0x20, 0x20, IPT_START2), bit(0x40, 0x40, IPT_UNUSED, "Service Credit"), keys(service_key),           \
        bit(0x80, 0x80, IPT_COIN3)

// Keeps a position in the list occupied with a port that reads 0xFF. Ports are told apart by their
// order, so leaving one out would renumber all that follow.
#define WMS_UNUSED_PORT PORT_START, bit(0xFF, 0xFF, UNUSED)
}  // namespace

// Ten ports, with one byte per player: the low four bits move and the high four bits fire, so two
// sticks fit in a single port. The six unused ports at the end bring the list to the length of the
// Mortal Kombat and Trog ones. Total Carnage uses this list as well, so labels and bits must suit
// both games.
const InputPortTemplate input_ports_smashtv[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICKLEFT_UP | P1, "Move Up"), bit(0x02, 0x02, IPT_JOYSTICKLEFT_DOWN | P1, "Move Down"),
    bit(0x04, 0x04, IPT_JOYSTICKLEFT_LEFT | P1, "Move Left"),
    bit(0x08, 0x08, IPT_JOYSTICKLEFT_RIGHT | P1, "Move Right"),
    bit(0x10, 0x10, IPT_JOYSTICKRIGHT_UP | P1, "Fire Up"), bit(0x20, 0x20, IPT_JOYSTICKRIGHT_DOWN | P1, "Fire Down"),
    bit(0x40, 0x40, IPT_JOYSTICKRIGHT_LEFT | P1, "Fire Left"),
    bit(0x80, 0x80, IPT_JOYSTICKRIGHT_RIGHT | P1, "Fire Right"),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICKLEFT_UP | P2, "2 Move Up"), bit(0x02, 0x02, IPT_JOYSTICKLEFT_DOWN | P2, "2 Move Down"),
    bit(0x04, 0x04, IPT_JOYSTICKLEFT_LEFT | P2, "2 Move Left"),
    bit(0x08, 0x08, IPT_JOYSTICKLEFT_RIGHT | P2, "2 Move Right"),
    bit(0x10, 0x10, IPT_JOYSTICKRIGHT_UP | P2, "2 Fire Up"),
    bit(0x20, 0x20, IPT_JOYSTICKRIGHT_DOWN | P2, "2 Fire Down"),
    bit(0x40, 0x40, IPT_JOYSTICKRIGHT_LEFT | P2, "2 Fire Left"),
    bit(0x80, 0x80, IPT_JOYSTICKRIGHT_RIGHT | P2, "2 Fire Right"),
    WMS_PORT2(KEYCODE_7),
    PORT_START, bit(0x01, 0x01, UNUSED), bit(0x02, 0x02, IPT_COIN4), bit(0xFC, 0xFC, UNUSED),
    WMS_UNUSED_PORT, WMS_UNUSED_PORT, WMS_UNUSED_PORT, WMS_UNUSED_PORT, WMS_UNUSED_PORT, WMS_UNUSED_PORT,
    LIST_END,
};

// The button numbers do not follow the bit order: button 4 comes first at 0x10, then 1, 2 and 3.
// Together the masks fill the whole byte.
#define NARC_PLAYER(pl)                                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),              \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                   \
        bit(0x10, 0x10, IPT_BUTTON4 | (pl)), bit(0x20, 0x20, IPT_BUTTON1 | (pl)),                                \
        bit(0x40, 0x40, IPT_BUTTON2 | (pl)), bit(0x80, 0x80, IPT_BUTTON3 | (pl))

// Narc has just four ports and does not use WMS_PORT2, because its coin, tilt and service bits are
// laid out differently and its start buttons are in the fourth port. Language shares that port in
// the top two bits: 0xC0 is English, and clearing the lower of the two gives 0x80, French.
const InputPortTemplate input_ports_narc[] = {
    NARC_PLAYER(P1),
    NARC_PLAYER(P2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), bit(0x08, 0x08, IPT_TILT),
    bit(0x10, 0x10, IPT_UNUSED, "Advance"), keys(KEYCODE_F2), bit(0x20, 0x20, UNUSED),
    bit(0x40, 0x40, IPT_UNUSED, "Vault Switch"), keys(KEYCODE_7), bit(0x80, 0x80, IPT_COIN4),
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x3C, 0x3C, UNUSED),
    label(0xC0, 0xC0, "Language"), choice(0xC0, "English"), choice(0x80, "French"), choice(0x40, "German"),
    choice(0x00, "unknown"),
    LIST_END,
};

// Player port for the fighting games, Strike Force and NBA Jam. Buttons 2, 3 and 1 sit at 0x10,
// 0x20 and 0x40 in that order. Further buttons, where a game has them, are defined in later ports.
#define SF_PLAYER(pl)                                                                                           \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),              \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                   \
        bit(0x10, 0x10, IPT_BUTTON2 | (pl)), bit(0x20, 0x20, IPT_BUTTON3 | (pl)),                                \
        bit(0x40, 0x40, IPT_BUTTON1 | (pl)), bit(0x80, 0x80, UNUSED)
// Turns a whole port into one switch. Off is 0xFF, the idle level of active low inputs, and On
// pulls all eight bits to 0.
#define WMS_IN_SWITCH(name) PORT_START, label(0xFF, 0xFF, name), choice(0xFF, "Off"), choice(0x00, "On")
// Covers bits 0xFC, so whatever follows in the same port must fill the two lowest bits. The source
// bit defaults to 0, CMOS, while the coinage field defaults to all ones, USA-1. The five coinage
// bits list just the patterns that have a name: 0x3C, for example, is the default 0x7C with bit
// 0x40 cleared.
#define MK_COINAGE                                                                                               \
    label(0x80, 0x00, "Coinage Source"), choice(0x80, "Dipswitch"), choice(0x00, "CMOS"),                        \
        label(0x7C, 0x7C, "Coinage"), choice(0x7C, "USA-1"), choice(0x3C, "USA-2"), choice(0x5C, "USA-3"),       \
        choice(0x1C, "USA-4"), choice(0x6C, "USA-ECA"), choice(0x74, "German-1"), choice(0x34, "German-2"),      \
        choice(0x54, "German-3"), choice(0x14, "German-4"), choice(0x64, "German-5"), choice(0x78, "French-1"),  \
        choice(0x38, "French-2"), choice(0x58, "French-3"), choice(0x18, "French-4"), choice(0x68, "French-ECA"), \
        choice(0x0C, "Free Play")
// Fills the two bits that MK_COINAGE leaves open. With the defaults of both macros the port reads
// 0x7C plus 0x01, which is 0x7D: coinage from CMOS, two counters and test off.
#define MK_COUNTERS_TEST                                                                                         \
    label(0x02, 0x00, "Counters"), choice(0x02, "One"), choice(0x00, "Two"), label(0x01, 0x01, "Test Switch"),   \
        choice(0x01, "Off"), choice(0x00, "On")
// A set bit means On and is also the default, the reverse of the test switch, where On is 0. The
// parameter m serves as mask, default and On value, so it has to be a single literal mask.
#define MK_SWITCH(m, name) label(m, m, name), choice(0x00, "Off"), choice(m, "On")
// Uses the top five bits, 0xF8. Each list that includes it has to account for the three low bits
// itself, and the Mortal Kombat lists do so in different ways.
#define MK_GAME_SWITCHES                                                                                         \
    MK_SWITCH(0x80, "Violence"), MK_SWITCH(0x40, "Blood"), MK_SWITCH(0x20, "Low Blows"),                         \
        MK_SWITCH(0x10, "Attract Sound"), MK_SWITCH(0x08, "Comic Book Offer")

// The button 3 bits in the fourth port repeat inputs already present in SF_PLAYER, so one press
// changes two ports at once. Coinage is the seventh port and the game switches are the eighth;
// input_ports_mkla has them the other way round, which is why the two lists cannot be exchanged.
const InputPortTemplate input_ports_mk[] = {
    SF_PLAYER(P1),
    SF_PLAYER(P2),
    WMS_PORT2(KEYCODE_7),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN4), bit(0x02, 0x02, IPT_BUTTON4 | P2), bit(0x04, 0x04, IPT_BUTTON5 | P2),
    bit(0x08, 0x08, IPT_BUTTON3 | P2), bit(0x10, 0x10, IPT_BUTTON4 | P1), bit(0x20, 0x20, IPT_BUTTON5 | P1),
    bit(0x40, 0x40, UNUSED), bit(0x80, 0x80, IPT_BUTTON3 | P1),
    WMS_IN_SWITCH("IN4"),
    WMS_IN_SWITCH("IN5"),
    PORT_START, MK_COINAGE, MK_COUNTERS_TEST,
    PORT_START, MK_GAME_SWITCHES, MK_SWITCH(0x04, "Unused"), MK_SWITCH(0x02, "Unused"), MK_SWITCH(0x01, "Unused"),
    WMS_IN_SWITCH("IN8"),
    WMS_IN_SWITCH("IN9"),
    LIST_END,
};

// Buttons 4 and 5 of both players appear in the fifth port, and all of them but button 4 of player
// one are in the fourth port as well, so a single press can show in two places. The low bits of
// the switch port mix directions: Powerup Test is on when set, while Bill Validator and Circuit
// Boards are not. The defaults make that port 0xF8 plus 0x04 plus 0x01, or 0xFD.
const InputPortTemplate input_ports_mk2[] = {
    SF_PLAYER(P1),
    SF_PLAYER(P2),
    WMS_PORT2(KEYCODE_7),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN4), bit(0x02, 0x02, IPT_BUTTON4 | P2), bit(0x04, 0x04, IPT_BUTTON5 | P2),
    bit(0x18, 0x18, UNUSED), bit(0x20, 0x20, IPT_BUTTON5 | P1), bit(0x40, 0x40, UNUSED),
    bit(0x80, 0x80, IPT_BUTTON3 | P1),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON4 | P1), bit(0x02, 0x02, IPT_BUTTON5 | P1), bit(0x0C, 0x0C, UNUSED),
    bit(0x10, 0x10, IPT_BUTTON4 | P2), bit(0x20, 0x20, IPT_BUTTON5 | P2), bit(0xC0, 0xC0, UNUSED),
    WMS_IN_SWITCH("IN5"),
    PORT_START, MK_COINAGE, MK_COUNTERS_TEST,
    PORT_START, MK_GAME_SWITCHES, label(0x04, 0x04, "Bill Validator"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Powerup Test"), choice(0x00, "Off"), choice(0x02, "On"), label(0x01, 0x01, "Circuit Boards"),
    choice(0x01, "2"), choice(0x00, "1"),
    WMS_IN_SWITCH("IN8"),
    WMS_IN_SWITCH("IN9"),
    LIST_END,
};

// Only the low four bits, without a PORT_START, so that the caller opens the port and supplies the
// high bits.
#define JOY4(pl)                                                                                                \
    bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),                          \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl))
// JOY4 takes 0x0F, the button 0x10 and the unused bits 0xE0, which together make the full 0xFF.
#define TROG_PLAYER(pl) PORT_START, JOY4(pl), bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0xE0, 0xE0, UNUSED)

// A four player list that also serves the two High Impact football entries. Player three's stick
// is shifted up to bits 0x08 to 0x40, because the start buttons for players three and four come
// below it, so JOY4 fits player four but not player three. The Players values are not in counting
// order: 0x0C is four, 0x04 three, 0x08 two and 0x00 one. With its defaults that port reads 0xCF.
const InputPortTemplate input_ports_trog[] = {
    TROG_PLAYER(P1),
    TROG_PLAYER(P2),
    WMS_PORT2(KEYCODE_9),
    PORT_START,
    bit(0x01, 0x01, UNUSED), bit(0x02, 0x02, IPT_START3), bit(0x04, 0x04, IPT_START4),
    bit(0x08, 0x08, IPT_JOYSTICK_UP | P3), bit(0x10, 0x10, IPT_JOYSTICK_DOWN | P3),
    bit(0x20, 0x20, IPT_JOYSTICK_LEFT | P3), bit(0x40, 0x40, IPT_JOYSTICK_RIGHT | P3),
    bit(0x80, 0x80, IPT_BUTTON1 | P3),
    PORT_START, JOY4(P4), bit(0x10, 0x10, IPT_BUTTON1 | P4), bit(0x20, 0x20, IPT_COIN4), bit(0xC0, 0xC0, UNUSED),
    WMS_IN_SWITCH("IN5"),
    PORT_START,
    label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail"),
    label(0x40, 0x40, "Coinage Select"), choice(0x40, "Dipswitch Coinage"), choice(0x00, "CMOS Coinage"),
    label(0x38, 0x38, "Coinage"), choice(0x38, "1"), choice(0x18, "2"), choice(0x28, "3"), choice(0x08, "4"),
    choice(0x30, "ECA"), choice(0x00, "Free Play"),
    label(0x07, 0x07, "Unused"), choice(0x07, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0xC0, 0xC0, "Country"), choice(0xC0, "USA"), choice(0x80, "French"), choice(0x40, "German"),
    choice(0x00, "Unused"),
    label(0x20, 0x00, "Powerup Test"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x10, 0x00, "Counters"), choice(0x10, "One Counter"), choice(0x00, "Two Counters"),
    label(0x0C, 0x0C, "Players"), choice(0x0C, "4 Players"), choice(0x04, "3 Players"), choice(0x08, "2 Players"),
    choice(0x00, "1 Player"),
    label(0x02, 0x02, "Video Freeze"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x01, 0x01, "Test Switch"), choice(0x01, "Off"), choice(0x00, "On"),
    WMS_IN_SWITCH("IN8"),
    WMS_IN_SWITCH("IN9"),
    LIST_END,
};

// The switch ports differ from those of the other games, with Difficulty in the top three bits,
// stepping by 0x20 from 0x00 to 0xE0. The two coin fields name just their all ones and all zeros
// patterns, so the values in between have no choice to select them.
const InputPortTemplate input_ports_strkforc[] = {
    SF_PLAYER(P1),
    SF_PLAYER(P2),
    WMS_PORT2(KEYCODE_7),
    PORT_START, bit(0x01, 0x01, UNUSED), bit(0x02, 0x02, IPT_COIN4), bit(0xFC, 0xFC, UNUSED),
    WMS_IN_SWITCH("IN4"),
    WMS_IN_SWITCH("IN5"),
    PORT_START,
    label(0xE0, 0xE0, "Difficulty"), choice(0xE0, "7?"), choice(0xC0, "6?"), choice(0xA0, "5?"), choice(0x80, "4?"),
    choice(0x60, "3?"), choice(0x40, "2?"), choice(0x20, "1?"), choice(0x00, "0?"),
    label(0x10, 0x10, "Ships"), choice(0x10, "1?"), choice(0x00, "0?"),
    label(0x0C, 0x0C, "Points for Ship"), choice(0x0C, "c?"), choice(0x08, "8?"), choice(0x04, "4?"),
    choice(0x00, "0?"),
    label(0x02, 0x02, "Credits to Start"), choice(0x02, "2"), choice(0x00, "1"),
    label(0x01, 0x01, "Coin Meter"), choice(0x01, "1?"), choice(0x00, "0?"),
    PORT_START,
    label(0x80, 0x80, "Test Switch"), choice(0x80, "Off"), choice(0x00, "On"),
    label(0x78, 0x78, "Coin 1"), choice(0x78, "????"), choice(0x00, "On"),
    label(0x07, 0x07, "Coin 2"), choice(0x07, "???"), choice(0x00, "On"),
    WMS_IN_SWITCH("IN8"),
    WMS_IN_SWITCH("IN9"),
    LIST_END,
};

// The same bit layout that input_ports_mk writes out in full for its fourth port; a change to one
// should be weighed for the other.
#define MK_PORT3                                                                                                \
    PORT_START, bit(0x01, 0x01, IPT_COIN4), bit(0x02, 0x02, IPT_BUTTON4 | P2), bit(0x04, 0x04, IPT_BUTTON5 | P2), \
        bit(0x08, 0x08, IPT_BUTTON3 | P2), bit(0x10, 0x10, IPT_BUTTON4 | P1), bit(0x20, 0x20, IPT_BUTTON5 | P1),  \
        bit(0x40, 0x40, UNUSED), bit(0x80, 0x80, IPT_BUTTON3 | P1)

// List for the early Mortal Kombat revisions. Here the game switches come before coinage, the
// opposite of input_ports_mk, so merging the two lists would give the game each byte in the
// other's place. The three low switch bits are plain unused bits rather than settings.
const InputPortTemplate input_ports_mkla[] = {
    SF_PLAYER(P1),
    SF_PLAYER(P2),
    WMS_PORT2(KEYCODE_7),
    MK_PORT3,
    WMS_IN_SWITCH("IN4"),
    WMS_IN_SWITCH("IN5"),
    PORT_START, MK_GAME_SWITCHES, bit(0x07, 0x07, UNUSED),
    PORT_START, MK_COINAGE, MK_COUNTERS_TEST,
    WMS_IN_SWITCH("IN8"),
    WMS_IN_SWITCH("IN9"),
    LIST_END,
};

// There is no joystick in this port, since aiming comes from the analog ports, so the low four
// bits stay idle at 1 and the two buttons keep the usual bits 0x10 and 0x20.
#define T2_PLAYER(pl)                                                                                           \
    PORT_START, bit(0x0F, 0x0F, UNUSED), bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), \
        bit(0xC0, 0xC0, UNUSED)
// Gives a whole port to one axis. The value starts at 0x00 and travels over the full byte to 0xFF,
// with sensitivity 20 and key step 10.
#define T2_ANALOG(type) PORT_START, bit(0xFF, 0x00, type), analog_range(0x00, 0xFF, 20, 10)
// The opposite sense of WMS_IN_SWITCH: On is 0xFF and also the default, while Off is 0x00.
#define T2_IN_SWITCH(name) PORT_START, label(0xFF, 0xFF, name), choice(0x00, "Off"), choice(0xFF, "On")

// Thirteen ports instead of ten. Player one's X axis is the fifth port, but the remaining three
// axes come after IN9 at the end, so an entry added in the middle would shift them. Both X axes
// are reversed and both Y axes are not. The credits field defaults to 0x03, one credit to start
// and one to continue, which makes its port read 0x40 plus 0x38 plus 0x03, or 0x7B.
const InputPortTemplate input_ports_term2[] = {
    T2_PLAYER(P1),
    T2_PLAYER(P2),
    WMS_PORT2(KEYCODE_7),
    PORT_START, bit(0x01, 0x01, UNUSED), bit(0x02, 0x02, IPT_COIN4), bit(0xFC, 0xFC, UNUSED),
    T2_ANALOG(IPT_AD_STICK_X | P1 | IPF_REVERSE_DIRECTION),
    PORT_START, bit(0xFF, 0xFF, UNUSED),
    PORT_START,
    label(0x80, 0x00, "Normal Display"), choice(0x80, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Dipswitch Coinage"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x38, 0x38, "Coinage"), choice(0x38, "1"), choice(0x18, "2"), choice(0x28, "3"), choice(0x08, "4"),
    choice(0x30, "USA ECA"), choice(0x00, "Free Play"),
    label(0x07, 0x03, "Credits"), choice(0x07, "2 Start/1 Continue"), choice(0x06, "4 Start/1 Continue"),
    choice(0x05, "2 Start/2 Continue"), choice(0x04, "4 Start/2 Continue"), choice(0x03, "1 Start/1 Continue"),
    choice(0x02, "3 Start/2 Continue"), choice(0x01, "3 Start/1 Continue"), choice(0x00, "3 Start/3 Continue"),
    PORT_START,
    label(0xC0, 0xC0, "Country"), choice(0xC0, "USA"), choice(0x80, "French"), choice(0x40, "German"),
    choice(0x00, "Unused"),
    label(0x20, 0x00, "Powerup Test"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x10, 0x00, "Two Counters"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Players"), choice(0x08, "2 Players"), choice(0x00, "1 Player"),
    label(0x04, 0x04, "Unused"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Video Freeze"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x01, 0x01, "Test Switch"), choice(0x01, "Off"), choice(0x00, "On"),
    T2_IN_SWITCH("IN8"),
    T2_IN_SWITCH("IN9"),
    T2_ANALOG(IPT_AD_STICK_Y | P1),
    T2_ANALOG(IPT_AD_STICK_X | P2 | IPF_REVERSE_DIRECTION),
    T2_ANALOG(IPT_AD_STICK_Y | P2),
    LIST_END,
};

// Has the same bits as SF_PLAYER, built from JOY4, and is used for players three and four.
#define NBA_PLAYER(pl)                                                                                          \
    PORT_START, JOY4(pl), bit(0x10, 0x10, IPT_BUTTON2 | (pl)), bit(0x20, 0x20, IPT_BUTTON3 | (pl)),              \
        bit(0x40, 0x40, IPT_BUTTON1 | (pl)), bit(0x80, 0x80, UNUSED)

// Players three and four take the fifth and sixth ports, where the Mortal Kombat lists have
// switches. The Players setting nevertheless defaults to 0x80, two players. As in
// input_ports_mkla, the game switches come before coinage. MK_COINAGE is followed here by a two
// bit counter field in place of MK_COUNTERS_TEST, because the test switch is in the previous port.
const InputPortTemplate input_ports_nbajam[] = {
    SF_PLAYER(P1),
    SF_PLAYER(P2),
    WMS_PORT2(KEYCODE_7),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN4), bit(0x02, 0x02, IPT_BUTTON4 | P2), bit(0x04, 0x04, IPT_BUTTON5 | P2),
    bit(0x18, 0x18, UNUSED), bit(0x20, 0x20, IPT_BUTTON5 | P1), bit(0x40, 0x40, UNUSED),
    bit(0x80, 0x80, IPT_BUTTON3 | P1),
    NBA_PLAYER(P3),
    NBA_PLAYER(P4),
    PORT_START,
    label(0x80, 0x80, "Players"), choice(0x00, "4"), choice(0x80, "2"),
    label(0x40, 0x40, "Validator"), choice(0x00, "Installed"), choice(0x40, "None"),
    label(0x20, 0x20, "Video"), choice(0x00, "Off"), choice(0x20, "Show"),
    bit(0x1C, 0x1C, UNUSED),
    label(0x02, 0x00, "Powerup Test"), choice(0x00, "Off"), choice(0x02, "On"),
    label(0x01, 0x01, "Test Switch"), choice(0x01, "Off"), choice(0x00, "On"),
    PORT_START, MK_COINAGE,
    label(0x03, 0x00, "Coin Counters"), choice(0x03, "1 Counter, 1 count/coin"),
    choice(0x02, "1 Counter, Totalizing"), choice(0x01, "2 Counters, 1 count/coin"),
    choice(0x00, "1 Counter, 1 count/coin"),
    WMS_IN_SWITCH("IN8"),
    WMS_IN_SWITCH("IN9"),
    LIST_END,
};

#undef JOY4
#undef TROG_PLAYER
#undef MK_PORT3
#undef T2_PLAYER
#undef T2_ANALOG
#undef T2_IN_SWITCH
#undef NBA_PLAYER
#undef SF_PLAYER
#undef WMS_IN_SWITCH
#undef MK_COINAGE
#undef MK_COUNTERS_TEST
#undef MK_SWITCH
#undef MK_GAME_SWITCHES
#undef NARC_PLAYER
#undef WMS_PORT2
#undef WMS_UNUSED_PORT

namespace {

// Combined with the length of a load, it places the bytes of a file at every other address. Two
// files, one starting on an even and one on an odd address, then interleave into 16-bit program
// memory: a pair of 0x20000 byte files covers 0x40000 bytes.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The four program files fill the upper half of the region, 0x80000 to 0xFFFFF, which bank 1
// places at the top of the address space. Files u42 and u41 supply the odd bytes. The graphics are
// split over four quarters 0x200000 apart, each with fifteen files of 0x10000 bytes, so the last
// 0x110000 bytes of each quarter receive no file. Offsets decide the layout, not the order of the
// lines.
const RomModule rom_narc[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("u42", 0x80001, 0x20000 | ALT, 0xD1111B76),
    ROM_LOAD("u24", 0x80000, 0x20000 | ALT, 0xAA0D3082),
    ROM_LOAD("u41", 0xC0001, 0x20000 | ALT, 0x3903191F),
    ROM_LOAD("u23", 0xC0000, 0x20000 | ALT, 0x7A316582),
    ROM_REGION(0x30000, MEMREGION_CPU2),
    ROM_LOAD("u4-snd", 0x10000, 0x10000, 0x450A591A),
    ROM_LOAD("u5-snd", 0x20000, 0x10000, 0xE551E5E3),
    ROM_REGION(0x50000, MEMREGION_CPU3),
    ROM_LOAD("u35-snd", 0x10000, 0x10000, 0x81295892),
    ROM_LOAD("u36-snd", 0x20000, 0x10000, 0x16CDBB13),
    ROM_LOAD("u37-snd", 0x30000, 0x10000, 0x29DBEFFD),
    ROM_LOAD("u38-snd", 0x40000, 0x10000, 0x09B03B80),
    ROM_REGION(0x800000, MEMREGION_GFX1),
    ROM_LOAD("u94", 0x000000, 0x10000, 0xCA3194E4),
    ROM_LOAD("u76", 0x200000, 0x10000, 0x1CD897F4),
    ROM_LOAD("u93", 0x010000, 0x10000, 0x0ED7F7F5),
    ROM_LOAD("u75", 0x210000, 0x10000, 0x78ABFA01),
    ROM_LOAD("u92", 0x020000, 0x10000, 0x40D2FC66),
    ROM_LOAD("u74", 0x220000, 0x10000, 0x66D2A234),
    ROM_LOAD("u91", 0x030000, 0x10000, 0xF39325E0),
    ROM_LOAD("u73", 0x230000, 0x10000, 0xEFA5CD4E),
    ROM_LOAD("u90", 0x040000, 0x10000, 0x0132AEFA),
    ROM_LOAD("u72", 0x240000, 0x10000, 0x70638EB5),
    ROM_LOAD("u89", 0x050000, 0x10000, 0xF7260C9E),
    ROM_LOAD("u71", 0x250000, 0x10000, 0x61226883),
    ROM_LOAD("u88", 0x060000, 0x10000, 0xEDC19F42),
    ROM_LOAD("u70", 0x260000, 0x10000, 0xC808849F),
    ROM_LOAD("u87", 0x070000, 0x10000, 0xD9B42FF9),
    ROM_LOAD("u69", 0x270000, 0x10000, 0xE7F9C34F),
    ROM_LOAD("u86", 0x080000, 0x10000, 0xAF7DAAD3),
    ROM_LOAD("u68", 0x280000, 0x10000, 0x88A634D5),
    ROM_LOAD("u85", 0x090000, 0x10000, 0x095FAE6B),
    ROM_LOAD("u67", 0x290000, 0x10000, 0x4AB8B69E),
    ROM_LOAD("u84", 0x0A0000, 0x10000, 0x3FDF2057),
    ROM_LOAD("u66", 0x2A0000, 0x10000, 0xE1DA4B25),
    ROM_LOAD("u83", 0x0B0000, 0x10000, 0xF2D27C9F),
    ROM_LOAD("u65", 0x2B0000, 0x10000, 0x6DF0D125),
    ROM_LOAD("u82", 0x0C0000, 0x10000, 0x962CE47C),
    ROM_LOAD("u64", 0x2C0000, 0x10000, 0xABAB1B16),
    ROM_LOAD("u81", 0x0D0000, 0x10000, 0x00FE59EC),
    ROM_LOAD("u63", 0x2D0000, 0x10000, 0x80602F31),
    ROM_LOAD("u80", 0x0E0000, 0x10000, 0x147BA8E9),
    ROM_LOAD("u62", 0x2E0000, 0x10000, 0xC2A476D1),
    ROM_LOAD("u58", 0x400000, 0x10000, 0x8A7501E3),
    ROM_LOAD("u40", 0x600000, 0x10000, 0x7FCAEBC7),
    ROM_LOAD("u57", 0x410000, 0x10000, 0xA504735F),
    ROM_LOAD("u39", 0x610000, 0x10000, 0x7DB5CF52),
    ROM_LOAD("u56", 0x420000, 0x10000, 0x55F8CCA7),
    ROM_LOAD("u38", 0x620000, 0x10000, 0x3F9F3EF7),
    ROM_LOAD("u55", 0x430000, 0x10000, 0xD3C932C1),
    ROM_LOAD("u37", 0x630000, 0x10000, 0xED81826C),
    ROM_LOAD("u54", 0x440000, 0x10000, 0xC7F4134B),
    ROM_LOAD("u36", 0x640000, 0x10000, 0xE5D855C0),
    ROM_LOAD("u53", 0x450000, 0x10000, 0x6BE4DA56),
    ROM_LOAD("u35", 0x650000, 0x10000, 0x3A7B1329),
    ROM_LOAD("u52", 0x460000, 0x10000, 0x1EA36A4A),
    ROM_LOAD("u34", 0x660000, 0x10000, 0xFE982B0E),
    ROM_LOAD("u51", 0x470000, 0x10000, 0x9D4B0324),
    ROM_LOAD("u33", 0x670000, 0x10000, 0x6BC7EB0F),
    ROM_LOAD("u50", 0x480000, 0x10000, 0x6F9F0C26),
    ROM_LOAD("u32", 0x680000, 0x10000, 0x5875A6D3),
    ROM_LOAD("u49", 0x490000, 0x10000, 0x80386FCE),
    ROM_LOAD("u31", 0x690000, 0x10000, 0x2FA4B8E5),
    ROM_LOAD("u48", 0x4A0000, 0x10000, 0x05C16185),
    ROM_LOAD("u30", 0x6A0000, 0x10000, 0x7E4BB8EE),
    ROM_LOAD("u47", 0x4B0000, 0x10000, 0x4C0151F1),
    ROM_LOAD("u29", 0x6B0000, 0x10000, 0x45136FD9),
    ROM_LOAD("u46", 0x4C0000, 0x10000, 0x5670BFCB),
    ROM_LOAD("u28", 0x6C0000, 0x10000, 0xD6CDAC24),
    ROM_LOAD("u45", 0x4D0000, 0x10000, 0x27F10D98),
    ROM_LOAD("u27", 0x6D0000, 0x10000, 0x4D33BBEC),
    ROM_LOAD("u44", 0x4E0000, 0x10000, 0x93B8EAA4),
    ROM_LOAD("u26", 0x6E0000, 0x10000, 0xCB19F784),
    ROM_LIST_END(),
};

// Two interleaved 0x80000 files fill the program region completely. The graphics region has four
// groups 0x300000 apart, and the three files of 0x80000 bytes in each take just the first half of
// it: the first group ends at 0x17FFFF and the next starts at 0x300000.
const RomModule rom_mk[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("mkt-uj12.bin", 0x00001, 0x80000 | ALT, 0xF4990BF2),
    ROM_LOAD("mkt-ug12.bin", 0x00000, 0x80000 | ALT, 0xB06AEAC1),
    ROM_REGION(0x50000, MEMREGION_CPU2),
    ROM_LOAD("mks-u3.rom", 0x10000, 0x40000, 0xC615844C),
    ROM_REGION(0xC00000, MEMREGION_GFX1),
    ROM_LOAD("mkt-ug14.bin", 0x000000, 0x80000, 0x9E00834E),
    ROM_LOAD("mkt-ug16.bin", 0x080000, 0x80000, 0x52C9D1E5),
    ROM_LOAD("mkt-ug17.bin", 0x100000, 0x80000, 0xE34FE253),
    ROM_LOAD("mkt-uj14.bin", 0x300000, 0x80000, 0xF4B0AAA7),
    ROM_LOAD("mkt-uj16.bin", 0x380000, 0x80000, 0xC94C58CF),
    ROM_LOAD("mkt-uj17.bin", 0x400000, 0x80000, 0xA56E12F5),
    ROM_LOAD("mkt-ug19.bin", 0x600000, 0x80000, 0x2D8C7BA1),
    ROM_LOAD("mkt-ug20.bin", 0x680000, 0x80000, 0x2F7E55D3),
    ROM_LOAD("mkt-ug22.bin", 0x700000, 0x80000, 0xB537BB4E),
    ROM_LOAD("mkt-uj19.bin", 0x900000, 0x80000, 0x33B9B7A4),
    ROM_LOAD("mkt-uj20.bin", 0x980000, 0x80000, 0xEAE96DF0),
    ROM_LOAD("mkt-uj22.bin", 0xA00000, 0x80000, 0x5E12523B),
    ROM_REGION(0x100000, MEMREGION_SOUND1),
    ROM_LOAD("mks-u12.rom", 0x00000, 0x40000, 0x258BD7F9),
    ROM_LOAD("mks-u13.rom", 0x40000, 0x40000, 0x7B7EC3B6),
    ROM_LIST_END(),
};

// Twelve graphics files of 0x100000 bytes fill the 0xC00000 region without gaps. Within each group
// of three the lines do not follow address order: ug16 goes to 0x200000 and ug17, listed after it,
// to 0x100000. An offset that looks out of sequence here is therefore part of the layout.
const RomModule rom_mk2[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("uj12.l31", 0x00001, 0x80000 | ALT, 0xCF100A75),
    ROM_LOAD("ug12.l31", 0x00000, 0x80000 | ALT, 0x582C7DFD),
    ROM_REGION(0xC00000, MEMREGION_GFX1),
    ROM_LOAD("ug14-vid", 0x000000, 0x100000, 0x01E73AF6),
    ROM_LOAD("ug16-vid", 0x200000, 0x100000, 0x8BA6AE18),
    ROM_LOAD("ug17-vid", 0x100000, 0x100000, 0x937D8620),
    ROM_LOAD("uj14-vid", 0x300000, 0x100000, 0xD4985CBB),
    ROM_LOAD("uj16-vid", 0x500000, 0x100000, 0x39D885B4),
    ROM_LOAD("uj17-vid", 0x400000, 0x100000, 0x218DE160),
    ROM_LOAD("ug19-vid", 0x600000, 0x100000, 0xFEC137BE),
    ROM_LOAD("ug20-vid", 0x800000, 0x100000, 0x809118C1),
    ROM_LOAD("ug22-vid", 0x700000, 0x100000, 0x154D53B1),
    ROM_LOAD("uj19-vid", 0x900000, 0x100000, 0x2D763156),
    ROM_LOAD("uj20-vid", 0xB00000, 0x100000, 0xB96824F0),
    ROM_LOAD("uj22-vid", 0xA00000, 0x100000, 0x8891D785),
    ROM_REGION(0x100000, MEMREGION_SOUND1),
    ROM_LOAD("su2.l1", 0x000000, 0x80000, 0x5F23D71D),
    ROM_LOAD("su3.l1", 0x080000, 0x80000, 0xD6D92BF9),
    ROM_LOAD("su4.l1", 0x000000, 0x80000, 0xEEBC8E0F),
    ROM_LOAD("su5.l1", 0x080000, 0x80000, 0x2B0B7961),
    ROM_LOAD("su6.l1", 0x000000, 0x80000, 0xF694B27F),
    ROM_LOAD("su7.l1", 0x080000, 0x80000, 0x20387E0A),
    ROM_LIST_END(),
};

// ROM_RELOAD repeats the file loaded just before it, so it has to stay directly below tcu3.bin.
// The 0x20000 bytes at 0x10000 appear again at 0x30000, which fills the sound CPU region up to its
// end at 0x50000. The graphics use three groups 0x200000 apart and leave the last quarter without
// files.
const RomModule rom_totcarn[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("tcu105.bin", 0x80001, 0x40000 | ALT, 0x7C651047),
    ROM_LOAD("tcu89.bin", 0x80000, 0x40000 | ALT, 0x6761DAF3),
    ROM_REGION(0x50000, MEMREGION_CPU2),
    ROM_LOAD("tcu3.bin", 0x10000, 0x20000, 0x5BDB4665),
    ROM_RELOAD(0x30000, 0x20000),
    ROM_REGION(0x800000, MEMREGION_GFX1),
    ROM_LOAD("tcu111.bin", 0x000000, 0x40000, 0x13F3F231),
    ROM_LOAD("tcu112.bin", 0x040000, 0x40000, 0x72E45007),
    ROM_LOAD("tcu113.bin", 0x080000, 0x40000, 0x2C8EC753),
    ROM_LOAD("tcu114.bin", 0x0C0000, 0x40000, 0x6210C36C),
    ROM_LOAD("tcu95.bin", 0x200000, 0x40000, 0x579CAEBA),
    ROM_LOAD("tcu96.bin", 0x240000, 0x40000, 0xF43F1FFE),
    ROM_LOAD("tcu97.bin", 0x280000, 0x40000, 0x1675E50D),
    ROM_LOAD("tcu98.bin", 0x2C0000, 0x40000, 0xAB06C885),
    ROM_LOAD("tcu106.bin", 0x400000, 0x40000, 0x146E3863),
    ROM_LOAD("tcu107.bin", 0x440000, 0x40000, 0x95323320),
    ROM_LOAD("tcu108.bin", 0x480000, 0x40000, 0xED152ACC),
    ROM_LOAD("tcu109.bin", 0x4C0000, 0x40000, 0x80715252),
    ROM_REGION(0xC0000, MEMREGION_SOUND1),
    ROM_LOAD("tcu12.bin", 0x00000, 0x40000, 0xD0000AC7),
    ROM_LOAD("tcu13.bin", 0x40000, 0x40000, 0xE48E6F0C),
    ROM_LIST_END(),
};

// The program is one pair at 0xC0000 that ends exactly at the top of the region, so it reaches the
// reset vector at the top of bank 1. The sound files are 0x10000 bytes each but stand 0x20000
// apart, which leaves gaps between them. Graphics fill the start of three of the four 0x200000
// byte quarters.
const RomModule rom_smashtv[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("u105.l8", 0xC0001, 0x20000 | ALT, 0x48CD793F),
    ROM_LOAD("u89.l8", 0xC0000, 0x20000 | ALT, 0x8E7FE463),
    ROM_REGION(0x70000, MEMREGION_CPU2),
    ROM_LOAD("u4.snd", 0x10000, 0x10000, 0x29D3F6C8),
    ROM_LOAD("u19.snd", 0x30000, 0x10000, 0xAC5A402A),
    ROM_LOAD("u20.snd", 0x50000, 0x10000, 0x875C66D9),
    ROM_REGION(0x800000, MEMREGION_GFX1),
    ROM_LOAD("u111.gam", 0x000000, 0x20000, 0x72F0BA84),
    ROM_LOAD("u112.gam", 0x020000, 0x20000, 0x436F0283),
    ROM_LOAD("u113.gam", 0x040000, 0x20000, 0x4A4B8110),
    ROM_LOAD("u95.gam", 0x200000, 0x20000, 0xE864A44B),
    ROM_LOAD("u96.gam", 0x220000, 0x20000, 0x15555EA7),
    ROM_LOAD("u97.gam", 0x240000, 0x20000, 0xCCAC9D9E),
    ROM_LOAD("u106.gam", 0x400000, 0x20000, 0x5C718361),
    ROM_LOAD("u107.gam", 0x420000, 0x20000, 0x0FBA1E36),
    ROM_LOAD("u108.gam", 0x440000, 0x20000, 0xCB0A092F),
    ROM_LIST_END(),
};

}  // namespace

// Flags that every entry below carries; entries add their own to it.
constexpr uint32_t WMS_FLAGS = GAME_PREFERS_16BIT;

// Ties the pieces above together: machine, input list, init routine and ROM list have to describe
// the same board. A const object at namespace scope is local to its file by default, so extern is
// needed to let other files refer to the entry, and it must also stay outside the unnamed
// namespaces.
extern const GameEntry driver_smashtv = {"smashtv", &driver_root, "smashtv", "Smash T.V. (rev 8.00)", "1990",
                                         "Williams", &machine_wms_smashtv, input_ports_smashtv, smashtv_init,
                                         rom_smashtv, WMS_FLAGS};

extern const GameEntry driver_narc = {"smashtv", &driver_root, "narc", "Narc (rev 7.00)", "1988", "Williams",
                                      &machine_wms_narc, input_ports_narc, narc_init, rom_narc, WMS_FLAGS};

// Mixes parts of different games: the clock, ADPCM sound and picture of machine_wms_mkla with the
// input list of Smash T.V., plus an init routine and ROM list of its own.
extern const GameEntry driver_totcarn = {"smashtv", &driver_root, "totcarn", "Total Carnage (rev LA1 03/10/92)",
                                         "1992", "Midway", &machine_wms_mkla, input_ports_smashtv, totcarn_init,
                                         rom_totcarn, WMS_FLAGS};

// Runs on the second generation machine with sound, unlike the earlier revisions listed below,
// which use the placeholder with the mkla picture and a different input list.
extern const GameEntry driver_mk = {"smashtv", &driver_root, "mk", "Mortal Kombat (rev 5.0 T-Unit 03/19/93)", "1992",
                                    "Midway", &machine_wms_mk, input_ports_mk, mk_init, rom_mk,
                                    WMS_FLAGS | GAME_BROKEN};

// Uses the second generation machine built without sound, so the samples in the ROM list have no
// sound CPU or sound slot to play them.
extern const GameEntry driver_mk2 = {"smashtv", &driver_root, "mk2", "Mortal Kombat II (rev L3.1)", "1993",
                                     "Midway", &machine_wms_mk2, input_ports_mk2, mk2_init, rom_mk2,
                                     WMS_FLAGS | GAME_BROKEN};

// Revisions whose files are not known: listed, refused at start.
#define WMS_UNKNOWN(name, parent, desc, year, maker, ports, flags)                                                 \
    extern const GameEntry driver_##name = {"smashtv", parent, #name, desc, year, maker, &machine_smashtv_unknown, \
                                            ports, nullptr, nullptr, WMS_FLAGS | (flags)};

// Each use expands to a full entry with null init and ROM pointers and brings its own semicolon.
// The macro is undefined and redefined several times below, so the placeholder machine an entry
// gets depends on which definition is in force above it, and moving a line to another group
// changes its screen without any error. The last definition takes the machine as an argument
// instead. A parent must be declared before the entries that point to it, so trog has to precede
// trog3 and nbajam has to precede nbajamr2.
WMS_UNKNOWN(smashtv6, &driver_smashtv, "Smash T.V. (rev 6.00)", "1990", "Williams", input_ports_smashtv, 0)
WMS_UNKNOWN(smashtv5, &driver_smashtv, "Smash T.V. (rev 5.00)", "1990", "Williams", input_ports_smashtv, 0)
WMS_UNKNOWN(smashtv4, &driver_smashtv, "Smash T.V. (rev 4.00)", "1990", "Williams", input_ports_smashtv, 0)
#undef WMS_UNKNOWN
#define WMS_UNKNOWN(name, parent, desc, year, maker, ports, flags)                                                 \
    extern const GameEntry driver_##name = {"smashtv", parent, #name, desc, year, maker, &machine_narc_unknown,    \
                                            ports, nullptr, nullptr, WMS_FLAGS | (flags)};
WMS_UNKNOWN(narc3, &driver_narc, "Narc (rev 3.00)", "1988", "Williams", input_ports_narc, GAME_BROKEN)
#undef WMS_UNKNOWN
#define WMS_UNKNOWN(name, parent, desc, year, maker, ports, flags)                                                 \
    extern const GameEntry driver_##name = {"smashtv", parent, #name, desc, year, maker, &machine_mkla_unknown,    \
                                            ports, nullptr, nullptr, WMS_FLAGS | (flags)};
// The Total Carnage template is the Smash T.V. one.
WMS_UNKNOWN(totcarnp, &driver_totcarn, "Total Carnage (prototype, rev 1.0 01/25/92)", "1992", "Midway",
            input_ports_smashtv, 0)

#undef WMS_UNKNOWN

#define WMS_UNKNOWN(name, parent, desc, year, maker, ports, flags)                                                 \
    extern const GameEntry driver_##name = {"smashtv", parent, #name, desc, year, maker, &machine_gen2_unknown,    \
                                            ports, nullptr, nullptr, WMS_FLAGS | (flags)};
WMS_UNKNOWN(mk2r32, &driver_mk2, "Mortal Kombat II (rev L3.2 (European))", "1993", "Midway", input_ports_mk2,
            GAME_BROKEN)
WMS_UNKNOWN(mk2r14, &driver_mk2, "Mortal Kombat II (rev L1.4)", "1993", "Midway", input_ports_mk2, GAME_BROKEN)
#undef WMS_UNKNOWN

#define WMS_UNKNOWN(name, parent, desc, year, maker, machine, ports, flags)                                        \
    extern const GameEntry driver_##name = {"smashtv", parent, #name, desc, year, maker, &machine_##machine,      \
                                            ports, nullptr, nullptr, WMS_FLAGS | (flags)};
WMS_UNKNOWN(hiimpact, &driver_root, "High Impact Football (rev LA3 12/27/90)", "1990", "Williams", smashtv_unknown,
            input_ports_trog, 0)
WMS_UNKNOWN(shimpact, &driver_root, "Super High Impact (rev LA1 09/30/91)", "1991", "Williams", smashtv_unknown,
            input_ports_trog, GAME_BROKEN)
WMS_UNKNOWN(trog, &driver_root, "Trog (rev LA4 03/11/91)", "1990", "Midway", smashtv_unknown, input_ports_trog, 0)
WMS_UNKNOWN(trog3, &driver_trog, "Trog (rev LA3 02/14/91)", "1990", "Midway", smashtv_unknown, input_ports_trog, 0)
WMS_UNKNOWN(trogp, &driver_trog, "Trog (prototype, rev 4.00 07/27/90)", "1990", "Midway", smashtv_unknown,
            input_ports_trog, 0)
WMS_UNKNOWN(strkforc, &driver_root, "Strike Force (rev 1 02/25/91)", "1991", "Midway", smashtv_unknown,
            input_ports_strkforc, 0)
WMS_UNKNOWN(mkla1, &driver_mk, "Mortal Kombat (rev 1.0 08/08/92)", "1992", "Midway", mkla_unknown, input_ports_mkla,
            0)
WMS_UNKNOWN(mkla2, &driver_mk, "Mortal Kombat (rev 2.0 08/18/92)", "1992", "Midway", mkla_unknown, input_ports_mkla,
            0)
WMS_UNKNOWN(mkla3, &driver_mk, "Mortal Kombat (rev 3.0 08/31/92)", "1992", "Midway", mkla_unknown, input_ports_mkla,
            0)
WMS_UNKNOWN(mkla4, &driver_mk, "Mortal Kombat (rev 4.0 09/28/92)", "1992", "Midway", mkla_unknown, input_ports_mkla,
            0)
WMS_UNKNOWN(term2, &driver_root, "Terminator 2 - Judgment Day (rev LA3 03/27/92)", "1991", "Midway", mkla_unknown,
            input_ports_term2, GAME_BROKEN)
WMS_UNKNOWN(nbajam, &driver_root, "NBA Jam (rev 3.01 04/07/93)", "1993", "Midway", gen2_unknown, input_ports_nbajam,
            GAME_BROKEN)
WMS_UNKNOWN(nbajamr2, &driver_nbajam, "NBA Jam (rev 2.00 02/10/93)", "1993", "Midway", gen2_unknown,
            input_ports_nbajam, GAME_BROKEN)
WMS_UNKNOWN(nbajamte, &driver_nbajam, "NBA Jam TE (rev 4.0 03/23/94)", "1994", "Midway", gen2_unknown,
            input_ports_nbajam, GAME_BROKEN)
#undef WMS_UNKNOWN
