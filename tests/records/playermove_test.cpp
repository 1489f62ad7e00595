// A player's score file as a rename or a deletion moves it and another running copy stores a
// result at the same time.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/settingsstore.h"
#include "records/fieldfile.h"
#include "records/playerslots.h"
#include "tests/records/score_fixture.h"

namespace {

const QByteArray kAliceLines = "\"2026-12-01 09:30:00\",\"Klondike\",482,412,187,26,1\r\n";
const QByteArray kStored = "\"2026-12-14 10:15:00\",\"Spider\",9,30,40,5,1\r\n";

class PlayerMoveTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    data().SetPlayer(2, "Bob");
    data().SetPlayer(3, "Dan");
    // As a settings file that saw a rename before: the marker's keys stand, empty.
    data().WriteSetting("Users", "MoveFrom", "");
    data().WriteSetting("Users", "MoveTo", "");
    WriteBytes("Alice", kAliceLines);
    WriteBytes("Bob", "b\r\n");
    EndedGame("Spider", core::GameNumber(9), 30, 40, 5);
  }
  void TearDown() override {
    records::SetPlayerMoveHook({});
    ScoreTest::TearDown();
  }
  QStringList Slots() {
    QStringList names;
    for (int i = 1; i <= core::cData::kPlayerSlots; ++i)
      if (const QString n = data().GetPlayer(i); !n.isEmpty()) names << n;
    return names;
  }
  // Every score file, as "player:bytes".
  QStringList Files() {
    QStringList files;
    for (const QString& f : QDir(data().AppDir()).entryList(QDir::Files, QDir::Name))
      files << f.chopped(4) + ":" + QString::fromUtf8(ReadBytes(f.chopped(4)));
    return files;
  }
  QByteArray Settings() {
    QFile f(platform::SettingsFilePath(data().ProdName()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Copy B ends a game while copy A is between storing the new name and moving the file, where B
// used to see the new name and make its file first (A then undid the rename and left B's result
// under a name nobody has, or copied the old file over it). B asks for the settings lock that A
// holds, and stores once A is done: in the moved file, after A's lines, byte for byte.
TEST_F(PlayerMoveTest, AResultStoredByAnotherCopyDuringARenameLandsUnderTheNewName) {
  int go[2], asking[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(asking), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    ::close(go[1]);
    ::close(asking[0]);
    char c;
    if (::read(go[0], &c, 1) != 1) ::_exit(2);
    platform::SetSettingsFault([&](platform::SettingsStep s) {
      if (s == platform::SettingsStep::Lock && ::write(asking[1], "l", 1) != 1) ::_exit(3);
      return 0;
    });
    ::_exit(score().AddScore(1, ended).Stored ? 0 : 1);
  }
  ::close(go[0]);
  ::close(asking[1]);
  int seams = 0;
  records::SetPlayerMoveHook([&](const QString&, const QString&) {
    ++seams;
    EXPECT_EQ(::write(go[1], "g", 1), 1);
    // Until the other copy asks for the lock, or ends without asking.
    pollfd p{asking[0], POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 60000), 1);
    return 0;
  });
  const records::SlotChange change = records::RenamePlayer("Alice", "Carol");
  records::SetPlayerMoveHook({});
  EXPECT_TRUE(change.Done) << change.Refusal.toStdString();
  EXPECT_EQ(seams, 1);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::close(go[1]);
  ::close(asking[0]);
  platform::ReopenSettings();
  EXPECT_EQ(Slots(), (QStringList{"Carol", "Bob", "Dan"}));
  EXPECT_EQ(data().CurPlayer(), "Carol");
  EXPECT_EQ(Files(),
            (QStringList{"Bob:b\r\n", "Carol:" + QString::fromUtf8(kAliceLines + kStored)}));
}

// Copy B has read its player, Alice, and is opening her file as copy A renames Alice to Carol.
// B appends under the settings lock, so A's move waits for B's line, which then moves with the
// file; without the lock, B would make a new Alice.sre after the move, for a player nobody has.
TEST_F(PlayerMoveTest, AResultWhosePlayerWasReadBeforeARenameMovesWithTheFile) {
  int opening[2], toB[2];
  ASSERT_EQ(::pipe(opening), 0);
  ASSERT_EQ(::pipe(toB), 0);
  const QString alice = FileOf("Alice");
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    ::close(opening[0]);
    ::close(toB[1]);
    records::SetAppendOpenHook([&](const QString&) {
      char c = 0;
      if (::write(opening[1], "o", 1) != 1 || ::read(toB[0], &c, 1) != 1) ::_exit(2);
      // A asks for the lock now ('l'): should it get it and move the file ('m'), the line
      // follows the move. With the lock held here, A waits (well inside its 1.5 s): no 'm'.
      pollfd p{toB[0], POLLIN, 0};
      while (::poll(&p, 1, 300) == 1 && ::read(toB[0], &c, 1) == 1) {
        if (c != 'm') continue;
        for (int i = 0; i < 500 && QFile::exists(alice); ++i) ::usleep(10000);
        break;
      }
    });
    ::_exit(score().AddScore(1, ended).Stored ? 0 : 1);
  }
  ::close(opening[1]);
  char c;
  ASSERT_EQ(::read(opening[0], &c, 1), 1);
  // The read end stays open here too, so a write after B has ended is not a broken pipe.
  platform::SetSettingsFault([&](platform::SettingsStep s) {
    if (s == platform::SettingsStep::Lock) {
      EXPECT_EQ(::write(toB[1], "l", 1), 1);
    }
    return 0;
  });
  records::SetPlayerMoveHook([&](const QString&, const QString&) {
    EXPECT_EQ(::write(toB[1], "m", 1), 1);
    return 0;
  });
  const records::SlotChange change = records::RenamePlayer("Alice", "Carol");
  records::SetPlayerMoveHook({});
  platform::SetSettingsFault({});
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {opening[0], toB[0], toB[1]}) ::close(fd);
  EXPECT_TRUE(change.Done) << change.Refusal.toStdString();
  platform::ReopenSettings();
  EXPECT_EQ(Slots(), (QStringList{"Carol", "Bob", "Dan"}));
  EXPECT_EQ(Files(),
            (QStringList{"Bob:b\r\n", "Carol:" + QString::fromUtf8(kAliceLines + kStored)}));
}

// Where the lock cannot come between (the renaming copy ended after storing the new name, or
// holds the lock past the other's wait), the move's marker tells where the player's results are
// now: the result joins the file the move will take, and is under the new name once it has.
TEST_F(PlayerMoveTest, AResultForANameWhoseMoveIsPendingJoinsTheFileTheMoveTakes) {
  // A copy ended between the two steps: the new name stored with its marker, the file not moved.
  data().SetPlayer(1, "Carol", true);
  data().WriteSetting("Users", "MoveFrom", "Alice");
  data().WriteSetting("Users", "MoveTo", "Carol");
  ASSERT_TRUE(score().AddScore(1, ended));
  EXPECT_EQ(records::SettlePlayerMove(), "");
  EXPECT_EQ(Files(),
            (QStringList{"Bob:b\r\n", "Carol:" + QString::fromUtf8(kAliceLines + kStored)}));

  // A copy that holds the lock past the other's wait, between its steps: the other stores at once.
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    ::close(go[1]);
    char c;
    if (::read(go[0], &c, 1) != 1) ::_exit(2);
    platform::SetSettingsFault(
        [](platform::SettingsStep s) { return s == platform::SettingsStep::Lock ? EAGAIN : 0; });
    ::_exit(score().AddScore(1, ended).Stored ? 0 : 1);
  }
  ::close(go[0]);
  records::SetPlayerMoveHook([&](const QString&, const QString&) {
    EXPECT_EQ(::write(go[1], "g", 1), 1);
    int status = 0;
    EXPECT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return 0;
  });
  const records::SlotChange change = records::RenamePlayer("Carol", "Eve");
  records::SetPlayerMoveHook({});
  ::close(go[1]);
  EXPECT_TRUE(change.Done) << change.Refusal.toStdString();
  platform::ReopenSettings();
  EXPECT_EQ(Slots(), (QStringList{"Eve", "Bob", "Dan"}));
  EXPECT_EQ(Files(), (QStringList{"Bob:b\r\n",
                                  "Eve:" + QString::fromUtf8(kAliceLines + kStored + kStored)}));
}

// The move is the system's rename that never replaces: a failed one leaves both names and both
// files as they were (no copy is made), and a file that appeared under the new name meanwhile
// keeps its bytes. A refused deletion puts back only the slots it changed.
TEST_F(PlayerMoveTest, AMoveOrRemovalThatFailsLeavesTheFilesAndTheSlotsAsTheyWere) {
  struct Case {
    const char* what;
    QString from, to;
    int error;           // the errno the hook fails the call with, 0 to let it run
    QByteArray appears;  // written under the new name just before the move
  };
  const Case cases[] = {
      {"a full disk", "Alice", "Carol", ENOSPC, {}},
      {"a read-only folder", "Alice", "Carol", EROFS, {}},
      {"another folder", "Alice", "Carol", EXDEV, {}},
      {"a file under the new name", "Alice", "Carol", 0, "theirs\r\n"},
      {"a deletion refused", "Bob", "", EACCES, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(FileOf("Carol"));
    const QByteArray settingsBefore = Settings();
    const QStringList filesBefore = Files();
    records::SetPlayerMoveHook([&](const QString& from, const QString& to) {
      EXPECT_EQ(from, FileOf(c.from));
      EXPECT_EQ(to, c.to.isEmpty() ? QString() : FileOf(c.to));
      if (!c.appears.isEmpty()) WriteBytes(c.to, c.appears);
      return c.error;
    });
    const records::SlotChange change =
        c.to.isEmpty() ? records::DeletePlayer(c.from) : records::RenamePlayer(c.from, c.to);
    records::SetPlayerMoveHook({});
    EXPECT_FALSE(change.Done);
    const QString why =
        c.error ? QString::fromLocal8Bit(std::strerror(c.error)) : FileOf(c.to) + " already exists";
    EXPECT_TRUE(change.Refusal.contains(why)) << change.Refusal.toStdString();
    platform::ReopenSettings();
    EXPECT_EQ(Slots(), (QStringList{"Alice", "Bob", "Dan"}));
    EXPECT_EQ(data().CurPlayer(), "Alice");
    QStringList files = filesBefore;
    if (!c.appears.isEmpty()) files << "Carol:" + QString::fromUtf8(c.appears);
    EXPECT_EQ(Files(), files);
    // The slots and the marker are back as they were, and no empty key was added.
    EXPECT_EQ(Settings(), settingsBefore);
  }
}

}  // namespace
