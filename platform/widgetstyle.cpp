#include "platform/widgetstyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/lazyicon.h"

namespace platform {

namespace {

// The key of the style the application's proxies stand on ("fusion" unless the desktop says).
QString gBaseKey;

QString BaseKey() { return gBaseKey.isEmpty() ? QApplication::style()->name() : gBaseKey; }

class WidgetStyle : public QProxyStyle {
 public:
  explicit WidgetStyle(const QString& key) : QProxyStyle(key) {}
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(which, option, widget);
    // The arrow's picture depends on nothing but the layout direction, which the option carries.
    QPointer<QStyle> base = baseStyle();
    const bool hasOption = option != nullptr;
    const QStyleOption copy = hasOption ? *option : QStyleOption();
    return LazyIcon([base, which, hasOption, copy] {
      return base ? base->standardIcon(which, hasOption ? &copy : nullptr) : QIcon();
    });
  }
};

class MeasuredStyle : public QProxyStyle {
 public:
  // A proxy owns its base, so it gets a fresh copy of the application's style, not the style.
  explicit MeasuredStyle(StyleMeasures measures)
      : QProxyStyle(BaseKey()), measures_(std::move(measures)) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    for (const auto& [m, value] : measures_)
      if (m == metric) return value;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  StyleMeasures measures_;
};

}  // namespace

void InstallWidgetStyle() {
  gBaseKey = QApplication::style()->name();
  QApplication::setStyle(new WidgetStyle(gBaseKey));
}

void SetStyleMeasures(QWidget* widget, StyleMeasures measures) {
  auto* style = new MeasuredStyle(std::move(measures));
  style->setParent(widget);
  widget->setStyle(style);
}

}  // namespace platform
