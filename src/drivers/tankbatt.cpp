// The Tank Battalion board: a 6502 at 1 MHz taking an NMI each frame once the
// program enables it (an IRQ instead while a coin goes in), inputs read one
// bit per address, one-bit characters and bullets, and sampled effects gated
// by a sound enable.
#include "drivers/tankbatt.h"

#include "boardvideo/tankbatt.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Emulates a single-CPU board whose interrupts and sounds hang on the two flags declared here.
// Once per frame tankbatt_interrupt looks at the coin bits and the NMI flag to choose an
// interrupt. The program changes the flags through the write map, and the engine, fire and
// explosion handlers check the sound flag before starting a sample. Inputs go the other way, one
// bit at a time through the read map. The rest is tables that the machine description and the game
// entry tie together.
int32_t tankbatt_sound_enable = 0, tankbatt_nmi_enable = 0;

// Puts both flags back to their starting values, since they are globals that would otherwise carry
// over from one test to the next.
void tankbatt_reset_for_test() { tankbatt_sound_enable = tankbatt_nmi_enable = 0; }

// Shifts the bit numbered by the offset up to bit 7 and drops the others. Offset 5 shifts by 2,
// which moves bit 5 to bit 7, where a 6502 can test it through the sign flag.
uint32_t tankbatt_in0_r(uint32_t offset) { return (read_input_port(0) << (7 - (offset & 7))) & 0x80; }
uint32_t tankbatt_in1_r(uint32_t offset) { return (read_input_port(1) << (7 - (offset & 7))) & 0x80; }
uint32_t tankbatt_dsw_r(uint32_t offset) { return (read_input_port(2) << (7 - (offset & 7))) & 0x80; }

int32_t tankbatt_interrupt() {
    // Both coin bits are 1 at rest, so zero means that a coin is going in. This test comes first,
    // so the IRQ is raised even while the NMI is disabled.
    if ((read_input_port(0) & 0x60) == 0) return interrupt_gen_irq();
    return tankbatt_nmi_enable ? interrupt_gen_nmi() : interrupt_gen_none();
}

void tankbatt_nmi_disable_w(uint32_t, uint32_t data) {
    // A zero byte sets both flags to 1 and any other byte clears both, so this address can also
    // turn things on.
    tankbatt_nmi_enable = tankbatt_sound_enable = (data & 0xFF) == 0;
    if (data & 0xFF) {
        cancel_pending_interrupts(0);
        // The engine sample on channel 2 loops and would go on without this stop; fire and
        // explosion play once and end by themselves.
        sample_stop(2);
    }
}

// Changes the NMI flag alone and leaves the sound flag as it was. Pending interrupts are dropped
// on enabling, so that an old one is not taken at once.
void tankbatt_nmi_enable_w(uint32_t, uint32_t data) {
    tankbatt_nmi_enable = static_cast<int32_t>(data & 0xFF);
    if (data & 0xFF) cancel_pending_interrupts(0);
}

// Nonzero data picks sample 2 and zero picks sample 1, both looped on channel 2, so a new choice
// replaces the one playing.
void tankbatt_engine_w(uint32_t, uint32_t data) {
    if (tankbatt_sound_enable)
        sample_start(2, (data & 0xFF) ? 2 : 1, 1);
    else
        sample_stop(2);
}

// The data is ignored: any write triggers the sound.
void tankbatt_fire_w(uint32_t, uint32_t) {
    if (tankbatt_sound_enable) sample_start(0, 0, 0);
}

void tankbatt_explosion_w(uint32_t, uint32_t) {
    if (tankbatt_sound_enable) sample_start(1, 3, 0);
}

namespace {

void tankbatt_led_w(uint32_t offset, uint32_t data) {
    host_led_set(static_cast<int32_t>(offset), static_cast<int32_t>(data));
}

const ReadRange tankbatt_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0C00, 0x0C07, tankbatt_in0_r},
    {0x0C08, 0x0C0F, tankbatt_in1_r},
    {0x0C18, 0x0C1F, tankbatt_dsw_r},
    {0x0200, 0x0BFF, MAP_RAM},
    {0x6000, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// The addresses at 0x0C00 mean something else when written than when read, where they return input
// bits. The first 16 bytes of page zero are split off because they hold the bullets; the read map
// treats them as ordinary RAM.
const WriteRange tankbatt_writemem[] = {
    {0x0010, 0x01FF, MAP_RAM},
    {0x0800, 0x0BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x0000, 0x000F, MAP_RAM, &tankbatt_bulletsram, &tankbatt_bulletsram_size},
    {0x0C18, 0x0C18, MAP_NOP},
    {0x0C00, 0x0C01, tankbatt_led_w},
    {0x0C0A, 0x0C0A, tankbatt_nmi_disable_w},
    {0x0C0B, 0x0C0B, tankbatt_engine_w},
    {0x0C0C, 0x0C0C, tankbatt_fire_w},
    {0x0C0D, 0x0C0D, tankbatt_explosion_w},
    {0x0C0F, 0x0C0F, tankbatt_nmi_enable_w},
    {0x0200, 0x07FF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout make_bulletlayout() {
    GraphicsLayout l;
    l.width = 3;
    l.height = 3;
    l.total = 1;
    l.planes = 1;
    // Adding the plane, row and column offsets gives 64 + 2 + 2 = 68 for all nine pixels. The
    // bullet is thus a 3x3 block of one colour, taken from a single bit in the first row of
    // character 1.
    l.planeoffset[0] = 64;
    for (uint32_t i = 0; i < 3; i++) {
        l.xoffset[i] = 2;
        l.yoffset[i] = 2;
    }
    l.charincrement = 0;
    return l;
}

constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout bulletlayout = make_bulletlayout();

// One plane gives 2 pens, and 64 colour sets of 2 fill the colour table's 128 entries.
const GraphicsDecodeEntry tankbatt_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 64},
    {static_cast<int>(MEMREGION_GFX1), 0, &bulletlayout, 0, 64},
    {},
};

// The starred first name is not counted as a sample, so fire.wav is 0 and explode1.wav is 3, as
// the handlers expect.
const char* tankbatt_sample_names[] = {"*tankbatt", "fire.wav", "engine1.wav", "engine2.wav", "explode1.wav",
                                       nullptr};
const SamplesConfig tankbatt_samples = {3, 25, tankbatt_sample_names};

constexpr MachineDescription make_tankbatt() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1000000, tankbatt_readmem, tankbatt_writemem, nullptr, nullptr,
                       tankbatt_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = tankbatt_gfxdecodeinfo;
    m.total_colors = 65;
    m.color_table_len = 128;
    m.vh_init_palette = tankbatt_palette_init;
    m.video_attributes = 0;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = tankbatt_screen_refresh;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &tankbatt_samples};
    return m;
}

}  // namespace

MachineDescription machine_tankbatt = make_tankbatt();

using namespace port_templates;

// Ports 0, 1 and 2 feed tankbatt_in0_r, tankbatt_in1_r and tankbatt_dsw_r. The coin takes bits
// 0x20 and 0x40 together, the pair that tankbatt_interrupt tests, and its impulse is limited to a
// length of 2.
const InputPortTemplate input_ports_tankbatt[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN | WAY4), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | WAY4),
    bit(0x10, 0x10, IPT_BUTTON1), bit(0x60, 0x60, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(2)),
    bit(0x80, 0x80, IPT_TILT),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2), bit(0x20, 0x20, IPT_START1), bit(0x40, 0x40, IPT_START2),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x01, 0x01, "Cabinet"), choice(0x01, "Upright"), choice(0x00, "Cocktail"),
    label(0x06, 0x06, "Coinage"), choice(0x04, "2 Coins/1 Credit"), choice(0x06, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"), choice(0x00, "Free Play"),
    label(0x18, 0x08, "Bonus Life"), choice(0x00, "10000"), choice(0x10, "15000"), choice(0x08, "20000"),
    choice(0x18, "None"),
    label(0x20, 0x00, "Lives"), choice(0x20, "2"), choice(0x00, "3"),
    label(0x40, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

namespace {

// The four program files fill 0x6000-0x7FFF. The last is loaded again at 0xF800 because the 6502
// fetches its vectors from 0xFFFA-0xFFFF.
const RomModule rom_tankbatt[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("tb1-1.bin", 0x6000, 0x0800, 0x278A0B8C),
    ROM_LOAD("tb1-2.bin", 0x6800, 0x0800, 0xE0923370),
    ROM_LOAD("tb1-3.bin", 0x7000, 0x0800, 0x85005EA4),
    ROM_LOAD("tb1-4.bin", 0x7800, 0x0800, 0x3DFB5BCF),
    ROM_RELOAD(0xF800, 0x0800),
    ROM_REGION(0x0800, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("tb1-5.bin", 0x0000, 0x0800, 0xAABD4FB1),
    ROM_REGION(0x0100, MEMREGION_PROMS),
    ROM_LOAD("tankbatt.clr", 0x0000, 0x0100, 0x1150D613),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_tankbatt = {"tankbatt", &driver_root, "tankbatt", "Tank Battalion", "1980", "Namco",
                                          &machine_tankbatt, input_ports_tankbatt, nullptr, rom_tankbatt, 0x5};
