// libFuzzer target for the command line: the input, split at NUL bytes, is
// the argument list; a key list it gives is parsed too.
#include <string>
#include <vector>

#include "ceshell/cmdline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"vornce3"};
    std::string current;
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    CommandLine line;
    std::string error;
    if (cmdline_parse(static_cast<int>(args.size()), argv.data(), &line, &error) && !line.keys.empty()) {
        std::vector<KeyStroke> strokes;
        parse_key_list(line.keys, &strokes);
    }
    return 0;
}
