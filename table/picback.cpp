#include "table/picback.h"

#include <QPainter>
#include <QPaintEvent>
#include <utility>

namespace table {

PicBack::PicBack(QWidget* parent, QSize twips) : QWidget(parent), twips_(twips) {
  setObjectName(QStringLiteral("PicBack"));
  setFixedSize(twips_.width() / kTwipsPerPixel, twips_.height() / kTwipsPerPixel);
  // Every pixel is drawn by paintEvent: the system need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PicBack::TwipsSize() const { return twips_; }

qreal PicBack::DevicePixelRatio() const { return devicePixelRatioF(); }

void PicBack::Raise() {
  // The surface is the cards' parent: bringing it forward among PicMain's children is all.
  raise();
  update();
}

bool PicBack::DeferPainting(const std::function<void()>& paint) {
  if (shown_) return false;
  pending_ = paint;
  return true;
}

void PicBack::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  shown_ = true;
  // Painted now, at the ratio of the screen it shows on, before its first paint event.
  if (auto paint = std::exchange(pending_, nullptr)) paint();
}

void PicBack::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect r = e->rect();
  if (backing_.isNull()) {
    p.fillRect(r, QColor(0, 64, 0));  // until a background is painted
    return;
  }
  const qreal dpr = backing_.devicePixelRatio();
  if (qFuzzyCompare(dpr, devicePixelRatioF())) {
    const QRectF src(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
    p.drawImage(QRectF(r), backing_, src);
  } else {
    p.drawImage(rect(), backing_);  // a screen change: scaled until the next background
  }
}

}  // namespace table
