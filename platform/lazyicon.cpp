/*
 * Gives a QIcon whose engine runs the maker on the first paint, pixmap or size question and
 * answers that one and every later one from the icon it made.
 */
#include "platform/lazyicon.h"

#include <QIconEngine>
#include <QPainter>

namespace platform {

namespace {

class LazyIconEngine : public QIconEngine {
 public:
  explicit LazyIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Made().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Made().availableSizes(mode, state);
  }
  // Asked before anything is drawn (setting a window icon): answering must not make the icon.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("DeckmoorLazyIcon"); }
  QIconEngine* clone() const override {
    auto* copy = new LazyIconEngine(make_);
    // A copy taken after the first use carries the made icon, so the maker does not run again for
    // it.
    copy->icon_ = icon_;
    copy->made_ = made_;
    return copy;
  }

 private:
  // Every engine method goes through here, so `make` runs on the first of them and its icon is
  // kept. made_, rather than icon_.isNull(), marks that it ran, so a maker that gives a null icon
  // is not called a second time.
  const QIcon& Made() {
    if (!made_) {
      icon_ = make_();
      made_ = true;
    }
    return icon_;
  }
  std::function<QIcon()> make_;
  QIcon icon_;
  bool made_ = false;
};

}  // namespace

QIcon LazyIcon(std::function<QIcon()> make) { return QIcon(new LazyIconEngine(std::move(make))); }

}  // namespace platform
