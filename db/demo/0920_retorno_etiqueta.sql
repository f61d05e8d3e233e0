-- The boxes of "PONTA DE AGULHA" and "COSTELA" print the demo's ZPL box label: a return's new box among them.
UPDATE vemra_mat.material SET id_layout_exp = 900 WHERE codigo_material IN (102, 103) AND id_layout_exp IS NULL;
