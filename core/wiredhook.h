#pragma once
// A hook that a caller needs and nobody set is a wiring fault of the program, not a state to
// carry on from (the chooser would deal game 1 for every Play): it stops with a message naming
// the hook in every build, release included, as ENGINE_CHECK does in the engine. Hooks that
// are optional (a button shown disabled when empty) are tested with a plain `if` instead.
#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace core {

// Returns `hook` when it is set; otherwise stops the program with "unwired hook: NAME".
template <class Hook>
const Hook& Wired(const Hook& hook, const char* name,
                  std::source_location at = std::source_location::current()) {
  if (!hook) {
    std::fprintf(stderr, "unwired hook: %s is needed at %s:%u and nobody set it\n", name,
                 at.file_name(), static_cast<unsigned>(at.line()));
    std::abort();
  }
  return hook;
}

}  // namespace core
