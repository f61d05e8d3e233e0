/*
 * Turns the scales configured for a station into a list of communication devices, one slot per
 * distinct connection, and into the list of items a selector offers. Both queries start from the
 * same ranking, so the index stored in an item is the slot of its device in dispositivos_. The
 * devices are built once per object, while the items are read again on each call.
 */
#include "devices/balancas.h"

#include "common/guard.h"
#include "common/routines.h"
#include "db/query.h"
#include "devices/avisos.h"
#include "devices/portas.h"
#include "devices/portaserial.h"

#include <QCoreApplication>
#include <QTcpSocket>

// Items with the same port, or without a port and with the same IP and IP port, share one index.
// False sorts before true, so items with a port come first: COM1, COM2, COM1 get 0, 1, 0, and a
// network scale after them gets 2. The text ends after the last WITH block, so a caller must
// append its own SELECT and bind both names.
QStringList sqlChavesBalancas() {
    return {
        QStringLiteral("WITH ITENS AS ("),
        QStringLiteral("  SELECT PBI.*, (PBI.PORTA IS NULL) AS SEM_PORTA,"),
        QStringLiteral("         coalesce(PBI.PORTA, PBI.IP || coalesce(':' || PBI.IP_PORTA, '')) AS CHAVE"),
        QStringLiteral("    FROM VEMRA_PCP.PARAMETRO_BALANCA_ITEM PBI"),
        QStringLiteral("    JOIN VEMRA_PCP.PARAMETRO_BALANCA P ON P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA"),
        QStringLiteral("   WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.ESTACAO = :NOME_ESTACAO),"),
        QStringLiteral("RANQUEADOS AS ("),
        QStringLiteral("  SELECT ITENS.*, dense_rank() OVER (ORDER BY SEM_PORTA, CHAVE NULLS LAST) - 1 AS INDICE"),
        QStringLiteral("    FROM ITENS)"),
    };
}

namespace {

// The first item of each connection of the station's scales, in the list's order.
const QStringList kIndicesBalancas =
    sqlChavesBalancas() +
    QStringList{QStringLiteral("SELECT INDICE, min(ID_PARAMETRO_BALANCA_ITEM) AS ID_PARAMETRO_BALANCA_ITEM"),
                QStringLiteral("  FROM RANQUEADOS GROUP BY INDICE ORDER BY INDICE")};
// Every scale item of the station with its connection's index, the default first, as the selector shows them.
const QStringList kItensBalancas =
    sqlChavesBalancas() +
    QStringList{QStringLiteral("SELECT R.DESCRICAO_BALANCA, R.ID_BALANCA, R.ID_PARAMETRO_BALANCA_ITEM, R.PORTA,"),
                QStringLiteral("       R.ID_PARAMETRO_BALANCA, R.INDICE, R.PADRAO"),
                QStringLiteral("  FROM RANQUEADOS R"),
                QStringLiteral("  JOIN VEMRA_PCP.BALANCA B ON B.ID_BALANCA = R.ID_BALANCA"),
                QStringLiteral(" ORDER BY R.PADRAO DESC, R.ID_PARAMETRO_BALANCA_ITEM")};

}  // namespace

ListaBalancas::ListaBalancas(QObject* parent) : QObject(parent) {}

void ListaBalancas::MontaListaBalancas(int codigoEmpresa, const QString& nomeEstacao, TParametrizacaoPeriferico* ultimo,
                                       db::Database* banco) {
    if (montada_) return;
    // Set before the query runs, so a station without scales is warned about once and later calls
    // return at once.
    montada_ = true;
    db::Query q(banco ? *banco : mainDatabase());
    q.setSql(kIndicesBalancas);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.bind(QStringLiteral("NOME_ESTACAO"), nomeEstacao);
    q.open();
    if (q.isEmpty()) {
        devices::avisar(devices::TipoAviso::Dialogo,
                        QCoreApplication::translate(
                            "devices", "ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
        return;
    }
    // Rows arrive by INDICE from 0 without gaps, so appending one slot per row keeps position and
    // index equal. The lowest item id of a connection supplies its settings.
    for (; !q.eof(); q.next()) {
        const int item = int(q.field(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asInteger());
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(codigoEmpresa, nomeEstacao, item, banco);
        QObject* dispositivo = nullptr;
        if (p.balancaComunicacao == QLatin1String("S")) {
            auto* porta = new PortaSerial(this);
            porta->setObjectName(QStringLiteral("ComPortBalanca"));
            porta->setPorta(p.PortaComunicacao);
            dispositivo = porta;
        } else if (p.balancaComunicacao == QLatin1String("I")) {
            dispositivo = new QTcpSocket(this);
            dispositivo->setObjectName(QStringLiteral("ssClientBalanca"));
        }
        // A null device is appended too, when the communication is neither "S" nor "I"; skipping
        // it would shift the later slots away from their INDICE.
        dispositivos_.emplace_back(dispositivo);
        // Overwritten on each pass, so the caller ends with the settings of the last connection;
        // without scales it stays untouched.
        if (ultimo) *ultimo = p;
    }
}

// Null for an index out of range, a slot without a device or a device already destroyed.
QObject* ListaBalancas::dispositivo(int indice) const {
    return indice >= 0 && indice < quantidade() ? dispositivos_[std::size_t(indice)].data() : nullptr;
}

void ListaBalancas::fecharTodos() {
    for (const QPointer<QObject>& d : dispositivos_)
        if (d) FechaPorta(d);
}

// The ranking is computed before the join with BALANCA, so an item dropped by the join leaves the
// other indexes unchanged.
void ListaBalancas::abreItens(int codigoEmpresa, const QString& nomeEstacao, db::Database* banco) {
    db::Query q(banco ? *banco : mainDatabase());
    q.setSql(kItensBalancas);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.bind(QStringLiteral("NOME_ESTACAO"), nomeEstacao);
    q.open();
    itens_.clear();
    for (; !q.eof(); q.next()) {
        ItemBalanca i;
        i.descricao = q.field(QStringLiteral("DESCRICAO_BALANCA")).asString();
        i.idBalanca = int(q.field(QStringLiteral("ID_BALANCA")).asInteger());
        i.item = int(q.field(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asInteger());
        i.porta = q.field(QStringLiteral("PORTA")).asString();
        i.idParametroBalanca = int(q.field(QStringLiteral("ID_PARAMETRO_BALANCA")).asInteger());
        i.indice = int(q.field(QStringLiteral("INDICE")).asInteger());
        i.padrao = int(q.field(QStringLiteral("PADRAO")).asInteger());
        itens_.append(i);
    }
}
