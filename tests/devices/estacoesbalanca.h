#pragma once

#include "testdb.h"

#include <QString>

namespace testsupport {

// Station BAL1: the default scale on COM7, a second scale on the same port, a network scale; station UMA has
// one scale only.
inline void estacoes(ModuleDatabase& banco, quint16 portaRede) {
    banco.admin(QStringLiteral(R"(
        INSERT INTO vemra_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, inicio_string,
            fim_string, posicoes_peso, posicoes_estab, tamanho_string, numero_decimais, caracter_estab,
            utiliza_estabilizacao_balanca, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo)
        VALUES (10, 1, 'BAL1', 2, 13, 3, 2, 7, 3, 'E', 1, 9600, 8, 1, 'NENHUM', 'NENHUM'),
               (11, 1, 'UMA', 2, 13, 3, 2, 7, 3, 'E', 1, 9600, 8, 1, 'NENHUM', 'NENHUM');
        INSERT INTO vemra_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,
            padrao, descricao_balanca, comunicacao, porta, ip, ip_porta)
        VALUES (30, 10, 1, 0, 'Rede', 'I', NULL, '127.0.0.1', %1),
               (31, 10, 1, NULL, 'Plataforma', 'S', 'COM7', NULL, NULL),
               (32, 10, 1, 0, 'Plataforma pesada', 'S', 'COM7', NULL, NULL),
               (33, 11, 1, 1, 'Única', 'S', 'COM5', NULL, NULL);
    )")
                    .arg(portaRede));
}

}  // namespace testsupport
