#pragma once
// The help viewer standing in for compiled HTML help: a help folder named after the help file
// ("deckmoor.chm" -> "deckmoor/") beside the program or in the installed data folder, shown in our
// own windows "main" (the contents) and "popup" (a topic by context id). Windows are top-level and
// ownerless, one per type, reused, and stay open until closed or CloseAll; a window opens over the
// middle of the window that asked.
//
// The folder holds index.html (the contents), the topics, and "context.map": one line per
// context id, "ID FILE" (FILE relative to the folder).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace platform {

enum class HelpCommand : int { DisplayTopic = 0, HelpContext = 15, CloseAll = 18 };

// file: the help file name, optionally followed by ">" and a window type ("deckmoor.chm>popup").
void HtmlHelp(const QString& file, HelpCommand command, std::uint32_t data);

using HelpHandler =
    std::function<void(const QString& file, HelpCommand command, std::uint32_t data)>;
// Replaces the viewer (an empty handler restores ours); returns the old one.
HelpHandler SetHelpHandler(HelpHandler handler);

// The folder the help folders are looked up in (the program's own folder unless set; tests
// point it elsewhere). An empty text restores the program's folder.
void SetHelpBaseFolder(const QString& folder);

// For tests and diagnostics: the types of the open viewer windows ("main", "popup") and the
// file each shows (empty for the viewer's own page).
QStringList OpenHelpWindows();
QString HelpWindowSource(const QString& type);
QString HelpWindowTitle(const QString& type);

}  // namespace platform
