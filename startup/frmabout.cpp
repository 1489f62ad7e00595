#include "startup/frmabout.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "core/cdata.h"
#include "platform/dialogframe.h"
#include "platform/twips.h"
#include "startup/frmsplash_art.h"

namespace core {

namespace {
QPointer<frmAbout> gAbout;
constexpr qreal kTwips = 15.0;
QRect TwipRect(int left, int top, int width, int height) {
  return QRectF(left / kTwips, top / kTwips, width / kTwips, height / kTwips).toRect();
}
}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About..."));
  platform::FrameDialog(*this, parent, platform::TwipsSize(5985, 4080), oData ? oData->Icon() : QIcon());
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);

  lblName_ = new QLabel(this);
  lblName_->setGeometry(TwipRect(2280, 240, 3495, 495));
  lblName_->setFont(platform::Tahoma(15.75, true));
  lblName_->setText(oData ? oData->ProdName() : QString());

  cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
  cmdOK_->setGeometry(TwipRect(4680, 2880, 1095, 375));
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
  const QRectF image1 = QRectF(120 / kTwips, 120 / kTwips, 1965 / kTwips, 1935 / kTwips);
  p.drawPixmap(image1, BrandPicture(BrandArt::Emblem, image1.size(), devicePixelRatioF()), QRectF());
  // Line1: a rule across the box.
  p.setPen(QColor(128, 128, 128));
  p.drawLine(QPointF(120 / kTwips, 2520 / kTwips), QPointF(5880 / kTwips, 2520 / kTwips));
}

void ShowAbout(QWidget* parent) {
  if (gAbout) return;
  frmAbout* box = new frmAbout(parent);
  gAbout = box;
  platform::CentreOnScreen(*box);
  box->exec();
  delete box;  // unloads itself when closed
}

bool AboutLoaded() { return !gAbout.isNull(); }

void UnloadAbout() {
  if (gAbout) gAbout->reject();
}

}  // namespace core
