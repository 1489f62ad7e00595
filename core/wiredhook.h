#pragma once
// A hook that a caller needs and nobody set is a wiring fault of the program, not a state to
// carry on from (the chooser would deal game 1 for every Play): it stops with a message naming
// the hook in every build, release included, as ENGINE_CHECK does in the engine. Hooks that
// are optional (a button shown disabled when empty) are tested with a plain `if` instead.
#include <cstdio>
#include <cstdlib>

namespace core {

// Returns `hook` when it is set; otherwise stops the program with "unwired hook: NAME".
// The caller's place comes from the compiler's builtins: the fuzz tree's clang has no
// std::source_location over this standard library.
template <class Hook>
const Hook& Wired(const Hook& hook, const char* name, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
  if (!hook) {
    std::fprintf(stderr, "unwired hook: %s is needed at %s:%d and nobody set it\n", name, file,
                 line);
    std::abort();
  }
  return hook;
}

}  // namespace core
