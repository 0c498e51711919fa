/*
 * Generates 68000 code that fills memory ranges with address-derived patterns and reads them back,
 * then runs it inside a board scene and turns the outcome into a message. The emitted program and
 * the host share only eight bytes at `result`: the program leaves a failure count, a first bad
 * address and a completion mark there, and the host reads them from the captured range after the
 * run.
 */
#include "m68000_ram_check.h"

#include <cstdio>
#include <string>

#include "board_harness.h"
#include "core/driver.h"
#include "core/romload.h"
#include "m68000_board_scene.h"
#include "m68000_emitter.h"

namespace vt {

// The ranges written must not cover `result` or the stack in use, because the write passes
// overwrite every word they visit.
void emit_m68k_ram_check(M68kEmitter& e, const std::vector<M68kRamCheck>& checks, uint32_t result) {
    using E = M68kEmitter;
    const uint32_t failures = m68k_ram_check_failures(result), first_bad = m68k_ram_check_first_bad(result);
    e.movem_store(E::L, 0x0307, E::predec(7));  // D0-D2, A0-A1
    e.clr(E::W, E::absl(failures));
    e.clr(E::L, E::absl(first_bad));
    e.clr(E::W, E::absl(m68k_ram_check_done(result)));
    int n = 0;
    for (const M68kRamCheck& c : checks) {
        const uint32_t words = c.bytes / 2;
        // With zero words, `words - 1` would wrap and DBRA, which counts in the low 16 bits of D0,
        // would loop 65536 times.
        if (words == 0) continue;
        // At address 0x1234 the first two seeds give 0x4891 and 0xB76E, so each bit is tested both
        // ways; the third gives 0x2EF7, stored as 0x2E then 0xF7.
        for (const uint16_t seed : {uint16_t(0x5AA5), uint16_t(0xA55A), uint16_t(0x3CC3)}) {
            const bool bytewise = seed == 0x3CC3;
            const std::string id = "_ram_check_" + std::to_string(n++);
            // D1 = the pattern of the word at A0.
            const auto pattern = [&] {
                e.move(E::W, E::a(0), E::d(1));
                e.eori(E::W, seed, E::d(1));
            };
            e.movea(E::L, E::imm(c.write_at), 0);
            e.move(E::L, E::imm(words - 1), E::d(0));
            e.label("write" + id);
            pattern();
            if (bytewise) {
                e.move(E::W, E::d(1), E::d(2));
                e.lsr(E::W, 8, 2);
                e.move(E::B, E::d(2), E::postinc(0));
                e.move(E::B, E::d(1), E::postinc(0));
            } else {
                e.move(E::W, E::d(1), E::postinc(0));
            }
            e.dbra(0, "write" + id);

            // Reading starts only after the whole range is written, so a later write that lands on
            // an earlier word shows up. A0 retraces the written addresses to rebuild the pattern
            // while A1 walks the addresses read.
            e.movea(E::L, E::imm(c.write_at), 0);
            e.movea(E::L, E::imm(c.read_at), 1);
            e.move(E::L, E::imm(words - 1), E::d(0));
            e.label("read" + id);
            pattern();
            e.addq(E::L, 2, E::a(0));
            e.cmp(E::W, E::postinc(1), 1);
            e.bcc(E::EQ, "good" + id);
            // The count sticks at 0xFFFF instead of wrapping to 0, which would read as success. A
            // word that fails under all three seeds adds three.
            e.cmpi(E::W, 0xFFFF, E::absl(failures));
            e.bcc(E::EQ, "counted" + id);
            e.addq(E::W, 1, E::absl(failures));
            e.label("counted" + id);
            e.tst(E::L, E::absl(first_bad));
            e.bcc(E::NE, "good" + id);
            e.move(E::L, E::a(1), E::d(2));
            // The compare has already moved A1 past the bad word, so step back by 2.
            e.subq(E::L, 2, E::d(2));
            e.move(E::L, E::d(2), E::absl(first_bad));
            e.label("good" + id);
            e.dbra(0, "read" + id);
        }
    }
    e.move(E::W, E::imm(M68K_RAM_CHECK_DONE), E::absl(m68k_ram_check_done(result)));
    e.movem_load(E::L, 0x0307, E::postinc(7));
}

std::string m68k_ram_check_problem(const char* game, uint32_t ram, const std::vector<M68kRamCheck>& checks,
                                   int frames) {
    const uint32_t result = ram + 0x3D0;  // between the stack and the scene's top counters
    M68kBoardScene scene;
    scene.ram = ram;
    scene.setup = [&](M68kEmitter& e) { emit_m68k_ram_check(e, checks, result); };
    RegionImages images = blank_regions(game_list[find_game(game)]);
    images[MEMREGION_CPU1] = build_m68k_scene(scene, images[MEMREGION_CPU1].size());
    RunOptions ro;
    ro.frames = frames;
    ro.sound = false;
    ro.capture_ranges = {{0, result, result + 7}};
    const RunResult r = run_game(game, images, ro);
    if (r.result != 0) return "the run failed: " + r.output;
    // Tested before the count, since the program clears the count first and an unfinished run
    // could show 0 failures.
    if (r.word(0, m68k_ram_check_done(result)) != M68K_RAM_CHECK_DONE) return "the checks did not finish";
    const uint16_t failures = r.word(0, m68k_ram_check_failures(result));
    if (failures == 0) return "";
    // The long is captured as two words, high first: 0x000F and 0xC012 make 0x0FC012.
    const uint32_t first = uint32_t(r.word(0, m68k_ram_check_first_bad(result))) << 16 |
                           r.word(0, m68k_ram_check_first_bad(result) + 2);
    char text[96];
    std::snprintf(text, sizeof text, "%u words read back wrong, the first at %06X", unsigned(failures),
                  unsigned(first));
    return text;
}

}  // namespace vt
