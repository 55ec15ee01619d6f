#pragma once

#include "shell/widgets/Fields.h"

/// The choice between every server group and one of them. Its value is the group's ID.
class CServerGroupField : public CChoiceField
{
public:
    CServerGroupField();

    /// A stored ID that the list lacks is added to it, so that the event stays on its own group.
    void SetValue(std::int64_t serverGroupId);
};
