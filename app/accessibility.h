// How screen readers see the window's own controls: the unit lists as combo
// boxes whose value and text are the selected unit, the About tab's web link
// as a link with its address.
#pragma once

namespace welmiar {

// Installed once, before the first window is built.
void InstallAccessibleInterfaces();

}  // namespace welmiar
