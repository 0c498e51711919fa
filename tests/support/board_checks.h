// Checks that most board tests make of their game entries: that each entry
// starts on blank ROM images, and that a missing file without a known good
// dump is reported while the game still runs.
#pragma once
#include <initializer_list>
#include <string>

#include "support/board_harness.h"

struct GameEntry;

namespace vt {

// "" when starting `short_name` on `regions` with the file `omitted` left
// out still runs (the file has no known good dump), the file reported "NOT
// FOUND (NO GOOD DUMP KNOWN)" on its line of the check; otherwise what is
// wrong. `options` gives the run's other settings (its frames: 2 when left
// at the default).
std::string undumped_file_problem(const char* short_name, const RegionImages& regions, const std::string& omitted,
                                  RunOptions options = {});
// The same check on a run already made with `omitted` left out: "" when the
// file's line of the check reads "NOT FOUND (NO GOOD DUMP KNOWN)".
std::string undumped_file_problem(const RunResult& run, const std::string& omitted);

// "" when each entry starts on zero-filled images of its ROM list and runs
// exactly `frames` frames (one more for a board drawing at the end of the
// vertical blank); otherwise the first failing entry's problem.
std::string entries_start_problem(std::initializer_list<const GameEntry*> games, int frames = 2);

}  // namespace vt
