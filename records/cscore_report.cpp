// cScore's statistics report export: the save dialog, the load, the write and the messages.
#include <QDir>
#include <QStandardPaths>

#include "core/cdata.h"
#include "core/frmdata.h"
#include "core/listedplayers.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "records/cscore.h"
#include "records/statisticsreport.h"

namespace records {
namespace {

// "Scoreboard" in the documents folder, or in the home folder when there is none.
QString OfferedReportPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("Scoreboard"));
}

}  // namespace

void cScore::ExportStat() { Export(true); }

void cScore::ExportLoadedStat() { Export(false); }

void cScore::Export(bool load) {
  const QString& title = core::oData->ProdName();
  // Qt reads the pattern from the brackets; no default suffix, so "Scoreboard" stays as it is.
  const std::optional<QString> path = core::Data().cd1.ShowSave(
      QString(), OfferedReportPath(), QStringLiteral("Text File (*.txt)"), true);
  if (!path || path->isEmpty()) return;

  if (load) {
    OpenAllScore();
    ShowLoadProblems();
  }
  QString why;
  const bool written = WriteReport(*path, &why);
  if (load) CloseScore();
  if (written) {
    platform::ShowMessage(title, QStringLiteral("Statistics Successfully Exported to ") + *path,
                          platform::MessageIcon::Information);
  } else {
    platform::ShowMessage(
        title, QStringLiteral("The statistics could not be exported to %1: %2.").arg(*path, why),
        platform::MessageIcon::Warning);
  }
}

bool cScore::WriteReport(const QString& path, QString* why) const {
  const core::cData& d = *core::oData;
  ReportFacts facts;
  facts.ProdName = d.ProdName();
  facts.CreatedBy = d.CurPlayer();
  facts.Created = platform::Now();
  facts.Players = core::ListedPlayers();
  facts.Games = d.GameNames();
  facts.Locale = locale_;
  return WriteReportFile(path, StatisticsReport(*this, std::move(facts)), why);
}

}  // namespace records
