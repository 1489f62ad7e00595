// The generated help folder: a topic for every registered game under its GameID, titled with
// the game's name, and links that stay inside the folder.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

#include "catalogue/catalogue.h"
#include "core/cdata.h"

namespace {

const QString kFolder = QStringLiteral(DECKMOOR_HELP_DIR);

QString Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

std::map<int, QString> ContextMap() {
  std::map<int, QString> m;
  for (const QString& line : Read(kFolder + "/context.map").split('\n', Qt::SkipEmptyParts)) {
    const QStringList parts = line.split(' ');
    if (parts.size() == 2) m[parts[0].toInt()] = parts[1];
  }
  return m;
}

TEST(HelpContent, EveryRegisteredGameHasATopicTitledWithItsName) {
  core::cData data;
  catalogue::RegisterGames(data);
  ASSERT_EQ(data.TotalGames(), 350);
  const std::map<int, QString> map = ContextMap();
  EXPECT_EQ(map.size(), 350u);
  for (int sid = 1; sid <= data.TotalGames(); ++sid) {
    const QString name = data.GetGame(sid);
    const int id = data.GetGameID(name);
    ASSERT_GE(id, 101);
    ASSERT_LE(id, 1120);
    auto it = map.find(id);
    ASSERT_NE(it, map.end()) << name.toStdString();
    const QString page = Read(kFolder + "/" + it->second);
    EXPECT_TRUE(page.contains("<title>" + name.toHtmlEscaped() + "</title>")) << name.toStdString();
    EXPECT_TRUE(page.contains("<h3>Goal</h3>")) << name.toStdString();
  }
  const QString contents = Read(kFolder + "/index.html");
  for (int g = 1; g <= data.TotalGroups(); ++g)
    EXPECT_TRUE(contents.contains(data.GroupfromGiD(g).toHtmlEscaped() + " family")) << g;
}

TEST(HelpContent, LinksStayInsideTheFolder) {
  const QString root = QDir(kFolder).canonicalPath();
  ASSERT_FALSE(root.isEmpty());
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
      EXPECT_FALSE(target.contains(':')) << file.toStdString() << " -> " << target.toStdString();
      const QString resolved = QFileInfo(QFileInfo(file).absolutePath() + "/" + target).canonicalFilePath();
      EXPECT_TRUE(resolved.startsWith(root + "/")) << file.toStdString() << " -> " << target.toStdString();
    }
  }
  EXPECT_GT(links, 350 * 3);
}

}  // namespace
