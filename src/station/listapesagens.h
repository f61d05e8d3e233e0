#pragma once

#include "station/dadosestacao.h"

#include <vector>

struct NucleoEstacao;
namespace db {
class Pipeline;
class Result;
}  // namespace db

// The totals and the list of weighings of the selected order, the number of its next weighing, and the fields a
// weighing leaves behind.
class ListaPesagens {
public:
    explicit ListaPesagens(NucleoEstacao& n) : n_(n) {}

    // Reads the totals again and, with `lista`, the list of weighings.
    void atualiza(bool lista = true);
    // The number of the next weighing of the selected order.
    void atualizaNumero();
    // After any event: the list, totals and next number shown are the selected order's, whatever moved the order
    // (read again only when they are another order's).
    void confereOrdem();
    // A batch was rolled back: the list, the next number and the weight as the database has them again, and no
    // "Peso Confirmado!" for what was undone.
    void desfeito();
    // Clears the weight displays and reads the list again after a weighing or a refusal.
    void limpa();
    // The list and totals of a weighing about to be committed: their statements join the commit's pipeline
    // (`prepara`), and `carrega` loads the answers, which the next `limpa` and `atualiza` use.
    void prepara(db::Pipeline& pipeline);
    void carrega(const std::vector<db::Result>& respostas);

private:
    double ordemDoNumero_ = -1;  // the order the next number shown was counted in
    DadosEstacao::FiltroTotais filtroTotais() const;
    double ordem() const;

    NucleoEstacao& n_;
};
