// The generated help folder: a topic for every registered game under its GameID, titled with
// the game's name, links that stay inside the folder, and every page's claims against the
// table its game is dealt.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

#include "catalogue/catalogue.h"
#include "catalogue/dealtgame.h"
#include "core/cdata.h"
#include "engine/context.h"
#include "engine/describe.h"
#include "tests/catalogue/catalogue_fixture.h"

namespace {

const QString kFolder = QStringLiteral(DECKMOOR_HELP_DIR);

// Returns an empty string when the file cannot be opened, so a missing page fails the later
// contains() checks, and the isEmpty() assertion in the rules test catches it.
QString Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Each non-empty line of context.map holds a number, one space, then a path relative to the help
// folder. For example "727 x.html" sets m[727] = "x.html". A line that does not split into exactly
// two parts is skipped. A repeated number keeps its last path, and a first field that is not a
// number maps to 0.
std::map<int, QString> ContextMap() {
  std::map<int, QString> m;
  for (const QString& line : Read(kFolder + "/context.map").split('\n', Qt::SkipEmptyParts)) {
    const QStringList parts = line.split(' ');
    if (parts.size() == 2) m[parts[0].toInt()] = parts[1];
  }
  return m;
}

// The topic is found through the GameID, not through the SiD or the name, so the help folder and
// the registry must agree on every id.
TEST(HelpContent, EveryRegisteredGameHasATopicTitledWithItsName) {
  core::cData data;
  catalogue::RegisterGames(data);
  ASSERT_EQ(data.TotalGames(), 350);
  const std::map<int, QString> map = ContextMap();
  // Each of the 350 games must find its own entry and the map holds exactly 350. So, with distinct
  // GameIDs, the map has no topic for an id that no game has.
  EXPECT_EQ(map.size(), 350u);
  for (int sid = 1; sid <= data.TotalGames(); ++sid) {
    const QString name = data.GetGame(sid);
    const int id = data.GetGameID(name);
    ASSERT_GE(id, 101);
    ASSERT_LE(id, 1120);
    auto it = map.find(id);
    ASSERT_NE(it, map.end()) << name.toStdString();
    const QString page = Read(kFolder + "/" + it->second);
    // toHtmlEscaped() turns &, < and > into entities, so a name containing them must appear
    // escaped in the title.
    EXPECT_TRUE(page.contains("<title>" + name.toHtmlEscaped() + "</title>")) << name.toStdString();
    EXPECT_TRUE(page.contains("<h3>Goal</h3>")) << name.toStdString();
  }
  // The index must name every group as "<group> family", escaped the same way as the titles.
  const QString contents = Read(kFolder + "/index.html");
  for (int g = 1; g <= data.TotalGroups(); ++g)
    EXPECT_TRUE(contents.contains(data.GroupfromGiD(g).toHtmlEscaped() + " family")) << g;
}

TEST(HelpContent, LinksStayInsideTheFolder) {
  // canonicalPath() is empty when the folder does not exist. Asserting here stops the test before
  // it iterates nothing.
  const QString root = QDir(kFolder).canonicalPath();
  ASSERT_FALSE(root.isEmpty());
  // Group 1 is the path up to a '#' or the closing quote, and group 2 is an optional fragment.
  // href="rules/1.html#goal" gives "rules/1.html", while href="#top" gives an empty path.
  const QRegularExpression href("href=\"([^\"#]*)(#[^\"]*)?\"");
  int links = 0;
  QDirIterator it(root, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString page = Read(file);
    for (auto m = href.globalMatch(page); m.hasNext();) {
      const QString target = m.next().captured(1);
      if (target.isEmpty()) continue;  // an anchor in the same page
      ++links;
      // A colon marks a scheme such as http: or mailto:, or a drive letter, so only plain relative
      // paths pass.
      EXPECT_FALSE(target.contains(':')) << file.toStdString() << " -> " << target.toStdString();
      // canonicalFilePath() resolves ".." and links, and it is empty for a target that does not
      // exist. A broken link therefore fails the startsWith check just as one that leaves the
      // folder does.
      const QString resolved =
          QFileInfo(QFileInfo(file).absolutePath() + "/" + target).canonicalFilePath();
      // The trailing "/" stops a sibling folder whose name begins with the root's name from
      // passing.
      EXPECT_TRUE(resolved.startsWith(root + "/"))
          << file.toStdString() << " -> " << target.toStdString();
    }
  }
  // More than 1050 links means over three per game on average, so pages generated without links
  // fail here.
  EXPECT_GT(links, 350 * 3);
}

}  // namespace

// A game's name as the report shows it.
void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

// Every rules page against the table its game is dealt: the page's counts and claims (a stock
// or none, what a press does, cards and faces per pile, reserve, waste and foundation cards)
// equal what the engine holds after dealing the page's game number, as read here.
namespace {

// Holds the table the engine dealt, in the form the page checks compare against.
struct Table {
  std::vector<std::string> home;  // per tableau pile, bottom up: 'd' face down, 'u' face up
  // The number of cards in each reserve pile, in pile order.
  std::vector<int> reserve;
  // waste and foundation are totals over all piles. stock counts stock pile 0 only.
  int waste = 0, foundation = 0, stock = 0;
  // This is the face of the stock's top card, and it is meaningful only when stock > 0.
  bool stockFaceUp = false;
};

Table ReadTable(const engine::EngineContext& ctx) {
  Table t;
  // GetTop() gives the top position, so +1 is the card count, and a top of -1 reads as an empty
  // pile.
  const auto height = [&](int cell, int pile) { return ctx.oArray.GetTop(cell, pile) + 1; };
  for (int p = 0; p < ctx.oGames.Piles(engine::kHome); ++p) {
    std::string f;
    for (int pos = 0; pos < height(engine::kHome, p); ++pos)
      f += ctx.Cards[ctx.oArray.GetPicID(engine::kHome, p, pos)].FaceDown() ? 'd' : 'u';
    t.home.push_back(f);
  }
  for (int p = 0; p < ctx.oGames.Piles(engine::kRes); ++p)
    t.reserve.push_back(height(engine::kRes, p));
  // Waste and foundation are summed over every pile slot of the array, not over the game's pile
  // count.
  for (int p = 0; p < engine::cArray::kPileCount; ++p) {
    t.waste += height(engine::kWaste, p);
    t.foundation += height(engine::kGoal, p);
  }
  t.stock = height(engine::kStock, 0);
  // Only the top card decides whether the stock counts as face up.
  if (t.stock > 0) t.stockFaceUp = !ctx.Cards[ctx.oArray.GetTopPicID(engine::kStock, 0)].FaceDown();
  return t;
}

// Collects every run of digits in order and ignores the words between them. For example "3, 4 and
// 5" gives {3, 4, 5}.
std::vector<int> Numbers(const QString& list) {
  std::vector<int> v;
  static const QRegularExpression number("\\d+");
  for (auto m = number.globalMatch(list); m.hasNext();) v.push_back(m.next().captured(0).toInt());
  return v;
}

// Builds the failure report. For example home {"du", ""}, stock 24 and nothing else gives
// "tableau: du - stock 24 waste 0 foundations 0".
std::string Show(const Table& t) {
  std::string s = "tableau:";
  for (const std::string& f : t.home) s += " " + (f.empty() ? std::string("-") : f);
  return s + " stock " + std::to_string(t.stock) + " waste " + std::to_string(t.waste) +
         " foundations " + std::to_string(t.foundation);
}

// What the page says of the tableau, checked against the piles; empty when it holds.
std::string CheckTableau(const QString& page, const Table& t) {
  // There are three phrasings: equal piles, listed counts, or a single pile. The last group takes
  // the rest of the sentence up to its period, which is the faces clause checked below.
  static const QRegularExpression each(
      "Each of the (\\d+) tableau piles is dealt (\\d+) cards?, (\\d+) in all([^.]*)\\.");
  static const QRegularExpression listed(
      "The (\\d+) tableau piles are dealt ([\\d, and]+) cards, (\\d+) in all([^.]*)\\.");
  static const QRegularExpression single("The tableau pile is dealt (\\d+) cards?([^.]*)\\.");
  std::vector<int> heights;
  for (const std::string& f : t.home) heights.push_back(static_cast<int>(f.size()));
  int total = 0;
  for (int h : heights) total += h;
  std::vector<int> said;
  QString faces;
  // "Each of the 7 tableau piles is dealt 4 cards, 28 in all." expands to seven 4s, and the dealt
  // piles must total 28.
  if (const auto m = each.match(page); m.hasMatch()) {
    said.assign(static_cast<std::size_t>(m.captured(1).toInt()), m.captured(2).toInt());
    if (m.captured(3).toInt() != total) return "the total";
    faces = m.captured(4);
  } else if (const auto l = listed.match(page); l.hasMatch()) {
    // The numbers listed must be as many as the stated pile count, and the stated total must match
    // the dealt total.
    said = Numbers(l.captured(2));
    if (l.captured(1).toInt() != static_cast<int>(said.size()) || l.captured(3).toInt() != total)
      return "the total";
    faces = l.captured(4);
  } else if (const auto s = single.match(page); s.hasMatch()) {
    said = {s.captured(1).toInt()};
    faces = s.captured(2);
  } else {
    // When no counting sentence matches, the check passes only for an empty tableau with the
    // explicit "No cards" sentence.
    return total == 0 && page.contains("No cards are dealt to the tableau.") ? ""
                                                                             : "no tableau counts";
  }
  // The vectors are compared whole, so the pile count, the pile order and every height must all
  // agree.
  if (said != heights) return "the cards per pile";

  int down = 0, up = 0;
  for (const std::string& f : t.home)
    for (char c : f) (c == 'd' ? down : up)++;
  auto every = [&](auto pred) {
    for (const std::string& f : t.home)
      if (!pred(f)) return false;
    return true;
  };
  // Returns the length of the leading run of 'd'. "ddud" gives 2, "ddd" gives 3 and "" gives 0.
  auto leadingDown = [](const std::string& f) {
    return static_cast<int>(
        f.find_first_not_of('d') == std::string::npos ? f.size() : f.find_first_not_of('d'));
  };
  // A faces clause that matches none of the known forms leaves ok false, and the clause itself is
  // reported.
  bool ok = false;
  if (faces == ", all face up")
    ok = down == 0;
  else if (faces == ", all face down")
    ok = up == 0;
  else if (faces == ": only the top card of each pile lies face up")
    ok = every([](const std::string& f) {
      // Accepts "ddu", "u" and an empty pile, but not "dud" or "dd".
      return f.empty() || f == std::string(f.size() - 1, 'd') + "u";
    });
  else if (const auto m =
               QRegularExpression(
                   ": the bottom (\\d+) cards? of each pile lie face down, the others face up")
                   .match(faces);
           m.hasMatch())
    ok = every([&](const std::string& f) {
      // With n = 2, "ddu" and "dd" pass, while "d" (too short) and "dud" fail.
      const int n = m.captured(1).toInt();
      return static_cast<int>(f.size()) >= n &&
             f == std::string(static_cast<std::size_t>(n), 'd') +
                      std::string(f.size() - static_cast<std::size_t>(n), 'u');
    });
  else if (const auto l = QRegularExpression(": face down at the bottom of the piles lie ([\\d, "
                                             "and]+) cards, the others face up")
                              .match(faces);
           l.hasMatch()) {
    // Records each pile's leading face-down run and rejects a 'd' after it. Piles "du" and "ddu"
    // give {1, 2}, which must equal the page's "1 and 2".
    std::vector<int> downs;
    ok = every([&](const std::string& f) {
      downs.push_back(leadingDown(f));
      // every() stops at the first failing pile, so downs may be short, but ok is already false
      // then.
      return f.find('d', static_cast<std::size_t>(downs.back())) == std::string::npos;
    });
    ok = ok && downs == Numbers(l.captured(1));
  } else if (faces ==
             ": within each pile the cards lie alternately face down and face up, starting face "
             "down")
    ok = every([](const std::string& f) {
      // Position 0 face down, then alternating: "dud" passes and "ddu" fails.
      for (std::size_t i = 0; i < f.size(); ++i)
        if (f[i] != (i % 2 == 0 ? 'd' : 'u')) return false;
      return true;
    });
  else if (const auto c =
               QRegularExpression(": (\\d+) lie face down and (\\d+) face up").match(faces);
           c.hasMatch())
    ok = c.captured(1).toInt() == down && c.captured(2).toInt() == up;
  // This clause checks only the face-down and face-up totals across the tableau, not where the
  // cards lie.
  return ok ? "" : "the faces (" + faces.toStdString() + ")";
}

std::string CheckRest(const QString& page, const Table& t, const engine::cGames& g) {
  // A stock, and a press, only where the dealt table has a stock with cards.
  const QString press = engine::describe::StockPress(g.StockMove(), g.StockType());
  if (t.stock > 0) {
    const QString face = t.stockFaceUp ? "face up" : "face down";
    // Any of three phrasings passes: with the count, for a single card, or without a count.
    if (!page.contains(
            QString("The remaining %1 cards form the stock, %2.").arg(t.stock).arg(face)) &&
        !page.contains(QString("The remaining card forms the stock, %1.").arg(face)) &&
        !page.contains(QString("The remaining cards form the stock, %1.").arg(face)))
      return "the stock";
    if (!page.contains(" and a stock") && !page.contains(", a stock")) return "the layout's stock";
    if (!page.contains(press)) return "the stock press";
    // "its top card is played" must appear exactly when the stock's top card is face up.
    if (t.stockFaceUp != page.contains("its top card is played")) return "the face-up stock";
  } else if (page.contains("the stock, face") || page.contains("a stock") ||
             page.contains("A click on the stock") || page.contains("top card is played")) {
    return "a stock the table does not have";
  }
  // stockFaceUp is only ever set when the stock has cards, so this runs only for a dealt face-up
  // stock.
  if (t.stockFaceUp && page.contains("A click on the stock")) return "a press on a face-up stock";

  int reserve = 0;
  for (int r : t.reserve) reserve += r;
  // There are three alternatives: groups 1 and 2 for equal piles, group 3 for a single pile, and
  // groups 4 and 5 for a listed count.
  static const QRegularExpression res(
      "(?:Each of the (\\d+) reserve piles is dealt (\\d+) cards?|The reserve pile is dealt (\\d+) "
      "cards?|The (\\d+) reserve piles are dealt ([\\d, and]+) cards), face up\\.");
  const auto m = res.match(page);
  // Reserve piles that hold no cards count as none, so the page must not describe them.
  if (reserve == 0) {
    if (m.hasMatch()) return "reserve cards";
  } else {
    std::vector<int> said;
    if (!m.hasMatch()) return "no reserve cards";
    // The non-empty capture tells which alternative matched. "Each of the 4 reserve piles is dealt
    // 3 cards, face up." gives {3, 3, 3, 3}.
    if (!m.captured(1).isEmpty())
      said.assign(static_cast<std::size_t>(m.captured(1).toInt()), m.captured(2).toInt());
    else if (!m.captured(3).isEmpty())
      said = {m.captured(3).toInt()};
    else
      said = Numbers(m.captured(5));
    if (said != t.reserve) return "the reserve cards per pile";
  }
  // n = 1 gives "One card is" and n = 5 gives "5 cards are".
  auto cardsAre = [](int n) {
    return n == 1 ? QString("One card is") : QString("%1 cards are").arg(n);
  };
  // The sentence must appear exactly when cards were dealt to the waste, and then with the exact
  // count.
  if ((t.waste > 0) != page.contains(" dealt to the waste.") ||
      (t.waste > 0 && !page.contains(cardsAre(t.waste) + " dealt to the waste.")))
    return "the waste cards";
  // The foundation pattern has no period, so the sentence may go on after "foundations".
  if ((t.foundation > 0) != page.contains(" dealt to the foundations") ||
      (t.foundation > 0 && !page.contains(cardsAre(t.foundation) + " dealt to the foundations")))
    return "the foundation cards";
  return "";
}

class RulesPageClaims : public ::testing::TestWithParam<QString> {};

// Deals the game under the number its page is written for and checks the page's claims against the
// result.
TEST_P(RulesPageClaims, EqualTheDealtTable) {
  core::cData data;
  catalogue::RegisterGames(data);
  const QString name = GetParam();
  const int id = data.GetGameID(name);
  const QString page = Read(kFolder + QString("/rules/%1.html").arg(id));
  ASSERT_FALSE(page.isEmpty()) << name.toStdString();
  engine::EngineContext ctx;
  // An empty QString means the set-up and deal succeeded. Any other text is the error, and the
  // assertion prints it.
  ASSERT_EQ(catalogue::SetUpAndDeal(ctx, name, catalogue::ShownGameNumber(id)), QString());
  const Table t = ReadTable(ctx);
  EXPECT_EQ(CheckTableau(page, t), "") << Show(t) << "\n" << page.toStdString();
  EXPECT_EQ(CheckRest(page, t, ctx.oGames), "") << Show(t) << "\n" << page.toStdString();
}

// Each game a row of its own, named after it.
std::string RowName(const ::testing::TestParamInfo<QString>& info) {
  // Test names may hold only ASCII letters, digits and '_', so anything else becomes '_'. The
  // index keeps names distinct when two map to the same text: "Baker's Dozen" at index 0 becomes
  // "Baker_s_Dozen_0".
  std::string s;
  for (QChar c : info.param)
    s += c.isLetterOrNumber() && c.unicode() < 128 ? char(c.unicode()) : '_';
  return s + "_" + std::to_string(info.index);
}

// There is one row per registered name, in SiD order.
INSTANTIATE_TEST_SUITE_P(AllGames, RulesPageClaims, ::testing::ValuesIn(CatalogueTest::AllNames()),
                         RowName);

// The games whose pages once spoke of a press on a face-up stock, or of a stock they do not
// have: named, so the report shows them whatever the row numbers.
TEST(RulesPageNamed, FaceUpStocksAreNotClicked) {
  core::cData data;
  catalogue::RegisterGames(data);
  // Each page listed here must describe the face-up stock's top card as played and must say
  // nothing of a click on the stock.
  for (const char* name :
       {"Sir Tommy", "Double Sir Tommy", "Reversed Sir Tommy", "Durbar Hall", "Highway",
        "Lady Betty", "Viper", "Oasis", "Open Klondike", "Open Spider", "Open Yukon"}) {
    const QString page = Read(kFolder + QString("/rules/%1.html").arg(data.GetGameID(name)));
    EXPECT_TRUE(page.contains("its top card is played")) << name;
    EXPECT_FALSE(page.contains("A click on the stock deals one card")) << name;
    EXPECT_FALSE(page.contains("A click on the stock turns")) << name;
  }
  const QString yukon = Read(kFolder + QString("/rules/%1.html").arg(data.GetGameID("Yukon")));
  // Yukon's page may not contain "stock" anywhere, not even inside another word.
  EXPECT_FALSE(yukon.contains("stock")) << yukon.toStdString();
}

}  // namespace
