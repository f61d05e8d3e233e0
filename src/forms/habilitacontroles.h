#pragma once

class QWidget;

// Makes a panel's controls editable or not, walking into panels and group boxes: edit boxes become read-only
// (and stay enabled, so their text can still be selected and copied); buttons, check boxes, radio buttons,
// lists, grids and combo boxes are disabled. Panels and group boxes themselves stay enabled, since disabling
// them would disable the edit boxes inside.
void HabilitaControles(QWidget* container, bool habilitar);
