// Hooks for measuring the program from outside, off unless an environment
// variable asks for them:
//   PELM_EXIT_AFTER_FIRST_FRAME=1   print the ms from main() to the first
//                                   playfield frame on screen, then quit;
//   PELM_MEASURE_TICKS=<ms>[,<n>]   run n ticks (default 500) at that interval
//                                   over a fixed well, the column kept in the
//                                   air, print the mean tick period, then quit.
//   PELM_MEASURE_IDLE=1             half a second after the first frame,
//                                   pause the game and print "idle";
//   PELM_MEASURE_PLAY=1             the same, but leave it running: "playing";
//   PELM_HOLD_TICKS=1               the same, but hold its ticks, so that only
//                                   keys change the screen: "held";
//   PELM_PRINT_TICKS=1              print "ticks <n>" whenever the count of
//                                   ticks that reached the game has changed
//                                   (looked at every 100 ms);
//   PELM_RESTORE_AFTER_MS=<ms>      once the window is minimised, make it the
//                                   active window again after ms, as a task
//                                   bar does on restore (weston has none);
//                                   prints "minimised at tick <n>" when the
//                                   window is minimised and "restoring at
//                                   tick <n>" just before the restore.
#pragma once

#include <chrono>

namespace pelm {

class MainWindow;

void InstallMeasureHooks(MainWindow& window, std::chrono::steady_clock::time_point programStart);

}  // namespace pelm
