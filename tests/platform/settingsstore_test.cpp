#include "platform/settingsstore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <functional>

#include "tests/support/openwatch.h"
#include "tests/support/temphome.h"

using platform::ReadSetting;
using platform::WriteSetting;

class SettingsStoreTest : public TempHomeTest {};

TEST_F(SettingsStoreTest, MissingFileSectionOrKeyGivesTheCallersDefault) {
  EXPECT_EQ(ReadSetting("App", "Data", "X", "dflt"), "dflt");
  WriteSetting("App", "Data", "X", "1");
  EXPECT_EQ(ReadSetting("App", "Other", "X", "dflt"), "dflt");
  EXPECT_EQ(ReadSetting("App", "Data", "Y", "dflt"), "dflt");
  EXPECT_EQ(ReadSetting("Another App", "Data", "X", "dflt"), "dflt");
}

TEST_F(SettingsStoreTest, AWriteIsInTheFileBeforeTheCallReturns) {
  WriteSetting("Deckmoor 2004 11.0", "Recent", "1", "Baker's Dozen");
  const QString path = ConfigHome() + "/Quorin/Deckmoor 2004 11.0.conf";
  EXPECT_EQ(platform::SettingsFilePath("Deckmoor 2004 11.0"), path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  EXPECT_TRUE(text.contains("[Recent]")) << text.constData();
  EXPECT_TRUE(text.contains("Baker's Dozen")) << text.constData();
}

TEST_F(SettingsStoreTest, TextsRoundTripAsGiven) {
  for (const QString& v : {QString(""), QString("-1"), QString("a, b"), QString("Klondike (3)"),
                           QString("x=y;z"), QString::fromUtf8("Jürgen"), QString(" 7 "),
                           QString("two\nlines\\and\rmore"), QString("[Data]")}) {
    WriteSetting("App", "Users", "1", v);
    platform::ReopenSettings();
    EXPECT_EQ(ReadSetting("App", "Users", "1", "dflt"), v);
  }
}

TEST_F(SettingsStoreTest, EveryWriteThatCannotBeStoredSaysWhyAndReadsStillWork) {
  const QString dir = ConfigHome() + "/Quorin";
  QFile::remove(dir);
  // A file where the folder should be: nothing can be stored.
  QFile blocker(dir);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  WriteSetting("Blocked", "Data", "A", "1");
  WriteSetting("Blocked", "Data", "B", "2");
  ASSERT_EQ(messages.size(), 2u);
  for (const platform::MessageRequest& m : messages) {
    EXPECT_EQ(m.title, "Blocked");
    EXPECT_TRUE(m.text.contains(": " + QString::fromLocal8Bit(std::strerror(ENOTDIR)) + "."))
        << m.text.toStdString();
  }
  EXPECT_EQ(ReadSetting("Blocked", "Data", "A", "d"), "d");
  EXPECT_EQ(ReadSetting("Blocked", "Data", "Missing", "d"), "d");
}

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

ino_t Inode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST_F(SettingsStoreTest, AWriteChangesOnlyItsKeyAndKeepsEveryLineItCannotRead) {
  struct Case {
    const char* before;
    const char* after;  // once "Data" "A" is written as "new"
  };
  const Case cases[] = {
      {"[Data]\n; hand comment\nA=old\n =v\n# another\nB=2\n",
       "[Data]\n; hand comment\nA=new\n =v\n# another\nB=2\n"},
      {"top line\n\n[Users]\n1=Ann\n\n[Data]\nB=2\njunk\n\n[Recent]\n1=Klondike",
       "top line\n\n[Users]\n1=Ann\n\n[Data]\nB=2\njunk\nA=new\n\n[Recent]\n1=Klondike\n"},
      {"[Data]\r\nA=old\r\nB=2\r\n", "[Data]\r\nA=new\r\nB=2\r\n"},
      {"[Data]\nA=first\nA=old\n", "[Data]\nA=first\nA=new\n"},  // the line a reader sees
      {"[Users]\n1=Ann\n", "[Users]\n1=Ann\n[Data]\nA=new\n"},
  };
  const QString path = platform::SettingsFilePath("App");
  for (const Case& c : cases) {
    WriteAll(path, c.before);
    platform::ReopenSettings();
    WriteSetting("App", "Data", "A", "new");
    EXPECT_EQ(ReadAll(path), QByteArray(c.after)) << c.before;
    platform::ReopenSettings();
    EXPECT_EQ(ReadSetting("App", "Data", "A", "d"), "new") << c.before;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsStoreTest, AnotherCopysKeysSurviveThisCopysWrites) {
  const QString path = platform::SettingsFilePath("App");
  WriteSetting("App", "Users", "1", "Ann");
  // The other copy adds a player after this one read the file.
  WriteAll(path, ReadAll(path) + "2=Bob\n");
  WriteSetting("App", "Data", "LastGName", "Klondike");
  EXPECT_EQ(ReadSetting("App", "Users", "2", "d"), "Bob");  // the write read it again
  platform::ReopenSettings();
  EXPECT_EQ(ReadSetting("App", "Users", "1", "d"), "Ann");
  EXPECT_EQ(ReadSetting("App", "Users", "2", "d"), "Bob");
  EXPECT_EQ(ReadSetting("App", "Data", "LastGName", "d"), "Klondike");
}

// "Unchanged" is judged against the file: a value set back to what this copy last saw is
// written although memory already held it.
TEST_F(SettingsStoreTest, AValueSetBackAfterAnotherCopyChangedItIsWritten) {
  const QString path = platform::SettingsFilePath("App");
  WriteSetting("App", "Data", "Autoplay", "1");
  QByteArray theirs = ReadAll(path);
  theirs.replace("Autoplay=1", "Autoplay=0");
  WriteAll(path, theirs);  // the other copy switched it off
  WriteSetting("App", "Data", "Autoplay", "1");
  EXPECT_EQ(ReadAll(path), "[Data]\nAutoplay=1\n");
  platform::ReopenSettings();
  EXPECT_EQ(ReadSetting("App", "Data", "Autoplay", "d"), "1");
}

TEST_F(SettingsStoreTest, TwoProcessesWritingAtOnceLoseNoKey) {
  constexpr int kEach = 40;
  const QString path = platform::SettingsFilePath("App");
  WriteSetting("App", "Data", "start", "1");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  const char* mine = child == 0 ? "child" : "parent";
  for (int i = 0; i < kEach; ++i)
    WriteSetting("App", mine, QString::number(i), QString::number(i * 7));
  if (child == 0) ::_exit(0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  platform::ReopenSettings();
  for (const char* section : {"child", "parent"})
    for (int i = 0; i < kEach; ++i)
      EXPECT_EQ(ReadSetting("App", section, QString::number(i), "lost"), QString::number(i * 7))
          << section << " " << i;
  EXPECT_FALSE(QFile::exists(path + ".lock"));
  EXPECT_FALSE(QFile::exists(path + ".new"));
}

TEST_F(SettingsStoreTest, ALockLeftByAnEndedCopyIsTakenOverSilently) {
  const QString path = platform::SettingsFilePath("App");
  struct Case {
    QByteArray content;
    int ageSeconds;
  };
  // A copy killed while writing (its process is gone), and a lock nobody can place, left long ago.
  for (const Case& c :
       {Case{"2147480\nDeckmoor\n" + QSysInfo::machineHostName().toUtf8() + "\n", 0},
        Case{"not a lock", 3600}}) {
    WriteAll(path + ".lock", c.content);
    if (c.ageSeconds) {
      QFile lock(path + ".lock");
      ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
      ASSERT_TRUE(lock.setFileTime(QFileInfo(lock).lastModified().addSecs(-c.ageSeconds),
                                   QFileDevice::FileModificationTime));
    }
    WriteSetting("App", "Data", "A", c.content);
    platform::ReopenSettings();
    EXPECT_EQ(ReadSetting("App", "Data", "A", "lost"), c.content);
    EXPECT_FALSE(QFile::exists(path + ".lock"));
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsStoreTest, ABatchStoresItsKeysTogetherAndAnUnchangedValueRewritesNothing) {
  const QString path = platform::SettingsFilePath("App");
  WriteSetting("App", "Recent", "1", "Klondike");
  const QByteArray before = ReadAll(path);
  {
    const platform::SettingsBatch batch;
    for (int i = 1; i <= 5; ++i)
      WriteSetting("App", "Recent", QString::number(i), QString("Game %1").arg(i));
    EXPECT_EQ(ReadSetting("App", "Recent", "3", "d"), "Game 3");  // seen at once
    EXPECT_EQ(ReadAll(path), before);                             // stored at the end
  }
  platform::ReopenSettings();
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(ReadSetting("App", "Recent", QString::number(i), "d"), QString("Game %1").arg(i));
  const ino_t stored = Inode(path);
  ASSERT_NE(stored, 0u);
  WriteSetting("App", "Recent", "2", "Game 2");
  {
    const platform::SettingsBatch batch;
    WriteSetting("App", "Recent", "4", "Game 4");
  }
  EXPECT_EQ(Inode(path), stored);
}

TEST_F(SettingsStoreTest, AHundredThousandLineFileIsKeptWhole) {
  const QString path = platform::SettingsFilePath("App");
  QByteArray text = "[Data]\n";
  for (int i = 0; i < 100000; ++i)
    text += (i % 10 ? "K" : "; note ") + QByteArray::number(i) + "=v\n";
  WriteAll(path, text);
  platform::ReopenSettings();
  EXPECT_EQ(ReadSetting("App", "Data", "K99999", "d"), "v");
  WriteSetting("App", "Data", "K5", "changed");
  QByteArray expected = text;
  expected.replace("\nK5=v\n", "\nK5=changed\n");
  EXPECT_EQ(ReadAll(path), expected);
}

// A replace failing at each of its steps, as a full disk or a read-only folder fails it: the
// file stays byte for byte, nothing is left beside it, memory holds what the file holds, and
// the action says why, once.
TEST_F(SettingsStoreTest, AFailedReplaceLeavesFileAndMemoryAsTheFileIsAndSaysWhy) {
  using platform::SettingsStep;
  struct Case {
    SettingsStep step;
    int error;
  };
  const QString path = platform::SettingsFilePath("App");
  for (const Case c : {Case{SettingsStep::Create, EACCES}, Case{SettingsStep::Write, ENOSPC},
                       Case{SettingsStep::Sync, EIO}, Case{SettingsStep::Rename, EROFS}}) {
    SCOPED_TRACE(std::strerror(c.error));
    WriteAll(path, "[Data]\nA=old\nB=old\n");
    platform::ReopenSettings();
    EXPECT_EQ(ReadSetting("App", "Data", "A", "d"), "old");
    messages.clear();
    const platform::SettingsFault old =
        platform::SetSettingsFault([&](SettingsStep s) { return s == c.step ? c.error : 0; });
    {
      const platform::SettingsBatch batch;
      WriteSetting("App", "Data", "A", "new");
      WriteSetting("App", "Data", "C", "new");
      EXPECT_EQ(ReadSetting("App", "Data", "A", "d"), "new");  // on its way
    }
    WriteSetting("App", "Data", "B", "new");
    platform::SetSettingsFault(old);
    EXPECT_EQ(ReadAll(path), "[Data]\nA=old\nB=old\n");
    EXPECT_FALSE(QFileInfo::exists(path + ".new"));
    EXPECT_EQ(ReadSetting("App", "Data", "A", "d"), "old");
    EXPECT_EQ(ReadSetting("App", "Data", "B", "d"), "old");
    EXPECT_EQ(ReadSetting("App", "Data", "C", "d"), "d");
    ASSERT_EQ(messages.size(), 2u) << "the batch and the single write";
    for (const platform::MessageRequest& m : messages)
      EXPECT_EQ(m.text, QString("The settings could not be stored in \"%1\": %2.")
                            .arg(path, QString::fromLocal8Bit(std::strerror(c.error))));
  }
}

// The caller of an update hears why its keys could not be stored, and the store says nothing.
TEST_F(SettingsStoreTest, AnUpdateThatStoresItselfGivesTheReasonToItsCaller) {
  const QString path = platform::SettingsFilePath("App");
  WriteSetting("App", "Users", "1", "Ann");
  const platform::SettingsFault old =
      platform::SetSettingsFault([](platform::SettingsStep) { return ENOSPC; });
  {
    platform::SettingsUpdate update("App");
    WriteSetting("App", "Users", "1", "Bob");
    const QString failed = update.Store();
    EXPECT_TRUE(failed.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << failed.toStdString();
    EXPECT_EQ(ReadSetting("App", "Users", "1", "d"), "Ann");
  }
  platform::SetSettingsFault(old);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ReadAll(path), "[Users]\n1=Ann\n");
}

// A link planted where the next file is made is never written through, and the settings file
// never becomes a link.
TEST_F(SettingsStoreTest, ALinkPlantedAsTheNextFileIsNotFollowed) {
  const QString path = platform::SettingsFilePath("App");
  WriteSetting("App", "Data", "A", "1");
  const QString outside = Home() + "/outside.txt";
  WriteAll(outside, "keep me\n");
  ASSERT_TRUE(QFile::link(outside, path + ".new"));
  WriteSetting("App", "Data", "A", "2");
  EXPECT_EQ(ReadAll(outside), "keep me\n");
  EXPECT_FALSE(QFileInfo(path).isSymLink());
  EXPECT_FALSE(QFileInfo(path + ".new").isSymLink());
  EXPECT_EQ(ReadAll(path), "[Data]\nA=2\n");
  EXPECT_TRUE(messages.empty());
}

// Another running copy's write is seen at this copy's next read, with no reopening.
TEST_F(SettingsStoreTest, AReadSeesWhatAnotherCopyStoredSince) {
  WriteSetting("App", "Users", "100", "Alice");
  WriteSetting("App", "Data", "CardSpeed", "5");
  ASSERT_EQ(ReadSetting("App", "Users", "100", "d"), "Alice");
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    WriteSetting("App", "Users", "100", "Carol");
    WriteSetting("App", "Data", "CardSpeed", "9");  // the same size
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadSetting("App", "Users", "100", "d"), "Carol");
  EXPECT_EQ(ReadSetting("App", "Data", "CardSpeed", "d"), "9");
}

// A settings file that is not a regular file, or far larger than settings ever are, is neither
// read nor written, at start and when swapped in while the program runs: a read gives what was
// read before (the defaults at start) without waiting on a pipe or reading a device without end,
// a write says why, and the file is left as it stands.
TEST_F(SettingsStoreTest, AFileThatIsNoRegularFileOrTooLargeIsNeitherReadNorWritten) {
  const QString path = platform::SettingsFilePath("App");
  const QByteArray encoded = QFile::encodeName(path);
  struct Case {
    const char* what;
    std::function<void(const QString&)> make;
    QString says;
  };
  const QString notAFile =
      QString("The settings could not be stored: \"%1\" is not a file; nothing was read from it.")
          .arg(path);
  const Case cases[] = {
      {"a FIFO",
       [](const QString& at) { ASSERT_EQ(mkfifo(QFile::encodeName(at).constData(), 0644), 0); },
       notAFile},
      {"a link to /dev/zero", [](const QString& at) { ASSERT_TRUE(QFile::link("/dev/zero", at)); },
       notAFile},
      {"a folder", [](const QString& at) { ASSERT_TRUE(QDir().mkdir(at)); }, notAFile},
      {"a file of more than 4 MB",
       [](const QString& at) {
         WriteAll(at, "[Data]\nA=huge\n");
         ASSERT_EQ(::truncate(QFile::encodeName(at).constData(), (4 << 20) + 1), 0);
       },
       QString("The settings could not be stored: \"%1\" is larger than 4 MB, more than settings "
               "ever take; nothing was read from it.")
           .arg(path)},
  };
  for (const Case& c : cases) {
    for (const bool running : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (running ? " swapped in while running" : " at start"));
      QDir(path).removeRecursively();
      QFile::remove(path);
      QDir().mkpath(QFileInfo(path).path());
      platform::ReopenSettings();
      if (running) {
        WriteSetting("App", "Data", "A", "before");
        ASSERT_EQ(ReadSetting("App", "Data", "A", "d"), "before");
        const QString beside = path + ".odd";
        c.make(beside);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_EQ(::rename(QFile::encodeName(beside).constData(), encoded.constData()), 0);
      } else {
        c.make(path);
      }
      struct stat made {};
      ASSERT_EQ(::lstat(encoded.constData(), &made), 0);
      OpenWatch opens(path);
      messages.clear();
      EXPECT_EQ(ReadSetting("App", "Data", "A", "d"), running ? "before" : "d");
      WriteSetting("App", "Data", "A", "after");
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, c.says);
      EXPECT_EQ(ReadSetting("App", "Data", "A", "d"), running ? "before" : "d");
      struct stat now {};
      ASSERT_EQ(::lstat(encoded.constData(), &now), 0);
      EXPECT_EQ(now.st_ino, made.st_ino) << "the file is left as it stands";
      EXPECT_EQ(now.st_size, made.st_size);
      EXPECT_FALSE(QFileInfo::exists(path + ".new"));
      if (S_ISFIFO(made.st_mode)) {
        EXPECT_EQ(opens.Opens(), 0) << "a pipe is never opened";
      }
    }
  }
  // A regular file again is read at once.
  QFile::remove(path);
  WriteAll(path, "[Data]\nA=again\n");
  EXPECT_EQ(ReadSetting("App", "Data", "A", "d"), "again");
}

// Without the lock (another copy holds it past the wait), the next file is made new or not at
// all: a hard link planted there is never opened for writing, the file stays as it was, and the
// message names the cause rather than the file that was in the way.
TEST_F(SettingsStoreTest, AWriteWithoutTheLockNeverWritesThroughANextFileThatIsThere) {
  const QString path = platform::SettingsFilePath("App");
  WriteSetting("App", "Data", "A", "1");
  const QString outside = Home() + "/outside.txt";
  WriteAll(outside, "keep me\n");
  ASSERT_TRUE(::link(QFile::encodeName(outside).constData(),
                     QFile::encodeName(path + ".new").constData()) == 0);
  const platform::SettingsFault old = platform::SetSettingsFault(
      [](platform::SettingsStep s) { return s == platform::SettingsStep::Lock ? EAGAIN : 0; });
  WriteSetting("App", "Data", "A", "2");
  platform::SetSettingsFault(old);
  EXPECT_EQ(ReadAll(outside), "keep me\n");
  EXPECT_EQ(ReadAll(path), "[Data]\nA=1\n");
  EXPECT_EQ(ReadSetting("App", "Data", "A", "d"), "1");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            QString("The settings could not be stored in \"%1\": another copy of the program "
                    "holds them; try again.")
                .arg(path));
  // With the lock, what stands there was left by a copy that ended: it goes, untouched.
  WriteSetting("App", "Data", "A", "2");
  EXPECT_EQ(ReadAll(outside), "keep me\n");
  EXPECT_EQ(ReadAll(path), "[Data]\nA=2\n");
  EXPECT_EQ(messages.size(), 1u);
}

// Another copy's replace with a file of the same size and the same modification time is still
// a new file: the next read sees it.
TEST_F(SettingsStoreTest, AReplaceOfTheSameSizeAndTimeIsSeen) {
  const QString path = platform::SettingsFilePath("App");
  WriteSetting("App", "Data", "A", "1");
  ASSERT_EQ(ReadSetting("App", "Data", "A", "d"), "1");
  struct stat was {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &was), 0);
  WriteAll(path + ".theirs", "[Data]\nA=2\n");
  const timespec times[2] = {was.st_atim, was.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path + ".theirs").constData(), times, 0), 0);
  ASSERT_EQ(::rename(QFile::encodeName(path + ".theirs").constData(),
                     QFile::encodeName(path).constData()),
            0);
  EXPECT_EQ(ReadSetting("App", "Data", "A", "d"), "2");
}
