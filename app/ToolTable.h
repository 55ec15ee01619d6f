/*
 * Declares the function that gives the table of window builders.
 */
#pragma once

#include "shell/login/Tools.h"

ToolTable GetToolTable();
