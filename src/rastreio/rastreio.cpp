/*
 * Runs a trace against the database in two steps. Rastreio::chaves resolves the request to arrays
 * of keys, and those keys are then bound to the statements that read the rows. rastreia sends its
 * section statements through one pipeline and keeps each answer in its own query inside the
 * Rastro, while recolhe runs the single recall statement on the same kind of keys. Rastro owns the
 * section queries and looks them up by name. The title functions turn section and column names
 * into text for the operator.
 */
#include "rastreio/rastreio.h"

#include "db/database.h"
#include "db/pipeline.h"
#include "db/query.h"
#include "rastreio/consultas.h"

#include <QCoreApplication>
#include <QHash>

namespace rastreio {

namespace {

// The context must be the same one the QT_TRANSLATE_NOOP entries below use, or their translations
// are not found. Without a translation, Qt returns the source text.
QString tr(const char* texto) {
    return QCoreApplication::translate("Rastreio", texto);
}

// Binds the same six names for every section and for the recall list, so a new statement on these
// keys needs no binding code of its own. The arrays are passed on as the text in which they were
// read from the key query, without being split into elements.
void ligaChaves(db::Query& q, const Chaves& c) {
    q.bind(QStringLiteral("LOTES"), c.lotes);
    q.bind(QStringLiteral("DESTINO"), c.destino);
    q.bind(QStringLiteral("ORIGEM"), c.origem);
    q.bind(QStringLiteral("PESAGENS"), c.pesagens);
    q.bind(QStringLiteral("REGISTROS"), c.registros);
    q.bind(QStringLiteral("BANDAS"), c.bandas);
}

// A text array as PostgreSQL reads it: every element quoted, its quotes and backslashes escaped.
QString arrayDeTexto(const QStringList& itens) {
    QStringList aspas;
    for (QString i : itens) {
        // Backslashes have to be doubled first. In the other order, the backslash put before a
        // quote would itself be doubled and the quote would end the element early. The loop
        // variable is a copy because replace edits it in place.
        i.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        aspas << QLatin1Char('"') + i + QLatin1Char('"');
    }
    // The quotes keep commas and braces inside a code from splitting it: the codes 000123 and 123
    // become {"000123","123"}. An empty list becomes {}, which PostgreSQL reads as an empty array.
    return QLatin1Char('{') + aspas.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

// The query stays owned by the Rastro, so the pointer must not outlive it. A section that ran but
// found no rows still gives a query; nullptr means that no section has this name.
const db::Query* Rastro::secao(const QString& nome) const {
    for (const Secao& s : secoes)
        if (s.nome == nome) return s.linhas.get();
    return nullptr;
}

// Judges by the rows and not by the keys: one row in one section is enough. It dereferences linhas
// unchecked, so each section must hold a query, as rastreia ensures.
bool Rastro::encontrou() const {
    for (const Secao& s : secoes)
        if (!s.linhas->isEmpty()) return true;
    return false;
}

// The binds have to match the statement that sql::chaves gives for the same kind. The chain flag
// is a parameter of its own, and not read from pedido, because recolhe needs the whole chain
// whatever the request says.
Chaves Rastreio::chaves(const Pedido& pedido, bool cadeia) {
    db::Query q(sql::chaves(pedido.tipo), banco_);
    q.bind(QStringLiteral("CADEIA"), cadeia);
    switch (pedido.tipo) {
        case Tipo::Codigo:
            q.bind(QStringLiteral("CODIGO"), pedido.chave.trimmed());
            // The code goes in twice: as read, and as the array of spellings under which its box
            // may be stored.
            q.bind(QStringLiteral("CAIXAS"), arrayDeTexto(caixasDoCodigo(pedido.chave)));
            break;
        case Tipo::Carcaca:
            q.bind(QStringLiteral("CHAVE"), pedido.chave);
            // 0 is bound as it stands and means both sides; 1 and 2 pick side A or B.
            q.bind(QStringLiteral("BANDA"), pedido.banda);
            break;
        case Tipo::AbatedouroDia:
            q.bind(QStringLiteral("CHAVE"), pedido.chave);
            q.bind(QStringLiteral("DATA"), pedido.data);
            break;
        // Lots, pallets, hook racks, slaughter lots, orders and receptions need nothing but their
        // key. A new kind in Tipo lands here too, so give it a case if its statement takes further
        // binds.
        default:
            q.bind(QStringLiteral("CHAVE"), pedido.chave.trimmed());
            break;
    }
    q.open();
    Chaves c;
    // The statement answers with a single row, so the fields are read straight after opening,
    // without a loop over rows.
    c.lotes = q.field(QStringLiteral("LOTES")).asString();
    c.destino = q.field(QStringLiteral("DESTINO")).asString();
    c.origem = q.field(QStringLiteral("ORIGEM")).asString();
    c.pesagens = q.field(QStringLiteral("PESAGENS")).asString();
    c.registros = q.field(QStringLiteral("REGISTROS")).asString();
    c.bandas = q.field(QStringLiteral("BANDAS")).asString();
    return c;
}

Rastro Rastreio::rastreia(const Pedido& pedido) {
    Rastro r;
    r.pedido = pedido;
    // This query has to finish before the sections are built, since its answer supplies their
    // binds. A trace therefore costs one round trip for the keys and one for all the sections.
    r.chaves = chaves(pedido, pedido.cadeia);
    // Pairs each section name with its statement; the names look alike, but those under sql:: hold
    // the SQL text. The order here is the order of the sections in the Rastro. A new section also
    // needs a title in tituloSecao, or its bare name is shown.
    const std::pair<QString, const QString*> partes[] = {{kCarcacas, &sql::kCarcacas},
                                                         {kCaixas, &sql::kCaixas},
                                                         {kPalletsGancheiras, &sql::kPalletsGancheiras},
                                                         {kPesagens, &sql::kPesagens},
                                                         {kOrdens, &sql::kOrdens},
                                                         {kRetornos, &sql::kRetornos},
                                                         {kSegundasVias, &sql::kSegundasVias},
                                                         {kQuarteios, &sql::kQuarteios}};
    db::Pipeline pipeline(banco_);
    for (const auto& [nome, texto] : partes) {
        auto q = std::make_unique<db::Query>(*texto, banco_);
        ligaChaves(*q, r.chaves);
        q->addTo(pipeline);
        // Queueing comes before the move, because q is empty afterwards. The Query itself lives on
        // the heap and keeps its address while the list of sections grows.
        r.secoes.push_back({nome, std::move(q)});
    }
    const std::vector<db::Result> respostas = pipeline.run();
    // Answers are matched to sections by position alone. Each query must therefore be queued and
    // pushed in the same pass of the loop above; skipping or reordering one of the two would load
    // rows into the wrong section. at() throws if there are fewer answers than sections.
    for (std::size_t i = 0; i < r.secoes.size(); ++i) r.secoes[i].linhas->load(respostas.at(i));
    return r;
}

// Follows the whole chain even when pedido.cadeia is false, since a recall has to reach the other
// boxes and weighings of the carcasses found. The caller owns the returned query, which is already
// open.
std::unique_ptr<db::Query> Rastreio::recolhe(const Pedido& pedido) {
    const Chaves c = chaves(pedido, true);
    auto q = std::make_unique<db::Query>(sql::kRecolhimento, banco_);
    ligaChaves(*q, c);
    q->open();
    return q;
}

QString Rastreio::tituloSecao(const QString& nome) {
    // The table is built once and holds the source texts. QT_TRANSLATE_NOOP only marks them for
    // extraction; the translation happens at each call, so a language loaded later still takes
    // effect.
    static const QHash<QString, const char*> titulos{
        {kCarcacas, QT_TRANSLATE_NOOP("Rastreio", "Carcaças e lados (origem)")},
        {kCaixas, QT_TRANSLATE_NOOP("Rastreio", "Caixas e lotes")},
        {kPalletsGancheiras, QT_TRANSLATE_NOOP("Rastreio", "Pallets e gancheiras")},
        {kPesagens, QT_TRANSLATE_NOOP("Rastreio", "Pesagens")},
        {kOrdens, QT_TRANSLATE_NOOP("Rastreio", "Ordens de produção")},
        {kRetornos, QT_TRANSLATE_NOOP("Rastreio", "Retornos e caixas novas")},
        {kSegundasVias, QT_TRANSLATE_NOOP("Rastreio", "Segundas vias de etiquetas")},
        {kQuarteios, QT_TRANSLATE_NOOP("Rastreio", "Quarteios")}};
    // A missing name yields a null pointer, and the name itself then serves as the title.
    const char* t = titulos.value(nome);
    return t ? tr(t) : nome;
}

QString Rastreio::tituloColuna(const QString& coluna) {
    // Keys must be written in lower case, because the lookup lowers the column name first. Titles
    // are not unique: nome_terminal and estacao both read Estação, so a title cannot be turned
    // back into its column.
    static const QHash<QString, const char*> titulos{
        {QStringLiteral("id_registro_abate"), QT_TRANSLATE_NOOP("Rastreio", "Registro de abate")},
        {QStringLiteral("lado"), QT_TRANSLATE_NOOP("Rastreio", "Lado")},
        {QStringLiteral("id_carcaca_pesagem"), QT_TRANSLATE_NOOP("Rastreio", "Carcaça")},
        {QStringLiteral("sequencia_abate"), QT_TRANSLATE_NOOP("Rastreio", "Sequência")},
        {QStringLiteral("data_abate"), QT_TRANSLATE_NOOP("Rastreio", "Data de abate")},
        {QStringLiteral("id_lote_abate"), QT_TRANSLATE_NOOP("Rastreio", "Id lote de abate")},
        {QStringLiteral("lote_abate"), QT_TRANSLATE_NOOP("Rastreio", "Lote de abate")},
        {QStringLiteral("abatedouro"), QT_TRANSLATE_NOOP("Rastreio", "Abatedouro")},
        {QStringLiteral("nome_abatedouro"), QT_TRANSLATE_NOOP("Rastreio", "Nome do abatedouro")},
        {QStringLiteral("recepcao"), QT_TRANSLATE_NOOP("Rastreio", "Recepção")},
        {QStringLiteral("data_recepcao"), QT_TRANSLATE_NOOP("Rastreio", "Data da recepção")},
        {QStringLiteral("relacao"), QT_TRANSLATE_NOOP("Rastreio", "Relação")},
        {QStringLiteral("id_lote_entrada"), QT_TRANSLATE_NOOP("Rastreio", "Lote")},
        {QStringLiteral("numero_caixa"), QT_TRANSLATE_NOOP("Rastreio", "Caixa")},
        {QStringLiteral("codigo_produto"), QT_TRANSLATE_NOOP("Rastreio", "Produto")},
        {QStringLiteral("produto"), QT_TRANSLATE_NOOP("Rastreio", "Descrição")},
        {QStringLiteral("peso"), QT_TRANSLATE_NOOP("Rastreio", "Peso")},
        {QStringLiteral("quantidade"), QT_TRANSLATE_NOOP("Rastreio", "Quantidade")},
        {QStringLiteral("data_producao"), QT_TRANSLATE_NOOP("Rastreio", "Produção")},
        {QStringLiteral("data_validade"), QT_TRANSLATE_NOOP("Rastreio", "Validade")},
        {QStringLiteral("origem"), QT_TRANSLATE_NOOP("Rastreio", "Origem")},
        {QStringLiteral("id_pallet"), QT_TRANSLATE_NOOP("Rastreio", "Pallet")},
        {QStringLiteral("id_gancheira"), QT_TRANSLATE_NOOP("Rastreio", "Gancheira")},
        {QStringLiteral("id_tabela_pcp"), QT_TRANSLATE_NOOP("Rastreio", "Tabela")},
        {QStringLiteral("nome_terminal"), QT_TRANSLATE_NOOP("Rastreio", "Estação")},
        {QStringLiteral("estacao"), QT_TRANSLATE_NOOP("Rastreio", "Estação")},
        {QStringLiteral("data_etiqueta"), QT_TRANSLATE_NOOP("Rastreio", "Etiqueta em")},
        {QStringLiteral("situacao"), QT_TRANSLATE_NOOP("Rastreio", "Situação")},
        {QStringLiteral("data_cancelamento"), QT_TRANSLATE_NOOP("Rastreio", "Baixada em")},
        {QStringLiteral("usuario_cancelamento"), QT_TRANSLATE_NOOP("Rastreio", "Baixada por")},
        {QStringLiteral("tipo"), QT_TRANSLATE_NOOP("Rastreio", "Tipo")},
        {QStringLiteral("id"), QT_TRANSLATE_NOOP("Rastreio", "Número")},
        {QStringLiteral("data_montagem"), QT_TRANSLATE_NOOP("Rastreio", "Montagem")},
        {QStringLiteral("usuario_montagem"), QT_TRANSLATE_NOOP("Rastreio", "Montado por")},
        {QStringLiteral("data_desmontagem"), QT_TRANSLATE_NOOP("Rastreio", "Desmontagem")},
        {QStringLiteral("usuario_desmontagem"), QT_TRANSLATE_NOOP("Rastreio", "Desmontado por")},
        {QStringLiteral("caixas"), QT_TRANSLATE_NOOP("Rastreio", "Caixas")},
        {QStringLiteral("id_pesagem_desossa"), QT_TRANSLATE_NOOP("Rastreio", "Pesagem")},
        {QStringLiteral("estorno"), QT_TRANSLATE_NOOP("Rastreio", "Estorno")},
        {QStringLiteral("data_estorno"), QT_TRANSLATE_NOOP("Rastreio", "Estornada em")},
        {QStringLiteral("usuario_estorno"), QT_TRANSLATE_NOOP("Rastreio", "Estornada por")},
        {QStringLiteral("id_ordem_producao"), QT_TRANSLATE_NOOP("Rastreio", "Ordem")},
        {QStringLiteral("operador"), QT_TRANSLATE_NOOP("Rastreio", "Operador")},
        {QStringLiteral("data_movimento"), QT_TRANSLATE_NOOP("Rastreio", "Data e hora")},
        {QStringLiteral("tara_gancheira"), QT_TRANSLATE_NOOP("Rastreio", "Tara gancheira")},
        {QStringLiteral("tara_carretilha"), QT_TRANSLATE_NOOP("Rastreio", "Tara carretilha")},
        {QStringLiteral("tara_balancim"), QT_TRANSLATE_NOOP("Rastreio", "Tara balancim")},
        {QStringLiteral("forma_entrada"), QT_TRANSLATE_NOOP("Rastreio", "Modo")},
        {QStringLiteral("etiqueta_rastreabilidade"), QT_TRANSLATE_NOOP("Rastreio", "Etiqueta")},
        {QStringLiteral("tabela"), QT_TRANSLATE_NOOP("Rastreio", "Descrição da tabela")},
        {QStringLiteral("data"), QT_TRANSLATE_NOOP("Rastreio", "Data")},
        {QStringLiteral("id_linha_producao"), QT_TRANSLATE_NOOP("Rastreio", "Linha")},
        {QStringLiteral("placa"), QT_TRANSLATE_NOOP("Rastreio", "Veículo")},
        {QStringLiteral("pesagens"), QT_TRANSLATE_NOOP("Rastreio", "Pesagens")},
        {QStringLiteral("estornadas"), QT_TRANSLATE_NOOP("Rastreio", "Estornadas")},
        {QStringLiteral("id_entrada_desossa_retorno"), QT_TRANSLATE_NOOP("Rastreio", "Retorno")},
        {QStringLiteral("caixa_lida"), QT_TRANSLATE_NOOP("Rastreio", "Caixa lida")},
        {QStringLiteral("caixa_nova"), QT_TRANSLATE_NOOP("Rastreio", "Caixa nova")},
        {QStringLiteral("id_lote_entrada_retorno"), QT_TRANSLATE_NOOP("Rastreio", "Lote novo")},
        {QStringLiteral("peso_retorno"), QT_TRANSLATE_NOOP("Rastreio", "Peso retornado")},
        {QStringLiteral("qtde_pecas_retorno"), QT_TRANSLATE_NOOP("Rastreio", "Peças")},
        {QStringLiteral("usuario"), QT_TRANSLATE_NOOP("Rastreio", "Usuário")},
        {QStringLiteral("data_retorno"), QT_TRANSLATE_NOOP("Rastreio", "Data do retorno")},
        {QStringLiteral("id_segunda_via"), QT_TRANSLATE_NOOP("Rastreio", "Segunda via")},
        {QStringLiteral("motivo"), QT_TRANSLATE_NOOP("Rastreio", "Motivo")},
        {QStringLiteral("data_segunda_via"), QT_TRANSLATE_NOOP("Rastreio", "Impressa em")},
        {QStringLiteral("id_quarteio"), QT_TRANSLATE_NOOP("Rastreio", "Quarteio")},
        {QStringLiteral("tipo_peca"), QT_TRANSLATE_NOOP("Rastreio", "Peça")},
        {QStringLiteral("usuario_criacao"), QT_TRANSLATE_NOOP("Rastreio", "Criado por")},
        {QStringLiteral("data_movimentacao"), QT_TRANSLATE_NOOP("Rastreio", "Data do quarteio")},
        {QStringLiteral("linha"), QT_TRANSLATE_NOOP("Rastreio", "Linha da lista")},
        {QStringLiteral("peso_caixa"), QT_TRANSLATE_NOOP("Rastreio", "Peso da caixa")},
        {QStringLiteral("peso_pesagem"), QT_TRANSLATE_NOOP("Rastreio", "Peso pesado")}};
    // PESO and peso both find Peso. A column without an entry comes back exactly as given, with
    // its own case, so a new column in a statement still shows a heading before it has a title
    // here.
    const char* t = titulos.value(coluna.toLower());
    return t ? tr(t) : coluna;
}

}  // namespace rastreio
