// Hooks for measuring the program from outside, off unless an environment
// variable asks for them:
//   PELM_EXIT_AFTER_FIRST_FRAME=1   print the ms from main() to the first
//                                   playfield frame on screen, then quit;
//   PELM_MEASURE_TICKS=<ms>[,<n>]   run n ticks (default 500) at that interval
//                                   over a fixed well, the column kept in the
//                                   air, print the mean tick period, then quit.
#pragma once

#include <chrono>

namespace pelm {

class TForm1;

void InstallMeasureHooks(TForm1& form, std::chrono::steady_clock::time_point programStart);

}  // namespace pelm
