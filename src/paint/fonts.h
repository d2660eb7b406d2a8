// The typefaces the program asks for by their classic Windows names, mapped
// to free faces with the same metrics so texts keep their sizes and places.
#pragma once

#include <QFont>

namespace kulomir {

// Registers the substitutes (Liberation Sans for Arial and MS Sans Serif,
// Liberation Serif for Times New Roman, DejaVu Sans for Verdana). Safe to call
// more than once.
void InstallFontSubstitutions();

// The face the picture's texts use: the default dialog face.
QFont DefaultCanvasFont();

} // namespace kulomir
