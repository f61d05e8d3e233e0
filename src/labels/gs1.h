#pragma once

#include <QString>
#include <optional>
#include <vector>

// GS1 element strings as a ZPL template writes them for a GS1-128 symbol (^BC in its UCC/EAN mode): each
// application identifier in parentheses followed by its value, ">8" (ZPL's FNC1) after a value of variable length
// that another element follows. The printer leaves the parentheses out of the bars, so they can only mark
// identifiers: a value cannot hold them.

namespace labels::gs1 {

struct Elemento {
    QString ai;
    QString valor;
};

// The elements of a symbol's data, or the GS1 rule the data breaks (a text for the operator, naming the element):
// identifiers GS1 defines, with their fixed or greatest lengths, digits where GS1 asks for digits and its character
// set 82 elsewhere, valid dates, the check digit of (00), (01), (02) and (41n), a trade item of variable measure
// (indicator 9) wherever a net weight or another trade measure is given, FNC1 after every variable-length value
// that another element follows and nowhere else, each identifier once, and at most 48 characters in all,
// identifiers and separators counted.
struct Leitura {
    std::vector<Elemento> elementos;
    QString erro;  // empty: the data follows GS1's rules
};
Leitura leElementos(const QString& dados);

// The GS1 check digit of a string of digits (modulo 10, weights 3 and 1 from the right).
int digitoVerificador(const QString& digitos);

}  // namespace labels::gs1
