#include "common/text/ProtocolNames.h"

#define VORN_NAME(name, value)                                                                                         \
    case name: return #name;

const char* GetProtocolTypeString(std::uint16_t messageType)
{
    switch (messageType)
    {
#include "common/text/MessageTypes.def"
    default: return "NO SUCH MESSAGE TYPE";
    }
}

const char* GetErrorString(std::uint16_t errorCode)
{
    switch (errorCode)
    {
#include "common/text/ErrorCodes.def"
    default: return "UNKNOWN_ERROR";
    }
}
