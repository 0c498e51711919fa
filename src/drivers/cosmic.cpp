// The Cosmic boards: ten game entries on five machines sharing the bitmap
// video of src/boardvideo/cosmic.cpp. Cosmic Guerilla's TMS9980A reads its
// inputs and drives its sound and colour registers through CRU bits; the
// Z80 boards map them in memory. No checksums are known for these files;
// the loader checks names and lengths.
#include "drivers/cosmic.h"

#include "boardsound/cosmic.h"
#include "boardvideo/cosmic.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Turns machine descriptions, memory maps, graphics layouts, ROM lists and input lists into the
// game entries at the end of the code. An entry points at a machine, an input list and a ROM list,
// so several games can share one machine. The machine names the maps, which route CPU accesses to
// RAM, input ports or the board's video and sound handlers, and an interrupt generator called a
// fixed number of times a frame. Coins mostly reach the program through that generator, not
// through a mapped address. The counter below links the two paths on the cosmicg and cosmica
// boards: their generators advance it and their read handlers show it to the program.
int32_t cosmic_interrupt_counter = 0;

// The sound and video statics live in their own files, so each has its own reset. A new static in
// the family must be cleared by one of these three steps, or state leaks from one test into the
// next.
void cosmic_reset_for_test() {
    cosmic_interrupt_counter = 0;
    cosmic_sound_reset_for_test();
    cosmic_video_reset_for_test();
}

// ---------------------------------------------------------------------------
// Interrupts and input handlers.

int32_t cosmicg_interrupt() {
    // The machine calls this 16 times a frame, so the mask of 15 makes the counter wrap exactly
    // once a frame. The coin is looked at only on that wrap.
    cosmic_interrupt_counter = (cosmic_interrupt_counter + 1) & 15;
    if (cosmic_interrupt_counter == 0) {
        if (read_input_port(2) & 1) {
            // The vector is stored before the line is asserted, so that it is in place when the
            // CPU takes the interrupt.
            store_irq_line_vector(0, 0, 6);
            drive_irq_line(0, 0, LINE_ASSERT);
        } else {
            // The line is dropped only here, on a wrap that finds the coin bit at 0. Once asserted
            // it therefore stays up for at least a whole frame of 16 calls.
            drive_irq_line(0, 0, LINE_CLEAR);
        }
    }
    // The line has been driven directly above, so the caller is told to raise nothing more.
    return interrupt_gen_none();
}

// With 32 calls a frame and a step of 2, the counter runs 0, 2, ... 62 and wraps once a frame. The
// NMI can come only at the wrap, so a coin gives at most one NMI a frame. Changing the call count
// in make_cosmica without the step would break this.
int32_t cosmica_interrupt() {
    cosmic_interrupt_counter = (cosmic_interrupt_counter + 2) & 63;
    if (cosmic_interrupt_counter == 0 && (read_input_port(3) & 1)) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

// The return value is the opcode that the Z80 executes as its interrupt acknowledge: 0xCF is RST
// 08h and 0xD7 is RST 10h. The machine asks for two calls a frame, so the program gets one of
// each, chosen by the loop index.
int32_t panic_interrupt() {
    if (interrupt_loop_index() != 0) {
        // A coin input (active low) sounds the coin sample.
        if ((read_input_port(3) & 0xC0) != 0xC0) panic_sound_w(17, 1);
        // The coin test sits in this branch, so it runs once a frame and not on both calls. Offset
        // 17 is beyond the twelve addresses, 0x7000-0x700B, that the write map gives to
        // panic_sound_w, so it can't clash with a write by the program.
        return 0xCF;
    }
    return 0xD7;
}

// Called once a frame. The two coin bits are active high and raise different interrupts; if both
// are set in the same frame, bit 0 wins and only the IRQ is raised. The nomnlnd input list leaves
// bit 0 at 0 and puts its coin on bit 1, so there a coin gives an NMI.
int32_t magspot2_interrupt() {
    const uint32_t coins = read_input_port(4);
    if (coins & 1) return interrupt_gen_irq();
    if (coins & 2) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

// The counter never exceeds 15, so it fits the low four bits and can be joined to the inputs in
// the high four. With the counter at 5 and port 0 at 0xFF the result is 0xF5; the mask 0xF0 keeps
// the port's own low bits from covering the counter.
uint32_t cosmicg_port0_r(uint32_t) { return uint32_t(cosmic_interrupt_counter) | (read_input_port(0) & 0xF0); }

// Mapped at 0x6803, where the Panic board has input port 3. The program sees even values from 0 to
// 62, which tell it how far the frame has run.
uint32_t cosmica_counter_r(uint32_t) { return uint32_t(cosmic_interrupt_counter); }

// Returns one switch of port 5 per address, inverted, with the highest bit first: offset 0 gives
// bit 7 and offset 7 gives bit 0. With port 5 at 0x80, offset 0 reads 0 and the other seven read
// 1.
uint32_t magspot2_coin_dip_r(uint32_t offset) { return (read_input_port(5) >> (7 - (offset & 7))) & 1 ? 0 : 1; }

// Inputs are active low, with left, down, right and up on bits 1, 3, 5 and 7. A diagonal is
// reported as a single low bit lying between its two directions, and a straight push passes
// through unchanged. Left and down together give 0xF5 in the port; masked with 0x0A that is 0, so
// the program reads 0xFB, with only bit 2 low.
uint32_t nomnlnd_joystick_r(uint32_t offset) {
    const uint32_t fire = read_input_port(3);
    const uint32_t j = read_input_port(offset == 1 ? 1 : 0);
    // Both fire buttons held at once, bits 6 and 7 of port 3, make either joystick read as
    // centred. This test comes first so that it overrides the diagonals.
    if ((fire & 0xC0) == 0) return 0xFF;
    // The four tests run in a fixed order, so when three directions are low at once the first
    // matching pair decides the result.
    if ((j & 0x82) == 0) return 0xFE;
    if ((j & 0x0A) == 0) return 0xFB;
    if ((j & 0x28) == 0) return 0xEF;
    if ((j & 0xA0) == 0) return 0xBF;
    return j;
}

namespace {

// The handler ignores its offset because each map that uses it gives it a single address: 0x4800
// for magspot2 and 0x480A for nomnlnd.
void cosmic_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, int32_t(data & 0xFF)); }

// ---------------------------------------------------------------------------
// Maps.

const ReadRange cosmicg_readmem[] = {{0x0000, 0x1FFF, MAP_ROM}, {0x2000, 0x3FFF, MAP_RAM}, {}};
// Video RAM is written through the handler but read back as plain RAM, so the handler has to keep
// the stored bytes up to date as well as the picture. The same split holds on the other boards.
const WriteRange cosmicg_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x3FFF, cosmic_videoram_w, &videoram, &videoram_size},
    {},
};
// CRU: byte ports 0 and 1 in, bits 0x00-0x17 out.
const PortReadRange cosmicg_readport[] = {{0x00, 0x00, cosmicg_port0_r}, {0x01, 0x01, read_input_port_1_r}, {}};
// The first 22 output bits go to sound and the last two to colour. No CRU port returns input port
// 2; cosmicg_interrupt reads its coin bit instead.
const PortWriteRange cosmicg_writeport[] = {{0x00, 0x15, cosmicg_sound_w}, {0x16, 0x17, cosmicg_color_register_w}, {}};

const ReadRange cosmica_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},           {0x4000, 0x5FFF, MAP_RAM},
    {0x6800, 0x6800, read_input_port_0_r}, {0x6801, 0x6801, read_input_port_1_r},
    {0x6802, 0x6802, read_input_port_2_r}, {0x6803, 0x6803, cosmica_counter_r},
    {},
};
// The twelve addresses that drive sound on the Panic board are plain RAM here, and make_cosmica
// fills no sound slot. Program writes to them are therefore accepted without being heard.
const WriteRange cosmica_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x5FFF, cosmic_videoram_w, &videoram, &videoram_size},
    {0x6000, 0x601F, MAP_RAM, &spriteram, &spriteram_size},
    {0x7000, 0x700B, MAP_RAM},
    {0x700C, 0x700E, cosmic_color_register_w},
    {0x700F, 0x700F, cosmic_flip_w},
    {},
};

const ReadRange panic_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},           {0x4000, 0x5FFF, MAP_RAM},
    {0x6800, 0x6800, read_input_port_0_r}, {0x6801, 0x6801, read_input_port_1_r},
    {0x6802, 0x6802, read_input_port_2_r}, {0x6803, 0x6803, read_input_port_3_r},
    {},
};
// The layout matches cosmica up to the sprite RAM and in the colour and flip registers. It differs
// in sending 0x7000-0x700B to the sound handler and in adding a second sound handler at 0x7800.
const WriteRange panic_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x5FFF, cosmic_videoram_w, &videoram, &videoram_size},
    {0x6000, 0x601F, MAP_RAM, &spriteram, &spriteram_size},
    {0x7000, 0x700B, panic_sound_w},
    {0x700C, 0x700E, cosmic_color_register_w},
    {0x700F, 0x700F, cosmic_flip_w},
    {0x7800, 0x7801, panic_sound2_w},
    {},
};

// Lets one map entry serve four consecutive ports: an access to 0x5002 has offset 2 and reads port
// 2. The mask keeps the index within 0-3.
uint32_t input_port_0_to_3(uint32_t offset) { return read_input_port(int32_t(offset & 3)); }

const ReadRange magspot2_readmem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x3800, 0x3807, magspot2_coin_dip_r},
    {0x5000, 0x5003, input_port_0_to_3},
    {0x6000, 0x7FFF, MAP_RAM},
    {},
};
// Sprite RAM at 0x4000 has a write entry but no read entry, so it is the video code and not the
// program that gets the bytes back.
const WriteRange magspot2_writemem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x4000, 0x401F, MAP_RAM, &spriteram, &spriteram_size},
    {0x4800, 0x4800, cosmic_dac_w},
    {0x480C, 0x480E, cosmic_color_register_w},
    {0x480F, 0x480F, cosmic_flip_w},
    {0x6000, 0x7FFF, cosmic_videoram_w, &videoram, &videoram_size},
    {},
};

// The first two input addresses go through nomnlnd_joystick_r so that diagonals are translated;
// offset 0 is the first player and offset 1 the second. The remaining two ports are read raw.
const ReadRange nomnlnd_readmem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x3800, 0x3807, magspot2_coin_dip_r},
    {0x5000, 0x5001, nomnlnd_joystick_r},
    {0x5002, 0x5002, read_input_port_2_r},
    {0x5003, 0x5003, read_input_port_3_r},
    {0x6000, 0x7FFF, MAP_RAM},
    {},
};
// Compared with magspot2, the DAC is at 0x480A instead of 0x4800 and there is a background
// register at 0x4807. The colour and flip registers keep the same addresses.
const WriteRange nomnlnd_writemem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x4000, 0x401F, MAP_RAM, &spriteram, &spriteram_size},
    {0x4807, 0x4807, nomnlnd_background_w},
    {0x480A, 0x480A, cosmic_dac_w},
    {0x480C, 0x480E, cosmic_color_register_w},
    {0x480F, 0x480F, cosmic_flip_w},
    {0x6000, 0x7FFF, cosmic_videoram_w, &videoram, &videoram_size},
    {},
};

// ---------------------------------------------------------------------------
// Graphics.

// 16 x 16 (two 8-pixel columns 128 bits apart) or 32 x 32 (four columns 256
// bits apart), rows 8 bits apart, planes 0x800 bytes apart.
constexpr GraphicsLayout column_layout(uint16_t size, uint32_t total) {
    GraphicsLayout l;
    l.width = l.height = size;
    l.total = total;
    l.planes = 2;
    // Offsets are in bits: 16384 bits are 0x800 bytes, the size of one graphics ROM, so each plane
    // comes from its own ROM.
    l.planeoffset[0] = 16384, l.planeoffset[1] = 0;
    const uint32_t column = size == 16 ? 128 : 256;
    // A column holds all its rows before the next column begins. In a 16 x 16 sprite, pixel 9 is
    // in column 1 at 1 * 128 + 1 = bit 129; in a 32 x 32 sprite it is at 1 * 256 + 1 = bit 257.
    for (uint32_t i = 0; i < size; i++) l.xoffset[i] = (i / 8) * column + i % 8, l.yoffset[i] = 8 * i;
    // One plane of one sprite, in bits: 256 for size 16 and 1024 for size 32.
    l.charincrement = size * size;
    return l;
}
// 64 sprites of 256 bits and 16 sprites of 1024 bits both fill 16384 bits, one whole plane. The
// two layouts are two views of the same data, and the totals must not grow or plane 1 would run
// into plane 0.
constexpr GraphicsLayout sprite16 = column_layout(16, 64);
constexpr GraphicsLayout sprite32 = column_layout(32, 16);

// Each row takes 32 bits whatever the width, and the second plane starts 8192 bits, or 0x400
// bytes, further on, in the second ROM of GFX2. The increment is a parameter because it need not
// equal the size of a picture, as the water shows.
constexpr GraphicsLayout nomnlnd_layout(uint16_t width, uint32_t total, uint32_t increment) {
    GraphicsLayout l;
    l.width = width;
    l.height = 32;
    l.total = total;
    l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 8192;
    for (uint32_t i = 0; i < width; i++) l.xoffset[i] = i;
    for (uint32_t i = 0; i < 32; i++) l.yoffset[i] = 32 * i;
    l.charincrement = increment;
    return l;
}
// Four trees of 1024 bits take 0x200 bytes in each plane, which is why the decode table starts the
// water at 0x200.
constexpr GraphicsLayout tree_layout = nomnlnd_layout(32, 4, 1024);
// The increment of 32 bits is one row, not one picture, so the 32 elements overlap: each shows the
// same strip one row further down. Element 31 starts at bit 992 and its last row at 992 + 992 =
// 1984, still within the 0x200 bytes left in the plane.
constexpr GraphicsLayout water_layout = nomnlnd_layout(16, 32, 32);

constexpr GraphicsLayout panic_layout(uint32_t total) {
    GraphicsLayout l;
    l.width = l.height = 16;
    l.total = total;
    l.planes = 2;
    // 32768 bits are 0x1000 bytes, so each plane spans two ROMs of 0x800 bytes.
    l.planeoffset[0] = 32768, l.planeoffset[1] = 0;
    // Rows are stored bottom up: row 0 is at bit 120, the sixteenth byte, and row 15 at bit 0. The
    // two columns are 128 bits apart, as in the other 16 x 16 sprites.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = (i / 8) * 128 + i % 8, l.yoffset[i] = 120 - 8 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout panic48 = panic_layout(48);
constexpr GraphicsLayout panic16 = panic_layout(16);

// Both entries decode the same bytes, so the video code can pick either sprite size. Sixteen
// colour groups of four pens make 64, the colour table length in make_cosmica.
const GraphicsDecodeEntry cosmica_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &sprite16, 0, 16},
    {MEMREGION_GFX1, 0, &sprite32, 0, 16},
    {},
};
const GraphicsDecodeEntry magspot2_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &sprite16, 0, 8},
    {MEMREGION_GFX1, 0, &sprite32, 0, 8},
    {},
};
// The water has the highest group count: ten groups of four need 40 table entries, more than the
// 32 of magspot2, so make_magspot2 gives this game a table of 64.
const GraphicsDecodeEntry nomnlnd_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &sprite16, 0, 8},
    {MEMREGION_GFX1, 0, &sprite32, 0, 8},
    {MEMREGION_GFX2, 0, &tree_layout, 0, 9},
    {MEMREGION_GFX2, 0x200, &water_layout, 0, 10},
    {},
};
// The three sets split each plane without overlap. A sprite takes 32 bytes a plane, so 48 of them
// fill 0x0A00-0x0FFF or 0x0200-0x07FF and 16 fill 0x0800-0x09FF. The first 0x200 bytes are not
// decoded.
const GraphicsDecodeEntry panic_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x0A00, &panic48, 0, 8},
    {MEMREGION_GFX1, 0x0200, &panic48, 0, 8},
    {MEMREGION_GFX1, 0x0800, &panic16, 0, 8},
    {},
};

// ---------------------------------------------------------------------------
// Sound.

const char* panic_sample_names[] = {"*panic",       "walk.wav",    "upordown.wav", "trapped.wav",
                                    "falling.wav",  "escaping.wav", "ekilled.wav", "death.wav",
                                    "elaugh.wav",   "extral.wav",  "oxygen.wav",   "coin.wav",
                                    nullptr};
// The starred first entry is not a sound file, and the null pointer ends the list. The order
// matters because sounds are picked by their place in it.
const char* cosmicg_sample_names[] = {"*cosmicg",  "cg_m0.wav",   "cg_m1.wav",   "cg_m2.wav",  "cg_m3.wav",
                                      "cg_m4.wav", "cg_m5.wav",   "cg_m6.wav",   "cg_m7.wav",  "cg_att.wav",
                                      "cg_chnc.wav", "cg_gotb.wav", "cg_dest.wav", "cg_gun.wav", "cg_gotm.wav",
                                      "cg_ext.wav", nullptr};
const SamplesConfig panic_samples_interface = {9, 25, panic_sample_names};
const SamplesConfig cosmicg_samples_interface = {9, 25, cosmicg_sample_names};
const DACConfig cosmic_dac_interface = {1, {100}};

// ---------------------------------------------------------------------------
// Machines.

constexpr MachineDescription base_machine() {
    MachineDescription m;
    m.frames_per_second = 60.0f;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    // Given as first and last column, then first and last row. Of 256 rows, 32 are hidden at each
    // end, leaving 192 in view before the picture is turned.
    m.visible_area = {0, 255, 32, 223};
    // The start and stop functions are a pair: the stop function releases the temporary bitmap
    // that the start function sets up, so replace both or neither.
    m.vh_start = generic_vh_start_temp_bitmap;
    m.vh_stop = generic_vh_shutdown_temp_bitmap;
    return m;
}

constexpr MachineDescription make_cosmicg() {
    MachineDescription m = base_machine();
    // The 16 is the number of interrupt calls a frame and must match the mask in
    // cosmicg_interrupt, or the counter no longer wraps once a frame. This is the only machine
    // here with port maps, since its inputs and registers are on CRU bits.
    m.cpu[0] = CpuSlot{CPU_TMS9980, 1228500, cosmicg_readmem, cosmicg_writemem, cosmicg_readport,
                       cosmicg_writeport, cosmicg_interrupt, 16, nullptr, 0, nullptr};
    m.total_colors = 16;
    // This machine has no graphics to decode, so no colour table is needed; the picture comes from
    // video RAM alone.
    m.color_table_len = 0;
    m.vh_init_palette = cosmicg_palette_init;
    m.vh_update = cosmic_refresh_bitmap;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &cosmicg_samples_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &cosmic_dac_interface};
    return m;
}

constexpr MachineDescription make_cosmica() {
    MachineDescription m = base_machine();
    // Thirty-two calls a frame go with the step of 2 and the mask of 63 in cosmica_interrupt.
    m.cpu[0] = CpuSlot{CPU_Z80, 1081600, cosmica_readmem, cosmica_writemem, nullptr, nullptr,
                       cosmica_interrupt, 32, nullptr, 0, nullptr};
    m.vblank_duration = 2500;
    m.gfxdecodeinfo = cosmica_gfxdecodeinfo;
    m.total_colors = 8;
    m.color_table_len = 64;
    m.vh_init_palette = cosmica_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_update = cosmica_video_update;
    return m;
}

constexpr MachineDescription make_panic() {
    MachineDescription m = base_machine();
    // The Z80 needs two interrupts a frame here, one for each restart address that panic_interrupt
    // returns.
    m.cpu[0] = CpuSlot{CPU_Z80, 2000000, panic_readmem, panic_writemem, nullptr, nullptr,
                       panic_interrupt, 2, nullptr, 0, nullptr};
    m.gfxdecodeinfo = panic_gfxdecodeinfo;
    m.total_colors = 16;
    // Eight colour groups of four pens, as used by all three sets in panic_gfxdecodeinfo.
    m.color_table_len = 32;
    m.vh_init_palette = panic_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_update = panic_video_update;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &panic_samples_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &cosmic_dac_interface};
    return m;
}

// Builds two machines that differ in maps, graphics, colour table length and screen update. Clock,
// interrupts, palette and sound are common, so a change to those affects Magical Spot II, Devil
// Zone and No Man's Land together.
constexpr MachineDescription make_magspot2(bool nomnlnd) {
    MachineDescription m = base_machine();
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, nomnlnd ? nomnlnd_readmem : magspot2_readmem,
                       nomnlnd ? nomnlnd_writemem : magspot2_writemem, nullptr, nullptr, magspot2_interrupt, 1,
                       nullptr, 0, nullptr};
    m.vblank_duration = 2500;
    m.gfxdecodeinfo = nomnlnd ? nomnlnd_gfxdecodeinfo : magspot2_gfxdecodeinfo;
    m.total_colors = 16;
    m.color_table_len = nomnlnd ? 64 : 32;
    m.vh_init_palette = magspot2_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_update = nomnlnd ? nomnlnd_video_update : magspot2_video_update;
    m.sound[0] = SoundSlot{SOUND_DAC, &cosmic_dac_interface};
    return m;
}

// ---------------------------------------------------------------------------
// ROM lists.

const RomModule rom_cosmicg[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("cosmicg1.bin", 0x0000, 0x0400, 0),
    ROM_LOAD("cosmicg2.bin", 0x0400, 0x0400, 0),
    ROM_LOAD("cosmicg3.bin", 0x0800, 0x0400, 0),
    ROM_LOAD("cosmicg4.bin", 0x0C00, 0x0400, 0),
    ROM_LOAD("cosmicg5.bin", 0x1000, 0x0400, 0),
    ROM_LOAD("cosmicg6.bin", 0x1400, 0x0400, 0),
    ROM_LOAD("cosmicg7.bin", 0x1800, 0x0400, 0),
    ROM_LOAD("cosmicg8.bin", 0x1C00, 0x0400, 0),
    ROM_REGION(0x0400, MEMREGION_USER1),
    ROM_LOAD("cosmicg9.bin", 0x0000, 0x0400, 0),
    ROM_LIST_END(),
};

// The regions shared by both cosmica sets. The macro ends without a comma, so the list using it
// must add one. The sprite region is marked for disposal because only the decoded form is needed
// later; the PROM and user regions are kept.
#define COSMICA_COMMON                                  \
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), \
        ROM_LOAD("ca.n1", 0x0000, 0x0800, 0),           \
        ROM_LOAD("ca.n2", 0x0800, 0x0800, 0),           \
        ROM_REGION(0x0020, MEMREGION_PROMS),            \
        ROM_LOAD("ca.d9", 0x0000, 0x0020, 0),           \
        ROM_REGION(0x0400, MEMREGION_USER1),            \
        ROM_LOAD("ca.e2", 0x0000, 0x0400, 0),           \
        ROM_REGION(0x0400, MEMREGION_USER2),            \
        ROM_LOAD("ca.sub", 0x0000, 0x0400, 0)

const RomModule rom_cosmica[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ca.e3", 0x0000, 0x0800, 0),
    ROM_LOAD("ca.e4", 0x0800, 0x0800, 0),
    ROM_LOAD("ca.e5", 0x1000, 0x0800, 0),
    ROM_LOAD("ca.e6", 0x1800, 0x0800, 0),
    ROM_LOAD("ca.e7", 0x2000, 0x0800, 0),
    COSMICA_COMMON,
    ROM_LIST_END(),
};

// Differs from rom_cosmica by splitting two of the 0x800-byte program ROMs into halves: 0x0800 and
// 0x0C00, then 0x2000 and 0x2400. The same address range is filled, 0x0000-0x27FF, so the machine
// and its maps are shared.
const RomModule rom_cosmica2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ca.e3", 0x0000, 0x0800, 0),
    ROM_LOAD("c3.bin", 0x0800, 0x0400, 0),
    ROM_LOAD("d4.bin", 0x0C00, 0x0400, 0),
    ROM_LOAD("ca.e5", 0x1000, 0x0800, 0),
    ROM_LOAD("ca.e6", 0x1800, 0x0800, 0),
    ROM_LOAD("i9.bin", 0x2000, 0x0400, 0),
    ROM_LOAD("j0.bin", 0x2400, 0x0400, 0),
    COSMICA_COMMON,
    ROM_LIST_END(),
};

// The arguments are in address order, 0x800 bytes apart, so seven files fill 0x0000-0x37FF.
#define PANIC_PROGRAM(a, b, c, d, e, f, g)    \
    ROM_REGION(0x10000, MEMREGION_CPU1),      \
        ROM_LOAD(a, 0x0000, 0x0800, 0),       \
        ROM_LOAD(b, 0x0800, 0x0800, 0),       \
        ROM_LOAD(c, 0x1000, 0x0800, 0),       \
        ROM_LOAD(d, 0x1800, 0x0800, 0),       \
        ROM_LOAD(e, 0x2000, 0x0800, 0),       \
        ROM_LOAD(f, 0x2800, 0x0800, 0),       \
        ROM_LOAD(g, 0x3000, 0x0800, 0)

// File 12 comes before file 11 on purpose: the planes are 0x1000 bytes apart, so file 9 pairs with
// 12 and file 10 with 11. Swapping the last two would combine planes of different sprites.
#define PANIC_COMMON                                        \
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), \
        ROM_LOAD("spcpanic.9", 0x0000, 0x0800, 0),          \
        ROM_LOAD("spcpanic.10", 0x0800, 0x0800, 0),         \
        ROM_LOAD("spcpanic.12", 0x1000, 0x0800, 0),         \
        ROM_LOAD("spcpanic.11", 0x1800, 0x0800, 0),         \
        ROM_REGION(0x0020, MEMREGION_PROMS),                \
        ROM_LOAD("82s123.sp", 0x0000, 0x0020, 0),           \
        ROM_REGION(0x0800, MEMREGION_USER1),                \
        ROM_LOAD("spcpanic.8", 0x0000, 0x0800, 0)

const RomModule rom_panic[] = {
    PANIC_PROGRAM("spcpanic.1", "spcpanic.2", "spcpanic.3", "spcpanic.4", "spcpanic.5", "spcpanic.6", "spcpanic.7"),
    PANIC_COMMON,
    ROM_LIST_END(),
};
// Replaces only the first and last program ROMs of the first set; the five between them are loaded
// under the same names.
const RomModule rom_panica[] = {
    PANIC_PROGRAM("panica.1", "spcpanic.2", "spcpanic.3", "spcpanic.4", "spcpanic.5", "spcpanic.6", "panica.7"),
    PANIC_COMMON,
    ROM_LIST_END(),
};
const RomModule rom_panicger[] = {
    PANIC_PROGRAM("spacepan.001", "spacepan.002", "spacepan.003", "spacepan.004", "spacepan.005", "spacepan.006",
                  "spacepan.007"),
    PANIC_COMMON,
    ROM_LIST_END(),
};

// The arguments are in address order, which is not the order of the file numbers. The lists below
// pass the fifth file fourth, for 0x1800, and the fourth file fifth, for 0x2000.
#define MAGSPOT_PROGRAM(a, b, c, d, e, f)    \
    ROM_REGION(0x10000, MEMREGION_CPU1),     \
        ROM_LOAD(a, 0x0000, 0x0800, 0),      \
        ROM_LOAD(b, 0x0800, 0x0800, 0),      \
        ROM_LOAD(c, 0x1000, 0x0800, 0),      \
        ROM_LOAD(d, 0x1800, 0x0800, 0),      \
        ROM_LOAD(e, 0x2000, 0x0800, 0),      \
        ROM_LOAD(f, 0x2800, 0x0800, 0)

const RomModule rom_magspot2[] = {
    MAGSPOT_PROGRAM("ms.e3", "ms.e4", "ms.e5", "ms.e7", "ms.e6", "ms.e8"),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ms.n1", 0x0000, 0x0800, 0),
    ROM_LOAD("ms.n2", 0x0800, 0x0800, 0),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("ms.d9", 0x0000, 0x0020, 0),
    ROM_REGION(0x0400, MEMREGION_USER1),
    ROM_LOAD("ms.e2", 0x0000, 0x0400, 0),
    ROM_LIST_END(),
};

// Has its own program, sprites and user ROM but loads the same colour PROM file as Magical Spot
// II.
const RomModule rom_devzone[] = {
    MAGSPOT_PROGRAM("dv1.e3", "dv2.e4", "dv3.e5", "dv5.e7", "dv4.e6", "dv6.e8"),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("dv7.n1", 0x0000, 0x0800, 0),
    ROM_LOAD("dv8.n2", 0x0800, 0x0800, 0),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("ms.d9", 0x0000, 0x0020, 0),
    ROM_REGION(0x0400, MEMREGION_USER1),
    ROM_LOAD("dz9.e2", 0x0000, 0x0400, 0),
    ROM_LIST_END(),
};

// The two GFX2 files are 0x400 bytes each and hold one plane apiece, matching the 8192-bit plane
// offset in nomnlnd_layout.
#define NOMNLND_COMMON                                      \
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), \
        ROM_LOAD("nml7.n1", 0x0000, 0x0800, 0),             \
        ROM_LOAD("nml8.n2", 0x0800, 0x0800, 0),             \
        ROM_REGION(0x0800, MEMREGION_GFX2 | MEMREGION_DISPOSE), \
        ROM_LOAD("nl11.ic7", 0x0000, 0x0400, 0),            \
        ROM_LOAD("nl10.ic4", 0x0400, 0x0400, 0),            \
        ROM_REGION(0x0020, MEMREGION_PROMS),                \
        ROM_LOAD("nml.clr", 0x0000, 0x0020, 0),             \
        ROM_REGION(0x0400, MEMREGION_USER1),                \
        ROM_LOAD("nl9.e2", 0x0000, 0x0400, 0)

const RomModule rom_nomnlnd[] = {
    MAGSPOT_PROGRAM("1.bin", "2.bin", "3.bin", "5.bin", "4.bin", "6.bin"),
    NOMNLND_COMMON,
    ROM_LIST_END(),
};
const RomModule rom_nomnlndg[] = {
    MAGSPOT_PROGRAM("nml1.e3", "nml2.e4", "nml3.e5", "nml5.e7", "nml4.e6", "nml6.e8"),
    NOMNLND_COMMON,
    ROM_LIST_END(),
};

using namespace port_templates;

constexpr uint32_t UNUSED = IPT_UNUSED | IPF_IGNORED;
// The interrupt generators test the level of a coin bit and not its change, so a key held down
// would raise an interrupt frame after frame. A pulse of length 1 makes one press count as one
// coin.
constexpr uint32_t COIN_PULSE = IPF_IMPULSE | ipf_impulse_length(1);

}  // namespace

// ---------------------------------------------------------------------------
// Input lists.

const InputPortTemplate input_ports_cosmicg[] = {
    PORT_START,
    bit(0x0F, 0x0F, UNUSED),  // the interrupt counter is read here
    bit(0x10, 0x10, IPT_START1),
    bit(0x20, 0x20, IPT_START2),
    bit(0x40, 0x40, IPT_BUTTON1),
    bit(0x80, 0x80, IPT_JOYSTICK_RIGHT),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT),
    bit(0x02, 0x02, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    label(0x30, 0x30, "Bonus Life"),
    choice(0x10, "1000"),
    choice(0x20, "1500"),
    choice(0x30, "2000"),
    choice(0x00, "None"),
    label(0x40, 0x00, "Coinage"),
    choice(0x40, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    label(0x80, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x80, "5"),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    label(0x02, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x02, "Cocktail"),
    label(0x04, 0x00, "Unused"),
    choice(0x00, "Off"),
    choice(0x04, "On"),
    LIST_END,
};

// Port 3 holds only the coin. It appears in no memory map: cosmica_interrupt reads it, and the
// program sees the counter at 0x6803 instead.
const InputPortTemplate input_ports_cosmica[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1),
    bit(0x02, 0x02, IPT_JOYSTICK_RIGHT),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT),
    bit(0xF8, 0xF8, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0xF8, 0xF8, IPT_UNKNOWN),

    PORT_START,
    label(0x01, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x01, "Cocktail"),
    label(0x02, 0x02, "Lives"),
    choice(0x02, "3"),
    choice(0x00, "5"),
    label(0x0C, 0x00, "Coinage"),
    choice(0x08, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"),
    label(0x30, 0x30, "Bonus Life"),
    choice(0x30, "5000"),
    choice(0x20, "10000"),
    choice(0x10, "15000"),
    choice(0x00, "None"),
    bit(0x40, 0x40, IPT_START2),
    bit(0x80, 0x80, IPT_START1),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | COIN_PULSE),
    LIST_END,
};

// One full port for one player, starting with PORT_START and ending without a comma. The two uses
// differ only in the player flag, so the same program code can read either port.
#define PANIC_PLAYER(p)                                        \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1 | p),              \
        bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | WAY4 | p),        \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | WAY4 | p),         \
        bit(0x08, 0x08, IPT_JOYSTICK_DOWN | WAY4 | p),         \
        bit(0x10, 0x10, IPT_JOYSTICK_UP | WAY4 | p),           \
        bit(0x60, 0x60, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON2 | p)

// Both coin bits rest at 1 in the last port, which is why panic_interrupt compares with 0xC0 to
// find a coin. The program can also read them directly at 0x6803.
const InputPortTemplate input_ports_panic[] = {
    PANIC_PLAYER(IPF_PLAYER1),
    PANIC_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x07, 0x00, "Coin A"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x05, "2 Coins/3 Credits"),
    choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"),
    choice(0x03, "1 Coin/4 Credits"),
    choice(0x04, "1 Coin/5 Credits"),
    label(0x08, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x08, "Cocktail"),
    label(0x10, 0x00, "Bonus Life"),
    choice(0x00, "3000"),
    choice(0x10, "5000"),
    label(0x20, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x20, "4"),
    label(0xC0, 0x40, "Coin B"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x40, "1 Coin/1 Credit"),
    choice(0x80, "1 Coin/2 Credits"),
    choice(0xC0, "1 Coin/3 Credits"),

    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x3C, 0x3C, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_COIN2),
    LIST_END,
};

// The 16 coinage settings of port 5, shifted for Coin B.
#define MAGSPOT_COINAGE(mask, name, shift)       \
    label(mask, 0x00, name),                     \
        choice(0x0C << shift, "4 Coins/1 Credit"), \
        choice(0x08 << shift, "3 Coins/1 Credit"), \
        choice(0x0D << shift, "4 Coins/2 Credits"), \
        choice(0x05 << shift, "2 Coins/1 Credit"), \
        choice(0x09 << shift, "3 Coins/2 Credits"), \
        choice(0x0E << shift, "4 Coins/3 Credits"), \
        choice(0x0F << shift, "4 Coins/4 Credits"), \
        choice(0x0A << shift, "3 Coins/3 Credits"), \
        choice(0x06 << shift, "2 Coins/2 Credits"), \
        choice(0x00 << shift, "1 Coin/1 Credit"),  \
        choice(0x0B << shift, "3 Coins/4 Credits"), \
        choice(0x07 << shift, "2 Coins/3 Credits"), \
        choice(0x01 << shift, "1 Coin/2 Credits"), \
        choice(0x02 << shift, "1 Coin/3 Credits"), \
        choice(0x03 << shift, "1 Coin/4 Credits"), \
        choice(0x04 << shift, "1 Coin/5 Credits")

// Ports 0-3 are read at 0x5000-0x5003. Port 4 goes only to magspot2_interrupt, and port 5 is read
// one inverted bit at a time through magspot2_coin_dip_r.
const InputPortTemplate input_ports_magspot2[] = {
    PORT_START,
    bit(0x01, 0x01, UNUSED),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT),
    bit(0x1C, 0x1C, UNUSED),
    bit(0x20, 0x20, IPT_JOYSTICK_RIGHT),
    label(0xC0, 0x40, "Bonus Game"),
    choice(0x40, "5000"),
    choice(0x80, "10000"),
    choice(0xC0, "15000"),
    choice(0x00, "None"),

    PORT_START,
    bit(0x01, 0x01, UNUSED),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x1C, 0x1C, UNUSED),
    bit(0x20, 0x20, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0xC0, 0xC0, UNUSED),

    PORT_START,
    label(0x03, 0x01, "Bonus Life"),
    choice(0x01, "2000"),
    choice(0x02, "3000"),
    choice(0x03, "5000"),
    choice(0x00, "None"),
    label(0x04, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x04, "On"),
    label(0x18, 0x08, "Lives"),
    choice(0x00, "2"),
    choice(0x08, "3"),
    choice(0x10, "4"),
    choice(0x18, "5"),
    label(0x20, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    bit(0x40, 0x40, IPT_START2),
    bit(0x80, 0x80, IPT_START1),

    PORT_START,
    bit(0x01, 0x00, IPT_VBLANK),
    bit(0x3E, 0x3E, UNUSED),
    bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_BUTTON1),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | COIN_PULSE),
    bit(0x02, 0x00, IPT_COIN2 | COIN_PULSE),

    PORT_START,
    MAGSPOT_COINAGE(0x0F, "Coin A", 0),
    MAGSPOT_COINAGE(0xF0, "Coin B", 4),
    LIST_END,
};

// Runs on the magspot2 machine, so the port order must stay the same. The switches differ: there
// is no bonus game setting, bits 2 and 3 of port 2 choose the coinage, and lives take one bit. The
// vblank bit rests at 1 here and at 0 in the magspot2 list.
const InputPortTemplate input_ports_devzone[] = {
    PORT_START,
    bit(0x01, 0x01, UNUSED),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT),
    bit(0x1C, 0x1C, UNUSED),
    bit(0x20, 0x20, IPT_JOYSTICK_RIGHT),
    bit(0xC0, 0xC0, UNUSED),

    PORT_START,
    bit(0x01, 0x01, UNUSED),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x1C, 0x1C, UNUSED),
    bit(0x20, 0x20, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0xC0, 0xC0, UNUSED),

    PORT_START,
    label(0x03, 0x01, "Bonus Life"),
    choice(0x01, "4000"),
    choice(0x02, "6000"),
    choice(0x03, "8000"),
    choice(0x00, "None"),
    label(0x0C, 0x0C, "Coinage"),
    choice(0x0C, "Use Coin A & B"),
    choice(0x04, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"),
    label(0x10, 0x10, "Lives"),
    choice(0x00, "2"),
    choice(0x10, "3"),
    label(0x20, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    bit(0x40, 0x40, IPT_START2),
    bit(0x80, 0x80, IPT_START1),

    PORT_START,
    bit(0x01, 0x01, IPT_VBLANK),
    bit(0x3E, 0x3E, UNUSED),
    bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_BUTTON1),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | COIN_PULSE),
    bit(0x02, 0x00, IPT_COIN2 | COIN_PULSE),

    PORT_START,
    MAGSPOT_COINAGE(0x0F, "Coin A", 0),
    MAGSPOT_COINAGE(0xF0, "Coin B", 4),
    LIST_END,
};

// The even-numbered bits are unused and rest at 1. nomnlnd_joystick_r relies on that, because it
// pulls one of them low to report a diagonal.
#define NOMNLND_PLAYER(p)                                                                           \
    PORT_START, bit(0x01, 0x01, UNUSED), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p), bit(0x04, 0x04, UNUSED), \
        bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p), bit(0x10, 0x10, UNUSED),                            \
        bit(0x20, 0x20, IPT_JOYSTICK_RIGHT | p), bit(0x40, 0x40, UNUSED), bit(0x80, 0x80, IPT_JOYSTICK_UP | p)

// The single coin is on bit 1 of port 4, the NMI bit of magspot2_interrupt. Only the high half of
// port 5 is a switch; the low half rests at 0, so offsets 4-7 of the coinage read give 1.
const InputPortTemplate input_ports_nomnlnd[] = {
    NOMNLND_PLAYER(IPF_PLAYER1),
    NOMNLND_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x03, 0x02, "Bonus Life"),
    choice(0x01, "2000"),
    choice(0x02, "3000"),
    choice(0x03, "5000"),
    choice(0x00, "None"),
    label(0x0C, 0x00, "Coinage"),
    choice(0x04, "2 Coins/1 Credit"),
    choice(0x0C, "2 Coins/2 Credits"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"),
    label(0x10, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x10, "5"),
    label(0x20, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    bit(0x40, 0x40, IPT_START2),
    bit(0x80, 0x80, IPT_START1),

    PORT_START,
    bit(0x01, 0x01, IPT_VBLANK),
    bit(0x3E, 0x3E, UNUSED),
    bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_BUTTON1),

    PORT_START,
    bit(0x01, 0x00, UNUSED),
    bit(0x02, 0x00, IPT_COIN1 | COIN_PULSE),
    bit(0xFC, 0x00, UNUSED),

    PORT_START,
    bit(0x0F, 0x00, UNUSED),
    MAGSPOT_COINAGE(0xF0, "Coinage", 4),
    LIST_END,
};

// ---------------------------------------------------------------------------
// Machines and entries.

MachineDescription machine_cosmicg = make_cosmicg();
// Shared by both cosmica sets, so changing it alters both games.
MachineDescription machine_cosmica = make_cosmica();
MachineDescription machine_panic = make_panic();
// Also serves Devil Zone, which brings only its own inputs and ROMs.
MachineDescription machine_magspot2 = make_magspot2(false);
MachineDescription machine_nomnlnd = make_magspot2(true);

// Combined by OR with the GAME_ flags in the entries.
constexpr uint32_t TURNED_LEFT = 6;

// The extern is needed because a const object at namespace scope is otherwise private to its file,
// and the list of games could not link to it.
extern const GameEntry driver_cosmicg = {"cosmic", &driver_root, "cosmicg", "Cosmic Guerilla", "1979", "Universal",
                                         &machine_cosmicg, input_ports_cosmicg, nullptr, rom_cosmicg, TURNED_LEFT};
extern const GameEntry driver_cosmica = {"cosmic", &driver_root, "cosmica", "Cosmic Alien", "1979", "Universal",
                                         &machine_cosmica, input_ports_cosmica, nullptr, rom_cosmica,
                                         TURNED_LEFT | GAME_SILENT};
// The second field names the parent set. A variant points at its main game, while a main game
// points at driver_root, so the parent must be declared above its variants.
extern const GameEntry driver_cosmica2 = {"cosmic", &driver_cosmica, "cosmica2", "Cosmic Alien (older)", "1979",
                                          "Universal", &machine_cosmica, input_ports_cosmica, nullptr, rom_cosmica2,
                                          TURNED_LEFT | GAME_SILENT};
extern const GameEntry driver_panic = {"cosmic", &driver_root, "panic", "Space Panic (set 1)", "1980", "Universal",
                                       &machine_panic, input_ports_panic, nullptr, rom_panic, TURNED_LEFT};
extern const GameEntry driver_panica = {"cosmic", &driver_panic, "panica", "Space Panic (set 2)", "1980", "Universal",
                                        &machine_panic, input_ports_panic, nullptr, rom_panica, TURNED_LEFT};
extern const GameEntry driver_panicger = {"cosmic", &driver_panic, "panicger", "Space Panic (German)", "1980",
                                          "Universal (ADP Automaten license)", &machine_panic, input_ports_panic,
                                          nullptr, rom_panicger, TURNED_LEFT};
extern const GameEntry driver_magspot2 = {"cosmic", &driver_root, "magspot2", "Magical Spot II", "1980", "Universal",
                                          &machine_magspot2, input_ports_magspot2, nullptr, rom_magspot2,
                                          TURNED_LEFT | GAME_SOUND_INEXACT};
// Points at driver_root although it shares the Magical Spot II machine: it is a separate game and
// not a variant.
extern const GameEntry driver_devzone = {"cosmic", &driver_root, "devzone", "Devil Zone", "1980", "Universal",
                                         &machine_magspot2, input_ports_devzone, nullptr, rom_devzone,
                                         TURNED_LEFT | GAME_SOUND_INEXACT};
extern const GameEntry driver_nomnlnd = {"cosmic", &driver_root, "nomnlnd", "No Man's Land", "1980?", "Universal",
                                         &machine_nomnlnd, input_ports_nomnlnd, nullptr, rom_nomnlnd,
                                         TURNED_LEFT | GAME_SOUND_INEXACT | GAME_COLOURS_WRONG};
// Differs from its parent only in program ROMs and naming; the machine, inputs, graphics and flags
// are the same.
extern const GameEntry driver_nomnlndg = {"cosmic", &driver_nomnlnd, "nomnlndg", "No Man's Land (Gottlieb)", "1980?",
                                          "Universal (Gottlieb license)", &machine_nomnlnd, input_ports_nomnlnd,
                                          nullptr, rom_nomnlndg,
                                          TURNED_LEFT | GAME_SOUND_INEXACT | GAME_COLOURS_WRONG};
