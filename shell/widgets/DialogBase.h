#pragma once

#include "shell/widgets/Fields.h"
#include "shell/widgets/Layout.h"
#include "shell/widgets/NestedLoop.h"
#include "shell/widgets/Prompt.h"

#include <QDialog>

/// The base of every window. The constructor lays it out, and OnInitDialog loads what it shows.
class CDialogBase : public QDialog
{
public:
    CDialogBase(const UiText& caption, QWidget* owner);

    /// Initialises a modeless window. False if it refused, and is not to be shown.
    [[nodiscard]] bool Create();
    /// Initialises and runs a modal one. True if it ended with OK.
    bool DoModal();
    /// Hides the window, after cancelling the editors and boxes that are open over it.
    void EndDialog(bool ok = false);

protected:
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(true); }
    /// The Cancel button, Escape and the close box.
    virtual void OnCancel() { EndDialog(false); }

    /// "okButton", which Enter presses, and "cancelButton".
    QPushButton* OkButton(const char* text = "OK");
    QPushButton* CancelButton(const char* text = "Cancel");

    void keyPressEvent(QKeyEvent* event) override;

private:
    void reject() override { OnCancel(); }

    bool m_ended = false;
};
