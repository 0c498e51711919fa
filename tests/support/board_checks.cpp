/*
 * Runs games through the board harness and words what went wrong, with an empty string for
 * success. The check of an undumped file either makes the run itself or takes one already made,
 * and both end in the same search of the printed output.
 */
#include "support/board_checks.h"

#include <algorithm>

#include "core/driver.h"

namespace vt {

std::string undumped_file_problem(const RunResult& run, const std::string& omitted) {
    const std::string want = "NOT FOUND (NO GOOD DUMP KNOWN)";
    const std::string& out = run.output;
    for (size_t at = 0; at < out.size();) {
        // The last line may lack its newline; the end of the text then closes it, and the loop
        // stops.
        const size_t end = std::min(out.find('\n', at), out.size());
        const std::string line = out.substr(at, end - at);
        at = end + 1;
        if (line.compare(0, omitted.size(), omitted) != 0) continue;
        const size_t text = line.find_first_not_of(' ', omitted.size());
        // At least one space must follow the name, so a search for "a.1" does not accept the line
        // of "a.10". A line that fails is skipped, because a later one may still match.
        if (text == omitted.size() || text == std::string::npos || line.compare(text, want.size(), want) != 0) continue;
        return "";
    }
    return "no \"" + omitted + " ... " + want + "\" line in: " + out;
}

std::string undumped_file_problem(const char* short_name, const RegionImages& regions, const std::string& omitted,
                                  RunOptions options) {
    options.omit_files = {omitted};
    // A caller who asks for exactly the default number of frames also gets 2.
    if (options.frames == RunOptions{}.frames) options.frames = 2;
    options.capture_memory = false;
    const RunResult r = run_game(short_name, regions, options);
    if (r.result != 0) return "did not start (" + std::to_string(r.result) + "): " + r.output;
    if (r.frames_run <= 0) return "ran no frame";
    return undumped_file_problem(r, omitted);
}

std::string entries_start_problem(std::initializer_list<const GameEntry*> games, int frames) {
    for (const GameEntry* g : games) {
        if (!g) return "an entry missing";
        RunOptions ro;
        ro.frames = frames;
        ro.capture_memory = false;
        const RunResult r = run_game(g->name, blank_regions(g), ro);
        // The first entry that fails ends the check, so the entries after it are not run.
        if (r.result != 0) return std::string(g->name) + ": did not start (" + std::to_string(r.result) + "): " + r.output;
        // A board drawing at the end of the vertical blank completes the
        // frame whose update ends the run: one more.
        const bool at_end = g->drv && (g->drv->video_attributes & VIDEO_DRAW_AT_VBLANK_END);
        const int want = frames + (at_end ? 1 : 0);
        if (r.frames_run != want)
            return std::string(g->name) + ": ran " + std::to_string(r.frames_run) + " frames, not " +
                   std::to_string(want);
    }
    return "";
}

}  // namespace vt
