// The demo station's devices for the station's benchmarks, as in the tests: the scale (COM7) and the reader (COM8)
// on pseudo-terminals, and the station's label printer a network printer on loopback named in PORTIMPRESSORA.INI.
#pragma once

#include "../tests/labels/impressoras.h"
#include "dispositivos.h"

#include <QByteArray>
#include <QFile>
#include <QTest>

struct DispositivosEstacaoBench {
    testsupport::PseudoTerminal balanca;
    testsupport::PseudoTerminal leitor;
    testsupport::PastaDePortas portas;
    testsupport::OuvinteImpressora impressora;

    // False when the printer's settings cannot be written.
    bool prepara() {
        qputenv("ClientName", "TESTE");
        portas.ligar(QStringLiteral("COM7"), balanca.caminho());
        portas.ligar(QStringLiteral("COM8"), leitor.caminho());
        QFile ini(portas.pastaTrabalho() + QStringLiteral("PORTIMPRESSORA.INI"));
        if (!ini.open(QIODevice::WriteOnly)) return false;
        ini.write("[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=" + impressora.endereco().toUtf8() + "\r\n");
        return true;
    }
};

// What the station does in reaction (held events, focus changes, the first device reads) runs before counting.
inline void assenta() {
    QTest::qWait(300);
}

// A reading of the demo's generic scale: STX, "E" (stable) or "M" (moving), seven digits with three implied
// decimals, CR.
inline QByteArray leitura(double kg, bool estavel) {
    return QByteArray("\x02") + (estavel ? "E" : "M") + QByteArray::number(qRound64(kg * 1000)).rightJustified(7, '0') +
           "\r";
}

// The scale unloaded, then a new load settled: what the station accepts as a new weight.
inline void carrega(testsupport::PseudoTerminal& balanca, double kg) {
    balanca.escrever(leitura(0, false));
    QTest::qWait(150);
    balanca.escrever(leitura(kg, false));
    QTest::qWait(150);
    balanca.escrever(leitura(kg, true));
    QTest::qWait(250);
}
