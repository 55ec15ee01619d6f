#pragma once

#include <cstdint>

#define VORN_NAME(name, value) name = value,

enum MessageType : std::uint16_t
{
#include "common/text/MessageTypes.def"
};

enum ErrorCode : std::uint16_t
{
#include "common/text/ErrorCodes.def"
};

#undef VORN_NAME

const char* GetProtocolTypeString(std::uint16_t messageType);
const char* GetErrorString(std::uint16_t errorCode);
