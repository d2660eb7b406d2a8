# The author's web page: shown by the description window's link label,
# written into its text and opened by a click on the label. A distributor
# sets the real page here; the default is a placeholder. The desktop program
# and the web page read the same setting.
set(KULOMIR_HOMEPAGE_URL "https://example.org/kulomir/" CACHE STRING
    "Web page of the program's author, shown and opened by the description window")
if(NOT KULOMIR_HOMEPAGE_URL MATCHES "^https?://[^ \t\"\\\\<>]+$")
  message(FATAL_ERROR "KULOMIR_HOMEPAGE_URL must be an http or https address without spaces, "
                      "quotes, angle brackets or backslashes; got \"${KULOMIR_HOMEPAGE_URL}\"")
endif()
