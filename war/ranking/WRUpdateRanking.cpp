/*
 * Offers the steps of a ranking exchange as buttons, each bound to a function that takes the owner
 * window and returns the text to show. Run calls that function after checking the PreServer
 * connection. The numbers on the labels give the intended order, but nothing here enforces it.
 */
#include "war/ranking/WRUpdateRanking.h"

#include "war/ranking/WRankingManagement.h"

namespace
{

// A free function fits beside the owner's member functions because Step can hold either and calls
// it with the owner.
std::string SendReload(CWRankingManagement& owner)
{
    return owner.Context().SendMsgTypeToPreServer(T_PA_ADMIN_RELOAD_WORLDRANKING)
               ? "Success to send reload world ranking."
               : "Can't send reload world ranking !!";
}

} // namespace

CWRUpdateRanking::CWRUpdateRanking(CWRankingManagement& owner)
    : CDialogBase("Update World Ranking", &owner), m_owner(owner)
{
    const auto button = [this](const char* name, const char* text, const Step& step, bool enabled) {
        // The step is captured by copy, because the reference ends with this call while the button
        // lives on.
        QPushButton* made = Button(name, text, [this, step] { Run(step); });
        made->setEnabled(enabled);
        // The window is as wide as its longest label, which would touch its frame at the bare size.
        made->setMinimumWidth(made->sizeHint().width() + 4 * fontMetrics().averageCharWidth());
        return made;
    };
    // Asked once, when the dialog is built. Arranging stays enabled without the world database
    // because it works on the game database alone.
    const bool world = m_owner.IsWorldConnected();

    Column{
        button("servicesButton", "1. Download all service information.", &CWRankingManagement::DBQ_UpdateAllServiceList,
               world),
        button("arrangeButton", "2. Arrange local ranking", &CWRankingManagement::DBQ_ArrangeLocalRanking, true),
        button("uploadButton", "3. Upload local ranking to wordl ranking server",
               &CWRankingManagement::DBQ_UploadLocalRanking, world),
        button("downloadButton", "4. Download world ranking from world ranking server",
               &CWRankingManagement::DBQ_DownloadWorldRanking, world),
        button("reloadButton", "5. GameServer reload world ranking", SendReload, world),
        Buttons{OkButton("End")},
    }
        .ApplyTo(this);
}

void CWRUpdateRanking::Run(const Step& step)
{
    if (!m_owner.CheckPreServer(this))
        return;
    const CWaitCursor wait;
    Tell(this, step(m_owner));
}
