// Phozon board: three M6809s (main, sub sharing the video and work RAM,
// sound sharing a second block), two register-8 I/O chips, two character
// sets, front characters, sprites of 16 x 16 or 8 x 8 pieces and the Namco
// 8-voice wavetable sound. Game entry, machine description, maps, graphics,
// ROM list and input ports.
#include "boardlogic/phozon.h"
#include "boardvideo/namco_layouts.h"
#include "boardvideo/phozon.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Tables for three CPUs that cooperate through shared memory, joined into one machine and one game
// entry. The main CPU owns the video, colour and work RAM; the sub CPU reaches the same bytes
// through handlers, and the sound CPU shares a smaller block and writes the sound registers. Base
// pointers named in the write maps give the handlers and the video code access to that memory.
// Main CPU writes also control the halting of the other two CPUs and the reset of the sound CPU.
// make_phozon_machine binds the maps, graphics, video callbacks and sound to the driver entry at
// the end.
const ReadRange phozon_readmem_cpu0[] = {
    {0x0000, 0x1FFF, MAP_RAM},  // video, colour and both shared blocks: CPU 0's own RAM
    {0x4040, 0x43FF, MAP_RAM},
    {0x4800, 0x480F, phozon_chip1_r},
    {0x4810, 0x481F, phozon_chip2_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The pointer arguments publish where a range is stored, such as videoram and phozon_sharedram1,
// so they must stay on the CPU that owns the RAM. The I/O chip areas are written as plain RAM but
// read through chip handlers. In the control block at 0x5000, addresses without a handler are
// explicitly ignored.
const WriteRange phozon_writemem_cpu0[] = {
    {0x0000, 0x03FF, generic_videoram_w, &videoram, &videoram_size},
    {0x0400, 0x07FF, generic_colorram_w, &colorram},
    {0x0800, 0x1FFF, MAP_RAM, &phozon_sharedram1},
    {0x4000, 0x403F, MAP_RAM},
    {0x4040, 0x43FF, MAP_RAM, &phozon_sharedram2},
    {0x4800, 0x480F, MAP_RAM, &phozon_customio_1},
    {0x4810, 0x481F, MAP_RAM, &phozon_customio_2},
    {0x4820, 0x483F, MAP_RAM},
    {0x5000, 0x5007, MAP_NOP},
    {0x5008, 0x5008, phozon_sound_cpu_reset_w},
    {0x5009, 0x5009, MAP_NOP},
    {0x500A, 0x500B, phozon_sound_cpu_halt_w},
    {0x500C, 0x500D, phozon_cpu1_halt_w},
    {0x500E, 0x500F, MAP_NOP},
    {0x7000, 0x7000, watchdog_kick_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Video, colour and shared RAM appear at the same addresses as on the main CPU, but go through
// handlers because the bytes belong to that CPU. Only 0xA000-0xA7FF is private RAM.
const ReadRange phozon_readmem_cpu1[] = {
    {0x0000, 0x03FF, generic_videoram_r},
    {0x0400, 0x07FF, generic_colorram_r},
    {0x0800, 0x1FFF, phozon_shared_ram1_r},
    {0xA000, 0xA7FF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// Mirrors the read map range for range. No base pointers are given here, since the main CPU's map
// already sets them.
const WriteRange phozon_writemem_cpu1[] = {
    {0x0000, 0x03FF, generic_videoram_w},
    {0x0400, 0x07FF, generic_colorram_w},
    {0x0800, 0x1FFF, phozon_shared_ram1_w},
    {0xA000, 0xA7FF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// The window 0x0040-0x03FF has 0x3C0 bytes, the same size as 0x4040-0x43FF on the main CPU. The
// two ranges must keep equal lengths.
const ReadRange phozon_readmem_cpu2[] = {
    {0x0000, 0x003F, MAP_RAM},
    {0x0040, 0x03FF, phozon_shared_ram2_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// Writes below 0x0040 go to the sound chip registers, while the read map treats the same addresses
// as RAM.
const WriteRange phozon_writemem_cpu2[] = {
    {0x0000, 0x003F, NAMCO_mappy_registers_w, &namco_register_base},
    {0x0040, 0x03FF, phozon_shared_ram2_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// Pixels 0-3 of a row come from bit offsets 0-3 and pixels 4-7 from offsets 64-67, which is 8
// bytes further on.
constexpr uint32_t SMALL_X[8] = {0, 1, 2, 3, 64, 65, 66, 67};
constexpr GraphicsLayout phozon_charlayout =
    namco_layout(8, 8, 256, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, 128);
// A sprite takes 512 bits, or 64 bytes, so 128 sprites fill the 0x2000-byte region.
constexpr GraphicsLayout phozon_spritelayout =
    namco_layout(16, 16, 128, 2, NAMCO_PLANES_0_4, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);
// A second view of the same sprite data in quarter-size pieces. At 128 bits each, large sprite n
// starts where small sprite 4n does; large 3 and small 12 both begin at byte 192.
constexpr GraphicsLayout phozon_smallspritelayout =
    namco_layout(8, 8, 512, 2, NAMCO_PLANES_0_4, SMALL_X, NAMCO_ROWS8, 128);

// The position in this table is the index of the decoded set, so the order matters. With 4 colours
// per code, 64 codes take 256 entries: both character sets share 0-255, and both sprite sizes
// share 256-511.
const GraphicsDecodeEntry phozon_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &phozon_charlayout, 0, 64},
    {MEMREGION_GFX2, 0, &phozon_charlayout, 0, 64},
    {MEMREGION_GFX3, 0, &phozon_spritelayout, 256, 64},
    {MEMREGION_GFX3, 0, &phozon_smallspritelayout, 256, 64},
    {},
};

// Sets up 8 voices with their waveforms taken from the sound PROM region.
const NamcoConfig phozon_namco_interface = {23920, 8, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};

constexpr MachineDescription make_phozon_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1536000, phozon_readmem_cpu0, phozon_writemem_cpu0, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 1536000, phozon_readmem_cpu1, phozon_writemem_cpu1, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_M6809, 1536000, phozon_readmem_cpu2, phozon_writemem_cpu2, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs pass data through shared RAM, so they must advance in small steps. At 1536000 Hz
    // and 60 frames a slice is 1536000 / 60 / 100 = 256 cycles; far fewer slices would leave one
    // CPU waiting longer for another's answer.
    m.cpu_slices_per_frame = 100;
    m.init_machine = phozon_machine_start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    // The bounds are inclusive, so the whole 288 x 224 bitmap is visible.
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = phozon_gfxdecodeinfo;
    m.total_colors = 256;
    // Larger than the 512 entries covered by the decode table: 256 more follow the sprite range.
    m.color_table_len = 768;
    m.vh_init_palette = phozon_palette_init;
    m.vh_start = phozon_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = phozon_video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &phozon_namco_interface};
    return m;
}

MachineDescription machine_phozon = make_phozon_machine();

using namespace port_templates;

// Turns a held input into a pulse of length 1, so holding a coin or start key is not seen as a
// steady level.
constexpr uint32_t PULSE1 = IPF_IMPULSE | ipf_impulse_length(1);

// Inputs are active high and the defaults are zero, giving one coin per credit, 3 lives and an
// upright cabinet. In the last port a button feeds two bits, a pulse for the press and a level for
// as long as it is held. The level bit has no name of its own and reuses the key of the entry
// before it, so the two must stay adjacent.
const InputPortTemplate input_ports_phozon[] = {
    PORT_START,
    label(0x07, 0x00, "Coin A"), choice(0x07, "3 Coins/1 Credit"), choice(0x05, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x06, "2 Coins/3 Credits"), choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"), choice(0x03, "1 Coin/6 Credits"), choice(0x04, "1 Coin/7 Credits"),
    label(0x18, 0x00, "Lives"), choice(0x10, "1"), choice(0x00, "3"), choice(0x08, "4"), choice(0x18, "5"),
    label(0x60, 0x00, "Coin B"), choice(0x40, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x60, "2 Coins/3 Credits"), choice(0x20, "1 Coin/2 Credits"),
    bit(0x80, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    label(0x07, 0x00, "Difficulty"), choice(0x00, "0"), choice(0x01, "1"), choice(0x02, "2"), choice(0x03, "3"),
    choice(0x04, "4"), choice(0x05, "5"), choice(0x06, "6"), choice(0x07, "7"),
    label(0x08, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x08, "On"),
    bit(0x30, 0x00, IPT_UNUSED, nullptr),
    label(0xC0, 0x00, "Bonus Life"), choice(0xC0, "20k 80k"), choice(0x40, "30k 60k"),
    choice(0x80, "30k 120k and every 120k"), choice(0x00, "30k 100k"),
    PORT_START,
    bit(0x01, 0x00, IPT_START1 | PULSE1), bit(0x02, 0x00, IPT_START2 | PULSE1), bit(0x0C, 0x00, IPT_UNUSED, nullptr),
    bit(0x10, 0x00, IPT_COIN1 | PULSE1), bit(0x20, 0x00, IPT_COIN2 | PULSE1), bit(0x40, 0x00, IPT_UNKNOWN),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_UP), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT), bit(0x04, 0x00, IPT_JOYSTICK_DOWN),
    bit(0x08, 0x00, IPT_JOYSTICK_LEFT), bit(0x10, 0x00, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x40, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x80, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1 | PULSE1), bit(0x02, 0x00, IPT_BUTTON1, nullptr),
    keys(KEY_SEQ_USE_PREVIOUS, KEY_SEQ_USE_PREVIOUS),
    bit(0x04, 0x00, IPT_BUTTON1 | PULSE1 | IPF_PLAYER2), bit(0x08, 0x00, IPT_BUTTON1 | IPF_PLAYER2, nullptr),
    keys(KEY_SEQ_USE_PREVIOUS, KEY_SEQ_USE_PREVIOUS),
    bit(0xF0, 0x00, IPT_UNUSED, nullptr),
    LIST_END,
};

// The program ROMs reach up to 0xFFFF on all three CPUs because the 6809 fetches its reset and
// interrupt vectors from the top of memory. The PROM region is exactly full: five 0x100-byte parts
// followed by 0x20 bytes at 0x500.
const RomModule rom_phozon[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("6e.rom", 0x8000, 0x2000, 0xA6686AF1),
    ROM_LOAD("6h.rom", 0xA000, 0x2000, 0x72A65BA0),
    ROM_LOAD("6c.rom", 0xC000, 0x2000, 0xF1FDA22E),
    ROM_LOAD("6d.rom", 0xE000, 0x2000, 0xF40E6DF0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("9r.rom", 0xE000, 0x2000, 0x5D9F0A28),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("3b.rom", 0xE000, 0x2000, 0x5A4B3A79),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("7j.rom", 0x0000, 0x1000, 0x27F9DB5B),
    ROM_REGION(0x1000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("8j.rom", 0x0000, 0x1000, 0x15B12EF8),
    ROM_REGION(0x2000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("5t.rom", 0x0000, 0x2000, 0xD50F08F8),
    ROM_REGION(0x0520, MEMREGION_PROMS),
    ROM_LOAD("red.prm", 0x0000, 0x0100, 0xA2880667),
    ROM_LOAD("green.prm", 0x0100, 0x0100, 0xD6E08BEF),
    ROM_LOAD("blue.prm", 0x0200, 0x0100, 0xB2D69C72),
    ROM_LOAD("chr.prm", 0x0300, 0x0100, 0x429E8FEE),
    ROM_LOAD("sprite.prm", 0x0400, 0x0100, 0x9061DB07),
    ROM_LOAD("palette.prm", 0x0500, 0x0020, 0x60E856ED),
    ROM_REGION(0x0100, MEMREGION_SOUND1),
    ROM_LOAD("sound.prm", 0x0000, 0x0100, 0xAD43688F),
    ROM_LIST_END(),
};

}  // namespace

// The explicit extern gives this const object external linkage; without it, it would be local to
// this source file.
extern const GameEntry driver_phozon = {"phozon", &driver_root, "phozon", "Phozon", "1983", "Namco",
                                        &machine_phozon, input_ports_phozon, nullptr, rom_phozon, 0x205};
