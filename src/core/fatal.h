// The one exit for conditions the program cannot go on from. Library code never
// calls exit or abort: it calls fatal_error, whose hook the program turns into
// its exit and tests replace to observe the stop.
#pragma once

using FatalHook = void (*)(int status, const char* message);

// Installs a hook; returns the previous one. A null hook restores the default,
// which prints the message to stderr and exits with the status.
FatalHook fatal_hook_set(FatalHook hook);

// Reports the condition through the hook. If the hook returns (as test hooks
// may, usually by throwing), fatal_error returns too.
void fatal_error(int status, const char* message);
