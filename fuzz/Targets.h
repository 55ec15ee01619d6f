#pragma once

#include <map>
#include <string_view>

/// Whatever the input, a target returns. It throws where the code under test has broken a promise.
using FuzzTarget = void (*)(std::string_view input);

/// By the name of the folder of fuzz/corpus that has its inputs.
const std::map<std::string_view, FuzzTarget>& FuzzTargets();
