// The Minivader board: a 4 MHz Z80 and a one-bit frame buffer, no sound.
// No name or checksum is known for the file: it is named <game>.<region>.<n>
// and checked by its length.
#include "drivers/minivadr.h"

#include "boardvideo/minivadr.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"

namespace {

// Accepts the program's writes to 0xE008 and drops them; a read of the same address returns input
// port 0.
void write_nothing(uint32_t, uint32_t) {}

// The empty entry ends the table, so new ranges go before it.
const ReadRange minivadr_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0xA000, 0xBFFF, MAP_RAM},
    {0xE008, 0xE008, read_input_port_0_r},
    {},
};
// Video RAM reads as plain memory, but writes go through minivadr_videoram_w. The entry also ties
// videoram and videoram_size to this range: 0x2000 bytes of 8 pixels make 65536, exactly 256 x
// 256.
const WriteRange minivadr_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0xA000, 0xBFFF, minivadr_videoram_w, &videoram, &videoram_size},
    {0xE008, 0xE008, write_nothing},
    {},
};

constexpr MachineDescription make_minivadr() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, minivadr_readmem, minivadr_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.total_colors = 2;
    m.vh_init_palette = minivadr_palette_init;
    m.video_attributes = 0x2;
    m.vh_update = minivadr_draw_screen;
    return m;
}


// The region spans the Z80's whole 64 KB address space; the one file fills the 0x2000 bytes that
// the maps list as ROM.
const RomModule rom_minivadr[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("minivadr.81.0", 0x0000, 0x2000, 0),
    ROM_LIST_END(),
};

}  // namespace

// Each default equals its mask, so the idle port reads 0xFF and a closed switch clears its bit:
// left alone gives 0xFE.
const InputPortTemplate input_ports_minivadr[] = {
    port_templates::PORT_START,
    port_templates::bit(0x01, 0x01, IPT_JOYSTICK_LEFT),
    port_templates::bit(0x02, 0x02, IPT_JOYSTICK_RIGHT),
    port_templates::bit(0x04, 0x04, IPT_BUTTON1),
    port_templates::bit(0x08, 0x08, IPT_COIN1),
    port_templates::bit(0x10, 0x10, IPT_UNKNOWN),
    port_templates::bit(0x20, 0x20, IPT_UNKNOWN),
    port_templates::bit(0x40, 0x40, IPT_UNKNOWN),
    port_templates::bit(0x80, 0x80, IPT_UNKNOWN),
    port_templates::LIST_END,
};

MachineDescription machine_minivadr = make_minivadr();

// A const object at namespace scope has internal linkage in C++; extern makes the entry visible to
// other source files.
extern const GameEntry driver_minivadr = {"minivadr", &driver_root, "minivadr", "Minivader", "1990",
                                          "Taito Corporation", &machine_minivadr, input_ports_minivadr, nullptr,
                                          rom_minivadr, 0};
