#pragma once

#include "labels/parametrosetiqueta.h"
#include "labels/portaimpressao.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
class DatabaseError;
class Query;
}  // namespace db

// ZPL template labels: a layout (VEMRA_VEN.LAYOUT_EXP with NOVO_LAYOUT = 1) holds a data query and the printer
// program for 203, 300 and 600 dpi with placeholders. The program is sent as stored; only the placeholders
// change. "<<COL>>" takes the column's value and "<<UNICODE COL>>" the value read as hexadecimal UTF-16.
//
// A placeholder is replaced only when it appears in the template spelled exactly as the column's name; then
// every spelling of it in any letter case is replaced. Columns are taken in the query's order, each on the
// text the earlier ones left. Column names are those the ERP reports: an unquoted name in upper case.
//
// Values never become printer commands: inside a field that reads hexadecimal escapes (^FH) the characters
// "^", "~", the escape character itself and control characters become escapes; in text fields they become
// blanks. A barcode (a field with a ^B command, ^BY aside) takes its value as it stands or not at all: a value with
// "^", "~" or a control character, a character Code 128 does not carry, or data longer than the barcode's standard
// allows (EAN-13, EAN-8, UPC-A, GS1-128) stops the label. A barcode whose data comes out empty is not printed.

namespace labels {

struct ColunaEtiqueta {
    QString nome;   // as the ERP reports it
    QString valor;  // null as empty
};

// A value a barcode cannot carry: the placeholder(s) of the field and why.
class ErroCodigoBarras : public vemra::Error {
public:
    ErroCodigoBarras(QString campo, QString motivo)
        : vemra::Error(campo + QStringLiteral(": ") + motivo), campo_(std::move(campo)), motivo_(std::move(motivo)) {}
    const QString& campo() const { return campo_; }
    const QString& motivo() const { return motivo_; }

private:
    QString campo_, motivo_;
};

// One label from the template and one row of the data query, with the placeholders of the barcodes left out
// because their data came out empty. Throws ErroCodigoBarras.
struct EtiquetaZPL {
    QString texto;
    QStringList codigosVazios;
};
EtiquetaZPL PreencheEtiquetaZPL(const QString& modelo, const std::vector<ColunaEtiqueta>& colunas);
QString PreencheModeloZPL(const QString& modelo, const std::vector<ColunaEtiqueta>& colunas);

// A value made safe for a place of the label: inside a field with hexadecimal escapes introduced by
// `indicador`, or (indicador null) in plain field data.
QString NeutralizaValorZPL(const QString& valor, QChar indicador = QChar());

// A layout's data query refused the label (the label functions of the database raise with SQLSTATE class VE: a
// value the label must carry is missing, or does not fit its GS1 element string).
bool RecusaDosDados(const db::DatabaseError& erro);

// A column's value as a label prints it: null as empty, numbers with "." and no thousands separator, dates as
// dd/mm/yyyy (with hh:nn:ss when the time is not midnight).
QString TextoValorColuna(const QVariant& valor);

// The column name as the ERP reports it: a name in lower case (unquoted in the query) in upper case.
QString NomeColunaERP(const QString& nomeBanco);

// The template variant of a station's printer resolution: 1 = 203 dpi, 2 = 300 dpi, 3 = 600 dpi. An unknown
// or empty value is read as 203 dpi.
enum class ResolucaoZebra { Dpi203 = 1, Dpi300 = 2, Dpi600 = 3 };
ResolucaoZebra LeResolucaoZebra(const QVariant& valor);

// The labels of a template layout for the values of a job, rendered into memory (one text per row of the data
// query, in order). Reads the station's resolution (company of `banco`'s session, station `estacao`), the
// layout, and runs its data query with the values it declares, each bound as its type code says. Throws
// vemra::Error with the layout's messages, db::DatabaseError when the query fails. `resolucao`, when given,
// chooses the template instead of the station (previews). A value a barcode cannot carry throws vemra::Error naming
// the field and the layout. `avisos` receives, once each, what the operator should know of labels that were
// rendered anyway (a barcode left out because its value was empty).
QStringList RenderizaEtiquetasZPL(db::Database& banco, const TParametrosEtiquetaList& parametros, double idLayout,
                                  const QString& estacao, std::optional<ResolucaoZebra> resolucao = std::nullopt,
                                  QStringList* avisos = nullptr);

// The template of a resolution from a layout row with the columns LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI and
// LAYOUT_ETIQUETA_600DPI; a blank one throws the layout's message (`id` the layout's id as text).
QString ModeloDaResolucao(const db::Query& layout, ResolucaoZebra resolucao, const QString& id);

// The labels of the template for each row of `dados`, `layout` naming the layout in messages ("900 - CAIXA").
QStringList PreencheEtiquetas(const QString& modelo, const db::Query& dados, const QString& layout,
                              QStringList* avisos = nullptr);

// The labels of the layout that are not blank, as ImprimeEtiquetaZPL would send them; nothing is sent. Throws as
// RenderizaEtiquetasZPL does, and vemra::Error "no label printed" when none is left to send.
QStringList EtiquetasParaImprimirZPL(db::Database& banco, const TParametrosEtiquetaList& parametros, double idLayout,
                                     QStringList* avisos = nullptr);

// Renders the layout and sends each label that is not blank to `porta`, recording the layout's use after each
// one sent. Returns true. Throws as RenderizaEtiquetasZPL does, ErroPorta when a label cannot be sent (the
// labels before it were sent), and vemra::Error "no label printed" when the query gives no label to send.
bool ImprimeEtiquetaZPL(db::Database& banco, const TParametrosEtiquetaList& parametros, const QString& porta,
                        double idLayout, const OpcoesEnvio& opcoes = {}, QStringList* avisos = nullptr);

// Sends a label to a port in UTF-8: nothing when it is blank; "GENERIC" (any letter case) as a raw job to the
// first print queue whose name holds "Generic", as it is; any other port with CR LF after it. Every failure is
// ErroPorta with the text "Problemas ao abrir conexão com a porta <porta> da impressora !" (the cause in its
// technical text).
void EnviaDadosImpressora(const QString& texto, const QString& porta, const OpcoesEnvio& opcoes = {});

// A raw job with the bytes as they are to the first print queue whose name holds `nomeImpressora` (letter case
// ignored). No such queue, or any refusal of the print server, throws ErroPorta.
void EnviaSpoolImpressora(const QString& nomeImpressora, const QByteArray& dados, const OpcoesEnvio& opcoes = {});

// A port failure whose technical text keeps the cause.
class ErroEnvioEtiqueta : public ErroPorta {
public:
    ErroEnvioEtiqueta(QString mensagem, QString causa, bool abertura)
        : ErroPorta(std::move(mensagem), abertura), causa_(std::move(causa)) {}
    QString technicalText() const override { return message() + QLatin1Char('\n') + causa_; }

private:
    QString causa_;
};

}  // namespace labels
