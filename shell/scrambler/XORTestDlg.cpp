#include "shell/scrambler/XORTestDlg.h"

#include "common/util/Scramble.h"

CXORTestDlg::CXORTestDlg(IToolContext& context, QWidget* owner) : CToolWindow("DV Encrytion", context, owner)
{
    m_result->setFocusPolicy(Qt::StrongFocus); // It is there to be copied.
    Column{
        Form{{"Source String:", m_source}, {"Key String:", m_key}, {"Encoded String:", m_result}},
        Stretch{},
        Buttons{AsDefault(Button("encryptButton", "Encrypt", [this] { OnBnClickedEncrypt(); }))},
    }
        .ApplyTo(this);
    resize(640, sizeHint().height());
}

void CXORTestDlg::OnBnClickedEncrypt()
{
    m_result->clear();
    FixedText<1024> source;
    FixedText<1024> key;
    if (!m_source->Read(source) || !m_key->Read(key))
        return;
    if (source.IsEmpty())
        return void(Refuse(m_source, "Input Source String !!"));
    if (key.IsEmpty())
        return void(Refuse(m_key, "Input Key String !!"));

    const std::optional<std::string> bytes = XorEncodeString(source, key);
    if (const std::optional<std::string> hex = bytes ? BytesToHexString(*bytes) : std::nullopt)
        m_result->SetText(*hex);
    else
        Tell(this, "DV Encrytion encode failure !!");
}
