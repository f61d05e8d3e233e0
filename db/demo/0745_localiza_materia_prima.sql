-- Two orders of table 101 take the hind quarter (the plant's own carcasses and bought ones): the demo company lets
-- the operator choose the order a label goes to rather than looking it up by the label's product, which would
-- refuse the hind quarters as belonging to more than one started order.
UPDATE vemra_pcp.parametros SET localiza_materia_prima_desossa = 0 WHERE codigo_empresa = 1;
