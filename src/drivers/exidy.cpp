// Exidy's 6502 boards from Side Track to Fax: five machines, thirteen sets.
// No checksums are known for these files; the loader checks names and
// lengths.
#include "drivers/exidy.h"

#include "boardlogic/6821pia.h"
#include "boardsound/exidy.h"
#include "boardvideo/exidy.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "soundchips/hc55516.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes a family of 6502 boards as tables: memory maps, graphics layouts, machines, switches,
// ROM lists and game entries. base_machine sets up the main CPU and video, board_machine adds a
// second 6502 with its sound devices, and small changes on top of these give the five machines.
// Characters are decoded from memory the game writes, sprites from ROM. Macros build the ROM lists
// and entries from a set's short name, so that name must agree across file names, rom_ lists and
// driver_ entries.
const ReadRange readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0800, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, generic_videoram_r},
    {0x4400, 0x47FF, generic_videoram_r},
    {0x4800, 0x4FFF, MAP_RAM},
    {0x5100, 0x5100, read_input_port_0_r},
    {0x5101, 0x5101, read_input_port_1_r},
    {0x5103, 0x5103, exidy_port2_r},
    {0x5105, 0x5105, read_input_port_4_r},
    {0x5200, 0x520F, PIA6821_chip0_r},
    {0x5213, 0x5213, read_input_port_3_r},
    {0x6000, 0x6FFF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The window from 0x2000 to 0x3FFF shows one 0x2000 byte bank at a time, as chosen through
// fax_bank_w. Port 3 answers at both 0x1C00 and 0x5213.
const ReadRange fax_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1A00, 0x1A00, read_input_port_4_r},
    {0x1C00, 0x1C00, read_input_port_3_r},
    {0x2000, 0x3FFF, MAP_BANK1},
    {0x4000, 0x43FF, MAP_RAM},
    {0x5100, 0x5100, read_input_port_0_r},
    {0x5101, 0x5101, read_input_port_1_r},
    {0x5103, 0x5103, exidy_port2_r},
    {0x5200, 0x520F, PIA6821_chip0_r},
    {0x5213, 0x5213, read_input_port_3_r},
    {0x6000, 0x6FFF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Six single bytes kept in RAM for the video side. The last two share their addresses with input
// ports 0 and 1: a read there returns the switches, not the value written.
#define SPRITE_REGISTERS                                                                                          \
    {0x5000, 0x5000, MAP_RAM}, {0x5040, 0x5040, MAP_RAM}, {0x5080, 0x5080, MAP_RAM}, {0x50C0, 0x50C0, MAP_RAM}, \
        {0x5100, 0x5100, MAP_RAM}, {0x5101, 0x5101, MAP_RAM}

// Character writes go through exidy_charram_w while reads of the same range are plain RAM. The
// sound latches sit at 0x5200 and 0x5201, where the later boards have a PIA.
const WriteRange targ_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0800, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},
    {0x4800, 0x4FFF, exidy_charram_w},
    SPRITE_REGISTERS,
    {0x5200, 0x5201, targ_sound_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Adds what the boards with a sound CPU need: the PIA at 0x5200 and three colour latches from
// 0x5210. Both the mtrap and venture machines use this map.
const WriteRange mtrap_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0800, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},
    {0x4800, 0x4FFF, exidy_charram_w},
    SPRITE_REGISTERS,
    {0x5200, 0x520F, PIA6821_chip0_w},
    {0x5210, 0x5212, exidy_color_latch_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Character RAM moves to 0x6000 and doubles to 0x1000 bytes, enough for the two planes of
// charlayout_2bit. Writes to 0x5213 to 0x5217 are dropped, though a read of 0x5213 still gives
// port 3.
const WriteRange pepper2_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},
    SPRITE_REGISTERS,
    {0x5200, 0x520F, PIA6821_chip0_w},
    {0x5210, 0x5212, exidy_color_latch_w},
    {0x5213, 0x5217, MAP_NOP},
    {0x6000, 0x6FFF, exidy_charram_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// A write to 0x2000 selects the bank, while reads from that address return bank data, so the two
// maps differ there on purpose.
const WriteRange fax_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x2000, 0x2000, fax_bank_w},
    {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},
    SPRITE_REGISTERS,
    {0x5200, 0x520F, PIA6821_chip0_w},
    {0x5210, 0x5212, exidy_color_latch_w},
    {0x5213, 0x5217, MAP_NOP},
    {0x6000, 0x6FFF, exidy_charram_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

#undef SPRITE_REGISTERS

// Map of the second 6502, which uses PIA chip 1 while the main CPU uses chip 0. The ROM at 0xF800
// has to be mapped because a 6502 fetches its reset and interrupt vectors from 0xFFFA to 0xFFFF.
const ReadRange sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},    {0x0800, 0x0FFF, exidy_riot_r}, {0x1000, 0x100F, PIA6821_chip1_r},
    {0x1800, 0x1FFF, exidy_8253_r}, {0x2000, 0x27FF, MAP_RAM},    {0x2800, 0x2FFF, exidy_6840_r},
    {0x5800, 0x7FFF, MAP_ROM},    {0x8000, 0xF7FF, MAP_RAM},      {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// Mirrors sound_readmem, with one addition: exidy_sfx_w takes writes from 0x3000 to 0x3700, a
// range the read map does not list.
const WriteRange sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},    {0x0800, 0x0FFF, exidy_riot_w}, {0x1000, 0x100F, PIA6821_chip1_w},
    {0x1800, 0x1FFF, exidy_8253_w}, {0x2000, 0x27FF, MAP_RAM},    {0x2800, 0x2FFF, exidy_6840_w},
    {0x3000, 0x3700, exidy_sfx_w}, {0x5800, 0x7FFF, MAP_ROM},     {0x8000, 0xF7FF, MAP_RAM},
    {0xF800, 0xFFFF, MAP_ROM},    {},
};

// Maps for the Z80 that only make_mtrap adds. They give it no RAM.
const ReadRange cvsd_readmem[] = {{0x0000, 0xFFFF, MAP_ROM}, {}};
const WriteRange cvsd_writemem[] = {{0x0000, 0x3FFF, MAP_ROM}, {}};
// One handler serves all 256 port numbers in each direction.
const PortReadRange cvsd_readport[] = {{0x00, 0xFF, mtrap_cvsd_port_r}, {}};
const PortWriteRange cvsd_writeport[] = {{0x00, 0xFF, mtrap_cvsd_port_w}, {}};

// One byte per row and eight bytes per character, so 256 characters cover 0x800 bytes, the whole
// of 0x4800 to 0x4FFF. The lambda is called on the spot, which lets a constant be filled by loops.
constexpr GraphicsLayout charlayout_1bit = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}();

// Takes the one-plane layout and adds a second plane 0x800 bytes further on, given in bits. With
// the base at 0x6000, character 0 has its planes at 0x6000 and 0x6800.
constexpr GraphicsLayout charlayout_2bit = [] {
    GraphicsLayout l = charlayout_1bit;
    l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x800 * 8;
    return l;
}();

// The left half comes first as 16 bytes, one per row, then the right half, which is why pixel 8 is
// at bit 128. A sprite takes 256 bits, or 32 bytes.
constexpr GraphicsLayout spritelayout(uint32_t total) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 128 + i;
    for (uint32_t y = 0; y < 16; y++) l.yoffset[y] = 8 * y;
    l.charincrement = 256;
    return l;
}
// 32 sprites need 0x400 bytes and 64 need 0x800, the full size of the region made by SPRITE_ROM.
constexpr GraphicsLayout spritelayout_32 = spritelayout(32);
constexpr GraphicsLayout spritelayout_64 = spritelayout(64);

// Region 0 with 0x4800 points at the main CPU's character RAM, not at a ROM region. One plane
// means two colour entries per code: characters use 0 to 7 and sprites 8 to 11.
const GraphicsDecodeEntry targ_gfx[] = {
    {0, 0x4800, &charlayout_1bit, 0, 4},
    {MEMREGION_GFX1, 0, &spritelayout_32, 8, 2},
    {},
};
const GraphicsDecodeEntry mtrap_gfx[] = {
    {0, 0x4800, &charlayout_1bit, 0, 4},
    {MEMREGION_GFX1, 0, &spritelayout_64, 8, 2},
    {},
};
// Two planes need four entries per code, so characters take 0 to 15 and sprites move up to 16 to
// 19. That last entry sets the table length of 20 in base_machine.
const GraphicsDecodeEntry pepper2_gfx[] = {
    {0, 0x6000, &charlayout_2bit, 0, 4},
    {MEMREGION_GFX1, 0, &spritelayout_64, 16, 2},
    {},
};

// The entry with the asterisk names the sample set, not a sound, and the null pointer ends the
// list.
const char* targ_sample_names[] = {"*targ", "expl.wav", "shot.wav", "sexpl.wav", "spslow.wav", "spfast.wav", nullptr};
const SamplesConfig targ_samples = {3, 25, targ_sample_names};
// Asks for six channels but names no sample files.
const SamplesConfig board_samples = {6, 20, nullptr};
const DACConfig targ_dac = {1, {100}};
const HC55516Config mtrap_cvsd = {1, {80}};

// The part common to all five machines: one 6502 with one interrupt per frame, and the video
// callbacks. It sets no sound, so each caller must fill the sound slots itself.
constexpr MachineDescription base_machine(const ReadRange* readmem_, const WriteRange* writemem_,
                                          const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 705562, readmem_, writemem_, nullptr, nullptr, exidy_interrupt, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = exidy_machine_start;
    m.screen_width = 256;
    m.screen_height = 256;
    // Bounds are inclusive, so 248 of the 256 columns are shown and all 256 rows.
    m.visible_area = {0, 247, 0, 255};
    m.gfxdecodeinfo = gfx;
    m.total_colors = 8;
    m.color_table_len = 20;
    m.vh_init_palette = exidy_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = exidy_video_start;
    m.vh_stop = exidy_video_stop;
    m.vh_update = exidy_video_update;
    return m;
}

// Has no interrupt handler and a count of 0, so the frame timing never interrupts this CPU.
constexpr CpuSlot sound_cpu() {
    return CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 894886, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                   nullptr, 0, nullptr};
}

// Adds the sound CPU as slot 1 and the two sound devices it drives. The slices value says how
// often per frame the CPUs take turns: 10 slices at 57 frames give 570 turns a second, and more
// slices keep them closer in step at a higher cost.
constexpr MachineDescription board_machine(const ReadRange* readmem_, const WriteRange* writemem_,
                                           const GraphicsDecodeEntry* gfx, int32_t slices) {
    MachineDescription m = base_machine(readmem_, writemem_, gfx);
    m.cpu[1] = sound_cpu();
    m.cpu_slices_per_frame = slices;
    // Replaces the value from base_machine, so the dirty lines flag has to be repeated here. The
    // palette flag is needed because these boards write colour latches while running.
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &board_samples};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &exidy_custom_interface};
    return m;
}

constexpr MachineDescription make_targ() {
    MachineDescription m = base_machine(readmem, targ_writemem, targ_gfx);
    m.sound[0] = SoundSlot{SOUND_CUSTOM, &targ_custom_interface};
    m.sound[1] = SoundSlot{SOUND_SAMPLES, &targ_samples};
    m.sound[2] = SoundSlot{SOUND_DAC, &targ_dac};
    return m;
}

// Three CPUs take turns here, with 32 slices per frame instead of the 10 of the other sound
// boards.
constexpr MachineDescription make_mtrap() {
    MachineDescription m = board_machine(readmem, mtrap_writemem, mtrap_gfx, 32);
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1789772, cvsd_readmem, cvsd_writemem, cvsd_readport, cvsd_writeport,
                       nullptr, 0, nullptr, 0, nullptr};
    // Slots 0 and 1 were already filled by board_machine. Putting the HC55516 first overwrites the
    // samples entry, so all three slots are set again.
    m.sound[0] = SoundSlot{SOUND_HC55516, &mtrap_cvsd};
    m.sound[1] = SoundSlot{SOUND_SAMPLES, &board_samples};
    m.sound[2] = SoundSlot{SOUND_CUSTOM, &exidy_custom_interface};
    return m;
}

constexpr MachineDescription make_venture() {
    MachineDescription m = board_machine(readmem, mtrap_writemem, mtrap_gfx, 10);
    // Only the interrupt fields change; the clock and maps from base_machine stay in place.
    m.cpu[0].vblank_interrupt = venture_interrupt;
    // 32 interrupts a frame at 57 frames a second come to 1824 a second, against 57 on the other
    // machines.
    m.cpu[0].vblank_interrupts_per_frame = 32;
    return m;
}

using namespace port_templates;

// The board's ports are not described: eight switches each, off (0).
#define UNKNOWN_SWITCH(m) label(m, 0x00, "Unknown"), choice(0x00, "Off"), choice(m, "On")
// One switch for each bit from 0x01 to 0x80, so the port reads 0x00 until the user changes
// something.
#define UNKNOWN_PORT                                                                                            \
    PORT_START, UNKNOWN_SWITCH(0x01), UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04), UNKNOWN_SWITCH(0x08),         \
        UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x80)

}  // namespace

// Five ports, because the read maps use positions 0 to 4. All thirteen sets share this list, so a
// port described here changes for every game.
const InputPortTemplate input_ports_exidy[] = {
    UNKNOWN_PORT, UNKNOWN_PORT, UNKNOWN_PORT, UNKNOWN_PORT, UNKNOWN_PORT, LIST_END,
};

#undef UNKNOWN_PORT
#undef UNKNOWN_SWITCH

MachineDescription machine_exidy_targ = make_targ();
MachineDescription machine_exidy_mtrap = make_mtrap();
MachineDescription machine_exidy_venture = make_venture();
// Needs nothing beyond board_machine, since only the write map and the graphics set differ from
// the other sound boards.
MachineDescription machine_exidy_pepper2 = board_machine(readmem, pepper2_writemem, pepper2_gfx, 10);
// Reuses pepper2_gfx because its character RAM is at 0x6000 as well; the banked memory maps are
// what set it apart.
MachineDescription machine_exidy_fax = board_machine(fax_readmem, fax_writemem, pepper2_gfx, 10);

namespace {

// The name is turned into text and joined to the suffix, so targ gives "targ.81.0". That file ends
// at 0x3FFF, just below video RAM, and the second fills the upper 32K with the vectors at its top.
#define MAIN_ROMS(g) ROM_LOAD(#g ".81.0", 0x0800, 0x3800, 0), ROM_LOAD(#g ".81.1", 0x8000, 0x8000, 0)
// The two files join at 0x7800 and fill 0x5800 to 0x7FFF. The second is loaded again at 0xF800, so
// its last bytes also serve as the vectors of the sound CPU.
#define SOUND_ROMS(g)                                                                            \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(#g ".82.0", 0x5800, 0x2000, 0),               \
        ROM_LOAD(#g ".82.1", 0x7800, 0x0800, 0), ROM_RELOAD(0xF800, 0x0800)
// The region is marked for disposal, as it is needed only until the sprites are decoded.
#define SPRITE_ROM(g) ROM_REGION(0x800, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(#g ".89.0", 0x0000, 0x800, 0)

// Has no MEMREGION_CPU2, so it suits only sets that run on the one-CPU machine from make_targ.
#define TARG_ROMS(g)                                                                                       \
    const RomModule rom_##g[] = {ROM_REGION(0x10000, MEMREGION_CPU1), MAIN_ROMS(g), SPRITE_ROM(g), \
                                 ROM_LIST_END()};
// For sets whose machine comes from board_machine, where the second CPU needs its own region.
#define BOARD_ROMS(g)                                                                                      \
    const RomModule rom_##g[] = {ROM_REGION(0x10000, MEMREGION_CPU1), MAIN_ROMS(g), SOUND_ROMS(g),         \
                                 SPRITE_ROM(g), ROM_LIST_END()};
// Adds MEMREGION_CPU3 for the Z80. Its 0x4000 byte file covers the range that cvsd_writemem marks
// as ROM.
#define MTRAP_ROMS(g)                                                                                      \
    const RomModule rom_##g[] = {ROM_REGION(0x10000, MEMREGION_CPU1),                                      \
                                 MAIN_ROMS(g),                                                             \
                                 SOUND_ROMS(g),                                                            \
                                 ROM_REGION(0x10000, MEMREGION_CPU3),                                      \
                                 ROM_LOAD(#g ".83.0", 0x0000, 0x4000, 0),                                  \
                                 SPRITE_ROM(g),                                                            \
                                 ROM_LIST_END()};

// Written out because TARG_ROMS does not fit: this set has an extra file at 0x4800, where the
// other games keep character RAM, and that shifts the number of the upper program file to 81.2.
const RomModule rom_sidetrac[] = {ROM_REGION(0x10000, MEMREGION_CPU1),
                                  ROM_LOAD("sidetrac.81.0", 0x0800, 0x3800, 0),
                                  ROM_LOAD("sidetrac.81.1", 0x4800, 0x0800, 0),
                                  ROM_LOAD("sidetrac.81.2", 0x8000, 0x8000, 0),
                                  SPRITE_ROM(sidetrac),
                                  ROM_LIST_END()};
// Each line defines the rom_ list that the EXIDY_GAME line of the same name picks up below. The
// choice of macro must match that game's machine, or a CPU would lack its program region.
TARG_ROMS(targ)
TARG_ROMS(spectar)
TARG_ROMS(spectar1)
MTRAP_ROMS(mtrap)
MTRAP_ROMS(mtrap3)
MTRAP_ROMS(mtrap4)
BOARD_ROMS(venture)
BOARD_ROMS(venture2)
BOARD_ROMS(venture4)
BOARD_ROMS(pepper2)
BOARD_ROMS(hardhat)

#define FAX_BANK(n) ROM_LOAD("fax.81." #n, 0x10000 + 0x2000 * ((n) - 1), 0x2000, 0)
const RomModule rom_fax[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("fax.81.0", 0x8000, 0x8000, 0),
    FAX_BANK(1), FAX_BANK(2), FAX_BANK(3), FAX_BANK(4), FAX_BANK(5), FAX_BANK(6), FAX_BANK(7), FAX_BANK(8),
    FAX_BANK(9), FAX_BANK(10), FAX_BANK(11), FAX_BANK(12), FAX_BANK(13), FAX_BANK(14), FAX_BANK(15), FAX_BANK(16),
    FAX_BANK(17), FAX_BANK(18), FAX_BANK(19), FAX_BANK(20), FAX_BANK(21), FAX_BANK(22), FAX_BANK(23), FAX_BANK(24),
    SOUND_ROMS(fax),
    SPRITE_ROM(fax),
    ROM_LIST_END(),
};
#undef FAX_BANK

#undef MTRAP_ROMS
#undef BOARD_ROMS
#undef TARG_ROMS
#undef SPRITE_ROM
#undef SOUND_ROMS
#undef MAIN_ROMS

constexpr uint32_t INEXACT = GAME_SOUND_INEXACT;

}  // namespace

// One short name gives the driver_ entry, the set name as text and the rom_ list. The extern is
// needed because a const object would otherwise be private to this file.
#define EXIDY_GAME(name, parent, title, year, machine, init, flags)                                          \
    extern const GameEntry driver_##name = {"exidy", parent, #name, title, year, "Exidy", &machine,          \
                                            input_ports_exidy, init, rom_##name, flags};

// A clone takes the address of its parent's entry, so parents stand before their clones. The sets
// on the targ machine pass 0 for the flags, while those with a sound CPU are marked as inexact in
// sound.
EXIDY_GAME(sidetrac, &driver_root, "Side Track", "1979", machine_exidy_targ, init_sidetrac, 0)
EXIDY_GAME(targ, &driver_root, "Targ", "1980", machine_exidy_targ, init_targ, 0)
EXIDY_GAME(spectar, &driver_root, "Spectar (revision 3)", "1980", machine_exidy_targ, init_spectar, 0)
EXIDY_GAME(spectar1, &driver_spectar, "Spectar (revision 1?)", "1980", machine_exidy_targ, init_spectar, 0)
EXIDY_GAME(mtrap, &driver_root, "Mouse Trap (version 5)", "1981", machine_exidy_mtrap, init_mtrap, INEXACT)
EXIDY_GAME(mtrap3, &driver_mtrap, "Mouse Trap (version 3)", "1981", machine_exidy_mtrap, init_mtrap, INEXACT)
EXIDY_GAME(mtrap4, &driver_mtrap, "Mouse Trap (version 4)", "1981", machine_exidy_mtrap, init_mtrap, INEXACT)
EXIDY_GAME(venture, &driver_root, "Venture (version 5 set 1)", "1981", machine_exidy_venture, init_venture, INEXACT)
EXIDY_GAME(venture2, &driver_venture, "Venture (version 5 set 2)", "1981", machine_exidy_venture, init_venture,
           INEXACT)
EXIDY_GAME(venture4, &driver_venture, "Venture (version 4)", "1981", machine_exidy_venture, init_venture, INEXACT)
EXIDY_GAME(pepper2, &driver_root, "Pepper II", "1982", machine_exidy_pepper2, init_pepper2, INEXACT)
EXIDY_GAME(hardhat, &driver_root, "Hard Hat", "1982", machine_exidy_pepper2, init_pepper2, INEXACT)
EXIDY_GAME(fax, &driver_root, "Fax", "1983", machine_exidy_fax, init_fax, INEXACT)

#undef EXIDY_GAME
