#include "startup/frmsplash.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "core/cdata.h"
#include "platform/dialogframe.h"
#include "platform/keyhandover.h"
#include "platform/twips.h"
#include "startup/frmsplash_art.h"

namespace startup {

using core::oData;

namespace {
frmSplash* gSplash = nullptr;
frmSplash* gLeaving = nullptr;  // finished, still up until another window has the keyboard
}  // namespace

frmSplash::frmSplash(platform::KeyHandOver& keys, std::function<void()> onDone)
    : keys_(keys), onDone_(std::move(onDone)) {
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(platform::TwipsSize(5085, 3405));
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);

  lblVersion_ = new QLabel(this);
  lblVersion_->setGeometry(platform::Twips(2160, 1440, 1335, 255));
  lblVersion_->setFont(platform::Tahoma(9.75));
  QPalette lp = lblVersion_->palette();
  lp.setColor(QPalette::WindowText, Qt::black);
  lp.setColor(QPalette::Window, Qt::white);
  lblVersion_->setPalette(lp);
  version_ = QStringLiteral("Version : ") + (oData ? oData->Version() : QString());
  lblVersion_->hide();  // given its text and shown just after the window: see setVisible

  timer1_.setInterval(3000);
  timer1_.setSingleShot(true);
  connect(&timer1_, &QTimer::timeout, this, &frmSplash::Finish);
  timer1_.start();

  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void frmSplash::setVisible(bool visible) {
  // The run's first accessibility event (a label's text, a child shown before its window maps)
  // starts the desktop's accessibility bridge, several milliseconds the first window need not
  // wait for. So the window goes up first, and the label follows before anything is painted.
  QWidget::setVisible(visible);
  if (visible && lblVersion_->isHidden()) {
    lblVersion_->setText(version_);
    lblVersion_->show();
  }
}

void frmSplash::mousePressEvent(QMouseEvent*) { Finish(); }

void frmSplash::keyPressEvent(QKeyEvent* e) {
  // Keys typed once the splash has ended (behind its key, after its tick or a click) arrive here
  // before the chooser shows; the chooser takes them once it is active.
  if (keys_.Keep(*e) || finished_) return;
  // Only a key that gives a character ends the splash; shift, arrows and function keys do not.
  if (e->text().isEmpty()) return;
  keys_.Expect();
  // Posted: the window-system events already in (the keys behind this one) are delivered first.
  QMetaObject::invokeMethod(this, [this] { Finish(); }, Qt::QueuedConnection);
}

void frmSplash::keyReleaseEvent(QKeyEvent* e) { keys_.Keep(*e); }

void frmSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const qreal dpr = devicePixelRatioF();
  // Shape1: the red band along the bottom, no border.
  p.fillRect(QRectF(platform::Twips(0, 2520, 6495, 975)), QColor(206, 48, 30));
  const QRectF image1 = platform::Twips(120, 690, 1950, 1875);
  p.drawPixmap(image1, BrandPicture(BrandArt::Emblem, image1.size(), dpr), QRectF());
  const QRectF words = platform::Twips(960, 120, 3150, 600);
  p.drawPixmap(words, BrandPicture(BrandArt::Words, words.size(), dpr), QRectF());
  const QRectF picture3 = platform::Twips(3480, 960, 1200, 1185);
  p.drawPixmap(picture3, BrandPicture(BrandArt::Fan, picture3.size(), dpr), QRectF());
  // The fixed single border.
  p.setPen(QColor(96, 96, 96));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
  // A window manager gives a splash no keyboard of its own accord (Openbox leaves it with its
  // own window), and the key that ends the splash would be lost. It asks for the keyboard once
  // it is on the screen, off the first window's path.
  if (!askedForKeyboard_) {
    askedForKeyboard_ = true;
    QTimer::singleShot(0, this, [this] {
      if (isVisible() && !finished_) activateWindow();
    });
  }
}

void frmSplash::Finish() {
  if (finished_) return;
  finished_ = true;
  timer1_.stop();
  auto done = std::move(onDone_);
  if (gSplash == this) gSplash = nullptr;
  // However it ended, what is typed from now on is for the chooser.
  keys_.Expect();
  // Still up until another of the program's windows has the keyboard.
  gLeaving = this;
  keys_.LeaveOnceAnotherIsActive(*this, [this] { Leave(); });
  // The modal chooser runs inside `done`, and the splash may be deleted there once it has left:
  // nothing of it is touched after.
  if (done) done();
}

void frmSplash::Leave() {
  if (gLeaving == this) gLeaving = nullptr;
  hide();
  deleteLater();
}

frmSplash* Splash() { return gSplash; }

void LoadSplash(platform::KeyHandOver& keys, std::function<void()> onDone) {
  UnloadSplash();
  gSplash = new frmSplash(keys, std::move(onDone));
  gSplash->show();
}

void UnloadSplash() {
  if (gLeaving) gLeaving->Leave();
  if (!gSplash) return;
  frmSplash* s = gSplash;
  gSplash = nullptr;
  s->hide();
  s->deleteLater();
}

}  // namespace startup
