/*
 * Keeps string values under a key and a name in one text file, with nothing held in memory between
 * calls. A lookup parses the whole file into a sorted map and picks one entry; a store parses it
 * the same way, changes that entry and writes the map to a temporary file, which takes the old
 * one's place by rename. Escaping on the way out and unescaping on the way in keep tabs and line
 * ends inside a value apart from those between fields and lines.
 */
#include "device/device_registry.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// Undoes escape: after a backslash, t, n and r give tab, newline and carriage return, and another
// character stands for itself, so a doubled backslash gives one. A backslash that ends the text
// has no partner and is kept.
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

// Reads the whole file into `v`. A missing file is an empty registry; a file
// that is there but cannot be read whole is a failure (`why` says what
// happened), so that it is never replaced by what little was read.
// Lines that are not three fields are ignored.
bool load(const std::string& path, Values* v, std::string* why) {
    v->clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT) return true;
        if (why) *why = std::strerror(errno);
        return false;
    }
    std::string text;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(f) != 0;
    // Saved before fclose, which may change errno.
    const int error = errno;
    std::fclose(f);
    if (failed) {
        if (why) *why = std::strerror(error);
        return false;
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Fields are split before unescaping, since only raw tabs separate them. Further raw tabs
        // stay in the value, and of two lines with the same key and name the later one wins.
        const size_t a = line.find('\t');
        if (a == std::string::npos) continue;
        const size_t b = line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        (*v)[{unescape(line.substr(0, a)), unescape(line.substr(a + 1, b - a - 1))}] = unescape(line.substr(b + 1));
    }
    return true;
}

}  // namespace

bool registry_file_get(const std::string& path, const std::string& key, const std::string& name, std::string* value) {
    Values v;
    if (!load(path, &v, nullptr)) return false;
    auto it = v.find({key, name});
    if (it == v.end()) return false;
    if (value) *value = it->second;
    return true;
}

bool registry_file_set(const std::string& path, const std::string& key, const std::string& name,
                       const std::string& value) {
    Values v;
    std::string why;
    if (!load(path, &v, &why)) {
        std::fprintf(stderr, "registry: %s cannot be read (%s); the value %s was not stored\n", path.c_str(),
                     why.c_str(), name.c_str());
        return false;
    }
    v[{key, name}] = value;
    std::ostringstream text;
    for (const auto& [k, val] : v) text << escape(k.first) << '\t' << escape(k.second) << '\t' << escape(val) << '\n';
    // The temporary file sits in the same folder, so the rename replaces the old file in one step.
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
    // The new file keeps the old one's permissions.
    struct stat old_file;
    if (stat(path.c_str(), &old_file) == 0) chmod(tmp.c_str(), old_file.st_mode & 07777);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}
