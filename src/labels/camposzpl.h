#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Where a value lands in a ZPL template and what that place can take, for the template filling (zpl.cpp).

namespace labels {

// What a placeholder stands in: the field that holds it starts after the last ^FS before it. ^FH in that field
// (before the placeholder) turns hexadecimal escapes on, with the character right after it ("_" when none is
// given); a barcode command (^B followed by its kind, ^BY excepted: that sets the bars' widths) makes it the data
// of a barcode.
struct LugarValor {
    QChar indicador;  // null: the data is taken as it stands
    QString codigo;   // the barcode's kind ("BC", "BE"...), empty for text
    QChar modo;       // a Code 128's mode (^BC's sixth parameter: N, U, A or D), N when not given
};
LugarValor lugarDoValor(const QString& texto, qsizetype posicao);

// A value placed in a barcode, as the bars carry it: refused (ErroCodigoBarras naming `marcador`) when the barcode
// cannot carry it, never changed in what the bars say. A Code 128 takes ">" as the start of a printer code (">8" is
// FNC1): in its plain mode a ">" of the value is written ">0", which the printer encodes as ">" itself; in the GS1
// mode a value after an identifier's parentheses (`depoisDeIdentificador`) cannot hold "(", ")" or ">", which the
// printer takes as its own.
QString valorNoCodigo(const QString& valor, const LugarValor& lugar, bool depoisDeIdentificador,
                      const QString& marcador);

// Goes over the barcode fields of the filled label `texto` beside those of its template: a barcode whose data came
// out empty is left out (its placeholders added to `vazios`), data longer than the barcode's standard allows is
// refused, and a GS1-128 symbol's data that breaks GS1's rules (labels/gs1.h) is refused. Returns the label.
QString verificaCodigos(const QString& modelo, const QString& texto, QStringList* vazios);

}  // namespace labels
