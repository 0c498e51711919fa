// chipwav CASE OUT.wav [RATE]: runs a named register script for one sound
// chip on a machine without CPUs through the sound framework (default
// 44,100 Hz) and writes what the mixer produced as a 16-bit mono WAV file.
// "chipwav list" names the cases. A case that runs a whole test machine
// records it at the launcher's rate instead.
//
// A test tool, not part of the program.
#include <cstdio>
#include <cstdlib>

#include "chipwav_cases.h"

#include "chipwav_machine_sources.h"

int main(int argc, char** argv) {
    const std::vector<chipwav::Case> cases = chipwav::all_cases();
    if (argc == 2 && std::string(argv[1]) == "list") {
        for (const chipwav::Case& c : cases) std::printf("%-16s %s\n", c.name.c_str(), c.about.c_str());
        return 0;
    }
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: chipwav CASE OUT.wav [RATE]\n       chipwav list\n");
        return 2;
    }
    const chipwav::Case* c = chipwav::find_case(cases, argv[1]);
    if (!c) {
        std::fprintf(stderr, "chipwav: no case named %s (chipwav list names them)\n", argv[1]);
        return 2;
    }
    long rate = 44100;
    if (argc == 4) {
        char* end = nullptr;
        rate = std::strtol(argv[3], &end, 10);
        if (!end || *end || rate < 4000 || rate > 192000) {
            std::fprintf(stderr, "chipwav: rate %s is not between 4000 and 192000\n", argv[3]);
            return 2;
        }
    }
    if (c->machine) {
        if (argc == 4 && rate != c->machine_rate) {
            std::fprintf(stderr, "chipwav: %s runs at %d Hz only\n", argv[1], c->machine_rate);
            return 2;
        }
        rate = c->machine_rate;
    }
    std::string error;
    const std::vector<int16_t> pcm = chipwav::render(*c, static_cast<int32_t>(rate), error);
    if (pcm.empty()) {
        std::fprintf(stderr, "chipwav: %s\n", error.empty() ? "no samples" : error.c_str());
        return 1;
    }
    const std::vector<uint8_t> wav = chipwav::wav_image(pcm, static_cast<int32_t>(rate));
    // Written whole under a temporary name, then renamed.
    const std::string tmp = std::string(argv[2]) + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "chipwav: cannot write %s\n", tmp.c_str());
        return 1;
    }
    const bool ok = std::fwrite(wav.data(), 1, wav.size(), f) == wav.size();
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), argv[2]) != 0) {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "chipwav: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %zu samples at %ld Hz\n", argv[2], pcm.size(), rate);
    return 0;
}
