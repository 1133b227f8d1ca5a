// Message maps: which member of a dialog class answers which notification of which control.
//
//     BEGIN_MESSAGE_MAP(dlgExample, CDialog)
//         ON_BN_CLICKED(IDC_BROWSE, &dlgExample::onBrowse)       // void onBrowse()
//         ON_BN_CLICKED(kKindButtons, &dlgExample::onKind)       // an array of ids; void onKind(UINT id)
//         ON_CBN_SELCHANGE(IDC_SIZE, [this] { showSize(true); }) // or any callable, with or without the id
//     END_MESSAGE_MAP()
//
// The first entry that matches is the only one called. What no entry takes goes to the base class's map, and in the
// end IDOK and IDCANCEL go to OnOK and OnCancel. Only what the user does is notified, never a change by the program.
#pragma once

#include <host/Types.h>

#include <type_traits>

inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT EN_KILLFOCUS = 0x200;
inline constexpr UINT EN_CHANGE = 0x300;
inline constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551);

namespace host {

struct Notification {
    UINT id;
    UINT code;

    bool isFrom(UINT control) const { return id == control; }

    template <class Ids>
    auto isFrom(const Ids& controls) const -> decltype(controls[0], true)
    {
        for (const auto control : controls) {
            if (id == static_cast<UINT>(control))
                return true;
        }
        return false;
    }

    template <class Target, class Handler>
    void deliver(Target& target, Handler handler) const
    {
        if constexpr (std::is_invocable_v<Handler, Target&, UINT>)
            (target.*handler)(id);
        else if constexpr (std::is_member_function_pointer_v<Handler>)
            (target.*handler)();
        else if constexpr (std::is_invocable_v<Handler, UINT>)
            handler(id);
        else
            handler();
    }
};

} // namespace host

/// Leaves the class in its protected section.
#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    bool OnNotification(const host::Notification& notification) override;

#define BEGIN_MESSAGE_MAP(Class, Base)                                                                                 \
    bool Class::OnNotification(const host::Notification& notification)                                                 \
    {                                                                                                                  \
        const auto passToBase = [&] { return Base::OnNotification(notification); };

#define END_MESSAGE_MAP()                                                                                              \
    return passToBase();                                                                                               \
    }

/// `ids` is one control id or an array of them.
#define ON_CONTROL(notifyCode, ids, ...)                                                                               \
    if (notification.code == (notifyCode) && notification.isFrom(ids)) {                                               \
        notification.deliver(*this, __VA_ARGS__);                                                                      \
        return true;                                                                                                   \
    }

#define ON_BN_CLICKED(ids, ...) ON_CONTROL(BN_CLICKED, ids, __VA_ARGS__)
#define ON_COMMAND(ids, ...) ON_CONTROL(BN_CLICKED, ids, __VA_ARGS__)
#define ON_LBN_SELCHANGE(ids, ...) ON_CONTROL(LBN_SELCHANGE, ids, __VA_ARGS__)
#define ON_CBN_SELCHANGE(ids, ...) ON_CONTROL(CBN_SELCHANGE, ids, __VA_ARGS__)
#define ON_CBN_EDITCHANGE(ids, ...) ON_CONTROL(CBN_EDITCHANGE, ids, __VA_ARGS__)
#define ON_EN_CHANGE(ids, ...) ON_CONTROL(EN_CHANGE, ids, __VA_ARGS__)
#define ON_EN_KILLFOCUS(ids, ...) ON_CONTROL(EN_KILLFOCUS, ids, __VA_ARGS__)
