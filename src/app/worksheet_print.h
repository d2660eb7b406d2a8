// "Karta pracy" on the desktop: the model's worksheet (model/window_model.h,
// Worksheet) laid out on one A4 page and printed to a PDF file with Qt's
// printing.
#pragma once

#include "model/window_model.h"

#include <QString>

namespace kulomir {

// Prints the worksheet of `model`'s run to `pdfPath` as one A4 page, whole
// or not at all. Returns an empty string, or what went wrong.
QString PrintWorksheet(const MainWindowModel& model, const QString& pdfPath);

} // namespace kulomir
