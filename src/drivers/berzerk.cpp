// The Berzerk and Frenzy boards: one Z80 at 2.5 MHz, a one-bit bitmap drawn
// through a magic RAM, colour blocks of 8x4 pixels, speech and effects as
// samples and, on Berzerk, 512 bytes of battery RAM.
#include "drivers/berzerk.h"

#include "boardlogic/berzerk.h"
#include "boardsound/berzerk.h"
#include "boardvideo/berzerk.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "video/generic.h"

namespace {

// Describes two related Z80 boards whose machines come from one builder, make_machine. They share
// the I/O ports, interrupt callback, picture and sound setup, and differ in memory tables, machine
// init and battery RAM. Memory writes to the screen, magic and colour areas go through handlers,
// while reads of all three come straight from RAM. The sample names are built by a constructor at
// start-up, and the sound config keeps a pointer to that list. Both input lists hold nine ports in
// the order the shared port table reads them.
const ReadRange berzerk_readmem[] = {
    {0x0000, 0x07FF, MAP_ROM}, {0x0800, 0x09FF, MAP_RAM}, {0x1000, 0x3FFF, MAP_ROM},
    {0x4000, 0x87FF, MAP_RAM}, {},
};
// The extra pointers tell the board's other code where a range lives and how long it is; for the
// battery RAM that is 0x200 bytes. The bitmap's 0x2000 bytes hold 256 x 256 one-bit pixels, and
// the magic RAM covers the same length, so both use the same offsets.
const WriteRange berzerk_writemem[] = {
    {0x0000, 0x07FF, MAP_ROM},
    {0x0800, 0x09FF, MAP_RAM, &berzerk_nvram, &berzerk_nvram_size},
    {0x1000, 0x3FFF, MAP_ROM},
    {0x4000, 0x5FFF, berzerk_videoram_w, &videoram, &videoram_size},
    {0x6000, 0x7FFF, berzerk_magicram_w, &berzerk_magicram},
    {0x8000, 0x87FF, berzerk_colorram_w, &colorram},
    {},
};
// Frenzy has ROM straight through 0x0000-0x3FFF, where Berzerk leaves room for battery RAM at
// 0x0800. Its fifth ROM sits at 0xC000.
const ReadRange frenzy_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM}, {0x4000, 0x87FF, MAP_RAM}, {0xC000, 0xCFFF, MAP_ROM},
    {0xF800, 0xF9FF, MAP_RAM}, {},
};
// The screen, magic and colour ranges match Berzerk's, so the same video code works for both. The
// 512 bytes at 0xF800 are ordinary RAM with no pointer recorded, so there is nothing here for an
// NVRAM handler to save.
const WriteRange frenzy_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x5FFF, berzerk_videoram_w, &videoram, &videoram_size},
    {0x6000, 0x7FFF, berzerk_magicram_w, &berzerk_magicram},
    {0x8000, 0x87FF, berzerk_colorram_w, &colorram},
    {0xC000, 0xCFFF, MAP_ROM},
    {0xF800, 0xF9FF, MAP_RAM},
    {},
};

// 0x4C and 0x4D have handlers for reads as well as writes, so an IN whose result is thrown away
// still calls them. The ports at 0x60-0x65 are input ports 3 to 8 in order, so both input lists
// must keep that order.
const PortReadRange berzerk_readport[] = {
    {0x44, 0x44, berzerk_voice_status_r},
    {0x48, 0x48, read_input_port_0_r},
    {0x49, 0x49, read_input_port_1_r},
    {0x4A, 0x4A, read_input_port_2_r},
    {0x4C, 0x4C, berzerk_nmi_enable_r},
    {0x4D, 0x4D, berzerk_nmi_disable_r},
    {0x4E, 0x4E, berzerk_collision_r},
    {0x60, 0x60, read_input_port_3_r},
    {0x61, 0x61, read_input_port_4_r},
    {0x62, 0x62, read_input_port_5_r},
    {0x63, 0x63, read_input_port_6_r},
    {0x64, 0x64, read_input_port_7_r},
    {0x65, 0x65, read_input_port_8_r},
    {0x66, 0x66, berzerk_led_off_r},
    {0x67, 0x67, berzerk_led_on_r},
    {},
};
// 0x47 and 0x50-0x57 are listed with no handler. Ports 0x40-0x46 share one handler, which has to
// tell them apart by offset.
const PortWriteRange berzerk_writeport[] = {
    {0x40, 0x46, berzerk_sound_control_w},
    {0x47, 0x47, nullptr},
    {0x4B, 0x4B, berzerk_magicram_control_w},
    {0x4C, 0x4C, berzerk_nmi_enable_w},
    {0x4D, 0x4D, berzerk_nmi_disable_w},
    {0x4F, 0x4F, berzerk_irq_enable_w},
    {0x50, 0x57, nullptr},
    {},
};

// "*berzerk", then samples 0-34 named "NN.wav"; six numbers have no file.
struct SampleNames {
    // A name such as "23.wav" needs seven bytes with its terminator, so eight are enough. Zero
    // filling leaves the unused names empty.
    char text[35][8] = {};
    // Room for the set name, 35 samples and the closing null: 1 + 35 + 1 = 37.
    const char* list[37] = {};
    SampleNames() {
        list[0] = "*berzerk";
        for (int i = 0; i < 35; i++) {
            // Numbers without a file still take up an entry. Leaving them out would move the later
            // samples down, and their numbers would no longer match their places.
            const bool none = i == 0 || i == 7 || i == 13 || i == 14 || i == 19 || i == 29;
            if (!none) {
                // Two digits, with a leading zero below ten: 5 gives "05.wav" and 23 gives
                // "23.wav".
                text[i][0] = static_cast<char>('0' + i / 10);
                text[i][1] = static_cast<char>('0' + i % 10);
                const char ext[] = ".wav";
                // Five characters are copied, the four of the extension and its terminator.
                for (int k = 0; k < 5; k++) text[i][2 + k] = ext[k];
            }
            // Sample n is at list[n + 1], because entry 0 is the set name. The pointers lead into
            // this same object, so a copied SampleNames would still point at the original's text.
            list[1 + i] = text[i];
        }
        list[36] = nullptr;
    }
};
// Has to live as long as the program, since the config below keeps the address of its list. The
// list is filled during static initialisation, so code running earlier than that would find null
// entries.
SampleNames berzerk_sample_names;

const SamplesConfig berzerk_samples_interface = {8, 25, berzerk_sample_names.list};
// Gives a start and an update function; the null between them means there is nothing to call when
// sound stops.
const CustomConfig berzerk_custom_interface = {berzerk_sound_start, nullptr, berzerk_sound_update};

// Builds either machine; the flag adds what Berzerk alone has. This runs at start-up, as it is not
// constexpr. Fields left alone keep their defaults.
MachineDescription make_machine(const ReadRange* read, const WriteRange* write, bool berzerk) {
    MachineDescription m;
    // The interrupt callback runs 8 times a frame, or 480 times a second at 60 frames, which is
    // about 5208 CPU cycles apart at 2.5 MHz.
    m.cpu[0] = CpuSlot{CPU_Z80, 2500000, read, write, berzerk_readport, berzerk_writeport, berzerk_interrupt, 8,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    if (berzerk) m.init_machine = berzerk_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 32, 255};
    m.total_colors = 16;
    // No lookup table is used: the 16 colours come straight from berzerk_palette_init.
    m.color_table_len = 0;
    m.vh_init_palette = berzerk_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_update = berzerk_video_update;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &berzerk_samples_interface};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &berzerk_custom_interface};
    // Just Berzerk's write table sets berzerk_nvram and its size, so the handler would have no
    // memory to work on in Frenzy.
    if (berzerk) m.nvram_handler = berzerk_nvram_handler;
    return m;
}

}  // namespace

MachineDescription machine_berzerk = make_machine(berzerk_readmem, berzerk_writemem, true);
MachineDescription machine_frenzy = make_machine(frenzy_readmem, frenzy_writemem, false);

using namespace port_templates;

// Covers bits 0 to 4, which rest at 1; the list that uses it must fill bits 5 to 7. Player 1
// passes 0, adding no flag, and player 2 passes IPF_PLAYER2.
#define BERZERK_JOYSTICK(player)                                                                          \
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | (player)), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (player)),        \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | (player)), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | (player)),       \
        bit(0x10, 0x10, IPT_BUTTON1 | (player))

// Opens a port of its own, so the three uses in Berzerk's list make ports 5, 6 and 7. The low four
// bits hold the setting and the high four rest at 1, giving 0xF0 for the default of one coin, one
// credit.
#define BERZERK_COINAGE(name)                                                                             \
    PORT_START, label(0x0F, 0x00, name), choice(0x09, "2 Coins/1 Credit"), choice(0x0D, "4 Coins/3 Credits"), \
        choice(0x00, "1 Coin/1 Credit"), choice(0x0E, "4 Coins/5 Credits"), choice(0x0A, "2 Coins/3 Credits"), \
        choice(0x0F, "4 Coins/7 Credits"), choice(0x01, "1 Coin/2 Credits"), choice(0x0B, "2 Coins/5 Credits"), \
        choice(0x02, "1 Coin/3 Credits"), choice(0x0C, "2 Coins/7 Credits"), choice(0x03, "1 Coin/4 Credits"), \
        choice(0x04, "1 Coin/5 Credits"), choice(0x05, "1 Coin/6 Credits"), choice(0x06, "1 Coin/7 Credits"), \
        choice(0x07, "1 Coin/10 Credits"), choice(0x08, "1 Coin/14 Credits"), bit(0xF0, 0xF0, IPT_UNUSED)

// Bits 6 and 7 of port 3 in both games, with English as 0.
#define BERZERK_LANGUAGE                                                                                  \
    label(0xC0, 0x00, "Language"), choice(0x00, "English"), choice(0x40, "German"), choice(0x80, "French"), \
        choice(0xC0, "Spanish")

// Rests at 0, unlike the joystick and start bits, which rest at 1.
#define BERZERK_STATS bit(0x80, 0x00, IPT_UNUSED, "Stats"), keys(KEYCODE_F1)

// The unused bits are spelled out because they rest at 1 and the program reads them with the rest.
// Port 4, for example, starts at 0x00 + 0x3C + 0xC0 = 0xFC, with the colour test off and both
// bonus lives on.
const InputPortTemplate input_ports_berzerk[] = {
    PORT_START,
    BERZERK_JOYSTICK(0),
    bit(0xE0, 0xE0, IPT_UNUSED),
    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x1C, 0x1C, IPT_UNUSED),
    bit(0x20, 0x20, IPT_COIN3),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),
    PORT_START,
    BERZERK_JOYSTICK(IPF_PLAYER2),
    bit(0x60, 0x60, IPT_UNUSED),
    label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail"),
    PORT_START,
    label(0x01, 0x00, "Input Test Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"),
    choice(0x01, "On"),
    label(0x02, 0x00, "Crosshair Pattern", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F4), choice(0x00, "Off"),
    choice(0x02, "On"),
    bit(0x3C, 0x3C, IPT_UNUSED),
    BERZERK_LANGUAGE,
    PORT_START,
    label(0x03, 0x00, "Color Test", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F5), choice(0x00, "Off"), choice(0x03, "On"),
    bit(0x3C, 0x3C, IPT_UNUSED),
    label(0xC0, 0xC0, "Bonus Life"), choice(0xC0, "5000 and 10000"), choice(0x40, "5000"), choice(0x80, "10000"),
    choice(0x00, "None"),
    BERZERK_COINAGE("Coin 3"),
    BERZERK_COINAGE("Coin 2"),
    BERZERK_COINAGE("Coin 1"),
    PORT_START,
    label(0x01, 0x00, "Free Play"), choice(0x00, "Off"), choice(0x01, "On"),
    bit(0x7E, 0x7E, IPT_UNUSED),
    BERZERK_STATS,
    LIST_END,
};

// Leaves out 0 on purpose: just the coin multiplier adds a choice for it, as Free Play, so the two
// coins-per-credit switches cannot be set to 0.
#define FRENZY_NUMBERS                                                                                    \
    choice(0x01, "1"), choice(0x02, "2"), choice(0x03, "3"), choice(0x04, "4"),  \
        choice(0x05, "5"), choice(0x06, "6"), choice(0x07, "7"), choice(0x08, "8"), choice(0x09, "9"),    \
        choice(0x0A, "10"), choice(0x0B, "11"), choice(0x0C, "12"), choice(0x0D, "13"), choice(0x0E, "14"), \
        choice(0x0F, "15")

// Nine ports like Berzerk's, but with other meanings from port 3 on. The bonus life value counts
// thousands, so the default 0x03 is 3000 points. The third coin is bit 0 of port 8 and rests at 0,
// whereas Berzerk has it in port 1 resting at 1.
const InputPortTemplate input_ports_frenzy[] = {
    PORT_START,
    BERZERK_JOYSTICK(0),
    bit(0xE0, 0xE0, IPT_UNUSED),
    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x3C, 0x3C, IPT_UNUSED),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),
    PORT_START,
    BERZERK_JOYSTICK(IPF_PLAYER2),
    bit(0x60, 0x60, IPT_UNUSED),
    label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail"),
    PORT_START,
    label(0x0F, 0x03, "Bonus Life"), choice(0x01, "1000"), choice(0x02, "2000"), choice(0x03, "3000"),
    choice(0x04, "4000"), choice(0x05, "5000"), choice(0x06, "6000"), choice(0x07, "7000"), choice(0x08, "8000"),
    choice(0x09, "9000"), choice(0x0A, "10000"), choice(0x0B, "11000"), choice(0x0C, "12000"),
    choice(0x0D, "13000"), choice(0x0E, "14000"), choice(0x0F, "15000"), choice(0x00, "None"),
    bit(0x30, 0x00, IPT_UNUSED),
    BERZERK_LANGUAGE,
    PORT_START,
    bit(0x03, 0x00, IPT_UNUSED),
    label(0x04, 0x00, "Input Test Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"),
    choice(0x04, "On"),
    label(0x08, 0x00, "Crosshair Pattern", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F4), choice(0x00, "Off"),
    choice(0x08, "On"),
    bit(0xF0, 0xF0, IPT_UNUSED),
    PORT_START,
    label(0x0F, 0x01, "Coins/Credit B"), FRENZY_NUMBERS,
    bit(0xF0, 0x00, IPT_UNUSED),
    PORT_START,
    label(0x0F, 0x01, "Coins/Credit A"), FRENZY_NUMBERS,
    bit(0xF0, 0x00, IPT_UNUSED),
    PORT_START,
    label(0x0F, 0x01, "Coin Multiplier"), choice(0x00, "Free Play"), FRENZY_NUMBERS,
    bit(0xF0, 0x00, IPT_UNUSED),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN3),
    bit(0x7E, 0x7E, IPT_UNUSED),
    BERZERK_STATS,
    LIST_END,
};

namespace {

// Short form of ROM_LOAD that keeps one ROM to a line in the lists below.
constexpr RomModule L(const char* name, uint32_t offset, uint32_t length, uint32_t crc) {
    return ROM_LOAD(name, offset, length, crc);
}

// The second file starts at 0x1000 and not 0x0800, since that gap holds the battery RAM. The other
// files follow every 0x800 bytes.
const RomModule rom_berzerk[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    L("1c-0", 0x0000, 0x800, 0xca566dbc),
    L("1d-1", 0x1000, 0x800, 0x7ba69fde),
    L("3d-2", 0x1800, 0x800, 0xa1d5248b),
    L("5d-3", 0x2000, 0x800, 0xfcaefa95),
    L("6d-4", 0x2800, 0x800, 0x1e35b9a0),
    L("5c-5", 0x3000, 0x800, 0xc8c665e5),
    ROM_LIST_END(),
};

// Loads at the same addresses and lengths as rom_berzerk, so it runs on the same memory tables.
// Checksums are 0.
const RomModule rom_berzerk1[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    L("berzerk1.81.0", 0x0000, 0x800, 0),
    L("berzerk1.81.1", 0x1000, 0x800, 0),
    L("berzerk1.81.2", 0x1800, 0x800, 0),
    L("berzerk1.81.3", 0x2000, 0x800, 0),
    L("berzerk1.81.4", 0x2800, 0x800, 0),
    L("berzerk1.81.5", 0x3000, 0x800, 0),
    ROM_LIST_END(),
};

// Uses some of the same file names as rom_berzerk for other data, each file twice as long. Four
// fill 0x0000-0x3FFF and the fifth goes to 0xC000, matching frenzy_readmem.
const RomModule rom_frenzy[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    L("1c-0", 0x0000, 0x1000, 0xabdd25b8),
    L("1d-1", 0x1000, 0x1000, 0x536e4ae8),
    L("3d-2", 0x2000, 0x1000, 0x3eb9bc9b),
    L("5d-3", 0x3000, 0x1000, 0xe1d3133c),
    L("6d-4", 0xC000, 0x1000, 0x5581a7b1),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_berzerk = {"berzerk", &driver_root, "berzerk", "Berzerk (set 1)", "1980", "Stern",
                                         &machine_berzerk, input_ports_berzerk, nullptr, rom_berzerk, 0};
// A clone of set 1: it differs in the ROM list and shares the machine and inputs.
extern const GameEntry driver_berzerk1 = {"berzerk", &driver_berzerk, "berzerk1", "Berzerk (set 2)", "1980", "Stern",
                                          &machine_berzerk, input_ports_berzerk, nullptr, rom_berzerk1, 0};
// Its parent is driver_root, so it counts as a separate game even though it shares Berzerk's
// driver code.
extern const GameEntry driver_frenzy = {"berzerk", &driver_root, "frenzy", "Frenzy", "1982", "Stern",
                                        &machine_frenzy, input_ports_frenzy, nullptr, rom_frenzy, 0};
