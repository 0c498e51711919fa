/*
 * Assembles a 68000 test ROM, runs it on a board and then runs the ROM's checksum subroutine alone
 * on a flat-memory fixture, so that the two results can be compared. The board run and the fixture
 * run share one image and one layout, and the entry address recorded while assembling lets the
 * fixture skip the start-up code. Results pass back through fixed offsets at the start of work
 * RAM, which the emitted program writes and the host code reads afterwards.
 */
#include "m68000_boot.h"

#include "core/driver.h"
#include "core/romload.h"
#include "cpu/m68000/m68000.h"
#include "sst_runner.h"

namespace vt {

namespace {
using E = M68kEmitter;
// Code starts above the 256-vector table (256 * 4 = 0x400).
constexpr uint32_t START = 0x400;
// The code has to end below this address: the data is written last, and the emitter replaces
// whatever bytes are already there.
constexpr uint32_t SOURCE = 0x1000;  // the checksum programs' source data in the image
// Lies inside the vector table's range but above vector 63, the last one filled in (0xFC-0xFF), so
// the vector loop leaves it alone.
constexpr uint32_t FIXTURE_RETURN = 0x3F0;
}  // namespace

// Emits the code first and the vectors last, because address_of needs the handler labels bound.
// Calls to later labels, such as the JSR to "checksum", are patched when the label is bound.
std::vector<uint8_t> build_boot_program(const M68kBootLayout& l, uint32_t* checksum_entry) {
    const uint32_t ram = l.ram;
    E e(0);
    e.long_word(l.stack);
    e.long_word(START);
    e.org(FIXTURE_RETURN);
    e.word(0x60FE);  // BRA.S to itself: where the fixture's call returns
    e.org(START);
    // Clear the work RAM from the top, 32 bytes a MOVEM.
    for (int r = 0; r < 7; r++) e.moveq(0, r);
    // D7 is the loop counter, so A2 serves as the eighth zero register: 8 * 4 = 32 bytes.
    e.movea(E::L, E::d(0), 2);
    e.lea(E::absl(ram + l.ram_size), 0);
    // DBRA runs the body once more than its count, hence the -1: 0x4000 bytes give 511 and 512
    // passes. The count is a word, so it covers at most 65536 passes.
    e.move(E::W, E::imm(l.ram_size / 32 - 1), E::d(7));
    e.label("clear");
    e.movem_store(E::L, 0x047F, E::predec(0));  // D0-D6, A2
    e.dbra(7, "clear");
    // Both exceptions come after the clearing, which would otherwise wipe their counters.
    e.illegal();
    e.trap(0);
    for (const auto& [a, v] : l.setup_writes) e.move(E::B, E::imm(v), E::absl(a));
    e.move_to_sr(0x2000);
    e.label("loop");
    e.jsr(E::absl("checksum"));
    if (l.ramp) {
        e.lea(E::absl(l.ramp), 0);
        e.moveq(0, 0);
        e.move(E::W, E::imm(255), E::d(7));
        e.label("ramp");
        e.move(E::B, E::d(0), E::ind(0));
        e.addq(E::B, 1, E::d(0));
        e.dbra(7, "ramp");
    }
    // Sleeps until the next interrupt; its RTE resumes at the BRA, which starts another pass.
    e.stop(0x2000);
    e.bra("loop");

    // Both programs on cleared registers, folded into one long.
    e.label("checksum");
    // Clearing the registers makes the sum independent of earlier passes and of the ramp. A7 is
    // left out because it holds the return address.
    for (int r = 0; r < 8; r++) e.moveq(0, r);
    for (int r = 0; r < 7; r++) e.movea(E::L, E::d(0), r);
    const M68kChecksumAreas areas{SOURCE, ram + BOOT_DST, ram + BOOT_OUT};
    emit_integer_program(e, areas, "i_");
    emit_rest_program(e, areas, "r_");
    for (int r = 1; r < 8; r++) e.add(E::L, E::d(r), 0);
    e.move(E::L, E::d(0), E::absl(ram + BOOT_CHECKSUM));
    // Counted after the checksum is stored, so a non-zero count means a complete checksum is in
    // RAM.
    e.addq(E::W, 1, E::absl(ram + BOOT_PASSES));
    e.rts();
    emit_integer_subroutines(e, "i_");
    emit_rest_subroutines(e, "r_");

    e.label("irq");
    // An interrupt can land in the middle of a checksum pass, so every register the routine might
    // disturb has to come back unchanged.
    e.movem_store(E::L, 0x7FFF, E::predec(7));  // D0-D7, A0-A6
    e.addq(E::W, 1, E::absl(ram + BOOT_FRAMES));
    // Slots are two bytes apart even for byte inputs, which land in the high half of the word.
    // There is room for 24 before BOOT_OUT (0x10 to 0x40).
    for (size_t i = 0; i < l.inputs.size(); i++)
        e.move(l.input_size == 1 ? E::B : E::W, E::absl(l.inputs[i]), E::absl(ram + BOOT_INPUTS + 2 * uint32_t(i)));
    for (const auto& [a, v] : l.irq_writes) e.move(E::W, E::imm(v), E::absl(a));
    e.movem_load(E::L, 0x7FFF, E::postinc(7));
    e.rte();
    e.label("trap0");
    e.addq(E::W, 1, E::absl(ram + BOOT_TRAPS));
    e.rte();
    // Any other exception: counted, and the word that raised it stepped over.
    e.label("exception");
    e.addq(E::W, 1, E::absl(ram + BOOT_EXCEPTIONS));
    // The saved PC sits at 2(A7), after the SR word. For ILLEGAL it points at the instruction
    // itself, so without the addition RTE would raise it again; TRAP already saves the following
    // address.
    e.addq(E::L, 2, E::disp(2, 7));
    e.rte();

    for (uint32_t v = 2; v < 64; v++) {
        e.org(4 * v);
        // Autovector n is vector 24 + n, so level 1 uses vector 25 at 0x64; TRAP #0 is vector 32.
        const char* target = v == uint32_t(24 + l.level) ? "irq" : v == 32 ? "trap0" : "exception";
        e.long_word(e.address_of(target));
    }
    e.org(SOURCE);
    for (uint32_t i = 0; i < 0x200; i += 2) e.word(uint16_t(checksum_source_byte(i) << 8 | checksum_source_byte(i + 1)));
    std::vector<uint8_t> image = e.image();
    // Pads with zeros, or cuts: a rom_size below 0x1200 would lose source data.
    image.resize(l.rom_size, 0);
    if (checksum_entry) *checksum_entry = e.address_of("checksum");
    return image;
}

// Fakes a JSR by placing the return address on the stack, then steps until the PC gets there. The
// 64-bit result keeps -1 distinct from every 32-bit checksum.
int64_t boot_checksum_on_fixture(const std::vector<uint8_t>& image, const M68kBootLayout& l, uint32_t entry,
                                 uint32_t cpu_type) {
    sst::Fixture fx;
    std::string error;
    if (!fx.start(cpu_type, error)) return -1;
    size_t used = image.size();  // the fixture's RAM starts cleared: only the bytes up to the last non-zero one
    while (used && !image[used - 1]) used--;
    for (uint32_t a = 0; a < used; a++) fx.poke(a, image[a]);
    const uint32_t sp = l.stack - 4;
    for (int i = 0; i < 4; i++) fx.poke(sp + uint32_t(i), uint8_t(FIXTURE_RETURN >> (24 - 8 * i)));
    // A 68000 reset sets SR, stack pointer and PC itself, so the values for the call must be set
    // after it.
    fx.cpu->reset(nullptr);
    fx.cpu->set_reg(M68K_SR, 0x2700);
    fx.cpu->set_reg(M68K_A7, sp);
    fx.cpu->set_pc(entry);
    // The branch-to-itself at the return address keeps the PC there.
    for (int n = 0; n < 1000000 && fx.cpu->get_pc() != FIXTURE_RETURN; n++) fx.cpu->execute(1);
    if (fx.cpu->get_pc() != FIXTURE_RETURN) return -1;
    uint32_t v = 0;
    for (uint32_t i = 0; i < 4; i++) v = v << 8 | fx.peek(l.ram + BOOT_CHECKSUM + i);
    return v;
}

// Publishes a temporary one-game list for run_game, then puts the previous list back. The copies
// are static, so each call overwrites those of the one before.
BootOutcome run_boot(const GameEntry& entry, uint32_t row, const M68kBootLayout& layout, RegionImages regions,
                     RunOptions options, int cpu) {
    static MachineDescription drv;
    static GameEntry game;
    drv = *entry.drv;
    // Only the low byte, the CPU type, changes; flags above it stay: 0x8120 with row 34 becomes
    // 0x8122.
    drv.cpu[cpu].cpu_type = (drv.cpu[cpu].cpu_type & ~0xFFu) | row;
    game = entry;
    game.drv = &drv;
    game.name = "m68kboot";
    game.clone_of = &driver_root;
    static const GameEntry* list[2];
    list[0] = &game;
    list[1] = nullptr;
    const GameEntry* const* saved = game_list;
    game_list = list;

    uint32_t entry_point = 0;
    const uint32_t region = MEMREGION_CPU1 + uint32_t(cpu);
    regions[region] = build_boot_program(layout, &entry_point);
    const uint32_t ram = layout.ram;
    // Ends just before the out words; every word read below lies in this range.
    options.capture_ranges.push_back({cpu, ram, ram + BOOT_OUT - 1});
    BootOutcome out;
    out.run = run_game("m68kboot", regions, options);
    // Read before the fixture call below resets a CPU again.
    out.model = m68000_state.model;
    game_list = saved;
    const RunResult& r = out.run;
    out.frames = r.word(cpu, ram + BOOT_FRAMES);
    out.exceptions = r.word(cpu, ram + BOOT_EXCEPTIONS);
    out.traps = r.word(cpu, ram + BOOT_TRAPS);
    out.passes = r.word(cpu, ram + BOOT_PASSES);
    out.checksum = uint32_t(r.word(cpu, ram + BOOT_CHECKSUM)) << 16 | r.word(cpu, ram + BOOT_CHECKSUM + 2);
    for (size_t i = 0; i < layout.inputs.size(); i++) {
        uint32_t w = r.word(cpu, ram + BOOT_INPUTS + 2 * uint32_t(i));
        // A byte input was stored in the word's high half, so 0x5A reads back as 0x5A00 and is
        // shifted down.
        out.inputs.push_back(layout.input_size == 1 ? w >> 8 : w);
    }
    out.fixture_checksum = boot_checksum_on_fixture(regions[region], layout, entry_point, row);
    return out;
}

}  // namespace vt
