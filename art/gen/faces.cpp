// Card faces, rendered from the installed SVG deck; our image order is Num + 13 x Suit + 1
// with Suit 0 Hearts, 1 Spades, 2 Diamonds, 3 Clubs.
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "art/gen/common.h"

namespace artgen {

// Writes the 52 faces, each named num + 13 x suit + 1 after the table order below; for example the
// jack of spades is num 10 and suit 1, so it is saved as 24.
int RunFaces(const QString& svgFile, const QString& outDir) {
  QSvgRenderer svg;
  if (svgFile.isEmpty() || !svg.load(svgFile)) Fail(svgFile, "the card deck cannot be read");
  static const char* const kRanks[13] = {"1", "2", "3", "4",  "5",    "6",     "7",
                                         "8", "9", "10", "jack", "queen", "king"};
  static const char* const kSuits[4] = {"heart", "spade", "diamond", "club"};
  for (int suit = 0; suit < 4; ++suit) {
    for (int num = 0; num < 13; ++num) {
      // The element id joins rank and suit with an underscore, for example "queen_club" for num
      // 11, suit 3.
      const QString id = QString("%1_%2").arg(kRanks[num], kSuits[suit]);
      const QString what = "card face " + id;
      if (!svg.elementExists(id)) Fail(what, "missing from " + svgFile);
      // The bounds go through the element's own transform, so the 71 x 96 check measures the card
      // as it is drawn and not in the element's raw coordinates.
      const QRectF bounds = svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
      if (std::lround(bounds.width()) != 71 || std::lround(bounds.height()) != 96)
        Fail(what, QString("renders at %1 x %2, not 71 x 96").arg(bounds.width()).arg(bounds.height()));
      SaveBoth(outDir, QString::number(num + 13 * suit + 1), 71, 96,
               [&](QImage& img, double scale) {
                 QPainter p(&img);
                 p.setRenderHint(QPainter::Antialiasing);
                 // The target rectangle grows with the scale the callback receives, so the face
                 // fills the larger image at 2x.
                 svg.render(&p, id, QRectF(0, 0, 71 * scale, 96 * scale));
               },
               what);
    }
  }
  return 0;
}

}  // namespace artgen
