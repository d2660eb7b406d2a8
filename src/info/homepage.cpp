// The author's web page, as the build was configured (KULOMIR_HOMEPAGE_URL).
#include "info/homepage.h"

#ifndef KULOMIR_HOMEPAGE_URL
#error "KULOMIR_HOMEPAGE_URL must be defined by the build"
#endif

namespace kulomir {

QString HomepageUrl() { return QStringLiteral(KULOMIR_HOMEPAGE_URL); }

} // namespace kulomir
