/*
 * Lets a batch run its rules inside a transaction without a message window holding it up. While
 * the hold count is above zero, messages and sounds are stored as closures; when the last hold is
 * lifted they run in the order they came. TransacaoLote ties the hold, the batch mark and the
 * transaction to one scope.
 */
#include "station/lote/transacaolote.h"

void OperadorAdiavel::mostra(std::function<void()> janela) {
    if (adiando_ > 0) {
        retidas_.push_back(std::move(janela));
        return;
    }
    // The count is raised while the window runs and lowered even if it throws, so janelaAberta
    // stays right.
    Aberta aberta(abertas_);
    janela();
}

void OperadorAdiavel::libera() {
    // With two nested holds the first call goes from 2 to 1 and shows nothing; the second reaches
    // 0 and shows. A call without a hold is ignored.
    if (adiando_ == 0 || --adiando_ > 0) return;
    // The queue is moved out before showing, so a window that starts another batch can queue
    // messages without disturbing this loop.
    std::vector<std::function<void()>> retidas = std::move(retidas_);
    retidas_.clear();
    if (!retidas.empty() && antesDeMostrar) antesDeMostrar();
    for (const auto& janela : retidas) {
        Aberta aberta(abertas_);
        janela();
    }
}

QVariant OperadorAdiavel::pesquisa(const ConsultaPesquisa& consulta) {
    Aberta aberta(abertas_);
    return tela_.pesquisa(consulta);
}
QString OperadorAdiavel::pedeTexto(const QString& titulo, const QString& rotulo) {
    Aberta aberta(abertas_);
    return tela_.pedeTexto(titulo, rotulo);
}
bool OperadorAdiavel::rejeicao(const QString& texto, int tamanhoFonte, bool liberavel,
                               const std::function<void(const QString&)>& gravaLog) {
    if (adiando_ > 0) {
        // Inside a batch nobody is asked to release anything while its locks are held: the weighing is refused,
        // and once the batch is undone the operator reads why and the refusal is logged as given up.
        retidas_.push_back([this, texto, tamanhoFonte, gravaLog] {
            tela_.mensagemErro(texto, tamanhoFonte);
            gravaLog(QString());
        });
        return false;
    }
    Aberta aberta(abertas_);
    return tela_.rejeicao(texto, tamanhoFonte, liberavel, gravaLog);
}
bool OperadorAdiavel::pergunta(const QString& texto) {
    Aberta aberta(abertas_);
    return tela_.pergunta(texto);
}

void OperadorAdiavel::mostraMensagem(const QString& texto, int tamanhoFonte) {
    mostra([this, texto, tamanhoFonte] { tela_.mostraMensagem(texto, tamanhoFonte); });
}
void OperadorAdiavel::mensagemErro(const QString& texto, int tamanhoFonte) {
    mostra([this, texto, tamanhoFonte] { tela_.mensagemErro(texto, tamanhoFonte); });
}
void OperadorAdiavel::informacao(const QString& texto) {
    mostra([this, texto] { tela_.informacao(texto); });
}
void OperadorAdiavel::aviso(const QString& texto) {
    mostra([this, texto] { tela_.aviso(texto); });
}
void OperadorAdiavel::erro(const QString& texto) {
    mostra([this, texto] { tela_.erro(texto); });
}
void OperadorAdiavel::caixaErro(const QString& texto) {
    mostra([this, texto] { tela_.caixaErro(texto); });
}
void OperadorAdiavel::tocaSom(int tipo) {
    mostra([this, tipo] { tela_.tocaSom(tipo); });
}

// If beginning the transaction throws, the members already built are undone: the mark is restored
// and the hold released.
TransacaoLote::TransacaoLote(db::Database& banco, OperadorAdiavel& operador, LoteEmCurso& lote, LoteEmCurso::Tipo tipo)
    : adiamento_(operador), marca_(lote, tipo), transacao_(banco) {}

TransacaoLote::~TransacaoLote() = default;
