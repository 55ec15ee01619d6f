/*
 * Offers "All ServerGroup" and the IDs 10061 to 10080, and selects a group by its ID.
 */
#include "events/shared/ServerGroupField.h"

#include "events/shared/EventRules.h"

CServerGroupField::CServerGroupField()
    : CChoiceField("serverGroupChoice", {{EVERY_SERVER_GROUP_TEXT, EVERY_SERVER_GROUP}})
{
    for (int id = SERVER_GROUP_BASE + 1; id <= SERVER_GROUP_BASE + SERVER_GROUP_COUNT; ++id)
        Add(QString::number(id), id);
}

void CServerGroupField::SetValue(std::int64_t serverGroupId)
{
    // Tried first, so that a listed ID is not added twice.
    if (Select(serverGroupId))
        return;
    Add(QString::number(serverGroupId), serverGroupId);
    Select(serverGroupId);
}
