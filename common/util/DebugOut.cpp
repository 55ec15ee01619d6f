#include "common/util/DebugOut.h"

#include "common/text/CodePage.h"

#include <QLoggingCategory>

namespace
{
Q_LOGGING_CATEGORY(debugCategory, "vorn.debug", QtWarningMsg)
}

void DebugOutString(std::string_view text)
{
    // The log ends every line itself.
    qCDebug(debugCategory).noquote() << ToQString(TrimRight(text));
}
