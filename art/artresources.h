#pragma once
// The program's embedded pictures and sounds. They live in a static library, whose resource
// table the linker would drop unless something calls InitResources() before the first use.
//
// Paths (every picture also as NAME@2x.rgba, twice the size, for a device pixel ratio of 2;
// ".rgba" is our raw picture format, read with core::pictures::ReadPicture):
//   :/art/faces/N.rgba    card faces, N = Num + 13 x Suit + 1 (1-52), 71 x 96
//   :/art/backs/N.rgba    card backs 501-545, 71 x 96
//   :/art/tiles/N.rgba    background tiles 1-73
//   :/art/holders/N.rgba  place-holders 0-17, 71 x 96
//   :/art/sounds/NAME.wav START CARDDOWN CARDUP AUTOPLAY UNDO WIN SEL STOCK
//   :/art/icons/N.png     the application icon at N x N (16 24 32 48 64 128 256), and
//   :/art/icons/N.rgba    the same, raw, for the program's own windows

namespace art {

// Registers the embedded resources; safe to call more than once.
void InitResources();

}  // namespace art
