// The customise dialog over the real program (engine, catalogue, score store, table window),
// offscreen, in a private home; message boxes and the colour dialog answered by the test, the
// settings file read back.
#include "table/frmcustomize.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cerrno>
#include <cstring>
#include <map>

#include "app/programhost.h"
#include "art/artresources.h"
#include "controls/kezcard.h"
#include "core/cdata.h"
#include "core/gamenumberreader.h"
#include "engine/context.h"
#include "platform/commondialog.h"
#include "platform/settingsstore.h"
#include "startup/frmsplash.h"
#include "startup/mload.h"
#include "table/frmmain.h"
#include "engine/mgen.h"
#include "engine/mplay.h"
#include "table/picback.h"
#include "tests/support/temphome.h"
#include "tests/table/startedprogram.h"

namespace {

using Settings = std::map<QString, QString>;  // "Section/key" -> text

// An empty ShowChooser keeps the started program from opening the game chooser over the table.
class NoChooserHost : public app::ProgramHost {
 public:
  void ShowChooser() override {}
};

// The 15 keys OK writes when the player changed them.
const QStringList kOkKeys = {"CardSpeed", "UndoSpeed", "UndoallSpeed", "ReplaySpeed", "SoundStart",
                             "SoundCardUp", "SoundCardDown", "SoundAutoPlay", "SoundUndo", "SoundRedo",
                             "SoundWin", "BGIndex", "Fade", "CustomColor", "DeckIndex"};

// Each test starts the real program in a private home and makes its exit action do nothing. It
// also turns autoplay off and runs the splash timer's handler at once, then lets queued events
// run.
class CustomizeTest : public TempHomeTest {
 protected:
  void SetUp() override {
    TempHomeTest::SetUp();
    host = std::make_unique<NoChooserHost>();
    main = tabletest::StartProgram(*host);
    ASSERT_NE(main, nullptr);
    main->SetExitAction([] {});
    core::oData->SetAutoplay(0);
    startup::Splash()->Timer1_Timer();
    QCoreApplication::processEvents();
    // Colour dialogs are answered from colourAnswer (empty means cancelled), and each opening
    // colour is recorded. The previous handler is kept so TearDown can restore it.
    oldColour = platform::SetColourDialogHandler([this](const QColor& initial) -> std::optional<QColor> {
      colourAsked.push_back(initial);
      return colourAnswer;
    });
  }

  void TearDown() override {
    // The dialog goes first, while the window that is its parent still exists; the program is
    // stopped after it.
    dialog.reset();
    platform::SetColourDialogHandler(std::move(oldColour));
    tabletest::StopProgram();
    host.reset();
    TempHomeTest::TearDown();
  }

  // Opens the dialog as the menu does, but modeless so the test can work it; every tab is shown
  // once, so both previews hold their painting.
  table::frmCustomize& Open() {
    // Replacing the pointer destroys the dialog of any earlier Open in the same test. Visiting the
    // tabs in this order leaves the dialog on General.
    dialog = std::make_unique<table::frmCustomize>(main);
    dialog->Form_Load();
    dialog->show();
    for (int tab : {1, 2, 3, 0}) dialog->SSTab1()->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    return *dialog;
  }

  static QString File() { return platform::SettingsFilePath(core::oData->ProdName()); }
  static QByteArray Bytes() {
    QFile f(File());
    // A file that cannot be opened reads as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A minimal INI reader: a "[Section]" line sets the section, and each "key=value" line becomes
  // "Section/key". Lines with no '=', or with '=' first, are skipped. A key repeated in the same
  // section keeps its last value, which is how text appended to the file is seen.
  static Settings Read() {
    Settings out;
    QString section;
    for (const QByteArray& raw : Bytes().split('\n')) {
      const QString line = QString::fromUtf8(raw).trimmed();
      if (line.startsWith('[')) section = line.mid(1, line.size() - 2);
      else if (const qsizetype eq = line.indexOf('='); eq > 0) out[section + '/' + line.left(eq)] = line.mid(eq + 1);
    }
    return out;
  }
  static void Store(const QString& key, const QString& text) { core::oData->WriteSetting("Data", key, text); }
  static QString Stored(const QString& key) { return core::oData->ReadSetting("Data", key, "<none>"); }

  static QTreeWidgetItem* Node(QTreeWidget* tree, const QString& text) {
    // Searches every level of the tree and returns the first exact match, or null when there is
    // none.
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  // The player picks a node (a mouse click or the arrow keys make it current).
  static void Pick(QTreeWidget* tree, const QString& text) {
    QTreeWidgetItem* node = Node(tree, text);
    ASSERT_NE(node, nullptr) << text.toStdString();
    tree->setCurrentItem(node);
  }
  static QString Selected(QTreeWidget* tree) {
    const QList<QTreeWidgetItem*> s = tree->selectedItems();
    // Returns an empty string when nothing is selected, as a hand-edited index that matches no
    // node leaves it.
    return s.isEmpty() ? QString() : s.first()->text(0);
  }
  static QTreeWidgetItem* Sound(table::frmCustomize& d, const QString& text) {
    return Node(d.lvSound(), text);
  }

  // What SetBG paints onto a bare surface of the same size and ratio.
  static QImage Painted(core::BackgroundSurface& like, int ind, std::int16_t fade, std::int32_t colour) {
    // Builds a fresh surface with the same twips size and pixel ratio, so the expected image can
    // be compared pixel for pixel.
    core::ImageSurface s(like.TwipsSize(), like.DevicePixelRatio());
    core::oData->SetBG(ind, s, fade, colour);
    return s.BackingImage();
  }
  static QImage Table() { return table::MainWindow()->PicBack()->BackingImage(); }
  engine::EngineContext& ctx() { return table::MainWindow()->Context(); }
  static QImage Back(int id) { return core::oData->GetPic(id).toImage(); }

  std::unique_ptr<NoChooserHost> host;
  table::frmMain* main = nullptr;
  std::unique_ptr<table::frmCustomize> dialog;
  std::optional<QColor> colourAnswer;
  std::vector<QColor> colourAsked;
  platform::ColourDialogHandler oldColour;
};

TEST_F(CustomizeTest, OpensOnTheStoredOptionsAndWritesNothing) {
  // Starting the program has already written a settings file. This test checks that the dialog
  // leaves it byte for byte as it was.
  const QByteArray before = Bytes();
  ASSERT_FALSE(before.isEmpty());
  table::frmCustomize& d = Open();
  EXPECT_EQ(d.windowTitle(), "Customize");
  EXPECT_EQ(d.size(), QSize(450, 353));
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(d.SSTab1()->count(), 4);
  EXPECT_EQ(d.SSTab1()->tabText(3), "&Animation && Sounds");
  EXPECT_EQ(d.Label2()->text(), "Clear  Recent Games List");

  // General: the range list from 9 to 999,999,999,999,999 on item 15; the read-out boxes.
  ASSERT_EQ(d.imcRange()->count(), 15);
  EXPECT_EQ(d.imcRange()->itemText(0), "9");
  EXPECT_EQ(d.imcRange()->itemText(3), "9,999");
  EXPECT_EQ(d.imcRange()->itemText(14), "999,999,999,999,999");
  EXPECT_EQ(d.imcRange()->currentIndex(), 14);
  EXPECT_TRUE(d.chkTime()->isChecked() && d.chkScore()->isChecked() && d.chkMoves()->isChecked());
  EXPECT_FALSE(d.cmdClearRecent()->isEnabled()) << "no recent games yet";
  EXPECT_FALSE(d.cmdExportStat()->isEnabled());
  EXPECT_TRUE(d.cmdClearStat()->isEnabled());

  // Background: 1007, a named colour, faded by default.
  EXPECT_EQ(Selected(d.tvBGround()), "Dark Green");
  EXPECT_TRUE(d.chkFade()->isEnabled());
  EXPECT_TRUE(d.chkFade()->isChecked());
  EXPECT_FALSE(d.cmdCustom()->isEnabled());
  EXPECT_EQ(d.Picture1()->BackingImage(), Painted(*d.Picture1(), 1007, 1, 128));
  EXPECT_EQ(d.picDeckBack()->BackingImage(), Painted(*d.picDeckBack(), 1007, 1, 128));

  // The trees in their given order, unsorted, with their tags.
  int bgNodes = 0, deckNodes = 0;
  // The iterators visit nodes at every depth, so the counts include roots and categories.
  for (QTreeWidgetItemIterator it(d.tvBGround()); *it; ++it) ++bgNodes;
  for (QTreeWidgetItemIterator it(d.tvDeck()); *it; ++it) ++deckNodes;
  EXPECT_EQ(bgNodes, 64);
  EXPECT_EQ(deckNodes, 21);
  // Roots and categories carry a text key but no tag. Leaves carry the picture number as their
  // tag: custom colour is 1000 and the named colours run to 1020.
  QTreeWidgetItem* root = d.tvBGround()->topLevelItem(0);
  EXPECT_EQ(table::frmCustomize::Key(root), "main");
  EXPECT_EQ(root->text(0), "Backgrounds");
  QStringList categories;
  for (int i = 0; i < root->childCount(); ++i) categories << root->child(i)->text(0);
  EXPECT_EQ(categories, QStringList({"Colors", "Bricks", "Marbles", "Paper", "Rocks", "Stars", "Surfaces",
                                     "Water", "Wood"}));
  QTreeWidgetItem* colours = root->child(0);
  EXPECT_EQ(table::frmCustomize::Key(colours), "c");
  EXPECT_EQ(colours->childCount(), 21);
  EXPECT_EQ(table::frmCustomize::Key(colours->child(0)), "custom");
  EXPECT_EQ(table::frmCustomize::Tag(colours->child(0)), 1000);
  EXPECT_EQ(colours->child(20)->text(0), core::oData->GetCol(1020)->name);
  EXPECT_EQ(table::frmCustomize::Tag(colours->child(20)), 1020);
  EXPECT_FALSE(table::frmCustomize::Tag(root).has_value());
  EXPECT_FALSE(table::frmCustomize::Tag(colours).has_value());
  EXPECT_EQ(table::frmCustomize::Tag(Node(d.tvBGround(), "Surfaces 05")), 55);
  EXPECT_EQ(table::frmCustomize::Tag(Node(d.tvDeck(), "Flowers 01")), 501);
  EXPECT_EQ(table::frmCustomize::Tag(Node(d.tvDeck(), "Garden 02")), 512);

  // Decks: the default back 531 on a face-down card.
  EXPECT_EQ(Selected(d.tvDeck()), "Misc 01");
  EXPECT_EQ(d.PicDeck()->FaceMode(), 1);
  EXPECT_EQ(d.PicDeck()->Shown().toImage(), Back(531));

  // Sliders at 50 minus the speeds; the sounds checked as stored.
  EXPECT_EQ(d.Slider(1)->value(), 45);
  EXPECT_EQ(d.Slider(2)->value(), 45);
  EXPECT_EQ(d.Slider(3)->value(), 48);
  EXPECT_EQ(d.Slider(4)->value(), 43);
  QStringList checked, all;
  for (int i = 0; i < d.lvSound()->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = d.lvSound()->topLevelItem(i);
    all << row->text(0);
    if (row->checkState(0) == Qt::Checked) checked << row->text(0);
  }
  EXPECT_EQ(all, QStringList({"Initial Shuffle", "Card Up", "Card Down", "Autoplay Move", "Undo", "Redo",
                              "Game Won"}));
  EXPECT_EQ(checked, QStringList({"Initial Shuffle", "Autoplay Move", "Undo", "Redo", "Game Won"}));
  EXPECT_EQ(d.lvSound()->headerItem()->text(0), "Select Sound");

  // Cancelling with nothing changed leaves the file unchanged.
  d.cmdCancel()->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(Bytes(), before);
}

TEST_F(CustomizeTest, OkWritesTheKeysChangedInItAndNothingElse) {
  // "abc" is no number, so the slider shows the default. The key is never touched, so OK must
  // leave "abc" in the file.
  Store("UndoSpeed", "abc");
  Store("SoundCardDown", "3");  // shown ticked: OK stores a ticked sound's -1
  const Settings before = Read();
  table::frmCustomize& d = Open();
  EXPECT_EQ(d.Slider(2)->value(), 45) << "a stored text that is no number reads as the default";
  // Home moves the slider to 0, which is stored as 50 minus 0 = 50. End moves the last slider to
  // 50, which is stored as 0.
  QTest::keyClick(d.Slider(1), Qt::Key_Home);   // left end: slowest
  QTest::keyClick(d.Slider(4), Qt::Key_End);    // right end: no animation
  Sound(d, "Card Up")->setCheckState(0, Qt::Checked);
  Sound(d, "Game Won")->setCheckState(0, Qt::Unchecked);
  Pick(d.tvBGround(), "Paper 03");
  Pick(d.tvDeck(), "Nature 04");
  // Another running copy's dialog stored its options after this one opened: they stay.
  {
    // Lines appended after the dialog opened stand for another copy's save. The expected file
    // keeps them, so OK writes only the keys it changed, into the file as it is at that moment.
    QFile theirs(File());
    ASSERT_TRUE(theirs.open(QIODevice::Append));
    theirs.write("UndoallSpeed=9\nFade=0\n");
  }
  // The kernel queues the renames in the folder as they happen (a move out between two moves in
  // keeps it from merging them): the replaces counted.
  const QString settings = platform::SettingsFilePath(core::oData->ProdName());
  // A non-blocking watch on the settings folder reports moves in and out. Reading stops when read
  // returns no more, so only the events OK caused are counted.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(QFileInfo(settings).path()).constData(),
                              IN_MOVED_FROM | IN_MOVED_TO),
            0);
  d.cmdOK()->click();
  EXPECT_FALSE(d.isVisible());
  int replaces = 0;
  // The buffer is aligned so its bytes can be read as inotify_event records.
  alignas(inotify_event) char events[4096];
  for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
    for (char* at = events; at < events + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(at);
      if ((e->mask & IN_MOVED_TO) && e->len &&
          QFileInfo(settings).fileName() == QString::fromLocal8Bit(e->name))
        ++replaces;
      // Each record is a header followed by len bytes of name, so this steps to the next record.
      at += sizeof(inotify_event) + e->len;
    }
  ::close(watch);
  EXPECT_EQ(replaces, 1) << "OK stores its options in one replace";

  // Expected is the file before OK plus the changed keys. Each key must be one OK is allowed to
  // write. "Paper 03" is background 23 and "Nature 04" is back 544.
  Settings after = Read();
  Settings expected = before;
  for (const auto& [key, text] : Settings{{"CardSpeed", "50"}, {"ReplaySpeed", "0"},
                                          {"SoundCardUp", "-1"}, {"SoundWin", "0"},
                                          {"SoundCardDown", "-1"},
                                          {"BGIndex", "23"}, {"DeckIndex", "544"},
                                          {"UndoallSpeed", "9"}, {"Fade", "0"}}) {
    ASSERT_TRUE(kOkKeys.contains(key));
    expected["Data/" + key] = text;
  }
  EXPECT_EQ(after, expected);

  // The table shows the tile, every card the new back.
  EXPECT_EQ(Table(), Painted(*table::MainWindow()->PicBack(), 23, 0, 128));
  // All 104 cards must carry the new back, not only the ones on view.
  for (int id = 0; id < 104; ++id) ASSERT_EQ(ctx().Cards[id].Back.toImage(), Back(544)) << id;
}

TEST_F(CustomizeTest, CancelDropsThePendingChoicesAndLeavesTheTable) {
  Store("UndoSpeed", "abc");
  const QByteArray before = Bytes();
  const QImage table = Table();
  const QImage back = ctx().Cards[0].Back.toImage();
  table::frmCustomize& d = Open();
  // The same kinds of change as in the OK test, but this time the dialog is closed with Escape.
  QTest::keyClick(d.Slider(1), Qt::Key_Home);
  Sound(d, "Card Up")->setCheckState(0, Qt::Checked);
  Pick(d.tvBGround(), "Paper 03");
  Pick(d.tvDeck(), "Nature 04");
  // The previews follow the picks at once, while the table and the card backs wait for OK.
  EXPECT_EQ(d.Picture1()->BackingImage(), Painted(*d.Picture1(), 23, 1, 128)) << "the preview follows";
  EXPECT_EQ(d.PicDeck()->Shown().toImage(), Back(544));
  EXPECT_EQ(Table(), table) << "the table waits for OK";
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
  // Escape closes like Cancel: the file is byte for byte the same, and the text that is no number
  // is still stored.
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(Stored("UndoSpeed"), "abc");
  EXPECT_EQ(Table(), table);
  EXPECT_EQ(ctx().Cards[0].Back.toImage(), back);
}

TEST_F(CustomizeTest, TilesAndBacksChosenByTheirLeaves) {
  table::frmCustomize& d = Open();
  // "Wood 03" is tile 73. Picking it turns off both fade and the custom colour button.
  Pick(d.tvBGround(), "Wood 03");
  EXPECT_FALSE(d.chkFade()->isEnabled()) << "tiles are never faded";
  EXPECT_FALSE(d.cmdCustom()->isEnabled());
  Pick(d.tvDeck(), "Nature 04");
  // Picking a category after a leaf keeps the leaf's back 544 pending.
  Pick(d.tvDeck(), "Nature");  // a category changes nothing
  EXPECT_EQ(d.NewDeckIndex(), 544);
  d.cmdOK()->click();
  EXPECT_EQ(Stored("BGIndex"), "73");
  EXPECT_EQ(Stored("DeckIndex"), "544");
  // The stored fade 1 is still passed when the tile is painted.
  EXPECT_EQ(Table(), Painted(*table::MainWindow()->PicBack(), 73, 1, 128));
  EXPECT_EQ(d.picDeckBack()->BackingImage(), Painted(*d.picDeckBack(), 73, 1, 128));
}

TEST_F(CustomizeTest, CustomColourTakenOrKept) {
  struct Case {
    std::optional<QColor> answer;
    QString stored;
  };
  // A colour is stored as red + 256×green + 65536×blue. Red (255,0,0) gives 255, and blue
  // (0,0,255) gives 255×65536 = 16711680. A cancelled dialog keeps 128.
  for (const Case& c : {Case{QColor(255, 0, 0), "255"}, Case{QColor(0, 0, 255), "16711680"}, Case{std::nullopt, "128"}}) {
    SCOPED_TRACE(c.stored.toStdString());
    Store("CustomColor", "128");
    colourAsked.clear();
    table::frmCustomize& d = Open();
    Pick(d.tvBGround(), "Custom Color");
    EXPECT_TRUE(d.cmdCustom()->isEnabled());
    EXPECT_TRUE(d.chkFade()->isEnabled());
    const QImage preview = d.Picture1()->BackingImage();
    EXPECT_EQ(preview, Painted(*d.Picture1(), 1000, 1, 128));
    colourAnswer = c.answer;
    d.cmdCustom()->click();
    ASSERT_EQ(colourAsked.size(), 1u);
    // The stored 128 is the red byte, so the colour dialog opens at (128,0,0).
    EXPECT_EQ(colourAsked[0], QColor(128, 0, 0)) << "opens at the pending colour";
    if (c.answer)
      EXPECT_EQ(d.Picture1()->BackingImage(), Painted(*d.Picture1(), 1000, 1, c.stored.toInt()));
    else
      EXPECT_EQ(d.Picture1()->BackingImage(), preview);
    d.cmdOK()->click();
    EXPECT_EQ(Stored("BGIndex"), "1000");
    EXPECT_EQ(Stored("CustomColor"), c.stored);
    EXPECT_EQ(Table(), Painted(*table::MainWindow()->PicBack(), 1000, 1, c.stored.toInt()));
  }
}

// Green (0,255,0) is stored as 255×256 = 65280.
TEST_F(CustomizeTest, ACategoryAfterAColourTurnsTheButtonsOffAndKeepsTheColour) {
  table::frmCustomize& d = Open();
  Pick(d.tvBGround(), "Custom Color");
  colourAnswer = QColor(0, 255, 0);
  d.cmdCustom()->click();
  d.chkFade()->click();  // unfaded
  EXPECT_EQ(d.NewFade(), 0);
  // Picking a category turns both controls off, but the pending index 1000, the colour and fade 0
  // all survive to OK.
  Pick(d.tvBGround(), "Rocks");
  EXPECT_FALSE(d.cmdCustom()->isEnabled());
  EXPECT_FALSE(d.chkFade()->isEnabled());
  EXPECT_EQ(d.NewBGIndex(), 1000);
  d.cmdOK()->click();
  EXPECT_EQ(Stored("BGIndex"), "1000");
  EXPECT_EQ(Stored("CustomColor"), "65280");
  EXPECT_EQ(Stored("Fade"), "0");
}

TEST_F(CustomizeTest, HandEditedOptionsShowAsTheyReadAndGoBackAsStored) {
  struct Case {
    QString key, text;
    std::function<void(table::frmCustomize&)> check;
  };
  // Each case stores one hand-edited value, opens the dialog, checks how it is shown, then presses
  // OK and checks the stored text.
  const std::vector<Case> cases = {
      {"BGIndex", "1021",
       [](table::frmCustomize& d) {
         // 1021 is past the last colour node, so nothing is selected, yet the preview paints it
         // and fade stays enabled.
         EXPECT_EQ(Selected(d.tvBGround()), "");
         EXPECT_TRUE(d.chkFade()->isEnabled());
         EXPECT_EQ(d.Picture1()->BackingImage(), Painted(*d.Picture1(), 1021, 1, 128));
         EXPECT_EQ(d.Picture1()->BackingImage().pixelColor(0, 0), QColor(255, 0, 0)) << "Red";
       }},
      {"BGIndex", "6",
       [](table::frmCustomize& d) {
         // Index 6 has no node. Fade is disabled, and the preview matches background 1007.
         EXPECT_EQ(Selected(d.tvBGround()), "");
         EXPECT_FALSE(d.chkFade()->isEnabled());
         EXPECT_EQ(d.Picture1()->BackingImage(), Painted(*d.Picture1(), 1007, 1, 128));
       }},
      {"DeckIndex", "545",
       [](table::frmCustomize& d) {
         // Back 545 has no node either; the card shows an empty picture, as it does for back 5.
         EXPECT_EQ(Selected(d.tvDeck()), "");
         EXPECT_TRUE(d.PicDeck()->Shown().isNull()) << "an empty card";
       }},
      {"DeckIndex", "5", [](table::frmCustomize& d) { EXPECT_TRUE(d.PicDeck()->Shown().isNull()); }},
      {"RangeIndex", "x", [](table::frmCustomize& d) { EXPECT_EQ(d.imcRange()->currentIndex(), 14); }},
      {"CustomColor", "-1",
       [](table::frmCustomize& d) {
         Pick(d.tvBGround(), "Custom Color");
         // Colour -1 paints the same as colour 0.
         EXPECT_EQ(d.Picture1()->BackingImage(), Painted(*d.Picture1(), 1000, 1, 0)) << "black";
       }},
      {"ShowTime", "2", [](table::frmCustomize& d) { EXPECT_FALSE(d.chkTime()->isChecked()); }},
      {"Fade", "2",
       [](table::frmCustomize& d) {
         EXPECT_FALSE(d.chkFade()->isChecked());
         EXPECT_EQ(d.Picture1()->BackingImage(), Painted(*d.Picture1(), 1007, 2, 128)) << "unfaded";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.key + " " + c.text).toStdString());
    Store(c.key, c.text);
    table::frmCustomize& d = Open();
    c.check(d);
    d.cmdOK()->click();
    // "x" stays as hand-edited because nothing in the dialog changed it.
    EXPECT_EQ(Stored(c.key), c.key == "RangeIndex" ? "x" : c.text) << "written back as read";
    // The key is reset to a usual value so the next case starts from a known state. The custom
    // colour case also moved the background to 1000 and needs it set back.
    Store(c.key, c.key == "BGIndex" ? "1007" : c.key == "DeckIndex" ? "531" : "1");
    if (c.key == "CustomColor") Store("BGIndex", "1007");
  }
}

TEST_F(CustomizeTest, ReadOutAndRangeWrittenAtOnceAndKeptAfterCancel) {
  // A game is running so the timer below has read-outs to update.
  engine::mGen::StartGame(ctx(), "Klondike", core::GameNumber(7));
  ASSERT_TRUE(core::oData->GameRunning());
  table::frmCustomize& d = Open();
  // The read-out boxes and the range list write their keys at once, without waiting for OK.
  QTest::mouseClick(d.chkScore(), Qt::LeftButton);
  EXPECT_EQ(Stored("ShowScore"), "0");
  // Home goes to item 0 and two Downs to item 2. The stored index is item + 1 = 3, whose maximum
  // is 999.
  for (Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down}) QTest::keyClick(d.imcRange(), key);
  EXPECT_EQ(Stored("RangeIndex"), "3");
  d.chkTime()->click();
  EXPECT_EQ(Stored("ShowTime"), "0");

  // The read-out follows on its next tick while the dialog is open.
  main->tmrTime_Timer();
  EXPECT_TRUE(main->mTime()->text().isEmpty());
  EXPECT_TRUE(main->mScore()->text().isEmpty());
  EXPECT_FALSE(main->mMoves()->text().isEmpty());
  EXPECT_TRUE(d.isVisible());

  // Cancel does not undo the keys that were written at once.
  d.cmdCancel()->click();
  EXPECT_EQ(Stored("ShowScore"), "0");
  EXPECT_EQ(Stored("ShowTime"), "0");
  EXPECT_EQ(Stored("RangeIndex"), "3");
  EXPECT_EQ(core::MaxGameNumber(core::oData->RangeIndex()), 999);
}

TEST_F(CustomizeTest, ClearRecentAsksFirst) {
  // No comes first, so the Yes pass starts from the same two recent games.
  for (const auto answerGiven : {platform::MessageResult::No, platform::MessageResult::Yes}) {
    const bool yes = answerGiven == platform::MessageResult::Yes;
    SCOPED_TRACE(yes ? "Yes" : "No");
    core::oData->SetRecent("Klondike");
    core::oData->SetRecent("Spider");
    table::frmCustomize& d = Open();
    ASSERT_TRUE(d.cmdClearRecent()->isEnabled());
    messages.clear();
    answer = answerGiven;
    d.cmdClearRecent()->click();
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Are you sure you want to clear the Recent Games List ?");
    EXPECT_EQ(messages[0].title, core::oData->ProdName());
    EXPECT_EQ(messages[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(messages[0].buttons, platform::MessageButtons::YesNo);
    // Only Yes clears the list, disables the button and adds a confirming message.
    EXPECT_EQ(d.cmdClearRecent()->isEnabled(), !yes);
    EXPECT_EQ(core::oData->RecentCount(), yes ? 0 : 2);
    if (yes) {
      ASSERT_EQ(messages.size(), 2u);
      EXPECT_EQ(messages[1].text, "Recent Games List has been Cleared.");
      EXPECT_EQ(messages[1].icon, platform::MessageIcon::Information);
      const Settings s = Read();
      // After clearing, all five recent slots are written, each as empty text.
      for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.at("Recent/" + QString::number(i)), "") << i;
    } else {
      EXPECT_EQ(messages.size(), 1u);
    }
    d.cmdCancel()->click();
    EXPECT_EQ(core::oData->RecentCount(), yes ? 0 : 2) << "stays after Cancel";
  }
}

TEST_F(CustomizeTest, ClearStatisticsAsksThenDeletesTheScoreFiles) {
  // Ending a game writes the first player's score file in the application folder.
  engine::mGen::StartGame(ctx(), "Klondike", core::GameNumber(7));
  engine::mGen::EndGame(ctx(), 0);
  const QString file = core::oData->AppDir() + "Player1.sre";
  ASSERT_TRUE(QFile::exists(file));
  table::frmCustomize& d = Open();
  answer = platform::MessageResult::Yes;
  messages.clear();
  d.cmdClearStat()->click();
  EXPECT_FALSE(QFile::exists(file));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "Statistics, High Score and Log have been Cleared.");
  // After clearing, the dialog stays open.
  EXPECT_TRUE(d.isVisible());
}

TEST_F(CustomizeTest, ExportStatisticsRunsWhatIsWired) {
  table::frmCustomize& d = Open();
  int exports = 0;
  // The export button runs whatever action is wired in, once per click.
  d.SetExportStat([&exports] { ++exports; });
  ASSERT_TRUE(d.cmdExportStat()->isEnabled());
  d.cmdExportStat()->click();
  EXPECT_EQ(exports, 1);
  // The colour dialog cancelled afterwards still changes nothing.
  Pick(d.tvBGround(), "Custom Color");
  // The colour dialog is cancelled, so the pending colour stays at the stored 128.
  colourAnswer.reset();
  d.cmdCustom()->click();
  EXPECT_EQ(d.NewCustomColor(), 128);
}

TEST_F(CustomizeTest, AFailingWriteShowsTheStoresMessageAndTheDialogGoesOn) {
  table::frmCustomize& d = Open();
  // The settings file replaced by a folder: the next write cannot reach it.
  ASSERT_TRUE(QFile::remove(File()));
  // A folder now stands at the settings path, so writing and reading the file both fail.
  ASSERT_TRUE(QDir().mkpath(File()));
  messages.clear();
  // A box that writes at once reports its failure in one message and leaves the dialog open.
  d.chkMoves()->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("could not be stored")) << messages[0].text.toStdString();
  EXPECT_TRUE(d.isVisible());
  Pick(d.tvBGround(), "Paper 03");
  messages.clear();
  // OK still closes the dialog, reports the read failure once, and the table keeps background 1007
  // instead of "Paper 03".
  d.cmdOK()->click();
  EXPECT_FALSE(d.isVisible());
  ASSERT_EQ(messages.size(), 1u) << "every failed action says so, once";
  EXPECT_TRUE(messages[0].text.contains("is not a file; nothing was read from it"))
      << messages[0].text.toStdString();
  EXPECT_EQ(Table(), Painted(*table::MainWindow()->PicBack(), 1007, 1, 128))
      << "the table shows what the file holds";
}

TEST_F(CustomizeTest, ToolsCustomizeOpensTheDialogModalOverTheTable) {
  struct Case {
    Qt::Key key;
    bool ok;
  };
  // Each pass stores "abc" for the card speed, then closes the dialog with Enter or Escape from
  // inside its tree.
  for (const Case c : {Case{Qt::Key_Return, true}, Case{Qt::Key_Escape, false}}) {
    SCOPED_TRACE(c.ok ? "Enter" : "Escape");
    Store("CardSpeed", "abc");
    QString title, tab;
    bool modal = false;
    // Queued to run once the menu's modal dialog is up. Any other modal widget is closed, so the
    // run cannot hang, and the checks below then fail.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      auto* d = qobject_cast<table::frmCustomize*>(w);
      if (!d) {
        if (w) w->close();
        return;
      }
      title = d->windowTitle();
      tab = d->SSTab1()->tabText(d->SSTab1()->currentIndex());
      modal = d->isModal() && d->parentWidget() == main;
      // 40 on the first slider is stored as 50 minus 40 = 10 when OK is reached.
      d->Slider(1)->setValue(40);
      // Enter in a tree reaches OK too.
      d->tvBGround()->setFocus();
      QTest::keyClick(d->tvBGround(), c.key);
    });
    // Returns only after the dialog has closed, so the values captured in the queued function are
    // ready to check.
    main->mTools_Click(1);
    EXPECT_EQ(title, "Customize");
    EXPECT_EQ(tab, "General");
    EXPECT_TRUE(modal);
    EXPECT_EQ(Stored("CardSpeed"), c.ok ? "10" : "abc");
  }
}

}  // namespace
