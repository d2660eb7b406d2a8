// The page's catalogue, shared by the page's bridges: the core's texts in
// the page's language, filled from the page's packed table
// (UsePageCatalogue); Polish until the page chooses.
#pragma once

#include "core/catalogue.h"

namespace kulomir {

Catalogue& PageCatalogue();

} // namespace kulomir
