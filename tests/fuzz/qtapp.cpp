// The Qt application that the targets reading files and pictures need, made once before the
// first input: the one entry point of its kind for every target that links this file.
#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}
