// The Street Fighter board: a 68000 at 8 MHz, a music Z80 at 3.58 MHz with a
// YM2151 that drives its interrupt, and a sample Z80 that feeds two MSM5205s
// from a banked sample ROM 8,000 times a second; tile maps in ROM, text in
// RAM, 16 x 16 and 32 x 32 sprites. The World, US and Japan sets read the
// punch and kick buttons three ways.
#include "drivers/sf1.h"

#include <cstring>

#include "boardlogic/capbank.h"
#include "boardvideo/sf1.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/m68000/m68000.h"
#include "drivers/capcom_layouts.h"
#include "soundchips/msm5205.h"
#include "soundchips/ym2151.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {
// Describes a three-CPU board and the three sets that run on it. The main CPU's sound command goes
// into one latch: the music Z80 is told by an NMI, while the sample Z80 can read the latch through
// a port during its timed interrupts and feeds the two MSM5205s. make_sf1 builds a machine around
// a read map, the one part of it that differs between sets, because their buttons arrive at
// different addresses. Writes to the first work RAM page also detect when the main CPU is idle.
// The write map supplies the pointer below.
uint8_t* work_ram = nullptr;  // FF8000-FF80FF, host words
// Must equal the length of the FF8000-FF80FF range in writemem; sf1_work_ram_w uses it both as its
// bound and as the end of its task scan.
constexpr uint32_t WORK_RAM_SIZE = 0x100;

// Pressure read from three buttons (the port's low three bits; its other
// bits are inert).
constexpr uint32_t pressure[8] = {0x00, 0x40, 0xE0, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE};
// The mask keeps the index inside the eight entries. No button gives 0, the first 0x40, the second
// 0xE0 and the third 0xFE. The first and second together form index 3 and so read 0xFE, the same
// as the third.
uint32_t pressure_of(int port) { return pressure[read_input_port(port) & 7]; }

// Copies the bytes instead of casting the pointer, which avoids alignment and aliasing trouble.
// The word is in host order. There is no bounds check here, so callers must pass an even offset
// below WORK_RAM_SIZE.
uint16_t work_word(uint32_t offset) {
    uint16_t w;
    std::memcpy(&w, work_ram + offset, 2);
    return w;
}
}  // namespace

// Player 2 is in the high byte (port 7) and player 1 in the low byte (port 5). Player 1's button 1
// with player 2's button 3 reads 0xFE40.
uint32_t sf1_buttons_1_3_r(uint32_t) { return pressure_of(7) << 8 | pressure_of(5); }
// The same packing for buttons 4 to 6, from port 8 for player 2 and port 6 for player 1. Both
// functions depend on the port order of input_ports_sf1.
uint32_t sf1_buttons_4_6_r(uint32_t) { return pressure_of(8) << 8 | pressure_of(6); }
// All ones is the idle state of the board's active-low inputs, so an address without buttons reads
// as nothing pressed.
uint32_t sf1_dummy_r(uint32_t) { return 0xFFFF; }

// The low byte is the command. The sample Z80 gets no signal from here, although it reads the same
// latch.
void sf1_soundcmd_w(uint32_t, uint32_t data) {
    // A word of all ones is dropped before it can replace the last command in the latch or raise
    // an NMI.
    if ((data & 0xFFFF) == 0xFFFF) return;
    // The latch is filled before the NMI is raised, so the music Z80's handler finds the new
    // command there and not the one before.
    write_sound_latch1_w(0, data & 0xFF);
    raise_cpu_interrupt(1, -2);  // the music Z80's NMI
}

// After the word at offset 0 is stored: the program's idle loops (at these
// addresses, interrupts open and no busy flag in the 16 task words) wait for
// the next interrupt.
void sf1_work_ram_w(uint32_t offset, uint32_t data) {
    // Byte writes are handled on the word that holds them; the mask in the upper half of data says
    // which byte is meant.
    offset &= ~1u;
    // Returns while the map has not yet set the pointer, and refuses a word that would run past
    // the page. The last offset accepted is 0xFE.
    if (!work_ram || offset + 2 > WORK_RAM_SIZE) return;
    // The upper 16 bits of data mark the bits to keep. An old word of 0x1234 with data 0xFF000056
    // gives 0x1200 | 0x56 = 0x1256. A full word write has a mask of 0 and replaces everything.
    const uint16_t now = static_cast<uint16_t>((work_word(offset) & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(work_ram + offset, &now, 2);
    // The store is already done at this point, so none of the early returns below can lose a
    // write. They merely decide whether the CPU may sleep.
    if (offset != 0) return;
    const uint32_t pc = active_cpu_pc();
    if (pc != 0x3A1D6 && pc != 0x3B1A2 && pc != 0x3B1A6) return;
    // Bits 8 to 10 of the 68000's status register are its interrupt mask. Above 0 it blocks the
    // level 1 frame interrupt, and a CPU put to sleep then could not be woken by it.
    if ((read_active_cpu_register(M68K_SR) >> 8) & 7) return;
    // Visits the words at 0x06, 0x16 and so on up to 0xF6, sixteen in all. One with either bit of
    // 0x300 set means there is still work, so the CPU keeps running.
    for (uint32_t o = 6; o < WORK_RAM_SIZE; o += 16)
        if (work_word(o) & 0x300) return;
    // The loop would do nothing but spin until the next interrupt, so skipping it saves host time
    // without changing the result.
    suspend_active_cpu_until_interrupt();
}

void sf1_ym2151_irq(int32_t state) { drive_irq_line(1, 0, state ? 1 : 0); }

// Ports 0 and 1 select the chip by their low bit. Bit 7 of the data is the reset line and the
// sample is in the same byte, so one write carries both.
void sf1_msm5205_w(uint32_t port, uint32_t data) {
    const int32_t chip = static_cast<int32_t>(port & 1);
    MSM5205_reset_w(chip, (data >> 7) & 1);
    MSM5205_data_nibble_w(chip, static_cast<int32_t>(data));
    // The chips are configured without a clock of their own, so the rise and fall here make them
    // take the nibble. The data must be set before the pulse, or the chip would decode the
    // previous nibble. One port write thus advances the sound by one sample.
    MSM5205_vclk_w(chip, 1);
    MSM5205_vclk_w(chip, 0);
}

// A bank past the 256 KB region (data above 6) reads as 0xFF.
void sf1_sound2_bank_w(uint32_t, uint32_t data) {
    // The first 32 KB are skipped because they are fixed at 0000-7FFF. Data 0 selects offset
    // 0x8000 and data 6 selects 0x38000, the last full bank in 0x40000 bytes. Bank number 4 must
    // match MAP_BANK4 in sound2_readmem.
    capcom_rom_bank(4, MEMREGION_CPU3, 0x8000 + int64_t(data & 0xFF) * 0x8000, 0x8000);
}

// Hands over to the video side alone; the work RAM pointer set by the write map is left as it is.
void sf1_reset_persistent_state() { sf1_video_reset_persistent_state(); }

namespace {

// The parameters are the handlers for C00004 and C00006, the two words in which the sets differ.
// Input ports are not in address order: ports 3 and 4 come first, and 0 to 2 follow from C00008.
// Work RAM is read directly through a bank, since only its writes need sf1_work_ram_w.
#define SF1_READMEM(name, c04, c06)                                                                             \
    const ReadRange name[] = {                                                                                  \
        {0x000000, 0x04FFFF, MAP_ROM},            {0x800000, 0x800FFF, MAP_BANK3},                              \
        {0xC00000, 0xC00001, read_input_port_3_r}, {0xC00002, 0xC00003, read_input_port_4_r},                   \
        {0xC00004, 0xC00005, c04},                {0xC00006, 0xC00007, c06},                                    \
        {0xC00008, 0xC00009, read_input_port_0_r}, {0xC0000A, 0xC0000B, read_input_port_1_r},                   \
        {0xC0000C, 0xC0000D, read_input_port_2_r}, {0xC0000E, 0xC0000F, sf1_dummy_r},                           \
        {0xFF8000, 0xFF80FF, MAP_BANK5},          {0xFF8100, 0xFFDFFF, MAP_BANK1},                              \
        {0xFFE000, 0xFFFFFF, MAP_BANK2},          {},                                                           \
    };
// World reads both pressure words. The US set has its buttons in ports 3 and 4 and gets idle
// values here, and Japan reads player 2 as port 5 at C00004.
SF1_READMEM(readmem_world, sf1_buttons_1_3_r, sf1_buttons_4_6_r)
SF1_READMEM(readmem_us, sf1_dummy_r, sf1_dummy_r)
SF1_READMEM(readmem_jp, read_input_port_5_r, sf1_dummy_r)
#undef SF1_READMEM

// The background scroll row starts at an odd address: on the word bus it
// covers the words at C00016 and C00018.
const WriteRange writemem[] = {
    {0x000000, 0x04FFFF, MAP_ROM},
    {0x800000, 0x800FFF, sf1_videoram_w, &videoram, &videoram_size},
    {0xB00000, 0xB007FF, palette_ram_xrgb_word_w, &palette_ram},
    {0xC00010, 0xC00011, MAP_NOP},
    {0xC00014, 0xC00015, sf1_fg_scrollx_w},
    {0xC00017, 0xC00018, sf1_bg_scrollx_w},
    {0xC0001A, 0xC0001B, sf1_gfxctrl_port_w},
    {0xC0001C, 0xC0001D, sf1_soundcmd_w},
    {0xFF8000, 0xFF80FF, sf1_work_ram_w, &work_ram},
    {0xFF8100, 0xFFDFFF, MAP_BANK1},
    {0xFFE000, 0xFFFFFF, MAP_BANK2, &sf1_sprite_list},
    {},
};

// The NMI raised by sf1_soundcmd_w tells this CPU that C800 holds a new command. E001 is the
// YM2151's status when read and its data port when written.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC800, read_sound_latch1_r},
    {0xE001, 0xE001, YM2151_status_0_r},
    {},
};
// A YM2151 register is set in two steps: its number to E000, then the value to E001.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xE000, YM2151_register_port_0_w},
    {0xE001, 0xE001, YM2151_data_port_0_w},
    {},
};

// The lower half is fixed and the upper half is the window moved by sf1_sound2_bank_w. There is no
// RAM in this map, so the sample program has to work from its registers.
const ReadRange sound2_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xFFFF, MAP_BANK4}, {}};
// The whole address space is marked as ROM, so memory writes, pushes included, store nothing.
const WriteRange sound2_writemem[] = {{0x0000, 0xFFFF, MAP_ROM}, {}};
// Port 1 depends on the direction: a read returns the sound command, a write goes to the second
// MSM5205.
const PortReadRange sound2_readport[] = {{0x01, 0x01, read_sound_latch1_r}, {}};
// Ports 0 and 1 share one handler, which tells them apart by the port number it is given.
const PortWriteRange sound2_writeport[] = {{0x00, 0x01, sf1_msm5205_w}, {0x02, 0x02, sf1_sound2_bank_w}, {}};

// The second argument is half the region in bits: 2097152 bits are 0x40000 of the 0x80000 bytes.
// At 128 bytes a tile, 4096 tiles fill the region exactly. Tile count, half size and ROM_REGION
// size have to change together.
constexpr GraphicsLayout bg_layout = capcom_layouts::sprite_layout(4096, 2097152);
// 8192 tiles of 128 bytes make 0x100000 bytes, and 4194304 bits are half of that.
constexpr GraphicsLayout fg_layout = capcom_layouts::sprite_layout(8192, 4194304);
// 14336 sprites of 128 bytes make 0x1C0000 bytes, the fourteen 128 KB files of the region; 7340032
// bits are half of that.
constexpr GraphicsLayout sprite_layout = capcom_layouts::sprite_layout(14336, 7340032);
// 1024 characters in 0x4000 bytes leave 16 bytes for each, an eighth of what a tile takes.
constexpr GraphicsLayout text_layout = capcom_layouts::char_layout(1024);

// The colour bases are 256 apart, room for 16 sets of 16 colours per layer. GFX5 has no entry
// because it is not decoded into tiles.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &bg_layout, 0, 16},
    {int(MEMREGION_GFX2), 0, &fg_layout, 256, 16},
    {int(MEMREGION_GFX3), 0, &sprite_layout, 512, 16},
    {int(MEMREGION_GFX4), 0, &text_layout, 768, 16},
    {},
};

// The chip runs at the same clock as the music Z80, and its interrupt output is wired to that CPU
// through sf1_ym2151_irq.
const YM2151Config ym2151_interface = {1, 3579545, {0x021E011E}, {sf1_ym2151_irq}, {nullptr}};
// Both clock callbacks are null and both chips are in the externally clocked 4-bit mode. The
// sample rate therefore comes from the writes to sf1_msm5205_w, not from the 384 kHz given here.
const MSM5205Config msm5205_interface = {2, 384000, {nullptr, nullptr}, {MSM5205_SEX_4B, MSM5205_SEX_4B}, {100, 100}};

// Takes the read map as its argument and keeps the rest common, so a change to timing, video or
// sound applies to the World, US and Japan machines alike.
constexpr MachineDescription make_sf1(const ReadRange* readmem) {
    MachineDescription m;
    // The level 1 interrupt comes once a frame. It is also what wakes the CPU after sf1_work_ram_w
    // has suspended it.
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, readmem, writemem, nullptr, nullptr, interrupt_gen_level1, 1,
                       nullptr, 0, nullptr};
    // No interrupt is generated by time: the IRQ comes from the YM2151 and the NMI from a sound
    // command.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    // The frame interrupt is off and the timed one runs 8,000 times a second, about 447 clocks
    // apart. The sample program has to finish its work for both chips within that time.
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, sound2_readmem, sound2_writemem, sound2_readport,
                       sound2_writeport, interrupt_gen_none, 0, interrupt_gen_irq, 8000, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 384;
    m.screen_height = 256;
    // Shows rows 16 to 239, which is 224 lines, across the full width of 384.
    m.visible_area = {0, 383, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // The palette RAM at B00000 is 0x800 bytes with a word per colour, which gives 1024: four
    // layers of 256.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = sf1_video_start;
    m.vh_update = sf1_draw_screen;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_MSM5205, &msm5205_interface};
    return m;
}

}  // namespace

// The three machines are separate objects that differ in the map passed here. Each has to be
// paired with the input list of its own set, or the port numbers in the map would not fit.
MachineDescription machine_sf1 = make_sf1(readmem_world);
MachineDescription machine_sf1us = make_sf1(readmem_us);
MachineDescription machine_sf1jp = make_sf1(readmem_jp);

// ---------------------------------------------------------------------------
// Input ports (16-bit)

using namespace port_templates;

namespace {
// Player 1's controls are written with 0 in place of a flag, so this is the one player constant
// the lists need.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// The idle value equals the mask, so an unused bit reads 1, as a released active-low input does.
#define SF1_UNKNOWN_LOW(m) bit(m, m, IPT_UNKNOWN)
// For the pressure ports, whose bits rest at 0.
#define SF1_UNKNOWN_HIGH(m) bit(m, 0x00, IPT_UNKNOWN)
// Dividing the mask by 7 gives the lowest bit of a three-bit field: 1 for 0x07 and 8 for 0x38. For
// coin B, 1 coin for 2 credits is thus 0x06 * 8 = 0x30. The mask must be three adjacent bits.
#define SF1_COINS(mask, s)                                                                                     \
    label(mask, mask, "Coin " s), choice(0x00 * (mask / 7), "4 Coins/1 Credit"),                                \
        choice(0x01 * (mask / 7), "3 Coins/1 Credit"), choice(0x02 * (mask / 7), "2 Coins/1 Credit"),           \
        choice(0x07 * (mask / 7), "1 Coin/1 Credit"), choice(0x06 * (mask / 7), "1 Coin/2 Credits"),            \
        choice(0x05 * (mask / 7), "1 Coin/3 Credits"), choice(0x04 * (mask / 7), "1 Coin/4 Credits"),           \
        choice(0x03 * (mask / 7), "1 Coin/6 Credits")
// Becomes port 0, read at C00008. The switches are active low, so a set bit is Off and the
// defaults are all ones. F2 flips the service switch, which then stays until the next press.
#define SF1_DIPS_A                                                                                             \
    PORT_START, SF1_UNKNOWN_LOW(0x40), SF1_UNKNOWN_LOW(0x80), SF1_UNKNOWN_LOW(0x400), SF1_UNKNOWN_LOW(0x800),    \
        SF1_COINS(0x07, "A"), SF1_COINS(0x38, "B"), label(0x100, 0x100, "Flip Screen"), choice(0x100, "Off"),   \
        choice(0x00, "On"), label(0x200, 0x200, "Attract music"), choice(0x200, "Off"), choice(0x00, "On"),     \
        label(0x1000, 0x1000, "Speed"), choice(0x00, "Slow"), choice(0x1000, "Normal"),                        \
        label(0x2000, 0x2000, "Attract sound?"), choice(0x2000, "Off"), choice(0x00, "On"),                    \
        label(0x4000, 0x4000, "Freeze"), choice(0x4000, "Off"), choice(0x00, "On"),                            \
        label(0x8000, 0x8000, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x8000, "Off"),   \
        choice(0x00, "On")
// Becomes port 1. The countries argument is itself a macro name; its commas appear after the
// arguments have been separated, so a whole label with its choices passes as one. Values 0 and 1
// of the continuation field and 0 and 0x100 of the buy-in field have no choice.
#define SF1_DIPS_B(countries)                                                                                  \
    PORT_START, SF1_UNKNOWN_LOW(0x800), SF1_UNKNOWN_LOW(0x1000), SF1_UNKNOWN_LOW(0x2000),                       \
        SF1_UNKNOWN_LOW(0x4000), SF1_UNKNOWN_LOW(0x8000), label(0x07, 0x07, "Continuation max stage"),         \
        choice(0x07, "5th"), choice(0x06, "4th"), choice(0x05, "3rd"), choice(0x04, "2nd"), choice(0x03, "1st"), \
        choice(0x02, "No continuation"), label(0x18, 0x18, "Round time"), choice(0x18, "100"),                 \
        choice(0x10, "150"), choice(0x08, "200"), choice(0x00, "250"), label(0x60, 0x60, "Difficulty"),        \
        choice(0x60, "Normal"), choice(0x40, "Easy"), choice(0x20, "Difficult"), choice(0x00, "Very difficult"), \
        label(0x380, 0x380, "Buy-in max stage"), choice(0x380, "5th"), choice(0x300, "4th"),                    \
        choice(0x280, "3rd"), choice(0x200, "2nd"), choice(0x180, "1st"), choice(0x80, "No buy-in"), countries
// For the World set, where a set bit means 4 countries.
#define SF1_COUNTRIES_4 \
    label(0x400, 0x400, "Number of start countries"), choice(0x400, "4"), choice(0x00, "2")
// For the US and Japan sets the bit is the other way round: clear means 4. The default differs as
// well, so each set starts with 4 countries.
#define SF1_COUNTRIES_0 \
    label(0x400, 0x00, "Number of start countries"), choice(0x00, "4"), choice(0x400, "2")
// Port 2, read at C0000C. It holds the third coin input, while the other two are in port 3.
#define SF1_SYSTEM                                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN3),          \
        SF1_UNKNOWN_LOW(0x08), SF1_UNKNOWN_LOW(0x10), SF1_UNKNOWN_LOW(0x20), SF1_UNKNOWN_LOW(0x40),             \
        SF1_UNKNOWN_LOW(0x80), SF1_UNKNOWN_LOW(0x100), SF1_UNKNOWN_LOW(0x200), SF1_UNKNOWN_LOW(0x400),          \
        SF1_UNKNOWN_LOW(0x800), SF1_UNKNOWN_LOW(0x1000), SF1_UNKNOWN_LOW(0x2000), SF1_UNKNOWN_LOW(0x4000),      \
        SF1_UNKNOWN_LOW(0x8000)
// Port 3 for World and Japan. The US list writes this port out by itself, because it has buttons
// among the coin bits.
#define SF1_COINS_PORT                                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), SF1_UNKNOWN_LOW(0x04),                 \
        SF1_UNKNOWN_LOW(0x08), SF1_UNKNOWN_LOW(0x10), SF1_UNKNOWN_LOW(0x20), SF1_UNKNOWN_LOW(0x40),             \
        SF1_UNKNOWN_LOW(0x80), SF1_UNKNOWN_LOW(0x100), SF1_UNKNOWN_LOW(0x200), SF1_UNKNOWN_LOW(0x400),          \
        SF1_UNKNOWN_LOW(0x800), SF1_UNKNOWN_LOW(0x1000), SF1_UNKNOWN_LOW(0x2000), SF1_UNKNOWN_LOW(0x4000),      \
        SF1_UNKNOWN_LOW(0x8000)
// The shift places the four directions in the low byte (0) or the high byte (8). With 8, up
// becomes 0x08 << 8 = 0x800.
#define SF1_STICK(shift, pl)                                                                                   \
    bit(0x01 << (shift), 0x01 << (shift), IPT_JOYSTICK_RIGHT | (pl)),                                          \
        bit(0x02 << (shift), 0x02 << (shift), IPT_JOYSTICK_LEFT | (pl)),                                       \
        bit(0x04 << (shift), 0x04 << (shift), IPT_JOYSTICK_DOWN | (pl)),                                       \
        bit(0x08 << (shift), 0x08 << (shift), IPT_JOYSTICK_UP | (pl))
// Three buttons read as pressure (active high).
#define SF1_PRESSURE(b, pl)                                                                                    \
    PORT_START, bit(0x01, 0x00, IPT_BUTTON##b | (pl)), bit(0x02, 0x00, (IPT_BUTTON##b + 1) | (pl)),            \
        bit(0x04, 0x00, (IPT_BUTTON##b + 2) | (pl)), SF1_UNKNOWN_HIGH(0x08), SF1_UNKNOWN_HIGH(0x10),            \
        SF1_UNKNOWN_HIGH(0x20), SF1_UNKNOWN_HIGH(0x40), SF1_UNKNOWN_HIGH(0x80)
// One word per player: stick in bits 0 to 3, buttons 1 to 3 in bits 8 to 10 and buttons 4 to 6 in
// bits 12 to 14. The remaining bits are unused and read 1.
#define SF1_JP_PLAYER(pl)                                                                                      \
    PORT_START, SF1_STICK(0, pl), SF1_UNKNOWN_LOW(0x10), SF1_UNKNOWN_LOW(0x20), SF1_UNKNOWN_LOW(0x40),         \
        SF1_UNKNOWN_LOW(0x80), bit(0x100, 0x100, IPT_BUTTON1 | (pl)), bit(0x200, 0x200, IPT_BUTTON2 | (pl)),    \
        bit(0x400, 0x400, IPT_BUTTON3 | (pl)), SF1_UNKNOWN_LOW(0x800), bit(0x1000, 0x1000, IPT_BUTTON4 | (pl)), \
        bit(0x2000, 0x2000, IPT_BUTTON5 | (pl)), bit(0x4000, 0x4000, IPT_BUTTON6 | (pl)), SF1_UNKNOWN_LOW(0x8000)

// Nine ports. Numbers 5 to 8 hold three buttons each, player 1's two groups before player 2's.
// They have no address of their own in the map and reach the game as pressure through
// sf1_buttons_1_3_r and sf1_buttons_4_6_r.
const InputPortTemplate input_ports_sf1[] = {
    SF1_DIPS_A,
    SF1_DIPS_B(SF1_COUNTRIES_4),
    SF1_SYSTEM,
    SF1_COINS_PORT,
    PORT_START, SF1_STICK(0, 0), SF1_STICK(8, P2), SF1_UNKNOWN_LOW(0x10), SF1_UNKNOWN_LOW(0x20),
    SF1_UNKNOWN_LOW(0x40), SF1_UNKNOWN_LOW(0x80), SF1_UNKNOWN_LOW(0x1000), SF1_UNKNOWN_LOW(0x2000),
    SF1_UNKNOWN_LOW(0x4000), SF1_UNKNOWN_LOW(0x8000),
    SF1_PRESSURE(1, 0),
    SF1_PRESSURE(4, 0),
    SF1_PRESSURE(1, P2),
    SF1_PRESSURE(4, P2),
    LIST_END,
};

// Five ports, with plain on/off buttons. Buttons 1, 2, 4 and 5 lie above the stick bits of each
// player in port 4, which leaves no room there, so buttons 3 and 6 are in the coin port.
const InputPortTemplate input_ports_sf1us[] = {
    SF1_DIPS_A,
    SF1_DIPS_B(SF1_COUNTRIES_0),
    SF1_SYSTEM,
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_BUTTON6),
    SF1_UNKNOWN_LOW(0x08), SF1_UNKNOWN_LOW(0x10), SF1_UNKNOWN_LOW(0x20), SF1_UNKNOWN_LOW(0x40),
    SF1_UNKNOWN_LOW(0x80), bit(0x100, 0x100, IPT_BUTTON6 | P2), bit(0x200, 0x200, IPT_BUTTON3),
    bit(0x400, 0x400, IPT_BUTTON3 | P2), SF1_UNKNOWN_LOW(0x800), SF1_UNKNOWN_LOW(0x1000), SF1_UNKNOWN_LOW(0x2000),
    SF1_UNKNOWN_LOW(0x4000), SF1_UNKNOWN_LOW(0x8000),
    PORT_START, SF1_STICK(0, 0), bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_BUTTON2),
    bit(0x40, 0x40, IPT_BUTTON4), bit(0x80, 0x80, IPT_BUTTON5), SF1_STICK(8, P2),
    bit(0x1000, 0x1000, IPT_BUTTON1 | P2), bit(0x2000, 0x2000, IPT_BUTTON2 | P2),
    bit(0x4000, 0x4000, IPT_BUTTON4 | P2), bit(0x8000, 0x8000, IPT_BUTTON5 | P2),
    LIST_END,
};

// Six ports: player 1 is port 4, at C00002, and player 2 is port 5, at C00004.
const InputPortTemplate input_ports_sf1jp[] = {
    SF1_DIPS_A,
    SF1_DIPS_B(SF1_COUNTRIES_0),
    SF1_SYSTEM,
    SF1_COINS_PORT,
    SF1_JP_PLAYER(0),
    SF1_JP_PLAYER(P2),
    LIST_END,
};

#undef SF1_UNKNOWN_LOW
#undef SF1_UNKNOWN_HIGH
#undef SF1_COINS
#undef SF1_DIPS_A
#undef SF1_DIPS_B
#undef SF1_COUNTRIES_4
#undef SF1_COUNTRIES_0
#undef SF1_SYSTEM
#undef SF1_COINS_PORT
#undef SF1_STICK
#undef SF1_PRESSURE
#undef SF1_JP_PLAYER

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
// Loads a file into every second byte, so that two 8-bit ROMs can form the 68000's 16-bit words.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// For regions that are needed just until their graphics are decoded and can be freed afterwards.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Uses n both as text in the file name and as a number for the offset, so it must be a plain
// literal. For "8b" and 13 the suffix is .8b.13 and the offset 0x1A0000, where the file ends at
// the region's 0x1C0000.
#define K128(g, r, n) ROM_LOAD(g "." r "." #n, 0x20000 * (n), 0x20000, 0)
// The program files come in pairs, the even address first. The 68000 is big-endian, so that file
// holds the high byte of each word. A pair fills 0x20000 bytes. GFX5 is loaded without the dispose
// flag and so stays in memory for use while the game runs.
#define SF1_ROMS(g)                                                                                            \
    ROM_REGION(0x60000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x10000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x10000 | ALT, 0), ROM_LOAD(g ".81.2", 0x20000, 0x10000 | ALT, 0),         \
        ROM_LOAD(g ".81.3", 0x20001, 0x10000 | ALT, 0), ROM_LOAD(g ".81.4", 0x40000, 0x10000 | ALT, 0),         \
        ROM_LOAD(g ".81.5", 0x40001, 0x10000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                   \
        ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0), ROM_REGION(0x40000, MEMREGION_CPU3), K128(g, "83", 0),          \
        K128(g, "83", 1), ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE), K128(g, "89", 0), K128(g, "89", 1),    \
        K128(g, "89", 2), K128(g, "89", 3), ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE), K128(g, "8a", 0),   \
        K128(g, "8a", 1), K128(g, "8a", 2), K128(g, "8a", 3), K128(g, "8a", 4), K128(g, "8a", 5),               \
        K128(g, "8a", 6), K128(g, "8a", 7), ROM_REGION(0x1C0000, MEMREGION_GFX3 | DISPOSE), K128(g, "8b", 0),   \
        K128(g, "8b", 1), K128(g, "8b", 2), K128(g, "8b", 3), K128(g, "8b", 4), K128(g, "8b", 5),               \
        K128(g, "8b", 6), K128(g, "8b", 7), K128(g, "8b", 8), K128(g, "8b", 9), K128(g, "8b", 10),              \
        K128(g, "8b", 11), K128(g, "8b", 12), K128(g, "8b", 13), ROM_REGION(0x4000, MEMREGION_GFX4 | DISPOSE), \
        ROM_LOAD(g ".8c.0", 0x0000, 0x4000, 0), ROM_REGION(0x40000, MEMREGION_GFX5),                           \
        ROM_LOAD(g ".8d.0", 0x00000, 0x10000, 0), ROM_LOAD(g ".8d.1", 0x10000, 0x10000, 0),                     \
        ROM_LOAD(g ".8d.2", 0x20000, 0x10000, 0), ROM_LOAD(g ".8d.3", 0x30000, 0x10000, 0), ROM_LIST_END()

// The three sets have the same regions and file lengths; the prefix of the file names is all that
// changes.
const RomModule rom_sf1[] = {SF1_ROMS("sf1")};
const RomModule rom_sf1us[] = {SF1_ROMS("sf1us")};
const RomModule rom_sf1jp[] = {SF1_ROMS("sf1jp")};

#undef SF1_ROMS
#undef K128
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_sf1 = {"sf1", &driver_root, "sf1", "Street Fighter (World)", "1987", "Capcom",
                                     &machine_sf1, input_ports_sf1, nullptr, rom_sf1, 0};
// A clone of the World entry with its own machine, inputs and ROMs. The null pointer means no game
// init is needed, and orientation 0 leaves the picture unrotated.
extern const GameEntry driver_sf1us = {"sf1", &driver_sf1, "sf1us", "Street Fighter (US)", "1987", "Capcom",
                                       &machine_sf1us, input_ports_sf1us, nullptr, rom_sf1us, 0};
// Uses the Japan machine, whose map reads port 5; input_ports_sf1jp is the list that gives that
// port player 2's controls.
extern const GameEntry driver_sf1jp = {"sf1", &driver_sf1, "sf1jp", "Street Fighter (Japan)", "1987", "Capcom",
                                       &machine_sf1jp, input_ports_sf1jp, nullptr, rom_sf1jp, 0};
