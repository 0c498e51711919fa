// The parts of a single-step adapter that the 8086 row and the V-series rows
// share: they run on one instruction core with one register record, so the
// staged 8086 files load and read back the same way on both.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "support/sst_runner.h"

namespace x86sst {

// The opcode after the prefixes, the ModRM byte after it, and whether a
// repeat prefix came first.
struct Decoded {
    int op = -1;
    int modrm = -1;
    bool rep = false;
    int segment = -1;     // a segment override prefix's register (0 ES, 1 CS, 2 SS, 3 DS), else -1
    size_t modrm_at = 0;  // the ModRM byte's index in the instruction
};
Decoded decode(const sst::Case& c);
// The instruction's ModRM operand (a byte, or a word with `word`) as the
// test's initial state holds it: a register, or memory at the effective
// address through its segment.
uint32_t rm_operand(const sst::Case& c, bool word);

bool load(sst::Fixture& fx, const sst::Case& c, std::string& error);
int64_t step(sst::Fixture& fx, const sst::Case& c);
void read(sst::Fixture& fx, const sst::Case& c, sst::RegList& out);

// A staged file a row does not run, with the reason.
struct SkippedFile {
    const char* stem;
    const char* reason;
};
// The stems of the staged files in `dir`, less the skipped ones.
std::vector<std::string> run_files(const std::string& dir, std::span<const SkippedFile> skipped);
// The masks of undefined flags from the metadata in `dir`, read once.
const sst::FlagMasks& masks(const std::string& dir);

}  // namespace x86sst
