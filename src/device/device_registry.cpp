#include "device/device_registry.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace {

using Values = std::map<std::pair<std::string, std::string>, std::string>;

std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

// Lines that are not three fields are ignored.
Values load(const std::string& path) {
    Values v;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const size_t a = line.find('\t');
        if (a == std::string::npos) continue;
        const size_t b = line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        v[{unescape(line.substr(0, a)), unescape(line.substr(a + 1, b - a - 1))}] = unescape(line.substr(b + 1));
    }
    return v;
}

}  // namespace

bool registry_file_get(const std::string& path, const std::string& key, const std::string& name, std::string* value) {
    const Values v = load(path);
    auto it = v.find({key, name});
    if (it == v.end()) return false;
    if (value) *value = it->second;
    return true;
}

bool registry_file_set(const std::string& path, const std::string& key, const std::string& name,
                       const std::string& value) {
    Values v = load(path);
    v[{key, name}] = value;
    std::ostringstream text;
    for (const auto& [k, val] : v) text << escape(k.first) << '\t' << escape(k.second) << '\t' << escape(val) << '\n';
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text.str();
        out.flush();
        if (!out) {
            out.close();
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}
