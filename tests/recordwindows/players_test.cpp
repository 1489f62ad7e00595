// The players window and the name input: adding, renaming with the score file, deleting with
// it, choosing the current player, and the names refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/settingsstore.h"
#include "recordwindows/dlginput.h"
#include "recordwindows/frmplayers.h"
#include "records/playerslots.h"
#include "tests/records/score_fixture.h"

namespace {

// The tests fill and clear slots 1 through kSlots; slot 21, used in one test, lies past them.
constexpr int kSlots = core::cData::kPlayerSlots;

// Adds helpers for setting and reading the player slots, reading the list the window shows, and
// driving the name input.
class PlayersTest : public ScoreTest {
 protected:
  // Slots 1 onwards hold `names`, the others are empty.
  void SetSlots(const QStringList& names, const QString& current) {
    // Every slot past `names` is cleared, so no earlier state stays in the slots.
    for (int i = 1; i <= kSlots; ++i)
      data().SetPlayer(i, i <= names.size() ? names[i - 1] : QString());
    data().SetCurPlayer(current);
  }
  // Only trailing empty slots are trimmed, so a gap inside stays as an empty string. For example,
  // slots A, "", C, then empties read back as {"A", "", "C"}.
  QStringList Slots() const {
    QStringList names;
    for (int i = 1; i <= kSlots; ++i) names << core::oData->GetPlayer(i);
    while (!names.isEmpty() && names.last().isEmpty()) names.removeLast();
    return names;
  }
  // This returns the texts as displayed, so control characters appear escaped.
  static QStringList Listed(const recordwindows::frmPlayers& w) {
    QStringList names;
    for (int i = 0; i < w.lvPlayer()->count(); ++i) names << w.lvPlayer()->item(i)->text();
    return names;
  }
  // The match is exact and case sensitive, and it must find exactly one item, so a name that is
  // listed twice or missing fails the test.
  static void Choose(recordwindows::frmPlayers& w, const QString& name) {
    const auto found = w.lvPlayer()->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    w.lvPlayer()->setCurrentItem(found[0]);
  }
  void WriteFile(const QString& player, const QByteArray& bytes) { WriteBytes(player, bytes); }

  // The name input opened with `initial`, `typed` entered and OK pressed; true when it closed.
  bool Enter(const QString& prompt, const QString& initial, const QString& typed) {
    recordwindows::dlGInput dialog;
    dialog.Prepare(prompt, initial);
    dialog.Form_Activate();
    dialog.Text1()->setText(typed);
    dialog.OKButton_Click();
    lastText = dialog.Text1()->text();
    return dialog.result() == QDialog::Accepted;
  }
  QString lastText;
};

TEST_F(PlayersTest, TheWindowListsTheSlotsPlayersWithTheCurrentOneChosen) {
  // The empty slot is not listed, and the second "A" shows only once.
  SetSlots({"A", "", "C", "A"}, "C");
  recordwindows::frmPlayers w;
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), "Players");
  EXPECT_EQ(Listed(w), (QStringList{"A", "C"}));  // no empty item, a name once
  EXPECT_FALSE(w.lvPlayer()->item(0)->icon().isNull());
  EXPECT_EQ(w.lvPlayer()->currentItem()->text(), "C");
  // The selection starts on the current player, and Delete stays off for the current player.
  EXPECT_FALSE(w.cmdDelete()->isEnabled());
  EXPECT_EQ(w.cmdAdd()->text(), "New");
  EXPECT_EQ(w.cmdCancel()->text(), "Cancel");
  EXPECT_TRUE(w.cmdSelect()->isDefault());

  // A click or a key moving the selection: Delete on exactly away from the current player.
  Choose(w, "A");
  EXPECT_TRUE(w.cmdDelete()->isEnabled());
  // Row 1 is "C", the current player, so moving there by key turns Delete off again.
  w.lvPlayer()->setCurrentRow(1);
  EXPECT_FALSE(w.cmdDelete()->isEnabled());
}

// A hand-edited name with a line feed (or a C1 control) shows on its one line; chosen, the
// stored name becomes the current player, and Delete knows the current one by it.
TEST_F(PlayersTest, ANameWithAControlCharacterShowsOnItsLineAndIsChosenAsStored) {
  // U+0085 is a C1 control and is shown as \x85. Choosing it must store the original character,
  // not the escaped text.
  SetSlots({"A", "Back\nslash", u"C\u0085one"_qs}, "Back\nslash");
  recordwindows::frmPlayers w;
  w.Form_Load();
  EXPECT_EQ(Listed(w), (QStringList{"A", R"(Back\nslash)", R"(C\x85one)"}));
  EXPECT_EQ(w.lvPlayer()->currentItem()->text(), R"(Back\nslash)");
  EXPECT_FALSE(w.cmdDelete()->isEnabled());
  Choose(w, R"(C\x85one)");
  EXPECT_TRUE(w.cmdDelete()->isEnabled());
  w.cmdSelect_Click();
  EXPECT_EQ(data().CurPlayer(), u"C\u0085one"_qs);
}

// This runs once with Yes and once with No. Either way it asks one critical Yes/No question. Yes
// removes C's slot, moves the later names up to close the gap, and deletes C's score file, with
// the selection back on the current player. No changes nothing.
TEST_F(PlayersTest, DeletingClosesTheGapAndRemovesTheResults) {
  for (bool yes : {true, false}) {
    SetSlots({"A", "B", "C", "D", "E"}, "A");
    WriteFile("C", "line\r\n");
    answer = yes ? platform::MessageResult::Yes : platform::MessageResult::No;
    messages.clear();
    recordwindows::frmPlayers w;
    w.Form_Load();
    Choose(w, "C");
    w.cmdDelete()->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Are you sure you want to delete this player");
    EXPECT_EQ(messages[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(messages[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages[0].title, "Deckmoor 2004 11.0");
    if (yes) {
      EXPECT_EQ(Slots(), (QStringList{"A", "B", "D", "E"}));
      EXPECT_EQ(Listed(w), (QStringList{"A", "B", "D", "E"}));
      EXPECT_FALSE(QFile::exists(FileOf("C")));
      EXPECT_EQ(w.lvPlayer()->currentItem()->text(), "A");
      EXPECT_FALSE(w.cmdDelete()->isEnabled());
    } else {
      EXPECT_EQ(Slots(), (QStringList{"A", "B", "C", "D", "E"}));
      EXPECT_EQ(ReadBytes("C"), "line\r\n");
    }
    EXPECT_EQ(data().CurPlayer(), "A");
  }
}

// The slot named "../x" would point at x.sre one folder up, and B's score-file path is made a
// folder. Both players leave their slots, but the file outside and the folder stay, and neither
// raises a message beyond its question.
TEST_F(PlayersTest, DeletingTouchesNoFileOutsideTheDataFolderNorAFolder) {
  SetSlots({"A", "../x", "B"}, "A");
  const QString outside = data().AppDir() + "../x.sre";
  QFile file(outside);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ASSERT_TRUE(QDir().mkdir(FileOf("B")));
  answer = platform::MessageResult::Yes;
  recordwindows::frmPlayers w;
  w.Form_Load();
  EXPECT_EQ(Listed(w), (QStringList{"A", "../x", "B"}));
  Choose(w, "../x");
  w.cmdDelete_Click();
  Choose(w, "B");
  w.cmdDelete_Click();
  EXPECT_EQ(Slots(), QStringList{"A"});
  EXPECT_TRUE(QFile::exists(outside));
  EXPECT_TRUE(QFileInfo(FileOf("B")).isDir());
  EXPECT_EQ(messages.size(), 2u);  // the two questions only
}

TEST_F(PlayersTest, TheCurrentPlayerAndNoSelectionAreNeverActedOn) {
  // "Nobody" is in no slot, so nothing starts selected.
  SetSlots({"A", "B"}, "Nobody");
  answer = platform::MessageResult::Yes;
  recordwindows::frmPlayers w;
  w.Form_Load();
  EXPECT_EQ(w.lvPlayer()->selectedItems().size(), 0);
  w.cmdSelect_Click();
  w.cmdDelete_Click();
  w.cmdEdit_Click();  // would open the dialog and hang the test
  EXPECT_EQ(data().CurPlayer(), "Nobody");
  EXPECT_EQ(Slots(), (QStringList{"A", "B"}));
  EXPECT_NE(w.result(), QDialog::Accepted);

  // Once refilled, the current player "A" is selected, so a deletion is refused without even
  // asking.
  data().SetCurPlayer("A");
  w.FillPlayers();
  w.cmdDelete_Click();
  EXPECT_EQ(Slots(), (QStringList{"A", "B"}));
  EXPECT_TRUE(messages.empty());

  Choose(w, "B");
  // Select makes the chosen player current and accepts the window.
  w.cmdSelect()->click();
  EXPECT_EQ(data().CurPlayer(), "B");
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

// CompactPlayers closes the gap at slot 3. It leaves slot 21 alone, and slot 20 stays empty.
TEST_F(PlayersTest, CompactingClosesOneGapAndLeavesTheKeyPastTheSlotsAlone) {
  SetSlots({"A", "B", "", "D", "E"}, "A");
  data().SetPlayer(21, "Q");
  records::CompactPlayers();
  EXPECT_EQ(Slots(), (QStringList{"A", "B", "D", "E"}));
  EXPECT_EQ(data().GetPlayer(21), "Q");
  EXPECT_EQ(data().GetPlayer(20), "");
}

// The rename carries A's score-file bytes to Z.sre, removes A.sre, and moves the current player
// along with it.
TEST_F(PlayersTest, RenamingMovesTheResultsAndTheCurrentPlayer) {
  SetSlots({"A", "B"}, "A");
  WriteFile("A", "a's line\r\n");
  EXPECT_TRUE(Enter("Edit Player", "A", "Z"));
  EXPECT_EQ(Slots(), (QStringList{"Z", "B"}));
  EXPECT_EQ(data().CurPlayer(), "Z");
  EXPECT_EQ(ReadBytes("Z"), "a's line\r\n");
  EXPECT_FALSE(QFile::exists(FileOf("A")));

  // Renaming a player other than the current one, who has no score file, leaves the current player
  // as it was.
  EXPECT_TRUE(Enter("Edit Player", "B", "Y"));  // no file, another player
  EXPECT_EQ(Slots(), (QStringList{"Z", "Y"}));
  EXPECT_EQ(data().CurPlayer(), "Z");
}

// Z.sre already holds results, so the rename is refused with a message naming that file. Both
// files keep their bytes, and the box still holds "Z".
TEST_F(PlayersTest, ARenameOntoAnotherScoreFileChangesNothing) {
  SetSlots({"A", "B"}, "A");
  WriteFile("B", "b's line\r\n");
  WriteFile("Z", "z's line\r\n");
  EXPECT_FALSE(Enter("Edit Player", "B", "Z"));
  EXPECT_EQ(Slots(), (QStringList{"A", "B"}));
  EXPECT_EQ(ReadBytes("B"), "b's line\r\n");
  EXPECT_EQ(ReadBytes("Z"), "z's line\r\n");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("Z.sre")) << messages[0].text.toStdString();
  EXPECT_EQ(lastText, "Z");
}

// The 30-character name is longer than the box allows, and "../x" is refused as a new name, yet
// both can be renamed away, because the checks apply to the new name only.
TEST_F(PlayersTest, AHandEditedNameTooLongOrUnsafeCanBeRenamed) {
  const QString longName(30, 'L');
  SetSlots({"A", longName, "../x"}, "A");
  EXPECT_TRUE(Enter("Edit Player", longName, "Short"));
  EXPECT_TRUE(Enter("Edit Player", "../x", "x"));
  EXPECT_EQ(Slots(), (QStringList{"A", "Short", "x"}));
}

// An addition goes into the first empty slot. Here "a" fills gap slot 2, and "   " then goes to
// slot 4. Names are compared with letter case, so "a" is not "A".
TEST_F(PlayersTest, AddingTakesTheFirstFreeSlotAndRefusesAnExactName) {
  SetSlots({"A", "", "C"}, "A");
  EXPECT_TRUE(Enter("Add Player", "", "a"));  // letter case tells names apart
  EXPECT_EQ(Slots(), (QStringList{"A", "a", "C"}));
  EXPECT_EQ(data().CurPlayer(), "A");
  EXPECT_TRUE(Enter("Add Player", "", "   "));  // blanks are a name
  EXPECT_EQ(Slots(), (QStringList{"A", "a", "C", "   "}));

  // An exact match is refused with "Player Exists !", and so is renaming "A" to itself.
  EXPECT_FALSE(Enter("Add Player", "", "A"));
  EXPECT_FALSE(Enter("Edit Player", "A", "A"));  // an unchanged name too
  ASSERT_EQ(messages.size(), 2u);
  for (const auto& m : messages) {
    EXPECT_EQ(m.text, "Player Exists !");
    EXPECT_EQ(m.icon, platform::MessageIcon::Critical);
  }
  EXPECT_EQ(lastText, "A");
  EXPECT_EQ(Slots(), (QStringList{"A", "a", "C", "   "}));
}

// Each name is refused with one "Please Enter a Valid Name" message and left in the box. The list
// covers empty, "." and "..", both slashes, a tab, and invisible or direction-changing characters.
TEST_F(PlayersTest, NamesThatCannotNameAFileAreRefusedAndKeptInTheBox) {
  SetSlots({"A"}, "A");
  for (const QString& name :
       {QString(), QString("."), QString(".."), QString("x/y"), QString("x\\y"), QString("a\tb"),
        // line and paragraph separators, zero-width space, right-to-left override, soft hyphen
        QString::fromUtf16(u"Eve\u2028Bob"), QString::fromUtf16(u"Eve\u2029"),
        QString::fromUtf16(u"E\u200Bve"), QString::fromUtf16(u"\u202EEve"),
        QString::fromUtf16(u"Eve\u00AD")}) {
    messages.clear();
    EXPECT_FALSE(Enter("Add Player", "", name)) << name.toStdString();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Please Enter a Valid Name");
    EXPECT_EQ(messages[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(lastText, name);
  }
  EXPECT_EQ(Slots(), QStringList{"A"});
}

TEST_F(PlayersTest, TheBoxTakesTwentyFiveCharactersTypedOrPasted) {
  recordwindows::dlGInput dialog;
  dialog.Prepare("Add Player", "");
  dialog.Text1()->setFocus();
  // Typing 26 characters one at a time keeps the first 25.
  for (int i = 0; i < 26; ++i) dialog.Text1()->insert("k");
  EXPECT_EQ(dialog.Text1()->text().size(), 25);
  dialog.Text1()->clear();
  // A pasted 26 characters are cut to 25.
  dialog.Text1()->insert(QString(26, 'p'));
  EXPECT_EQ(dialog.Text1()->text(), QString(25, 'p'));
}

TEST_F(PlayersTest, TheDialogShowsItsPromptAndTheNameAllSelected) {
  recordwindows::dlGInput dialog;
  dialog.Prepare("Edit Player", "Alice");
  EXPECT_EQ(dialog.windowTitle(), "Deckmoor 2004 11.0");
  EXPECT_EQ(dialog.Label1()->text(), "Edit Player");
  // Prepare selects the whole initial name, so typing replaces it.
  EXPECT_EQ(dialog.Text1()->selectedText(), "Alice");
  EXPECT_EQ(dialog.OKButton()->text(), "OK");
  EXPECT_TRUE(dialog.OKButton()->isDefault());
  EXPECT_EQ(dialog.CancelButton()->text(), "Cancel");
  dialog.Form_Activate();
  dialog.Text1()->setText("Changed");
  // Cancel leaves slot 1's "Alice" as it was.
  dialog.CancelButton_Click();
  EXPECT_EQ(data().GetPlayer(1), "Alice");
}

// Runs `drive` on the name input once it is open modally; the dialog is closed after it.
void WhenInputOpens(std::function<void(recordwindows::dlGInput&)> drive, bool* opened) {
  // Called before the click that opens the dialog. The zero-delay timer only fires once the
  // dialog's modal loop is processing events, and then it finds the dialog as the active modal
  // widget. If the driver leaves it open, it is rejected so the click returns.
  QTimer::singleShot(0, [drive = std::move(drive), opened] {
    auto* dialog = dynamic_cast<recordwindows::dlGInput*>(QApplication::activeModalWidget());
    // If no dialog is open, nothing happens and `opened` stays false.
    if (!dialog) return;
    *opened = true;
    drive(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

// After the "Player Exists !" refusal the box stays open, still labelled for adding, and the
// second name is added and listed.
TEST_F(PlayersTest, AnAddAfterARefusalStaysAnAdd) {
  SetSlots({"A"}, "A");
  recordwindows::frmPlayers w;
  w.Form_Load();
  bool opened = false;
  WhenInputOpens(
      [](recordwindows::dlGInput& d) {
        EXPECT_EQ(d.Label1()->text(), "Add Player");
        d.Text1()->setText("A");
        d.OKButton()->click();
        EXPECT_TRUE(d.isVisible());
        d.Form_Activate();  // the box came back after the message
        d.Text1()->setText("Bob");
        d.OKButton()->click();
        EXPECT_FALSE(d.isVisible());
      },
      &opened);
  w.cmdAdd()->click();
  EXPECT_TRUE(opened);
  EXPECT_EQ(Slots(), (QStringList{"A", "Bob"}));
  EXPECT_EQ(Listed(w), (QStringList{"A", "Bob"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Player Exists !");
}

// Edit opens the input on the chosen player B, not on the current player A.
TEST_F(PlayersTest, EditOpensTheBoxOnTheChosenPlayer) {
  SetSlots({"A", "B"}, "A");
  recordwindows::frmPlayers w;
  w.Form_Load();
  Choose(w, "B");
  bool opened = false;
  WhenInputOpens(
      [](recordwindows::dlGInput& d) {
        EXPECT_EQ(d.Label1()->text(), "Edit Player");
        d.Text1()->setText("Bea");
        d.OKButton()->click();
      },
      &opened);
  w.cmdEdit()->click();
  EXPECT_TRUE(opened);
  EXPECT_EQ(Listed(w), (QStringList{"A", "Bea"}));
}

// With every slot full, Add shows an information message and opens no input.
TEST_F(PlayersTest, TwentyPlayersLeaveNoRoomForANewOne) {
  QStringList names;
  for (int i = 1; i <= kSlots; ++i) names << QStringLiteral("P%1").arg(i);
  SetSlots(names, "P1");
  recordwindows::frmPlayers w;
  w.Form_Load();
  bool opened = false;
  WhenInputOpens([](recordwindows::dlGInput&) {}, &opened);
  w.cmdAdd_Click();
  EXPECT_FALSE(opened);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Maximum 20 Players Only!");
  EXPECT_EQ(messages[0].icon, platform::MessageIcon::Information);
  QApplication::processEvents();  // the unused driver runs and finds no dialog
}

// What a run ended part way through a rename or a deletion leaves, and the next start: the
// slots and the marker are written in one replace, so these are the states between the steps.
TEST_F(PlayersTest, AMoveLeftHalfDoneIsFinishedOrUndoneAtTheNextStart) {
  // SettlePlayerMove reads the MoveFrom and MoveTo marker left by an interrupted move. A rename
  // whose target file already holds results (case 3) is undone to the old name. Otherwise the
  // results follow the listed name: Ann.sre becomes Bob.sre in case 1. A deletion (empty MoveTo)
  // removes the old file unless the name is listed again (case 5). An unsafe name like "../x"
  // moves nothing.
  struct Case {
    const char* what;
    QStringList slotsBefore;
    QString current, from, to;
    QStringList filesBefore;  // players with a score file holding their own name
    QStringList slotsAfter;
    QString currentAfter;
    QStringList filesAfter;  // player: the name whose results the file holds
  };
  const Case cases[] = {
      {"a rename before the file moved",
       {"Bob", "C"},
       "Bob",
       "Ann",
       "Bob",
       {"Ann"},
       {"Bob", "C"},
       "Bob",
       {"Bob:Ann"}},
      {"a rename after the file moved",
       {"Bob", "C"},
       "Bob",
       "Ann",
       "Bob",
       {"Bob"},
       {"Bob", "C"},
       "Bob",
       {"Bob:Bob"}},
      {"a rename onto results that came meanwhile",
       {"Bob", "C"},
       "Bob",
       "Ann",
       "Bob",
       {"Ann", "Bob"},
       {"Ann", "C"},
       "Ann",
       {"Ann:Ann", "Bob:Bob"}},
      {"a deletion before the file went",
       {"A", "C"},
       "A",
       "Ann",
       "",
       {"Ann", "A"},
       {"A", "C"},
       "A",
       {"A:A"}},
      {"a deletion of a name listed again since",
       {"A", "Ann"},
       "A",
       "Ann",
       "",
       {"Ann"},
       {"A", "Ann"},
       "A",
       {"Ann:Ann"}},
      {"a marker naming nothing to move", {"A"}, "A", "../x", "y", {}, {"A"}, "A", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Score files are cleared between cases, so each case starts with only its own.
    for (const QString& f : QDir(data().AppDir()).entryList({"*.sre"}, QDir::Files))
      QFile::remove(data().AppDir() + f);
    SetSlots(c.slotsBefore, c.current);
    // Each file holds its owner's name, so afterwards "Bob:Ann" means Bob.sre holds Ann's results.
    for (const QString& p : c.filesBefore) WriteFile(p, p.toUtf8());
    data().WriteSetting("Users", "MoveFrom", c.from);
    data().WriteSetting("Users", "MoveTo", c.to);
    // The settings are reread from disk, as a new start would.
    platform::ReopenSettings();
    messages.clear();

    const QString undone = records::SettlePlayerMove();
    // The returned text is empty exactly when the slots were left as they were.
    EXPECT_EQ(undone.isEmpty(), c.slotsAfter == c.slotsBefore) << undone.toStdString();
    platform::ReopenSettings();
    EXPECT_EQ(Slots(), c.slotsAfter);
    EXPECT_EQ(data().CurPlayer(), c.currentAfter);
    EXPECT_EQ(data().ReadSetting("Users", "MoveFrom", "?"), "");
    QStringList files;
    for (const QString& f : QDir(data().AppDir()).entryList({"*.sre"}, QDir::Files, QDir::Name)) {
      const QString player = QFileInfo(f).completeBaseName();
      files << player + ":" + QString::fromUtf8(ReadBytes(player));
    }
    EXPECT_EQ(files, c.filesAfter);
  }
}

// Two running copies, each having read the settings before the other wrote: both new players
// stay, in slots of their own.
TEST_F(PlayersTest, TwoRunningCopiesAddingAtOnceKeepBothPlayers) {
  // The child process adds Ben after this process has read slot 2 as empty. Ann must still land in
  // slot 3, so AddPlayer has to reread the stored slots instead of trusting that read. Adding Ben
  // again is refused, since the child stored him.
  SetSlots({"A"}, "A");
  ASSERT_EQ(data().GetPlayer(2), "");  // read now, before the other copy adds
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) ::_exit(records::AddPlayer("Ben").Done ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(records::AddPlayer("Ann").Done);
  EXPECT_FALSE(records::AddPlayer("Ben").Done);
  platform::ReopenSettings();
  EXPECT_EQ(Slots(), (QStringList{"A", "Ben", "Ann"}));
}

// A replace that fails as on a full disk: a rename, a deletion and an addition each leave the
// names, the slots and the files as they were, say why, and the window shows what the file holds.
TEST_F(PlayersTest, AChangeWhoseSlotsCannotBeStoredLeavesNamesAndFilesAsTheyWere) {
  // The hook makes every settings step fail with ENOSPC. A rename, an addition and a deletion each
  // must leave slots, current player, marker and both score files unchanged, and end with a
  // message holding the system's text for that error.
  const QStringList before = {"Alice", "Bob", "Dan"};
  const std::function<void()> actions[] = {
      [&] { EXPECT_FALSE(Enter("Edit Player", "Alice", "Carol")); },
      [&] { EXPECT_FALSE(Enter("Add Player", "", "Eve")); },
      [&] {
        answer = platform::MessageResult::Yes;
        recordwindows::frmPlayers w;
        w.Form_Load();
        Choose(w, "Bob");
        w.cmdDelete()->click();
        EXPECT_EQ(Listed(w), before);
      },
  };
  for (std::size_t i = 0; i < std::size(actions); ++i) {
    SCOPED_TRACE(i);
    SetSlots(before, "Alice");
    WriteFile("Alice", "a's line\r\n");
    WriteFile("Bob", "b's line\r\n");
    messages.clear();
    const platform::SettingsFault old =
        platform::SetSettingsFault([](platform::SettingsStep) { return ENOSPC; });
    actions[i]();
    platform::SetSettingsFault(old);
    EXPECT_EQ(Slots(), before);
    EXPECT_EQ(data().CurPlayer(), "Alice");
    EXPECT_EQ(data().ReadSetting("Users", "MoveFrom", ""), "");
    EXPECT_EQ(ReadBytes("Alice"), "a's line\r\n");
    EXPECT_EQ(ReadBytes("Bob"), "b's line\r\n");
    EXPECT_FALSE(QFile::exists(FileOf("Carol")));
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << messages.back().text.toStdString();
    // A deletion asks its question first, so it ends with two messages where the others end with
    // one.
    EXPECT_EQ(messages.size(), i == 2 ? 2u : 1u);  // a deletion asks first
    platform::ReopenSettings();  // memory was the file
    EXPECT_EQ(Slots(), before);
    EXPECT_EQ(data().CurPlayer(), "Alice");
  }
}

// A data folder nothing can be deleted from: the refused deletion keeps every player in its slot.
TEST_F(PlayersTest, ARefusedDeletionLeavesTheSlotsInTheirOrder) {
  // The immutable flag keeps anything from being deleted from the data folder. Setting it needs
  // privileges, so the test skips where the ioctl fails.
  SetSlots({"Alice", "Bob", "Dan"}, "Alice");
  WriteFile("Bob", "b's line\r\n");
  const QByteArray folder = QFile::encodeName(data().AppDir());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  int flags = 0;
  // The comma operator sets the immutable bit on `flags` before it is written back.
  if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0 ||
      (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)) {
    ::close(fd);
    GTEST_SKIP() << "this file system cannot make a folder immutable here";
  }
  const records::SlotChange change = records::DeletePlayer("Bob");
  // The flag is cleared before any check, so the folder can be cleaned up even if a check fails.
  flags &= ~FS_IMMUTABLE_FL;
  ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
  ::close(fd);
  EXPECT_FALSE(change.Done);
  EXPECT_TRUE(change.Refusal.contains("could not be deleted")) << change.Refusal.toStdString();
  EXPECT_EQ(Slots(), (QStringList{"Alice", "Bob", "Dan"}));
  EXPECT_EQ(ReadBytes("Bob"), "b's line\r\n");
  platform::ReopenSettings();
  EXPECT_EQ(Slots(), (QStringList{"Alice", "Bob", "Dan"}));
  EXPECT_EQ(data().ReadSetting("Users", "MoveFrom", ""), "");
}

// Every settings file a rename leaves on disk, with the score files as they stood then, is one a
// new start settles with the results under a listed name: the marker goes in the slots' replace.
TEST_F(PlayersTest, EveryStateARenameLeavesOnDiskIsSettledWithTheResultsListed) {
  // Every time the settings replace reaches its rename step, the hook records the pending settings
  // file and whether Carol.sre exists yet. Each recorded state is then written back with the score
  // file under the name it had then. After settling, the first listed slot must hold the results
  // and be the current player.
  SetSlots({"Alice", "Bob"}, "Alice");
  WriteFile("Alice", "a's line\r\n");
  const QString conf = platform::SettingsFilePath(data().ProdName());
  struct State {
    QByteArray conf;
    bool moved;
  };
  std::vector<State> states;
  const platform::SettingsFault old = platform::SetSettingsFault([&](platform::SettingsStep s) {
    if (s == platform::SettingsStep::Rename) {
      QFile next(conf + ".new");
      EXPECT_TRUE(next.open(QIODevice::ReadOnly));
      states.push_back({next.readAll(), QFile::exists(FileOf("Carol"))});
    }
    return 0;
  });
  EXPECT_TRUE(records::RenamePlayer("Alice", "Carol").Done);
  platform::SetSettingsFault(old);
  // A rename passes through at least two settings replaces.
  ASSERT_GE(states.size(), 2u);
  for (const State& st : states) {
    SCOPED_TRACE(st.conf.toStdString());
    QFile::remove(FileOf("Alice"));
    QFile::remove(FileOf("Carol"));
    WriteFile(st.moved ? "Carol" : "Alice", "a's line\r\n");
    QFile f(conf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(st.conf);
    f.close();
    platform::ReopenSettings();
    records::SettlePlayerMove();
    const QStringList listed = Slots();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(ReadBytes(listed[0]), "a's line\r\n") << listed[0].toStdString();
    EXPECT_EQ(data().CurPlayer(), listed[0]);
  }
}

// Copy A renames the current player; copy B's next game goes to the renamed player's file.
TEST_F(PlayersTest, AnotherCopysRenameIsSeenByTheNextGameStored) {
  // The child process renames Alice to Carol after this process has read Alice as current. The
  // next stored game goes to Carol.sre, and no Alice.sre is made again.
  SetSlots({"Alice", "Bob"}, "Alice");
  WriteFile("Alice", "");
  ASSERT_EQ(data().CurPlayer(), "Alice");  // read now, before the other copy renames
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) ::_exit(records::RenamePlayer("Alice", "Carol").Done ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EndedGame("Klondike", core::GameNumber(482), 412, 187, 26);
  ASSERT_TRUE(score().AddScore(1, ended));
  EXPECT_FALSE(QFile::exists(FileOf("Alice")));
  EXPECT_TRUE(ReadBytes("Carol").contains("Klondike"));
  EXPECT_EQ(Slots(), (QStringList{"Carol", "Bob"}));
}

}  // namespace
