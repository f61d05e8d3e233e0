#include "db/query.h"
#include "db/transaction.h"
#include "devices/balancas.h"
#include "estacao.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

using testsupport::esperarAte;
using testsupport::EstacaoTest;

// Product codes a search offers, in code order.
QStringList codigos(db::Database& banco, const ConsultaPesquisa& consulta) {
    db::Query q(banco);
    q.setSql(consulta.sql);
    for (const auto& [nome, valor] : consulta.binds) q.bind(nome, valor);
    q.open();
    QStringList lista;
    for (; !q.eof(); q.next()) lista << q.field(0).asString();
    lista.sort();
    return lista;
}

TEST_F(EstacaoTest, TheStationOpensOnTheEntryScreensOrderReadyToWeighOnTheDefaultScale) {
    abre(1001);
    // The demo plant keeps its stock the second way: the entry mode follows the product, not the operator.
    EXPECT_EQ(e().versaoControleEstoque, 2);
    EXPECT_FALSE(t().modoVisivel);
    EXPECT_EQ(t().modo, mBalanca);
    EXPECT_EQ(c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1001);
    EXPECT_EQ(c->dados().Q_OrdemProducao.recordCount(), 3);  // the started orders 1001 to 1003
    EXPECT_EQ(t().ordemProducao, "101");
    EXPECT_EQ(t().numero, "7");
    EXPECT_EQ(c->dados().Q_Principal.recordCount(), 6);
    EXPECT_TRUE(t().ultimaHabilitada);
    // Closed, but it can be opened; the default scale is bound and open.
    EXPECT_FALSE(e().pesagem.Pesando);
    EXPECT_FALSE(t().aberta);
    EXPECT_TRUE(t().abrirHabilitado);
    EXPECT_TRUE(dispositivos.conexao().dispositivo() != nullptr);
    EXPECT_TRUE(qobject_cast<QIODevice*>(dispositivos.conexao().dispositivo())->isOpen());
    // A product moved without labels: the operator types it.
    EXPECT_FALSE(t().produto.somenteLeitura);
    EXPECT_EQ(t().lote.texto, "1");
    EXPECT_EQ(t().descricaoLote, "Lote bovino padrão");
    EXPECT_DOUBLE_EQ(e().id_parametro_lote, 1);
    // Tares: the trolley, the hook rack on and empty.
    EXPECT_EQ(taras().label19, "-3.300");
    EXPECT_TRUE(taras().gancheiraMarcada);
    EXPECT_TRUE(t().automatica.visivel);
    EXPECT_TRUE(t().pararVisivel);
    EXPECT_TRUE(t().retornarMateriaPrima.visivel);
    EXPECT_EQ(parada.tabelas.last(), 101);
    EXPECT_TRUE(operador.mensagens.isEmpty());
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'|').toStdString();
}

TEST_F(EstacaoTest, TheTotalsCountTheOrderTableTheProductAndTheDay) {
    abre(1001);
    const auto valor = [this](const char* campo) {
        return c->dados().Q_Total.field(QString::fromLatin1(campo)).asFloat();
    };
    // Table 101: 1001 (2400 kg), 1002 (40 pieces of 60 kg), 1003 (600 kg in boxes of 12 kg); nine weighings.
    EXPECT_DOUBLE_EQ(valor("PESO_PROGRAMADO_OP"), 5400);
    EXPECT_DOUBLE_EQ(valor("QTDE_PROGRAMADA_OP"), 130);
    EXPECT_DOUBLE_EQ(valor("QTDE_REGISTRADA_OP"), 9);
    EXPECT_NEAR(valor("PESO_RESTANTE_OP"), 5400 - valor("PESO_REGISTRADO_OP"), 1e-9);
    // The product 1001 (both orders of it), counted in the selected order's unit.
    EXPECT_DOUBLE_EQ(valor("PESO_PROGRAMADO_PRODUTO"), 4800);
    EXPECT_DOUBLE_EQ(valor("QTDE_PROGRAMADA_PRODUTO"), 80);
    EXPECT_EQ(c->dados().Q_Total.field(QStringLiteral("UNIDADE_PRODUTO")).asString(), "KG");
    EXPECT_TRUE(t().totalOP);
    EXPECT_TRUE(t().totalDia);
    EXPECT_TRUE(t().quantidadeProduto);

    // An industry order shows only its product's totals, in the product's unit; its target is its quantity.
    c.reset();
    abre(1007, 3);
    EXPECT_FALSE(t().totalOP);
    EXPECT_FALSE(t().totalDia);
    EXPECT_TRUE(t().totalProduto);
    EXPECT_FALSE(t().quantidadeProduto);
    EXPECT_EQ(t().unidadeProduto, "KG");
    EXPECT_DOUBLE_EQ(valor("PESO_PROGRAMADO_PRODUTO"), 900);
    EXPECT_DOUBLE_EQ(valor("QTDE_PROGRAMADA_PRODUTO"), 0);
}

TEST_F(EstacaoTest, TheInitialModeFollowsTheLineAndTheSlaughterDate) {
    versaoUm();
    struct Caso {
        const char* padrao;
        double ordem;
        bool operadorManual;
        int modo;
        bool manualHabilitado;
    };
    for (const Caso caso : {Caso{"B", 1003, true, mLeitor, true},  // raw material of a slaughter is read
                            Caso{"B", 1001, true, mBalanca, true}, Caso{"M", 1001, true, mManual, true},
                            Caso{"M", 1001, false, mBalanca, false},  // the operator may not start by hand
                            Caso{"A", 1001, true, mLeitorBalanca, true}, Caso{"L", 1001, true, mLeitor, true}}) {
        SCOPED_TRACE(std::string(caso.padrao) + " " + std::to_string(int(caso.ordem)));
        admin(QStringLiteral(
                  "UPDATE vemra_pcp.linha_producao SET forma_entrada_padrao = '%1' WHERE id_linha_producao = 1;"
                  "UPDATE vemra_rh.funcionario SET pesagem_desossa_manual = %2 WHERE username = 'OPERADOR'")
                  .arg(QLatin1String(caso.padrao))
                  .arg(caso.operadorManual ? 1 : 0));
        c.reset();
        abre(caso.ordem);
        EXPECT_TRUE(t().modoVisivel);
        EXPECT_EQ(t().modo, caso.modo);
        EXPECT_EQ(t().manualHabilitado, caso.manualHabilitado);
        // Only the scale mode can open the weighing at once; the reader modes wait for a label.
        EXPECT_EQ(t().abrirHabilitado, caso.modo == mBalanca);
    }
}

TEST_F(EstacaoTest, WithTheSecondStockVersionTheProductFieldIsTypedOnlyWhereTheOrderAllowsIt) {
    struct Caso {
        const char* nome;
        double ordem;
        const char* sql;
        bool digitado;
    };
    for (const Caso caso :
         {Caso{"produto movido por etiqueta", 1003, "", false}, Caso{"produto sem etiqueta", 1001, "", true},
          Caso{"reprocesso", 1003, "UPDATE vemra_pcp.tabela_pcp SET operacao = 'R' WHERE id_tabela_pcp = 101", true},
          Caso{"reclassificacao na entrada", 1003,
               "UPDATE vemra_pcp.parametros SET reclas_produtos_entr_desossa = 1 WHERE codigo_empresa = 1", true}}) {
        SCOPED_TRACE(caso.nome);
        admin(QStringLiteral("UPDATE vemra_pcp.tabela_pcp SET operacao = 'N' WHERE id_tabela_pcp = 101;"
                             "UPDATE vemra_pcp.parametros SET reclas_produtos_entr_desossa = 0;") +
              QString::fromLatin1(caso.sql));
        c.reset();
        abre(caso.ordem);
        EXPECT_EQ(t().produto.somenteLeitura, !caso.digitado);
        EXPECT_EQ(t().produto.corBotao, !caso.digitado);
        EXPECT_EQ(t().buscaProduto, caso.digitado);
        EXPECT_TRUE(t().lote.somenteLeitura);
        EXPECT_FALSE(t().modoVisivel);
    }
}

TEST_F(EstacaoTest, ARequestAnswerScaleNeverOffersAutomaticWeighing) {
    admin(QStringLiteral("UPDATE vemra_pcp.parametro_balanca_item SET protocolo_captura_peso = 1 WHERE padrao = 1"));
    abre(1001);
    EXPECT_FALSE(t().automatica.visivel);
    EXPECT_FALSE(t().automatica.marcada);
    EXPECT_TRUE(t().aguardandoPesagem);
    EXPECT_TRUE(t().confirmaHabilitado);  // the operator asks the scale for each weight
    c->abreEncerra();
    pesa(20.0);
    EXPECT_EQ(taras().label8, "20.000");
    EXPECT_EQ(t().corLiquido, CorPeso::Verde);  // every answer counts as stable
}

TEST_F(EstacaoTest, EachEntryModeSetsUpItsControls) {
    versaoUm();
    abre(1001);
    c->modoEscolhido(mManual);
    EXPECT_FALSE(t().painelPesos);
    EXPECT_FALSE(t().pesoSomenteLeitura);
    EXPECT_TRUE(t().confirmaHabilitado);
    EXPECT_FALSE(t().abrirHabilitado);
    EXPECT_TRUE(t().qtdManual);
    EXPECT_FALSE(t().painelTaras);
    EXPECT_FALSE(taras().gancheiraMarcada);
    EXPECT_TRUE(t().enderecamento);
    EXPECT_EQ(vista.focos.last(), CampoEstacao::Peso);

    c->modoEscolhido(mLeitor);
    EXPECT_TRUE(t().painelEtiqueta);
    EXPECT_FALSE(t().painelPesos);
    EXPECT_FALSE(t().abrirHabilitado);
    EXPECT_FALSE(t().chave.habilitado);
    EXPECT_FALSE(t().enderecamento);
    EXPECT_TRUE(dispositivos.leitorConectado());

    c->modoEscolhido(mLeitorBalanca);
    EXPECT_TRUE(t().painelEtiqueta);
    EXPECT_TRUE(t().painelPesos);
    EXPECT_TRUE(t().painelTaras);
    EXPECT_FALSE(t().abrirHabilitado);  // label reading opens it
    EXPECT_FALSE(e().pesagem.Pesando);
    c->abreEncerra();
    EXPECT_FALSE(e().pesagem.Pesando);

    c->modoEscolhido(mBalanca);
    EXPECT_FALSE(t().painelEtiqueta);
    EXPECT_TRUE(t().abrirHabilitado);
    EXPECT_FALSE(t().aberta);
    EXPECT_TRUE(dispositivos.leitorConectado());  // it listens, to tell a code read here
    c->abreEncerra();
    EXPECT_TRUE(e().pesagem.Pesando);
    EXPECT_TRUE(t().aberta);
    EXPECT_TRUE(t().chave.marcada);
    c->abreEncerra();
    EXPECT_FALSE(e().pesagem.Pesando);
    EXPECT_FALSE(t().aberta);
    EXPECT_TRUE(operador.mensagens.isEmpty()) << operador.mensagens.join(u'|').toStdString();
}

TEST_F(EstacaoTest, AModeWhoseDeviceIsNotSetUpIsRefusedWithTheTerminalsName) {
    versaoUm();
    admin(QStringLiteral("UPDATE vemra_pcp.parametro_balanca SET porta_leitor = NULL WHERE estacao = 'TESTE'"));
    abre(1001);
    c->modoEscolhido(mLeitor);
    EXPECT_EQ(operador.mensagens,
              QStringList{"Terminal: TESTE. É necessário configurar a porta do Leitor em Parâmetros de Produção!!"});
    EXPECT_FALSE(t().painelEtiqueta);  // the rest of the set-up is skipped
    EXPECT_EQ(t().modo, mLeitor);

    admin(
        QStringLiteral("UPDATE vemra_pcp.parametro_balanca_item SET porta = NULL WHERE comunicacao = 'S';"
                       "UPDATE vemra_pcp.parametro_balanca SET porta = NULL WHERE estacao = 'TESTE'"));
    // The scale's parameters are read when the station opens: its scale mode then finds no port.
    c.reset();
    operador.mensagens.clear();
    abre(1001);
    EXPECT_EQ(operador.mensagens,
              QStringList{"Terminal: TESTE. É necessário configurar a porta da Balança em Parâmetros de Produção!!"});
}

TEST_F(EstacaoTest, AClosedRawMaterialLotCannotBeOpenedAndLocksTheStation) {
    admin(QStringLiteral("UPDATE vemra_pcp.ordem_producao SET situacao = 'A' WHERE id_ordem_producao = 1001"));
    abre(1001);  // the scale mode's set-up already tries it
    EXPECT_EQ(operador.mensagens, QStringList{"Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "});
    EXPECT_TRUE(t().bloqueada);
    EXPECT_FALSE(e().pesagem.Pesando);
    // The keys do nothing on a closed lot.
    EXPECT_FALSE(c->tecla(Qt::Key_F1, Qt::NoModifier));
    EXPECT_EQ(operador.mensagens.size(), 1);

    // With production control the lot's state does not stop the weighing.
    c.reset();
    operador.mensagens.clear();
    admin(QStringLiteral("UPDATE vemra_pcp.parametros SET utiliza_controle_producao = 1 WHERE codigo_empresa = 1"));
    abre(1001);
    c->abreEncerra();
    EXPECT_TRUE(e().pesagem.Pesando);
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

TEST_F(EstacaoTest, ScaleReadingsShowGrossTareAndNetAndANewStableWeightIsAccepted) {
    abre(1001);
    pesa(25.0);
    // Closed: the display follows the scale, and nothing is accepted.
    EXPECT_EQ(taras().label8, "25.000");
    EXPECT_DOUBLE_EQ(e().pesagem.Peso_Gravar, 0);
    c->abreEncerra();
    ASSERT_TRUE(e().pesagem.Pesando);
    t().automatica.marcada = false;

    pesa(25.0, false);
    EXPECT_EQ(taras().label8, "25.000");
    EXPECT_EQ(taras().label22, "21.700");
    EXPECT_EQ(t().corLiquido, CorPeso::Amarelo);
    EXPECT_FALSE(t().confirmaHabilitado);

    pesa(25.0);
    EXPECT_EQ(t().corLiquido, CorPeso::Verde);
    EXPECT_DOUBLE_EQ(taras().edit2, 21.7);
    EXPECT_TRUE(t().confirmaHabilitado);

    // Below the product's minimum the weight is red.
    e().PesoMinimoBalanca = 30;
    pesa(12.0, false);
    EXPECT_EQ(t().corLiquido, CorPeso::Vermelho);
    pesa(2.0);
    EXPECT_EQ(taras().label22, "-1.300");
    EXPECT_EQ(t().corLiquido, CorPeso::Vermelho);
}

TEST_F(EstacaoTest, TheNetWeightFollowsEveryTareCombination) {
    abre(1001);
    c->abreEncerra();
    t().automatica.marcada = false;
    struct Caso {
        const char* nome;
        std::function<void()> taras;
        const char* tara;
        const char* liquido;
    };
    const Caso casos[] = {
        {"carretilha", [] {}, "-3.300", "36.700"},
        {"carretilha digitada",
         [&] {
             taras().carretilha = 2.5;
             c->carretilhaSaiu();
         },
         "-2.500", "37.500"},
        {"gancheira",
         [&] {
             taras().gancheira = 1.5;
             c->taraGancheiraSaiu();
         },
         "-4.000", "36.000"},
        {"sem gancheira", [&] { c->gancheiraClicada(false); }, "-2.500", "37.500"},
        {"produto com tara propria",
         [&] {
             t().produto.texto = QStringLiteral("1001");
             c->produtoSaiu();
         },
         "-3.300", "36.700"},
        {"balancim do produto", [&] { c->balancimClicado(true); }, "-4.100", "35.900"},
        {"sem balancim", [&] { c->balancimClicado(false); }, "-3.300", "36.700"},
        {"recipiente com varas",
         [&] {
             t().produto.texto = QStringLiteral("2001");
             admin(QStringLiteral(
                 "INSERT INTO vemra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                 " id_procedencia, sequencial_produto, data, quantidade, codigo_unidade_medida,"
                 " forma_movimentacao) VALUES (1099, 101, 1, 1, 5, current_date, 100, 'KG', 'S')"));
             c->produtoSaiu();
             taras().varas = 3;
             c->varasSaiu();
         },
         "-13.500", "26.500"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.taras();
        t().automatica.marcada = false;  // a product accepted turns automatic weighing on: nothing is recorded here
        pesa(40.0, false);
        EXPECT_EQ(taras().label19, QString::fromLatin1(caso.tara));
        EXPECT_EQ(taras().label22, QString::fromLatin1(caso.liquido));
        pesa(40.0);
        EXPECT_EQ(taras().label22, QString::fromLatin1(caso.liquido));
    }
    EXPECT_TRUE(operador.mensagens.isEmpty()) << operador.mensagens.join(u'|').toStdString();
}

TEST_F(EstacaoTest, TheProductMustBeRawMaterialOfTheOrderAndItsFlagsChooseTheMode) {
    abre(1001);
    c->buscaProduto();
    ASSERT_EQ(operador.pesquisas.size(), 1);
    EXPECT_EQ(codigos(database.main(), operador.pesquisas.first()), (QStringList{"1001", "1003"}));

    t().produto.texto = QStringLiteral("1002");
    c->produtoSaiu();
    EXPECT_EQ(operador.mensagens,
              QStringList{"O Produto 1002 não está cadastrado como Matéria-Prima na OP 101! Verifique!"});
    EXPECT_TRUE(c->recusado());

    // A product moved by label: the station waits for its label, then weighs it.
    operador.mensagens.clear();
    t().produto.texto = QStringLiteral("1003");
    c->produtoSaiu();
    EXPECT_EQ(t().descricaoProduto, "PONTA DE AGULHA BOVINA (CAIXA)");
    EXPECT_EQ(c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1003);
    EXPECT_EQ(entrada.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1003);
    EXPECT_EQ(t().numero, "1");  // the first weighing of that order
    EXPECT_EQ(t().modo, mLeitorBalanca);
    EXPECT_TRUE(t().painelEtiqueta);
    EXPECT_TRUE(t().botaoOp);
    EXPECT_EQ(t().mensagem, "Aguardando Pesagem");
    EXPECT_DOUBLE_EQ(e().PesoMinimoBalanca, 6);  // half of its 12 kg

    // The lot goes back to the entry screen's only when the product changes.
    t().lote.texto = QStringLiteral("3");
    c->produtoSaiu();
    EXPECT_EQ(t().lote.texto, "3");

    // Back to a product weighed without label: the scale mode, and in that mode the product opens the weighing.
    t().produto.texto = QStringLiteral("1001");
    c->produtoSaiu();
    EXPECT_EQ(t().modo, mBalanca);
    EXPECT_FALSE(t().painelEtiqueta);
    EXPECT_FALSE(e().pesagem.Pesando);
    EXPECT_EQ(t().lote.texto, "1");
    c->produtoSaiu();
    EXPECT_TRUE(e().pesagem.Pesando);
    EXPECT_TRUE(t().aberta);
    EXPECT_DOUBLE_EQ(taras().vTaraCarretilha, 3.3);
    EXPECT_TRUE(operador.mensagens.isEmpty()) << operador.mensagens.join(u'|').toStdString();
}

TEST_F(EstacaoTest, WithFamiliesTheLotIsCheckedAndSearchedWithinTheFamily) {
    versaoUm();
    admin(QStringLiteral("UPDATE vemra.config_vemra SET utiliza_rendimento = 1"));
    abre(1001);
    EXPECT_TRUE(t().lote.habilitado);
    EXPECT_EQ(vista.focos.first(), CampoEstacao::Lote);

    t().lote.texto = QStringLiteral("2");  // the pork lot
    c->loteSaiu();
    EXPECT_EQ(operador.mensagens, QStringList{"Este Lote não pertence à Família BOVINOS!"});
    EXPECT_DOUBLE_EQ(e().id_parametro_lote, 0);
    EXPECT_FALSE(t().abrirHabilitado);

    operador.escolhe = [](const ConsultaPesquisa&) { return QVariant(3.0); };
    c->buscaLote();
    EXPECT_EQ(codigos(database.main(), operador.pesquisas.last()), (QStringList{"1", "3"}));
    EXPECT_EQ(t().lote.texto, "3");
    EXPECT_EQ(t().descricaoLote, "Lote reprocesso");
    EXPECT_DOUBLE_EQ(e().id_parametro_lote, 3);
    EXPECT_TRUE(t().abrirHabilitado);

    // The order requires its own raw material: another product of the family is not on its list.
    operador.mensagens.clear();
    t().produto.texto = QStringLiteral("1002");
    c->produtoSaiu();
    EXPECT_EQ(operador.mensagens,
              QStringList{"O Produto 1002 não está cadastrado como Matéria-Prima na OP 101! Verifique!"});
    operador.mensagens.clear();
    EXPECT_FALSE(c->materia().produtoDaFamilia(QStringLiteral("2001")));
    EXPECT_EQ(operador.mensagens, QStringList{"O Produto 2001 não pertence à Família BOVINOS"});
    EXPECT_TRUE(c->materia().produtoDaFamilia(QStringLiteral("1002")));

    // An order whose raw material is outside the family has no list at all.
    admin(QStringLiteral("UPDATE vemra_pcp.ordem_producao SET id_familia = 2 WHERE id_ordem_producao = 1001"));
    ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
    // The station copies the entry screen's order when it opens and when the operator picks an order.
    EXPECT_DOUBLE_EQ(c->ordemEntrada().idFamilia, 1);
    ASSERT_TRUE(c->dados().Q_OrdemProducao.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), {1001.0}));
    c->ordemEscolhida(c->dados().Q_OrdemProducao.row());
    EXPECT_DOUBLE_EQ(c->ordemEntrada().idFamilia, 2);
    operador.mensagens.clear();
    t().produto.texto = QStringLiteral("1001");
    c->produtoSaiu();
    EXPECT_EQ(operador.mensagens, QStringList{"Este Produto não pertence à Família SUÍNOS ou não é o produto "
                                              "selecionado na Ordem de Produção!"});
    EXPECT_EQ(vista.focos.last(), CampoEstacao::Produto);
    EXPECT_FALSE(t().abrirHabilitado);
}

TEST_F(EstacaoTest, EventsArrivingWhileBusyWaitForTheWorkToEnd) {
    abre(1001);
    c->abreEncerra();
    t().automatica.marcada = false;
    {
        ControladorEstacao::Ocupado ocupado(*c);
        pesa(11.0, false);
        pesa(12.0, false);
        EXPECT_TRUE(c->tecla(Qt::Key_F1, Qt::NoModifier));  // closing, held
        pesa(13.0, false);
        EXPECT_EQ(taras().label8, "0.0");
        EXPECT_TRUE(e().pesagem.Pesando);
    }
    // The key ran first (it came before the newest reading); the reading found the weighing closed and was only
    // shown.
    EXPECT_FALSE(e().pesagem.Pesando);
    EXPECT_EQ(taras().label8, "13.000");
    EXPECT_DOUBLE_EQ(e().pesagem.Peso_Gravar, 0);

    c->abreEncerra();
    {
        ControladorEstacao::Ocupado ocupado(*c);
        pesa(11.0, false);
        pesa(12.5, false);
    }
    EXPECT_EQ(taras().label8, "12.500");  // only the newest weight is shown
}

TEST_F(EstacaoTest, AnotherOrderMovesTheEntryScreenAndTheStopClosesTheWeighingFirst) {
    abre(1001);
    c->ordemEscolhida(1);
    EXPECT_EQ(entrada.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1002);
    EXPECT_EQ(t().numero, "4");
    EXPECT_EQ(c->dados().Q_Principal.recordCount(), 3);

    c->abreEncerra();
    ASSERT_TRUE(t().aberta);
    EXPECT_TRUE(c->tecla(Qt::Key_F12, Qt::AltModifier));
    EXPECT_FALSE(t().aberta);
    EXPECT_FALSE(e().pesagem.Pesando);
    EXPECT_EQ(parada.paradas, 1);
    EXPECT_EQ(parada.tabelas.last(), 101);
}

TEST_F(EstacaoTest, TheKeyboardMapRunsTheButtons) {
    versaoUm();
    abre(1001);
    c->abreEncerra();
    ASSERT_TRUE(t().aberta);
    // F2 closes the caption and goes to the product, without changing the weighing.
    EXPECT_TRUE(c->tecla(Qt::Key_F2, Qt::ShiftModifier));
    EXPECT_FALSE(t().aberta);
    EXPECT_TRUE(e().pesagem.Pesando);
    EXPECT_EQ(vista.focos.last(), CampoEstacao::Produto);
    // Ctrl+F2 goes to the lot, or acts as F2 when the lot cannot take the focus.
    EXPECT_TRUE(c->tecla(Qt::Key_F2, Qt::ControlModifier));
    EXPECT_EQ(vista.focos.last(), CampoEstacao::Lote);
    vista.focavel = [](CampoEstacao campo) { return campo != CampoEstacao::Lote; };
    EXPECT_TRUE(c->tecla(Qt::Key_F2, Qt::ControlModifier));
    EXPECT_EQ(vista.focos.last(), CampoEstacao::Produto);
    // F3 searches in the product field, else goes to the species.
    EXPECT_TRUE(c->tecla(Qt::Key_F3, Qt::NoModifier, CampoEstacao::Produto));
    EXPECT_EQ(operador.pesquisas.size(), 1);
    EXPECT_TRUE(c->tecla(Qt::Key_F3, Qt::NoModifier));
    EXPECT_EQ(vista.focos.last(), CampoEstacao::Especie);
    EXPECT_TRUE(c->tecla(Qt::Key_F12, Qt::NoModifier));
    EXPECT_TRUE(t().etiquetaManual.marcada);
    // Shift+Ctrl+E asks for a code in the reader modes only.
    EXPECT_FALSE(c->tecla(Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier));
    c->modoEscolhido(mLeitor);
    EXPECT_TRUE(c->tecla(Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_EQ(operador.mensagens.last(), "Entrada da Desossa - Código de Barras");
    EXPECT_FALSE(c->tecla(Qt::Key_A, Qt::NoModifier));
}

TEST_F(EstacaoTest, AReadingAKeyAndAFieldEditDuringATransactionRunInOrderOnceTheEventHasReturned) {
    abre(1001);
    c->abreEncerra();
    c->automaticaClicada(false);
    ASSERT_TRUE(t().aberta);
    const QString antes = taras().label8;
    QStringList durante;
    // The product search's event does database work while the scale, the keyboard and a field send input, and
    // the operator asks to close the screen.
    operador.escolhe = [&](const ConsultaPesquisa&) {
        {
            ControladorEstacao::Ocupado ocupado(*c);
            db::Transaction transacao(database.main());
            pesa(14.0, false);
            EXPECT_TRUE(c->tecla(Qt::Key_F1, Qt::NoModifier));
            c->campoEditado(CampoEstacao::Produto, QStringLiteral("1003"));
            EXPECT_FALSE(c->fechamentoPermitido());
            transacao.commit();
        }
        // The transaction is over but its event has not returned: nothing has run yet.
        durante << taras().label8 << (t().aberta ? "aberta" : "fechada") << t().produto.texto;
        return QVariant();
    };
    c->buscaProduto();
    EXPECT_EQ(durante, (QStringList{antes, "aberta", ""}));
    // The reading came first and was shown on the open weighing; then F1 closed it; then the field took the text.
    EXPECT_EQ(taras().label8, "14.000");
    EXPECT_FALSE(t().aberta);
    EXPECT_EQ(t().produto.texto, "1003");
    EXPECT_TRUE(vista.fechada);
    EXPECT_TRUE(c->fechamentoPermitido());
}

TEST_F(EstacaoTest, ChangingTheProductBringsBackTheEntryScreensLotWithItsId) {
    versaoUm();
    abre(1001);
    t().produto.texto = QStringLiteral("1001");
    c->produtoSaiu();
    t().lote.texto = QStringLiteral("3");
    c->loteSaiu();
    ASSERT_DOUBLE_EQ(e().id_parametro_lote, 3);
    t().produto.texto = QStringLiteral("1003");
    c->produtoSaiu();
    EXPECT_EQ(t().lote.texto, "1");
    EXPECT_DOUBLE_EQ(e().id_parametro_lote, 1);  // the lot recorded is the lot shown
}

TEST_F(EstacaoTest, TheProductKeepsTheChosenOrderWhenItIsThatOrdersProduct) {
    abre(1001);
    c->ordemEscolhida(1);  // 1002: the same product 1001 as 1001
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    EXPECT_EQ(c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1002);
    EXPECT_EQ(entrada.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1002);
    EXPECT_EQ(t().numero, "4");
}

TEST_F(EstacaoTest, TheSpeciesTypificationAndQualityChosenAreTheOnesKeptAfterAWeighing) {
    abre(1001);
    struct Caso {
        CampoEstacao campo;
        db::Query& lista;
        const char* chave;
        double ControlesEstacao::*id;
    };
    DadosEstacao& d = c->dados();
    for (const Caso& caso :
         {Caso{CampoEstacao::Especie, d.Q_Especie, "ID_ESPECIE_GADO", &ControlesEstacao::idEspecie},
          Caso{CampoEstacao::Tipificacao, d.Q_Tipificacao, "ID_TIPIFICACAO_GADO", &ControlesEstacao::idTipificacao},
          Caso{CampoEstacao::Qualidade, d.Q_Qualidade, "ID_QUALIDADE_CARCACA", &ControlesEstacao::idQualidade}}) {
        SCOPED_TRACE(caso.chave);
        ASSERT_GE(caso.lista.recordCount(), 2);
        const QString chave = QString::fromLatin1(caso.chave);
        const double ultimo = caso.lista.value(caso.lista.recordCount() - 1, caso.lista.fieldIndex(chave)).toDouble();
        ASSERT_NE(t().*caso.id, ultimo);
        c->campoEditado(caso.campo, ultimo);
        c->listas().limpa();
        EXPECT_DOUBLE_EQ(t().*caso.id, ultimo);
        EXPECT_DOUBLE_EQ(caso.lista.field(chave).asFloat(), ultimo);
    }
}

TEST_F(EstacaoTest, AnEntryOrderMissingFromTheStationsListIsNamedAndNothingIsWeighedOnAnother) {
    abre(1004);  // its table was never started: the station does not list it
    EXPECT_EQ(operador.mensagens, QStringList{"A Ordem de Produção 1004 não está entre as ordens iniciadas desta "
                                              "estação! Escolha uma ordem da lista."});
    EXPECT_TRUE(c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")).isNull());
    EXPECT_TRUE(t().ordemProducao.isEmpty());
    t().abrirHabilitado = true;
    c->abreEncerra();
    EXPECT_FALSE(t().aberta);
    EXPECT_FALSE(e().pesagem.Pesando);
    // An order picked from the list is the one weighed on.
    c->ordemEscolhida(0);
    EXPECT_EQ(entrada.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1001);
    EXPECT_EQ(t().ordemProducao, "101");
}

TEST_F(EstacaoTest, TheRegisteredTotalsCountOnlyOrdersWithATarget) {
    admin(QStringLiteral("UPDATE vemra_pcp.ordem_producao SET quantidade = 0 WHERE id_ordem_producao = 1002"));
    abre(1001);
    const db::Query& q = c->dados().Q_Total;
    // 1002's three weighings have no target to count against.
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("QTDE_REGISTRADA_OP")).asFloat(), 6);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("QTDE_REGISTRADA_PRODUTO")).asFloat(), 6);
    db::Query seis(database.main());
    seis.setSql(
        QStringLiteral("SELECT sum(peso) AS peso FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1001"));
    seis.open();
    EXPECT_NEAR(q.field(QStringLiteral("PESO_REGISTRADO_OP")).asFloat(), seis.field(QStringLiteral("peso")).asFloat(),
                1e-9);
}

TEST_F(EstacaoTest, OpeningTheStationAndEnteringAProductTakeFewRoundTrips) {
    entra(1001);
    db::Database& banco = database.main();
    banco.resetTraffic();
    c = std::make_unique<ControladorEstacao>(entrada, banco, vista, operador, dispositivos, &parada);
    c->mostrada();
    const auto abertura = banco.traffic().roundTrips;
    banco.resetTraffic();
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    const auto produto = banco.traffic().roundTrips;
    EXPECT_LE(abertura, 15u);
    EXPECT_LE(produto, 3u);
    EXPECT_EQ(t().descricaoProduto, "TRASEIRO BOVINO COM OSSO");
}

}  // namespace
