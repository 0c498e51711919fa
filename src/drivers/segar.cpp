// Sega G80 raster board: a Z80 interrupted once a frame, a character layer
// in RAM with run-time colours, tile or scrolling backgrounds on the later
// boards, and four sound boards (Astro Blaster's samples and speech, Space
// Odyssey's samples, Monster Bash's organ, samples and speech CPU, Sindbad
// Mystery's Z80 with two SN76496). Astro Blaster, 005, Monster Bash, Space
// Odyssey, Pig Newton and Sindbad Mystery. No checksums are known for these
// files; the loader checks their names and lengths.
#include "drivers/segar.h"

#include "boardlogic/segar.h"
#include "boardsound/segar.h"
#include "boardvideo/segar.h"
#include "cpu/i8039/i8039.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Read map for every machine here, since make_segar installs it whatever write map it is given.
// Nothing is mapped from 0xD000 to 0xDFFF. The empty row ends the list, as in all the tables
// below.
const ReadRange segar_readmem[] = {
    {0x0000, 0xC7FF, MAP_ROM}, {0xC800, 0xCFFF, MAP_RAM}, {0xE000, 0xE3FF, MAP_RAM}, {0xE400, 0xE7FF, MAP_RAM},
    {0xE800, 0xEFFF, MAP_RAM}, {0xF000, 0xF03F, MAP_RAM}, {0xF040, 0xF07F, MAP_RAM}, {0xF080, 0xF7FF, MAP_RAM},
    {0xF800, 0xFFFF, MAP_RAM}, {},
};

// segar_write takes every write; the rows after it only fill pointers.
const WriteRange segar_writemem[] = {
    {0x0000, 0xFFFF, segar_write, &segar_mem},
    {0xE000, 0xE3FF, MAP_RAM, &videoram, &videoram_size},
    {0xE800, 0xEFFF, MAP_RAM, &segar_characterram},
    {0xF000, 0xF03F, MAP_RAM, &segar_mem_colortable},
    {0xF040, 0xF07F, MAP_RAM, &segar_mem_bcolortable},
    {0xF800, 0xFFFF, MAP_RAM, &segar_characterram2},
    {},
};

// Sindbad Mystery's two colour RAMs sit at each other's addresses.
const WriteRange sindbadm_writemem[] = {
    {0x0000, 0xC7FF, MAP_ROM},
    {0xC800, 0xCFFF, MAP_RAM},
    {0xE000, 0xE3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xE400, 0xE7FF, MAP_RAM},
    {0xE800, 0xEFFF, segar_characterram_w, &segar_characterram},
    {0xF000, 0xF03F, segar_bcolortable_w, &segar_mem_bcolortable},
    {0xF040, 0xF07F, segar_colortable_w, &segar_mem_colortable},
    {0xF080, 0xF7FF, MAP_RAM},
    {0xF800, 0xFFFF, segar_characterram2_w, &segar_characterram2},
    {},
};

// Installed on every board, whichever hardware it carries. Port 0x81 reads input port 8, counted
// from zero, and of the lists below only Sindbad Mystery's declares that ninth port.
const PortReadRange segar_readport[] = {
    {0x0E, 0x0E, monsterb_audio_busy_r},
    {0x81, 0x81, read_input_port_8_r},
    {0xF8, 0xFC, segar_switch_port_r},
    {},
};

// Takes a port write and drops it. Pig Newton's map uses it so that port 0xBE has a handler with
// no effect.
void segar_no_op_w(uint32_t, uint32_t) {}

const PortWriteRange astrob_writeport[] = {
    {0x38, 0x38, astrob_speech_w}, {0x3E, 0x3F, astrob_audio_ports_w}, {0xBF, 0xBF, segar_video_port_w}, {}};
const PortWriteRange segar_005_writeport[] = {{0xBF, 0xBF, segar_video_port_w}, {}};
// 0x0C to 0x0F are the four registers of an 8255. Its third one, 0x0E, is also the port the read
// map answers with monsterb_audio_busy_r.
const PortWriteRange monsterb_writeport[] = {
    {0x0C, 0x0F, monsterb_audio_8255_w}, {0xBC, 0xBC, monsterb_back_port_w}, {0xBF, 0xBF, segar_video_port_w}, {}};
// 0x0E is a sound port here, while reads of 0x0E go to the Monster Bash busy handler. Reads and
// writes are looked up in separate lists, so the two rows do not collide.
const PortWriteRange spaceod_writeport[] = {
    {0x08, 0x08, spaceod_back_port_w},  {0x09, 0x09, spaceod_scroll_reset_w}, {0x0A, 0x0A, spaceod_scroll_step_w},
    {0x0B, 0x0C, spaceod_fill_off_w},   {0x0D, 0x0D, spaceod_fill_w},         {0x0E, 0x0F, spaceod_audio_ports_w},
    {0xBF, 0xBF, segar_video_port_w},   {},
};
const PortWriteRange pignewt_writeport[] = {
    {0xB4, 0xB5, pignewt_back_color_w}, {0xB8, 0xBC, pignewt_back_port_w},
    {0xBE, 0xBE, segar_no_op_w},        {0xBF, 0xBF, segar_video_port_w},
    {},
};
// The video port sits at 0x43 on this board; the other five machines have it at 0xBF.
const PortWriteRange sindbadm_writeport[] = {
    {0x41, 0x41, sindbadm_back_port_w}, {0x43, 0x43, segar_video_port_w}, {0x80, 0x80, sindbadm_sound_command_w},
    {}};

// Audio CPUs.
const ReadRange astrob_sound_readmem[] = {{0x000, 0x7FF, MAP_ROM}, {}};
// The whole map is the 2 KB program, the same 0x800 bytes that the ROM lists load for the second
// CPU. There is no RAM row, and make_astrob passes no port maps either.
const WriteRange astrob_sound_writemem[] = {{0x000, 0x7FF, MAP_ROM}, {}};

const ReadRange monsterb_sound_readmem[] = {{0x000, 0x3FF, MAP_ROM}, {}};
const WriteRange monsterb_sound_writemem[] = {{0x000, 0x3FF, MAP_ROM}, {}};
// The speech CPU gets its sample bytes through the bus port, not through its memory map. The four
// address rows of the write list, I8039_P4 to I8039_P4 + 3, belong with this read.
const PortReadRange monsterb_sound_readport[] = {
    {I8039_T1, I8039_T1, monsterb_n7751_t1_r},
    {I8039_P2, I8039_P2, monsterb_n7751_p2_r},
    {I8039_BUS, I8039_BUS, monsterb_sound_rom_r},
    {},
};
const PortWriteRange monsterb_sound_writeport[] = {
    {I8039_P1, I8039_P1, monsterb_dac_w},
    {I8039_P2, I8039_P2, monsterb_n7751_p2_w},
    {I8039_P4, I8039_P4, monsterb_rom_address0_w},
    {I8039_P4 + 1, I8039_P4 + 1, monsterb_rom_address1_w},
    {I8039_P4 + 2, I8039_P4 + 2, monsterb_rom_address2_w},
    {I8039_P4 + 3, I8039_P4 + 3, monsterb_rom_address3_w},
    {},
};

// Has no matching port maps: make_sindbadm passes null for both, so this CPU reaches the sound
// latch and both sound chips through memory addresses alone.
const ReadRange sindbadm_sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM}, {0xE000, 0xE000, read_sound_latch1_r}, {}};
const WriteRange sindbadm_sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA003, sindbadm_sn76496_0_w},
    {0xC000, 0xC003, sindbadm_sn76496_1_w},
    {},
};

// Characters: two planes 4 KB apart in RAM (0xE800 and 0xF800).
constexpr GraphicsLayout make_layout(int planes, const uint32_t* offsets) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = static_cast<uint16_t>(planes);
    for (int p = 0; p < planes; p++) l.planeoffset[p] = offsets[p];
    // One byte holds one row of a plane, so row i starts at bit 8 * i. Pixel 5 of row 3, for
    // example, is at bit 24 + 5 = 29 from the start of the character.
    for (int i = 0; i < 8; i++) l.xoffset[i] = static_cast<uint32_t>(i), l.yoffset[i] = 8u * i;
    // 64 bits is 8 bytes a character, so 256 characters fill 0x800 bytes of each plane. That is
    // the size of each character RAM and the step between the tile banks in the decode lists.
    l.charincrement = 64;
    return l;
}
// Offsets are in bits: 32768 bits is 0x1000 bytes. Decoding from 0xE800 therefore takes the first
// plane from 0xF800, in segar_characterram2, and the second from 0xE800, in segar_characterram.
constexpr uint32_t char_planes[2] = {32768, 0};
// 65536 bits is 0x2000 bytes, half of the 0x4000-byte graphics region. The first plane comes from
// the upper half and the second from the lower.
constexpr uint32_t tile_planes[2] = {65536, 0};
// Six planes 0x1000 bytes apart, which fill the 0x6000-byte graphics region exactly. A different
// file length would need different offsets here.
constexpr uint32_t spaceod_planes[6] = {0, 32768, 65536, 98304, 131072, 163840};
constexpr GraphicsLayout char_layout = make_layout(2, char_planes);
constexpr GraphicsLayout tile_layout = make_layout(2, tile_planes);
constexpr GraphicsLayout spaceod_layout = make_layout(6, spaceod_planes);

// Region 0 with start 0xE800 points at the main CPU's memory, where the program writes its
// characters, not at a graphics ROM. Sixteen codes of four colours from colour 1 take entries 1 to
// 64 and leave 0 outside the characters.
const GraphicsDecodeEntry segar_gfxdecodeinfo[] = {{0, 0xE800, &char_layout, 1, 16}, {}};
// The four tile banks share one set of colours: 16 codes of four starting at 65, so 65 to 128,
// just after the characters. Together the banks hold 4 * 256 = 1024 tiles.
const GraphicsDecodeEntry monsterb_gfxdecodeinfo[] = {
    {0, 0xE800, &char_layout, 1, 16},
    {MEMREGION_GFX1, 0x0000, &tile_layout, 65, 16},
    {MEMREGION_GFX1, 0x0800, &tile_layout, 65, 16},
    {MEMREGION_GFX1, 0x1000, &tile_layout, 65, 16},
    {MEMREGION_GFX1, 0x1800, &tile_layout, 65, 16},
    {},
};
// Six planes give 64 colours a pixel, so a single code already spans 65 to 128, the same range
// that the two-plane tiles cover with sixteen codes.
const GraphicsDecodeEntry spaceod_gfxdecodeinfo[] = {
    {0, 0xE800, &char_layout, 1, 16},
    {MEMREGION_GFX1, 0x0000, &spaceod_layout, 65, 1},
    {MEMREGION_GFX1, 0x0800, &spaceod_layout, 65, 1},
    {},
};

// Selects the graphics decoding, colour count and video functions in make_segar. The value plain
// means characters with no background tiles. Sindbad Mystery also uses pignewt, so a change to
// that case affects both games.
enum class Video { plain, monsterb, pignewt, spaceod };

// Builds what all the boards share: the main CPU, the screen and the video functions. It leaves
// the second CPU and the sound slots alone, so the make_ functions below call it first and then
// add theirs.
constexpr MachineDescription make_segar(int32_t clock, const WriteRange* writemem, const PortWriteRange* writeport,
                                        Video video) {
    MachineDescription m;
    // Clock, write map and port write map vary by board; both read maps and the single
    // segar_interrupt a frame do not.
    m.cpu[0] = CpuSlot{CPU_Z80, clock, segar_readmem, writemem, segar_readport, writeport, segar_interrupt, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // No make_ function changes this, so the boards with a second CPU also run with one slice a
    // frame.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Both ends are inclusive: 256 columns by 224 rows show, and rows 224 to 255 of the 256-row
    // screen stay hidden.
    m.visible_area = {0, 255, 0, 223};
    // The last arm serves both monsterb and pignewt. A new Video value would fall into it
    // silently, here and in the start function, and would get the Pig Newton drawing below.
    m.gfxdecodeinfo = video == Video::plain      ? segar_gfxdecodeinfo
                      : video == Video::spaceod ? spaceod_gfxdecodeinfo
                                                : monsterb_gfxdecodeinfo;
    // Must cover the highest colour in the decode lists: 1 + 16 * 4 = 65 for characters alone, and
    // 65 + 64 = 129 once a background is added.
    m.total_colors = video == Video::plain ? 65 : 129;
    m.color_table_len = m.total_colors;
    m.vh_init_palette = segar_palette_init;
    // Needed because the colours are written at run time through the colour RAM instead of being
    // fixed at start.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = video == Video::plain     ? segar_video_start
                 : video == Video::spaceod ? spaceod_video_start
                                           : monsterb_video_start;
    // Space Odyssey pairs its start function with its own stop; the rest end with the generic one.
    // If another start function comes to hold more than generic_vh_shutdown releases, it needs its
    // own stop too.
    m.vh_stop = video == Video::spaceod ? spaceod_video_stop : generic_vh_shutdown;
    m.vh_update = video == Video::plain      ? segar_draw_screen
                  : video == Video::monsterb ? monsterb_draw_screen
                  : video == Video::spaceod  ? spaceod_draw_screen
                                             : pignewt_draw_screen;
    return m;
}

// The plain board plus an I8035 with no port maps and no interrupt. Speech goes through a custom
// sound interface in slot 0, and the effects are samples in slot 1.
constexpr MachineDescription make_astrob() {
    MachineDescription m = make_segar(3867120, segar_writemem, astrob_writeport, Video::plain);
    m.cpu[1] = CpuSlot{CPU_I8035 | CPU_AUDIO_FLAG, 208000, astrob_sound_readmem, astrob_sound_writemem, nullptr,
                       nullptr, nullptr, 0, nullptr, 0, nullptr};
    m.sound[0] = SoundSlot{SOUND_CUSTOM, &astrob_speech_interface};
    m.sound[1] = SoundSlot{SOUND_SAMPLES, &astrob_samples_interface};
    return m;
}

constexpr MachineDescription make_005() {
    MachineDescription m = make_segar(3867120, segar_writemem, segar_005_writeport, Video::plain);
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &segar_005_samples_interface};
    return m;
}

// The N7751 drives the DAC in slot 2 through its P1 port, while the main CPU reaches the audio
// board through the 8255 ports. The organ is the TMS36XX in slot 0.
constexpr MachineDescription make_monsterb() {
    MachineDescription m = make_segar(3867120, segar_writemem, monsterb_writeport, Video::monsterb);
    m.cpu[1] = CpuSlot{CPU_N7751 | CPU_AUDIO_FLAG, 400000, monsterb_sound_readmem, monsterb_sound_writemem,
                       monsterb_sound_readport, monsterb_sound_writeport, nullptr, 0, nullptr, 0, nullptr};
    m.sound[0] = SoundSlot{SOUND_TMS36XX, &monsterb_tms3617_interface};
    m.sound[1] = SoundSlot{SOUND_SAMPLES, &monsterb_samples_interface};
    m.sound[2] = SoundSlot{SOUND_DAC, &monsterb_dac_interface};
    return m;
}

constexpr MachineDescription make_spaceod() {
    MachineDescription m = make_segar(3867120, segar_writemem, spaceod_writeport, Video::spaceod);
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &spaceod_samples_interface};
    return m;
}

// Differs from the others in its main clock and in its memory write map. The audio Z80 takes four
// interrupts a frame, which at 60 frames a second makes 240 a second. One sound slot serves both
// SN76496 chips.
constexpr MachineDescription make_sindbadm() {
    MachineDescription m = make_segar(3072000, sindbadm_writemem, sindbadm_writeport, Video::pignewt);
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sindbadm_sound_readmem, sindbadm_sound_writemem, nullptr,
                       nullptr, interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.sound[0] = SoundSlot{SOUND_SN76496, &sindbadm_sn76496_interface};
    return m;
}

using namespace port_templates;

// Turns a coin key press into a pulse of length 3, so holding the key down does not hold the coin
// line.
constexpr uint32_t COIN = IPF_IMPULSE | ipf_impulse_length(3);
// Active low: the default equals the mask, so an idle bit reads 1 and a press clears it. lo(0x20,
// IPT_START1) adds 0x20 to the port at rest and 0 while pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Active high: the bit reads 0 at rest and a press sets it. Swapping lo and hi would make the game
// see the control as held all the time.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, 0x00, type, name);
}

// Defaults to the clear bit, which is the setting labelled On. It expands to three list entries
// and has no PORT_START, so it must stand inside a port that is already open.
#define UNKNOWN_DIP(mask, name) label(mask, 0x00, name), choice(mask, "Off"), choice(0x00, "On")

// Each of the 16 nibble codes appears once. s is the shift, 0 for the low nibble and 4 for the
// high one: 0xC << 4 is 0xC0, one coin for one credit. Pass a plain number, as s is pasted without
// parentheses.
#define SEGAR_COINS(s)                                                                                        \
    choice(0x0 << s, "4 Coins/1 Credit"), choice(0x8 << s, "3 Coins/1 Credit"),                                 \
        choice(0x4 << s, "2 Coins/1 Credit"), choice(0x9 << s, "2 Coins/1 Credit 5/3"),                         \
        choice(0x5 << s, "2 Coins/1 Credit 4/3"), choice(0xC << s, "1 Coin/1 Credit"),                          \
        choice(0xD << s, "1 Coin/1 Credit 5/6"), choice(0x3 << s, "1 Coin/1 Credit 4/5"),                       \
        choice(0xB << s, "1 Coin/1 Credit 2/3"), choice(0x2 << s, "1 Coin/2 Credits"),                          \
        choice(0xF << s, "1 Coin/2 Credits 4/9"), choice(0x7 << s, "1 Coin/2 Credits 5/11"),                    \
        choice(0xA << s, "1 Coin/3 Credits"), choice(0x6 << s, "1 Coin/4 Credits"),                             \
        choice(0xE << s, "1 Coin/5 Credits"), choice(0x1 << s, "1 Coin/6 Credits")

// The same idea with a different code table: here 0xF is one coin for one credit, where
// SEGAR_COINS has 0xC. The two macros cannot stand in for each other.
#define SINDBADM_COINS(s)                                                                                     \
    choice(0x7 << s, "4 Coins/1 Credit"), choice(0x8 << s, "3 Coins/1 Credit"),                                 \
        choice(0x9 << s, "2 Coins/1 Credit"), choice(0x5 << s, "2 Coins/1 Credit 5/3"),                         \
        choice(0x4 << s, "2 Coins/1 Credit 4/3"), choice(0xF << s, "1 Coin/1 Credit"),                          \
        choice(0x1 << s, "1 Coin/1 Credit 2/3"), choice(0x2 << s, "1 Coin/1 Credit 4/5"),                       \
        choice(0x3 << s, "1 Coin/1 Credit 5/6"), choice(0x6 << s, "2 Coins/3 Credits"),                         \
        choice(0xE << s, "1 Coin/2 Credits"), choice(0x0 << s, "1 Coin/2 Credits 5/11"),                        \
        choice(0xD << s, "1 Coin/3 Credits"), choice(0xC << s, "1 Coin/4 Credits"),                             \
        choice(0xB << s, "1 Coin/5 Credits"), choice(0xA << s, "1 Coin/6 Credits")

// Opens input port 0 and declares just its upper four bits, as ports 1 to 3 also do in these
// lists. Space Odyssey spells the port out itself because its bit 0x10 is the stick.
#define SEGAR_PORT0                                                                                           \
    PORT_START, lo(0x10, IPT_UNKNOWN), lo(0x20, IPT_COIN3 | COIN), lo(0x40, IPT_COIN2 | COIN),                  \
        lo(0x80, IPT_COIN1 | COIN)
#define SEGAR_PORT1                                                                                           \
    PORT_START, lo(0x10, IPT_START2), lo(0x20, IPT_START1), lo(0x40, IPT_UNKNOWN), lo(0x80, IPT_UNKNOWN)
// The key toggles: one press of F2 turns service mode on and the next turns it off. At rest the
// bit is 0.
#define SEGAR_PORT5                                                                                           \
    PORT_START, label(0x01, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), \
        choice(0x01, "On")
// Coin B is the low nibble and Coin A the high one. The defaults combine to 0xCC, one coin for one
// credit on both.
#define SEGAR_PORT7                                                                                           \
    PORT_START, label(0x0F, 0x0C, "Coin B"), SEGAR_COINS(0), label(0xF0, 0xC0, "Coin A"), SEGAR_COINS(4)
#define SEGAR_CABINET label(0x20, 0x20, "Cabinet"), choice(0x20, "Upright"), choice(0x00, "Cocktail")
#define SEGAR_LIVES_005                                                                                       \
    label(0xC0, 0x00, "Lives"), choice(0x00, "3"), choice(0x40, "4"), choice(0x80, "5"), choice(0xC0, "6")
// The set bit means Off and is the default. The cheat flag limits the setting to when cheats are
// enabled.
#define INFINITE_LIVES                                                                                        \
    label(0x01, 0x01, "Infinite Lives", IPF_CHEAT_ONLY), choice(0x01, "Off"), choice(0x00, "On")

// Four-way stick and a button in ports 2 and 3, the second player's in port 4.
#define SEGAR_005_CONTROLS(button)                                                                            \
    PORT_START, lo(0x10, IPT_JOYSTICK_RIGHT | WAY4), lo(0x20, IPT_JOYSTICK_LEFT | WAY4),                        \
        lo(0x40, IPT_JOYSTICK_UP | WAY4), lo(0x80, IPT_UNKNOWN), PORT_START,                                    \
        lo(0x10, IPT_JOYSTICK_DOWN | WAY4), lo(0x20, IPT_BUTTON1, button), lo(0x40, IPT_UNKNOWN),               \
        lo(0x80, IPT_UNKNOWN), PORT_START, hi(0x07, IPT_UNKNOWN),                                               \
        hi(0x08, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2), hi(0x10, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2),       \
        hi(0x20, IPT_BUTTON1 | IPF_PLAYER2, button), hi(0x40, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),         \
        hi(0x80, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2)

// Opens three ports, 2 to 4, just as SEGAR_005_CONTROLS does. The first player's controls are
// active low and the second player's active high. The stick moves left and right only, so it has
// no WAY4.
#define ASTROB_CONTROLS                                                                                       \
    PORT_START, lo(0x10, IPT_JOYSTICK_RIGHT), lo(0x20, IPT_JOYSTICK_LEFT), lo(0x40, IPT_UNKNOWN),               \
        lo(0x80, IPT_UNKNOWN), PORT_START, lo(0x10, IPT_BUTTON2, "Warp"), lo(0x20, IPT_BUTTON1, "Fire"),         \
        lo(0x40, IPT_UNKNOWN), lo(0x80, IPT_UNKNOWN), PORT_START, hi(0x0F, IPT_UNKNOWN),                        \
        hi(0x10, IPT_BUTTON2 | IPF_PLAYER2, "Warp"), hi(0x20, IPT_BUTTON1 | IPF_PLAYER2, "Fire"),               \
        hi(0x40, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), hi(0x80, IPT_JOYSTICK_LEFT | IPF_PLAYER2)

#define ASTROB_UNKNOWN_1_4                                                                                    \
    UNKNOWN_DIP(0x01, "Unknown 1"), UNKNOWN_DIP(0x02, "Unknown 2"), UNKNOWN_DIP(0x04, "Unknown 3"),             \
        UNKNOWN_DIP(0x08, "Unknown 4")

}  // namespace

// Ports are numbered by their position in the list, so each PORT_START counts: adding or dropping
// one shifts all the ports after it. Here the controls are 2 to 4, service mode 5 and the switches
// 6 and 7.
const InputPortTemplate input_ports_astrob[] = {
    SEGAR_PORT0, SEGAR_PORT1, ASTROB_CONTROLS, SEGAR_PORT5,
    PORT_START, ASTROB_UNKNOWN_1_4,
    label(0x10, 0x00, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On"),
    SEGAR_CABINET,
    UNKNOWN_DIP(0x40, "Unknown 5"),
    label(0x80, 0x00, "Lives"), choice(0x00, "2"), choice(0x80, "3"),
    SEGAR_PORT7,
    LIST_END,
};

// Same as the astrob list except in port 6, where bits 0x10 and 0x80 are plain unknown switches
// and not demo sounds and lives.
const InputPortTemplate input_ports_astrob1[] = {
    SEGAR_PORT0, SEGAR_PORT1, ASTROB_CONTROLS, SEGAR_PORT5,
    PORT_START, ASTROB_UNKNOWN_1_4, UNKNOWN_DIP(0x10, "Unknown 5"), SEGAR_CABINET, UNKNOWN_DIP(0x40, "Unknown 6"),
    UNKNOWN_DIP(0x80, "Unknown 7"),
    SEGAR_PORT7,
    LIST_END,
};

const InputPortTemplate input_ports_005[] = {
    SEGAR_PORT0, SEGAR_PORT1, SEGAR_005_CONTROLS(IP_NAME_DEFAULT), SEGAR_PORT5,
    PORT_START, ASTROB_UNKNOWN_1_4, UNKNOWN_DIP(0x10, "Unknown 5"), SEGAR_CABINET, SEGAR_LIVES_005,
    SEGAR_PORT7,
    LIST_END,
};

// The switches of port 6 use all eight bits. Their defaults add up to 0x01 + 0x02 + 0x08 + 0x20 +
// 0x00 = 0x2B: no cheat, bonus at 20000, medium, upright, three lives.
const InputPortTemplate input_ports_monsterb[] = {
    SEGAR_PORT0, SEGAR_PORT1, SEGAR_005_CONTROLS("Zap"), SEGAR_PORT5,
    PORT_START, INFINITE_LIVES,
    label(0x06, 0x02, "Bonus Life"), choice(0x04, "10000"), choice(0x02, "20000"), choice(0x06, "40000"),
    choice(0x00, "None"),
    label(0x18, 0x08, "Difficulty"), choice(0x00, "Easy"), choice(0x08, "Medium"), choice(0x10, "Hard"),
    choice(0x18, "Hardest"),
    SEGAR_CABINET, SEGAR_LIVES_005,
    SEGAR_PORT7,
    LIST_END,
};

// Up and both buttons are declared twice, active low in ports 0, 2 and 3 and active high in port
// 4, so one press shows in both places. Left, right and down for the first player exist in port 4
// alone.
const InputPortTemplate input_ports_spaceod[] = {
    PORT_START, lo(0x10, IPT_JOYSTICK_UP), lo(0x20, IPT_COIN3 | COIN), lo(0x40, IPT_COIN2 | COIN),
    lo(0x80, IPT_COIN1 | COIN),
    SEGAR_PORT1,
    PORT_START, lo(0x10, IPT_UNKNOWN), lo(0x20, IPT_BUTTON2, "Bomb"), lo(0x40, IPT_UNKNOWN), lo(0x80, IPT_UNKNOWN),
    PORT_START, lo(0x10, IPT_UNKNOWN), lo(0x20, IPT_BUTTON1), lo(0x40, IPT_UNKNOWN), lo(0x80, IPT_UNKNOWN),
    PORT_START, hi(0x01, IPT_JOYSTICK_RIGHT), hi(0x02, IPT_JOYSTICK_LEFT), hi(0x04, IPT_JOYSTICK_DOWN),
    hi(0x08, IPT_JOYSTICK_UP), hi(0x10, IPT_BUTTON1), hi(0x20, IPT_BUTTON2),
    hi(0x40, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), hi(0x80, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    SEGAR_PORT5,
    PORT_START, INFINITE_LIVES, UNKNOWN_DIP(0x02, "Unknown 1"), UNKNOWN_DIP(0x04, "Unknown 2"),
    label(0x18, 0x00, "Bonus Life"), choice(0x00, "20000"), choice(0x08, "40000"), choice(0x10, "60000"),
    choice(0x18, "80000"),
    SEGAR_CABINET, SEGAR_LIVES_005,
    SEGAR_PORT7,
    LIST_END,
};

// Shared by both Pig Newton lists. Lives take bits 4 and 5, so 0x20 means five, and there is no
// cabinet switch.
#define PIGNEWT_PORT6                                                                                         \
    PORT_START, ASTROB_UNKNOWN_1_4, label(0x30, 0x00, "Lives"), choice(0x00, "3"), choice(0x10, "4"),           \
        choice(0x20, "5"), choice(0x30, "6"), UNKNOWN_DIP(0x40, "Unknown 5"), UNKNOWN_DIP(0x80, "Unknown 6")

const InputPortTemplate input_ports_pignewt[] = {
    SEGAR_PORT0, SEGAR_PORT1, SEGAR_005_CONTROLS(IP_NAME_DEFAULT), SEGAR_PORT5, PIGNEWT_PORT6, SEGAR_PORT7,
    LIST_END,
};

// All the controls are in port 4, active high. Ports 2 and 3 carry nothing but must stay, or the
// controls and switches would move to lower port numbers.
const InputPortTemplate input_ports_pignewta[] = {
    SEGAR_PORT0, SEGAR_PORT1,
    PORT_START, lo(0xF0, IPT_UNKNOWN),
    PORT_START, lo(0xF0, IPT_UNKNOWN),
    PORT_START, hi(0x03, IPT_UNKNOWN), hi(0x04, IPT_BUTTON1), hi(0x08, IPT_UNKNOWN),
    hi(0x10, IPT_JOYSTICK_RIGHT | WAY4), hi(0x20, IPT_JOYSTICK_DOWN | WAY4), hi(0x40, IPT_JOYSTICK_LEFT | WAY4),
    hi(0x80, IPT_JOYSTICK_UP | WAY4),
    SEGAR_PORT5, PIGNEWT_PORT6, SEGAR_PORT7,
    LIST_END,
};

// The second player's controls are in a ninth port, number 8, and active low, while port 4 is
// unused. Coin A is the low nibble here and Coin B the high one, the reverse of SEGAR_PORT7, and
// the default is 0xFF.
const InputPortTemplate input_ports_sindbadm[] = {
    SEGAR_PORT0, SEGAR_PORT1,
    PORT_START, lo(0x10, IPT_JOYSTICK_RIGHT | WAY4), lo(0x20, IPT_JOYSTICK_LEFT | WAY4),
    lo(0x40, IPT_JOYSTICK_UP | WAY4), lo(0x80, IPT_UNKNOWN),
    PORT_START, lo(0x10, IPT_JOYSTICK_DOWN | WAY4), lo(0x20, IPT_BUTTON1), lo(0x40, IPT_UNKNOWN),
    lo(0x80, IPT_UNKNOWN),
    PORT_START, hi(0xFF, IPT_UNKNOWN),
    SEGAR_PORT5,
    PORT_START, INFINITE_LIVES, UNKNOWN_DIP(0x02, "Unknown 1"), UNKNOWN_DIP(0x04, "Unknown 2"),
    UNKNOWN_DIP(0x08, "Unknown 3"), UNKNOWN_DIP(0x10, "Unknown 4"), SEGAR_CABINET, SEGAR_LIVES_005,
    PORT_START, label(0x0F, 0x0F, "Coin A"), SINDBADM_COINS(0), label(0xF0, 0xF0, "Coin B"), SINDBADM_COINS(4),
    PORT_START, lo(0x01, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2), lo(0x02, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),
    lo(0x04, IPT_BUTTON1 | IPF_PLAYER2), lo(0x08, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2),
    lo(0x10, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2), lo(0xE0, IPT_UNKNOWN),
    LIST_END,
};

#undef UNKNOWN_DIP
#undef SEGAR_COINS
#undef SINDBADM_COINS
#undef SEGAR_PORT0
#undef SEGAR_PORT1
#undef SEGAR_PORT5
#undef SEGAR_PORT7
#undef SEGAR_CABINET
#undef SEGAR_LIVES_005
#undef INFINITE_LIVES
#undef SEGAR_005_CONTROLS
#undef ASTROB_CONTROLS
#undef ASTROB_UNKNOWN_1_4
#undef PIGNEWT_PORT6

MachineDescription machine_astrob = make_astrob();
MachineDescription machine_005 = make_005();
MachineDescription machine_monsterb = make_monsterb();
MachineDescription machine_spaceod = make_spaceod();
// Pig Newton adds no second CPU and no sound slots, so it takes the result of make_segar as it is.
MachineDescription machine_pignewt = make_segar(3867120, segar_writemem, pignewt_writeport, Video::pignewt);
MachineDescription machine_sindbadm = make_sindbadm();

namespace {

// One file per region: the program below 0xC800, the others whole (the
// audio programs at their sizes).
#define FILE(g, region, length) ROM_LOAD(#g "." #region ".0", 0, length, 0)

// The 0xC800 bytes of program fill the ROM range of the main memory map exactly. The region is a
// full 64 KB because the RAM above the program is part of the same address space.
const RomModule rom_astrob[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), FILE(astrob, 81, 0xC800),
    ROM_REGION(0x10000, MEMREGION_CPU2), FILE(astrob, 82, 0x800), ROM_LIST_END()};
const RomModule rom_astrob1[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), FILE(astrob1, 81, 0xC800),
    ROM_REGION(0x10000, MEMREGION_CPU2), FILE(astrob1, 82, 0x800), ROM_LIST_END()};
// FILE turns its arguments into text, so 005 keeps its leading zeros and 81 gives the name
// 005.81.0. Neither is ever evaluated as a number.
const RomModule rom_005[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), FILE(005, 81, 0xC800),
    ROM_REGION(0x800, MEMREGION_SOUND1), FILE(005, 92, 0x800), ROM_LIST_END()};
// The graphics region is marked disposable because it is not needed once the tiles are decoded.
// The USER1 and sound regions lack that mark and stay loaded while the game runs.
const RomModule rom_monsterb[] = {
    ROM_REGION(0x14000, MEMREGION_CPU1), FILE(monsterb, 81, 0xC800),
    ROM_REGION(0x1000, MEMREGION_CPU2), FILE(monsterb, 82, 0x1000),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), FILE(monsterb, 89, 0x4000),
    ROM_REGION(0x2000, MEMREGION_USER1), FILE(monsterb, 9a, 0x2000),
    ROM_REGION(0x2000, MEMREGION_SOUND1), FILE(monsterb, 92, 0x2000),
    ROM_REGION(0x0020, MEMREGION_SOUND2), FILE(monsterb, 93, 0x20), ROM_LIST_END()};
const RomModule rom_spaceod[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), FILE(spaceod, 81, 0xC800),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE), FILE(spaceod, 89, 0x6000),
    ROM_REGION(0x4000, MEMREGION_USER1), FILE(spaceod, 9a, 0x4000), ROM_LIST_END()};
const RomModule rom_pignewt[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), FILE(pignewt, 81, 0xC800),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), FILE(pignewt, 89, 0x4000),
    ROM_REGION(0x4000, MEMREGION_USER1), FILE(pignewt, 9a, 0x4000), ROM_LIST_END()};
const RomModule rom_pignewta[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), FILE(pignewta, 81, 0xC800),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), FILE(pignewta, 89, 0x4000),
    ROM_REGION(0x4000, MEMREGION_USER1), FILE(pignewta, 9a, 0x4000), ROM_LIST_END()};
// The audio program is 0x2000 bytes, the size of the ROM range in sindbadm_sound_readmem; change
// the two together.
const RomModule rom_sindbadm[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1), FILE(sindbadm, 81, 0xC800),
    ROM_REGION(0x10000, MEMREGION_CPU2), FILE(sindbadm, 82, 0x2000),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), FILE(sindbadm, 89, 0x4000),
    ROM_REGION(0x8000, MEMREGION_USER1), FILE(sindbadm, 9a, 0x8000), ROM_LIST_END()};

#undef FILE

}  // namespace

// Clone entries store the address of their parent's entry. Declaring the parents first lets the
// entries below stand in any order.
extern const GameEntry driver_astrob;
extern const GameEntry driver_pignewt;

// name supplies the driver symbol, the short name text and the ROM list, while machine and ports
// are chosen separately so that a clone can share them. A const object is local to its file by
// default, hence extern. The semicolon is included, so uses take none.
#define VORN_GAME(parent, name, desc, machine, ports, flags)                                                    \
    extern const GameEntry driver_##name = {"segar", parent, #name, desc, "1981", "Sega", &machine_##machine,     \
                                            input_ports_##ports, nullptr, rom_##name, flags};
// Repeats VORN_GAME with another year. Monster Bash matches neither year, so its entry is written
// out in full.
#define VORN_GAME_1983(parent, name, desc, machine, ports, flags)                                               \
    extern const GameEntry driver_##name = {"segar", parent, #name, desc, "1983", "Sega", &machine_##machine,     \
                                            input_ports_##ports, nullptr, rom_##name, flags};

VORN_GAME(&driver_root, astrob, "Astro Blaster (version 2)", astrob, astrob, 0x6)
VORN_GAME(&driver_astrob, astrob1, "Astro Blaster (version 1)", astrob, astrob1, 0x6 | GAME_BROKEN)
VORN_GAME(&driver_root, 005, "005", 005, 005, 0x6 | GAME_SILENT)
extern const GameEntry driver_monsterb = {"segar", &driver_root, "monsterb", "Monster Bash", "1982", "Sega",
                                          &machine_monsterb, input_ports_monsterb, nullptr, rom_monsterb, 0x6};
// Both Pig Newton revisions run on machine_pignewt and differ in their input lists and ROM lists;
// revision A names revision C as its parent.
VORN_GAME(&driver_root, spaceod, "Space Odyssey", spaceod, spaceod, 0x6)
VORN_GAME_1983(&driver_root, pignewt, "Pig Newton (Revision C)", pignewt, pignewt, 0x6 | GAME_SILENT)
VORN_GAME_1983(&driver_pignewt, pignewta, "Pig Newton (Revision A)", pignewt, pignewta, 0x6 | GAME_SILENT)
VORN_GAME_1983(&driver_root, sindbadm, "Sindbad Mystery", sindbadm, sindbadm, 0x6)

#undef VORN_GAME
#undef VORN_GAME_1983
