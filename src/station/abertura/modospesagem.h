#pragma once

#include <QCoreApplication>
#include <functional>

struct NucleoEstacao;
class SelecaoMateriaPrima;
class SessaoBalanca;
class ListaPesagens;

// The station's entry modes (scale, manual, reader, reader and scale), the opening and closing of the weighing,
// weighing by hand, the order chosen in the station's list and the production stop.
class ModosPesagem {
    Q_DECLARE_TR_FUNCTIONS(ModosPesagem)

public:
    ModosPesagem(NucleoEstacao& n, SessaoBalanca& balanca, SelecaoMateriaPrima& materia, ListaPesagens& listas)
        : n_(n), balanca_(balanca), materia_(materia), listas_(listas) {}

    // The label reading reacts here to the manual label entry box changing.
    std::function<void()> etiquetaManualAlterada;

    // The operator picks an entry mode; a mode out of range, or "Manual" when not offered, is ignored.
    void escolhe(int modo);
    // The rules choose a mode: its set-up runs when it is another one.
    void seleciona(int modo);
    // Sets up the controls, the devices and the weighing for the current mode.
    void aplicaModo();

    // "F1-&Abrir" / "F1-E&ncerrar": opens the weighing, or closes it (and, weighing by hand, goes to the weight).
    void abreOuEncerra();
    // The scale switch off and "F1-&Abrir" in green, the weighing as it was.
    void fechaPesagem();

    // "Pesagem Manual" in the reader-and-scale mode.
    void pesagemManualClicada(bool marcada);
    // The boxes changed by the rules carry out their change.
    void marcaPesagemManual(bool marcada);
    void marcaEtiquetaManual(bool marcada);

    // Another order chosen in the station's list: the entry screen follows, totals, number and product field.
    void trocaOrdem();
    // "Alt+F12-Parar": the weighing closes and the production stop opens.
    void paraProducao();

private:
    bool configuracaoValida();
    void preparaModoBalanca();
    void ajustaEnderecamento();
    void aplicaPesagemManual();

    NucleoEstacao& n_;
    SessaoBalanca& balanca_;
    SelecaoMateriaPrima& materia_;
    ListaPesagens& listas_;
};
