#pragma once
// The statistics report as plain text: a title, the general totals, the totals per player and
// per game, and every loaded result. Lines end with CR LF, the last one too; UTF-8 without a
// byte-order mark; items stand at tab stops every 14 characters.
#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

class QIODevice;

namespace records {

class cScore;

// What the report says besides the loaded results.
struct ReportFacts {
  QString ProdName;
  QString CreatedBy;
  QDateTime Created;
  QStringList Players;  // the players section, in order
  QStringList Games;    // the games section, in order (the registry's serial numbers)
  QLocale Locale;       // the dates' forms
};

class StatisticsReport {
 public:
  // Reads the score's loaded records, totals and groups; both must outlive the report.
  StatisticsReport(const cScore& score, ReportFacts facts);

  // Writes the whole report to out in large blocks; false once a write fails.
  bool Write(QIODevice& out) const;
  // The whole report in memory.
  QByteArray Text() const;

 private:
  const cScore& score_;
  ReportFacts facts_;
};

// Writes the report to path whole or not at all, through records::ReplaceFile: a temporary file
// that replaces the old one only once everything is written. An existing file that is
// read-only, or a folder, is refused before anything is written. On failure the reason goes to
// why and any old file is unchanged.
bool WriteReportFile(const QString& path, const StatisticsReport& report, QString* why);

}  // namespace records
