// kulomir-render: the animation's frames and trace, without a display.
#include "cli/render.h"

int main(int argc, char* argv[]) { return kulomir::cli::RenderMain(argc, argv); }
