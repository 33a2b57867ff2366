// The layout of a "Methoden" tab: a read-only table of one row per method,
// as high as its rows, the note right below it, the rest of the tab empty.
#pragma once

class QLabel;
class QTableWidget;
class QWidget;

void ZetMethodenRooster(QWidget* Tab, QTableWidget* Rooster, QLabel* Toelichting);
