#pragma once
// The loader of the picture library: the file beside the program, loaded by its absolute path
// (never through a search path), checked by its ids, and one cMain object held while open.
// Any trouble opening it means "no library": the caller carries on without previews, silently.
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class QLibrary;
namespace deckmoor {
class _cMain;
}

namespace platform {

// What GetPic gave, kept apart: a picture, no picture (a success), or a failed call.
enum class PictureOutcome { Picture, NoPicture, Failure };

// Why opening gave no library; every reason counts as the library being missing.
enum class PictureLibraryError {
  None,
  Missing,       // no such file, or the path is not absolute
  NotALibrary,   // the file does not load as a shared library
  NoEntryPoint,  // loads, but lacks one of the entry points
  OtherIds,      // reports another type library, version, class or interface
  NoObject,      // refused to make a cMain
};

class PictureLibrary {
 public:
  // The library beside the program (PictureLibraryPath()); null when there is none usable.
  static std::unique_ptr<PictureLibrary> Open(PictureLibraryError* why = nullptr);
  // The library at that absolute path.
  static std::unique_ptr<PictureLibrary> OpenFile(const QString& path,
                                                  PictureLibraryError* why = nullptr);
  // Releases the object, then unloads the file when the library allows it.
  ~PictureLibrary();
  PictureLibrary(const PictureLibrary&) = delete;
  PictureLibrary& operator=(const PictureLibrary&) = delete;

  // The preview of a game. Picture: Picture holds it. NoPicture: Picture is made null.
  // Failure: Picture is left as it was. GameID is passed on by reference, as the library's
  // method takes it.
  PictureOutcome GetPic(std::int16_t& GameID, QImage& Picture) const;

 private:
  PictureLibrary(std::unique_ptr<QLibrary> file, deckmoor::_cMain* object);
  std::unique_ptr<QLibrary> file_;
  deckmoor::_cMain* object_ = nullptr;
};

// Where Open() looks: the library's file beside the program or in the installed private
// library folder (the first that has it), or the path a test set.
QString PictureLibraryPath();
// Tests point Open() at another file; an empty path restores the program's folder.
void SetPictureLibraryPath(const QString& path);

}  // namespace platform
