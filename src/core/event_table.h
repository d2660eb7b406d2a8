// The events table of "Pomiary", without any window: its names and
// headings in the catalogue's language, the cells of a row, its columns as
// both windows lay them out, and its three text forms (the clipboard's, the
// spreadsheet's and the renderer's --log), whole or in parts.
#pragma once

#include "core/catalogue.h"
#include "core/event_log.h"
#include "core/sim_state.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

// The events table: names and headings (each with its unit) in the
// catalogue's language, Polish by default, and the cells of a row: the
// frame, the time with three decimals, the event's name, and every velocity,
// p, E, measured e and wall push with two (MeasurementText); after them,
// so that the columns before keep their places, the two parts of E (the
// centre of mass's and the motion relative to it) with two, and what the
// event may do to those parts (EnergyNote). Cells the row has none of (e of
// a wall bounce, the wall's push of a collision) are empty.
std::string_view EventNamePolish(StepEventKind kind);
std::string_view EventName(StepEventKind kind, const Catalogue& catalogue);
// A collision keeps the centre of mass's energy and multiplies the rest by
// e^2; a wall may change both.
std::string_view EnergyNote(StepEventKind kind, const Catalogue& catalogue);
std::vector<std::string> EventTableHeadings(const Catalogue& catalogue = PolishCatalogue());
std::vector<std::string> EventTableCells(const EventRow& row, std::string_view decimalSeparator,
                                         const Catalogue& catalogue = PolishCatalogue());
// A time [j.t.] as the table's time column writes it: three decimals, the
// ticks being 0.033334 apart.
std::string TimeText(double t, std::string_view decimalSeparator);
// For the widths of the table's columns, in the order of its cells: the
// widest cell each column holds in a run the window's controls allow (up to
// 2,999,999 ticks, 25 hours at 1x, whose time is below 100,000: a projector
// left on all school day passes a million; |v| <= 6 and m <= 5 leave E <= 180 and every
// velocity, momentum and wall push under 100 in size), and for the event's
// column its longest name, which the column shows whole.
std::vector<std::string> EventTableWidestCells(std::string_view decimalSeparator,
                                               const Catalogue& catalogue = PolishCatalogue());
// The table's columns as both windows lay them out: the event's name
// (kEventNameColumn) to the left, at least as wide as its longest name and
// taking the width the other columns leave; every other column a
// number's, to the right, as wide as its widest cell and the longest word
// of its heading, which wraps between words (EventColumnWidth). A window
// narrower than the columns scrolls sideways.
inline constexpr std::size_t kEventNameColumn = 2;
// A window that cannot widen for the whole table (the page's "Pomiary",
// designed 640 px wide beside the main window) shows its first
// kEventNarrowColumns columns, to the wall's push; the energy's parts and
// their note, after them, are then in its copy and its saved file. The
// desktop's window widens for every column.
inline constexpr std::size_t kEventNarrowColumns = 13;
// The width of a number's column in whole pixels, from the widths the face
// measures, each with what it needs beside its text (margins, the grid's
// line): the column's widest cell's and each word's of its heading.
int EventColumnWidth(double widestCell, std::span<const double> headingWords);
// Headings and rows as tab-separated lines, for the clipboard.
std::string EventTableText(const std::vector<EventRow>& rows, std::string_view decimalSeparator,
                           const Catalogue& catalogue = PolishCatalogue());

// What "Zapisz CSV..." saves: the table's headings and cells exactly as the
// window shows them, for the spreadsheet a teacher has. Under a decimal
// comma the values are separated by semicolons (what Polish Excel and
// LibreOffice Calc take for a list), else by commas; a cell holding the
// separator, a quote or a line break is quoted, its quotes doubled. UTF-8
// with a byte order mark, so that Excel reads the Polish letters as UTF-8
// and not in the system's code page. Lines end in CR LF, as RFC 4180 has it
// and as Excel writes it; every spreadsheet reads them, and Notepad on an
// older Windows shows them as lines.
std::string EventCsvText(const std::vector<EventRow>& rows, std::string_view decimalSeparator,
                         const Catalogue& catalogue = PolishCatalogue());
// The field separator EventCsvText uses with that decimal separator.
char CsvSeparatorFor(std::string_view decimalSeparator);

// The rows in the renderer's --log form, for a program to read: header,
// then one line a row; the same units, full precision.
std::string EventLogText(const std::vector<EventRow>& rows);

// The three forms of the events table's text, each a head and one line a
// row: the clipboard's (EventTableText), the spreadsheet's (EventCsvText)
// and the renderer's (EventLogText). A front end can write a long table in
// parts: the head, then the lines of the rows in order.
// A part holds kEventTextPartRows rows: a few milliseconds of work, so
// that neither a part nor the time it takes grows with the table, and the
// page can make a slice of parts between two ticks.
inline constexpr std::size_t kEventTextPartRows = 2000;
enum class EventTextForm { Table, Csv, Log };
std::string EventTextHead(EventTextForm form, std::string_view decimalSeparator,
                          const Catalogue& catalogue = PolishCatalogue());
void AppendEventText(std::string& out, EventTextForm form, const EventRow& row, std::string_view decimalSeparator,
                     const Catalogue& catalogue = PolishCatalogue());

} // namespace kulomir
