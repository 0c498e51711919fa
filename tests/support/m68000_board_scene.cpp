/*
 * Assembles a 68000 test program from a scene description: vectors, start-up code, an idle loop
 * that stops until an interrupt, one routine for each interrupt level and a trap for the other
 * exceptions. Step lists become inline code, while the words of blocks are gathered on the way and
 * written at the scene's table address once the code is complete. The vector table is filled last,
 * when every routine has its address.
 */
#include "m68000_board_scene.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "m68000_emitter.h"

namespace vt {

namespace {

using E = M68kEmitter;

struct Writer {
    E& e;
    uint32_t table_at;
    // Points at the scene's own word lists, so the scene must outlive the writer.
    std::vector<std::pair<uint32_t, const std::vector<uint16_t>*>> tables;
    int labels = 0;

    // One counter serves all step lists, so loops in different routines never share a label name.
    std::string fresh(const char* stem) { return std::string(stem) + std::to_string(labels++); }

    // Steps use D0, A0 and A1 only.
    void run(const std::vector<M68kStep>& steps) {
        for (const M68kStep& s : steps) {
            switch (s.kind) {
            case M68kStep::WRITE_B: e.move(E::B, E::imm(s.value & 0xFF), E::absl(s.to)); break;
            case M68kStep::WRITE_W: e.move(E::W, E::imm(s.value & 0xFFFF), E::absl(s.to)); break;
            case M68kStep::WRITE_L: e.move(E::L, E::imm(s.value), E::absl(s.to)); break;
            case M68kStep::COPY_W: e.move(E::W, E::absl(s.from), E::absl(s.to)); break;
            case M68kStep::FILL_W:
            case M68kStep::BLOCK_W: {
                const uint32_t n = s.kind == M68kStep::FILL_W ? s.count : uint32_t(s.words.size());
                // DBRA ends at -1, so D0 starts at n - 1. With n = 0 it would start at 0xFFFF and
                // run 65,536 times, hence the early exit; n = 0x10000 is the most a word counter
                // can do.
                if (n == 0) break;
                if (n > 0x10000) throw std::length_error("68000 scene: a fill or block longer than 65,536 words");
                const std::string loop = fresh("loop");
                e.lea(E::absl(s.to), 1);
                if (s.kind == M68kStep::BLOCK_W) {
                    e.lea(E::absl(table_at), 0);
                    tables.emplace_back(table_at, &s.words);
                    // Tables lie back to back: after a block of 3 words the next one starts 6
                    // bytes on.
                    table_at += 2 * n;
                }
                e.move(E::W, E::imm(n - 1), E::d(0));
                e.label(loop);
                if (s.kind == M68kStep::FILL_W)
                    e.move(E::W, E::imm(s.value & 0xFFFF), E::postinc(1));
                else
                    e.move(E::W, E::postinc(0), E::postinc(1));
                e.dbra(0, loop);
                break;
            }
            }
        }
    }
};

// Covers each register the steps touch, so a routine returns with the interrupted code's registers
// intact. A step that uses another register needs it added here.
constexpr uint16_t SAVED = 0x0301;  // D0, A0, A1

}  // namespace

std::vector<uint8_t> build_m68k_scene(const M68kBoardScene& s, size_t rom_size) {
    E e(0);
    Writer w{e, s.tables, {}, 0};
    const uint32_t late = s.ram + 0x3F0;

    e.long_word(m68k_stack_top(s));
    e.long_word(s.origin);
    e.org(s.origin);
    // Supervisor mode with interrupt levels 1-6 masked, so the counters are cleared and the steps
    // run before the idle loop's stop loads idle_sr.
    e.move_to_sr(0x2700);
    e.lea(E::absl(s.ram), 0);
    // Seven in D0 makes eight passes, clearing the first 16 bytes of the scene's RAM.
    e.moveq(7, 0);
    e.label("clear");
    e.clr(E::W, E::postinc(0));
    e.dbra(0, "clear");
    e.clr(E::W, E::absl(late));
    e.clr(E::W, E::absl(m68k_exception_vector(s)));
    w.run(s.steps);
    if (s.setup) s.setup(e);
    e.label("idle");
    e.stop(s.idle_sr);
    e.bra("idle");

    // The late steps, called by the routines whose level counts toward them.
    e.label("late");
    e.addq(E::W, 1, E::absl(late));
    e.cmpi(E::W, uint32_t(s.late_count), E::absl(late));
    // The steps run only on the call that brings the counter to late_count; other calls just
    // count.
    e.bcc(E::NE, "late_done");
    w.run(s.late_steps);
    e.label("late_done");
    e.rts();

    for (int level = 1; level <= 7; level++) {
        e.label("level" + std::to_string(level));
        e.movem_store(E::L, SAVED, E::predec(7));
        e.addq(E::W, 1, E::absl(m68k_level_count(s, level)));
        for (size_t i = 0; i < s.reads.size(); i++) e.move(E::W, E::absl(s.reads[i]), E::absl(m68k_copy(s, i)));
        if (!s.late_steps.empty() && (s.late_level == 0 || s.late_level == level)) e.bsr("late");
        w.run(s.level_steps[size_t(level)]);
        e.movem_load(E::L, SAVED, E::postinc(7));
        e.rte();
    }

    // Every other exception: its number, a count, and a stop for good.
    for (int v = 2; v < 64; v++) {
        if (v >= 25 && v <= 31) continue;
        e.label("vector" + std::to_string(v));
        e.move(E::W, E::imm(uint32_t(v)), E::absl(m68k_exception_vector(s)));
        e.bra("exception");
    }
    e.label("vector64");
    e.move(E::W, E::imm(64), E::absl(m68k_exception_vector(s)));
    e.label("exception");
    e.addq(E::W, 1, E::absl(m68k_exception_count(s)));
    e.label("stopped");
    // A level 7 interrupt cannot be masked and would end the stop, so the branch goes back to it.
    e.stop(0x2700);
    e.bra("stopped");

    // Checked only now, when the code has its full length; without blocks the table address does
    // not matter.
    if (e.pc() > s.tables && !w.tables.empty())
        throw std::length_error("68000 scene: the code runs into the block tables");
    for (const auto& [at, words] : w.tables) {
        e.org(at);
        for (uint16_t x : *words) e.word(x);
    }
    // Taken before the vector loop moves the position back to the start of the image.
    const uint32_t end = e.pc();
    for (int v = 2; v < 256; v++) {
        // Vector v sits at 4 * v, so level 4 (vector 28) is at 0x70. The table ends at 0x3FF, and
        // code or block tables below that would be overwritten here.
        e.org(uint32_t(4 * v));
        const std::string target = v >= 25 && v <= 31 ? "level" + std::to_string(v - 24)
                                   : v < 64           ? "vector" + std::to_string(v)
                                                      : "vector64";
        e.long_word(e.address_of(target));
    }
    if (e.image().size() > rom_size || end > rom_size)
        throw std::length_error("68000 scene: the program is larger than its ROM");
    std::vector<uint8_t> image = e.image();
    image.resize(rom_size, 0);
    return image;
}

// Swaps the bytes of each pair, so 12 34 becomes 34 12; an odd last byte stays as it is. A second
// call restores the image.
void m68k_to_host_words(std::vector<uint8_t>& image) {
    for (size_t i = 0; i + 1 < image.size(); i += 2) std::swap(image[i], image[i + 1]);
}

}  // namespace vt
