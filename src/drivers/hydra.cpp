// Hydra and Pit Fighter board.
//
// Protection ranges (Hydra 078000-07FFFF, Pit Fighter 038000-03FFFF): the
// boards read the program ROM at those addresses and drop writes, as the
// plain ROM rows already do (the prototype reads its whole ROM that way).
// The real chips' answers are unknown, so hydra, pitfight and pitfigh3 are
// marked broken.
#include "drivers/hydra.h"

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardvideo/hydra.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"

namespace {

// Describes a 68000 board with a 6502 sound CPU to the emulator core, for two games in four sets.
// One machine serves them all: each set's init function stores its own sprite settings in
// hydra_mo_params, and the same settings later tell hydra_adc_r which game's inputs to return.
// This variable links two accesses: hydra_adc_select_w stores the channel, and the next
// hydra_adc_r uses it. Sound, EEPROM, palette and interrupt work is left to the shared Atari
// helpers, which hydra_machine_init resets.
int32_t adc_channel = 0;

// Turns the two pending flags into one interrupt level. Sound is tested first, so level 2 wins
// when both are pending, and video gets level 1 once the sound flag is gone. The line is cleared
// only when neither flag is set.
void hydra_update_interrupts(int32_t) {
    if (atari_sound_int_state) drive_irq_line(0, 2, LINE_ASSERT);
    else if (atari_video_int_state) drive_irq_line(0, 1, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// Two bits are flipped on the way to the program. With nothing pressed and no vertical blank, port
// 0 rests at 0x5FFF: the flip of 0x2000 gives 0x7FFF, and a command still waiting for the sound
// CPU lowers 0x1000 as well, giving 0x6FFF.
uint32_t hydra_port0_r(uint32_t) {
    uint32_t v = read_input_port(0) & 0xFFFF;
    if (atari_main_to_sound_ready) v ^= 0x1000;
    return v ^ 0x2000;
}

void hydra_machine_init() {
    atari_eeprom_reset();
    // Hands over hydra_update_interrupts, so the shared code can have the line worked out again
    // when a pending flag changes.
    atari_interrupt_reset(hydra_update_interrupts);
    atari_scanline_timer_reset(hydra_scanline_update, 8);
    atarijsa_reset();
}

// The RAM ranges read through banks 1 to 5. Palette and playfield are read directly here although
// their writes pass through handlers.
const ReadRange main_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0xFC0000, 0xFC0001, hydra_port0_r},
    {0xFC8000, 0xFC8001, hydra_adc_r},
    {0xFD0000, 0xFD0001, atari_sound_upper_r},
    {0xFD8000, 0xFDFFFF, atari_eeprom_r},
    {0xFE8000, 0xFE89FF, MAP_BANK1},
    {0xFF0000, 0xFF3FFF, MAP_BANK2},
    {0xFF4000, 0xFF5FFF, MAP_BANK3},
    {0xFF6000, 0xFF6FFF, MAP_BANK4},
    {0xFF7000, 0xFFFFFF, MAP_BANK5},
    {},
};

// EEPROM writes at 0xFD8000 go with the enable range at 0xF88000. Selecting an analogue channel
// takes four word addresses from 0xFC8000, while the result is read at the first of them. Sprite
// and text RAM are plain bank writes; the playfield goes through hydra_pfram_w.
const WriteRange main_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0xF80000, 0xF80001, watchdog_kick_w},
    {0xF88000, 0xF8FFFF, atari_eeprom_enable_w},
    {0xF90000, 0xF90001, atari_sound_upper_w},
    {0xF98000, 0xF98001, atari_sound_reset_w},
    {0xFA0000, 0xFA0001, hydra_mocont_w},
    {0xFB0000, 0xFB0001, atari_video_int_ack_w},
    {0xFC8000, 0xFC8007, hydra_adc_select_w},
    {0xFD8000, 0xFDFFFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0xFE8000, 0xFE89FF, atari_rgb666_palette_w, &atari_paletteram},
    {0xFF0000, 0xFF3FFF, MAP_BANK2, &hydra_mo_ram},
    {0xFF4000, 0xFF5FFF, hydra_pfram_w, &hydra_pf_ram},
    {0xFF6000, 0xFF6FFF, MAP_BANK4, &hydra_alpha_ram},
    {0xFF7000, 0xFFFFFF, MAP_BANK5},
    {},
};

// A tile's pixels are split between two files: 16384 tiles of 16 bytes take 0x40000 bytes in each,
// and 0x200000 bits is where the second file begins.
constexpr GraphicsLayout make_pf_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 16384;
    l.planes = 5;
    // Five planes are declared but four are read from the packed pixels. The first entry just
    // repeats offset 0, as the fifth plane lies in a block of its own behind the two files.
    const uint32_t planes[5] = {0, 0, 1, 2, 3};
    for (uint32_t p = 0; p < 5; p++) l.planeoffset[p] = planes[p];
    // Pixels come in pairs, alternately from the second and the first file: pixels 0 and 1 at
    // 0x200000, pixels 2 and 3 at 0.
    const uint32_t xs[8] = {0x200000, 0x200004, 0, 4, 0x200008, 0x20000C, 8, 12};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = xs[i];
        l.yoffset[i] = i * 16;
    }
    l.charincrement = 128;
    return l;
}

// Plain packed pixels of four bits, 32 bytes a character; 4096 of them fill the 0x20000-byte
// region.
constexpr GraphicsLayout make_alpha_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 4096;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i * 4;
        l.yoffset[i] = i * 32;
    }
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout pf_layout = make_pf_layout();
constexpr GraphicsLayout alpha_layout = make_alpha_layout();

// The playfield has 8 sets of 32 colours from 768, ending at the last of 1024. The text layer has
// 16 sets of 16 from 256, ending at 511.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &pf_layout, 768, 8},
    {int(MEMREGION_GFX2), 0, &alpha_layout, 256, 16},
    {},
};

// The same level, 30, is packed into the low and the high 16 bits. The handler passes the chip's
// interrupt to the shared Atari sound code.
const YM2151Config ym2151_interface = {1, 3579545, {30 | (30 << 16)}, {atari_ym2151_irq_gen}, {}};
const OKIM6295Config okim6295_interface = {1, {9039}, {int32_t(MEMREGION_SOUND1)}, {75}};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 14318180, main_readmem, main_writemem, nullptr, nullptr,
                       atari_video_int_gen, 1, nullptr, 0, nullptr};
    // The sound CPU has no interrupt tied to the frame. Its atari_6502_irq_gen runs on a fixed
    // period given in nanoseconds instead.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_adpcm,
                       atarijsa_writemem_adpcm, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = hydra_machine_init;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = hydra_video_start;
    m.vh_stop = hydra_video_stop;
    m.vh_update = hydra_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2, P3 = IPF_PLAYER3;

// Gives the range and speed of an analogue control. It has to stand right after the bit() row it
// belongs to, as in the lists below.
constexpr InputPortTemplate analog(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// Closes port 0 for both games. Bit 0x2000 rests at 0 because hydra_port0_r flips it.
#define HYDRA_TAIL                                                                                            \
    bit(0x2000, 0x0000, IPT_UNUSED), label(0x4000, 0x4000, "Service Mode", IPF_TOGGLE_ON_PRESS),              \
        keys(KEYCODE_F2), choice(0x4000, "Off"), choice(0x0000, "On"), bit(0x8000, 0x0000, IPT_VBLANK)
#define HYDRA_COINS                                                                                           \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),            \
        bit(0x38, 0x00, IPT_UNUSED), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED)
// Button 3 and the start button share bit 0x40, so pressing either one pulls it low. The shift
// places a player in the low or the high byte: with 8, that bit becomes 0x4000.
#define PITFIGHT_PLAYER(player, shift, start)                                                                 \
    bit(0x01 << (shift), 0x01 << (shift), IPT_JOYSTICK_DOWN | (player)),                                      \
        bit(0x02 << (shift), 0x02 << (shift), IPT_JOYSTICK_UP | (player)),                                    \
        bit(0x04 << (shift), 0x04 << (shift), IPT_JOYSTICK_RIGHT | (player)),                                 \
        bit(0x08 << (shift), 0x08 << (shift), IPT_JOYSTICK_LEFT | (player)),                                  \
        bit(0x10 << (shift), 0x10 << (shift), IPT_BUTTON1 | (player)),                                        \
        bit(0x20 << (shift), 0x20 << (shift), IPT_BUTTON2 | (player)),                                        \
        bit(0x40 << (shift), 0x40 << (shift), IPT_BUTTON3 | (player)),                                        \
        bit(0x40 << (shift), 0x40 << (shift), (start))

// Ports 1 to 3 are the three analogue channels. The sticks rest in the middle at 0x80, the pedal
// at 0.
const InputPortTemplate input_ports_hydra[] = {
    PORT_START, bit(0x0001, 0x0001, IPT_BUTTON5), bit(0x0002, 0x0002, IPT_BUTTON2), bit(0x0004, 0x0004, IPT_BUTTON6),
    bit(0x0008, 0x0008, IPT_BUTTON3), bit(0x0010, 0x0010, IPT_BUTTON4), bit(0x1FE0, 0x1FE0, IPT_UNUSED), HYDRA_TAIL,
    PORT_START, bit(0x00FF, 0x0080, IPT_AD_STICK_X), analog(0x00, 0xFF, 50, 10),
    PORT_START, bit(0x00FF, 0x0080, IPT_AD_STICK_Y), analog(0x00, 0xFF, 70, 10),
    PORT_START, bit(0x00FF, 0x0000, IPT_PEDAL), analog(0x00, 0xFF, 100, 16),
    HYDRA_COINS,
    LIST_END};

// Players 2 and 3 share port 1, one byte each. The two unused ports are needed as padding: they
// keep the coins at port 4, as in the other list, which matches the 4 given to atarijsa_init.
const InputPortTemplate input_ports_pitfight[] = {
    PORT_START, PITFIGHT_PLAYER(0, 0, IPT_START1), bit(0x1F80, 0x1F80, IPT_UNUSED), HYDRA_TAIL,
    PORT_START, PITFIGHT_PLAYER(P2, 0, IPT_START2), bit(0x0080, 0x0080, IPT_UNUSED),
    PITFIGHT_PLAYER(P3, 8, IPT_START3), bit(0x8000, 0x8000, IPT_UNUSED),
    PORT_START, bit(0xFFFF, 0xFFFF, IPT_UNUSED),
    PORT_START, bit(0xFFFF, 0xFFFF, IPT_UNUSED),
    HYDRA_COINS,
    LIST_END};

#undef HYDRA_TAIL
#undef HYDRA_COINS
#undef PITFIGHT_PLAYER

// ROM lists: files named by region, no known CRC. The playfield region is
// kept after decoding: the video start reads its fifth-plane block.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Pairs of program and sprite files are interleaved byte by byte, one on even and one on odd
// addresses. The sound file is split: its first 0x4000 bytes go to 0x10000, the remaining 0xC000
// to 0x4000-0xFFFF. The game argument has to be a string literal, since it is joined to the file
// endings.
#define HYDRA_ROMS(game, objects, samples)                                                                    \
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD(game ".81.0", 0x00000, 0x40000 | ALT, 0),                   \
        ROM_LOAD(game ".81.1", 0x00001, 0x40000 | ALT, 0),                                                    \
        ROM_REGION(0x14000, MEMREGION_CPU2), ROM_LOAD(game ".82.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000), \
        ROM_REGION(0xA0000, MEMREGION_GFX1), ROM_LOAD(game ".89.0", 0x00000, 0x40000, 0),                       \
        ROM_LOAD(game ".89.1", 0x40000, 0x40000, 0), ROM_LOAD(game ".89.2", 0x80000, 0x20000, 0),             \
        ROM_REGION(0x20000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(game ".8a.0", 0x00000, 0x20000, 0),  \
        ROM_REGION(objects, MEMREGION_GFX3), ROM_LOAD(game ".8b.0", 0x00000, (objects) / 2 | ALT, 0),          \
        ROM_LOAD(game ".8b.1", 0x00001, (objects) / 2 | ALT, 0),                                              \
        ROM_REGION(samples, MEMREGION_SOUND1), ROM_LOAD(game ".92.0", 0x00000, samples, 0), ROM_LIST_END()

const RomModule rom_hydra[] = {HYDRA_ROMS("hydra", 0x100000, 0x30000)};
const RomModule rom_hydrap[] = {HYDRA_ROMS("hydrap", 0x100000, 0x30000)};
const RomModule rom_pitfight[] = {HYDRA_ROMS("pitfight", 0x200000, 0x40000)};
const RomModule rom_pitfigh3[] = {HYDRA_ROMS("pitfigh3", 0x200000, 0x40000)};
#undef HYDRA_ROMS

// Has to run before the first read of the analogue port, which looks at hydra_mo_params.
void common_init(const HydraMoParams& params) {
    atari_eeprom_default = nullptr;
    hydra_mo_params = params;
    atarijsa_init(1, 4, 0, 0x8000);
    atari_6502_speedup_init(1, 0x4159, 0x4171);
    atari_show_sound_warning();
}

void hydra_init() { common_init({{0, 255, 0, 239}, 10, 0}); }
// The sprite area runs from 40 to 295: 256 pixels centred on a screen of 336. Its nonzero left
// edge is also what marks this game for hydra_adc_r, so it can't become 0 without changing the
// inputs.
void pitfight_init() { common_init({{40, 295, 0, 239}, 12, 2}); }

}  // namespace

// The offset counts bytes and each channel has a word: offset 4 selects channel 2. The written
// value is ignored.
void hydra_adc_select_w(uint32_t offset, uint32_t) { adc_channel = int32_t((offset / 2) & 3); }

// With a nonzero left edge the whole of port 1, players 2 and 3, is returned and the channel does
// not matter. Otherwise channels 0 to 2 read ports 1 to 3 and place the value in the high byte, so
// a centred stick gives 0x8000. Channel 3 has no control and reads 0.
uint32_t hydra_adc_r(uint32_t) {
    if (hydra_mo_params.clip.min_x != 0) return read_input_port(1) & 0xFFFF;
    if (adc_channel >= 3) return 0;
    return (read_input_port(adc_channel + 1) & 0xFF) << 8;
}

// Needed because hydra_machine_init leaves the channel as it was, so a selection would carry over
// from one test to the next.
void hydra_adc_reset_for_test() { adc_channel = 0; }

MachineDescription machine_hydra = make_machine();
// The lists themselves are local to this source; these two pointers give access to them from
// outside.
const InputPortTemplate* const hydra_input_list = input_ports_hydra;
const InputPortTemplate* const pitfight_input_list = input_ports_pitfight;

extern const GameEntry driver_hydra = {"hydra", &driver_root, "hydra", "Hydra", "1990", "Atari Games",
                                       &machine_hydra, input_ports_hydra, hydra_init, rom_hydra, GAME_BROKEN};
// Shares machine, inputs and init with its parent and differs in the ROM files and the flags.
extern const GameEntry driver_hydrap = {"hydra", &driver_hydra, "hydrap", "Hydra (prototype)", "1990",
                                        "Atari Games", &machine_hydra, input_ports_hydra, hydra_init, rom_hydrap, 0};
extern const GameEntry driver_pitfight = {"hydra", &driver_root, "pitfight", "Pit Fighter (version 4)", "1990",
                                          "Atari Games", &machine_hydra, input_ports_pitfight, pitfight_init,
                                          rom_pitfight, GAME_BROKEN};
// The parent is the other Pit Fighter set, so this one is a clone of a clone-free root, not of
// Hydra.
extern const GameEntry driver_pitfigh3 = {"hydra", &driver_pitfight, "pitfigh3", "Pit Fighter (version 3)", "1990",
                                          "Atari Games", &machine_hydra, input_ports_pitfight, pitfight_init,
                                          rom_pitfigh3, GAME_BROKEN};
