#pragma once

#include <QCoreApplication>

class ListaPesagens;
class ModosPesagem;
struct NucleoEstacao;
class SessaoBalanca;

// The station opening beside the scale: its list of orders on the entry screen's order, the company's settings
// and the operator's rights, the scales and the reader, the first mode, species and lot, the totals and the
// list of weighings, and the scale connected.
class AberturaEstacao {
    Q_DECLARE_TR_FUNCTIONS(AberturaEstacao)

public:
    AberturaEstacao(NucleoEstacao& n, ModosPesagem& modos, SessaoBalanca& balanca, ListaPesagens& listas)
        : n_(n), modos_(modos), balanca_(balanca), listas_(listas) {}

    // The screen is shown for the first time.
    void abre();

private:
    void selecionaOrdemDaEntrada();
    void abreParametrosEmpresa();
    void modoInicial();
    void abreEspecies();
    void campoLoteInicial();
    void ajustaVersaoDois();

    NucleoEstacao& n_;
    ModosPesagem& modos_;
    SessaoBalanca& balanca_;
    ListaPesagens& listas_;
};
