#pragma once

struct NucleoEstacao;

// The totals and the list of weighings of the selected order, the number of its next weighing, and the fields a
// weighing leaves behind.
class ListaPesagens {
public:
    explicit ListaPesagens(NucleoEstacao& n) : n_(n) {}

    // Reads the totals again and, with `lista`, the list of weighings.
    void atualiza(bool lista = true);
    // The number of the next weighing of the selected order.
    void atualizaNumero();
    // Clears the weight displays and reads the list again after a weighing or a refusal.
    void limpa();

private:
    NucleoEstacao& n_;
};
