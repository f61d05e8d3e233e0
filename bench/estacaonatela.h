// The station's screen as the screen benchmarks drive it: opened over an order of the entry screen in the reader
// mode, with every window that opens over it read and closed at once (an operator who never has to be there).
#pragma once

#include "orders/entradaproducao.h"
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "textojanela.h"

#include <QApplication>
#include <QDate>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>

struct EstacaoNaTela {
    explicit EstacaoNaTela(db::Database& banco) : banco(banco), entrada(banco) {}

    // False when the entry screen does not list the order today.
    bool abre(double ordem, int vigiaMs) {
        entrada.preparaTela();
        entrada.dataDesossa = QDate::currentDate();
        if (entrada.localiza() != EntradaProducao::Busca::Aberta || !entrada.localizaOrdem(ordem)) return false;
        tela = std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &banco);
        tela->show();
        QApplication::setActiveWindow(tela.get());
        QObject::connect(&vigia, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == tela.get()) return;
            mensagens << textoDaJanela(w);
            w->close();
        });
        vigia.start(vigiaMs);
        QTest::qWait(300);
        controlador().modoEscolhido(mLeitor);
        QTest::qWait(300);
        return true;
    }
    ControladorEstacao& controlador() { return tela->controlador(); }

    db::Database& banco;
    EntradaProducao entrada;
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
    QStringList mensagens;  // what the windows said
    QTimer vigia;
};
