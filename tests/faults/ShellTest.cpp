#include "tests/faults/Sweep.h"

namespace
{

const CSweep INFINITY_RESET("InfinityReset", {Pressing("userManagementButton"), [](CRun& run, Ui) {
                                                  run.Answer({true, true});
                                                  Ui(&run.MainWindow()).Click("infinityResetButton");
                                              }});

} // namespace
