/*
 * Routes fatal conditions through one replaceable function pointer, which is never null, so
 * fatal_error calls it unchecked.
 */
#include "core/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace {
void default_fatal(int status, const char* message) {
    if (message && *message) std::fprintf(stderr, "%s", message);
    std::exit(status);
}
FatalHook current_hook = default_fatal;
}  // namespace

FatalHook fatal_hook_set(FatalHook hook) {
    // Handed back so the caller can reinstall it later.
    FatalHook old = current_hook;
    current_hook = hook ? hook : default_fatal;
    return old;
}

void fatal_error(int status, const char* message) { current_hook(status, message); }
