// Congo Bongo and Tip Top: the Zaxxon video with a colour RAM for the
// characters and prioritised sprites, a sound Z80 at 2 MHz with two SN76496
// and a drum sample port. Game entries, machine, maps and ROM lists; the
// graphics layouts and input ports live with drivers/zaxxon.
#include "boardsound/zaxxon.h"
#include "boardvideo/zaxxon.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "drivers/zaxxon.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Port numbers don't follow the addresses: 0xC008 is port 2, while 0xC002 and 0xC003 are ports 3
// and 4. Reordering the input lists would break this pairing.
const ReadRange congo_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},           {0x8000, 0x8FFF, MAP_RAM},           {0xA000, 0xA7FF, MAP_RAM},
    {0xC000, 0xC000, read_input_port_0_r}, {0xC001, 0xC001, read_input_port_1_r}, {0xC008, 0xC008, read_input_port_2_r},
    {0xC002, 0xC002, read_input_port_3_r}, {0xC003, 0xC003, read_input_port_4_r}, {},
};
// Character and colour RAM go through handlers, whereas sprite RAM and the background registers
// are plain memory that the video code reaches through the published pointers. The MAP_NOP ranges
// accept writes and drop them.
const WriteRange congo_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x8400, 0x8FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0xA000, 0xA3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xA400, 0xA7FF, generic_colorram_w, &colorram},
    {0xC01F, 0xC01F, irq_enable_latch_w},
    {0xC028, 0xC029, MAP_RAM, &zaxxon_background_position},
    {0xC01D, 0xC01D, MAP_RAM, &zaxxon_background_enable},
    {0xC038, 0xC038, write_sound_latch1_w},
    {0xC030, 0xC033, MAP_NOP},
    {0xC01E, 0xC01E, MAP_NOP},
    {0xC018, 0xC01A, MAP_NOP},
    {0xC01B, 0xC01C, coin_meter_w},
    {},
};
// The latch written by the main processor at 0xC038 answers at four addresses in a row.
const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM}, {0x4000, 0x47FF, MAP_RAM}, {0x8000, 0x8003, read_sound_latch1_r}, {},
};
// 0x8000 to 0x8003 has two roles: reads fetch the command, writes go to the drum sample port. Each
// SN76496 takes a single write-only data byte, so no register address is needed.
const WriteRange sound_writemem[] = {
    {0x6000, 0x6003, SN76496_data_0_w}, {0xA000, 0xA003, SN76496_data_1_w}, {0x4000, 0x47FF, MAP_RAM},
    {0x8000, 0x8003, congo_sound_w},    {0x0000, 0x2000, MAP_ROM},          {},
};

// Two chips, matching the _0_ and _1_ write handlers, at equal clocks and levels.
const SN76496Config sn76496_interface = {2, {4000000, 4000000}, {100, 100}};
// The array is passed on as a bare pointer without its length, so the closing nullptr has to stay.
// Five .wav names follow the leading set name.
const char* congo_sample_names[] = {"*congo",     "gorilla.wav", "bass.wav", "congaa.wav",
                                    "congab.wav", "rim.wav",     nullptr};
const SamplesConfig congo_samples = {5, 25, congo_sample_names};

constexpr MachineDescription make_congo() {
    MachineDescription m;
    // 3,072,000 / 60 gives 51,200 cycles a frame, with one interrupt in each.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, congo_readmem, congo_writemem, nullptr, nullptr, congo_interrupt, 1,
                       nullptr, 0, nullptr};
    // 240 interrupts a second leave about 8,333 cycles between them at 2 MHz.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 2000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The processors meet only at the latch, which carries commands one way.
    m.cpu_slices_per_frame = 1;
    m.init_machine = congo_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    // These are the coordinates before rotation: 256 across by 224 down.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = congo_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = zaxxon_palette_from_prom;
    m.vh_start = zaxxon_video_start;
    m.vh_stop = zaxxon_video_stop;
    m.vh_update = zaxxon_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SN76496, &sn76496_interface};
    m.sound[1] = SoundSlot{SOUND_SAMPLES, &congo_samples};
    return m;
}

// Takes a string literal, since the suffixes are joined to it at compile time. The main file fills
// 0x0000 to 0x7FFF and the sound file 0x0000 to 0x1FFF, each in a region of its own, matching the
// ROM ranges of the maps. Regions are found by their tag, so the sound program can come last.
#define CONGO_ROMS(name)                                                                                     \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0, 0x8000, 0),                                \
        ROM_REGION(0x1800, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(name ".89.0", 0, 0x1800, 0),         \
        ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(name ".8a.0", 0, 0x6000, 0),         \
        ROM_REGION(0xC000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(name ".8b.0", 0, 0xC000, 0),         \
        ROM_REGION(0x8000, MEMREGION_GFX4 | MEMREGION_DISPOSE), ROM_LOAD(name ".8c.0", 0, 0x8000, 0),         \
        ROM_REGION(0x100, MEMREGION_PROMS), ROM_LOAD(name ".91.0", 0, 0x100, 0),                              \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(name ".82.0", 0, 0x2000, 0), ROM_LIST_END()
const RomModule rom_congo[] = {CONGO_ROMS("congo")};
const RomModule rom_tiptop[] = {CONGO_ROMS("tiptop")};
#undef CONGO_ROMS

// Swapping the axes and then mirroring X is a quarter turn, so the 256 by 224 picture is seen 224
// wide and 256 high.
constexpr uint32_t RIGHT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X;

}  // namespace

// Shared by both sets, so a change to make_congo affects each of them.
MachineDescription machine_congo = make_congo();

extern const GameEntry driver_congo = {"congo", &driver_root, "congo", "Congo Bongo", "1983", "Sega", &machine_congo,
                                       input_ports_congo, nullptr, rom_congo, RIGHT};
// Names driver_congo as its parent and differs from it in titles, input list and ROM files.
// Neither entry has an init function.
extern const GameEntry driver_tiptop = {"congo", &driver_congo, "tiptop", "Tip Top", "1983", "Sega", &machine_congo,
                                        input_ports_tiptop, nullptr, rom_tiptop, RIGHT};
