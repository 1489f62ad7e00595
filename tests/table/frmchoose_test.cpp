// The number chooser and the reader of typed game numbers it shares with the start of a game.
#include "table/frmchoose.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "catalogue/catalogue.h"
#include "core/gamenameorder.h"
#include "core/gamenumberreader.h"
#include "tests/core/cdata_fixture.h"

namespace {

// One input text for the reader and what it should give back; an empty optional means the text is
// refused.
struct ReadCase {
  const char* text;
  std::optional<double> value;
};

// Read with the United States conventions, dot for decimals and comma for grouping. Spaces and
// tabs around the text, a sign, a bare leading or trailing point, an exponent and well-placed
// grouping commas are all accepted. An underflow such as 1e-400 reads as 0, while an overflow such
// as 1e400 is refused. Named infinities, NaN, hex forms, doubled signs and misplaced commas are
// refused too.
TEST(GameNumberReader, ReadsTheTypedFormsAndRefusesEverythingElse) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const ReadCase cases[] = {
      {"12", 12},          {" 42 ", 42},         {"\t7\t", 7},       {"+5", 5},
      {"-3", -3},          {"0.5", 0.5},         {".5", 0.5},        {"5.", 5},
      {"1e3", 1000},       {"1E+3", 1000},       {"25e-1", 2.5},     {"1,000", 1000},
      {"12,345,678", 12345678}, {"1e-400", 0},   {"999999999999999", 999999999999999.0},
      {"", {}},            {"   ", {}},          {"abc", {}},        {"inf", {}},
      {"-inf", {}},        {"nan", {}},          {"NaN", {}},        {"infinity", {}},
      {"0x10", {}},        {"&H10", {}},         {"1e400", {}},      {"-1e400", {}},
      {"1e", {}},          {"e3", {}},           {".", {}},          {"+", {}},
      {"1 2", {}},         {"1.2.3", {}},        {",5", {}},         {"5,", {}},
      {"1,,0", {}},        {"+-1", {}},          {"1e3.5", {}},      {"12abc", {}},
      {"1.5,0", {}},       {"\xd9\xa1", {}},  // an Arabic-Indic one is no ASCII digit
  };
  // Each failing case prints its text in quotes, so a whitespace-only input can still be told
  // apart in the output.
  for (const ReadCase& c : cases) {
    const std::optional<double> got = core::ReadGameNumber(QString::fromUtf8(c.text), english);
    EXPECT_EQ(got, c.value) << '"' << c.text << '"';
  }
}

// German swaps the marks: comma for decimals, dot for grouping. "1.234,5e1" is 1234.5 times 10,
// which gives 12345. "1,2,3" has two decimal marks and is refused.
TEST(GameNumberReader, FollowsTheLocalesDecimalPointAndGrouping) {
  const QLocale german(QLocale::German, QLocale::Germany);
  EXPECT_EQ(core::ReadGameNumber("0,5", german), 0.5);
  EXPECT_EQ(core::ReadGameNumber("1.234.567", german), 1234567.0);
  EXPECT_EQ(core::ReadGameNumber("1.234,5e1", german), 12345.0);
  EXPECT_EQ(core::ReadGameNumber("1,2,3", german), std::nullopt);
}

// The text is kMaxTypedGameNumberLength characters long, all zeros but a final 1, and reads as 1.
// One more leading zero keeps the value at 1 but is refused, so the limit is on the length of the
// text, not on its value.
TEST(GameNumberReader, RefusesTextsLongerThanAScoreLineKeeps) {
  const QString longest = QString(core::kMaxTypedGameNumberLength - 1, '0') + "1";
  EXPECT_EQ(core::ReadGameNumber(longest, QLocale::c()), 1.0);
  EXPECT_EQ(core::ReadGameNumber("0" + longest, QLocale::c()), std::nullopt);
}

// The range is open at zero and closed at the maximum. "0", "-0" and the underflowing "1e-400"
// (which reads as 0) are out, and 0.5 is in. With a maximum of 9, 9.000001 is out. With index 15
// the bound is fifteen nines: 1e15 and 1e16 are both over it.
TEST(GameNumberReader, RangeIsAboveZeroUpToTheMaximum) {
  const QLocale c = QLocale::c();
  EXPECT_TRUE(core::IsGameNumberInRange("9", 9, c));
  EXPECT_TRUE(core::IsGameNumberInRange("0.5", 9, c));
  EXPECT_FALSE(core::IsGameNumberInRange("0", 9, c));
  EXPECT_FALSE(core::IsGameNumberInRange("-0", 9, c));
  EXPECT_FALSE(core::IsGameNumberInRange("1e-400", 9, c));
  EXPECT_FALSE(core::IsGameNumberInRange("9.000001", 9, c));
  const double max15 = double(core::MaxGameNumber(15));
  EXPECT_TRUE(core::IsGameNumberInRange("999999999999999", max15, c));
  EXPECT_FALSE(core::IsGameNumberInRange("1000000000000000", max15, c));
  EXPECT_FALSE(core::IsGameNumberInRange("1e16", max15, c));
}

// MaxGameNumber(n) is n nines, so 1 gives 9 and 5 gives 99999, with n held to 1..15. FormatGrouped
// puts a comma before each group of three digits counted from the right, so 99999 becomes "99,999"
// and 999 needs none.
TEST(GameNumberReader, MaximumIsExactAndLabelledInThrees) {
  EXPECT_EQ(core::MaxGameNumber(1), 9);
  EXPECT_EQ(core::MaxGameNumber(5), 99999);
  EXPECT_EQ(core::MaxGameNumber(15), 999999999999999);
  EXPECT_EQ(core::MaxGameNumber(0), 9);    // out-of-range options stay inside 1 to 15
  EXPECT_EQ(core::MaxGameNumber(99), 999999999999999);
  EXPECT_EQ(core::FormatGrouped(0), "0");
  EXPECT_EQ(core::FormatGrouped(9), "9");
  EXPECT_EQ(core::FormatGrouped(999), "999");
  EXPECT_EQ(core::FormatGrouped(99999), "99,999");
  EXPECT_EQ(core::FormatGrouped(999999), "999,999");
  EXPECT_EQ(core::FormatGrouped(999999999999999), "999,999,999,999,999");
}

using core::GameNumber;
using table::frmChoose;

// Each test gets a United States default locale, the registered catalogue, Alice in slot 1 (set as
// current), Bob in slot 2 and Klondike as the last game. The hooks record every start and end as a
// text step, so a test can compare the whole sequence.
class ChooseTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The chooser reads typed numbers in the default locale, so this fixes the decimal and
    // grouping marks for every case. TearDown puts the system locale back so later tests don't
    // inherit it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    catalogue::RegisterGames(data());
    data().SetPlayer(1, "Alice", true);
    data().SetPlayer(2, "Bob");
    data().SetLastGName("Klondike");
    // A step looks like "start Klondike [12] text as Alice". The " text" marker appears only when
    // the number carries typed text, and the player is read at the moment of the start.
    hooks.StartGame = [this](const QString& name, const GameNumber& number) {
      steps.push_back("start " + name + " [" + number.Text() + "]" + (number.IsText() ? " text" : "") +
                      " as " + data().CurPlayer());
    };
    // The end clears the running flag as a real end would, so a following start does not see the
    // old game still running.
    hooks.EndGame = [this](std::int16_t won) {
      steps.push_back(QString("end %1 as %2").arg(won).arg(data().CurPlayer()));
      data().SetGameRunning(false);
    };
    // The chooser takes its proposed number from here, so the proposed number is whatever
    // `proposed` holds when the chooser is opened.
    hooks.RandomGameNumber = [this] { return proposed; };
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::system());
    DataTest::TearDown();
  }
  // Form_Load fills both lists and the proposed number; a chooser that is only constructed shows
  // none of these.
  std::unique_ptr<frmChoose> Open() {
    auto f = std::make_unique<frmChoose>(hooks);
    f->Form_Load();
    return f;
  }
  // Types `text` over Text1 and presses Select: the started game, or the message shown.
  QString SelectTyped(const QString& text) {
    // The logs are cleared after opening, so only the effects of this one selection count.
    auto f = Open();
    steps.clear();
    messages.clear();
    f->Text1()->setText(text);
    f->cmdSelect_Click();
    // A refusal must reset the text to "0", use the product name as its title and the information
    // icon, and start no game. The returned text then names the refusal message.
    if (!messages.empty()) {
      EXPECT_EQ(f->Text1()->text(), "0") << text.toStdString();
      EXPECT_EQ(messages[0].title, data().ProdName());
      EXPECT_EQ(messages[0].icon, platform::MessageIcon::Information);
      EXPECT_FALSE(f->GameStarted());
      return "refused: " + messages[0].text;
    }
    // Without a refusal the result is the last start recorded, or an empty string when Select did
    // nothing.
    return steps.empty() ? QString() : steps.back();
  }

  table::GameStartHooks hooks;
  // Defaults to 8, which is why selections made without typing show "[8]".
  GameNumber proposed = GameNumber(8);
  std::vector<QString> steps;
};

// A hand-edited name with a line feed shows on its one line, chosen by the stored name on
// opening, and the stored name plays.
TEST_F(ChooseTest, ANameWithALineFeedShowsOnItsLineAndPlaysAsStored) {
  // The stored name holds a real line feed, and is listed in slot 2 and made current.
  data().SetPlayer(2, "Back\nslash");
  data().SetCurPlayer("Back\nslash");
  auto f = Open();
  // The raw string is a backslash followed by n, so the list shows the line feed escaped on one
  // line.
  EXPECT_EQ(f->cmPlayer()->currentText(), R"(Back\nslash)");
  // Moving away to index 0 and back to index 1 selects the entry from the list, and the stored
  // name (with its line feed) is what plays.
  f->cmPlayer()->setCurrentIndex(0);
  f->cmPlayer()->setCurrentIndex(1);
  f->cmdSelect_Click();
  EXPECT_EQ(data().CurPlayer(), "Back\nslash");
  EXPECT_TRUE(steps.back().endsWith("as Back\nslash")) << steps.back().toStdString();
}

// With range index 15 and the proposed number at the maximum of fifteen nines, the range label
// shows that maximum grouped, while the number box holds it ungrouped.
TEST_F(ChooseTest, OpensWithTheLastGameTheCurrentPlayerAndAProposedNumberSelected) {
  data().SetRangeIndex(15);
  proposed = GameNumber(core::MaxGameNumber(15));
  auto f = Open();
  EXPECT_EQ(f->windowTitle(), "Select a Game Number");
  EXPECT_EQ(f->size(), QSize(227, 212));
  EXPECT_EQ(f->cmGames()->currentText(), "Klondike");
  EXPECT_FALSE(f->cmGames()->isEditable());
  EXPECT_EQ(f->cmGames()->count(), 350);
  // Sorting a copy of the list with GameNameLess leaves it unchanged, which shows the list is
  // already in that order.
  QStringList names;
  for (int i = 0; i < f->cmGames()->count(); ++i) names << f->cmGames()->itemText(i);
  QStringList sorted = names;
  std::stable_sort(sorted.begin(), sorted.end(), core::GameNameLess);
  EXPECT_EQ(names, sorted);
  EXPECT_EQ(f->cmPlayer()->currentText(), "Alice");
  EXPECT_EQ(f->lblName()->text(), "Enter a Game Number between");
  EXPECT_EQ(f->lblRange()->text(), "0 and 999,999,999,999,999");
  EXPECT_EQ(f->Text1()->text(), "999999999999999");
  // The whole proposed number is selected, so the first key typed replaces it.
  EXPECT_EQ(f->Text1()->selectedText(), "999999999999999");
  EXPECT_EQ(f->Text1()->maxLength(), 64);
  EXPECT_TRUE(f->Text1()->font().bold());
  // The proposed number is accepted even at the maximum, and goes on as the typed text it is.
  f->cmdSelect_Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(steps, (std::vector<QString>{"start Klondike [999999999999999] text as Alice"}));
}

struct TypedCase {
  int range;
  const char* typed;
  const char* result;  // the start, or the refusal
};

TEST_F(ChooseTest, TypedNumbersAreCheckedAgainstTheRangeAndPassedOnAsTyped) {
  // The range index changes before each case. With index 1 the maximum is 9, so "10" is refused,
  // and "0" is refused at any range. Accepted texts are handed on exactly as typed, spaces
  // included, as " 42 " shows.
  const TypedCase cases[] = {
      {1, "1", "start Klondike [1] text as Alice"},
      {1, "9", "start Klondike [9] text as Alice"},
      {1, "10", "refused: Please enter a number between 0 and 9"},
      {1, "0", "refused: Please enter a number between 0 and 9"},
      {5, "100000", "refused: Please enter a number between 0 and 99,999"},
      {15, "999999999999999", "start Klondike [999999999999999] text as Alice"},
      {15, "1000000000000000", "refused: Please enter a number between 0 and 999,999,999,999,999"},
      {15, "0.5", "start Klondike [0.5] text as Alice"},
      {15, " 42 ", "start Klondike [ 42 ] text as Alice"},
      {15, "1e3", "start Klondike [1e3] text as Alice"},
      {15, "1,000", "start Klondike [1,000] text as Alice"},
      {15, "-3", "refused: Please enter a number between 0 and 999,999,999,999,999"},
  };
  for (const TypedCase& c : cases) {
    data().SetRangeIndex(static_cast<std::int16_t>(c.range));
    EXPECT_EQ(SelectTyped(c.typed), c.result) << c.range << " \"" << c.typed << '"';
  }
  // At index 15 every unreadable or out-of-range text gets the same message, which names the
  // maximum.
  data().SetRangeIndex(15);
  for (const char* bad : {"", "abc", "0", "-1", "1e16", "1e400", "inf", "nan", "0x10"})
    EXPECT_EQ(SelectTyped(bad), "refused: Please enter a number between 0 and 999,999,999,999,999")
        << '"' << bad << '"';
}

// Read once where it is typed: the game number handed on carries the value the chooser checked,
// whatever the locale is by the time the deal takes it.
TEST_F(ChooseTest, ATypedNumberIsReadOnceAndHandedOnWithItsValue) {
  // This hook keeps the handed-on numbers themselves instead of recording steps.
  std::vector<GameNumber> started;
  hooks.StartGame = [&](const QString&, const GameNumber& number) { started.push_back(number); };
  data().SetRangeIndex(15);
  auto f = Open();
  // In the United States locale " 1,234.5e1 " reads as 1234.5 times 10, which gives 12345.
  f->Text1()->setText(" 1,234.5e1 ");
  f->cmdSelect_Click();
  ASSERT_EQ(started.size(), 1u);
  // The default locale changes after the start. The value stays 12345, so it was fixed when the
  // chooser read the text, and FieldText gives back the typed text in quotes.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // "1,234" is 1.234 here
  const GameNumber handedOn = started[0];
  EXPECT_TRUE(handedOn.IsText());
  EXPECT_EQ(handedOn.Text(), " 1,234.5e1 ");
  EXPECT_EQ(handedOn.Value(), 12345.0);
  EXPECT_EQ(handedOn.FieldText(), "\" 1,234.5e1 \"");
}

TEST_F(ChooseTest, ARefusalLeavesZeroFocusedAndRefusesItAgainThenCancelStartsNothing) {
  auto f = Open();
  // The chooser is shown and made active so the focus check below means something.
  f->show();
  QApplication::setActiveWindow(f.get());
  f->Text1()->setText("abc");
  f->cmdSelect_Click();
  EXPECT_EQ(f->Text1()->text(), "0");
  EXPECT_TRUE(f->Text1()->hasFocus());
  // The "0" left behind is itself out of range, so a second Select is refused again, which makes
  // two messages.
  f->cmdSelect_Click();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(f->isVisible());
  // The player is changed and the chooser closed with Escape. The current player is still Alice,
  // so the player choice takes effect only on a start.
  f->cmPlayer()->setCurrentIndex(1);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(f->Text1(), &esc);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(data().CurPlayer(), "Alice");
}

TEST_F(ChooseTest, EnterSelectsFromTheNumberAndFromEitherList) {
  // A fresh chooser is used for each source: 0 is the number box, 1 is the games list and 2 is the
  // line edit of the editable player list. Return in any of them starts the same game.
  for (int from = 0; from < 3; ++from) {
    auto f = Open();
    f->show();
    f->Text1()->setText("12");
    QWidget* focus = from == 0   ? static_cast<QWidget*>(f->Text1())
                     : from == 1 ? static_cast<QWidget*>(f->cmGames())
                                 : f->cmPlayer()->lineEdit();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &enter);
    EXPECT_TRUE(f->GameStarted()) << from;
  }
  EXPECT_EQ(steps, (std::vector<QString>(3, "start Klondike [12] text as Alice")));
}

// A last game name missing from the catalogue leaves no game chosen. Select then neither starts a
// game nor shows a message.
TEST_F(ChooseTest, UnknownLastGameLeavesNoChoiceAndSelectDoesNothing) {
  data().SetLastGName("No Such Game");
  auto f = Open();
  EXPECT_EQ(f->cmGames()->currentIndex(), -1);
  f->cmdSelect_Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(f->GameStarted());
  // Once a game is chosen, Select starts it with the proposed 8.
  f->cmGames()->setCurrentIndex(f->cmGames()->findText("Spider"));
  f->cmdSelect_Click();
  EXPECT_EQ(steps, (std::vector<QString>{"start Spider [8] text as Alice"}));
}

TEST_F(ChooseTest, PlayerComesFromTheListOnlyAndARunningGameEndsUnderItsPlayer) {
  // Emptying slot 2 leaves a gap between Alice and Carol, and "Nobody" is in no slot.
  data().SetPlayer(3, "Carol");
  data().SetPlayer(2, "");  // a gap in hand-edited slots
  data().SetCurPlayer("Nobody");
  {
    auto f = Open();
    QStringList items;
    for (int i = 0; i < f->cmPlayer()->count(); ++i) items << f->cmPlayer()->itemText(i);
    // The empty slot is skipped. The current player is not in the list, so nothing is selected.
    EXPECT_EQ(items, (QStringList{"Alice", "Carol"}));
    EXPECT_EQ(f->cmPlayer()->currentIndex(), -1) << "an unlisted current player selects none";
    // Text typed into the player box but not chosen from the list does not replace the current
    // player.
    f->cmPlayer()->lineEdit()->setText("Mallory");
    f->cmdSelect_Click();
    EXPECT_EQ(data().CurPlayer(), "Nobody");
  }
  // A game is now running under Alice. Picking Carol and selecting first ends that game under
  // Alice with 0, then starts the new one under Carol.
  data().SetCurPlayer("Alice");
  data().SetGameRunning(true);
  steps.clear();
  auto f = Open();
  f->cmPlayer()->setCurrentIndex(1);
  f->cmdSelect_Click();
  EXPECT_EQ(data().CurPlayer(), "Carol");
  EXPECT_EQ(steps, (std::vector<QString>{"end 0 as Alice", "start Klondike [8] text as Carol"}));
}

}  // namespace
