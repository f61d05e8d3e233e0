// The demo station's devices for the station's benchmarks, as in the tests: the scale (COM7) and the reader (COM8)
// on pseudo-terminals, and the station's label printer a network printer on loopback named in PORTIMPRESSORA.INI.
#pragma once

#include "../tests/labels/impressoras.h"
#include "dispositivos.h"

#include <QFile>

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
