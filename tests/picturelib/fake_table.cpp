// The resource table of the test double of the picture library: the real class and lookup
// over a few hand-made resources.
#include "picturelib/mresfile.h"

namespace {

// A 1 x 1 GIF89a, its one pixel white.
constexpr char kGif[] = {'G',  'I',  'F',  '8',  '9',  'a',  1,    0,    1,    0,    '\x80',
                         0,    0,    '\xff', '\xff', '\xff', 0,  0,    0,    ',',  0,    0,
                         0,    0,    1,    0,    1,    0,    0,    2,    2,    'D',  1,    0,
                         ';'};
constexpr char kJunk[] = "GIF89a but nothing after it";

constexpr mResFile::Resource kTable[] = {
    {"CUSTOM", 101, kGif, sizeof kGif},
    {"CUSTOM", 102, kJunk, sizeof kJunk - 1},
    {"BITMAP", 103, kGif, sizeof kGif},
    {"custom", 104, kGif, sizeof kGif},
};

}  // namespace

std::span<const mResFile::Resource> mResFile::Resources() { return kTable; }
