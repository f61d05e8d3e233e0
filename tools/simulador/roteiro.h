#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// One command of a simulator script or of the control input ("estavel 12.5 3s").
struct Comando {
    QString nome;
    QStringList argumentos;  // the duration is not among them
    qint64 duracaoMs = -1;   // -1: none given
};

// Reads a line. Blank lines and "#" comments give nothing and no error.
std::optional<Comando> lerComando(const QString& linha, QString* erro);

// "3s", "1.5s", "500ms".
std::optional<qint64> lerDuracao(const QString& texto);

// Text with the escapes \r, \n, \t, \\ and \xNN turned into their bytes.
QByteArray textoComEscapes(const QString& texto);

// What the commands are, for --help and "ajuda".
QString ajudaDosComandos();
