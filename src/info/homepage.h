// The web page of the program's author: the one address that the description
// window shows, writes into its text and opens. Set when the program is built.
#pragma once

#include <QString>

namespace kulomir {

QString HomepageUrl();

} // namespace kulomir
