#pragma once
// A fresh data object and score store per test, the data folder created, one current player,
// and a clock the test sets.
#include <QDir>
#include <QFile>

#include "platform/clock.h"
#include "records/cscore.h"
#include "tests/core/cdata_fixture.h"

class ScoreTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ASSERT_TRUE(data().CreateDataFolders());
    data().SetPlayer(1, "Alice", true);
    oldLocale_ = QLocale();
    records::CreateScore();
    SetNow(QDateTime(QDate(2026, 12, 14), QTime(10, 15, 0)));
  }
  void TearDown() override {
    records::ReleaseScore();
    platform::SetClock({});
    QLocale::setDefault(oldLocale_);
    DataTest::TearDown();
  }

  QLocale oldLocale_;
  records::cScore& score() { return *records::oScore; }
  static void SetNow(const QDateTime& now) {
    platform::SetClock([now] { return now; });
  }
  QString FileOf(const QString& player) const { return core::oData->AppDir() + player + ".sre"; }
  void WriteBytes(const QString& player, const QByteArray& bytes) {
    QFile f(FileOf(player));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray ReadBytes(const QString& player) const {
    QFile f(FileOf(player));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Sets the current game as the game flow leaves it when the game ends: oData's game and
  // figures, and the figures it hands to the store (`ended`).
  void EndedGame(const QString& name, const core::GameNumber& number, int time, int moves,
                 int score) {
    data().SetCurGName(name);
    data().SetCurGNo(number);
    data().SetCurTime(time);
    data().SetCurMoves(static_cast<std::int16_t>(moves));
    data().SetCurScore(static_cast<std::int16_t>(score));
    ended = {time, moves, static_cast<std::int16_t>(score)};
  }
  core::GameFigures ended;
};
