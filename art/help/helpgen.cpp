// Writes the help folder: the contents (families and their games), a page on playing, one
// rules topic per registered game made from its definition, and the map from context id
// (the game's GameID) to topic. Usage: deckmoor_helpgen OUTDIR
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <map>

#include "catalogue/catalogue.h"
#include "core/cdata.h"
#include "engine/cgames.h"

namespace {

using engine::GameDefinition;

[[noreturn]] void Fail(const QString& what, const QString& why) {
  std::fprintf(stderr, "help generator: %s: %s\n", qPrintable(what), qPrintable(why));
  std::exit(1);
}

void Write(const QString& path, const QString& text) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0) Fail(path, "cannot write");
}

QString Esc(const QString& s) { return s.toHtmlEscaped(); }

const char* kStyle =
    "<style>body{font-family:Tahoma,sans-serif;font-size:10pt;margin:12px;}"
    "h1{font-size:15pt;color:#1f4e2c;} h3{font-size:11pt;color:#1f4e2c;margin-top:14px;}"
    "p.family{color:#555;} li{margin-bottom:3px;}</style>";

QString Page(const QString& title, const QString& body) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Esc(title) + "</title>" + kStyle +
         "</head><body>\n" + body + "</body></html>\n";
}

QString Plural(int n, const QString& one, const QString& many) {
  return QString::number(n) + " " + (n == 1 ? one : many);
}

QString OrderText(int code) {
  switch (code) {
    case 1: return "down in the same suit";
    case 2: return "up in the same suit";
    case 3: return "up or down in the same suit";
    case 4: return "down in alternating colours";
    case 5: return "up in alternating colours";
    case 6: return "up or down in alternating colours";
    case 7: return "down regardless of suit";
    case 8: return "up regardless of suit";
    case 12: return "up or down regardless of suit";
    case 9: return "with any card on any card";
    case 10: return "with cards of equal rank";
    case 15: return "down in a different suit";
    case 19: return "up in a different suit";
    case 16: return "down in the same colour";
    case 17: return "up in the same colour";
    case 18: return "up or down in the same colour";
    default: return {};
  }
}

// Cards the tableau deal takes, where the pattern fixes it; -1 where it depends on the stock.
int TableauCards(const GameDefinition& d) {
  const int p = d.Cells[engine::kHome].Piles, c = d.Cells[engine::kHome].Cards;
  switch (d.HomeType) {
    case 0: case 6: case 8: case 9: case 10: case 11: case 12: case 13: case 17: return c;
    case 1: case 7: return p * (p + 1) / 2;
    case 2: return 52;
    case 3: case 4: return d.StockMove != 0 ? 34 : 52;
    case 14: return d.StockMove != 0 ? 29 : 47;
    case 15: return d.StockMove != 0 ? 29 : 56;
    default: return -1;
  }
}

QString DealText(const GameDefinition& d) {
  const auto& h = d.Cells[engine::kHome];
  const int p = h.Piles, c = h.Cards, open = d.CardsOpen;
  const QString rows = QString("%1 %2 dealt to the %3 in rows, left to right")
                           .arg(c)
                           .arg(c == 1 ? "card is" : "cards are")
                           .arg(Plural(p, "tableau pile", "tableau piles"));
  switch (d.HomeType) {
    case 0:
      if (open <= 0 || open >= c) return rows + ", all face up.";
      return rows + QString(": the first %1 face down, the last %2 face up.").arg(c - open).arg(open);
    case 1: return QString("The tableau is dealt as a triangle: the first pile gets one card, each pile after it one more; the top card of each pile is face up%1.").arg(open > 0 ? ", the others face down" : ", and so are the others");
    case 2: return "The whole deck is dealt to the tableau by suit, one pile for each suit, face up.";
    case 3: return "The tableau is dealt in the shape of a diamond over nine piles, the middle pile highest, all face up.";
    case 4: return "The tableau is dealt in the shape of a diamond over nine piles, the middle pile highest, face down with the top card of each pile face up.";
    case 5: return "The cards are dealt one by one to randomly chosen tableau piles, face up, until the stock is empty.";
    case 6: return rows + "; the first three rows of the first four piles lie face down, every other card face up.";
    case 7: return "The tableau is dealt as a triangle: the first pile gets the most cards, each pile after it one fewer, face up.";
    case 8: return rows + ", the rows alternately face down and face up, starting face down.";
    case 9: case 10: case 11: case 12: case 13: {
      static const char* const kWhich[5] = {"every other pile, starting with the first, lies face up and the others face down",
                                            "every pile but the fifth lies face up; the fifth lies face down",
                                            "only the fifth pile lies face up; the others lie face down",
                                            "only the first and the last pile lie face up; the others lie face down",
                                            "the first, fifth and ninth piles lie face up; the others lie face down"};
      return rows + "; " + kWhich[d.HomeType - 9] + (d.HomeType == 9 ? "" : ", except for their top cards") + ".";
    }
    case 14: case 15:
      return QString("The tableau is dealt in the shape of a valley over nine piles, the middle pile lowest%1.").arg(d.HomeType == 15 ? ", face down with the top card of each pile face up" : ", all face up");
    case 16: return QString("The tableau is dealt as a staircase: each pile holds one face-down card more than the pile before it, with %1 face-up cards on top.").arg(d.Tag.isEmpty() ? "5" : d.Tag);
    case 17: return rows + "; each pile has one face-down card more than the pile before it (the first none), the rest face up.";
    case 18: return "The tableau piles are dealt to fixed heights; each pile holds one face-down card more than the pile before it, the rest face up.";
    default: return QString("No cards are dealt to the tableau.");
  }
}

QString GoalStart(const GameDefinition& d) {
  switch (d.GoalType) {
    case 0: return "Each foundation starts with an Ace";
    case 1: return "Each foundation starts with a Two";
    case 12: return "Each foundation starts with a King";
    case 13: return "Each foundation starts with the Ace of the suit it is marked with";
    case 14: return "The first half of the foundations start with Aces, the second half with Kings";
    case 15: return "Each foundation starts with the card whose rank matches its position";
    case 16: return "The foundations start with the rank of the first card dealt to them; the other foundations take the same rank";
    case 17: return "Each foundation starts with the first card of its suit to appear";
    default: return "The foundations start empty";
  }
}

QString Topic(const core::GameEntry& e, std::int16_t gameId, const GameDefinition& d) {
  using namespace engine;
  const auto& home = d.Cells[kHome];
  const auto& goal = d.Cells[kGoal];
  const auto& stock = d.Cells[kStock];
  const auto& waste = d.Cells[kWaste];
  const auto& res = d.Cells[kRes];
  QString b;
  b += "<h1>" + Esc(e.GameName) + "</h1>\n";
  b += "<p class=\"family\">" + Esc(e.GroupName) + " family &middot; <a href=\"../index.html\">Contents</a> &middot; "
       "<a href=\"../playing.html\">How to play</a></p>\n";

  const int tableau = TableauCards(d);
  const int left = d.TotalCards - (tableau < 0 ? 0 : tableau) - res.Piles * res.Cards - goal.Cards - waste.Piles * waste.Cards;
  // A stock the deal leaves empty plays no part in the game.
  const bool hasStock = stock.Piles > 0 && (tableau < 0 || left > 0);

  // Cards and layout.
  QStringList layout;
  const int decks = d.TotalCards / 52;
  if (d.TotalCards == 104) layout << "Two decks of 52 cards are used.";
  else if (d.TotalCards == 52) layout << "One deck of 52 cards is used.";
  else if (d.TotalCards > 0) layout << QString("%1 cards are used.").arg(d.TotalCards);
  if (d.SuitType == 0 && decks >= 1) layout << "All cards are of one suit.";
  if (d.SuitType == 1 && decks >= 1) layout << "The cards come in two suits.";
  QStringList piles;
  if (home.Piles > 0) piles << Plural(home.Piles, "tableau pile", "tableau piles");
  if (goal.Piles > 0) piles << Plural(goal.Piles, "foundation", "foundations");
  if (res.Piles > 0) piles << Plural(res.Piles, "reserve pile", "reserve piles");
  if (hasStock) piles << "a stock";
  if (waste.Piles > 0) piles << (waste.Piles == 1 ? QString("a waste pile") : Plural(waste.Piles, "waste pile", "waste piles"));
  if (!piles.isEmpty()) {
    QString list = piles.size() == 1 ? piles[0] : piles.mid(0, piles.size() - 1).join(", ") + " and " + piles.last();
    layout << "The table has " + list + ".";
  }
  b += "<h3>Layout</h3><p>" + layout.join(" ") + "</p>\n";

  // The deal.
  QStringList deal;
  if (home.Piles > 0) deal << DealText(d);
  if (d.MoveKings) deal << "After the deal every King is moved to the bottom of its pile.";
  if (res.Piles > 0 && res.Cards > 0)
    deal << QString("Each reserve pile is dealt %1, face up.").arg(Plural(res.Cards, "card", "cards"));
  if (goal.Cards > 0) deal << QString("%1 dealt to the foundations to start them.").arg(goal.Cards == 1 ? QString("One card is") : QString("%1 cards are").arg(goal.Cards));
  if (waste.Piles > 0 && waste.Cards > 0) deal << QString("%1 dealt to the waste.").arg(waste.Cards == 1 ? QString("One card is") : QString("%1 cards are").arg(waste.Cards));
  if (hasStock)
    deal << (d.StockType == 1 ? "The remaining cards form the stock, face up." : "The remaining cards form the stock, face down.");
  if (d.StockType == 2) deal << "Only Hearts and Spades go to the stock.";
  if (!deal.isEmpty()) b += "<h3>The deal</h3><p>" + deal.join(" ") + "</p>\n";

  // Building.
  QStringList build;
  if (home.Piles > 0) {
    const QString o = OrderText(home.Order);
    build << (o.isEmpty() ? QString("Nothing can be built on the tableau piles.") : "Tableau piles build " + o + ".");
    if (home.AK != 0 && !o.isEmpty()) build << "On the tableau, King and Ace follow each other.";
    if (d.MultiMove != 0) {
      const QString m = OrderText(d.MultiOrder);
      if (d.MultiOrder == 9)
        build << "Any group of face-up cards may be moved as a unit, whatever their order.";
      else
        build << (d.MultiOrder == 0 || m.isEmpty() || d.MultiOrder == home.Order
                    ? QString("A run of cards built in that order may be moved as a unit.")
                    : "A run of cards built " + m + " may be moved as a unit.");
      if (d.GameType == 1 || d.GameType == 3) build << "How long a run may be moved depends on the free reserve and tableau piles.";
    } else {
      build << "Only one card at a time may be moved.";
    }
    if (d.NoH2HMove) build << "Cards cannot be moved from one tableau pile onto another, only onto an empty one.";
    if (d.HomeMaxCards > 0) build << QString("A tableau pile may hold at most %1.").arg(Plural(d.HomeMaxCards, "card", "cards"));
  }
  if (res.Piles > 0) {
    build << (d.ResNum == 0 ? "A reserve pile holds one card; any card may be placed on an empty one."
                            : "Cards may be played from the reserve, but never placed on it.");
  }
  if (!build.isEmpty()) b += "<h3>Building</h3><p>" + build.join(" ") + "</p>\n";

  // Empty piles.
  QStringList empty;
  if (home.Piles > 0) {
    if (d.GameType == 3) empty << "An empty tableau pile may be filled only with a card one rank below the foundation base.";
    else switch (d.EmptyFillType) {
      case 0: empty << "An empty tableau pile may be filled with any card."; break;
      case 1: empty << "An empty tableau pile may be filled only with a King (or a run starting with a King)."; break;
      case 2: empty << "An empty tableau pile may be filled with any card, but only from the stock or the waste."; break;
      case 3: empty << "An empty tableau pile cannot be filled."; break;
      case 4: empty << "An empty tableau pile may be filled only with an Ace."; break;
      default: break;
    }
    if (d.AutoFill == 1) empty << "An empty tableau pile is filled at once from the waste, or from the stock when the waste is empty.";
    if (d.AutoFill == 3) empty << "An empty tableau pile is filled at once from the first reserve pile.";
  }
  if (!empty.isEmpty()) b += "<h3>Empty piles</h3><p>" + empty.join(" ") + "</p>\n";

  // Foundations.
  QStringList found;
  if (goal.Piles > 0) {
    found << GoalStart(d) + ".";
    const QString o = OrderText(goal.Order);
    if (!o.isEmpty()) found << "Foundations build " + o + ".";
    if (d.GoalUpDown) found << "The second half of the foundations build up instead.";
    if (goal.AK != 0) found << "On the foundations, King and Ace follow each other.";
    if (d.GameType == 2)
      found << "Cards are not played to the foundations one by one: a complete run of thirteen cards goes to a foundation by itself.";
    if (d.DisAutoPlay) found << "Cards are never played to the foundations automatically in this game.";
  }
  if (!found.isEmpty()) b += "<h3>Foundations</h3><p>" + found.join(" ") + "</p>\n";

  // Stock and redeals.
  QStringList st;
  if (hasStock) {
    switch (d.StockMove) {
      case 2: st << "A click on the stock deals one card onto every tableau pile."; break;
      case 4: st << "A click on the stock turns three cards onto the waste."; break;
      case 10: st << "A click on the stock deals a row onto the tableau, three times; after that it turns one card onto the waste."; break;
      default: st << (waste.Piles > 0 ? "A click on the stock turns one card onto the waste." : "A click on the stock deals one card."); break;
    }
    if (d.StockType == 1) st << "The top card of the stock may be played.";
    if (d.Redeals == -1) st << (d.RedealType == 1 ? "The tableau may be gathered and dealt again as often as you like." : "The waste may be turned over to form a new stock as often as you like.");
    else if (d.Redeals > 0)
      st << (d.RedealType == 1 ? QString("The tableau may be gathered and dealt again %1.").arg(d.Redeals == 1 ? QString("once") : QString("%1 times").arg(d.Redeals))
                               : QString("The waste may be turned over to form a new stock %1.").arg(d.Redeals == 1 ? QString("once") : QString("%1 times").arg(d.Redeals)));
    else st << "There is no redeal.";
    if (d.StockNum == 2) st << "Click the empty stock to redeal.";
  } else if (d.Redeals != 0 && d.RedealType == 1) {
    st << (d.Redeals == -1 ? QString("The tableau may be gathered and dealt again as often as you like.")
                           : QString("The tableau may be gathered and dealt again %1.").arg(d.Redeals == 1 ? QString("once") : QString("%1 times").arg(d.Redeals)));
  }
  if (!st.isEmpty()) b += "<h3>Stock and redeals</h3><p>" + st.join(" ") + "</p>\n";

  b += "<h3>Goal</h3><p>" +
       QString(d.GameType == 2 ? "Win by moving every complete run of thirteen cards to the foundations."
                               : "Win by moving all cards to the foundations.") +
       "</p>\n";
  b += QString("<p class=\"family\">Game id %1.</p>\n").arg(gameId);
  return Page(e.GameName, b);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) Fail("arguments", "usage: OUTDIR");
  const QString out = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(out + "/rules")) Fail(out, "cannot create the help folder");
  core::cData data;
  catalogue::RegisterGames(data);
  if (data.TotalGames() == 0) Fail("registry", "the catalogue registered no game");

  QString map, contents;
  std::map<QString, QStringList> byGroup;
  QStringList groups;
  for (int sid = 1; sid <= data.TotalGames(); ++sid) {
    const core::GameEntry* e = data.Entry(sid);
    const std::int16_t id = data.GetGameID(e->GameName);
    engine::cGames games;
    games.NewGameStart();
    if (!catalogue::SetupLayout(e->GameName, games)) Fail(e->GameName, "the catalogue cannot set it up");
    const QString file = QString("rules/%1.html").arg(id);
    Write(out + "/" + file, Topic(*e, id, games.Definition()));
    map += QString("%1 %2\n").arg(id).arg(file);
    if (!byGroup.count(e->GroupName)) groups << e->GroupName;
    byGroup[e->GroupName] << QString("<li><a href=\"%1\">%2</a></li>").arg(file, Esc(e->GameName));
  }
  contents += "<h1>Deckmoor Help</h1>\n<p>Deckmoor holds " + QString::number(data.TotalGames()) +
              " patience games in " + QString::number(groups.size()) +
              " families. Choose a game below to read its rules, or read <a href=\"playing.html\">how to play</a>.</p>\n";
  contents += "<p>";
  for (const QString& g : groups) contents += QString("<a href=\"#g%1\">%2</a> &middot; ").arg(groups.indexOf(g)).arg(Esc(g));
  contents.chop(10);
  contents += "</p>\n";
  for (const QString& g : groups)
    contents += QString("<h3><a name=\"g%1\"></a>%2 family</h3>\n<ul>\n%3\n</ul>\n").arg(groups.indexOf(g)).arg(Esc(g), byGroup[g].join("\n"));
  Write(out + "/index.html", Page("Deckmoor Help", contents));
  Write(out + "/playing.html",
        Page("How to play",
             "<h1>How to play</h1><p><a href=\"index.html\">Contents</a></p>\n"
             "<h3>Moving cards</h3><p>Drag a card with the mouse and drop it on the pile it should go to. Where a game "
             "allows runs to be moved, drag the lowest card of the run and the cards on it come along. A move the rules "
             "do not allow puts the cards back.</p>\n"
             "<h3>The stock</h3><p>Click the stock to deal from it, as each game's rules say. When the stock is empty "
             "and the game allows a redeal, the empty stock shows green arrows: click it to redeal. A stop sign means "
             "no redeal is left.</p>\n"
             "<h3>Foundations and auto-play</h3><p>The aim of most games is to move every card to the foundations. "
             "With auto-play on, cards that can safely go to the foundations move there by themselves.</p>\n"
             "<h3>Undo and redo</h3><p>Every move can be taken back with Undo and made again with Redo, back to the "
             "deal.</p>\n"
             "<h3>Game numbers</h3><p>Every deal has a number. Playing the same game with the same number gives the "
             "same deal, so a deal can be tried again or shared.</p>\n"
             "<h3>Scores and statistics</h3><p>Each finished game, won or lost, is recorded for the current player. "
             "The statistics windows show results per game, per session and the high scores.</p>\n"
             "<h3>Customise</h3><p>Choose the table's background, the card back and the sounds in the Customise "
             "dialog.</p>\n"));
  Write(out + "/context.map", map);
  return 0;
}
