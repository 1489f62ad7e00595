#include "core/gamenameorder.h"

namespace core {

bool GameNameLess(const QString& a, const QString& b) {
  // QString's case-insensitive compare folds case by Unicode alone, never by the locale.
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  if (folded != 0) return folded < 0;
  return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

}  // namespace core
