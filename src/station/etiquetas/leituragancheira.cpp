// A hook rack's code read: its boxes checked and confirmed in one transaction of the rack's.
#include "station/etiquetas/leituragancheira.h"

#include "common/numbers.h"
#include "db/error.h"
#include "db/query.h"
#include "station/estadoestacao.h"
#include "station/etiquetas/codigobarras.h"
#include "station/listapesagens.h"
#include "station/lote/transacaolote.h"

namespace etiquetas {

namespace {

// The hook rack and the box numbers hung on it, in one row.
const char* const kGancheira = R"SQL(
SELECT g.id_gancheira, g.data_desmontagem, g.usuario_desmontagem,
       (SELECT array_to_string(array_agg(le.numero_caixa ORDER BY le.id_lote_entrada), chr(10))
          FROM vemra_pcp.lote_entrada le WHERE le.id_gancheira = g.id_gancheira) AS caixas
  FROM vemra_pcp.gancheira g
 WHERE g.id_gancheira::text = CAST(:ID AS varchar)
)SQL";

}  // namespace

Desfecho LeituraGancheira::le(const QString& codigo) {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    db::Query q(banco_);
    q.setSql(QString::fromUtf8(kGancheira));
    q.bind(QStringLiteral("ID"), chaveGancheira(codigo));
    q.open();
    if (q.isEmpty()) return passos_.recusa(tr("A Etiqueta de Gancheira não Encontrada no Sistema! "), 20);
    if (!q.field(QStringLiteral("data_desmontagem")).isNull())
        return passos_.recusa(tr("Etiqueta da Gancheira já foi desmontada em ") +
                                  formatDateTime(q.field(QStringLiteral("data_desmontagem")).asDateTime()) +
                                  tr(" pelo usuário ") + q.field(QStringLiteral("usuario_desmontagem")).asString() +
                                  QStringLiteral("! "),
                              18);
    const QStringList caixas =
        q.field(QStringLiteral("caixas")).asString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (caixas.isEmpty()) return passos_.recusa(tr("A Gancheira não possui etiquetas!"), 20);

    // The rack's transaction: each label is checked and confirmed inside it (the recording of each works in a
    // savepoint), and one label refused undoes them all.
    TransacaoLote transacao(banco_, operador_, e.lote, LoteEmCurso::Tipo::Gancheira);
    bool recusada = false;
    try {
        for (const QString& caixa : caixas) {
            e.CodBarra = caixa;
            t.etiqueta.texto = caixa;
            const Desfecho d = passos_.confirmaCaixa();
            // A label whose confirmation did not record it (its lot is still the station's) holds the rack too.
            if (recusado(d) || e.id_lote_entrada != 0) {
                if (!recusado(d))
                    operador_.mostraMensagem(
                        tr("A etiqueta ") + caixa + tr(" da Gancheira não foi gravada! Nenhuma etiqueta foi gravada."),
                        20);
                recusada = true;
                break;
            }
        }
    } catch (const vemra::Error& erro) {
        transacao.rollback();
        operador_.caixaErro(erro.message() + QLatin1Char('\r') +
                            tr("Problemas ao confirmar processo. Processo cancelado!"));
        listas_.desfeito();
        return Desfecho::Recusado;
    }
    if (recusada) {
        transacao.rollback();
        listas_.desfeito();
        listas_.limpa();
        return Desfecho::Recusado;
    }
    transacao.commit();
    listas_.atualiza();
    return Desfecho::Aceito;
}

}  // namespace etiquetas
