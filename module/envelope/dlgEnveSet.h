// 包絡設定: which of the drawing's layers the picks of the envelope ignore. It stores its choice itself.
#pragma once

#include <host/Dialogs.h>

class dlgEnveSet : public CDialog {
public:
    explicit dlgEnveSet(CWnd* parent = nullptr);

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    void onAccept();
    void onAddLayers();
    void onRemoveLayers();

    CListBox m_excludedList;
    CListBox m_layerList;
};
