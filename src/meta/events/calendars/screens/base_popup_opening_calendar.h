#pragma once

#include "ui/popups/automatic/popup_opening.h"

namespace Brantel::Vovezur {

/// Opens a calendar's popup for the popup rules: the active one, or the one named.
class BasePopupOpeningCalendar : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
    void ShowCalendar(const PopupEntry& entry, std::string_view calendarId);
};

/// For the popup rules' "Calendar": the active calendar, when there is one.
class PopupOpeningCalendarStarted final : public BasePopupOpeningCalendar {};

/// For a link's request "calendar_view", whose data names the calendar.
class PopupOpeningExternalCalendar final : public BasePopupOpeningCalendar {
public:
    void Open(const PopupEntry& entry) override;
};

}  // namespace Brantel::Vovezur
