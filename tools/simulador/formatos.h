#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The reading formats the simulated scale speaks, byte for byte as a scale of each kind sends them.
//
//   generico   STX, "E" stable / "M" in motion, 7 digits of grams, CR
//   toledo     STX, "1", "S" stable / "M" in motion, " ", 6 digits of grams, 6 digits of tare, CR
//   lider      STX, the weight in kg with a decimal comma in 7 characters, "E" stable / "I" in motion, ETX
//   digitron   "E" stable / "I" in motion, " ", 6 digits of grams, CR (no start character)
//   colchetes  "[" weight in kg with a decimal point "]" CR LF, "U" before the weight while in motion
enum class Formato { Generico, Toledo, Lider, Digitron, Colchetes };

std::optional<Formato> formatoDoNome(const QString& nome);
QStringList nomesDosFormatos();

// One reading of `peso` kilograms (negative weights are sent as zero by the formats without a sign).
QByteArray leituraNoFormato(Formato formato, double peso, bool estavel);

// Decimal text of a number, never touching the process locale: "12.345", "-0.5".
QString textoDecimal(double valor, int casas);
// Reads "12.5", "-3", "0.125"; nothing for anything else.
std::optional<double> lerDecimal(const QString& texto);
