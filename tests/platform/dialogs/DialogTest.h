// Runs dialogs of the sample templates against scripted steps. It needs no drawing.
#pragma once

#include "sample/resource.h"
#include "support/Recorder.h"

#include <host/Dialogs.h>

#include <gmock/gmock.h>

class DialogTest : public testing::Test {
protected:
    DialogTest() { host::setFrontend(&user); }
    ~DialogTest() override { host::setFrontend(nullptr); }

    INT_PTR run(CDialog& dialog, const support::Steps& steps = {})
    {
        user.begin(steps);
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(user.failure(), std::nullopt);
        return result;
    }

    support::Recorder user;
};

/// Notes each notification, and lets a test give it a start.
class Form : public CDialog {
public:
    using Note = std::pair<UINT, UINT>; // control, code

    explicit Form(std::function<void(Form&)> start = [](Form&) {}) : CDialog(IDD_FORM), m_start(std::move(start)) {}

    std::vector<Note> notes;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_start(*this);
        return TRUE;
    }

    bool OnNotification(const host::Notification& notification) override
    {
        notes.emplace_back(notification.id, notification.code);
        return CDialog::OnNotification(notification);
    }

private:
    std::function<void(Form&)> m_start;
};
