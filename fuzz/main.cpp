#include "fuzz/Targets.h"

#include <cstdint>
#include <cstdlib>

/// libFuzzer keeps the command line to itself, so VORN_FUZZ_TARGET names the target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static const char* const NAME = std::getenv("VORN_FUZZ_TARGET");
    static const FuzzTarget TARGET = FuzzTargets().at(NAME ? NAME : "");
    TARGET({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
