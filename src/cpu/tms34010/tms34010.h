// The TMS34010 graphics processor core: row 37 of the CPU-type table.
//
// Every address of this CPU counts bits. Memory is the 29-bit little-endian
// bus, reached at byte address = bit address >> 3 in 16-bit words. The chip
// has two files of fifteen registers sharing one stack pointer, a status
// register whose field sizes drive the bit-field moves, and 32 on-chip I/O
// registers (display timing, host interface, interrupts, pixel settings).
//
// Built here: the frame (context, execute loop, interrupts, reset, the CPU
// interface), the I/O registers with the host interface and the display
// timers, the general instructions and the field moves of every size, and
// the graphics instructions: XY arithmetic, pixel access with its one-word
// cache and raster operations, PIXT, DRAV, LINE, PIXBLT and FILL
// (tms34010gfx.cpp).
#pragma once
#include <array>
#include <cstdint>

#include "core/cpuintrf.h"
#include "core/memory.h"

// Bit-field access. A field of w bits (1..32) starts at any bit address; the
// tables are indexed by the 5-bit field-size code of the status register, so
// entry 0 is the 32-bit field and entry n the n-bit field. The write stores
// the low w bits of the value and keeps every other bit of memory; the reads
// give the field zero- or sign-extended to 32 bits.
using Tms34010FieldWrite = void (*)(uint32_t bit_address, uint32_t value);
using Tms34010FieldRead = int32_t (*)(uint32_t bit_address);

extern const std::array<Tms34010FieldWrite, 32> tms34010_field_write_table;
extern const std::array<Tms34010FieldRead, 32> tms34010_field_read_table;
// Entry 0 is the zero-extending 32-bit read itself.
extern const std::array<Tms34010FieldRead, 32> tms34010_field_read_signed_table;

// Pixel access: 20 writers (replace, raster operation, transparent, both;
// pixel sizes 1, 2, 4, 8, 16) and 5 readers, and the raster operations.
using Tms34010PixelWrite = int32_t (*)(uint32_t bit_address, uint32_t colour);
using Tms34010PixelRead = uint32_t (*)(uint32_t bit_address);
using Tms34010RasterOp = uint32_t (*)(uint32_t source, uint32_t destination);
struct Tms34010PixelFunction {
    Tms34010PixelWrite write;  // entries 0-19
    Tms34010PixelRead read;    // entries 20-24
};
extern const std::array<Tms34010PixelFunction, 25> tms34010_pixel_function_table;
// Entry 0 and entries 22-31 are none (plain replace).
extern const std::array<Tms34010RasterOp, 32> tms34010_raster_op_table;

// The record a TMS34010 CPU slot gives as its reset parameter; none means
// all zero.
struct TMS34010Config {
    uint8_t halt_on_reset;  // start halted; take the reset vector when a host releases the CPU
    void (*output_int)(int32_t state);  // the interrupt to the host rises (1) or falls (0)
    void (*to_shiftreg)(uint32_t bit_address, uint16_t* buffer);
    void (*from_shiftreg)(uint32_t bit_address, uint16_t* buffer);
    void (*display_addr_changed)(uint32_t address, int32_t row_step, int32_t scanline);
    void (*display_int_callback)(int32_t scanline);
};

// I/O register numbers: register n at byte offset 2n of the 64-byte block
// the boards map at byte address 0x18000000.
enum : uint32_t {
    TMS34010_HESYNC, TMS34010_HEBLNK, TMS34010_HSBLNK, TMS34010_HTOTAL, TMS34010_VESYNC, TMS34010_VEBLNK,
    TMS34010_VSBLNK, TMS34010_VTOTAL, TMS34010_DPYCTL, TMS34010_DPYSTART, TMS34010_DPYINT, TMS34010_CONTROL,
    TMS34010_HSTDATA, TMS34010_HSTADRL, TMS34010_HSTADRH, TMS34010_HSTCTLL, TMS34010_HSTCTLH, TMS34010_INTENB,
    TMS34010_INTPEND, TMS34010_CONVSP, TMS34010_CONVDP, TMS34010_PSIZE, TMS34010_PMASK,
    TMS34010_DPYTAP = 27, TMS34010_HCOUNT, TMS34010_VCOUNT, TMS34010_DPYADR, TMS34010_REFCNT
};

// Interrupt bits of INTENB and INTPEND.
constexpr uint16_t TMS34010_INT_X1 = 0x0002;
constexpr uint16_t TMS34010_INT_X2 = 0x0004;
constexpr uint16_t TMS34010_INT_NMI = 0x0100;
constexpr uint16_t TMS34010_INT_HI = 0x0200;
constexpr uint16_t TMS34010_INT_DI = 0x0400;
constexpr uint16_t TMS34010_INT_WV = 0x0800;

// Vectors (bit addresses of the 32-bit vector words).
constexpr uint32_t TMS34010_VECTOR_RESET = 0xFFFFFFE0;
constexpr uint32_t TMS34010_VECTOR_X1 = 0xFFFFFFC0;
constexpr uint32_t TMS34010_VECTOR_X2 = 0xFFFFFFA0;
constexpr uint32_t TMS34010_VECTOR_NMI = 0xFFFFFEE0;
constexpr uint32_t TMS34010_VECTOR_HI = 0xFFFFFEC0;
constexpr uint32_t TMS34010_VECTOR_DI = 0xFFFFFEA0;
constexpr uint32_t TMS34010_VECTOR_WV = 0xFFFFFE80;
constexpr uint32_t TMS34010_VECTOR_ILLEGAL = 0xFFFFFC20;

// The register files: B register n is element 16n, A register n element
// 225 + n, so A15 and B15 are both element 240, the stack pointer.
constexpr uint32_t TMS34010_SP_INDEX = 240;
constexpr uint32_t tms34010_a(uint32_t n) { return 225 + n; }
constexpr uint32_t tms34010_b(uint32_t n) { return 16 * n; }

// Register numbers of get/set register.
enum : int32_t { TMS34010_PC = 1, TMS34010_SP, TMS34010_ST, TMS34010_A0, TMS34010_B0 = TMS34010_A0 + 15 };

struct TMS34010Context {
    uint32_t op;    // the opcode word being executed
    uint32_t pc;    // bit address; already past the opcode while it executes
    uint32_t st;    // copy read by register 3 and the texts only
    int32_t regs[241];
    uint32_t N, C, Z, V, P, IE;  // non-zero = set, except Z: set when the word is 0
    uint32_t FE0, FE1, FS0, FS1;
    uint32_t field_step[2];
    uint16_t ioregs[32];
    uint16_t reset_deferred;
    Tms34010FieldWrite field_write[2];
    Tms34010FieldRead field_read[2];
    Tms34010PixelWrite pixel_write;
    Tms34010PixelRead pixel_read;
    uint32_t transparency;
    uint32_t window_checking;
    Tms34010RasterOp raster_op;
    uint32_t pixel_cache_address;  // 0xFFFFFFE0: empty
    uint32_t pixel_cache_word;
    uint32_t pixel_cache_dirty;
    uint32_t xy_y_shift;
    uint32_t pixel_size_shift;
    uint16_t* shiftreg;       // 8 KB, owned by the core, one per CPU slot
    uint8_t* stack_base;      // recorded only
    IrqCallback irq_callback;
    int32_t last_update_vcount;
    const TMS34010Config* config;
};

extern int32_t tms34010_icount;
extern TMS34010Context tms34010_context;  // the live context
extern const CpuCoreOps tms34010_core_ops;

void tms34010_cpu_reset(const void* param);
void tms34010_cpu_exit();
int32_t tms34010_cpu_execute(int32_t cycles);
uint32_t tms34010_cpu_get_context(void* buffer);
void tms34010_cpu_set_context(const void* buffer);
uint32_t tms34010_cpu_get_pc();
void tms34010_cpu_set_pc(uint32_t value);
uint32_t tms34010_cpu_get_sp();
void tms34010_cpu_set_sp(uint32_t value);
uint32_t tms34010_cpu_get_reg(int32_t regnum);
void tms34010_cpu_set_reg(int32_t regnum, uint32_t value);
void tms34010_cpu_set_nmi_line(int32_t state);
void tms34010_cpu_set_irq_line(int32_t line, int32_t state);
void tms34010_cpu_set_irq_callback(IrqCallback callback);
void tms34010_cpu_internal_interrupt(int32_t bits);
const char* tms34010_cpu_info(const void* context, int32_t query);
int32_t tms34010_cpu_dasm(char* buffer, uint32_t pc);

// Services the boards call.
void tms34010_set_stack_base(int cpu, uint8_t* base, uint32_t offset);
uint32_t tms34010_read_cpu_dpystart(int cpu);
int32_t tms34010_display_blanked(int cpu);
uint32_t tms34010_ioreg_r(uint32_t offset);
void tms34010_ioreg_w(uint32_t offset, uint32_t data);
void tms34010_host_control_w(int cpu, int32_t reg, uint32_t data);
uint32_t tms34010_host_control_r(int cpu, int32_t reg);
// The same two services under the names some boards use.
inline void tms34010_set_stack_memory(int cpu, uint8_t* base, uint32_t offset) {
    tms34010_set_stack_base(cpu, base, offset);
}
inline int32_t tms34010_display_disabled(int cpu) { return tms34010_display_blanked(cpu); }

// The I/O register logic and the display timing (tms34010io.cpp).
void tms34010_write_ioreg_of(int cpu, TMS34010Context* context, uint32_t offset, uint32_t data);
uint32_t tms34010_read_ioreg_of(int cpu, TMS34010Context* context, uint32_t offset);
void tms34010_reset_display_timers(int cpu, TMS34010Context* context);
void tms34010_update_display_address(TMS34010Context* context, int32_t vcount);
void tms34010_dpyint_callback(int32_t cpu);
void tms34010_vsblnk_callback(int32_t cpu);
// The context of CPU n: its saved copy while another TMS34010 runs, else
// the live one.
TMS34010Context* tms34010_context_of(int cpu);
// Forgets the per-CPU tables that outlive a game (stack bases, timer
// references, the host-access state); for tests.
void tms34010_forget_tables();
void tms34010_clear_shiftreg_buffers();
// Called by reset: forget the timer references when a machine stopped.
void tms34010_io_reset(int cpu);
void tms34010_io_exit();

// Routines the instruction handlers share.
uint32_t tms34010_get_st();
void tms34010_set_st(uint32_t value);
void tms34010_set_field_functions();
void tms34010_set_pixel_functions();
void tms34010_set_raster_op();
void tms34010_check_interrupt();
uint32_t tms34010_read_long(uint32_t bit_address);
int32_t tms34010_read_byte(uint32_t bit_address);
void tms34010_write_byte(uint32_t bit_address, uint32_t value);
void tms34010_status_reset();
void tms34010_push(uint32_t value);
uint32_t tms34010_pop();

// Shift-register hooks.
uint32_t tms34010_read_pixel_shiftreg(uint32_t bit_address);
int32_t tms34010_write_pixel_shiftreg(uint32_t bit_address, uint32_t value);
uint32_t tms34010_shiftreg_word_r(uint32_t byte_address);
void tms34010_shiftreg_word_w(uint32_t byte_address, uint32_t value);
uint32_t tms34010_shiftreg_peek_r(uint32_t byte_address);

// Opcode handlers: one per 16 opcodes, indexed by opcode >> 4.
using Tms34010Handler = void (*)();
// The graphics handlers, instantiated for the A (0) and B (1) file.
template <int R> void tms34010_op_addxy();
template <int R> void tms34010_op_subxy();
template <int R> void tms34010_op_cmpxy();
template <int R> void tms34010_op_cpw();
template <int R> void tms34010_op_cvxyl();
template <int R> void tms34010_op_movx();
template <int R> void tms34010_op_movy();
template <int R> void tms34010_op_pixt_r_ixy();
template <int R> void tms34010_op_pixt_ixy_r();
template <int R> void tms34010_op_pixt_ixy_ixy();
template <int R> void tms34010_op_drav();
template <int R> void tms34010_op_pixt_r_i();
template <int R> void tms34010_op_pixt_i_r();
template <int R> void tms34010_op_pixt_i_i();
void tms34010_op_line();
// The block transfers.
void tms34010_pixblt_l_l();
void tms34010_pixblt_l_xy();
void tms34010_pixblt_xy_l();
void tms34010_pixblt_xy_xy();
void tms34010_pixblt_b_l();
void tms34010_pixblt_b_xy();
void tms34010_fill_l();
void tms34010_fill_xy();
// The 80 transfer functions in 1,280 entries: block x 320 + size index x 64
// + PP x 2 + T; block 0 PIXBLT left to right, 1 right to left, 2 PIXBLT B,
// 3 FILL. Arguments (source linear, destination linear).
extern const std::array<void (*)(int, int), 1280> tms34010_blt_variants;
void tms34010_illegal_opcode();
extern const std::array<Tms34010Handler, 4096> tms34010_dispatch;

// The opcode stream: the 16-bit word at a bit address, read straight from
// memory inside a window of one memory element around the PC, else through
// the bus (so no PC reaches host memory outside a block).
// The window: byte addresses lo .. lo + len (the last word starting below
// lo + len) lie in one memory element of the read tables `table`, read at
// `base` + address, found at memory-map generation `map`.
struct Tms34010FetchWindow {
    uint32_t lo, len;
    const uint8_t* table;
    const uint8_t* base;
    uint32_t map;
};
extern Tms34010FetchWindow tms34010_window;
uint32_t tms34010_fetch_word_slow(uint32_t byte_address);

inline uint32_t tms34010_word_at(uint32_t bit_address) {
    const uint32_t a = bit_address >> 3;
    const Tms34010FetchWindow& w = tms34010_window;
    if (__builtin_expect(a - w.lo < w.len && w.table == active_read_table && w.base == cpu_opcode_base &&
                             w.map == memory_map_generation,
                         1)) {
        const uint8_t* p = w.base + a;
        return p[0] | (uint32_t(p[1]) << 8);
    }
    return tms34010_fetch_word_slow(a);
}
