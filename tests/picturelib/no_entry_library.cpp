// A test double: a shared library under our file name without our entry points.
extern "C" __attribute__((visibility("default"))) int some_other_library_entry() { return 7; }
