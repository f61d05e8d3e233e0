/*
 * Checks how a station's scale settings are loaded from the database into
 * TParametrizacaoPeriferico and LayoutLeituraFixa, and how a serial port found later is written
 * back. The tests that load settings create a ModuleDatabase and call estacoes to insert the rows
 * first. The expected values show a merge: the scale item wins, the station row fills what the
 * item leaves out, and the model supplies the routine. The test of parity and flow words needs no
 * rows.
 */
#include "devices/parametrizacao.h"
#include "db/database.h"
#include "devices/leiturafixa.h"
#include "devices/portas.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include "dispositivos.h"

namespace {

using testsupport::ModuleDatabase;

// A station with its own scale text and line, a default scale (PADRAO null) of model "toledo" that overrides
// part of it, and a second scale without a model. A second station has no scales at all.
void estacoes(ModuleDatabase& banco) {
    // Item 20 points to station row 10 and to model 90, while item 21 points to station row 10 and
    // has no model. The loader falls back to row 10 wherever an item leaves a column out, so
    // changing a value there affects several tests.
    banco.admin(QStringLiteral(R"(
        INSERT INTO vemra_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso,
                                       posicao_inicio_seq_pesagem, tamanho_seq_pesagem)
        VALUES (90, 'toledo', 'f', 1, 4, 6);
        INSERT INTO vemra_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca, porta, sleep,
            caracter_estab, caracter_zerada, utiliza_estabilizacao_balanca, utiliza_estabilizacao_balancao,
            tamanho_string, numero_decimais, inicio_string, fim_string, posicoes_peso, posicoes_estab,
            quantidade_verificacao_peso, variacao_verificacao_peso, bits_segundos, bits_dados, bits_parada,
            paridade, controle_fluxo, porta_leitor, tipo_leitor, string_fim_leitor, bits_parada_leitor,
            paridade_leitor, controle_fluxo_leitor, terminal_sem_porta_serial, equip_clas_bits_parada,
            usa_spool_impressao_etiqueta, porta_impressora_1, equip_clas_inicio_lombo)
        VALUES (10, 1, 'BAL1', 'generica', 'com1', 25, 'ST', 'Zx', 0, 0, 7, 3, 2, 13, 3, 2, 2, 2.6, 9600, 8, 1.5,
                'par', 'software', 'com8', 'S', E'\r', 1, 'impar', 'XON', 1, 1.5, 1, 'LPT1', 70000);
        INSERT INTO vemra_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, porta)
        VALUES (11, 1, 'SEMITEM', 'COM3');
        INSERT INTO vemra_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,
            padrao, descricao_balanca, comunicacao, porta, caracter_estab, numero_decimais, tamanho_buffer,
            paridade, protocolo_captura_peso, comando_leitura_balanca, ip_porta, detectar_porta_serial,
            posicao_inicio_seq_pesagem)
        VALUES (20, 10, 90, NULL, 'Plataforma', 'S', 'com7', 'E', 2, 12, 'ÍMPAR', 1, 5, 50000, 1, 9);
        INSERT INTO vemra_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, padrao,
            comunicacao, ip, ip_porta)
        VALUES (21, 10, 0, 'I', '10.0.0.9', 4001);
    )"));
}

TEST(Parametrizacao, BalancaPadraoSobrepoeAEstacao) {
    ModuleDatabase banco;
    estacoes(banco);
    // No scale id is given, so the item whose padrao is null is taken: 20, and not 21, whose
    // padrao is 0.
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"));
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item, 20);
    EXPECT_EQ(p.id_parametro_balanca, 10);
    EXPECT_EQ(p.Balanca, "TOLEDO");
    EXPECT_EQ(p.TipoRotinaBalanca, "F");
    EXPECT_EQ(p.PortaComunicacao, "COM7");
    EXPECT_EQ(p.CaracterEstab, "E");
    EXPECT_EQ(p.CaracterOsc, "Z");
    EXPECT_EQ(p.NumeroDecimais, 2);
    EXPECT_EQ(p.TamanhoBuffer, 12);
    EXPECT_EQ(p.Paridade, ppImpar);
    // Where the item is silent, the station speaks; the numbering comes from the model.
    EXPECT_EQ(p.TempoEspera, 25);
    EXPECT_EQ(p.TamanhoString, 7);
    EXPECT_EQ(p.CaracterInicio, 2);
    EXPECT_EQ(p.CaracterFim, 13);
    EXPECT_EQ(p.QuantidadeVerificacaoPeso, 2);
    // The variation is a whole number, so 2.6 is rounded to 3 and not cut to 2. BitsParada keeps
    // its fraction, as 1.5 is a real setting.
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 3);
    EXPECT_EQ(p.BitsParada, 1.5);
    EXPECT_EQ(p.ControleFluxo, cfSoftware);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 0);
    EXPECT_EQ(p.FormaEnvioPeso, 1);
    // The item overrides even the model's numbering: its start of 9 wins over the model's 4, while
    // the length of 6 still comes from the model.
    EXPECT_EQ(p.PosicaoInicioIndicadorPesagem, 9);
    EXPECT_EQ(p.TamanhoIndicadorPesagem, 6);
    // Item-only and station-only settings.
    EXPECT_EQ(p.protocoloBalancaPrix, 1);
    EXPECT_EQ(p.protocoloCapturaPeso, 1);
    EXPECT_EQ(p.ComandoLeituraPrix, 5);
    EXPECT_EQ(p.balancaComunicacao, "S");
    EXPECT_EQ(p.balancaIpPorta, 50000);
    EXPECT_EQ(p.detectar_porta_serial, 1);
    EXPECT_EQ(p.PortaComunicacaoLeitor, "COM8");
    EXPECT_EQ(p.StringFimLeitor, "\r");
    EXPECT_EQ(p.ParidadeLeitor, ppEspaco);  // "impar" without its accent
    EXPECT_EQ(p.ControleFluxoLeitor, cfNenhum);
    EXPECT_EQ(p.TerminalSemPortaSerial, 1);
    EXPECT_EQ(p.EquipClasBitsParada, 2);
    EXPECT_TRUE(p.UsaSpoolImpressaoEtiqueta);
    EXPECT_EQ(p.portaImpressora1, "LPT1");
    // The row holds 70000, past the signed 16-bit maximum, so the value stops at 32767 instead of
    // wrapping round to 4464.
    EXPECT_EQ(p.PosicaoInicialLombo, 32767);
}

TEST(Parametrizacao, BalancaEscolhidaSemModeloUsaARotinaGenerica) {
    ModuleDatabase banco;
    estacoes(banco);
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 21);
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item, 21);
    // Item 21 has no id_balanca, so no model row can supply a routine and the load settles on G.
    EXPECT_EQ(p.TipoRotinaBalanca, "G");
    EXPECT_EQ(p.Balanca, "GENERICA");
    EXPECT_EQ(p.PortaComunicacao, "COM1");
    EXPECT_EQ(p.balancaComunicacao, "I");
    EXPECT_EQ(p.balancaIP, "10.0.0.9");
    EXPECT_EQ(p.balancaIpPorta, 4001);
    EXPECT_EQ(p.TamanhoBuffer, 0);
    EXPECT_EQ(p.CaracterEstab, "S");  // "ST" keeps its first character
    // An id that matches no item makes the whole load fail, even though the station row exists; it
    // does not fall back to the default scale.
    EXPECT_FALSE(CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 99).Parametrizado);
}

TEST(Parametrizacao, EstacaoSemBalancasOuSemLinha) {
    ModuleDatabase banco;
    estacoes(banco);
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("SEMITEM"));
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item, 0);
    EXPECT_EQ(p.PortaComunicacao, "COM3");
    EXPECT_EQ(p.TipoRotinaBalanca, "G");
    EXPECT_EQ(p.balancaComunicacao, "");
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 0);

    // The first pair is a known station under another company and the second an unknown station,
    // so both parts of the key must match.
    for (const auto& [empresa, estacao] : {std::pair{2, "BAL1"}, std::pair{1, "NENHUMA"}}) {
        const TParametrizacaoPeriferico vazio = CarregaParametrizacaoPeriferico(empresa, QLatin1String(estacao));
        EXPECT_FALSE(vazio.Parametrizado);
        // Without a row the stabilization flags stay at 1, while the SEMITEM row, which sets
        // neither, loads the first one as 0.
        EXPECT_EQ(vazio.UtilizaEstabilizacaoBalanca, 1);
        EXPECT_EQ(vazio.UtilizaEstabilizacaoBalancao, 1);
        EXPECT_EQ(vazio.PortaComunicacao, "");
    }
}

TEST(Parametrizacao, LayoutDosModelosFixosVemDaLinhaDaEstacao) {
    ModuleDatabase banco;
    estacoes(banco);
    const LayoutLeituraFixa l = CarregaLayoutLeituraFixa(1, QStringLiteral("BAL1"));
    // This loader takes the station row as it stands: the name stays in lower case, both
    // characters of 'ST' are kept, and item 20's two decimals do not replace the station's three.
    EXPECT_EQ(l.balanca, "generica");
    EXPECT_EQ(l.Inicio_String, 2);
    EXPECT_EQ(l.Fim_String, 13);
    EXPECT_EQ(l.POSICOES_PESO, 3);
    EXPECT_EQ(l.POSICOES_ESTAB, 2);
    EXPECT_EQ(l.TAMANHO_STRING, 7);
    EXPECT_EQ(l.Caracter_Estab, "ST");
    EXPECT_EQ(l.numero_decimais, 3);
    // Two decimals is the default, both for a row without the value and for a station without a
    // row.
    EXPECT_EQ(CarregaLayoutLeituraFixa(1, QStringLiteral("SEMITEM")).numero_decimais, 2);
    EXPECT_EQ(CarregaLayoutLeituraFixa(1, QStringLiteral("NENHUMA")).numero_decimais, 2);
}

TEST(Parametrizacao, PalavrasDeParidadeEFluxo) {
    // Case is ignored, also for the accented letter, but the accent is required and blanks are not
    // trimmed. A word that is not recognised becomes ppEspaco, so an empty setting means space
    // parity and not "no parity".
    const std::pair<const char*, TParidadePeriferico> paridades[] = {
        {"NENHUM", ppNenhum}, {"par", ppPar},       {"Ímpar", ppImpar}, {"ímpar", ppImpar}, {"IMPAR", ppEspaco},
        {"marca", ppMarca},   {"ESPAÇO", ppEspaco}, {"", ppEspaco},     {" PAR", ppEspaco}};
    for (const auto& [palavra, esperada] : paridades)
        EXPECT_EQ(paridadeDaPalavra(QString::fromUtf8(palavra)), esperada) << palavra;
    const std::pair<const char*, TControleFluxo> fluxos[] = {{"nenhum", cfNenhum},
                                                             {"Hardware", cfHardware},
                                                             {"SOFTWARE", cfSoftware},
                                                             {"RTS/CTS", cfNenhum},
                                                             {"", cfNenhum}};
    for (const auto& [palavra, esperado] : fluxos)
        EXPECT_EQ(controleFluxoDaPalavra(QString::fromUtf8(palavra)), esperado) << palavra;
}

TEST(Parametrizacao, PortaEncontradaFicaGravadaParaAProximaCarga) {
    ModuleDatabase banco;
    estacoes(banco);
    TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"));
    // A blank name is not stored, so the next load still gives COM7.
    GravaPortaSerialBalanca(p, QStringLiteral("   "));
    EXPECT_EQ(CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1")).PortaComunicacao, "COM7");
    GravaPortaSerialBalanca(p, QStringLiteral("COM12"));
    EXPECT_EQ(CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1")).PortaComunicacao, "COM12");
    // p was loaded from item 20, so only that row may change; item 21 must keep its null port and
    // go on following the station. PostgreSQL gives a true boolean back as the text t.
    EXPECT_EQ(banco.adminValue(QStringLiteral(
                  "SELECT porta IS NULL FROM vemra_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 21")),
              "t");
}

}  // namespace
