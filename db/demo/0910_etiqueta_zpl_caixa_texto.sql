-- Box numbers are text as printed: the demo ZPL box label finds its box by the number as the job gives it.
UPDATE vemra_ven.layout_exp
   SET sql = replace(sql, 'le.numero_caixa = (:NUMERO_CAIXA::text)::numeric', 'le.numero_caixa = :NUMERO_CAIXA::text')
 WHERE id_layout_exp = 900;
