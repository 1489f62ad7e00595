/*
 * Builds the about box, a white framed dialog with the product name and an OK button that accepts
 * it, and paints the emblem and a grey rule itself. ShowAbout runs one box at a time modally and
 * deletes it once exec returns. gAbout lets UnloadAbout reject a box that is still open.
 */
#include "startup/frmabout.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "core/cdata.h"
#include "platform/dialogframe.h"
#include "platform/twips.h"
#include "startup/frmsplash_art.h"

namespace startup {

using core::oData;

namespace {
// A QPointer turns null by itself once the box is deleted, so ShowAbout and UnloadAbout never
// reach a deleted box.
QPointer<frmAbout> gAbout;
}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About..."));
  // oData may not exist yet, so the icon here and the name below fall back to empty.
  platform::FrameDialog(*this, parent, platform::TwipsSize(5985, 4080),
                        oData ? oData->Icon() : QIcon());
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);

  lblName_ = new QLabel(this);
  lblName_->setGeometry(platform::Twips(2280, 240, 3495, 495));
  lblName_->setFont(platform::Tahoma(15.75, true));
  lblName_->setText(oData ? oData->ProdName() : QString());

  cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
  cmdOK_->setGeometry(platform::Twips(4680, 2880, 1095, 375));
  cmdOK_->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: rgb(192, 192, 255); border: 1px solid rgb(96, 96, 160); }"
      "QPushButton:pressed { background-color: rgb(160, 160, 232); }"
      "QPushButton:focus { border: 2px solid rgb(64, 64, 128); }"));
  cmdOK_->setDefault(true);
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF image1 = platform::Twips(120, 120, 1965, 1935);
  // Drawn at devicePixelRatioF to stay sharp; the empty source rectangle means the whole pixmap.
  p.drawPixmap(image1, BrandPicture(BrandArt::Emblem, image1.size(), devicePixelRatioF()),
               QRectF());
  // Line1: a rule across the box.
  p.setPen(QColor(128, 128, 128));
  p.drawLine(QPointF(platform::TwipsPoint(120, 2520)), QPointF(platform::TwipsPoint(5880, 2520)));
}

void ShowAbout(QWidget* parent) {
  // A second call while a box is open returns at once instead of opening another.
  if (gAbout) return;
  frmAbout* box = new frmAbout(parent);
  gAbout = box;
  box->exec();
  delete box;  // unloads itself when closed
}

void UnloadAbout() {
  if (gAbout) gAbout->reject();
}

}  // namespace startup
