#pragma once

// The batch whose transaction is open: a hook rack's labels, a pallet's lots or a pallet list's rows are checked and
// confirmed inside it. Only the batch's owner (`TransacaoLote`) sets it, for as long as the owner lives; the rules
// only read it, so no batch can outlive its transaction.
class LoteEmCurso {
public:
    enum class Tipo { Nenhum, Gancheira, Pallet, Lista };

    Tipo tipo() const { return tipo_; }
    bool gancheira() const { return tipo_ == Tipo::Gancheira; }
    bool pallet() const { return tipo_ == Tipo::Pallet; }

private:
    friend class TransacaoLote;
    Tipo tipo_ = Tipo::Nenhum;
};
