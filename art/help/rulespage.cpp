/*
 * Builds one game's rules page as HTML from two engine contexts that hold the same game dealt from
 * different numbers. Read turns each context into a Dealt summary of pile heights and face states.
 * The text helpers turn that summary into sentences, and RulesPage compares the two summaries so
 * that whatever differs between the deals is told as the shown deal's only. Rule wording comes
 * from engine::describe, chosen by the game's cGames settings, and a section is added only when it
 * has something to say; Page then wraps the body in the shared frame and style.
 */
#include "art/help/rulespage.h"

#include <QStringList>
#include <string>
#include <vector>

#include "catalogue/dealtgame.h"
#include "core/cdata.h"
#include "engine/context.h"
#include "engine/describe.h"
#include "engine/mfunc_rules.h"

namespace help {

namespace {

using engine::EngineContext;
using engine::kGoal;
using engine::kHome;
using engine::kRes;
using engine::kStock;
using engine::kWaste;
namespace describe = engine::describe;

// Inline style sheet that Page puts into every page's head; the p.family rule styles both the
// family line under the title and the closing game-id line.
const char* kStyle =
    "<style>body{font-family:Tahoma,sans-serif;font-size:10pt;margin:12px;}"
    "h1{font-size:15pt;color:#1f4e2c;} h3{font-size:11pt;color:#1f4e2c;margin-top:14px;}"
    "p.family{color:#555;} li{margin-bottom:3px;}</style>";

// Names from the catalogue go through here before entering markup; the body handed to Page does
// not, so it must already be HTML.
QString Esc(const QString& s) { return s.toHtmlEscaped(); }

// The number followed by the singular or plural noun: Plural(1, "card", "cards") gives "1 card",
// and Plural(3, ...) gives "3 cards".
QString Plural(int n, const QString& one, const QString& many) {
  return QString::number(n) + " " + (n == 1 ? one : many);
}

// "a, b and c".
QString ListOf(const QStringList& parts) {
  // No parts gives an empty string, and one part gives that part alone with no "and".
  if (parts.size() <= 1) return parts.join(QString());
  return parts.mid(0, parts.size() - 1).join(", ") + " and " + parts.last();
}

// Joins numbers in the ListOf form, so {1, 2, 3} reads "1, 2 and 3".
QString List(const std::vector<int>& v) {
  QStringList parts;
  for (int n : v) parts << QString::number(n);
  return ListOf(parts);
}

// The dealt table as the page reads it.
struct Dealt {
  std::vector<int> heights;        // tableau piles
  std::vector<std::string> faces;  // per tableau pile, bottom up: 'd' down, 'u' up
  std::vector<int> reserve;        // reserve piles
  // These are totals over every pile of their kind, not counts for a single pile.
  int foundation = 0, waste = 0, stock = 0;
  // Set only from the stock's top card, and left false when the stock holds no cards.
  bool stockFaceUp = false;
};

// Pile height is the top position plus one, so a top card at position 6 means 7 cards.
int Height(const EngineContext& ctx, int cell, int pile) {
  return ctx.oArray.GetTop(cell, pile) + 1;
}

// Each tableau pile is read bottom up into its face string, so faces[p].size() always equals
// heights[p]. The foundation loop runs over the fixed cArray::kGoalPiles, while tableau, reserve
// and waste use the game's own pile counts, and the stock is read as the single pile 0.
Dealt Read(const EngineContext& ctx) {
  Dealt d;
  const engine::cGames& g = ctx.oGames;
  for (int p = 0; p < g.Piles(kHome); ++p) {
    d.heights.push_back(Height(ctx, kHome, p));
    std::string f;
    for (int pos = 0; pos < d.heights.back(); ++pos)
      f += ctx.Cards[ctx.oArray.GetPicID(kHome, p, pos)].FaceDown() ? 'd' : 'u';
    d.faces.push_back(f);
  }
  for (int p = 0; p < g.Piles(kRes); ++p) d.reserve.push_back(Height(ctx, kRes, p));
  for (int p = 0; p < engine::cArray::kGoalPiles; ++p) d.foundation += Height(ctx, kGoal, p);
  for (int p = 0; p < g.Piles(kWaste); ++p) d.waste += Height(ctx, kWaste, p);
  d.stock = Height(ctx, kStock, 0);
  // The stock's face is judged by its top card alone, and only when the stock holds at least one
  // card.
  if (d.stock > 0) d.stockFaceUp = !ctx.Cards[ctx.oArray.GetTopPicID(kStock, 0)].FaceDown();
  return d;
}

// How the tableau cards lie: one clause after the counts.
QString FacesText(const Dealt& d) {
  // Counts faces over all piles and tests four patterns in one pass; the returns below take the
  // first that fits, in this order: all up, all down, only tops up, a solid face-down run under
  // each pile's face-up cards, strict alternation, else plain totals.
  int down = 0, up = 0;
  bool topsOnly = true, downsBelow = true, alternating = true;
  std::vector<int> downs;
  for (const std::string& f : d.faces) {
    const auto n = static_cast<int>(f.size());
    // k ends as the length of the face-down run at the bottom of the pile; for "dduu" it is 2.
    int k = 0;
    while (k < n && f[static_cast<std::size_t>(k)] == 'd') ++k;
    downs.push_back(k);
    for (char c : f) (c == 'd' ? down : up)++;
    // Any face-down card above that run, as in "dud", means the piles are not a plain down-then-up
    // split.
    if (f.find('d', static_cast<std::size_t>(k)) != std::string::npos) downsBelow = false;
    // Only the top card lies face up exactly when the down run is n - 1 long, as in "ddu" or "u";
    // empty piles are skipped here.
    if (n > 0 && k != n - 1) topsOnly = false;
    // Alternation needs down at even positions and up at odd ones, counted from the bottom, so
    // "dud" fits but "udu" does not.
    for (int i = 0; i < n; ++i)
      if (f[static_cast<std::size_t>(i)] != (i % 2 == 0 ? 'd' : 'u')) alternating = false;
  }
  if (down == 0) return QStringLiteral(", all face up");
  if (up == 0) return QStringLiteral(", all face down");
  // Tested before downsBelow because every pile that has only its top card up also has a solid
  // down run; "ddu" and "dddu" give this clause instead of a list of 2 and 3.
  if (topsOnly) return QStringLiteral(": only the top card of each pile lies face up");
  if (downsBelow) {
    bool same = true;
    // An empty pile adds a run of 0 to downs, so one empty pile among others with runs of 2 leads
    // to the listing form.
    for (int k : downs) same = same && k == downs.front();
    if (same)
      return QStringLiteral(": the bottom %1 of each pile lie face down, the others face up")
          .arg(Plural(downs.front(), "card", "cards"));
    // Runs of {1, 2, 3} read "face down at the bottom of the piles lie 1, 2 and 3 cards".
    return QStringLiteral(": face down at the bottom of the piles lie %1 cards, the others face up")
        .arg(List(downs));
  }
  if (alternating)
    return QStringLiteral(
        ": within each pile the cards lie alternately face down and face up, starting face down");
  return QStringLiteral(": %1 lie face down and %2 face up").arg(down).arg(up);
}

// Heights {1, 2, 3, 4, 5, 6, 7} give "The 7 tableau piles are dealt 1, 2, 3, 4, 5, 6 and 7 cards,
// 28 in all", then the FacesText clause and a full stop. When every pile is empty, the result is
// the fixed no-cards sentence with no face clause.
QString TableauText(const Dealt& d) {
  const auto piles = static_cast<int>(d.heights.size());
  int total = 0;
  bool same = true;
  for (int h : d.heights) {
    total += h;
    same = same && h == d.heights.front();
  }
  if (total == 0) return QStringLiteral("No cards are dealt to the tableau.");
  QString counts;
  if (piles == 1)
    counts = QStringLiteral("The tableau pile is dealt %1").arg(Plural(total, "card", "cards"));
  else if (same)
    counts = QStringLiteral("Each of the %1 tableau piles is dealt %2, %3 in all")
                 .arg(piles)
                 .arg(Plural(d.heights.front(), "card", "cards"))
                 .arg(total);
  else
    counts = QStringLiteral("The %1 tableau piles are dealt %2 cards, %3 in all")
                 .arg(piles)
                 .arg(List(d.heights))
                 .arg(total);
  // FacesText brings its own leading comma or colon, so it is joined without a separator.
  return counts + FacesText(d) + ".";
}

// Gives an empty string when there are no reserve piles or all of them are empty, which RulesPage
// reads as nothing to say. Every reserve is called face up without reading its cards.
QString ReserveText(const Dealt& d) {
  int total = 0;
  bool same = true;
  for (int h : d.reserve) {
    total += h;
    same = same && h == d.reserve.front();
  }
  if (total == 0) return {};
  if (d.reserve.size() == 1)
    return QStringLiteral("The reserve pile is dealt %1, face up.")
        .arg(Plural(total, "card", "cards"));
  if (same)
    return QStringLiteral("Each of the %1 reserve piles is dealt %2, face up.")
        .arg(d.reserve.size())
        .arg(Plural(d.reserve.front(), "card", "cards"));
  return QStringLiteral("The %1 reserve piles are dealt %2 cards, face up.")
      .arg(d.reserve.size())
      .arg(List(d.reserve));
}

// RulesPage appends the rest of the sentence after the subject and verb.
QString CardsAre(int n) {
  return n == 1 ? QStringLiteral("One card is") : QStringLiteral("%1 cards are").arg(n);
}

}  // namespace

// Wraps a body that is already HTML; only the title is escaped here.
QString Page(const QString& title, const QString& body) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Esc(title) + "</title>" +
         kStyle + "</head><body>\n" + body + "</body></html>\n";
}

// Each section gathers sentences in a QStringList, joined by spaces under an h3 heading, and a
// section with no sentences is left out; the Goal section is always written.
QString RulesPage(const core::GameEntry& e, int gameId, const EngineContext& dealt,
                  const EngineContext& other) {
  const engine::cGames& g = dealt.oGames;
  // Both deals are summarised the same way so that their sentences can be compared text for text.
  const Dealt d = Read(dealt);
  const Dealt o = Read(other);
  // Whether there is a stock depends on the dealt stock holding cards, not on the game's pile
  // count.
  const bool hasStock = d.stock > 0;

  QString b;
  b += "<h1>" + Esc(e.GameName) + "</h1>\n";
  b += "<p class=\"family\">" + Esc(e.GroupName) +
       " family &middot; <a href=\"../index.html\">Contents</a> &middot; "
       "<a href=\"../playing.html\">How to play</a></p>\n";

  // Cards and layout.
  QStringList layout;
  const int total = g.TotalCards();
  // Only totals of 104 and 52 get deck wording; any other positive total is given as a bare count,
  // and zero adds nothing.
  if (total == 104)
    layout << "Two decks of 52 cards are used.";
  else if (total == 52)
    layout << "One deck of 52 cards is used.";
  else if (total > 0)
    layout << QString("%1 cards are used.").arg(total);
  if (const QString suits = describe::Suits(g.SuitType()); !suits.isEmpty()) layout << suits;
  QStringList piles;
  if (!d.heights.empty())
    piles << Plural(static_cast<int>(d.heights.size()), "tableau pile", "tableau piles");
  if (g.Piles(kGoal) > 0) piles << Plural(g.Piles(kGoal), "foundation", "foundations");
  if (!d.reserve.empty())
    piles << Plural(static_cast<int>(d.reserve.size()), "reserve pile", "reserve piles");
  if (hasStock) piles << "a stock";
  // A single waste reads "a waste pile" rather than "1 waste pile".
  if (g.Piles(kWaste) > 0)
    piles << (g.Piles(kWaste) == 1 ? QString("a waste pile")
                                   : Plural(g.Piles(kWaste), "waste pile", "waste piles"));
  if (!piles.isEmpty()) layout << "The table has " + ListOf(piles) + ".";
  b += "<h3>Layout</h3><p>" + layout.join(" ") + "</p>\n";

  // The deal, as the dealt table holds it.
  QStringList deal;
  if (!d.heights.empty()) {
    const QString tableau = TableauText(d);
    // Comparing the whole sentence with the other deal's catches both changed heights and changed
    // face patterns. When they differ, the text names the shown game number so the reader knows
    // which deal the counts belong to.
    if (tableau == TableauText(o))
      deal << tableau;
    else
      deal << QStringLiteral("The tableau changes from deal to deal. In game %1: %2")
                  .arg(catalogue::ShownGameNumber(gameId))
                  .arg(tableau);
  }
  if (g.MoveKings()) deal << "After the deal every King is moved to the bottom of its pile.";
  if (const QString res = ReserveText(d); !res.isEmpty()) deal << res;
  if (d.foundation > 0) deal << CardsAre(d.foundation) + " dealt to the foundations to start them.";
  if (d.waste > 0) deal << CardsAre(d.waste) + " dealt to the waste.";
  if (hasStock) {
    const QString face = d.stockFaceUp ? QStringLiteral("face up") : QStringLiteral("face down");
    // When the stock size changes between deals, the count is left out and only the face is
    // stated.
    if (d.stock != o.stock)
      deal << QStringLiteral("The remaining cards form the stock, %1.").arg(face);
    else if (d.stock == 1)
      deal << QStringLiteral("The remaining card forms the stock, %1.").arg(face);
    else
      deal << QStringLiteral("The remaining %1 cards form the stock, %2.").arg(d.stock).arg(face);
    if (const QString content = describe::StockContent(g.StockType()); !content.isEmpty())
      deal << content;
  }
  if (!deal.isEmpty()) b += "<h3>The deal</h3><p>" + deal.join(" ") + "</p>\n";

  // Building.
  QStringList build;
  if (!d.heights.empty()) {
    const QString order = describe::BuildOrder(g.Order(kHome));
    build << (order.isEmpty() ? QString("Nothing can be built on the tableau piles.")
                              : "Tableau piles build " + order + ".");
    // The King and Ace wrap is mentioned only when the tableau builds at all.
    if (g.AK(kHome) != 0 && !order.isEmpty())
      build << "On the tableau, King and Ace follow each other.";
    if (g.MultiMove()) {
      const QString runs = describe::BuildOrder(g.MultiOrder());
      // When the run order equals the tableau order, or has no wording, the run sentence refers
      // back to "that order" instead of repeating it.
      if (g.MultiOrder() == g.Order(kHome) || runs.isEmpty())
        build << "A run of cards built in that order may be moved as a unit.";
      else if (engine::mFunc::RuleOf(g.MultiOrder()).kind == engine::mFunc::OrderRule::Always)
        build << "Any group of face-up cards may be moved as a unit, whatever their order.";
      else
        build << "A run of cards built " + runs + " may be moved as a unit.";
      if (const QString moves = describe::Moves(g.GameType()); !moves.isEmpty()) build << moves;
    } else {
      build << "Only one card at a time may be moved.";
    }
    if (g.NoH2HMove())
      build << "Cards cannot be moved from one tableau pile onto another, only onto an empty one.";
    if (g.HomeMaxCards() > 0)
      build << QString("A tableau pile may hold at most %1.")
                   .arg(Plural(g.HomeMaxCards(), "card", "cards"));
  }
  if (!d.reserve.empty()) build << describe::Reserve(g.ResNum());
  if (!build.isEmpty()) b += "<h3>Building</h3><p>" + build.join(" ") + "</p>\n";

  // Empty piles.
  QStringList empty;
  if (!d.heights.empty()) {
    // EmptyFill may return an empty string; removeAll below drops it, so no empty section is
    // written.
    empty << describe::EmptyFill(g.EmptyFillType(), g.GameType());
    if (const QString fill = describe::AutoFill(g.AutoFill()); !fill.isEmpty()) empty << fill;
  }
  empty.removeAll(QString());
  if (!empty.isEmpty()) b += "<h3>Empty piles</h3><p>" + empty.join(" ") + "</p>\n";

  // Foundations.
  QStringList found;
  if (g.Piles(kGoal) > 0) {
    found << describe::FoundationBase(g.GoalType(), g.Cards(kGoal)) + ".";
    const QString first = describe::BuildOrder(g.Order(kGoal, 0));
    if (!first.isEmpty()) found << "Foundations build " + first + ".";
    // The first and last foundation piles' orders speak for the two halves. When they read the
    // same, or the last has no wording, only one order sentence appears.
    const QString last = describe::BuildOrder(g.Order(kGoal, g.Piles(kGoal) - 1));
    if (last != first && !last.isEmpty())
      found << "The second half of the foundations build " + last + ".";
    if (g.AK(kGoal) != 0) found << "On the foundations, King and Ace follow each other.";
    if (const QString play = describe::FoundationPlay(g.GameType()); !play.isEmpty()) found << play;
    if (g.DisAutoPlay())
      found << "Cards are never played to the foundations automatically in this game.";
  }
  if (!found.isEmpty()) b += "<h3>Foundations</h3><p>" + found.join(" ") + "</p>\n";

  // Stock and redeals.
  QStringList st;
  if (hasStock) st << describe::StockPress(g.StockMove(), g.StockType());
  const QString redeals = describe::Redeals(g.StockNum(), g.RedealType(), g.Redeals());
  // Redeals are stated whenever there is a stock; without a stock they appear only when they
  // differ from describe::NoRedeal.
  if (hasStock || redeals != describe::NoRedeal()) st << redeals;
  if (!st.isEmpty()) b += "<h3>Stock and redeals</h3><p>" + st.join(" ") + "</p>\n";

  b += "<h3>Goal</h3><p>" + describe::Win(g.GameType()) + "</p>\n";
  // Gives the game id itself, not the deal number used in the tableau sentence.
  b += QString("<p class=\"family\">Game id %1.</p>\n").arg(gameId);
  return Page(e.GameName, b);
}

}  // namespace help
