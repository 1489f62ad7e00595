#pragma once
// PicBack: the table surface, 15480 x 11205 twips unless given another size (the customise
// dialog's previews). What the background painter draws stays in a backing image at the device
// pixel ratio (persistent drawing), so uncovering it never repaints the background from
// scratch. The card and place-holder controls are its children.
#include <QImage>
#include <QWidget>

#include "core/bgsurface.h"
#include "table/layout.h"

namespace table {

class PicBack : public QWidget, public core::BackgroundSurface {
  Q_OBJECT
 public:
  explicit PicBack(QWidget* parent = nullptr, QSize twips = QSize(kSurfaceWidth, kSurfaceHeight));

  QSize TwipsSize() const override;
  qreal DevicePixelRatio() const override;
  QImage& BackingImage() override { return backing_; }
  void Raise() override;
  void BackingChanged() override { update(); }
  // Until the surface is first shown it keeps the latest painting for then.
  bool DeferPainting(const std::function<void()>& paint) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QSize twips_;
  QImage backing_;
  std::function<void()> pending_;
  bool shown_ = false;
};

}  // namespace table
