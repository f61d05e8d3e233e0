// The label reading through the station's controller on the demo plant's database: stock boxes, carcass sides,
// hook racks, codes of every kind in the wrong mode and garbage from the reader.
#include "db/error.h"
#include "etiquetas_apoio.h"

#include <gtest/gtest.h>

namespace {

using testsupport::EtiquetasTest;

// The first reading goes through the serial port and the second straight into the controller, so
// the refusal of a repeated box is checked apart from the line's timing.
TEST_F(EtiquetasTest, AStockBoxFromTheSerialReaderIsRecordedOnceAndRefusedWhenReadAgain) {
    estacaoLeitor();
    const int antes = pesagens();
    // The carriage return ends the code. The bytes arrive through the event loop, so the result
    // has to be waited for and can't be checked on the next line.
    leitor.escrever(QByteArray("400001\r"));
    ASSERT_TRUE(testsupport::esperarAte([&] { return pesagensDoLote("400001") == 1; })) << mensagens();
    EXPECT_EQ(pesagens(), antes + 1);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT peso FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90001")).toDouble(),
        12.3);
    // Recording a box also sets its lot's cancelado to 1, and both changes belong to one reading.
    // A rack that records nothing leaves the flag at 0.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 90001")).toInt(), 1);
    EXPECT_EQ(t().produto.texto, "1003");
    EXPECT_FALSE(c->recusado()) << mensagens();

    // Cleared so that first() below can only be a message of the second reading.
    operador.mensagens.clear();
    c->codigoLido(QStringLiteral("400001"));
    EXPECT_TRUE(c->recusado());
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_EQ(operador.mensagens.first(), "Etiqueta já lida na Desossa!");
    EXPECT_EQ(pesagensDoLote("400001"), 1);
    EXPECT_FALSE(database.main().inTransaction());
}

TEST_F(EtiquetasTest, TheNewestUsableLotOfARepeatedBoxNumberIsWeighedAndLeadingZerosMatchOldNumbers) {
    estacaoLeitor();
    c->codigoLido(QStringLiteral("00400006"));
    // Counted by lot id, not by box number: several lots bear this number, and a count by number
    // would not tell which of them was weighed.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90007")).toInt(),
        1)
        << mensagens();
    // A box of the old numeric numbering, stored without its zeros, is found from its printed label.
    admin(QStringLiteral("UPDATE vemra_pcp.lote_entrada SET numero_caixa = '400002' WHERE id_lote_entrada = 90002"));
    // The label has two zeros more than the stored number, 00400002 against 400002, and must still
    // find the lot.
    c->codigoLido(QStringLiteral("00400002"));
    EXPECT_EQ(pesagensDoLote("400002"), 1) << mensagens();
}

// All the codes go to one station that is never reopened, so each case also shows that the refusal
// before it left the station able to read.
TEST_F(EtiquetasTest, RefusedCodesRecordNothingMarkTheLabelRefusedAndLeaveTheStationReady) {
    struct Caso {
        int modo;
        QString codigo;
        const char* mensagem;  // the message starts so
    };
    // The control character's literal is split in two because a hex escape takes every hex digit
    // after it: written in one piece, the 001 would become part of the escape. The bytes ef bf bd
    // are U+FFFD, the character that replaces undecodable input.
    const Caso casos[] = {
        {mLeitor, QStringLiteral("400004"), "Operação não permitida! Esta etiqueta é de origem \"Devolução\""},
        {mLeitor, QStringLiteral("400005"),
         "Operação não permitida! Esse produto foi bloqueado pelo Setor: CQ-CONTROLE DE QUALIDADE!"},
        {mLeitor, QStringLiteral("999999"), "Etiqueta não localizada no estoque!"},
        {mLeitor, QStringLiteral("12345"), "Etiqueta não localizada no estoque!"},  // no layout for its length
        {mLeitor, QStringLiteral("410001"), "Operação não permitida.\r A Etiqueta lida pertence à Gancheira 1 !"},
        {mLeitor, QStringLiteral("4000'1"), "Código de Barras Inválido!"},
        {mLeitor,
         QStringLiteral("40\x01"
                        "001"),
         "Código de Barras Inválido!"},
        {mLeitor, QString(10000, QLatin1Char('4')), "Código de Barras Inválido!"},
        {mLeitor, QString::fromUtf8("4000\xef\xbf\xbd"), "Código de Barras Inválido!"},
        {mLeitor, QStringLiteral("P000123"),
         "Não foi encontrado o Pallet 000123, verifique se o mesmo foi desmontado!"},
        {mLeitor, QStringLiteral("OP000123"), "É Necessário informar a Forma de Entrada Leitor e Balança"},
        {mLeitor, QStringLiteral("G99999"), "A Etiqueta de Gancheira não Encontrada no Sistema! "},
        {mLeitor, QStringLiteral("G1'; DROP TABLE x"), "Código de Barras Inválido!"},
        {mLeitor, QStringLiteral("GABC"), "A Etiqueta de Gancheira não Encontrada no Sistema! "},
        {mLeitor, QStringLiteral("G3"), "Etiqueta da Gancheira já foi desmontada em "},
    };
    estacaoLeitor();
    const int antes = pesagens();
    for (const Caso& k : casos) {
        if (t().modo != k.modo) c->modoEscolhido(k.modo);
        // Messages and sounds pile up in the operator's record, so without this first() would
        // still show the refusal of the first case.
        operador.mensagens.clear();
        operador.sons.clear();
        c->codigoLido(k.codigo);
        // Only the first 20 characters name the case in a failure, as one of the codes is 10000
        // characters long.
        const std::string nome = k.codigo.left(20).toStdString();
        EXPECT_TRUE(c->recusado()) << nome;
        ASSERT_FALSE(operador.mensagens.isEmpty()) << nome;
        EXPECT_TRUE(operador.mensagens.first().startsWith(QString::fromUtf8(k.mensagem)))
            << nome << ": " << operador.mensagens.first().toStdString();
        EXPECT_TRUE(e().CodBarra.isEmpty()) << nome;
        EXPECT_FALSE(e().pesagem.Pesando) << nome;  // a refused label never starts an automatic weighing
        EXPECT_FALSE(database.main().inTransaction()) << nome;
    }
    // Compared once after the loop: a weighing recorded by any of the codes would show here.
    EXPECT_EQ(pesagens(), antes);
}

TEST_F(EtiquetasTest, AHookRackWithARefusedBoxRecordsNothingAndAGoodRackRecordsEveryBox) {
    estacaoLeitor();
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("G2"));
    EXPECT_TRUE(c->recusado());
    // On a list contains() looks for a whole message, not a part of one, and the message may stand
    // at any place in the list.
    EXPECT_TRUE(operador.mensagens.contains("Esta etiqueta está cancelada no sistema!")) << mensagens();
    EXPECT_EQ(pesagens(), antes);
    // One refused box holds back the whole rack: no other box of it may be weighed, nor its lot
    // cancelled.
    EXPECT_EQ(pesagensDoLote("410011"), 0);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 90021")).toInt(), 0);
    EXPECT_FALSE(database.main().inTransaction());
    // The group of lots being read must be dropped with the refusal, or its boxes would still be
    // pending when the next label is read.
    EXPECT_EQ(e().lote.tipo(), LoteEmCurso::Tipo::Nenhum);

    operador.mensagens.clear();
    c->codigoLido(QStringLiteral("G1"));
    EXPECT_FALSE(c->recusado()) << mensagens();
    EXPECT_EQ(pesagens(), antes + 3) << mensagens();
    // The total of three alone could hide one box recorded twice and another left out, so each box
    // is counted too.
    for (const char* caixa : {"410001", "410002", "410003"}) EXPECT_EQ(pesagensDoLote(caixa), 1) << caixa;
    EXPECT_FALSE(database.main().inTransaction());
}

TEST_F(EtiquetasTest, ARackOfTwelveBoxesIsCommittedTogether) {
    // The series gives lots 91001 to 91012, boxes 420001 to 420012 and weights 10.1 to 11.2. The
    // divisor is 10.0 because an integer division would make the weights of boxes 1 to 9 all 10.
    admin(QStringLiteral(
        "INSERT INTO vemra_pcp.gancheira (id_gancheira, codigo_empresa) VALUES (12, 1);"
        "INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
        " data_producao, codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote, id_linha_producao, origem,"
        " id_gancheira, id_item_tabela_pcp) SELECT 91000 + n, (420000 + n)::text, 3, 10 + n / 10.0, 1, current_date,"
        " 10, 4, 1, 1, 'P', 12, 1"
        " FROM generate_series(1, 12) n"));
    estacaoLeitor();
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("G12"));
    EXPECT_FALSE(c->recusado()) << mensagens();
    EXPECT_EQ(pesagens(), antes + 12) << mensagens();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE id_gancheira = 12 AND"
                                   " cancelado = 1"))
                  .toInt(),
              12);
}

TEST_F(EtiquetasTest, ACarcassSideOpensTheWeighingInEitherBandFormAndIsNotWeighedTwice) {
    estacaoLeitor(mLeitorBalanca, 1001);
    // With the automatic weighing off, the weighing stays open for the checks below until
    // confirmaPressionado records it.
    t().automatica.marcada = false;
    c->codigoLido(QStringLiteral("R0000000000501A1"));
    ASSERT_FALSE(c->recusado()) << mensagens();
    EXPECT_TRUE(t().aberta);
    EXPECT_TRUE(e().pesagem.Pesando);
    EXPECT_EQ(e().id_lote_entrada, 90008);
    EXPECT_EQ(e().id_registro_abate, 501);
    EXPECT_EQ(e().banda, "1");
    EXPECT_EQ(e().tipo_peca, 1);
    // The label is kept in its digit form whichever form was read: band A becomes 1, so 501A1
    // turns into 50111. The check for a repeated label depends on this single form.
    EXPECT_EQ(t().etiqueta.texto, "R000000000050111");
    pesa(70.0, false);
    pesa(70.0);
    c->confirmaPressionado();
    // The three columns are joined to be checked in one comparison. A null in any of them makes
    // the whole result null and fails it.
    EXPECT_EQ(valor(QStringLiteral("SELECT etiqueta_rastreabilidade || '|' || id_registro_abate || '|' || banda"
                                   " FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90008"))
                  .toString(),
              "R000000000050111|501|1")
        << mensagens();

    // The same label in its digit form is the label already weighed on this order.
    operador.mensagens.clear();
    c->codigoLido(QStringLiteral("R000000000050111"));
    EXPECT_TRUE(c->recusado());
    EXPECT_TRUE(operador.mensagens.contains("Etiqueta já Lida!")) << mensagens();
    EXPECT_FALSE(e().pesagem.Pesando);
}

TEST_F(EtiquetasTest, CarcassLabelsOfTheWrongShapeAreRefusedByName) {
    estacaoLeitor(mLeitorBalanca, 1001);
    // The lot takes the label with band C as its number so that the stock search finds it.
    // Otherwise the refusal would be for a label not in stock and the band would never be judged.
    admin(
        QStringLiteral("UPDATE vemra_pcp.lote_entrada SET numero_caixa = 'R0000000000501C1' WHERE"
                       " id_lote_entrada = 90009"));
    c->codigoLido(QStringLiteral("R0000000000501C1"));
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_EQ(operador.mensagens.first(), "Código de Barras com Banda (C) Inválida!");
    EXPECT_TRUE(c->recusado());
    operador.mensagens.clear();
    c->codigoLido(QStringLiteral("R0000000000501A"));  // 15 characters, no stock lot
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_EQ(operador.mensagens.first(), "Etiqueta não localizada no estoque!");
    // Hook racks are read in the reader mode only; a lot group that lists no lot is not found.
    operador.mensagens.clear();
    c->codigoLido(QStringLiteral("G1"));
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_EQ(operador.mensagens.first(),
              "É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! ");
    operador.mensagens.clear();
    c->codigoLido(QStringLiteral("RP000123"));
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_EQ(operador.mensagens.first(), "Pallet não Encontrado!");
    EXPECT_TRUE(c->recusado());
}

TEST_F(EtiquetasTest, TheScaleIsReArmedEvenWhenTheReadingFails) {
    estacaoLeitor(mLeitorBalanca, 1001);
    // The hook runs before each statement of the station's connection and throws at the one that
    // contains this text, as a database failure in the middle of the reading would.
    database.main().beforeStatement = [](const QString& sql) {
        if (sql.contains(QLatin1String("WITH caixas"))) throw vemra::Error(QStringLiteral("falha simulada"));
    };
    // Set to false first, so that the true expected below can only come from the reading.
    e().pesagem.v_validar_nova_pesagem = false;
    c->codigoLido(QStringLiteral("400002"));
    // The hook is removed before the checks so that no later statement on this connection can fail
    // by it.
    database.main().beforeStatement = {};
    EXPECT_TRUE(e().pesagem.v_validar_nova_pesagem);
    // Unlike a refused label in the reader mode, a reading that fails in the reader-and-scale mode
    // leaves the station weighing.
    EXPECT_TRUE(e().pesagem.Pesando);
}

}  // namespace
