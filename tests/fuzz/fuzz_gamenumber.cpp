// The typed game number under several locales: a text it reads as above 0 is one the start of a
// game accepts (and no other), its value is finite, and the value written in the locale reads
// back as the same value.
#include <QLocale>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/gamenumber.h"
#include "core/gamenumberreader.h"

namespace {

const QLocale& LocaleFor(std::uint8_t pick) {
  static const QLocale locales[] = {QLocale::c(),
                                    QLocale(QLocale::English, QLocale::UnitedStates),
                                    QLocale(QLocale::German, QLocale::Germany),
                                    QLocale(QLocale::French, QLocale::France),
                                    QLocale(QLocale::German, QLocale::Switzerland),
                                    QLocale(QLocale::Hindi, QLocale::India)};
  return locales[pick % (sizeof(locales) / sizeof(locales[0]))];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const QLocale& locale = LocaleFor(data[0]);
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  const std::optional<double> value = core::ReadGameNumber(text, locale);
  if (value && !std::isfinite(*value)) std::abort();

  // The start of a game reads a typed number with the locale the program runs under.
  QLocale::setDefault(locale);
  if (core::IsPlayableNumber(core::GameNumber(text)) != (value && *value > 0)) std::abort();

  if (value) {
    const QString written = locale.toString(*value, 'g', 17);
    const std::optional<double> again = core::ReadGameNumber(written, locale);
    if (!again || *again != *value) std::abort();
  }
  return 0;
}
