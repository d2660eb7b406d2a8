// The desktop's choice of how large its windows are drawn ("Powiększenie
// okien" in the Pomoc menu), remembered for the next start and taken then,
// before the application object, as Qt's scale factor.
#pragma once

class QMenu;

namespace kulomir {

// Before the QApplication, once the program's names are set: the remembered
// choice becomes Qt's scale factor, unless the user set one of their own.
void ApplyRememberedWindowScale();

// Adds the entry and its choices at the end of `help`: the submenu
// "Skala1", its choices "Skala_1", "Skala_1.25", "Skala_1.5", "Skala_2" (the
// remembered one checked) and, while a new choice waits for the next start,
// the note "Skala_pozniej".
void AddWindowScaleMenu(QMenu& help);

} // namespace kulomir
