// The art generator: one program, one kind of picture per run, output into a folder of the
// build tree. Usage: deckmoor_artgen KIND OUTDIR [FONTDIR...]
#include <QDir>
#include <QGuiApplication>

#include "art/gen/common.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 6) artgen::Fail("arguments", "usage: KIND OUTDIR TAHOMA TAHOMABOLD SYMBOLFONT [SVG]");
  const QString kind = args[1], out = args[2];
  if (!QDir().mkpath(out)) artgen::Fail(out, "cannot create the output folder");
  artgen::LoadFonts(args[3], args[4], args[5]);
  if (kind == "faces") return artgen::RunFaces(args.value(6), out);
  if (kind == "backs") return artgen::RunBacks(out);
  if (kind == "tiles") return artgen::RunTiles(out);
  if (kind == "holders") return artgen::RunHolders(out);
  if (kind == "sounds") return artgen::RunSounds(out);
  if (kind == "icons") return artgen::RunIcons(out);
  artgen::Fail(kind, "unknown kind of picture");
}
