// The Taito L system: see the header.
//
// The three buffers (video RAM, palette RAM, the empty page) are allocated
// zeroed at the first machine init of a game, kept across resets as RAM is,
// and freed when the video stops. They lie in one block with 64 KB of zeros
// on either side: the core lets a program counter that entered a window run
// over the whole address space from the window's base until its next jump.
#include "boardlogic/taitol.h"
#include "boardlogic/z80_bank_window.h"

#include <cstdlib>

#include "boardvideo/taitol.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "soundchips/ym2203.h"
#include "video/palette.h"

uint8_t* taitol_videoram = nullptr;
uint8_t* taitol_shared_ram = nullptr;

namespace {

using PageHandler = void (*)(uint32_t, uint32_t);

uint8_t* buffers = nullptr;
uint8_t* palette_page = nullptr;
uint8_t* empty_page = nullptr;
Z80BankArena main_arena, sub_arena;
constexpr size_t GUARD = 0x10000;

// Last value written for each window. It lets a repeated select be skipped, so it has to agree
// with base_of and handler_of.
uint8_t select_of[4];
uint8_t* base_of[4];
PageHandler handler_of[4];
uint8_t vector[3];
uint8_t irq_enable = 0;
int rom_bank = 0, rom_bank_top = 0;
int sub_bank = 0, sub_bank_top = 0;
int ym_select = 0;   // kept across resets
int mux_select = 0;  // kept across resets
// Indexed by YM port (0 for A, 1 for B), then by ym_select. A null entry reads as 0xFF.
uint32_t (*port_reader[2][2])(uint32_t) = {};
int32_t generation = 0;  // timers armed before a reset are ignored after it
int32_t page_calls = 0;

// Indexed by select value minus 0x14. The same index times 0x1000 is the page's offset in video
// RAM, so the order here is fixed: select 0x1A gives index 6, the text page at 0x6000.
const PageHandler video_pages[12] = {
    taitol_charram_page0_w, taitol_charram_page1_w, taitol_charram_page2_w, taitol_charram_page3_w,
    taitol_bg1_page_w,      taitol_bg2_page_w,      taitol_text_page_w,     taitol_scroll_page_w,
    taitol_charram_page4_w, taitol_charram_page5_w, taitol_charram_page6_w, taitol_charram_page7_w,
};

// Windows 0-3 are memory banks 2-5. Bank 1 is the main ROM window and bank 6 the sub CPU's.
void map_window(int n) { set_memory_bank(n + 2, base_of[n]); }

// Changes the select, base and write handler together, then remaps. If they disagreed, a write
// would reach one page and notify the handler of another.
void select_page(int n, uint8_t v) {
    select_of[n] = v;
    if (v >= 0x14 && v <= 0x1F) {
        base_of[n] = taitol_videoram + (v - 0x14) * 0x1000;
        handler_of[n] = video_pages[v - 0x14];
    } else if (v == 0x80) {
        base_of[n] = palette_page;
        handler_of[n] = taitol_palette_page_w;
    } else {
        logerror("unknown rambankswitch %d, %02x (%04x)\n", n, v, unsigned(active_cpu_pc()));
        // An unknown select reads as zeros, and its null handler keeps it from touching any video
        // state.
        base_of[n] = empty_page;
        handler_of[n] = nullptr;
    }
    map_window(n);
}

void window_write(int n, uint32_t offset, uint32_t data) {
    // The empty page keeps its zeros: writes there are dropped.
    if (!base_of[n] || base_of[n] == empty_page || offset >= 0x1000) return;
    // A byte that does not change stops here, so page handlers run only for real changes. The
    // store below must come before the handler call, because taitol_palette_page_w reads the new
    // value back from the page.
    if (base_of[n][offset] == uint8_t(data)) return;
    base_of[n][offset] = uint8_t(data);
    if (handler_of[n]) {
        page_calls++;
        handler_of[n](offset, data & 0xFF);
    }
}

// A bank window of `size` bytes inside its region, or a page of 0xFF bytes.
uint8_t* bank_window(Z80BankArena& arena, uint32_t region, int32_t offset, int32_t size, uint32_t row_start) {
    bool outside = false;
    uint8_t* base = z80_bank_window(arena, memory_region_base(region), memory_region_size(region), offset, size,
                                    row_start, outside);
    if (outside) logerror("bank at %06x lies past its region\n", unsigned(offset));
    return base;
}

// The parameter holds the generation above bit 0 and the vector number in bit 0: generation 5,
// vector 1 is 11, and 11 >> 1 gives 5 again. The vector is read when the timer fires, so a change
// made after arming still counts.
void irq_timer(int32_t parameter) {
    if (parameter >> 1 != generation) return;
    raise_cpu_interrupt(0, vector[parameter & 1]);
}

// Converts main CPU cycles to seconds; at the fallback clock, 20000 cycles are about 6 ms.
void arm(int which, double cycles) {
    const double clock = Machine->drv ? Machine->drv->cpu[0].clock : 3332640.0;
    timer_arm_once(cycles / clock, generation << 1 | which, irq_timer);
}

void common_init() {
    if (!buffers) {
        // The 0xE000 bytes are 0xC000 of video RAM, then 0x1000 of palette RAM, then the 0x1000
        // empty page.
        buffers = static_cast<uint8_t*>(std::calloc(GUARD + 0xE000 + GUARD, 1));
        if (buffers) {
            taitol_videoram = buffers + GUARD;
            palette_page = taitol_videoram + 0xC000;
            empty_page = palette_page + 0x1000;
        }
    }
    // Timers still pending from before this reset now carry an older generation, and irq_timer
    // drops them.
    generation++;
    vector[0] = vector[1] = vector[2] = 0;
    irq_enable = 0;
    for (int n = 0; n < 4; n++) {
        // 0x80 is the palette page's select, matching the base set below. Otherwise
        // taitol_rambank_w could skip a write that needed a remap.
        select_of[n] = 0x80;
        // Without the buffers the windows still need memory behind them, so the arena's bytes are
        // mapped with no handler.
        base_of[n] = palette_page ? palette_page : main_arena.bytes;
        handler_of[n] = palette_page ? taitol_palette_page_w : nullptr;
        map_window(n);
    }
    // Must go with the mapping of bank 0 below, since the ROM bank writes ignore a number equal to
    // the current one. The two top values are kept, so a size is logged only when a higher bank is
    // chosen.
    sub_bank = rom_bank = 0;
    set_memory_bank(1, bank_window(main_arena, MEMREGION_CPU1, 0x10000, 0x2000, 0x6000));
    if (memory_region_base(MEMREGION_CPU2) && Machine->drv && Machine->drv->cpu[1].cpu_type)
        set_memory_bank(6, bank_window(sub_arena, MEMREGION_CPU2, 0x10000, 0x4000, 0x8000));
    taitol_decode_ram_characters();
    taitol_set_scroll_bases(484, 474);
    // Clears the previous board's readers, so a board's init has to call readers() after
    // common_init().
    for (auto& r : port_reader) r[0] = r[1] = nullptr;
}

void readers(uint32_t (*a0)(uint32_t), uint32_t (*a1)(uint32_t), uint32_t (*b0)(uint32_t),
             uint32_t (*b1)(uint32_t)) {
    port_reader[0][0] = a0, port_reader[0][1] = a1, port_reader[1][0] = b0, port_reader[1][1] = b1;
}

uint32_t port_read(int port) {
    uint32_t (*r)(uint32_t) = port_reader[port][ym_select & 1];
    return r ? r(0) : 0xFF;
}

}  // namespace

// Nulling the pointers makes the next common_init() allocate again. Until then window_write() and
// the palette handler drop what they get.
void taitol_free_buffers() {
    std::free(buffers);
    buffers = taitol_videoram = palette_page = empty_page = nullptr;
    for (uint8_t*& b : base_of) b = nullptr;
}

void taitol_reset_state() {
    ym_select = 0;
    mux_select = 0;
    page_calls = 0;
    taitol_video_reset_state();
}

int32_t taitol_page_handler_calls() { return page_calls; }

// Enable bit 2 interrupts at once with vector 2, and -1 means no immediate interrupt. Bits 0 and 1
// arm timers, so vector 1 comes 10000 cycles later and vector 0 after 20000.
int32_t taitol_interrupt() {
    if (irq_enable & 1) arm(0, 20000);
    if (irq_enable & 2) arm(1, 10000);
    return (irq_enable & 4) ? vector[2] : -1;
}

void taitol_irq_vector_w(uint32_t offset, uint32_t data) {
    if (offset < 3) vector[offset] = uint8_t(data);
}
uint32_t taitol_irq_vector_r(uint32_t offset) { return offset < 3 ? vector[offset] : 0xFF; }
void taitol_irq_enable_w(uint32_t, uint32_t data) { irq_enable = uint8_t(data); }
uint32_t taitol_irq_enable_r(uint32_t) { return irq_enable; }

void taitol_rambank_w(uint32_t offset, uint32_t data) {
    const int n = int(offset & 3);
    // Selecting the current page again is skipped, as is any select while there are no buffers.
    if (select_of[n] == uint8_t(data) || !taitol_videoram) return;
    select_page(n, uint8_t(data));
}
uint32_t taitol_rambank_r(uint32_t offset) { return select_of[offset & 3]; }

// Bank n starts at 0x10000 + n * 0x2000, so bank 3 is at 0x16000 and logs a size of 0x8000 if it
// is the highest so far.
void taitol_rombank_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (int(data) == rom_bank) return;
    if (int(data) > rom_bank_top) {
        rom_bank_top = int(data);
        logerror("New rom size : %x\n", unsigned((data + 1) * 0x2000));
    }
    rom_bank = int(data);
    set_memory_bank(1, bank_window(main_arena, MEMREGION_CPU1, 0x10000 + rom_bank * 0x2000, 0x2000, 0x6000));
}
uint32_t taitol_rombank_r(uint32_t) { return uint32_t(rom_bank); }

void taitol_bank0_w(uint32_t offset, uint32_t data) { window_write(0, offset, data); }
void taitol_bank1_w(uint32_t offset, uint32_t data) { window_write(1, offset, data); }
void taitol_bank2_w(uint32_t offset, uint32_t data) { window_write(2, offset, data); }
void taitol_bank3_w(uint32_t offset, uint32_t data) { window_write(3, offset, data); }

uint32_t taitol_ym_select0_r(uint32_t offset) {
    // Set before the chip is read, so that a port read made during that call already uses the
    // matching reader. The choice stays until the other select address is read.
    ym_select = 0;
    return YM2203_data_0_r(offset);
}
uint32_t taitol_ym_select1_r(uint32_t offset) {
    ym_select = 1;
    return YM2203_data_0_r(offset);
}
uint32_t taitol_ym_porta_r(uint32_t) { return port_read(0); }
uint32_t taitol_ym_portb_r(uint32_t) { return port_read(1); }
void taitol_ym_porta_w(uint32_t, uint32_t) {}
void taitol_ym_irq(int32_t state) { drive_irq_line(2, 0, state ? 1 : 0); }

void raimais_mux_select_w(uint32_t, uint32_t data) { mux_select = int(data & 0xFF); }
// Selects 0-3 read input ports 0-3 and select 7 reads port 4. Other values are logged and read as
// 0xFF.
uint32_t raimais_mux_r(uint32_t) {
    if (mux_select <= 3) return read_input_port(mux_select) & 0xFF;
    if (mux_select == 7) return read_input_port(4) & 0xFF;
    logerror("Mux read from unknown port %d (%04x)\n", mux_select, unsigned(active_cpu_pc()));
    return 0xFF;
}
void raimais_mux_w(uint32_t offset, uint32_t data) {
    if (mux_select == 4)
        taitol_sub_control_w(offset, data);
    else
        logerror("Mux read to unknown port %d, %02x (%04x)\n", mux_select, unsigned(data & 0xFF),
                 unsigned(active_cpu_pc()));
}

void taitol_palette_page_w(uint32_t offset, uint32_t) {
    if (!palette_page) return;
    // A colour is two bytes, and a write to either one recomputes it from both.
    offset &= 0xFFE;
    if (offset >= 0x200) {
        logerror("Large palette ? %03x (%04x)\n", unsigned(offset), unsigned(active_cpu_pc()));
        return;
    }
    const uint8_t a = palette_page[offset], b = palette_page[offset + 1];
    // Each nibble times 17 spreads 0-15 over 0-255. Bytes 0x21 and 0x03 give 17, 34 and 51.
    palette_change_color(int(offset / 2), uint8_t((a & 0x0F) * 17), uint8_t((a >> 4) * 17), uint8_t((b & 0x0F) * 17));
}

uint32_t taitol_shared_r(uint32_t offset) {
    return taitol_shared_ram && offset < 0x2000 ? taitol_shared_ram[offset] : 0xFF;
}
void taitol_shared_w(uint32_t offset, uint32_t data) {
    if (taitol_shared_ram && offset < 0x2000) taitol_shared_ram[offset] = uint8_t(data);
}

// Only the low four bits count, so there are 16 banks of 0x4000 bytes; bank 2 starts at 0x18000.
void taitol_rombank2_w(uint32_t, uint32_t data) {
    const int v = int(data & 0x0F);
    if (v == sub_bank) return;
    if (v > sub_bank_top) {
        sub_bank_top = v;
        logerror("New rom2 size : %x\n", unsigned((v + 1) * 0x4000));
    }
    sub_bank = v;
    set_memory_bank(6, bank_window(sub_arena, MEMREGION_CPU2, 0x10000 + v * 0x4000, 0x4000, 0x8000));
}
uint32_t taitol_rombank2_r(uint32_t) { return uint32_t(sub_bank); }
void taitol_sub_control_w(uint32_t, uint32_t) {}

void fhawk_machine_init() { common_init(); }
void raimais_machine_init() { common_init(); }
void champwr_machine_init() { common_init(); }
void puzznic_machine_init() {
    common_init();
    readers(read_input_port_0_r, read_input_port_1_r, read_input_port_2_r, read_input_port_3_r);
}
void plotting_machine_init() { puzznic_machine_init(); }
void horshoes_machine_init() { puzznic_machine_init(); }
void palamed_machine_init() {
    common_init();
    // Only the first select has inputs here; the second reads 0xFF on both ports.
    readers(read_input_port_0_r, nullptr, read_input_port_1_r, nullptr);
}
void cachat_machine_init() {
    palamed_machine_init();
    // Has to follow the shared init, which sets the scroll bases to 484 and 474.
    taitol_set_scroll_bases(535, 538);
}
