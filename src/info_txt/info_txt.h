// The information browser: the built-in help text on the full screen, paged and searched.
#pragma once

namespace info_txt {

// Runs the browser until Esc; the caller saves the screen before and restores it after.
int info_txt();

} // namespace info_txt
