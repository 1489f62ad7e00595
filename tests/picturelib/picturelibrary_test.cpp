// The picture library through its loader: the real built library, test doubles of it, and
// files that are not it.
#include "platform/picturelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/cdata.h"
#include "tests/support/temphome.h"
#include <set>

namespace {

using platform::PictureLibrary;
using platform::PictureLibraryError;
using platform::PictureOutcome;

// Path of the library the build makes, fixed at compile time; Double gives a test double with the
// same file name in its own folder, e.g. Double("fake") ends in /fake/libdeckmoor.so.
const QString kReal = QStringLiteral(DECKMOOR_REAL_LIBRARY);
QString Double(const char* folder) {
  return QStringLiteral(DECKMOOR_FAKE_DIR "/%1/libdeckmoor.so").arg(QLatin1StringView(folder));
}

// The game ids of the eleven families: family x 100 + 1 up to its last member.
std::vector<std::int16_t> GameIds() {
  // Each entry is the last id of a family, so family 1 covers 101 to 120 (20 ids) and family 5
  // covers 501 to 545 (45); the eleven families add up to the 350 ids the tests expect.
  const int last[] = {120, 225, 320, 415, 545, 610, 765, 860, 910, 1060, 1120};
  std::vector<std::int16_t> ids;
  for (int family = 1; family <= 11; ++family)
    for (int id = family * 100 + 1; id <= last[family - 1]; ++id) ids.push_back(std::int16_t(id));
  return ids;
}

// True while the file's canonical path appears in this process's memory map, that is, while the
// shared object is still loaded; a path that does not resolve or an unreadable map counts as not
// mapped.
bool IsMapped(const QString& path) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (canonical.isEmpty() || !maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(QFile::encodeName(canonical));
}

// Outcome as text for failure messages; "?" covers any value outside the three named ones.
const char* Name(PictureOutcome o) {
  switch (o) {
    case PictureOutcome::Picture: return "Picture";
    case PictureOutcome::NoPicture: return "NoPicture";
    case PictureOutcome::Failure: return "Failure";
  }
  return "?";
}

class PictureLibraryTest : public TempHomeTest {
 protected:
  // Clears the path override so that a test pointing the loader at a double does not carry it into
  // the next test; the base teardown runs after.
  void TearDown() override {
    platform::SetPictureLibraryPath(QString());
    TempHomeTest::TearDown();
  }
};

TEST_F(PictureLibraryTest, RealLibraryHasAPreviewOfEveryGameAndNoOther) {
  // Starts as Missing so that the check below shows OpenFile writes None on success rather than
  // leaving the reason untouched.
  PictureLibraryError why = PictureLibraryError::Missing;
  auto lib = PictureLibrary::OpenFile(kReal, &why);
  ASSERT_TRUE(lib) << "reason " << int(why);
  EXPECT_EQ(why, PictureLibraryError::None);
  const std::vector<std::int16_t> ids = GameIds();
  ASSERT_EQ(ids.size(), 350u);
  for (std::int16_t id : ids) {
    // GetPic takes the id by reference; asked is a copy, so the test can see that the id comes
    // back unchanged.
    std::int16_t asked = id;
    QImage picture;
    ASSERT_EQ(lib->GetPic(asked, picture), PictureOutcome::Picture) << id;
    EXPECT_EQ(asked, id) << "the id is read only";
    EXPECT_EQ(picture.size(), QSize(250, 158)) << id;
  }
  // 0 is what the registry gives for an unknown name; the others lie between or beyond the
  // families, and at the ends of the 16-bit range.
  for (std::int16_t id : {0, 100, 121, 226, 546, 1061, 1121, -1, -101, 32767, -32768}) {
    std::int16_t asked = id;
    // Filled beforehand so that isNull below shows NoPicture empties the caller's image instead of
    // leaving it as it was.
    QImage picture(4, 4, QImage::Format_RGB32);
    EXPECT_EQ(lib->GetPic(asked, picture), PictureOutcome::NoPicture) << id;
    EXPECT_EQ(asked, id);
    EXPECT_TRUE(picture.isNull()) << "no picture empties the caller's picture, id " << id;
  }
}

TEST_F(PictureLibraryTest, OnePreviewPerRegisteredGame) {
  core::cData registry;
  catalogue::RegisterGames(registry);
  auto lib = PictureLibrary::OpenFile(kReal);
  ASSERT_TRUE(lib);
  std::set<std::int16_t> ids;
  // Registry ids start at 1; each registered name maps to a game id that must have a 250 x 158
  // preview.
  for (int sid = 1; sid <= registry.TotalGames(); ++sid) {
    const QString name = registry.GetGame(sid);
    std::int16_t id = registry.GetGameID(name);
    ids.insert(id);
    QImage picture;
    EXPECT_EQ(lib->GetPic(id, picture), PictureOutcome::Picture) << qPrintable(name);
    EXPECT_EQ(picture.size(), QSize(250, 158)) << qPrintable(name);
  }
  const std::vector<std::int16_t> all = GameIds();
  // Compared as sets, the registry's ids and the families' ids must be the same, with none missing
  // on either side.
  EXPECT_EQ(ids, std::set<std::int16_t>(all.begin(), all.end()));
  // The id the registry gives a name it does not know.
  std::int16_t unknown = registry.GetGameID(QStringLiteral("No Such Game"));
  QImage picture;
  EXPECT_EQ(lib->GetPic(unknown, picture), PictureOutcome::NoPicture);
}

TEST_F(PictureLibraryTest, OpenLooksBesideTheProgram) {
  // Test programs are built into the program's folder, beside the real library.
  EXPECT_EQ(platform::PictureLibraryPath(),
            QCoreApplication::applicationDirPath() + "/libdeckmoor.so");
  auto lib = PictureLibrary::Open();
  ASSERT_TRUE(lib);
  std::int16_t id = 701;
  QImage picture;
  EXPECT_EQ(lib->GetPic(id, picture), PictureOutcome::Picture);

  // With the override set, Open loads the double instead; the double has no picture for 701,
  // unlike the real library above.
  platform::SetPictureLibraryPath(Double("fake"));
  EXPECT_EQ(platform::PictureLibraryPath(), Double("fake"));
  auto fake = PictureLibrary::Open();
  ASSERT_TRUE(fake);
  EXPECT_EQ(fake->GetPic(id, picture), PictureOutcome::NoPicture) << "the fake holds no 701";
}

TEST_F(PictureLibraryTest, ThreeOutcomesKeptApart) {
  auto lib = PictureLibrary::OpenFile(Double("fake"));
  ASSERT_TRUE(lib);
  // Each case starts from this 3 x 3 image, so the "kept" case can show that Failure leaves the
  // caller's picture exactly as it was.
  const QImage before(3, 3, QImage::Format_RGB32);
  struct Case {
    std::int16_t id;
    PictureOutcome outcome;
    const char* picture;  // "white" the fake's 1 x 1, "null", or "kept"
  };
  const Case cases[] = {
      {101, PictureOutcome::Picture, "white"},
      {104, PictureOutcome::Picture, "white"},  // stored as "custom": types ignore case
      {102, PictureOutcome::Failure, "kept"},   // bytes that are no picture
      {103, PictureOutcome::NoPicture, "null"}, // that id only under another type
      {999, PictureOutcome::NoPicture, "null"},
  };
  for (const Case& c : cases) {
    QImage picture = before;
    std::int16_t id = c.id;
    EXPECT_EQ(lib->GetPic(id, picture), c.outcome)
        << c.id << " gave " << Name(lib->GetPic(id, picture));
    EXPECT_EQ(id, c.id);
    const QString what = QString::fromLatin1(c.picture);
    if (what == "white") {
      ASSERT_EQ(picture.size(), QSize(1, 1)) << c.id;
      // Masked to drop the alpha byte, so only the RGB part must be white.
      EXPECT_EQ(picture.pixel(0, 0) & 0xffffff, 0xffffffu) << c.id;
    } else if (what == "null") {
      EXPECT_TRUE(picture.isNull()) << c.id;
    } else {
      EXPECT_EQ(picture, before) << c.id;
    }
  }
}

TEST_F(PictureLibraryTest, WhatIsNotOurLibraryCountsAsMissing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Two impostors with the library's file name: a text file here and a folder below.
  const QString text = dir.filePath("libdeckmoor.so");
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("this is not a shared library\n");
  file.close();
  QDir().mkpath(dir.filePath("folder/libdeckmoor.so"));

  struct Case {
    QString path;
    PictureLibraryError why;
  };
  const Case cases[] = {
      {dir.filePath("nothing/libdeckmoor.so"), PictureLibraryError::Missing},
      {QStringLiteral("libdeckmoor.so"), PictureLibraryError::Missing},  // never a search path
      {QString(), PictureLibraryError::Missing},
      {dir.filePath("folder/libdeckmoor.so"), PictureLibraryError::Missing},
      {text, PictureLibraryError::NotALibrary},
      {Double("noentry"), PictureLibraryError::NoEntryPoint},
      {Double("foreign"), PictureLibraryError::OtherIds},
      {Double("noobject"), PictureLibraryError::NoObject},
  };
  for (const Case& c : cases) {
    // Starts as None so that each refusal must set its own reason.
    PictureLibraryError why = PictureLibraryError::None;
    EXPECT_FALSE(PictureLibrary::OpenFile(c.path, &why)) << qPrintable(c.path);
    EXPECT_EQ(int(why), int(c.why)) << qPrintable(c.path);
    // After a refusal, the file must no longer be loaded in the process.
    EXPECT_FALSE(IsMapped(c.path)) << "a refused file is unloaded again: " << qPrintable(c.path);
  }
  // messages is the fixture's record of output; none of the refusals may add to it.
  EXPECT_TRUE(messages.empty()) << "the loader is silent";
}

TEST_F(PictureLibraryTest, PictureOutlivesTheUnloadedLibrary) {
  QImage picture;
  QImage copy;
  {
    // Opened in an inner scope so that the library object is destroyed at the closing brace.
    auto lib = PictureLibrary::OpenFile(kReal);
    ASSERT_TRUE(lib);
    ASSERT_TRUE(IsMapped(kReal));
    std::int16_t id = 1001;
    ASSERT_EQ(lib->GetPic(id, picture), PictureOutcome::Picture);
    // A deep copy taken while the library is loaded, to compare against after the unload.
    copy = picture.copy();
  }
  EXPECT_FALSE(IsMapped(kReal)) << "releasing the last object unloads the file";
  // The picture must not depend on the unloaded file's memory: it still equals the copy and still
  // converts to a 250 x 158 image.
  EXPECT_EQ(picture, copy);
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32).size(), QSize(250, 158));
}

TEST_F(PictureLibraryTest, TwoOpeningsAreIndependent) {
  auto first = PictureLibrary::OpenFile(kReal);
  auto second = PictureLibrary::OpenFile(kReal);
  ASSERT_TRUE(first && second);
  // Dropping one opening must leave the file mapped for the other, which still serves pictures.
  first.reset();
  EXPECT_TRUE(IsMapped(kReal)) << "the other opening still holds the file";
  std::int16_t id = 101;
  QImage picture;
  EXPECT_EQ(second->GetPic(id, picture), PictureOutcome::Picture);
}

TEST_F(PictureLibraryTest, NoFileIsMade) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
  const QByteArray oldTmp = qgetenv("TMPDIR");
  // Any temporary file made through TMPDIR would land in the empty scratch folder; the environment
  // is restored before the folder is checked.
  qputenv("TMPDIR", QFile::encodeName(scratch.path()));
  {
    auto lib = PictureLibrary::OpenFile(kReal);
    ASSERT_TRUE(lib);
    // Repeated ids and ids without a picture (0, 121) are mixed in with real ones.
    for (std::int16_t id : {101, 101, 0, 121, 1120}) {
      QImage picture;
      lib->GetPic(id, picture);
    }
  }
  if (hadTmp) {
    qputenv("TMPDIR", oldTmp);
  } else {
    qunsetenv("TMPDIR");
  }
  // Hidden entries count too, so any entry at all fails the test.
  EXPECT_TRUE(QDir(scratch.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace
