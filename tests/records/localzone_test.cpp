// Reading older dates never reaches the local time zone: the C library converts local times under
// one lock that every load thread would queue on, and a stamp has no zone to convert. This
// program stands in for the C library's local-time calls (Qt reaches them through them) and
// counts them; it is a program of its own so that no other test runs with the count.
#include <dlfcn.h>

#include <atomic>
#include <ctime>

#include <gtest/gtest.h>

#include "core/datetext.h"

namespace {
std::atomic<int> gLocalTimeCalls{0};

template <typename Fn>
Fn Next(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
void tzset() {
  ++gLocalTimeCalls;
  static const auto next = Next<void (*)()>("tzset");
  next();
}
time_t mktime(struct tm* t) {
  ++gLocalTimeCalls;
  static const auto next = Next<time_t (*)(struct tm*)>("mktime");
  return next(t);
}
struct tm* localtime_r(const time_t* t, struct tm* out) {
  ++gLocalTimeCalls;
  static const auto next = Next<struct tm* (*)(const time_t*, struct tm*)>("localtime_r");
  return next(t, out);
}
}

namespace {

// After one reading each (Qt sets its own things up once), ReadDate and a reader read texts of
// every form, readable or not, new shapes and known ones, without one local-time call.
TEST(DateTextZone, ReadingOlderDatesMakesNoLocalTimeCall) {
  const QDateTime at(QDate(2021, 12, 18), QTime(11, 33, 31));
  for (const char* name : {"en_US", "ar_EG", "fa_IR", "de_DE", "C", "ms_MY", "ff_Adlm_SN"}) {
    const QLocale locale(QString::fromLatin1(name));
    core::DateReader reader(locale);
    const QString general = core::GeneralDateText(at, locale);
    core::ReadDate(QStringView(general), locale);
    reader.Read(general.toUtf8());
    QStringList texts;
    for (int i = 0; i < 40; ++i) {
      const QDateTime when = at.addSecs(i * 40000LL);
      texts << core::GeneralDateText(when, locale) << core::ShortDateText(when.date(), locale)
            << core::DateText(when) << QStringLiteral("not a date %1").arg(i);
    }
    gLocalTimeCalls = 0;
    for (const QString& text : texts) {
      const core::DateStamp stamp = core::ReadDate(QStringView(text), locale);
      EXPECT_EQ(reader.Read(text.toUtf8()), stamp) << name << " " << text.toStdString();
    }
    EXPECT_EQ(gLocalTimeCalls.load(), 0) << name;
  }
}

}  // namespace
