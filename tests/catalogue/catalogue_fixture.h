#pragma once
// Sets games up by name on a cGames of the test's own, and walks the registered names.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/cdata.h"
#include "engine/cgames.h"

class CatalogueTest : public ::testing::Test {
 protected:
  // The start of a game: the reset, then the offer to every family.
  bool Setup(const QString& name) {
    games.NewGameStart();
    return catalogue::SetupLayout(name, games);
  }
  engine::GameDefinition SetupFresh(const QString& name) {
    engine::cGames fresh;
    fresh.NewGameStart();
    catalogue::SetupLayout(name, fresh);
    return fresh.Definition();
  }

 public:
  // Every registered name in SiD order (the all-games tests of other layers walk it too).
  static const std::vector<QString>& AllNames() {
    static const std::vector<QString> names = [] {
      core::cData data;
      catalogue::RegisterGames(data);
      std::vector<QString> v;
      for (int sid = 1; sid <= data.TotalGames(); ++sid) v.push_back(data.GetGame(sid));
      return v;
    }();
    return names;
  }

 protected:
  engine::cGames games;
};
