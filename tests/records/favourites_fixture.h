#pragma once
// The score fixture with a few registered games and "fav.dat" written and read by hand.
#include <QFile>

#include "tests/records/score_fixture.h"

class FavTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    data().SetGames("Klondike", {{"Klondike", 1}, {"Freecell", 0}});
    data().SetGames("Spider", {{"Spider", 1}});
  }
  QString FavFile() const { return core::oData->AppDir() + "fav.dat"; }
  void WriteFav(const QByteArray& bytes) {
    QFile f(FavFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray ReadFav() const {
    QFile f(FavFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};
