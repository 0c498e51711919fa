// Return of the Jedi: a main 6502 at 2.5 MHz with banked program ROM, an
// analog stick, 256 bytes of battery RAM and three graphics layers mixed
// through a 1,024-colour palette; a sound 6502 with four POKEYs in stereo and
// a TMS5220, reached through one-byte latches.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/jedi.h"

#include "boardlogic/jedi.h"
#include "boardvideo/jedi.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "soundchips/tms5220.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Four address tables connect the two 6502s to their RAM, ROM and devices, and the write table of
// the main CPU also hands out the RAM pointers that the video and battery RAM code use. Each CPU
// writes a byte at one address that the other reads at its own, and each also has an address for
// status flags. The three graphics layouts describe how pixels lie in the ROMs. The builder then
// joins tables, layouts and sound settings into one machine, and the game entry adds the inputs
// and the ROM list.
const ReadRange jedi_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x08FF, MAP_RAM},
    {0x0C00, 0x0C00, read_input_port_0_r},
    {0x0C01, 0x0C01, jedi_main_status_r},
    {0x1400, 0x1400, jedi_from_audio_r},
    {0x1800, 0x1800, jedi_stick_r},
    {0x2000, 0x3BFF, MAP_RAM},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The read table takes 0x2000-0x3BFF straight from memory, so the write handlers for that range
// must leave each byte in RAM if the program is to read it back. The colour range of 0x800 bytes
// gives two bytes to each of the 1,024 colours.
const WriteRange jedi_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x08FF, MAP_RAM, &jedi_nvram},
    {0x1C80, 0x1C82, jedi_stick_select_w},
    {0x1D80, 0x1D80, watchdog_kick_w},
    {0x1E84, 0x1E84, jedi_text_page_w},
    {0x1E86, 0x1E86, jedi_audio_reset_w},
    {0x1F00, 0x1F00, jedi_to_audio_w},
    {0x1F80, 0x1F80, jedi_rom_page_w},
    {0x2000, 0x27FF, jedi_backdrop_ram_w, &jedi_backdrop_ram, &jedi_backdrop_ram_size},
    {0x2800, 0x2FFF, jedi_color_ram_w, &jedi_color_register_ram},
    {0x3000, 0x37BF, generic_videoram_w, &videoram, &videoram_size},
    {0x37C0, 0x3BFF, MAP_RAM, &spriteram},
    {0x3C00, 0x3C01, jedi_scroll_v_w},
    {0x3D00, 0x3D01, jedi_scroll_h_w},
    {0x3E00, 0x3FFF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The byte from the main CPU, written there at 0x1F00, is read here at 0x1800. The answer is
// written at 0x1400 in the table below, and the main CPU reads it at its own 0x1400.
const ReadRange jedi_sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x080F, POKEY_registers_0_r},
    {0x0810, 0x081F, POKEY_registers_1_r},
    {0x0820, 0x082F, POKEY_registers_2_r},
    {0x0830, 0x083F, POKEY_registers_3_r},
    {0x1800, 0x1800, jedi_from_main_r},
    {0x1C00, 0x1C00, jedi_speech_busy_r},
    {0x1C01, 0x1C01, jedi_link_flags_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The four POKEYs sit 16 bytes apart with the same addresses for reading and writing. The speech
// port takes the whole of 0x1100-0x13FF, so its handler receives offsets up to 0x2FF.
const WriteRange jedi_sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x080F, POKEY_registers_0_w},
    {0x0810, 0x081F, POKEY_registers_1_w},
    {0x0820, 0x082F, POKEY_registers_2_w},
    {0x0830, 0x083F, POKEY_registers_3_w},
    {0x1100, 0x13FF, jedi_speech_port_w},
    {0x1400, 0x1400, jedi_to_main_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Characters: two bits a pixel, side by side.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 1;
    for (int i = 0; i < 8; i++) {
        // Pixel x = 3, y = 2 starts at bit 2 * 16 + 6 = 38, with its two planes in bits 38 and 39.
        // A character is 16 bytes, and 512 of them fill the 0x2000-byte region.
        l.xoffset[i] = 2u * static_cast<uint32_t>(i);
        l.yoffset[i] = 16u * static_cast<uint32_t>(i);
    }
    l.charincrement = 128;
    return l;
}

// Background tiles: 8 x 8 source pixels, each doubled both ways.
constexpr GraphicsLayout tile_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 2048;
    l.planes = 4;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // Planes 2 and 3 begin 262144 bits, or 0x8000 bytes, into the region, which is the start of
    // the second ROM file. That is also exactly 2048 tiles of 128 bits.
    l.planeoffset[2] = 262144;
    l.planeoffset[3] = 262148;
    // A byte holds four pixels, one plane in each nibble, so after bit 3 the next pixel is at bit
    // 8; bits 4-7 belong to the other plane.
    constexpr uint32_t xs[8] = {0, 1, 2, 3, 8, 9, 10, 11};
    // Halving the index does the doubling: x = 8 and x = 9 both use xs[4] = 8, and rows 4 and 5
    // both start at bit 32.
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i / 2], l.yoffset[i] = 16u * static_cast<uint32_t>(i / 2);
    l.charincrement = 128;
    return l;
}

// The same nibble arrangement as the tiles but without doubling, 8 pixels wide and 16 rows high.
// An object takes 256 bits, so 2048 of them end at bit 524288, where planes 2 and 3 begin.
constexpr GraphicsLayout object_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 16;
    l.total = 2048;
    l.planes = 4;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    l.planeoffset[2] = 524288;
    l.planeoffset[3] = 524292;
    constexpr uint32_t xs[8] = {0, 1, 2, 3, 8, 9, 10, 11};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i];
    for (int i = 0; i < 16; i++) l.yoffset[i] = 16u * static_cast<uint32_t>(i);
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout jedi_char_layout = char_layout();
constexpr GraphicsLayout jedi_tile_layout = tile_layout();
constexpr GraphicsLayout jedi_object_layout = object_layout();

// All three sets have colour base 0 and a single group, so the decoded pixels carry no palette
// choice of their own.
const GraphicsDecodeEntry jedi_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &jedi_char_layout, 0, 1},
    {MEMREGION_GFX2, 0, &jedi_tile_layout, 0, 1},
    {MEMREGION_GFX3, 0, &jedi_object_layout, 0, 1},
    {},
};

// The low byte of each entry is the level and the pan setting starts at bit 8. The third chip goes
// to the left and the fourth to the right; the first two have no pan bits.
const POKEYConfig jedi_pokey_interface = {
    4, 1500000, {30, 30, 30 | (MIXER_PAN_LEFT << 8), 30 | (MIXER_PAN_RIGHT << 8)}, {}, {}, {}, {}, {}};
const TMS5220Config jedi_tms5220_interface = {672000, 100, nullptr};

constexpr MachineDescription make_jedi() {
    MachineDescription m;
    // Four interrupts a frame at 60 frames a second make 240 a second. That is one every 10,400 or
    // so cycles here and one every 6,250 on the sound CPU.
    m.cpu[0] = CpuSlot{CPU_M6502, 2500000, jedi_readmem, jedi_writemem, nullptr, nullptr, interrupt_gen_irq, 4,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502, 1500000, jedi_sound_readmem, jedi_sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    // The second input port has a vertical blank bit, which needs a blank of some length to show
    // up.
    m.vblank_duration = 2500;
    // The CPUs take turns four times a frame, which bounds how long a byte passed between them can
    // wait.
    m.cpu_slices_per_frame = 4;
    m.screen_width = 296;
    m.screen_height = 240;
    m.visible_area = {0, 295, 0, 239};
    m.gfxdecodeinfo = jedi_gfxdecodeinfo;
    m.total_colors = 1024;
    // There is no colour lookup table; the 1,024 colours are changed at run time through the
    // colour RAM.
    m.color_table_len = 0;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = jedi_video_open;
    m.vh_stop = jedi_video_close;
    m.vh_update = jedi_video_refresh;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_POKEY, &jedi_pokey_interface};
    m.sound[1] = SoundSlot{SOUND_TMS5220, &jedi_tms5220_interface};
    m.nvram_handler = jedi_nvram_handler;
    return m;
}

using namespace port_templates;

// A switch that idles at 1 and reads 0 when pressed: the mask doubles as the default value.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Holds the range and key speed for the stick entry just before it, reusing the mask and default
// fields for the limits, so it must directly follow that entry.
constexpr InputPortTemplate analog(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t step) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

}  // namespace

// Ports are numbered by their order here, with the vertical stick as port 2 and the horizontal as
// port 3. Both rest at 0x80, the middle of 0-0xFF. In the first two ports the vertical blank bit
// is the only one that idles at 0.
const InputPortTemplate input_ports_jedi[] = {
    PORT_START, lo(0x01, IPT_BUTTON1), lo(0x02, IPT_BUTTON2), lo(0x04, IPT_BUTTON3),
    label(0x08, 0x08, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x08, "Off"), choice(0x00, "On"),
    lo(0x10, IPT_COIN1), lo(0x20, IPT_COIN2), lo(0x40, IPT_COIN3), bit(0x80, 0x80, IPT_UNUSED),
    PORT_START, bit(0x03, 0x03, IPT_UNUSED), lo(0x04, IPT_TILT), bit(0x78, 0x78, IPT_UNUSED),
    bit(0x80, 0x00, IPT_VBLANK),
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_Y), analog(0, 0xFF, 100, 10),
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_X), analog(0, 0xFF, 100, 10),
    LIST_END};

MachineDescription machine_jedi = make_jedi();

namespace {

// The first file is the fixed ROM at 0x8000-0xFFFF. The next three are 16K pages kept above the
// CPU's 64K, each the size of the banked window at 0x4000. In the object region the first two
// files hold planes 0 and 1 and the last two hold planes 2 and 3, so their order matters.
const RomModule rom_jedi[] = {
    ROM_REGION(0x1C000, MEMREGION_CPU1),
    ROM_LOAD("jedi.81.0", 0x8000, 0x8000, 0),
    ROM_LOAD("jedi.81.1", 0x10000, 0x4000, 0),
    ROM_LOAD("jedi.81.2", 0x14000, 0x4000, 0),
    ROM_LOAD("jedi.81.3", 0x18000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("jedi.82.0", 0x8000, 0x8000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("jedi.89.0", 0x0000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("jedi.8a.0", 0x0000, 0x8000, 0),
    ROM_LOAD("jedi.8a.1", 0x8000, 0x8000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("jedi.8b.0", 0x00000, 0x8000, 0),
    ROM_LOAD("jedi.8b.1", 0x08000, 0x8000, 0),
    ROM_LOAD("jedi.8b.2", 0x10000, 0x8000, 0),
    ROM_LOAD("jedi.8b.3", 0x18000, 0x8000, 0),
    ROM_LIST_END(),
};

}  // namespace

// Without extern this const object would be visible in this file only.
extern const GameEntry driver_jedi = {"jedi", &driver_root, "jedi", "Return of the Jedi", "1984", "Atari",
                                      &machine_jedi, input_ports_jedi, nullptr, rom_jedi, GAME_NO_COCKTAIL_FLIP};
