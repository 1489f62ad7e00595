#pragma once
// A broken call into the engine (a slot outside the arrays, a PicID beyond the cards, a move
// that would corrupt the model) stops the program with a message in every build, release
// included: silent corruption of the table would be far worse than a crash.
#include <cstdio>
#include <cstdlib>

#define ENGINE_CHECK(cond, what)                                                        \
  do {                                                                                  \
    if (!(cond)) {                                                                      \
      std::fprintf(stderr, "engine check failed: %s (%s) at %s:%d\n", what, #cond,      \
                   __FILE__, __LINE__);                                                 \
      std::abort();                                                                     \
    }                                                                                   \
  } while (false)
