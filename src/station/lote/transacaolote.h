#pragma once

#include "db/transaction.h"
#include "station/lote/loteemcurso.h"
#include "station/vistaestacao.h"

#include <functional>
#include <vector>

namespace db {
class Database;
}

// The operator as the station's rules reach it: the screen's operator, except that while a batch's transaction is
// open (a hook rack, a pallet, a pallet list) its message windows and sounds are held, and shown in their order
// once the transaction has ended. So no lock of the batch is held while a window waits for the operator to read
// it, and a refusal is shown after what it refused was undone. The rejection window of a weight outside the
// limits is not offered inside a batch: the weighing is refused, its message shown and its log written once the
// batch has ended. Other questions cannot wait: the rules ask them before a batch begins (`pergunta`, `pesquisa`
// and `pedeTexto` go straight through).
class OperadorAdiavel : public OperadorEstacao {
public:
    explicit OperadorAdiavel(OperadorEstacao& tela) : tela_(tela) {}
    OperadorAdiavel(const OperadorAdiavel&) = delete;
    OperadorAdiavel& operator=(const OperadorAdiavel&) = delete;

    void mostraMensagem(const QString& texto, int tamanhoFonte) override;
    void mensagemErro(const QString& texto, int tamanhoFonte) override;
    void informacao(const QString& texto) override;
    void aviso(const QString& texto) override;
    void erro(const QString& texto) override;
    void caixaErro(const QString& texto) override;
    void tocaSom(int tipo) override;
    QVariant pesquisa(const ConsultaPesquisa& consulta) override;
    QString pedeTexto(const QString& titulo, const QString& rotulo) override;
    bool rejeicao(const QString& texto, int tamanhoFonte, bool liberavel,
                  const std::function<void(const QString&)>& gravaLog) override;
    bool pergunta(const QString& texto) override;

    // A window of the station waits for the operator now (a message, a refusal, a question).
    bool janelaAberta() const { return abertas_ > 0; }

    // Windows are held from `adia` until the matching `libera`, which shows them (nested batches: the outermost),
    // after `antesDeMostrar` has drawn the state the batch left: the operator reads a refusal over what it undid.
    std::function<void()> antesDeMostrar;
    void adia() { ++adiando_; }
    void libera();
    bool adiando() const { return adiando_ > 0; }

private:
    void mostra(std::function<void()> janela);

    struct Aberta {
        int& abertas;
        explicit Aberta(int& n) : abertas(n) { ++abertas; }
        ~Aberta() { --abertas; }
    };

    OperadorEstacao& tela_;
    int adiando_ = 0;
    int abertas_ = 0;
    std::vector<std::function<void()>> retidas_;
};

// The owner of a batch's transaction: it begins the transaction (when none is open), marks the batch of `tipo` as
// the one in course, commits or rolls it back, and only then shows what the batch told the operator meanwhile.
// Declared for the whole batch; leaving the scope without `commit` rolls back.
class TransacaoLote {
public:
    TransacaoLote(db::Database& banco, OperadorAdiavel& operador, LoteEmCurso& lote, LoteEmCurso::Tipo tipo);
    ~TransacaoLote();
    TransacaoLote(const TransacaoLote&) = delete;
    TransacaoLote& operator=(const TransacaoLote&) = delete;

    void commit() { transacao_.commit(); }
    void rollback() { transacao_.rollback(); }

private:
    struct Adiamento {
        OperadorAdiavel& operador;
        explicit Adiamento(OperadorAdiavel& o) : operador(o) { operador.adia(); }
        ~Adiamento() { operador.libera(); }
    };
    struct Marca {
        LoteEmCurso& lote;
        LoteEmCurso::Tipo antes;
        Marca(LoteEmCurso& l, LoteEmCurso::Tipo tipo) : lote(l), antes(l.tipo_) { lote.tipo_ = tipo; }
        ~Marca() { lote.tipo_ = antes; }
    };
    // The windows are shown after the transaction has ended and the batch is no longer in course: the members end
    // in reverse order.
    Adiamento adiamento_;
    Marca marca_;
    db::Transaction transacao_;
};
