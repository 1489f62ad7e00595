#include "catalogue/catalogue.h"

#include "catalogue/families.h"
#include "core/cdata.h"
#include "engine/cgames.h"

namespace catalogue {

namespace {
constexpr std::size_t kCount = kFamilies.size();
static_assert(kCount <= core::cData::kMaxGroups, "the registry holds at most 25 groups");
static_assert([] {
  std::array<bool, kCount> asked{};
  for (const Family& f : kFamilies) {
    if (f.Asked < 1 || f.Asked > static_cast<int>(kCount) || asked[std::size_t(f.Asked - 1)])
      return false;
    asked[std::size_t(f.Asked - 1)] = true;
  }
  return true;
}(), "every family is asked once, 1 to 11");

// The families' places in kFamilies, in the order SetupLayout asks them.
constexpr std::array<std::size_t, kCount> kAsked = [] {
  std::array<std::size_t, kCount> order{};
  for (std::size_t i = 0; i < kCount; ++i) order[std::size_t(kFamilies[i].Asked - 1)] = i;
  return order;
}();
}  // namespace

void RegisterGames(core::cData& data) {
  for (const Family& f : kFamilies)
    RegisterFamily(data, QLatin1StringView(f.Name.data(), static_cast<qsizetype>(f.Name.size())),
                   f.Rows());
}

bool SetupLayout(const QString& gameName, engine::cGames& games) {
  // Names are unique across the families, so at most one acts.
  for (std::size_t i : kAsked)
    if (SetupFromRows(kFamilies[i].Rows(), gameName, games)) return true;
  return false;
}

}  // namespace catalogue
