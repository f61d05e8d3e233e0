#pragma once

#include <QString>

// A tare as the station's display shows it: subtracted, so with a minus sign ("-3.300"); a tare of nothing
// unsigned ("0.000"). A text that is not a number stays as it is.
QString taraDoMostrador(const QString& tara);
QString taraDoMostrador(double tara);
