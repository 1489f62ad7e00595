#pragma once
// A surface the background is painted on: the table surface, the customise dialog's preview
// boxes and the tests each implement it. Its size is in twips (15 per logical pixel); it keeps
// what is painted in a backing image at its device pixel ratio, as persistent drawing does.
#include <QImage>
#include <QSize>
#include <functional>

namespace core {

class BackgroundSurface {
 public:
  virtual ~BackgroundSurface() = default;
  virtual QSize TwipsSize() const = 0;
  virtual qreal DevicePixelRatio() const = 0;
  // The persistent drawing; the painter sizes it to the surface before it paints.
  virtual QImage& BackingImage() = 0;
  // Brings the surface to the front among its siblings.
  virtual void Raise() = 0;
  // Called once the backing image holds the new background, so a widget can repaint.
  virtual void BackingChanged() {}
  // A surface not on screen yet may keep the painting and run it when first shown (the table
  // window is built hidden at start-up); true when it kept it. Default: painted at once.
  virtual bool DeferPainting(const std::function<void()>& paint) {
    (void)paint;
    return false;
  }
};

// A surface that only holds its backing image: previews, pictures for export, tests.
class ImageSurface : public BackgroundSurface {
 public:
  ImageSurface(QSize twips, qreal ratio) : twips_(twips), ratio_(ratio) {}
  QSize TwipsSize() const override { return twips_; }
  qreal DevicePixelRatio() const override { return ratio_; }
  QImage& BackingImage() override { return image_; }
  void Raise() override { ++raised_; }
  int Raised() const { return raised_; }

 private:
  QSize twips_;
  qreal ratio_;
  QImage image_;
  int raised_ = 0;
};

}  // namespace core
