// Writes the help folder: the contents (families and their games), a page on playing, one
// rules topic per registered game written from its table as the engine deals it, and the map
// from context id (the game's GameID) to topic. Prints how long it took.
// Usage: deckmoor_helpgen OUTDIR
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <ctime>
#include <map>

#include "art/help/rulespage.h"
#include "catalogue/catalogue.h"
#include "catalogue/dealtgame.h"
#include "core/cdata.h"
#include "engine/context.h"

namespace {

using help::Page;

// Prints what failed and why, then exits with status 1, so the first failure ends the whole run.
[[noreturn]] void Fail(const QString& what, const QString& why) {
  std::fprintf(stderr, "help generator: %s: %s\n", qPrintable(what), qPrintable(why));
  std::exit(1);
}

// Truncate replaces any file left by an earlier run; an open error or a write error goes to Fail.
void Write(const QString& path, const QString& text) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0) Fail(path, "cannot write");
}

QString Esc(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QElapsedTimer clock;
  clock.start();
  if (argc < 2) Fail("arguments", "usage: OUTDIR");
  const QString out = QString::fromLocal8Bit(argv[1]);
  // mkpath on the rules folder also creates OUTDIR itself.
  if (!QDir().mkpath(out + "/rules")) Fail(out, "cannot create the help folder");
  core::cData data;
  catalogue::RegisterGames(data);
  if (data.TotalGames() == 0) Fail("registry", "the catalogue registered no game");

  QString map, contents;
  std::map<QString, QStringList> byGroup;
  QStringList groups;
  // Registry slots run from 1 to TotalGames. The id from GetGameID names the rules file and is the
  // key in the context map.
  for (int sid = 1; sid <= data.TotalGames(); ++sid) {
    const core::GameEntry* e = data.Entry(sid);
    const std::int16_t id = data.GetGameID(e->GameName);
    // Each game on fresh engines, as the program sets a game up and deals it.
    engine::EngineContext dealt, other;
    // Each game is dealt twice on separate engines, once with its shown game number and once with
    // that number plus 1000. RulesPage receives both.
    const std::int64_t number = catalogue::ShownGameNumber(id);
    for (auto [ctx, n] : {std::pair{&dealt, number}, std::pair{&other, number + 1000}})
      if (const QString why = catalogue::SetUpAndDeal(*ctx, e->GameName, n); !why.isEmpty())
        Fail(e->GameName, "cannot deal game " + QString::number(n) + ": " + why);
    // The path is relative to OUTDIR, so the help pages and the map can link to it. For example id
    // 12 gives rules/12.html and the map line "12 rules/12.html".
    const QString file = QString("rules/%1.html").arg(id);
    Write(out + "/" + file, help::RulesPage(*e, id, dealt, other));
    map += QString("%1 %2\n").arg(id).arg(file);
    // groups keeps families in the order they are first met, while byGroup is only looked up by
    // name. Games inside a family follow the registry order.
    if (!byGroup.count(e->GroupName)) groups << e->GroupName;
    byGroup[e->GroupName] << QString("<li><a href=\"%1\">%2</a></li>").arg(file, Esc(e->GameName));
  }
  contents += "<h1>Deckmoor Help</h1>\n<p>Deckmoor holds " + QString::number(data.TotalGames()) +
              " patience games in " + QString::number(groups.size()) +
              " families. Choose a game below to read its rules, or read <a href=\"playing.html\">how to play</a>.</p>\n";
  contents += "<p>";
  // The family's place in groups serves as its anchor number; family names are unique in groups,
  // so indexOf finds the right one.
  for (const QString& g : groups) contents += QString("<a href=\"#g%1\">%2</a> &middot; ").arg(groups.indexOf(g)).arg(Esc(g));
  // Removes the last " &middot; ", which is 10 characters. There is always at least one family,
  // since the registry cannot be empty here.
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
             "<h3>Customize</h3><p>Choose the table's background, the card back and the sounds in the Customize "
             "dialog.</p>\n"));
  // Each line of the map is a game id and its rules file, separated by a space.
  Write(out + "/context.map", map);
  // Wall time depends on the machine's load; processor time is the one-core figure.
  std::printf("help generator: %d rules pages in %.2f s (%.2f s of processor time)\n",
              data.TotalGames(), clock.nsecsElapsed() / 1e9, double(std::clock()) / CLOCKS_PER_SEC);
  return 0;
}
