#include "catalogue/catalogue.h"

#include "catalogue/families.h"
#include "core/cdata.h"
#include "engine/cgames.h"

namespace catalogue {

namespace {
// The families in the order SetupLayout asks them.
constexpr std::array<const Family*, kFamilies.size()> AskingOrder() {
  std::array<const Family*, kFamilies.size()> order{};
  for (const Family& f : kFamilies) order[static_cast<std::size_t>(f.Asked - 1)] = &f;
  return order;
}
constexpr std::array<const Family*, kFamilies.size()> kAsked = AskingOrder();
static_assert(kFamilies.size() <= core::cData::kMaxGroups, "the registry holds at most 25 groups");
static_assert([] {
  for (const Family* f : kAsked)
    if (f == nullptr) return false;
  return true;
}(), "every family is asked once");
}  // namespace

void RegisterGames(core::cData& data) {
  for (const Family& f : kFamilies)
    RegisterFamily(data, QLatin1StringView(f.Name.data(), static_cast<qsizetype>(f.Name.size())), f.Rows());
}

bool SetupLayout(const QString& gameName, engine::cGames& games) {
  // Names are unique across the families, so at most one acts.
  for (const Family* f : kAsked)
    if (SetupFromRows(f->Rows(), gameName, games)) return true;
  return false;
}

}  // namespace catalogue
