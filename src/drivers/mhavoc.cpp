// Major Havoc: the alpha 6502 (2.5 MHz) runs the game with paged RAM, paged
// program ROM and the colour analog vector generator with its own vector ROM
// pages; the gamma 6502 (1.25 MHz) runs four POKEYs, reads the dial and
// keeps the non-volatile RAM. They talk through a byte each way with four
// handshake flags.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/mhavoc.h"

#include "boardlogic/mhavoc.h"
#include "boardvideo/avgdvg.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"

namespace {

// 0x6000-0x7FFF is a bank that is never switched: the CPU's own memory.
const ReadRange alpha_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0200, 0x07FF, MAP_BANK1},
    {0x0800, 0x09FF, MAP_RAM},
    {0x1000, 0x1000, mhavoc_alpha_read_r},
    {0x1200, 0x1200, mhavoc_alpha_in0_r},
    {0x1800, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_BANK2},
    {0x4000, 0x4FFF, MAP_RAM},
    {0x5000, 0x5FFF, MAP_ROM},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Up to 0x09FF these rows match the read list, so a byte written through MAP_BANK1 reads back from
// the same page. The program window at 0x2000 is MAP_ROM here but MAP_BANK2 for reads, so a store
// there does not alter a page. The 0x4000 row also publishes the base and length of the vector
// RAM. The empty row ends the table.
const WriteRange alpha_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0200, 0x07FF, MAP_BANK1},
    {0x0800, 0x09FF, MAP_RAM},
    {0x1200, 0x1200, MAP_NOP},
    {0x1400, 0x141F, mhavoc_colorram_w},
    {0x1600, 0x1600, mhavoc_alpha_out_w},
    {0x1640, 0x1640, avgdvg_run_list_w},
    {0x1680, 0x1680, MAP_NOP},
    {0x16C0, 0x16C0, avgdvg_halt_w},
    {0x1700, 0x1700, MAP_NOP},
    {0x1740, 0x1740, mhavoc_rom_bank_w},
    {0x1780, 0x1780, mhavoc_ram_bank_w},
    {0x17C0, 0x17C0, mhavoc_alpha_write_w},
    {0x1800, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4FFF, MAP_RAM, &vectorram, &vectorram_size},
    {0x6000, 0x7FFF, MAP_ROM},
    {},
};

// 0x2000-0x203F is 64 addresses, 16 registers for each of four POKEYs. The dial answers at all
// four addresses from 0x3800. Reading 0x4000 gives port 4, while writing it acknowledges the IRQ.
// Port 3 has no row because the first POKEY delivers it.
const ReadRange gamma_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x1FFF, mhavoc_gamma_ram_r},
    {0x2000, 0x203F, POKEY_quad_registers_r},
    {0x2800, 0x2800, mhavoc_gamma_in1_r},
    {0x3000, 0x3000, mhavoc_gamma_read_r},
    {0x3800, 0x3803, read_input_port_2_r},
    {0x4000, 0x4000, read_input_port_4_r},
    {0x6000, 0x61FF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The handlers own 0x0800-0x1FFF in both gamma lists, so the two rows have to change together. The
// 0x200 bytes at 0x6000 are plain RAM to the CPU; the published pointer and size mark them as the
// non-volatile part.
const WriteRange gamma_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x1FFF, mhavoc_gamma_ram_w, &mhavoc_gamma_ram},
    {0x2000, 0x203F, POKEY_quad_registers_w},
    {0x4000, 0x4000, mhavoc_gamma_irq_ack_w},
    {0x4800, 0x4800, mhavoc_gamma_led_w},
    {0x5000, 0x5000, mhavoc_gamma_write_w},
    {0x6000, 0x61FF, MAP_RAM, &mhavoc_nvram, &mhavoc_nvram_size},
    {},
};

// Four levels of 25 add up to 100. Only the first chip gets a port callback, which is how the
// option switches of port 3 reach the program.
const POKEYConfig mhavoc_pokey_interface = {4, 1250000, {25, 25, 25, 25}, {}, {read_input_port_3_r}, {}, {}, {}};

// Members not assigned here keep the struct's defaults. No graphics decode table is set, because
// the picture comes from vector lists and not from tiles.
constexpr MachineDescription make_machine() {
    MachineDescription m;
    // Eight IRQs in each of 50 frames make 400 a second, one every 6250 cycles: 2500000 / 50 / 8.
    m.cpu[0] = CpuSlot{CPU_M6502, 2500000, alpha_readmem, alpha_writemem, nullptr, nullptr, interrupt_gen_irq, 8,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502, 1250000, gamma_readmem, gamma_writemem, nullptr, nullptr, nullptr, 0, nullptr, 0,
                       nullptr};
    m.frames_per_second = 50.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = mhavoc_machine_init;
    m.screen_width = 400;
    m.screen_height = 300;
    m.visible_area = {0, 300, 0, 260};
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = avgdvg_multi_palette_setup;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    m.vh_start = avgdvg_video_start_mhavoc;
    m.vh_stop = avgdvg_video_stop_avg;
    m.vh_update = avgdvg_draw_screen_avg;
    m.sound[0] = SoundSlot{SOUND_POKEY, &mhavoc_pokey_interface};
    m.nvram_handler = mhavoc_nvram_handler;
    return m;
}

// All four game entries point at this one object. It sits in the unnamed namespace, so other files
// cannot name it and reach it only through those entries.
MachineDescription machine_mhavoc = make_machine();

using namespace port_templates;

// Active low: the idle value equals the mask. lo(0x80, IPT_COIN2) reads 0x80 at rest and 0 while
// the coin switch is closed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Active high: the bit rests at 0 and is set while the input is active.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, 0, type, name);
}
// Qualifies the entry just before it, so it has to follow its dial directly. Sensitivity and key
// step are packed into the type word beside IPT_KEYS_FOLLOW.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t speed) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// A switch's setting labelled by its value.
#define V(x) choice(x, #x)

// Ports are numbered by counting PORT_START, so these three are ports 0 to 2 and the dial must
// stay third for read_input_port_2_r. At rest port 0 reads 0xF0 and port 1 reads 0xFF. There is no
// trailing comma; the user of the macro adds it.
#define MHAVOC_PORTS_0_2                                                                                       \
    PORT_START, hi(0x0F, IPT_UNKNOWN), lo(0x10, IPT_UNKNOWN), lo(0x20, IPT_SERVICE, "Diag Step/Coin C"),      \
        lo(0x40, IPT_COIN1), lo(0x80, IPT_COIN2), PORT_START, lo(0x0F, IPT_UNKNOWN),                          \
        lo(0x10, IPT_BUTTON2 | IPF_PLAYER2), lo(0x20, IPT_BUTTON1 | IPF_PLAYER2), lo(0x40, IPT_BUTTON2),       \
        lo(0x80, IPT_BUTTON1), PORT_START, bit(0xFF, 0x00, IPT_DIAL), analog(100, 40)

// This has to follow exactly four ports to become ports 4 and 5. The coin switches default to 0x03
// + 0x0C + 0x10 + 0xE0 = 0xFF, and port 5 rests at 0xC0 with service mode off.
#define MHAVOC_PORTS_4_5                                                                                       \
    PORT_START, label(0x03, 0x03, "Coinage"), V(0x00), V(0x01), V(0x02), V(0x03),                              \
        label(0x0C, 0x0C, "Right Coin Mechanism"), V(0x00), V(0x04), V(0x08), V(0x0C),                        \
        label(0x10, 0x10, "Left Coin Mechanism"), V(0x00), V(0x10), label(0xE0, 0xE0, "Bonus Credits"),       \
        V(0x00), V(0x20), V(0x40), V(0x60), V(0x80), V(0xA0), V(0xC0), V(0xE0), PORT_START,                  \
        hi(0x3F, IPT_UNUSED), label(0x40, 0x40, "Credit to start"), V(0x00), V(0x40),                         \
        label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),        \
        choice(0x00, "On")

}  // namespace

// Port 3 is written out between the two macros because it is the part that differs between the
// sets. Its masks cover 0xFF without overlap and it defaults to 0x00.
const InputPortTemplate input_ports_mhavoc[] = {
    MHAVOC_PORTS_0_2,
    PORT_START, label(0x01, 0x00, "Adaptive Difficulty"), V(0x00), V(0x01),
    label(0x02, 0x00, "Demo Sounds"), V(0x00), V(0x02),
    label(0x0C, 0x00, "Bonus Life"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x30, 0x00, "Difficulty"), V(0x00), V(0x10), V(0x20), V(0x30),
    label(0xC0, 0x00, "Lives"), V(0x00), V(0x40), V(0x80), V(0xC0),
    MHAVOC_PORTS_4_5,
    LIST_END};

// The prototype divides port 3 into four two-bit fields. A value of 0x24, for instance, is 0x20 in
// the Difficulty field plus 0x04 in the Bonus Life field.
const InputPortTemplate input_ports_mhavocp[] = {
    MHAVOC_PORTS_0_2,
    PORT_START, label(0x03, 0x00, "Lives"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x00, "Bonus Life"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x30, 0x00, "Difficulty"), V(0x00), V(0x10), V(0x20), V(0x30),
    label(0xC0, 0x00, "Lives"), V(0x00), V(0x40), V(0x80), V(0xC0),
    MHAVOC_PORTS_4_5,
    LIST_END};

#undef V
#undef MHAVOC_PORTS_0_2
#undef MHAVOC_PORTS_4_5

namespace {

// Alpha: vector ROM 0x5000-0x6FFF, program 0x8000-0xFFFF, then the eight
// 8 KB pages (four program, four vector) from 0x10000. Gamma: 0x8000-0xBFFF,
// again at 0xC000.
#define MHAVOC_ROMS(n)                                                                                         \
    ROM_REGION(0x21000, MEMREGION_CPU1), ROM_LOAD(n ".81.0", 0x5000, 0x2000, 0),                               \
        ROM_LOAD(n ".81.1", 0x8000, 0x8000, 0), ROM_LOAD(n ".81.2", 0x10000, 0x2000, 0),                      \
        ROM_LOAD(n ".81.3", 0x12000, 0x2000, 0), ROM_LOAD(n ".81.4", 0x14000, 0x2000, 0),                     \
        ROM_LOAD(n ".81.5", 0x16000, 0x2000, 0), ROM_LOAD(n ".81.6", 0x18000, 0x2000, 0),                     \
        ROM_LOAD(n ".81.7", 0x1A000, 0x2000, 0), ROM_LOAD(n ".81.8", 0x1C000, 0x2000, 0),                     \
        ROM_LOAD(n ".81.9", 0x1E000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                         \
        ROM_LOAD(n ".82.0", 0x8000, 0x4000, 0), ROM_RELOAD(0xC000, 0x4000), ROM_LIST_END()

// The prefix is joined to each suffix as adjacent string literals, giving "mhavoc.81.0" and so on,
// so the argument must be a literal. The eight pages fill 0x10000-0x1FFFF, 0x2000 bytes each. The
// reload at 0xC000 puts the end of the gamma file at 0xFFFA-0xFFFF, where a 6502 fetches its
// vectors.
const RomModule rom_mhavoc[] = {MHAVOC_ROMS("mhavoc")};
const RomModule rom_mhavoc2[] = {MHAVOC_ROMS("mhavoc2")};
const RomModule rom_mhavocrv[] = {MHAVOC_ROMS("mhavocrv")};
const RomModule rom_mhavocp[] = {MHAVOC_ROMS("mhavocp")};

#undef MHAVOC_ROMS

}  // namespace

// A const object at namespace scope is private to its file unless it is declared extern, so the
// keyword is what lets other files refer to the entry.
extern const GameEntry driver_mhavoc = {"mhavoc", &driver_root, "mhavoc", "Major Havoc (rev 3)", "1983", "Atari",
                                        &machine_mhavoc, input_ports_mhavoc, nullptr, rom_mhavoc, 0};
extern const GameEntry driver_mhavoc2 = {"mhavoc", &driver_mhavoc, "mhavoc2", "Major Havoc (rev 2)", "1983", "Atari",
                                         &machine_mhavoc, input_ports_mhavoc, nullptr, rom_mhavoc2, 0};
extern const GameEntry driver_mhavocrv = {"mhavoc", &driver_mhavoc, "mhavocrv", "Major Havoc (Return to Vax)", "1983",
                                          "hack", &machine_mhavoc, input_ports_mhavoc, nullptr, rom_mhavocrv, 0};
// The prototype shares the machine with the other sets and differs in its ROM files and its input
// list.
extern const GameEntry driver_mhavocp = {"mhavoc", &driver_mhavoc, "mhavocp", "Major Havoc (prototype)", "1983",
                                         "Atari", &machine_mhavoc, input_ports_mhavocp, nullptr, rom_mhavocp, 0};
