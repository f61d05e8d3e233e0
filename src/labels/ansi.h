#pragma once

#include <QByteArray>
#include <QStringView>

namespace labels {

// Text in the Windows "ANSI" code page of the plant's label printers (Windows-1252): Latin-1 except for the
// printable characters Windows puts in 0x80-0x9F (euro sign, curly quotes, dashes...). A character the page
// cannot hold becomes "?".
QByteArray paraWindows1252(QStringView texto);

}  // namespace labels
