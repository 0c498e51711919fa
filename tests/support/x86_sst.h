// The parts of a single-step adapter that the 8086 row and the V-series rows
// share: they run on one instruction core with one register record, so the
// staged 8086 files load and read back the same way on both.
#pragma once
#include <string>

#include "support/sst_runner.h"

namespace x86sst {

// The opcode after the prefixes, the ModRM byte after it, and whether a
// repeat prefix came first.
struct Decoded {
    int op = -1;
    int modrm = -1;
    bool rep = false;
};
Decoded decode(const sst::Case& c);

bool load(sst::Fixture& fx, const sst::Case& c, std::string& error);
int64_t step(sst::Fixture& fx, const sst::Case& c);
void read(sst::Fixture& fx, const sst::Case& c, sst::RegList& out);

// The staged file's stem ("F6.7") of a path.
std::string stem_of(const std::string& path);

}  // namespace x86sst
