/*
 * Formats the size of a tare and adds the minus after rounding, so 3.3 and -3.3 both give
 * "-3.300", and 0.0004 gives "0.000".
 */
#include "station/tela/mostradortara.h"

#include "common/numbers.h"

#include <cmath>

QString taraDoMostrador(double tara) {
    const QString texto = formatWeight(std::fabs(tara));
    return texto == formatWeight(0) ? texto : QStringLiteral("-") + texto;
}

QString taraDoMostrador(const QString& tara) {
    bool ok = false;
    const double v = parseLocaleFreeNumber(tara.trimmed(), &ok);
    return ok ? taraDoMostrador(v) : tara;
}
