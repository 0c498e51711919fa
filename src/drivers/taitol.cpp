// The Taito L system (1988-1993): a Z80 whose video, character and palette
// RAM appear only through four switchable 4 KB windows, with an interrupt
// controller of three programmable vectors. Three-CPU boards add a sub Z80
// and a sound Z80 with the YM2203; on the one-CPU boards the main Z80 drives
// the YM2203 itself. Ten sets. No names or checksums are known for the
// files: each is named <game>.<region>.<n> and checked by its length.
#include "drivers/taitol.h"

#include "boardlogic/taitol.h"
#include "boardvideo/taitol.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/gfxdecode.h"

namespace {

// The order matters: make_machine uses the enumerator's integer value as an index into its maps
// table, so a new board needs its row at the same position there.
enum class Board { fhawk, raimais, champwr, puzznic, plotting, palamed, horshoes, cachat };

// Every main CPU map begins with this set. Code below 0x6000 is fixed, and the 8 KB at 0x6000 goes
// through MAP_BANK1. The four RAM windows read through MAP_BANK2 to MAP_BANK5. The last window
// stops at 0xFDFF, 512 bytes short of 4 KB, because the control registers start at 0xFE00.
#define COMMON_READS                                                                                          \
    {0x0000, 0x5FFF, MAP_ROM}, {0x6000, 0x7FFF, MAP_BANK1}, {0xC000, 0xCFFF, MAP_BANK2},                       \
        {0xD000, 0xDFFF, MAP_BANK3}, {0xE000, 0xEFFF, MAP_BANK4}, {0xF000, 0xFDFF, MAP_BANK5},                  \
        {0xFE00, 0xFE03, taitol_bankc_r}, {0xFE04, 0xFE04, taitol_control_r},                                 \
        {0xFF00, 0xFF02, taitol_irq_vector_r}, {0xFF03, 0xFF03, taitol_irq_enable_r},                         \
        {0xFF04, 0xFF07, taitol_rambank_r}, {0xFF08, 0xFF08, taitol_rombank_r}
// Unlike reads, window writes go through handlers instead of straight to a bank. The numbering is
// shifted: taitol_bank0_w serves the window that is read through MAP_BANK2, and taitol_bank3_w the
// one read through MAP_BANK5. The ROM entry runs to 0x7FFF, so it covers the switchable ROM area
// as well as the fixed one.
#define COMMON_WRITES                                                                                         \
    {0x0000, 0x7FFF, MAP_ROM}, {0xC000, 0xCFFF, taitol_bank0_w}, {0xD000, 0xDFFF, taitol_bank1_w},             \
        {0xE000, 0xEFFF, taitol_bank2_w}, {0xF000, 0xFDFF, taitol_bank3_w}, {0xFE00, 0xFE03, taitol_bankc_w},  \
        {0xFE04, 0xFE04, taitol_control_w}, {0xFF00, 0xFF02, taitol_irq_vector_w},                            \
        {0xFF03, 0xFF03, taitol_irq_enable_w}, {0xFF04, 0xFF07, taitol_rambank_w},                            \
        {0xFF08, 0xFF08, taitol_rombank_w}
// Reads and writes differ at 0xA001: a write reaches the YM2203 data register, while a read calls
// taitol_ym_select0_r. 0xA003 exists for reads only, and 0xA002 has no entry in either direction.
#define YM_READS                                                                                              \
    {0xA000, 0xA000, YM2203_status_0_r}, {0xA001, 0xA001, taitol_ym_select0_r},                               \
        {0xA003, 0xA003, taitol_ym_select1_r}
#define YM_WRITES {0xA000, 0xA000, YM2203_address_0_w}, {0xA001, 0xA001, YM2203_data_0_w}

// The empty entry at the end closes the list, here and in every other map, so new ranges must go
// before it.
const ReadRange fhawk_readmem[] = {COMMON_READS, {0x8000, 0x9FFF, MAP_RAM}, {0xA000, 0xBFFF, MAP_RAM}, {}};
// The fourth field of the 0x8000 entry ties that RAM to taitol_shared_ram. The sub CPU sees the
// same 8 KB at 0xE000-0xFFFF through taitol_shared_r and taitol_shared_w, so both ranges must keep
// the same size, 0x2000. The RAM at 0xA000 belongs to the main CPU alone.
const WriteRange fhawk_writemem[] = {
    COMMON_WRITES, {0x8000, 0x9FFF, MAP_RAM, &taitol_shared_ram}, {0xA000, 0xBFFF, MAP_RAM}, {}};
// Only 2 KB is shared on this board, 0x8000-0x87FF. The register pair above it is split by
// direction: 0x8800 carries data both ways, while 0x8801 takes the select value on writes and has
// nothing to return on reads.
const ReadRange raimais_readmem[] = {COMMON_READS,           {0x8000, 0x87FF, MAP_RAM},
                                     {0x8800, 0x8800, raimais_mux_r}, {0x8801, 0x8801, MAP_NOP},
                                     {0x8C00, 0x8C01, MAP_NOP}, {0xA000, 0xBFFF, MAP_RAM}, {}};
const WriteRange raimais_writemem[] = {COMMON_WRITES,
                                       {0x8000, 0x87FF, MAP_RAM, &taitol_shared_ram},
                                       {0x8800, 0x8800, raimais_mux_w},
                                       {0x8801, 0x8801, raimais_mux_select_w},
                                       {0x8C00, 0x8C01, MAP_NOP},
                                       {0xA000, 0xBFFF, MAP_RAM},
                                       {}};
const ReadRange champwr_readmem[] = {COMMON_READS, {0x8000, 0x9FFF, MAP_RAM}, {0xA000, 0xBFFF, MAP_RAM}, {}};
// The shared block is the upper one here, 0xA000-0xBFFF, the reverse of the fhawk map. The sub CPU
// finds it at 0xC000-0xDFFF, again 0x2000 bytes on both sides.
const WriteRange champwr_writemem[] = {
    COMMON_WRITES, {0x8000, 0x9FFF, MAP_RAM}, {0xA000, 0xBFFF, MAP_RAM, &taitol_shared_ram}, {}};
// This board adds 2 KB of RAM at 0xB000. The MAP_NOP entries here and in the write map accept
// accesses at those addresses without any effect.
const ReadRange puzznic_readmem[] = {COMMON_READS, YM_READS, {0x8000, 0x9FFF, MAP_RAM}, {0xA800, 0xA800, MAP_NOP},
                                     {0xB000, 0xB7FF, MAP_RAM}, {}};
const WriteRange puzznic_writemem[] = {COMMON_WRITES, YM_WRITES, {0x8000, 0x9FFF, MAP_RAM},
                                       {0xB000, 0xB7FF, MAP_RAM}, {0xBC00, 0xBC00, MAP_NOP}, {}};
const ReadRange plotting_readmem[] = {COMMON_READS, YM_READS, {0x8000, 0x9FFF, MAP_RAM}, {}};
const WriteRange plotting_writemem[] = {COMMON_WRITES, YM_WRITES, {0x8000, 0x9FFF, MAP_RAM},
                                        {0xA800, 0xA800, MAP_NOP}, {0xB800, 0xB800, MAP_NOP}, {}};
// Shared by palamed and cachat. Input ports 2, 3 and 4 are read directly at 0xA800-0xA802, so
// their order in input_ports_palamed is fixed by these three entries. Ports 0 and 1, the two
// switch bytes, have no address of their own in this map.
#define PALAMED_READS                                                                                         \
    COMMON_READS, YM_READS, {0x8000, 0x9FFF, MAP_RAM}, {0xA800, 0xA800, read_input_port_2_r},                 \
        {0xA801, 0xA801, read_input_port_3_r}, {0xA802, 0xA802, read_input_port_4_r}, {0xB001, 0xB001, MAP_NOP}
#define PALAMED_WRITES                                                                                        \
    COMMON_WRITES, YM_WRITES, {0x8000, 0x9FFF, MAP_RAM}, {0xA803, 0xA803, MAP_NOP}, {0xB000, 0xB000, MAP_NOP}
const ReadRange palamed_readmem[] = {PALAMED_READS, {}};
const WriteRange palamed_writemem[] = {PALAMED_WRITES, {}};
// cachat reaches the ROM bank register at 0xFFF8 as well as at the common 0xFF08. The two
// addresses do not overlap, so the position of the extra entry does not change how any address is
// decoded.
const ReadRange cachat_readmem[] = {{0xFFF8, 0xFFF8, taitol_rombank_r}, PALAMED_READS, {}};
const WriteRange cachat_writemem[] = {{0xFFF8, 0xFFF8, taitol_rombank_w}, PALAMED_WRITES, {}};
// Ports 4 to 7 sit four addresses apart: 0xA800, 0xA804, 0xA808 and 0xA80C. They match the "a",
// "b", "c" and "d" groups at the end of input_ports_horshoes, in that order.
const ReadRange horshoes_readmem[] = {COMMON_READS,
                                      YM_READS,
                                      {0x8000, 0x9FFF, MAP_RAM},
                                      {0xA800, 0xA800, read_input_port_4_r},
                                      {0xA804, 0xA804, read_input_port_5_r},
                                      {0xA808, 0xA808, read_input_port_6_r},
                                      {0xA80C, 0xA80C, read_input_port_7_r},
                                      {0xB801, 0xB801, MAP_NOP},
                                      {}};
// 0xB802 is the one register that only this board has; it goes to horshoes_gfxbank_w.
const WriteRange horshoes_writemem[] = {COMMON_WRITES, YM_WRITES, {0x8000, 0x9FFF, MAP_RAM},
                                        {0xB802, 0xB802, horshoes_gfxbank_w}, {0xBC00, 0xBC00, MAP_NOP}, {}};

// On this board the sub CPU reads the controls, not the main CPU. Ports 0 to 3 are at
// 0xD000-0xD003, but port 4 is at 0xD007, so the port number is not simply the address offset. Its
// switchable ROM is one 16 KB window through MAP_BANK6.
const ReadRange fhawk_sub_readmem[] = {{0x0000, 0x7FFF, MAP_ROM},           {0x8000, 0xBFFF, MAP_BANK6},
                                       {0xC800, 0xC801, MAP_NOP},           {0xE000, 0xFFFF, taitol_shared_r},
                                       {0xD000, 0xD000, read_input_port_0_r}, {0xD001, 0xD001, read_input_port_1_r},
                                       {0xD002, 0xD002, read_input_port_2_r}, {0xD003, 0xD003, read_input_port_3_r},
                                       {0xD007, 0xD007, read_input_port_4_r}, {}};
// The ROM entry spans the fixed and the switched half. The bank for 0x8000-0xBFFF is chosen by
// writing 0xC000, and no read entry gives the value back.
const WriteRange fhawk_sub_writemem[] = {{0x0000, 0xBFFF, MAP_ROM},          {0xC000, 0xC000, taitol_rombank2_w},
                                         {0xC800, 0xC801, MAP_NOP},          {0xD000, 0xD000, MAP_NOP},
                                         {0xD004, 0xD004, taitol_sub_control_w}, {0xD005, 0xD006, MAP_NOP},
                                         {0xE000, 0xFFFF, taitol_shared_w},  {}};
// The sub CPU has no bank window here: its ROM is 48 KB flat, followed by 8 KB of private RAM. It
// reads no input port, in contrast to the fhawk and champwr sub CPUs.
const ReadRange raimais_sub_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xDFFF, MAP_RAM}, {0xE000, 0xE7FF, taitol_shared_r}, {}};
const WriteRange raimais_sub_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xDFFF, MAP_RAM}, {0xE000, 0xE7FF, taitol_shared_w}, {}};
// Ports 0 to 4 follow the fhawk pattern moved to 0xE000, with port 4 again at offset 7. The bank
// register at 0xF000 can be read back, which the fhawk map does not offer.
const ReadRange champwr_sub_readmem[] = {{0x0000, 0x7FFF, MAP_ROM},           {0x8000, 0xBFFF, MAP_BANK6},
                                         {0xC000, 0xDFFF, taitol_shared_r},   {0xE000, 0xE000, read_input_port_0_r},
                                         {0xE001, 0xE001, read_input_port_1_r}, {0xE002, 0xE002, read_input_port_2_r},
                                         {0xE003, 0xE003, read_input_port_3_r}, {0xE007, 0xE007, read_input_port_4_r},
                                         {0xE008, 0xE00F, MAP_NOP},           {0xF000, 0xF000, taitol_rombank2_r},
                                         {}};
const WriteRange champwr_sub_writemem[] = {{0x0000, 0xBFFF, MAP_ROM},          {0xC000, 0xDFFF, taitol_shared_w},
                                           {0xE000, 0xE000, MAP_NOP},          {0xE004, 0xE004, taitol_sub_control_w},
                                           {0xF000, 0xF000, taitol_rombank2_w}, {}};

// The three sound maps hold the same parts, 32 KB of ROM, RAM and the YM2203, at different
// addresses. The chip's first address returns status on reads and takes the register number on
// writes; the next address takes the data and has no read entry.
const ReadRange fhawk_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x9FFF, MAP_RAM}, {0xE000, 0xE001, MAP_NOP}, {0xF000, 0xF000, YM2203_status_0_r}, {}};
const WriteRange fhawk_sound_writemem[] = {{0x0000, 0x7FFF, MAP_ROM},          {0x8000, 0x9FFF, MAP_RAM},
                                           {0xE000, 0xE001, MAP_NOP},          {0xF000, 0xF000, YM2203_address_0_w},
                                           {0xF001, 0xF001, YM2203_data_0_w}, {}};
const ReadRange raimais_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0xC000, 0xDFFF, MAP_RAM}, {0xE000, 0xE000, YM2203_status_0_r}, {0xE200, 0xE201, MAP_NOP}, {}};
const WriteRange raimais_sound_writemem[] = {{0x0000, 0x7FFF, MAP_ROM},          {0xC000, 0xDFFF, MAP_RAM},
                                             {0xE000, 0xE000, YM2203_address_0_w}, {0xE001, 0xE001, YM2203_data_0_w},
                                             {0xE200, 0xE201, MAP_NOP},          {}};
// This sound CPU has 4 KB of RAM, half of what the fhawk and raimais ones have, so the YM2203 can
// start at 0x9000.
const ReadRange champwr_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM}, {0x9000, 0x9000, YM2203_status_0_r}, {0xA000, 0xA001, MAP_NOP}, {}};
const WriteRange champwr_sound_writemem[] = {{0x0000, 0x7FFF, MAP_ROM},          {0x8000, 0x8FFF, MAP_RAM},
                                             {0x9000, 0x9000, YM2203_address_0_w}, {0x9001, 0x9001, YM2203_data_0_w},
                                             {0xA000, 0xA001, MAP_NOP},          {}};

// 4 planes at 8, 12, 0, 4 (three-CPU boards and the RAM characters) or at
// half + 0, half + 4, 0, 4 (one-CPU boards; half in bits).
constexpr GraphicsLayout layout(int size, uint32_t total, bool three_cpu) {
    GraphicsLayout l;
    l.width = uint32_t(size);
    l.height = uint32_t(size);
    l.total = total;
    l.planes = 4;
    // Plane offsets are in bits. 0x200000 bits are 0x40000 bytes, exactly half of the 0x80000-byte
    // graphics region of the one-CPU sets. This is why their ROM lists load the files for the
    // other two planes from 0x40000 on.
    const uint32_t planes3[4] = {8, 12, 0, 4}, planes1[4] = {0x200000, 0x200004, 0, 4};
    for (int p = 0; p < 4; p++) l.planeoffset[p] = three_cpu ? planes3[p] : planes1[p];
    // A row of 8 pixels with 4 planes takes 32 bits. With three CPUs all of them lie together, in
    // two groups of 16 bits for the left and right four pixels. On one-CPU boards each half of the
    // region holds two planes, so a row is 16 bits there and a group 8.
    const uint32_t row = three_cpu ? 32 : 16, half_x = three_cpu ? 16 : 8;
    // Bits within a group run backwards. The x offsets become 3, 2, 1, 0, 19, 18, 17, 16 for three
    // CPUs and 3, 2, 1, 0, 11, 10, 9, 8 for one. For example, the leftmost pixel in the plane at
    // offset 8 is bit 11. The comma keeps both assignments inside the loop body.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = 3 - i, l.xoffset[4 + i] = half_x + 3 - i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = row * i;
    if (size == 16) {
        // A block is one 8x8 character in bits: 8 rows of 32 or of 16. A 16x16 tile is four such
        // blocks in the order top left, top right, bottom left, bottom right, so tile n covers the
        // same data as characters 4n to 4n + 3.
        const uint32_t block = three_cpu ? 256 : 128;
        for (uint32_t i = 0; i < 8; i++) l.xoffset[8 + i] = l.xoffset[i] + block;
        // The lower half skips two blocks, the top left and top right ones: 512 bits for three
        // CPUs, 256 for one.
        for (uint32_t i = 0; i < 8; i++) l.yoffset[8 + i] = l.yoffset[i] + 2 * block;
        // Four blocks make a tile, 4 x 256 = 1024 or 4 x 128 = 512 bits.
        l.charincrement = three_cpu ? 1024 : 512;
    } else {
        l.charincrement = three_cpu ? 256 : 128;
    }
    return l;
}

// The count is tied to the region size: 49152 characters of 32 bytes are 0x180000 bytes, and 12288
// tiles of 128 bytes are the same 0x180000. A change in GFX_REGION for a three-CPU set needs both
// totals changed with it.
constexpr GraphicsLayout chars3 = layout(8, 49152, true);
constexpr GraphicsLayout sprites3 = layout(16, 12288, true);
// Each character takes 16 bytes in each half of the region, so 16384 of them fill 0x40000 bytes,
// as do 4096 tiles of 64 bytes. The other two planes lie in the second 0x40000.
constexpr GraphicsLayout chars1 = layout(8, 16384, false);
constexpr GraphicsLayout sprites1 = layout(16, 4096, false);
// Characters in RAM use the three-CPU bit order on both kinds of board. 1024 characters of 32
// bytes make 32 KB.
constexpr GraphicsLayout ram_chars = layout(8, 1024, true);

// The position is the graphics set number: 0 for 8x8 characters, 1 for 16x16 tiles, 2 for RAM
// characters. gfx1 keeps the same order, so the numbers mean the same on both kinds of board. The
// RAM entry has region 0, as the closing empty entry does; its layout pointer and colour count set
// it apart. Sixteen colour codes of 16 pens give the 256 colours set in make_machine.
const GraphicsDecodeEntry gfx3[] = {
    {MEMREGION_GFX1, 0, &chars3, 0, 16}, {MEMREGION_GFX1, 0, &sprites3, 0, 16}, {0, 0, &ram_chars, 0, 16}, {}};
const GraphicsDecodeEntry gfx1[] = {
    {MEMREGION_GFX1, 0, &chars1, 0, 16}, {MEMREGION_GFX1, 0, &sprites1, 0, 16}, {0, 0, &ram_chars, 0, 16}, {}};

// With three CPUs, port A of the chip is an output handled by taitol_ym_porta_w, and its interrupt
// line calls taitol_ym_irq.
const YM2203Config ym_three_cpu = {{1, 3000000, {0x00320032}, {}, {}, {taitol_ym_porta_w}, {}}, {taitol_ym_irq}};
// With one CPU, both chip ports are inputs, and no interrupt callback is installed.
const YM2203Config ym_one_cpu = {{1, 3000000, {0x00320032}, {taitol_ym_porta_r}, {taitol_ym_portb_r}, {}, {}}, {}};

// Used for all CPUs of a board. At 60 frames per second it gives 3332640 / 60 = 55544 cycles per
// frame to each.
constexpr int32_t CLOCK = 3332640;

// Builds the whole description from the board alone. The main CPU maps and the init function come
// from a table. The test for three CPUs then settles the remaining differences: the extra CPU
// slots, the graphics list and the YM2203 wiring. Everything else is common to all boards.
constexpr MachineDescription make_machine(Board b) {
    MachineDescription m;
    struct Maps {
        const ReadRange* r;
        const WriteRange* w;
        void (*init)();
    };
    // One row per Board value, in the order of the enum. A row out of place still compiles and
    // gives a board another one's memory map, since all rows have the same types.
    const Maps maps[] = {{fhawk_readmem, fhawk_writemem, fhawk_machine_init},
                         {raimais_readmem, raimais_writemem, raimais_machine_init},
                         {champwr_readmem, champwr_writemem, champwr_machine_init},
                         {puzznic_readmem, puzznic_writemem, puzznic_machine_init},
                         {plotting_readmem, plotting_writemem, plotting_machine_init},
                         {palamed_readmem, palamed_writemem, palamed_machine_init},
                         {horshoes_readmem, horshoes_writemem, horshoes_machine_init},
                         {cachat_readmem, cachat_writemem, cachat_machine_init}};
    const Maps& mp = maps[int(b)];
    m.cpu[0] = CpuSlot{CPU_Z80, CLOCK, mp.r, mp.w, nullptr, nullptr, taitol_interrupt, 1, nullptr, 0, nullptr};
    // A new three-CPU board must be added here, or it gets one CPU, the one-CPU graphics layouts
    // and the wrong chip wiring. It must also be added to the four selections below, because their
    // last branch hands the champwr maps to any board other than fhawk and raimais.
    const bool three = b == Board::fhawk || b == Board::raimais || b == Board::champwr;
    if (three) {
        const ReadRange* sub_r = b == Board::fhawk ? fhawk_sub_readmem : b == Board::raimais ? raimais_sub_readmem
                                                                                             : champwr_sub_readmem;
        const WriteRange* sub_w = b == Board::fhawk     ? fhawk_sub_writemem
                                  : b == Board::raimais ? raimais_sub_writemem
                                                        : champwr_sub_writemem;
        const ReadRange* snd_r = b == Board::fhawk     ? fhawk_sound_readmem
                                 : b == Board::raimais ? raimais_sound_readmem
                                                       : champwr_sound_readmem;
        const WriteRange* snd_w = b == Board::fhawk     ? fhawk_sound_writemem
                                  : b == Board::raimais ? raimais_sound_writemem
                                                        : champwr_sound_writemem;
        // The sub CPU uses the generic interrupt_gen_irq, while the main CPU needs
        // taitol_interrupt because its controller supplies the vectors.
        m.cpu[1] = CpuSlot{CPU_Z80, CLOCK, sub_r, sub_w, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
        // No periodic interrupt is set for the sound CPU: the callback is interrupt_gen_none with
        // a count of 0. The interrupt callback for its YM2203 is set in ym_three_cpu instead.
        m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, CLOCK, snd_r, snd_w, nullptr, nullptr, interrupt_gen_none, 0,
                           nullptr, 0, nullptr};
    }
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = mp.init;
    m.screen_width = 320;
    m.screen_height = 256;
    // The limits are inclusive, so the picture is 320 by 224: 16 lines are hidden at the top and
    // 16 at the bottom of the 256.
    m.visible_area = {0, 319, 16, 239};
    m.gfxdecodeinfo = three ? gfx3 : gfx1;
    // The 16 colour codes of 16 pens from the graphics lists need exactly this many entries.
    m.total_colors = 256;
    m.color_table_len = 256;
    // The palette lives in RAM that the game can rewrite at any time, so colours must be allowed
    // to change while it runs.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = taitol_video_start;
    m.vh_stop = taitol_video_stop;
    m.vh_update = taitol_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, three ? &ym_three_cpu : &ym_one_cpu};
    return m;
}

}  // namespace

MachineDescription machine_fhawk = make_machine(Board::fhawk);
MachineDescription machine_raimais = make_machine(Board::raimais);
// All three champwr sets point to this one machine; they differ in their ROM lists.
MachineDescription machine_champwr = make_machine(Board::champwr);
MachineDescription machine_puzznic = make_machine(Board::puzznic);
MachineDescription machine_plotting = make_machine(Board::plotting);
MachineDescription machine_palamed = make_machine(Board::palamed);
MachineDescription machine_horshoes = make_machine(Board::horshoes);
MachineDescription machine_cachat = make_machine(Board::cachat);

namespace {

using namespace port_templates;

// With an impulse, a coin key counts as pressed for a fixed length however long it is held, so one
// press cannot be taken as a stuck coin slot. The length is 4 for fhawk and 1 for the other lists
// that use it.
constexpr uint32_t PULSE4 = IPF_IMPULSE | ipf_impulse_length(4);
constexpr uint32_t PULSE1 = IPF_IMPULSE | ipf_impulse_length(1);

// The mask is also the default, so a switch starts as "Off" with its bit set, and "On" clears the
// bit. SWITCH(0x08, ...) therefore reads 0x08 when off and 0x00 when on.
#define SWITCH(m, name) label(m, m, name), choice(m, "Off"), choice(0x00, "On")
#define UNK(m) SWITCH(m, "Unknown")
// F2 flips this switch on each press instead of holding it, so service mode stays on until the key
// is pressed again.
#define SERVICE                                                                                               \
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"),            \
        choice(0x00, "On")
// Coin A uses bits 4 and 5, Coin B bits 6 and 7, and both start at 1 coin for 1 credit with all
// bits set. As an example, a switch byte of 0xEF gives 0xEF & 0x30 = 0x20 for Coin A, that is 1
// coin for 2 credits.
#define COINS_JAPAN                                                                                           \
    label(0x30, 0x30, "Coin A"), choice(0x10, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),          \
        choice(0x00, "2 Coins/3 Credits"), choice(0x20, "1 Coin/2 Credits"), label(0xC0, 0xC0, "Coin B"),     \
        choice(0x40, "2 Coins/1 Credit"), choice(0xC0, "1 Coin/1 Credit"), choice(0x00, "2 Coins/3 Credits"), \
        choice(0x80, "1 Coin/2 Credits")
// The two slots have different tables here. With all bits set, Coin A gives 1 credit per coin but
// Coin B gives 2. The other settings make A dearer and B more generous.
#define COINS_WORLD                                                                                           \
    label(0x30, 0x30, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"),         \
        choice(0x20, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"), label(0xC0, 0xC0, "Coin B"),       \
        choice(0xC0, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"), choice(0x40, "1 Coin/4 Credits"), \
        choice(0x00, "1 Coin/6 Credits")
// For the second switch byte. The names go on counting from the first byte, so mask 0x01 is "Bit
// 8" and 0x80 is "Bit 15".
#define BITS_8_15                                                                                             \
    SWITCH(0x01, "Bit 8"), SWITCH(0x02, "Bit 9"), SWITCH(0x04, "Bit 10"), SWITCH(0x08, "Bit 11"),             \
        SWITCH(0x10, "Bit 12"), SWITCH(0x20, "Bit 13"), SWITCH(0x40, "Bit 14"), SWITCH(0x80, "Bit 15")
#define EIGHT_UNK UNK(0x01), UNK(0x02), UNK(0x04), UNK(0x08), UNK(0x10), UNK(0x20), UNK(0x40), UNK(0x80)
// For inputs that read 1 when idle and 0 when pressed: the mask is passed as the default too.
// Unused bits are given the same way with IPT_UNKNOWN, so they stay at 1.
#define LO(m, t) bit(m, m, t)
#define P2 IPF_PLAYER2
// Opens its own port and fills all 8 bits, so it must not follow a PORT_START written by the
// caller.
#define FHAWK_PLAYER(p)                                                                                       \
    PORT_START, LO(0x01, IPT_JOYSTICK_UP | (p)), LO(0x02, IPT_JOYSTICK_DOWN | (p)),                           \
        LO(0x04, IPT_JOYSTICK_LEFT | (p)), LO(0x08, IPT_JOYSTICK_RIGHT | (p)), LO(0x10, IPT_BUTTON1 | (p)),    \
        LO(0x20, IPT_BUTTON2 | (p)), LO(0xC0, IPT_UNKNOWN)
// Fills bits 3 to 6 only and opens no port. The caller writes PORT_START and supplies bits 0, 1, 2
// and 7 around it.
#define PUZZLE_PLAYER(p)                                                                                      \
    LO(0x08, IPT_JOYSTICK_UP | (p)), LO(0x10, IPT_JOYSTICK_DOWN | (p)), LO(0x20, IPT_JOYSTICK_LEFT | (p)),    \
        LO(0x40, IPT_JOYSTICK_RIGHT | (p))

}  // namespace

// Each PORT_START begins the next port number, and the sub CPU map reads the ports by number. The
// order must stay: two switch bytes, player 1, player 2, then coins and starts as port 4.
const InputPortTemplate input_ports_fhawk[] = {
    PORT_START, SWITCH(0x01, "Bit 0"), SWITCH(0x02, "Bit 1"), SERVICE, label(0x08, 0x08, "Sound"),
    choice(0x00, "Off"), choice(0x08, "On"), COINS_JAPAN,
    PORT_START, BITS_8_15,
    FHAWK_PLAYER(IPF_PLAYER1), FHAWK_PLAYER(P2),
    PORT_START, LO(0x01, IPT_TILT), LO(0x02, IPT_SERVICE1), LO(0x04, IPT_COIN1 | PULSE4), LO(0x08, IPT_COIN2 | PULSE4),
    LO(0x30, IPT_UNKNOWN), LO(0x40, IPT_START1), LO(0x80, IPT_START2), LIST_END,
};

// The coin bits have a default of 0x00, so they read 0 when idle and 1 when a coin goes in,
// opposite to the other inputs in that port. Using LO for them would make a coin appear inserted
// all the time. The Lives field also starts at 0x00, unlike the other switches in this list.
const InputPortTemplate input_ports_raimais[] = {
    PORT_START, UNK(0x01), UNK(0x02), SERVICE, UNK(0x08), COINS_JAPAN,
    PORT_START, UNK(0x01), UNK(0x02), UNK(0x04), UNK(0x08), label(0x30, 0x00, "Lives"), choice(0x30, "3?"),
    choice(0x20, "4?"), choice(0x10, "5?"), choice(0x00, "6?"), UNK(0x40), UNK(0x80),
    FHAWK_PLAYER(IPF_PLAYER1), FHAWK_PLAYER(P2),
    PORT_START, LO(0x01, IPT_TILT), LO(0x02, IPT_SERVICE1), bit(0x04, 0x00, IPT_COIN1 | PULSE1),
    bit(0x08, 0x00, IPT_COIN2 | PULSE1), LO(0x30, IPT_UNKNOWN), LO(0x40, IPT_START1), LO(0x80, IPT_START2), LIST_END,
};

// The ports are split by kind of control, not by player: port 2 has the buttons and starts of both
// players, port 3 the coins, and port 4 both joysticks. Player 2 has the low half of the joystick
// byte and player 1 the high half.
const InputPortTemplate input_ports_champwr[] = {
    PORT_START, SWITCH(0x01, "Bit 0"), SWITCH(0x02, "Bit 1"), SERVICE, SWITCH(0x08, "Bit 3"), COINS_WORLD,
    PORT_START, BITS_8_15,
    PORT_START, LO(0x01, IPT_BUTTON2), LO(0x02, IPT_BUTTON1), LO(0x04, IPT_START1), LO(0x08, IPT_START2),
    LO(0x10, IPT_BUTTON2 | P2), LO(0x20, IPT_BUTTON1 | P2), LO(0x40, IPT_TILT), LO(0x80, IPT_COIN3),
    PORT_START, LO(0x01, IPT_COIN2 | PULSE1), LO(0x02, IPT_COIN1 | PULSE1), LO(0xFC, IPT_UNKNOWN),
    PORT_START, LO(0x01, IPT_JOYSTICK_RIGHT | P2), LO(0x02, IPT_JOYSTICK_LEFT | P2), LO(0x04, IPT_JOYSTICK_DOWN | P2),
    LO(0x08, IPT_JOYSTICK_UP | P2), LO(0x10, IPT_JOYSTICK_RIGHT), LO(0x20, IPT_JOYSTICK_LEFT),
    LO(0x40, IPT_JOYSTICK_DOWN), LO(0x80, IPT_JOYSTICK_UP), LIST_END,
};

// Coin A is the only coin setting; bits 6 and 7 are plain unknown switches. The second button of
// both players sits in port 3, next to player 2's stick. Port 4 has no control and reads 0xFF.
const InputPortTemplate input_ports_puzznic[] = {
    PORT_START, UNK(0x01), UNK(0x02), SERVICE, UNK(0x08),
    label(0x30, 0x30, "Coin A"), choice(0x10, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),
    choice(0x00, "2 Coins/3 Credits"), choice(0x20, "1 Coin/2 Credits"), UNK(0x40), UNK(0x80),
    PORT_START, EIGHT_UNK,
    PORT_START, LO(0x01, IPT_COIN3), LO(0x02, IPT_COIN1), LO(0x04, IPT_START1), PUZZLE_PLAYER(IPF_PLAYER1),
    LO(0x80, IPT_BUTTON1),
    PORT_START, LO(0x01, IPT_BUTTON2), LO(0x02, IPT_BUTTON2 | P2), LO(0x04, IPT_START2), PUZZLE_PLAYER(P2),
    LO(0x80, IPT_BUTTON1 | P2),
    PORT_START, LO(0xFF, IPT_UNKNOWN), LIST_END,
};

// Same shape as the puzznic list, but each player port carries its own coin, and there is no fifth
// port.
const InputPortTemplate input_ports_plotting[] = {
    PORT_START, UNK(0x01), UNK(0x02), SERVICE, UNK(0x08), COINS_WORLD,
    PORT_START, EIGHT_UNK,
    PORT_START, LO(0x01, IPT_SERVICE1), LO(0x02, IPT_COIN1), LO(0x04, IPT_START1), PUZZLE_PLAYER(IPF_PLAYER1),
    LO(0x80, IPT_BUTTON1),
    PORT_START, LO(0x01, IPT_TILT), LO(0x02, IPT_COIN2), LO(0x04, IPT_START2), PUZZLE_PLAYER(P2),
    LO(0x80, IPT_BUTTON1 | P2), LIST_END,
};

// Also used by cachat, so a change here affects both games. Ports 2 to 4 are what the map reads at
// 0xA800 to 0xA802; player 2's buttons are alone in port 4.
const InputPortTemplate input_ports_palamed[] = {
    PORT_START, UNK(0x01), UNK(0x02), SERVICE, UNK(0x08),
    label(0x30, 0x30, "Coin A"), choice(0x00, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x30, "1 Coin/1 Credit"), choice(0x20, "1 Coin/2 Credits"),
    label(0xC0, 0xC0, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x40, "2 Coins/1 Credit"),
    choice(0xC0, "1 Coin/1 Credit"), choice(0x80, "1 Coin/2 Credits"),
    PORT_START, EIGHT_UNK,
    PORT_START, LO(0x01, IPT_SERVICE1), LO(0x02, IPT_TILT), LO(0x04, IPT_COIN1 | PULSE1), LO(0x08, IPT_COIN2 | PULSE1),
    LO(0x10, IPT_START1), LO(0x20, IPT_START2), LO(0x40, IPT_BUTTON1), LO(0x80, IPT_BUTTON2),
    PORT_START, LO(0x01, IPT_JOYSTICK_UP), LO(0x02, IPT_JOYSTICK_DOWN), LO(0x04, IPT_JOYSTICK_LEFT),
    LO(0x08, IPT_JOYSTICK_RIGHT), LO(0x10, IPT_JOYSTICK_UP | P2), LO(0x20, IPT_JOYSTICK_DOWN | P2),
    LO(0x40, IPT_JOYSTICK_LEFT | P2), LO(0x80, IPT_JOYSTICK_RIGHT | P2),
    PORT_START, LO(0x01, IPT_BUTTON1 | P2), LO(0x02, IPT_BUTTON2 | P2), LO(0xFC, IPT_UNKNOWN), LIST_END,
};

// The argument must be a string literal, because it is joined to each name by the preprocessor's
// neighbouring-literal rule: "Bit 0" "a" becomes "Bit 0a". The macro opens its own port.
#define EIGHT_BITS(s)                                                                                         \
    PORT_START, SWITCH(0x01, "Bit 0" s), SWITCH(0x02, "Bit 1" s), SWITCH(0x04, "Bit 2" s),                    \
        SWITCH(0x08, "Bit 3" s), SWITCH(0x10, "Bit 4" s), SWITCH(0x20, "Bit 5" s), SWITCH(0x40, "Bit 6" s),    \
        SWITCH(0x80, "Bit 7" s)

// Eight ports in all. Both buttons are player 1's although they are in different ports, 2 and 3.
// The four lettered groups must stay last and in order, as ports 4 to 7 are read at fixed
// addresses.
const InputPortTemplate input_ports_horshoes[] = {
    PORT_START, SWITCH(0x01, "Bit 0"), SWITCH(0x02, "Bit 1"), SERVICE, SWITCH(0x08, "Bit 3"), SWITCH(0x10, "Bit 4"),
    SWITCH(0x20, "Bit 5"), SWITCH(0x40, "Bit 6"), SWITCH(0x80, "Bit 7"),
    PORT_START, BITS_8_15,
    PORT_START, LO(0x01, IPT_COIN3), LO(0x02, IPT_COIN1), LO(0x7C, IPT_UNKNOWN), LO(0x80, IPT_BUTTON1),
    PORT_START, LO(0x01, IPT_TILT), LO(0x02, IPT_COIN2), LO(0x7C, IPT_UNKNOWN), LO(0x80, IPT_BUTTON2),
    EIGHT_BITS("a"), EIGHT_BITS("b"), EIGHT_BITS("c"), EIGHT_BITS("d"), LIST_END,
};

namespace {

// The file is loaded twice. For 0x20000 bytes the second copy overwrites the first from 0x10000
// on, leaving the first 64 KB at 0 for the fixed code and the complete file at 0x10000 for
// banking. The region must therefore be at least 0x10000 larger than the file.
#define CPU1_FIRST(g, size) ROM_LOAD(g ".81.0", 0x00000, size, 0), ROM_RELOAD(0x10000, size)
// The file number is turned into text, so GFX("fhawk", 1, ...) loads "fhawk.89.1". It has to be a
// plain digit; a constant's name would end up in the file name.
#define GFX(g, n, at, size) ROM_LOAD(g ".89." #n, at, size, 0)
// The region may be released once the graphics are decoded, so nothing that runs later may read
// tile data from it.
#define GFX_REGION(size) ROM_REGION(size, MEMREGION_GFX1 | MEMREGION_DISPOSE)

// The second program file follows the reloaded first one at 0x30000 and ends at 0xB0000, the
// region size. The sub CPU ROM uses the same double load for its bank window. The graphics files
// cover 0x100000 of the 0x180000 bytes, that is characters 0 to 32767; the region keeps the full
// size because the three-CPU layouts span it.
const RomModule rom_fhawk[] = {
    ROM_REGION(0xB0000, MEMREGION_CPU1), CPU1_FIRST("fhawk", 0x20000), ROM_LOAD("fhawk.81.1", 0x30000, 0x80000, 0),
    ROM_REGION(0x30000, MEMREGION_CPU2), ROM_LOAD("fhawk.82.0", 0, 0x20000, 0), ROM_RELOAD(0x10000, 0x20000),
    ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("fhawk.83.0", 0, 0x10000, 0),
    GFX_REGION(0x180000), GFX("fhawk", 0, 0, 0x80000), GFX("fhawk", 1, 0x80000, 0x80000), ROM_LIST_END()};
// The sub CPU ROM is loaded once, without a reload, since its map has no bank window.
const RomModule rom_raimais[] = {
    ROM_REGION(0xB0000, MEMREGION_CPU1), CPU1_FIRST("raimais", 0x20000), ROM_LOAD("raimais.81.1", 0x30000, 0x80000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("raimais.82.0", 0, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("raimais.83.0", 0, 0x10000, 0),
    GFX_REGION(0x180000), GFX("raimais", 0, 0, 0x80000), GFX("raimais", 1, 0x80000, 0x80000), ROM_LIST_END()};
// One list for the three regional sets, which have the same files and sizes under different names.
// The argument must be a string literal because it is joined to the file suffixes. The third
// graphics file fills the region up to 0x180000.
#define CHAMPWR_SET(g)                                                                                        \
    ROM_REGION(0xF0000, MEMREGION_CPU1), CPU1_FIRST(g, 0x20000), ROM_LOAD(g ".81.1", 0x30000, 0x20000, 0),    \
        ROM_LOAD(g ".81.2", 0x50000, 0x20000, 0), ROM_REGION(0x30000, MEMREGION_CPU2),                       \
        ROM_LOAD(g ".82.0", 0, 0x20000, 0), ROM_RELOAD(0x10000, 0x20000), ROM_REGION(0x10000, MEMREGION_CPU3),  \
        ROM_LOAD(g ".83.0", 0, 0x10000, 0), GFX_REGION(0x180000), GFX(g, 0, 0, 0x80000),                       \
        GFX(g, 1, 0x80000, 0x80000), GFX(g, 2, 0x100000, 0x80000), ROM_LIST_END()
const RomModule rom_champwr[] = {CHAMPWR_SET("champwr")};
const RomModule rom_champwru[] = {CHAMPWR_SET("champwru")};
const RomModule rom_champwrj[] = {CHAMPWR_SET("champwrj")};
// File 1 goes to 0x40000, not directly after file 0, because the layout takes two planes from each
// half. Each file fills half of its part, which gives data for 0x20000 / 16 = 8192 characters.
const RomModule rom_puzznic[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1), CPU1_FIRST("puzznic", 0x20000),
    ROM_REGION(0x800, MEMREGION_CPU2), ROM_LOAD("puzznic.82.0", 0, 0x800, 0),
    GFX_REGION(0x80000), GFX("puzznic", 0, 0, 0x20000), GFX("puzznic", 1, 0x40000, 0x20000), ROM_LIST_END()};
const RomModule rom_plotting[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1), CPU1_FIRST("plotting", 0x10000),
    GFX_REGION(0x80000), GFX("plotting", 0, 0, 0x10000), GFX("plotting", 1, 0x40000, 0x10000), ROM_LIST_END()};
const RomModule rom_palamed[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1), CPU1_FIRST("palamed", 0x20000),
    GFX_REGION(0x80000), GFX("palamed", 0, 0, 0x20000), GFX("palamed", 1, 0x40000, 0x20000), ROM_LIST_END()};
// Each file is split into two 64 KB parts, and ROM_CONTINUE places the second part of the file
// just named, so it must directly follow its load. The first half of the region ends up as file 0,
// file 2, file 0, file 2 in 64 KB steps; files 1 and 3 fill the second half the same way.
const RomModule rom_horshoes[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1), CPU1_FIRST("horshoes", 0x20000), GFX_REGION(0x80000),
    GFX("horshoes", 0, 0x00000, 0x10000), ROM_CONTINUE(0x20000, 0x10000),
    GFX("horshoes", 1, 0x40000, 0x10000), ROM_CONTINUE(0x60000, 0x10000),
    GFX("horshoes", 2, 0x10000, 0x10000), ROM_CONTINUE(0x30000, 0x10000),
    GFX("horshoes", 3, 0x50000, 0x10000), ROM_CONTINUE(0x70000, 0x10000), ROM_LIST_END()};
// Here files 0 and 1 simply follow each other in the first half, and files 2 and 3 in the second,
// so no file needs splitting.
const RomModule rom_cachat[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1), CPU1_FIRST("cachat", 0x20000), GFX_REGION(0x80000),
    GFX("cachat", 0, 0, 0x20000), GFX("cachat", 1, 0x20000, 0x20000), GFX("cachat", 2, 0x40000, 0x20000),
    GFX("cachat", 3, 0x60000, 0x20000), ROM_LIST_END()};

}  // namespace

// Goes into the last field of an entry by OR with the GAME_ flags, so its bits must not overlap
// theirs.
constexpr uint32_t LEFT = 6;

// A const object at namespace scope is private to its source file by default; extern makes the
// entries visible to the game list.
extern const GameEntry driver_fhawk = {"taitol", &driver_root, "fhawk", "Fighting Hawk (Japan)", "1988",
                                       "Taito Corporation", &machine_fhawk, input_ports_fhawk, nullptr, rom_fhawk,
                                       LEFT | GAME_SILENT};
extern const GameEntry driver_raimais = {"taitol", &driver_root, "raimais", "Raimais (Japan)", "1988",
                                         "Taito Corporation", &machine_raimais, input_ports_raimais, nullptr,
                                         rom_raimais, GAME_BROKEN | GAME_SILENT};
extern const GameEntry driver_champwr = {"taitol", &driver_root, "champwr", "Champion Wrestler (World)", "1989",
                                         "Taito Corporation Japan", &machine_champwr, input_ports_champwr, nullptr,
                                         rom_champwr, GAME_SILENT};
// The second field names driver_champwr instead of driver_root, marking this set as a variant of
// that one. Machine and inputs are shared, so only the ROM list, the names and the maker differ.
extern const GameEntry driver_champwru = {"taitol", &driver_champwr, "champwru", "Champion Wrestler (US)", "1989",
                                          "Taito America Corporation", &machine_champwr, input_ports_champwr,
                                          nullptr, rom_champwru, GAME_SILENT};
extern const GameEntry driver_champwrj = {"taitol", &driver_champwr, "champwrj", "Champion Wrestler (Japan)",
                                          "1989", "Taito Corporation", &machine_champwr, input_ports_champwr,
                                          nullptr, rom_champwrj, GAME_SILENT};
extern const GameEntry driver_puzznic = {"taitol", &driver_root, "puzznic", "Puzznic (Japan)", "1989",
                                         "Taito Corporation", &machine_puzznic, input_ports_puzznic, nullptr,
                                         rom_puzznic, 0};
extern const GameEntry driver_plotting = {"taitol", &driver_root, "plotting", "Plotting (World)", "1989",
                                          "Taito Corporation Japan", &machine_plotting, input_ports_plotting,
                                          nullptr, rom_plotting, 0};
extern const GameEntry driver_palamed = {"taitol", &driver_root, "palamed", "Palamedes (Japan)", "1990",
                                         "Taito Corporation", &machine_palamed, input_ports_palamed, nullptr,
                                         rom_palamed, 0};
extern const GameEntry driver_horshoes = {"taitol", &driver_root, "horshoes", "American Horseshoes (US)", "1990",
                                          "Taito America Corporation", &machine_horshoes, input_ports_horshoes,
                                          nullptr, rom_horshoes, LEFT | GAME_BROKEN};
// Has its own machine for the extra bank register address but takes palamed's input list, which
// fits because both maps read the ports through PALAMED_READS.
extern const GameEntry driver_cachat = {"taitol", &driver_root, "cachat", "Cachat (Japan)", "1993",
                                        "Taito Corporation", &machine_cachat, input_ports_palamed, nullptr,
                                        rom_cachat, 0};
